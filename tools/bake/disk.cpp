/*
 * Reads a whole file into a string, or replaces one through GLib after creating its folders.
 */
#include "bake/disk.h"

#include <glib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bake/error.h"

namespace vanteris::bake {

std::optional<std::string> ReadDiskFile(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // Opening a folder can succeed on some systems, so the second test turns it away.
    if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteDiskFile(const std::string& path, std::string_view content) {
    std::error_code error;
    // The error goes unexamined: if the folder is still absent, the write below fails and throws.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const auto flags =
        GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    if (!g_file_set_contents_full(path.c_str(), content.data(), std::ssize(content), flags, 0666, nullptr)) {
        throw BakeError("cannot write " + path);
    }
}

}  // namespace vanteris::bake
