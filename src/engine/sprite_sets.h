#pragma once

// The sprites of a city go by id. The lists of a terrain set, a temple set and a building set bind each id to
// a frame of a file and to an anchor (docs/formats/city.md). A file stays loaded while an id uses it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/sprite.h"

namespace vanteris {

constexpr int MaxSpriteFiles = 255;
constexpr int MaxSpriteMappings = 1000;

struct SpriteFileEntry {
    std::string name;  // empty in a free entry
    SpritePtr sprite;  // null when the file is missing
};

struct SpriteMapping {
    int file = 0;  // index into `SpriteFiles`
    int frame = 0;
    int spriteId = -1;
    int anchorX = 0;
    int anchorY = 0;
};

extern std::vector<SpriteFileEntry> SpriteFiles;
// Removing an id moves another mapping, so an index holds only until a set is unloaded.
extern std::vector<SpriteMapping> SpriteMappings;

// The list of the set of each kind that was asked for last.
extern std::string TerrainListPath;
extern std::string TempleListPath;
extern std::string BuildingListPath;

// The index of the id's mapping, else -1.
int ifnRechSprite_Id(int spriteId);
// The first binding of an id wins, and a second id on the same frame takes the first one's anchor.
void fnAjouteSprite(int spriteId, std::string_view fileName, int frame, int anchorX, int anchorY);
void fnSupprimeSprite(int spriteId);

// Bind, or remove, every id of a list.
bool ifnChargeSprites(std::string_view listPath);
void fnDechargeSprites(std::string_view listPath);

// Each replaces the set of its kind. A missing list leaves none, and is recorded in `ErrorText`.
bool ifnChargeTerrains(int set);
bool ifnChargeTemples(int set);
bool ifnChargeBatiments(int set);
// Unloads the three sets and forgets their lists.
void UnloadSpriteSets();

// Records that a loader of city data did not find its file. No box is shown.
void RecordLoadError(std::string_view loader, std::string_view path);

}  // namespace vanteris
