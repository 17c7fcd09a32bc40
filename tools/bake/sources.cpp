#include "bake/sources.h"

#include <filesystem>

#include "bake/digest.h"
#include "bake/disk.h"

namespace vanteris::bake {

const SourceFile* SourceTree::Find(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const auto [entry, isNew] = files_.try_emplace(path);
    std::optional<SourceFile>& file = entry->second;
    if (isNew) {
        if (const auto content = ReadDiskFile(root_ + "/" + path)) file = {path, *content, Digest(*content)};
    }
    return file ? &*file : nullptr;
}

std::string ResolveSource(std::string_view from, std::string_view name) {
    return (std::filesystem::path(from).parent_path() / name).lexically_normal().relative_path();
}

}  // namespace vanteris::bake
