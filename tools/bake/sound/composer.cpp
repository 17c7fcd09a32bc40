/*
 * Composes a piece in two stages: first the themes as scale degrees, then the timed notes for each
 * voice. The constructor draws the question, answer and bridge phrases; `Arrange` walks the
 * letters of the form, and its helpers turn degrees into pitches and half beats into seconds
 * through `Pitch`, `Time` and `Add`. `bar_` is the shared clock that places notes in the piece.
 * `Arrange` moves the score out and adds to `totalBars_`, so a `Composer` serves for one call.
 */
#include "bake/sound/composer.h"

#include <algorithm>
#include <array>

#include "bake/error.h"
#include "base/text.h"

// A degree counts steps of the scale from the home note, and a chord is the degree of its root. Lengths are
// in half beats.

namespace vanteris::bake {
namespace {

constexpr int Steps = 7;
using Progression = std::array<int, 4>;
using Rhythm = std::vector<int>;
// The degree that a tune aims for at the start of each bar.
using Contour = std::array<double, 4>;

constexpr Contour ThemeContours[] = {{0, 4, 5, 1.5}, {2, 6, 4, 1.5}, {4, 1, 5, 3},
                                     {7, 4, 2, 4},   {4, 7, 3, 1},   {0, 2, 6, 4}};
constexpr Contour BridgeContours[] = {{5, 7, 8, 3}, {8, 5, 7, 4}, {3, 5, 8, 6}};

// The chords of each list suit that place in a phrase; none is the mode's diminished one.
struct Mode {
    // `scale` holds semitones above the home note, the other lists hold chord roots as degrees
    // from 0. The two approaches must differ, since `WriteThemes` takes the second when the first
    // is already the departure.
    std::string_view name;
    std::array<int, Steps> scale;
    std::array<int, 3> departures;
    std::array<int, 2> approaches;
    int cadence;
    std::array<Progression, 2> bridges;
};

constexpr Mode Modes[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}, {5, 3, 2}, {3, 1}, 4, {{{5, 2, 3, 4}, {3, 0, 1, 4}}}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}, {4, 5, 2}, {5, 0}, 1, {{{5, 2, 4, 1}, {2, 5, 0, 1}}}},
    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}, {5, 3, 4}, {3, 1}, 6, {{{3, 0, 4, 6}, {5, 3, 1, 6}}}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}, {3, 2, 4}, {2, 3}, 6, {{{2, 6, 3, 4}, {3, 0, 2, 6}}}},
    {"minor", {0, 2, 3, 5, 7, 8, 10}, {5, 2, 3}, {3, 5}, 6, {{{5, 2, 3, 4}, {3, 6, 2, 4}}}},
    {"phrygian", {0, 1, 3, 5, 7, 8, 10}, {1, 3, 5}, {3, 5}, 6, {{{3, 5, 6, 1}, {5, 3, 2, 1}}}},
};

// Each rhythm must add up to a bar, 8 or 6 half beats, and each figure needs that many entries,
// one a half beat. A wrong sum would shift the later tones of the phrase into other bars, away
// from their chords.
struct Metre {
    std::vector<Rhythm> moving;
    std::vector<Rhythm> resting;
    std::vector<std::vector<int>> figures;  // degrees above the chord's root
};

const Metre FourBeats{
    {{3, 1, 2, 2}, {2, 1, 1, 2, 2}, {2, 2, 3, 1}, {4, 2, 1, 1}, {3, 1, 3, 1}, {2, 2, 2, 1, 1}},
    {{6, 2}, {4, 4}, {2, 2, 4}, {3, 1, 4}, {6, 1, 1}},
    {{0, 4, 7, 9, 11, 9, 7, 4},
     {0, 4, 9, 4, 7, 4, 9, 4},
     {0, 7, 4, 9, 7, 11, 9, 7},
     {0, 4, 7, 4, 9, 7, 11, 7}}};
const Metre ThreeBeats{{{3, 1, 2}, {2, 2, 2}, {2, 1, 1, 2}, {2, 3, 1}},
                       {{4, 2}, {4, 1, 1}, {2, 4}},
                       {{0, 4, 7, 9, 7, 4}, {0, 4, 9, 7, 11, 7}, {0, 7, 9, 11, 9, 7}}};

struct Tone {
    int start;
    int length;
    int degree = 0;
    bool stressed = false;
};

struct Phrase {
    std::vector<int> chords;
    std::vector<Tone> tune;
};

const Mode& FindMode(std::string_view name) {
    const auto* mode = std::ranges::find(Modes, name, &Mode::name);
    if (mode == std::end(Modes)) throw BakeError(Format("no mode is called '%s'", name));
    return *mode;
}

// The second remainder lifts negative values: `Wrap(-1, 7)` is 6, where `%` alone gives -1.
int Wrap(int value, int modulus) { return (value % modulus + modulus) % modulus; }

// The same note in the octave that starts at `lowest`. Chords kept in one octave move by small steps.
int InOctave(int pitch, int lowest) { return lowest + Wrap(pitch - lowest, 12); }

// Tries two octaves above the home note and one below, and accepts the chord's root, third and
// fifth. The note just sung costs 1.5 extra: over chord 0 with an aim of 3.5 after a 4, the 4
// counts 2 and the 2 counts 1.5, so 2 wins. On a tie the lower degree stays.
int NearestChordTone(int chord, double aim, int avoided) {
    int best = 0;
    double bestDistance = 100;
    for (int degree = -Steps; degree < 2 * Steps; ++degree) {
        const int above = Wrap(degree - chord, Steps);
        const double distance = std::abs(degree - aim) + (degree == avoided ? 1.5 : 0);
        if ((above != 0 && above != 2 && above != 4) || distance >= bestDistance) continue;
        best = degree;
        bestDistance = distance;
    }
    return best;
}

// Each unstressed note leads by a step into the next, from the side that the tune comes from.
void JoinStressedTones(std::vector<Tone>& tune) {
    // Runs backwards, because each note needs the final degree of the one after it. From 0 to 4
    // with two notes between, the later becomes 3 and the earlier 2. From 2 to 3 with one between,
    // a 2 would repeat the origin, so it becomes 4. The first and last tones must be stressed, or
    // the search for `origin` would run off the front and the last would stay unjoined.
    for (std::size_t index = tune.size() - 1; index-- > 0;) {
        if (tune[index].stressed) continue;
        std::size_t origin = index;
        while (!tune[origin].stressed) --origin;
        const int next = tune[index + 1].degree;
        const int side = tune[origin].degree < next ? -1 : 1;
        const bool repeats = origin + 1 == index && next + side == tune[origin].degree;
        tune[index].degree = repeats ? next - side : next + side;
    }
}

class Composer {
public:
    Composer(const Piece& piece, Dice& dice)
        : piece_(piece),
          dice_(dice),
          mode_(FindMode(piece.mode)),
          metre_(piece.beats == 3 ? ThreeBeats : FourBeats),
          barLength_(2 * piece.beats) {
        WriteThemes();
    }

    Composition Arrange() {
        constexpr double LastRing = 3;
        // The total must be known before any note is added, since `Time` slows the last two bars
        // by it. This loop also rejects an unknown letter early.
        for (char letter : piece_.form) totalBars_ += static_cast<int>(Section(letter).chords.size());
        const std::vector<int>& figure = dice_.Pick(metre_.figures);
        const std::vector<int>& bridgeFigure = dice_.Pick(metre_.figures);
        for (char letter : piece_.form) {
            const Phrase& phrase = Section(letter);
            const bool bridge = letter == 'B';
            const bool last = bar_ + std::ssize(phrase.chords) == totalBars_;
            // Tones count from the start of the phrase, so the tune is added before `bar_` moves
            // on. The introduction has no tones and gives none here.
            Sing(bridge && piece_.second ? piece_.second : piece_.lead, phrase, 0, 0);
            if (last) Sing(piece_.second, phrase, -7, 0.45);
            for (int chord : phrase.chords) {
                Harmonise(chord, bridge ? 1.5 : 0);
                BreakChord(chord, bridge ? bridgeFigure : figure);
                if (letter != 'i') Beat();
                ++bar_;
            }
        }
        return {std::move(score_), Time(totalBars_ * barLength_) + LastRing};
    }

private:
    void WriteThemes() {
        const int departure = dice_.Pick(mode_.departures);
        const int approach = mode_.approaches[mode_.approaches[0] == departure ? 1 : 0];
        introduction_.chords = {0, approach};

        const Contour& contour = dice_.Pick(ThemeContours);
        question_ = WritePhrase({0, departure, approach, mode_.cadence}, contour);

        // The answer repeats the question's first half, then walks down to the home note.
        answer_ = question_;
        answer_.chords = {0, departure, mode_.cadence, 0};
        // Only bars 2 and 3 are placed anew; the first two keep their tones, whose chords have not
        // changed. The tones are then joined again, because a light note at the end of bar 1 leads
        // into the new bar 2.
        PlaceStressedTones(answer_, {0, 0, 3.5, 0}, 2);
        answer_.tune.back().degree = 0;
        JoinStressedTones(answer_.tune);

        const Progression& bridge = dice_.Pick(mode_.bridges);
        bridge_ = WritePhrase(bridge, dice_.Pick(BridgeContours));
    }

    // The third bar takes up the rhythm of the first, and the fourth is one long note.
    Phrase WritePhrase(const Progression& chords, const Contour& contour) {
        Phrase phrase{{chords.begin(), chords.end()}};
        const Rhythm motif = dice_.Pick(metre_.moving);
        int start = 0;
        // The braces make `Rhythm{barLength_ - 1}` a single length; parentheses would make a list
        // of zeros. The missing half beat is a breath before the next phrase.
        for (const Rhythm& bar : {motif, dice_.Pick(metre_.resting), motif, Rhythm{barLength_ - 1}}) {
            for (int length : bar) {
                // The stress falls every two beats in a four-beat bar and on the first beat of a
                // three-beat one, or on any longer note. In {2, 3, 1} the 3 starts off the beat
                // but is stressed.
                const bool stressed = start % (piece_.beats == 3 ? 6 : 4) == 0 || length > 2;
                phrase.tune.push_back({start, length, 0, stressed});
                start += length;
            }
        }
        PlaceStressedTones(phrase, contour, 0);
        JoinStressedTones(phrase.tune);
        return phrase;
    }

    // Stressed notes belong to the chord and follow the contour.
    void PlaceStressedTones(Phrase& phrase, const Contour& contour, int firstBar) {
        int previous = -Steps;
        for (Tone& tone : phrase.tune) {
            if (!tone.stressed) continue;
            const int bar = tone.start / barLength_;
            const double along = static_cast<double>(tone.start % barLength_) / barLength_;
            // The aim slides towards the next bar's. With 4 and 5 for bars 1 and 2 and 8 half
            // beats to the bar, a tone at 12 aims for 4.5. The last bar has no successor and keeps
            // its own aim.
            const double aim = std::lerp(contour[bar], contour[std::min(bar + 1, 3)], along);
            if (bar >= firstBar)
                tone.degree = NearestChordTone(phrase.chords[bar], aim + dice_.Noise(), previous);
            previous = tone.degree;
        }
    }

    const Phrase& Section(char letter) const {
        switch (letter) {
            case 'i': return introduction_;
            case 'Q': return question_;
            case 'A': return answer_;
            case 'B': return bridge_;
            default: throw BakeError(Format("no section is called '%c'", letter));
        }
    }

    int Pitch(int degree) const {
        const int step = Wrap(degree, Steps);
        // Taking `step` off first makes the division exact, so degrees below home fall into the
        // octave beneath. In major with key 62, degree -1 gives 62 - 12 + 11 = 61.
        return piece_.key + (degree - step) / Steps * 12 + mode_.scale[step];
    }

    // The last two bars slow down.
    double Time(int halfBeats) const {
        // The delay grows with the square of the distance, so the slowing starts without a jump.
        // In a four-beat bar it reaches 0.64 half beats after one bar and 2.56 at the end.
        const double late = std::max(0, halfBeats - (totalBars_ - 2) * barLength_);
        return (halfBeats + 0.08 * late * late / barLength_) * 30 / piece_.tempo;
    }

    // No player is quite on time, nor twice as loud.
    void Add(const Voice* voice, int start, int length, int pitch, double gain, double pan) {
        // A part left out draws no dice. The themes and figures are drawn before the first note is
        // added, so dropping a part alters only the small strays of the others, not their pitches.
        if (!voice) return;
        start += bar_ * barLength_;
        const double time = Time(start) + dice_.Between(0, 0.014);
        const Note note{static_cast<double>(pitch), Time(start + length) - Time(start)};
        score_.push_back({voice, time, note, gain + dice_.Noise(), pan});
    }

    void Sing(const Voice* voice, const Phrase& phrase, double gain, double pan) {
        for (const Tone& tone : phrase.tune) {
            const double expression = 0.25 * tone.degree - (tone.stressed ? 1 : 2.5);
            Add(voice, tone.start, tone.length, Pitch(tone.degree), gain + expression, pan);
        }
    }

    void Harmonise(int chord, double gain) {
        const int lowest = std::clamp(piece_.key - 14, 50, 56);
        Add(&FindVoice("bass"), 0, barLength_, InOctave(Pitch(chord), 36), gain - 7, 0);
        for (int part = 0; part < 3; ++part) {
            Add(piece_.chords, 0, barLength_, InOctave(Pitch(chord + 2 * part), lowest), gain - 8,
                0.6 * (part - 1));
        }
    }

    // The last bar only rises, and is left to ring.
    void BreakChord(int chord, const std::vector<int>& figure) {
        const std::vector<int> closing{0, 4, 7, 9, 14};
        // The whole figure moves by the octaves that bring its root to 47 or just above, which
        // keeps its shape. Folding each note by itself would turn rising notes into falling ones.
        const int shift = InOctave(Pitch(chord), 47) - Pitch(chord);
        int start = 0;
        for (int above : bar_ + 1 == totalBars_ ? closing : figure) {
            const double accent = start == 0 ? 2 : start % 2 == 0 ? 0 : -2;
            Add(piece_.figure, start++, 1, Pitch(chord + above) + shift, accent - 8, above / 12.0 - 0.6);
        }
    }

    void Beat() {
        if (piece_.drums.empty()) return;
        const int length = bar_ + 1 == totalBars_ ? 1 : barLength_;
        for (int start = 0; start < length; ++start) {
            // The pattern runs on across bars, counted from the start of the piece, introduction
            // included. Twelve signs over bars of eight half beats begin the second bar at sign 8.
            const char sign = piece_.drums[(bar_ * barLength_ + start) % piece_.drums.size()];
            if (sign == 'X') Add(&FindVoice("drum"), start, 1, InOctave(piece_.key, 36), -3, 0);
            if (sign == 'x') Add(&FindVoice("drum"), start, 1, InOctave(piece_.key, 36) + 12, -10, 0.3);
            if (sign == 's') Add(&FindVoice("shaker"), start, 1, 110, -21, -0.4);
        }
    }

    const Piece& piece_;
    Dice& dice_;
    const Mode& mode_;
    const Metre& metre_;
    int barLength_;
    Phrase introduction_;
    Phrase question_;
    Phrase answer_;
    Phrase bridge_;
    int totalBars_ = 0;
    int bar_ = 0;
    Score score_;
};

}  // namespace

Composition Compose(const Piece& piece, Dice& dice) {
    if (piece.beats != 3 && piece.beats != 4) throw BakeError("a bar has 3 or 4 beats");
    // This also keeps zero away from the division in `Time`.
    if (piece.tempo < 20) throw BakeError("the tempo is too slow");
    return Composer(piece, dice).Arrange();
}

}  // namespace vanteris::bake
