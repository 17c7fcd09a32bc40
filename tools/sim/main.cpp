/*
 * Plays a seeded game from the command line, printing a line for each turn and a summary, and
 * reports a standard exception as one line on the error stream with a failing exit code. `Run`
 * sets up a temporary game folder, makes faulty data throw, starts or loads the game, plays it,
 * saves it if asked and then checks the messages in each listed language.
 */
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/random.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"
#include "platform/headless/headless.h"
#include "rules/messages/message_files.h"
#include "rules/messages/texts.h"
#include "sim/games.h"
#include "sim/simulation.h"
#include "state/batiments.h"
#include "state/selection.h"

namespace vanteris::sim {
namespace {

namespace fs = std::filesystem;
using Failure = std::runtime_error;

constexpr const char* Usage =
    "usage: vanteris-sim --seed N --opponents 1..8 --level 1..12 --turns N [--player idle|simple] "
    "[--load FILE] [--save FILE]";
constexpr std::array<std::int8_t, 3> Languages = {0, 1, 2};

// An empty `load` means a new game and an empty `save` means that none is written. `opponents` and
// `level` count only for a new game.
struct Options {
    std::uint32_t seed = 1;
    int opponents = 4;
    int level = 6;
    int turns = 100;
    PlayerKind player = PlayerKind::Idle;
    fs::path load;
    fs::path save;
};

// The whole text must be one number in range: `12x` fails because parsing stops before its end,
// and an empty text or an overflow fails through `error`.
template <class Number>
Number ParseNumber(std::string_view text, Number least, Number most = std::numeric_limits<Number>::max()) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || number < least || number > most) throw Failure(Usage);
    return number;
}

Options ParseOptions(int argc, char** argv) {
    // The program's name plus pairs of option and value make an odd count, which also keeps
    // `argv[i + 1]` in range below.
    if (argc % 2 == 0) throw Failure(Usage);
    Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        if (name == "--seed") {
            options.seed = ParseNumber<std::uint32_t>(value, 0);
        } else if (name == "--opponents") {
            options.opponents = ParseNumber(value, 1, 8);
        } else if (name == "--level") {
            options.level = ParseNumber(value, 1, 12);
        } else if (name == "--turns") {
            options.turns = ParseNumber(value, 0);
        } else if (name == "--player" && (value == "idle" || value == "simple")) {
            options.player = value == "simple" ? PlayerKind::Simple : PlayerKind::Idle;
        } else if (name == "--load" || name == "--save") {
            (name == "--load" ? options.load : options.save) = fs::absolute(value);
        } else {
            // A `--player` with a value other than the two above ends here too.
            throw Failure(Usage);
        }
    }
    return options;
}

class TemporaryGameFolder {
public:
    TemporaryGameFolder() : path_(fs::temp_directory_path() / "vanteris-sim-XXXXXX") {
        // `mkdtemp` replaces the X's in place, so `path_` then holds the real name.
        if (!::mkdtemp(path_.data())) throw Failure("cannot create " + path_);
        ReadSettings(path_);
        CreateGameFolders();
    }
    // A copy would remove the same folder a second time, while the other still needed it.
    TemporaryGameFolder(const TemporaryGameFolder&) = delete;
    TemporaryGameFolder& operator=(const TemporaryGameFolder&) = delete;
    ~TemporaryGameFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

// The exceptions travel up to `main` and end the run, so this is called before any game data is
// loaded.
void FailOnFaultyData() {
    MissingDataHook = [](std::string_view what) { throw Failure(Format("missing %s", ToUtf8(what))); };
    platform::headless::Machine().onBox = [](const platform::headless::Box& box) {
        throw Failure(ToUtf8(Format("box \"%s\": %s", box.caption, box.text)));
    };
}

// In every language: the texts themselves, and every line that the player has received.
void CheckMessages() {
    const Bytes book = FileReadAll(GamePath(MessageFileName(iSelDieu))).value_or(Bytes());
    for (std::int8_t language : Languages) {
        cLangue = language;
        // The texts are loaded anew after `cLangue` changes, so that they are in the language
        // under test.
        fnLibereTextesMsg();
        ifnChargeTextesMsg();
        const auto fail = [](std::string_view fault) {
            throw Failure(ToUtf8(Format("%s: %s", MessageBaseName(), fault)));
        };
        for (const std::string& fault : CheckMessageTexts()) fail(fault);
        for (std::string_view line : Split(AsText(book), "\r\n")) {
            // Cleared for each line, so that a value from the line before cannot hide one that
            // this line lacks.
            fnRazVarMsg(0);
            const std::string text = ifnTexteMsgStocke(line);
            if (text.find("?? MSG_") != std::string::npos)
                fail(Format("%s uses a name that its line lacks: %s", VarMsg.szIdMsg, text));
        }
    }
}

void Run(const Options& options) {
    // Declared first and so destroyed last: the folder outlives the simulation, and also goes when
    // a step below throws.
    const TemporaryGameFolder folder;
    FailOnFaultyData();
    ifnChargeCorrespondances();
    // Seeded before the game is made, because the wizard already draws random numbers.
    SeedRand(options.seed);
    if (options.load.empty()) {
        StartGame(options.opponents, options.level);
    } else {
        LoadGame(options.load.string());
    }

    Simulation simulation(options.player);
    for (int turn = 0; turn < options.turns && !simulation.IsOver(); ++turn)
        std::puts(simulation.PlayTurn().c_str());
    std::puts(simulation.Summary().c_str());
    if (!options.save.empty()) SaveGame(options.save.string());
    // Runs after the save, so a faulty text still leaves the saved game behind. It also leaves
    // `cLangue` at the last language tested.
    CheckMessages();
}

}  // namespace
}  // namespace vanteris::sim

int main(int argc, char** argv) {
    try {
        vanteris::sim::Run(vanteris::sim::ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::string line = error.what();
        std::ranges::replace(line, '\n', ' ');
        // Pushes out the turns printed so far, so that they come before the error when both
        // streams share a terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "vanteris-sim: %s\n", line.c_str());
        return EXIT_FAILURE;
    }
}
