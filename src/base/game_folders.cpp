/*
 * Lists, creates, empties, copies and deletes the saved-game folders under SAVE. Operations that
 * take a folder name check it with Accepts first, so the path built from it stays one level below
 * its parent. ListFolder supplies the entries, the file layer handles the files, and
 * std::filesystem handles folders and renames, with error codes instead of exceptions. Only
 * regular files are copied or emptied; subfolders are left alone.
 */
#include "base/game_folders.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace vanteris {
namespace {

namespace fs = std::filesystem;

bool Succeeded(const std::error_code& error) {
    if (error) platform::SetLastError(error.value());
    return !error;
}

bool Accepts(std::string_view name) {
    if (!IsPlainName(name)) platform::SetLastError(EINVAL);
    return IsPlainName(name);
}

// The sorted names of the folder's entries of one type.
std::optional<std::vector<std::string>> ListFolder(std::string_view path, fs::file_type type) {
    const auto folder = platform::ResolvePath(path);
    if (!folder) return std::nullopt;
    std::vector<std::string> names;
    std::error_code error;
    // A failed step sets the error and ends the loop, and the partial list is then dropped.
    for (fs::directory_iterator entry(*folder, error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from the loop's error, so an entry whose status cannot be read is skipped
        // without ending the listing.
        std::error_code unreadable;
        // status follows symbolic links, so a link to a folder counts as a folder.
        if (entry->status(unreadable).type() == type) names.push_back(entry->path().filename());
    }
    if (!Succeeded(error)) return std::nullopt;
    std::ranges::sort(names);
    return names;
}

bool EmptyFolder(std::string_view path) {
    const auto files = ListFolder(path, fs::file_type::regular);
    // A folder that does not exist counts as emptied.
    if (!files) return platform::LastError() == ENOENT;
    bool emptied = true;
    // The &= has no short cut: after one failed deletion the remaining files are still tried.
    for (const std::string& file : *files) emptied &= FileDelete(Format("%s\\%s", path, file));
    return emptied;
}

std::string PathIn(std::string_view folderName, std::string_view file) {
    return Format("%s\\%s", SaveFolderPath(folderName), file);
}

bool Rename(std::string_view from, std::string_view to) {
    const auto source = platform::ResolvePath(from);
    const auto destination = platform::ResolvePath(to);
    if (!source || !destination) return false;
    std::error_code error;
    // An existing destination file is replaced, which ReplaceGameFolder relies on.
    fs::rename(*source, *destination, error);
    return Succeeded(error);
}

}  // namespace

bool IsPlainName(std::string_view name) {
    // Taken as unsigned, since a byte such as 0xE9 could otherwise be negative, fall below the
    // space and be refused.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

std::string SaveFolderPath(std::string_view name) { return GamePath(Format("SAVE\\%s", name)); }

// A name that the other operations would refuse is not listed either: it could lead out of SAVE.
std::vector<std::string> ListGameFolders() {
    std::vector<std::string> names =
        ListFolder(GamePath("SAVE"), fs::file_type::directory).value_or(std::vector<std::string>{});
    std::erase_if(names, [](const std::string& name) { return !IsPlainName(name); });
    return names;
}

bool CreateFolder(std::string_view path) {
    const auto folder = platform::ResolvePath(path);
    if (!folder) return false;
    std::error_code error;
    // Creates missing parents too. A folder that is already there is no error, so the result is
    // judged by the error code, not by the returned bool.
    fs::create_directories(*folder, error);
    return Succeeded(error);
}

bool CreateGameFolders() { return CreateFolder(SaveFolderPath(AutoFolder)) && CreateFolder(GamePath("TMP")); }

bool NewGameFolder(std::string_view name) {
    if (szDossierJeu.empty()) return false;
    const std::string path = SaveFolderPath(name);
    if (Accepts(name)) {
        // CreateFolder would accept an existing folder, so a name already taken has to be caught
        // here.
        if (FileExists(path)) {
            platform::SetLastError(EEXIST);
        } else if (CreateFolder(path)) {
            return true;
        }
    }
    // Reached by a refused name, a taken one and a failed creation alike; the box appears at any
    // trace level.
    FileShowError("NewGameFolder CreateDirectory", path);
    return false;
}

bool ClearGameFolder(std::string_view name) { return Accepts(name) && EmptyFolder(SaveFolderPath(name)); }

bool ClearAutoGameFolder() { return ClearGameFolder(AutoFolder); }

bool ClearNetGameFolder(std::string_view exchangeFolder, std::string_view gameName) {
    // No separator is added after exchangeFolder, so it must bring its own: "X:\" and "G1" give
    // "X:\ORVANE\G1".
    return Accepts(gameName) && EmptyFolder(Format("%sORVANE\\%s", exchangeFolder, gameName));
}

bool DeleteGameFolder(std::string_view name) {
    if (!ClearGameFolder(name)) return false;
    const auto folder = platform::ResolvePath(SaveFolderPath(name));
    std::error_code error;
    // remove takes only an empty folder, so a remaining subfolder makes this fail. It gives false
    // without an error when the folder was already gone, which still counts as success.
    return folder && (fs::remove(*folder, error) || Succeeded(error));
}

bool CopyGameFolder(std::string_view from, std::string_view to) {
    if (!Accepts(from) || !Accepts(to)) return false;
    const std::string source = SaveFolderPath(from);
    if (!FileExists(source)) return false;
    const auto files = ListFolder(source, fs::file_type::regular);
    if (!files) {
        FileShowError("CopyGameFolder FindFirstFile", Format("%s\\*.*", source));
        return false;
    }
    // Stops at the first failure and leaves earlier copies in place. Files that only the
    // destination has are kept, unlike in ReplaceGameFolder.
    return std::ranges::all_of(*files, [&](const std::string& file) {
        const std::string destination = PathIn(to, file);
        if (FileCopy(PathIn(from, file), destination)) return true;
        FileShowError("CopyGameFolder CopyFile", destination);
        return false;
    });
}

bool ReplaceGameFolder(std::string_view from, std::string_view to) {
    if (!Accepts(from) || !Accepts(to)) return false;
    const auto files = ListFolder(SaveFolderPath(from), fs::file_type::regular);
    if (!files) return false;

    const auto aside = [&](std::string_view file) { return PathIn(to, file) + ".next"; };
    const auto copyAside = [&](std::string_view file) { return FileCopy(PathIn(from, file), aside(file)); };
    const auto putInPlace = [&](std::string_view file) { return Rename(aside(file), PathIn(to, file)); };
    // Every copy is finished before the first rename, so a failed copy leaves the present files of
    // `to` as they were. With A and B in `from`, A.next and B.next are both written, then both
    // renamed.
    if (!std::ranges::all_of(*files, copyAside) || !std::ranges::all_of(*files, putInPlace)) {
        // Deleting an aside file that was already renamed sets ENOENT, so the real cause is saved
        // and put back.
        const int cause = platform::LastError();
        for (const std::string& file : *files) FileDelete(aside(file));
        platform::SetLastError(cause);
        return false;
    }
    // Comes last, so that surplus old files go only once the new ones are in place.
    return PruneGameFolder(to, from);
}

bool PruneGameFolder(std::string_view name, std::string_view model) {
    // Without the check on the model, a missing one would make every file look surplus and delete
    // them all.
    if (!Accepts(name) || !Accepts(model) || !FileExists(SaveFolderPath(model))) return false;
    const auto files = ListFolder(SaveFolderPath(name), fs::file_type::regular);
    return files && std::ranges::all_of(*files, [&](std::string_view file) {
               return FileExists(PathIn(model, file)) || FileDelete(PathIn(name, file));
           });
}

}  // namespace vanteris
