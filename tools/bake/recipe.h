#pragma once

// A declaration in a manifest (docs/assets.md) starts with the name of the generator that makes its file.
// A generator registers itself from its own source file:
//
//     Bytes BakeChime(const Recipe& recipe) { return Chime(recipe.Get("pitch", 440).Number()); }
//     const Generator chime("chime", BakeChime);
//
// Generators run on several threads at once and their results are cached, so they keep no state, read files
// only through their recipe, and give the same bytes every time. They report faults by throwing `BakeError`.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/error.h"
#include "bake/script/value.h"
#include "bake/sources.h"
#include "base/bytes.h"

namespace vanteris::bake {

// One file of the data set, as its manifest declares it.
struct Asset {
    std::string generator;
    std::string output;    // From the root of the data set, with forward slashes.
    std::string manifest;  // From the root of the assets.
    int line = 0;
    Variables variables;
    std::vector<Variables> frames;  // What each frame adds to them; "draw" names its source.
};

// What a result was made from: paths of assets, and "@" followed by the path of a painter's source file.
using Inputs = std::set<std::string>;

class Recipe {
public:
    // `inputs` receives everything that this recipe and its copies read.
    Recipe(const Asset& asset, SourceTree& sources, Inputs& inputs);

    const std::string& Output() const { return asset_->output; }
    const Scope& AllVariables() const { return scope_; }
    bool Has(std::string_view name) const { return scope_.Find(name) != nullptr; }
    Value Get(std::string_view name) const;
    Value Get(std::string_view name, const Value& fallback) const;
    // The position in `choices` of the variable's text; 0 when it is not set.
    int Choice(std::string_view name, std::initializer_list<std::string_view> choices) const;

    Recipe With(const Variables& variables) const;
    // One recipe for each frame of the declaration's `draw` lines; at least one.
    std::vector<Recipe> Frames() const;

    // A file beside the manifest or, with a leading slash, from the root of the assets.
    const SourceFile& Read(std::string_view name) const;
    void DependOnCode(const std::string& sourceFile) const { inputs_->insert("@" + sourceFile); }

private:
    const Asset* asset_;
    SourceTree* sources_;
    Inputs* inputs_;
    Scope scope_;
};

// The path of a source file from the root of the project.
std::string ProjectPath(std::string_view file);

// A function that manifests call by name. Define each at namespace scope.
template <class Result>
class Registered {
public:
    using Function = Result (*)(const Recipe&);

    // The file of the caller, as std::source_location would give it if clang-tidy 14 could compile that.
    Registered(std::string_view name, Function function, std::string_view file = __builtin_FILE())
        : make(function), sourceFile(ProjectPath(file)) {
        Registry().emplace(name, this);
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

    static const Registered& Named(std::string_view name) {
        const auto [first, last] = Registry().equal_range(name);
        const auto count = std::distance(first, last);
        if (count == 1) return *first->second;
        throw BakeError((count == 0 ? "nothing is registered as " : "two functions are registered as ") +
                        std::string(name));
    }

    const Function make;
    const std::string sourceFile;

private:
    static auto& Registry() {
        static std::multimap<std::string_view, const Registered*> registry;
        return registry;
    }
};

using Generator = Registered<Bytes>;

}  // namespace vanteris::bake
