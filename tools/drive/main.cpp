/*
 * Reads the command line, parses the script with its includes, then runs the game's entry point
 * under the driver. The order matters: options and script are settled before the game folder is
 * created, so a mistake in either leaves the disk as it was. A standard exception thrown on the
 * way ends in one handler, which passes its text to `Fail`.
 */
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/win_main.h"
#include "base/text.h"
#include "drive/driver.h"

namespace vanteris::drive {
namespace {

namespace fs = std::filesystem;

constexpr const char* Usage = "usage: vanteris-drive --game DIR [--seed N] SCRIPT [ARGUMENT...]";

struct Options {
    std::string gameFolder;
    std::uint32_t seed = 1;
    std::string script;
    // What the program finds on its command line.
    std::vector<std::string> arguments;
};

// The whole word must be a decimal number that fits 32 bits: "12x", "-1" and "" each give the
// usage line.
std::uint32_t ParseSeed(std::string_view text) {
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    if (error != std::errc{} || end != text.end()) throw Failure(Usage);
    return seed;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Whatever follows the script is the program's, even words that look like options.
        if (!options.script.empty()) {
            options.arguments.emplace_back(argument);
        } else if (argument == "--game" && i + 1 < argc) {
            options.gameFolder = argv[++i];
        } else if (argument == "--seed" && i + 1 < argc) {
            options.seed = ParseSeed(argv[++i]);
        } else if (!argument.starts_with("--")) {
            options.script = argument;
        } else {
            // A `--game` or `--seed` that is the last word ends here too, having no value after
            // it.
            throw Failure(Usage);
        }
    }
    if (options.gameFolder.empty() || options.script.empty()) throw Failure(Usage);
    return options;
}

std::string ReadScript(const std::string& path) {
    // On some systems a directory opens like a file, so it is tested for separately.
    const std::ifstream file(path);
    if (!file || fs::is_directory(path)) throw Failure(Format("cannot read %s", path));
    std::ostringstream text;
    // An empty file sets failbit on `text`, but `str()` still returns an empty string.
    text << file.rdbuf();
    return text.str();
}

}  // namespace
}  // namespace vanteris::drive

int main(int argc, char** argv) {
    using namespace vanteris::drive;
    try {
        const Options options = ParseOptions(argc, argv);
        // Beside the script.
        const auto include = [&](std::string_view name) {
            // Nested includes are looked up beside the main script too, not beside the file that
            // names them. An absolute name replaces the folder.
            return ReadScript((fs::path(options.script).parent_path() / name).string());
        };
        Script script = ParseScript(ReadScript(options.script), include);
        const fs::path folder = fs::absolute(options.gameFolder);
        fs::create_directories(folder);
        Drive(std::move(script), options.seed, [&] { return vanteris::WinMain(folder, options.arguments); });
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}
