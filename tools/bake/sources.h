#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vanteris::bake {

struct SourceFile {
    std::string path;  // From the root of the assets.
    std::string content;
    std::string digest;
};

// The folder of assets. Each file is read once, so a run sees one version of it. Safe to share among threads.
class SourceTree {
public:
    explicit SourceTree(std::string root) : root_(std::move(root)) {}

    const std::string& Root() const { return root_; }
    // Null for a missing file. A path that ends with a slash gives the sorted paths, one a line, of the files
    // under that folder.
    const SourceFile* Find(const std::string& path);

private:
    std::string root_;
    std::mutex mutex_;
    std::map<std::string, std::optional<SourceFile>> files_;
};

// The path of the file that the file `from` calls `name`: beside it or, with a leading slash, from the root.
std::string ResolveSource(std::string_view from, std::string_view name);

}  // namespace vanteris::bake
