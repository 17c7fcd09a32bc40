#pragma once

// The scene of the city view: the objects of a layout file (docs/formats/city.md), then its inhabitants.

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "engine/sprite_sets.h"

namespace vanteris {

constexpr int MaxLayoutObjects = 6000;
constexpr int InhabitantSpriteId = 1000;

struct ObjetVille {
    std::int16_t sX = 0;
    std::int16_t sY = 0;
    std::int16_t sEcranX = 0;  // before scrolling
    std::int16_t sEcranY = 0;
    std::int16_t sIdSprite = -1;
    std::int16_t sImage = 0;     // index into `SpriteMappings`; for an inhabitant, its frame
    std::int16_t sCouche = 0;    // its low byte orders the drawing
    std::int16_t sHabitant = 0;  // inhabitants only
};

extern std::vector<ObjetVille> CityObjects;
// Indexes into `CityObjects` of the objects to draw.
extern std::vector<int> CityDrawList;

// The objects of a layout file, up to the first incomplete one, whether or not their ids are bound.
std::vector<ObjetVille> ReadCityLayout(ByteView file);
// Replaces the scene with the layout's objects whose id the loaded sets bind, and gives their number.
int ifnChargeVille(int variant, int civilisation, int size);

// Null for an inhabitant, and for an object whose mapping is gone.
const SpriteMapping* MappingOf(const ObjetVille& object);
// Sets the screen position from the position in the layout.
void ProjectCityObject(ObjetVille& object);
void fnProjetteObjetsVille();
// Back to front: by layer, then downward, then from right to left.
void SortDrawList();

}  // namespace vanteris
