#pragma once

// What the layouts and the three kinds of sprite set agree on (docs/formats/city.md). Lengths are in the
// pixels of an upright thing; each is two units of a layout.

#include <span>

namespace vanteris::bake::city {

// A city is a grid of blocks, with a street along every side.
constexpr double BlockSide = 150;
constexpr double StreetWidth = 28;

// The ground repeats after so many tiles each way.
constexpr int TileWidth = 256;
constexpr int TileHeight = 192;
constexpr int TilePeriod = 3;

// A run of sprite ids that show variants of one thing.
struct Piece {
    int firstId = 0;
    int variants = 1;
    int layer = 2;
    // There are only two layers under what stands, so flat things are also ordered by an anchor this far
    // down.
    int anchorY = 0;

    constexpr Piece Shadows() const { return {firstId + 100, variants, 1, 50}; }
};

// Of a terrain set. Plants and landmarks carry their own shadows.
constexpr Piece GroundTiles = {600, TilePeriod* TilePeriod, 0};
constexpr Piece Clearings = {610, 3, 0, 60};
constexpr Piece Fields = {620, 3, 1, -100};
constexpr Piece Ponds = {630, 2, 0, 60};
constexpr Piece Tracks = {640, 2, 1, -100};  // along X, then along Y, as all streets
constexpr Piece Groves = {650, 8};
constexpr Piece Scatter = {660, 12};
constexpr Piece Landmarks = {680, 3};
constexpr Piece Yards = {301, 13, 0};  // where inhabitants walk

// Of a building set.
constexpr Piece Huts = {1, 6};
constexpr Piece Houses = {11, 6};
constexpr Piece Towers = {21, 4};
constexpr Piece Halls = {31, 4};
constexpr Piece Palaces = {41, 2, 2, -20};
constexpr Piece Stalls = {51, 4};
constexpr Piece Fountains = {61, 2};  // a well first
constexpr Piece Lamps = {200, 1};
constexpr Piece Streets = {210, 2, 1, -100};
constexpr Piece Avenues = {220, 2, 1, -100};
constexpr Piece Squares = {230, 1, 1, -130};

// Of a temple set: a shrine, a temple and a great temple.
constexpr Piece Temples = {401, 3, 2, -24};

// The frames of a set's file, in order.
constexpr Piece TerrainSet[] = {GroundTiles, Clearings, Fields,    Ponds, Tracks,
                                Groves,      Scatter,   Landmarks, Yards};
constexpr Piece BuildingSet[] = {Huts,    Huts.Shadows(),    Houses,    Houses.Shadows(),
                                 Towers,  Towers.Shadows(),  Halls,     Halls.Shadows(),
                                 Palaces, Palaces.Shadows(), Stalls,    Stalls.Shadows(),
                                 Lamps,   Lamps.Shadows(),   Fountains, Fountains.Shadows(),
                                 Streets, Avenues,           Squares};
constexpr Piece TempleSet[] = {Temples, Temples.Shadows()};

struct Spot {
    double x = 0, y = 0;
};

// The city view's projection, and its inverse on the ground.
constexpr Spot ToScreen(double x, double y, double z = 0) {
    return {.775 * x + .72 * y, .265 * x - .36 * y - z};
}
constexpr Spot ToGround(double x, double y) {
    return {(.36 * x + .72 * y) / .4698, (.265 * x - .775 * y) / .4698};
}

}  // namespace vanteris::bake::city
