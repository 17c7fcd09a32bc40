/*
 * Gives bake tests a temporary game folder and short ways to write sources, bake them and read the
 * outcome.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bake/disk.h"
#include "bake/run/bakery.h"
#include "bake/script/manifest.h"
#include "support/game_folder.h"

namespace vanteris::bake {

// Empty folders of assets, of data and of cached results.
class Workshop : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder_.Path() + "/" + name; }
    void Source(const std::string& name, std::string_view text) {
        WriteDiskFile(PathOf("assets/" + name), text);
    }
    // An absent file reads as "missing", so a comparison fails with a clear text.
    std::string Baked(const std::string& name) const {
        return ReadDiskFile(options_.dataFolder + "/" + name).value_or("missing");
    }

    // The file that a manifest of one declaration gives.
    Bytes Make(const std::string& manifest) const {
        // Runs the generator directly, so nothing is written to the data folder or taken from the
        // cache.
        const Asset asset = ReadManifest({"test.bake", manifest}).at(0);
        SourceTree sources(options_.assetsFolder);
        Inputs inputs;
        return Generator::Named(asset.generator).make(Recipe(asset, sources, inputs));
    }

    // Other exceptions pass through and fail the test.
    static std::string FaultOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const BakeError& error) {
            return error.what();
        }
        return "no fault";
    }

    // Must be declared before options_, whose initialisers call PathOf and so need a finished
    // folder.
    test::GameFolder folder_;
    BakeOptions options_{PathOf("assets"), PathOf("data"), PathOf("cache")};
};

}  // namespace vanteris::bake
