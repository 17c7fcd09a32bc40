#pragma once

// The part of the city view's scene that the place of worship and the powers also read. Its objects are in
// engine/city_layout.h.

#include <array>
#include <cstdint>

#include "base/sphere_geometry.h"
#include "engine/blend.h"
#include "engine/city_layout.h"

namespace vanteris {

// In the order of `NiveauxFoi`.
enum GenreFoi : std::int8_t {
    FoiAdorateur,
    FoiPieux,
    FoiFidele,
    FoiSchismatique,
    FoiAthee,
    FoiHeretique,
    FoiAucune,
};

inline constexpr auto aCouleursFoi = std::to_array<Rgb>(
    {{255, 222, 0}, {0, 0, 255}, {0, 255, 0}, {212, 117, 27}, {255, 0, 0}, {207, 152, 190}, {150, 150, 150}});

struct Habitant {
    int iObjet = 0;              // its index in `CityObjects`
    std::int8_t cDirection = 0;  // walking +X, -X, +Y or -Y
    std::int8_t cEtape = 0;
    std::int8_t cFoi = FoiAucune;
    std::int8_t cNbImages = 0;  // frames per direction
    int iImageBase = 0;
    int iX = 0, iY = 0;                              // in layout units
    int iXMin = 0, iYMin = 0, iXMax = 0, iYMax = 0;  // the box it walks in
};

constexpr int MaxHabitants = 1000;
// Indexed by `ObjetVille::sHabitant`.
inline std::array<Habitant, MaxHabitants> aHabitants;
inline int nHabitants = 0;

// Null for an object that is no inhabitant.
inline Habitant* InhabitantOf(const ObjetVille& object) {
    const bool is =
        object.sIdSprite == InhabitantSpriteId && object.sHabitant >= 0 && object.sHabitant < MaxHabitants;
    return is ? &aHabitants[object.sHabitant] : nullptr;
}

// In the city view, an index into `CityObjects`; on the place of worship, the element hit. -1 for none.
inline int iSelHabitant = -1;

}  // namespace vanteris
