/*
 * Finds the files that game paths mean on a file system where case matters. `ResolvePath` refuses
 * unusable paths, turns backslashes into slashes and, unless the result exists as written,
 * rebuilds it one component at a time through `Spelling`.
 */
#include "platform/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/charset.h"
#include "platform/system.h"

namespace vanteris::platform {
namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Of several entries that differ only in case the first in byte order wins, whatever the listing's order.
std::string Spelling(const std::string& folder, const std::string& name) {
    // An exact match wins over other spellings and saves listing the folder.
    if (Exists(folder + name)) return name;
    std::string best;
    std::error_code error;
    // A folder that can't be listed ends the loop at once, and the name stays as written.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename();
        if (EqualsIgnoringCase(candidate, name) && (best.empty() || candidate < best)) best = candidate;
    }
    return best.empty() ? name : best;
}

}  // namespace

std::optional<std::string> ResolvePath(std::string_view gamePath) {
    if (gamePath.size() > MaxPathLength) {
        SetLastError(ENAMETOOLONG);
        return std::nullopt;
    }
    if (gamePath.empty() || gamePath.find('\0') != std::string_view::npos) {
        SetLastError(ENOENT);
        return std::nullopt;
    }
    std::string written(gamePath);
    std::ranges::replace(written, '\\', '/');
    if (Exists(written)) return written;

    std::string resolved;
    // With a folder `data`, "DATA\New.sav" becomes "data/" and then "data/New.sav", the missing
    // file keeping its name. An empty component adds only its slash, so a leading slash survives.
    for (std::size_t start = 0; start <= written.size();) {
        const std::size_t end = std::min(written.find('/', start), written.size());
        if (end > start) resolved += Spelling(resolved, written.substr(start, end - start));
        if (end < written.size()) resolved += '/';
        start = end + 1;
    }
    return resolved;
}

std::string WorkingFolder() {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return error ? "." : folder.string();
}

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? WorkingFolder() : executable.parent_path().string();
}

}  // namespace vanteris::platform
