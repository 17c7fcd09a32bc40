/*
 * Gives a test a temporary directory of its own and points the global game and media folders into
 * it, then deletes the tree on destruction. The globals are shared by the process, so a second
 * object redirects the first one's users.
 */
#include "support/game_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/paths.h"

namespace vanteris::test {
namespace {

void WriteUnder(const std::string& folder, std::string_view name, ByteView bytes) {
    const std::string path = Format("%s\\%s", folder, name);
    // Either separator may end the folder part; the Format above puts in at least one, so the
    // search always finds something.
    CreateFolder(path.substr(0, path.find_last_of("\\/")));
    std::optional<File> file = FileOpen(path, FileMode::Write);
    if (!file || !FileWrite(*file, bytes)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

GameFolder::GameFolder() : root_(std::filesystem::temp_directory_path() / "vanteris-XXXXXX") {
    // The call replaces the X's inside root_ itself, so the paths below can only be built after
    // it.
    if (!::mkdtemp(root_.data())) throw std::runtime_error("cannot create " + root_);
    szDossierJeu = path_ = root_ + "/game";
    szRacineMedia = root_ + "/media";
    CreateGameFolders();
    CreateFolder(szRacineMedia);
}

// The data lie beside the benchmarks, and above the tests.
void GameFolder::UseShippedData() const {
    const std::string beside = platform::ExecutableFolder() + "/data";
    szRacineMedia = std::filesystem::exists(beside) ? beside : platform::ExecutableFolder() + "/../data";
}

GameFolder::~GameFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(root_, ignored);
}

void GameFolder::Write(std::string_view name, ByteView bytes) const { WriteUnder(path_, name, bytes); }

void GameFolder::WriteMedia(std::string_view name, std::string_view text) const {
    // This stays the object's own media folder even after UseShippedData has moved szRacineMedia
    // elsewhere.
    WriteUnder(root_ + "/media", name, AsBytes(text));
}

std::string GameFolder::Read(std::string_view name) const {
    const std::optional<Bytes> bytes = FileReadAll(Format("%s\\%s", path_, name));
    return bytes ? std::string(AsText(*bytes)) : "";
}

}  // namespace vanteris::test
