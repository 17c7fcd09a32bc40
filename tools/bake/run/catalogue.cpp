/*
 * Gathers the assets of all manifests under the source root into one list, with their output
 * folders in capitals. A manifest that fails adds one error, and reading goes on with the next.
 */
#include "bake/run/catalogue.h"

#include <filesystem>

#include "bake/script/manifest.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

// The set sorts the paths, so which of two declarations counts as the first does not depend on the
// order of the file system.
std::set<std::string> ManifestPaths(const std::string& root) {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".bake") paths.insert(entry.path().lexically_relative(root));
    }
    return paths;
}

}  // namespace

Catalogue ReadCatalogue(SourceTree& sources) {
    Catalogue catalogue;
    std::map<std::string, std::string> declarations;
    const auto add = [&](Asset& asset) {
        // Without a slash, npos + 1 wraps to 0 and nothing is capitalised; `ui/icons/Ok.png`
        // becomes `UI/ICONS/Ok.png`.
        const std::size_t name = asset.output.rfind('/') + 1;
        asset.output.replace(0, name, ToUpper(asset.output.substr(0, name)));
        const std::string place = Format("%s:%d", asset.manifest, asset.line);
        const auto [first, isNew] = declarations.emplace(ToUpper(asset.output), place);
        // The throw skips the rest of this manifest, but the assets it has already added stay.
        if (!isNew)
            throw BakeError(Format("%s: %s is already declared at %s", place, asset.output, first->second));
        catalogue.assets.push_back(std::move(asset));
    };
    for (const std::string& path : ManifestPaths(sources.Root())) {
        try {
            const SourceFile* manifest = sources.Find(path);
            if (!manifest) throw BakeError("cannot read " + path);
            for (Asset& asset : ReadManifest(*manifest)) add(asset);
        } catch (const BakeError& error) {
            catalogue.errors.emplace_back(error.what());
        }
    }
    return catalogue;
}

}  // namespace vanteris::bake
