/*
 * Reads assets from disk on first request and keeps them, so that later requests get the same
 * content and digest. A path with a trailing slash goes through the same store, with a listing in
 * place of a file's bytes. Names written inside an asset are first resolved to paths from the
 * root.
 */
#include "bake/sources.h"

#include <filesystem>
#include <set>

#include "bake/digest.h"
#include "bake/disk.h"

namespace vanteris::bake {
namespace {

std::optional<std::string> ListFolder(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) return std::nullopt;
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(folder));
    }
    std::string listing;
    for (const std::string& path : paths) listing += path + '\n';
    return listing;
}

}  // namespace

const SourceFile* SourceTree::Find(const std::string& path) {
    const std::lock_guard lock(mutex_);
    // The lock is held during the read, so a second thread waits instead of reading again. Misses
    // are kept too, and map nodes stay put, so pointers given out survive later insertions.
    const auto [entry, isNew] = files_.try_emplace(path);
    std::optional<SourceFile>& file = entry->second;
    if (isNew) {
        const auto read = path.ends_with('/') ? ListFolder : ReadDiskFile;
        if (const auto content = read(root_ + "/" + path)) file = {path, *content, Digest(*content)};
    }
    return file ? &*file : nullptr;
}

std::string ResolveSource(std::string_view from, std::string_view name) {
    // A leading slash makes `/` drop the folder: from "ui/a.svg", "/b.svg" gives "b.svg", while
    // "b.svg" gives "ui/b.svg".
    return (std::filesystem::path(from).parent_path() / name).lexically_normal().relative_path();
}

}  // namespace vanteris::bake
