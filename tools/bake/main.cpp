/*
 * Turns the command line into a Command and carries out its one action: baking the assets, laying
 * files on a sheet, recording the digests of the code, or printing the usage. Defaults are filled
 * in first and the words then change them from left to right, so nothing runs until the whole line
 * has been understood. Problems travel as exceptions up to `main`, which prints them and fails; a
 * bake also fails when its report holds errors.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "bake/colour.h"
#include "bake/disk.h"
#include "bake/error.h"
#include "bake/run/bakery.h"
#include "bake/script/value.h"
#include "bake/show/sheet.h"
#include "base/text.h"
#include "platform/paths.h"

namespace vanteris::bake {
namespace {

constexpr std::string_view Usage = R"(vanteris-bake [OPTION]...
  Brings the data set up to date with its sources; see docs/assets.md.
  --only PATTERN   only the outputs or manifests with PATTERN in their path; may be repeated
  --force          bake again even what is up to date
  --quiet          do not list the files baked
  --jobs N         how many files to bake at once
  --assets DIR, --data DIR, --cache DIR
vanteris-bake --show FILE... OUT.png [--zoom N] [--backdrop '#rrggbb'] [--frames 0,4..7]
  Lays the frames of sprites, stills, clips or textures on a sheet. FILE may be a path within the data set.
)";

// Limits only the messages printed; the summary line still counts every error.
constexpr std::size_t MostErrorsShown = 20;

// `files` keeps the words after --show as they came, the PNG to write being the last until Show
// takes it off.
struct Command {
    enum Action { BakeAssets, Show, RecordCode, Help };

    Action action = BakeAssets;
    bool quiet = false;
    BakeOptions bake;
    SheetOptions sheet;
    std::vector<std::string> files;
};

// Written by the build when it links the baker, since the sources may have changed by the time it runs.
std::string CodeRecordPath() { return platform::ExecutableFolder() + "/vanteris-bake.code"; }

std::string DefaultCacheFolder() {
    constexpr std::pair<const char*, const char*> Places[] = {
        {"VANTERIS_CACHE", ""}, {"XDG_CACHE_HOME", "/vanteris"}, {"HOME", "/.cache/vanteris"}};
    // The first variable that is set and not empty wins, and its suffix is added: HOME=/root gives
    // /root/.cache/vanteris, while VANTERIS_CACHE is used as it stands.
    for (const auto& [variable, below] : Places) {
        if (const char* folder = std::getenv(variable); folder && *folder) return std::string(folder) + below;
    }
    return platform::ExecutableFolder() + "/bake-cache";
}

void SetOption(Command& command, const std::string& option, const Value& value) {
    if (option == "--only") {
        command.bake.only.push_back(value.Text());
    } else if (option == "--jobs") {
        // Keeps at least one thread: 0 becomes 1, and 1000 becomes 256.
        command.bake.threads = std::clamp(value.Int(), 1, 256);
    } else if (option == "--assets") {
        command.bake.assetsFolder = value.Text();
    } else if (option == "--data") {
        command.bake.dataFolder = value.Text();
    } else if (option == "--cache") {
        command.bake.cacheFolder = value.Text();
    } else if (option == "--zoom") {
        command.sheet.zoom = std::min(value.Number(), 32.0);
    } else if (option == "--backdrop") {
        command.sheet.backdrop = ParseColour(value.Text());
    } else if (option == "--frames") {
        // Adds to the frames already chosen, so a repeated --frames extends the list, as --only
        // does.
        for (const Value& frame : value.List()) command.sheet.frames.push_back(frame.Int());
    } else {
        throw BakeError("there is no option " + option + "; try --help");
    }
}

Command ParseCommand(const std::vector<std::string>& words) {
    // The hardware may report 0 threads when it cannot tell, hence the floor of 1.
    Command command{.bake = {.assetsFolder = VANTERIS_PROJECT_FOLDER "/assets",
                             .dataFolder = platform::ExecutableFolder() + "/data",
                             .cacheFolder = DefaultCacheFolder(),
                             .threads = std::max<int>(std::thread::hardware_concurrency(), 1)}};
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Of several words that choose an action, the last one wins.
        if (*word == "--show") {
            command.action = Command::Show;
        } else if (*word == "--record-code") {
            command.action = Command::RecordCode;
        } else if (*word == "--help") {
            command.action = Command::Help;
        } else if (*word == "--force") {
            command.bake.force = true;
        } else if (*word == "--quiet") {
            // Whatever follows is taken as the value, even if it starts with "--". As the last
            // word an option has no value and falls through to the branches below.
            command.quiet = true;
        } else if (word->starts_with("--") && word + 1 != words.end()) {
            SetOption(command, word[0], word[1]);
            // Steps over the value; the loop itself steps over the option.
            ++word;
        } else if (command.action == Command::Show) {
            // Plain words count as files only once --show has been read, so it must stand before
            // them.
            command.files.push_back(*word);
        } else {
            throw BakeError("cannot understand " + *word + "; try --help");
        }
    }
    return command;
}

bool BakeAssets(Command command) {
    const auto record = ReadDiskFile(CodeRecordPath());
    // Without a record, the sources are digested as they are now.
    command.bake.code = record ? ParseCodeDigests(*record) : DigestCode(VANTERIS_PROJECT_FOLDER);
    // Refers to the local `command`, which outlives the call to Bake below. Each line is flushed,
    // so that progress shows as files are finished.
    command.bake.onBaked = [&](const std::string& output, std::size_t bytes, double seconds) {
        if (!command.quiet) std::cout << Format("%7.2f s %9d bytes  %s", seconds, bytes, output) << std::endl;
    };
    const BakeReport report = Bake(command.bake);
    std::cout << Format("%d baked, %d from the cache, %d up to date, %d removed, %d failed\n", report.baked,
                        report.fromCache, report.upToDate, report.removed, report.errors.size());
    for (std::size_t i = 0; i < std::min(report.errors.size(), MostErrorsShown); ++i) {
        std::cerr << "vanteris-bake: " << report.errors[i] << '\n';
    }
    return report.errors.empty();
}

void Show(Command command) {
    // Two words are the least: one file to show and the PNG.
    if (command.files.size() < 2 || !command.files.back().ends_with(".png")) {
        throw BakeError("--show needs the files to show, then the PNG to write");
    }
    const std::string png = command.files.back();
    command.files.pop_back();
    for (std::string& file : command.files) {
        // A file that can be read under the path as typed comes before one in the data set. If
        // neither is found, the name stays as typed.
        if (!ReadDiskFile(file))
            file = platform::ResolvePath(command.bake.dataFolder + "/" + file).value_or(file);
    }
    WriteSheet(command.files, png, command.sheet);
}

// False only for a bake with errors; the other actions return true or throw.
bool Run(const Command& command) {
    switch (command.action) {
        case Command::BakeAssets: return BakeAssets(command);
        case Command::Show: Show(command); break;
        case Command::RecordCode:
            WriteDiskFile(CodeRecordPath(), CodeDigestsText(DigestCode(VANTERIS_PROJECT_FOLDER)));
            break;
        case Command::Help: std::cout << Usage; break;
    }
    return true;
}

}  // namespace
}  // namespace vanteris::bake

int main(int count, char** arguments) {
    using namespace vanteris::bake;
    try {
        // Skips the program's own name. Parsing happens inside the `try`, so a mistyped option
        // ends in the same message and exit code as a failed action.
        return Run(ParseCommand({arguments + 1, arguments + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "vanteris-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
