/*
 * Gives a generator its variables and source files, and records which files it read. Copies made
 * by With and Frames have variables of their own but share the asset, the sources and the set of
 * inputs, so what a frame's recipe reads counts for the whole result.
 */
#include "bake/recipe.h"

#include <algorithm>

#include "base/text.h"

namespace vanteris::bake {

// Keeps pointers to all three arguments, which must outlive the recipe and its copies.
Recipe::Recipe(const Asset& asset, SourceTree& sources, Inputs& inputs)
    : asset_(&asset), sources_(&sources), inputs_(&inputs), scope_{.variables = asset.variables} {}

Value Recipe::Get(std::string_view name) const {
    if (const Value* value = scope_.Find(name)) return *value;
    throw BakeError(Format("\"%s\" is not set", name));
}

Value Recipe::Get(std::string_view name, const Value& fallback) const {
    return Has(name) ? Get(name) : fallback;
}

int Recipe::Choice(std::string_view name, std::initializer_list<std::string_view> choices) const {
    // The first choice is thus the default, while a text that matches none is an error.
    if (!Has(name)) return 0;
    const std::string text = Get(name).Text();
    const auto* found = std::ranges::find(choices, text);
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    std::string known;
    for (std::string_view choice : choices) known += Format(" %s", choice);
    throw BakeError(Format("%s is \"%s\", which is none of:%s", name, text, known));
}

// A variable given here replaces one of the same name in the copy; this recipe stays unchanged.
Recipe Recipe::With(const Variables& variables) const {
    Recipe copy = *this;
    for (const auto& [name, value] : variables) copy.scope_.variables[name] = value;
    return copy;
}

std::vector<Recipe> Recipe::Frames() const {
    if (asset_->frames.empty()) throw BakeError("the declaration draws no frame");
    std::vector<Recipe> frames;
    // Each frame builds on this recipe, not on the frame before, so its variables do not carry
    // over.
    for (const Variables& frame : asset_->frames) frames.push_back(With(frame));
    return frames;
}

const SourceFile& Recipe::Read(std::string_view name) const {
    const std::string path = ResolveSource(asset_->manifest, name);
    const SourceFile* file = sources_->Find(path);
    if (!file) throw BakeError("cannot read " + path);
    inputs_->insert(path);
    return *file;
}

std::string ProjectPath(std::string_view file) {
    // Takes the last match, so that "/work/tools/bake/noise.cpp" becomes "tools/bake/noise.cpp"
    // wherever the project lies. A path without a match is kept whole.
    const std::size_t start = file.rfind("tools/bake/");
    return std::string(start == std::string_view::npos ? file : file.substr(start));
}

}  // namespace vanteris::bake
