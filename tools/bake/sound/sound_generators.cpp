// The generators `music` and `sound`; docs/sound.md lists their variables.

#include "bake/recipe.h"
#include "bake/sound/composer.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

// Such as C4, F#3 or Bb5.
int ParsePitch(const std::string& name) {
    // The position in the string is the number of semitones above C: D is 2, F is 5, B is 11. An
    // empty name also matches, at 0, and is turned away by the size check below.
    const std::size_t semitone = std::string_view("C_D_EF_G_A_B").find(name.substr(0, 1));
    const std::string_view sign = name.size() > 2 ? std::string_view(name).substr(1, name.size() - 2) : "";
    const bool valid = name.size() >= 2 && semitone != std::string_view::npos && name.back() >= '0' &&
                       name.back() <= '9' && (sign.empty() || sign == "#" || sign == "b");
    if (!valid) throw BakeError(Format("'%s' is not a note", name));
    // Octaves count from -1, so C4 gives 12 * 5 + 0 = 60, F#3 gives 48 + 5 + 1 = 54 and Bb5 gives
    // 72 + 11 - 1 = 82.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + (sign == "#") - (sign == "b");
}

double Number(const Recipe& recipe, std::string_view name, double fallback) {
    return recipe.Get(name, fallback).Number();
}

// The lower bound keeps zero out of later divisions: Hall divides by the reverberation time,
// FadeOut by a third of the length, and Note::FrequencyAt by the hold.
double Duration(const Recipe& recipe, std::string_view name, double fallback) {
    const double seconds = Number(recipe, name, fallback);
    if (seconds < 0.01) throw BakeError(Format("%s is too short", name));
    return seconds;
}

// Null stands for a part that the recipe leaves out; a name that is given but unknown throws in
// FindVoice.
const Voice* Part(const Recipe& recipe, std::string_view name) {
    return recipe.Has(name) ? &FindVoice(recipe.Get(name).Text()) : nullptr;
}

// A quiet sound may go down to the lowest rate, but music keeps the brightness of its voices.
constexpr int LowestMusicRate = 11025;

int Rate(const Recipe& recipe, int lowest) {
    const int rate = recipe.Get("rate", AnyRate).Int();
    // AnyRate is 0 and would fail the range check, so it is let through by name; Record then
    // chooses the rate.
    if (rate != AnyRate && (rate < lowest || rate > SampleRate))
        throw BakeError(Format("a rate runs from %d to %d", lowest, SampleRate));
    return rate;
}

Bytes BakeMusic(const Recipe& recipe) {
    Dice dice(recipe.Get("seed", 1).Int());
    const Piece usual;
    const Piece piece{.key = ParsePitch(recipe.Get("key").Text()),
                      .mode = recipe.Get("mode", usual.mode).Text(),
                      .tempo = Number(recipe, "tempo", usual.tempo),
                      .beats = recipe.Get("beats", usual.beats).Int(),
                      .form = recipe.Get("form", usual.form).Text(),
                      .lead = Part(recipe, "lead"),
                      .second = Part(recipe, "second"),
                      .chords = Part(recipe, "chords"),
                      .figure = Part(recipe, "figure"),
                      .drums = recipe.Get("drums", "").Text()};
    // Compose and Record draw from the same dice in turn, so one draw more or less in the first
    // changes all that the second draws.
    const Composition composition = Compose(piece, dice);
    // With `loop` and `stretch` left at their defaults, the piece fades at its end and its
    // loudness is measured over the whole.
    const Take take{.length = composition.length,
                    .channels = 2,
                    .hall = Duration(recipe, "hall", 3.2),
                    .wet = Number(recipe, "wet", 0.55),
                    .level = Number(recipe, "level", -20),
                    .rate = Rate(recipe, LowestMusicRate),
                    .lowestRate = LowestMusicRate};
    const Recording recording = Record(composition.score, take, dice);
    return WriteWav(recording.samples, take.channels, recording.rate);
}

void AddLayer(Score& score, const Recipe& layer, const Take& take, Dice& dice) {
    const std::vector<Value> notes = layer.Get("notes").List();
    if (notes.empty()) throw BakeError("a layer has no notes");
    const double start = Number(layer, "at", 0);
    const auto event = [&](const Value& note, double time) {
        return Event{
            Part(layer, "draw"),
            time,
            {ParsePitch(note.Text()) + Number(layer, "transpose", 0),
             Duration(layer, "hold", take.loop ? take.length : take.length / 2), Number(layer, "glide", 0)},
            Number(layer, "gain", 0)};
    };

    const int scattered = layer.Get("scatter", 0).Int();
    // With a length of 10, a start of 2 and a scatter of 4, each share is 2 s, and the note of
    // index 1 falls between 4 and 6 s. The maximum avoids a division by zero when nothing is
    // scattered.
    const double share = Number(layer, "over", take.length - start) / std::max(scattered, 1);
    // Each falls somewhere in its own share of the time, so that they neither bunch nor leave holes.
    for (int index = 0; index < scattered; ++index) {
        const Value& note = dice.Pick(notes);
        score.push_back(event(note, start + share * dice.Between(index, index + 1)));
        score.back().gain -= dice.Between(0, 9);
    }
    // Scattering replaces the sequence below, so `repeat` and `step` have no effect on such a
    // layer.
    if (scattered > 0) return;

    // A "-" is a rest, which uses up its step without adding an event. The notes C4, -, E4 with a
    // step of 0.5 and a repeat of 2 sound at 0, 1, 1.5 and 2.5 s. Without a step all start
    // together, as a chord.
    const int count = layer.Get("repeat", 1).Int() * static_cast<int>(notes.size());
    for (int index = 0; index < count; ++index) {
        const Value& note = notes[index % notes.size()];
        if (note.Text() != "-") score.push_back(event(note, start + index * Number(layer, "step", 0)));
    }
}

Bytes BakeSound(const Recipe& recipe) {
    Dice dice(recipe.Get("seed", 1).Int());
    // A short sound is as loud as its loudest moment; a loop or a longer one is heard as a whole.
    constexpr double Short = 5;  // seconds
    constexpr double Moment = 0.4;
    const bool loop = recipe.Get("loop", 0).Flag();
    const double length = Duration(recipe, "length", 2);
    const Take take{.length = length,
                    .loop = loop,
                    .hall = Duration(recipe, "hall", 1.6),
                    .wet = Number(recipe, "wet", 0.5),
                    .level = Number(recipe, "level", -16),
                    .stretch = loop || length > Short ? 0 : Moment,
                    .rate = Rate(recipe, LowestRate)};
    Score score;
    // The layers share one dice, so another scattered layer shifts the draws of those after it.
    for (const Recipe& layer : recipe.Frames()) AddLayer(score, layer, take, dice);
    const Recording recording = Record(score, take, dice);
    return WriteWav(recording.samples, take.channels, recording.rate);
}

const Generator music("music", BakeMusic);
const Generator sound("sound", BakeSound);

}  // namespace
}  // namespace vanteris::bake
