/*
 * Computes, for each source file of the baker, one digest over all the project code it can reach.
 * Gather follows the includes from file to file, and a header also leads to the sources that
 * implement it. The text form lists one path and digest per line, and ParseCodeDigests reads it
 * back.
 */
#include "bake/run/code_digests.h"

#include <filesystem>

#include "bake/digest.h"
#include "bake/sources.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

namespace fs = std::filesystem;

// The source files that may hold what a header declares: its namesake and, in the baker, those of its folder
// that have no header of their own and are neither a generator nor the entry point.
std::vector<std::string> Implementations(SourceTree& project, const fs::path& header) {
    std::vector<std::string> paths = {fs::path(header).replace_extension(".cpp")};
    if (*header.begin() != "tools") return paths;
    for (const auto& entry : fs::directory_iterator(project.Root() / header.parent_path())) {
        const fs::path path = header.parent_path() / entry.path().filename();
        const SourceFile* file = path.extension() == ".cpp" ? project.Find(path) : nullptr;
        if (!file || project.Find(fs::path(path).replace_extension(".h"))) continue;
        const auto holds = [file](std::string_view text) { return file->content.find(text) != text.npos; };
        // Were generators included, a change to one would alter the digest of every file that
        // includes a header from the same folder.
        if (!holds("const Generator ") && !holds("const Painter ") && !holds("int main("))
            paths.push_back(path);
    }
    return paths;
}

void Gather(SourceTree& project, const std::string& path, CodeDigests& reached) {
    constexpr std::string_view Include = "#include \"";
    const SourceFile* file = project.Find(path);
    // `reached` is both the result and the mark of a visit. A file is entered before its includes
    // are followed, so headers that include each other do not recurse for ever. A path that does
    // not exist is passed over, which lets callers try mere candidates.
    if (!file || !reached.emplace(path, file->digest).second) return;
    if (path.ends_with(".h")) {
        for (const std::string& source : Implementations(project, path)) Gather(project, source, reached);
    }
    for (std::string_view line : Split(file->content, "\n")) {
        if (!line.starts_with(Include)) continue;
        const std::string_view name =
            line.substr(Include.size(), line.find('"', Include.size()) - Include.size());
        if (name.starts_with("base/") || name.starts_with("platform/")) continue;
        // An include does not tell its root, so both are tried: `bake/disk.h` is looked for as
        // `tools/bake/disk.h` and `src/bake/disk.h`.
        for (const char* root : {"tools", "src"}) Gather(project, Format("%s/%s", root, name), reached);
    }
}

}  // namespace

CodeDigests DigestCode(const std::string& projectFolder) {
    SourceTree project(projectFolder);
    CodeDigests digests;
    for (const auto& entry : fs::recursive_directory_iterator(projectFolder + "/tools/bake")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string path = entry.path().lexically_relative(projectFolder);
        // Each source file starts afresh, so its digest covers only what it reaches itself. The
        // map is sorted by path, so the order of the visits does not matter.
        CodeDigests reached;
        Gather(project, path, reached);
        digests[path] = Digest(CodeDigestsText(reached));
    }
    return digests;
}

std::string CodeDigestsText(const CodeDigests& digests) {
    std::string text;
    for (const auto& [path, digest] : digests) text += Format("%s\t%s\n", path, digest);
    return text;
}

CodeDigests ParseCodeDigests(std::string_view text) {
    CodeDigests digests;
    const std::vector<std::string_view> words = Split(text, "\t\n");
    // A last word without a partner is ignored.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) digests.emplace(words[i], words[i + 1]);
    return digests;
}

}  // namespace vanteris::bake
