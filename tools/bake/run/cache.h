#pragma once

// Baked files, kept by what they were made from, for every checkout and any number of bakers at once.
// Which files a recipe reads is known only once it has been baked, so each recipe has a shelf, a folder of
// results that each list their inputs. A cache that cannot be written merely stays empty.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bake/recipe.h"

namespace vanteris::bake {

// How a file was made.
struct Receipt {
    std::string Line() const;
    static Receipt Parse(std::string_view line);

    std::string stamp;  // The digest of the recipe and of the content of its inputs.
    Inputs inputs;
};

struct BakedFile {
    Receipt receipt;
    std::string content;
};

class CacheShelf {
public:
    // Waits while another baker holds the shelf: it is probably making the very file that is wanted.
    CacheShelf(const std::string& cacheFolder, const std::string& recipeDigest);
    CacheShelf(const CacheShelf&) = delete;
    CacheShelf& operator=(const CacheShelf&) = delete;
    ~CacheShelf();

    std::optional<BakedFile> Find(const std::function<bool(const Receipt&)>& isCurrent) const;
    void Store(const BakedFile& file) const;

private:
    std::string folder_;
    int lock_ = -1;
};

// Removes the results used least recently, until the rest fit in `maxBytes`.
void PruneCache(const std::string& cacheFolder, std::uintmax_t maxBytes);

}  // namespace vanteris::bake
