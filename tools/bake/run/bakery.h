#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/run/code_digests.h"

namespace vanteris::bake {

struct BakeOptions {
    std::string assetsFolder;
    std::string dataFolder;
    std::string cacheFolder;
    CodeDigests code;
    // When there are any, only the assets whose output or manifest has one of these in its path. Case does
    // not matter, and `*` and `?` are wildcards.
    std::vector<std::string> only;
    bool force = false;  // Bakes again what is up to date or in the cache.
    int threads = 1;
    // Told of each file baked, by one thread at a time.
    std::function<void(const std::string& output, std::size_t bytes, double seconds)> onBaked;
};

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int upToDate = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

// Brings the data folder up to date with the assets, and removes the files it made that are no longer
// declared. A faulty asset is reported and does not stop the others.
BakeReport Bake(const BakeOptions& options);

}  // namespace vanteris::bake
