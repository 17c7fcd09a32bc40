#pragma once

// A thing of the city in three dimensions, z upward. The viewer sees its -y side on the left, in the sun, and
// its +x side on the right.

#include <array>
#include <numbers>
#include <vector>

#include "bake/city/material.h"

namespace vanteris::bake::city {

constexpr double Turn = 2 * std::numbers::pi;
// As a number of sides: from here on a shape is shaded smoothly.
constexpr int Smooth = 10;
constexpr int Round = 20;

inline Vector Around(double turns, double radius, double z = 0) {
    return {radius * std::cos(turns * Turn), radius * std::sin(turns * Turn), z};
}

// Half-widths along x and y; four sides make a rectangle of them, any other number a polygon within it.
struct Plan {
    int sides = 4;
    double x = 1;
    double y = x;

    Plan Grown(double by) const { return {sides, x + by, y + by}; }
    Plan Scaled(double by) const { return {sides, x * by, y * by}; }
};

// An outline: the share of the plan's size at each share of the height.
struct Level {
    double height, size;
};
using Profile = std::vector<Level>;
inline const Profile Prism = {{0, 1}, {1, 1}};
inline const Profile Cone = {{0, 1}, {1, 0}};
inline const Profile Dome = {{0, 1}, {.26, .97}, {.5, .87}, {.71, .71}, {.87, .5}, {.97, .26}, {1, 0}};
inline const Profile Ball = {{0, 0}, {.1, .6}, {.3, .92}, {.5, 1}, {.7, .92}, {.9, .6}, {1, 0}};
inline const Profile Onion = {{0, .78}, {.12, .97}, {.26, 1}, {.42, .84}, {.57, .5}, {.72, .2}, {1, 0}};
inline const Profile Sweep = {{0, 1}, {.12, .76}, {.32, .5}, {.62, .24}, {1, 0}};
inline const Profile Shard = {{0, .7}, {.7, 1}, {1, 0}};
inline Profile Taper(double top) { return {{0, 1}, {1, top}}; }

struct Corner {
    SurfacePoint point;
    Vector normal;
};

struct Triangle {
    std::array<Corner, 3> corners;
    int material = 0;
};

class Model {
public:
    explicit Model(int itsSeed) : seed(itsSeed) {}

    // The model's own sequence of chance.
    double Any(double least, double most) { return least + (most - least) * Chance(seed, ++draws); }

    // The plan drawn up along the profile, and closed on top; the top lies at `foot + rise`.
    void Solid(Vector foot, Plan plan, Vector rise, const Profile& profile, const Material& material);
    // Upright. Gives the middle of its top.
    Vector Solid(Vector foot, Plan plan, double height, const Profile& profile, const Material& material);
    Vector Block(Vector foot, Plan plan, double height, const Material& material);
    void Blob(Vector centre, double radius, const Material& material, double flatness = 1);
    // An irregular, faceted lump.
    void Crag(Vector foot, double radius, double height, const Profile& profile, const Material& material);
    // Two slopes, with the ridge along the longer side and gables of the wall's material.
    void Gable(Vector foot, Plan plan, double height, const Material& roof, const Material& wall);
    // Its first edge is its foot.
    void Panel(const std::array<Vector, 4>& corners, const Material& material);
    void Columns(Vector foot, Plan plan, double height, const Material& material, double radius = 2);
    // An arched door in the middle of the plan's sunny side.
    void Door(Vector foot, Plan plan, const Material& frame, const Material& leaf, double scale = 1);

    std::vector<Triangle> triangles;
    std::vector<Material> materials;

private:
    using Rings = std::vector<std::vector<Vector>>;
    static Rings RingsOf(Vector foot, Plan plan, Vector rise, const Profile& profile);
    void Skin(const Rings& rings, bool smooth, const Material& material);
    void Quad(const std::array<Corner, 4>& corners);
    void FlatQuad(const std::array<Vector, 4>& corners, double up);

    int seed;
    int draws = 0;
};

// Evenly spaced points on the outline of a plan, corners included.
std::vector<Vector> Outline(Vector centre, Plan plan, double spacing);

}  // namespace vanteris::bake::city
