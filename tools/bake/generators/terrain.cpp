// Ground, as the painters of nodes see it: wrapped round a planet, or spread on an island or a plate.
// assets/art/nodes/nodes.bake explains the settings.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

#include "bake/colour.h"
#include "bake/drawing.h"
#include "bake/noise.h"
#include "bake/shading.h"
#include "bake/texture_writer.h"
#include "base/text.h"

namespace vanteris::bake {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr Rgba Black = {0, 0, 0, 255};
constexpr Rgba Sunlight = {255, 246, 220, 255};
constexpr Rgba Shadow = {8, 8, 36, 255};

double Fractal(Vector at, int seed, int octaves) { return FractalNoise(at.x, at.y, at.z, seed, octaves); }

Vector Warped(Vector at, int seed, double amount) {
    return at + Vector{Fractal(at, seed + 1, 3), Fractal(at, seed + 2, 3), Fractal(at, seed + 3, 3)} * amount;
}

// Below 0 toward the shadow, above it toward the sun.
Rgba Lit(Rgba colour, double light) {
    return light < 0 ? Mix(colour, Shadow, std::min(-light, 0.8))
                     : Mix(colour, Sunlight, std::min(light, 1.0) * 0.55);
}

struct Ground {
    double height = 0;  // 0 on the water
    Rgba colour;
};

// Adds the "name = value" lines of the file that `ground` names.
Recipe WithGround(const Recipe& recipe) {
    std::istringstream file(recipe.Read("grounds/" + recipe.Get("ground").Text() + ".ground").content);
    Variables settings;
    for (std::string name, value; std::getline(file, name, '=') && std::getline(file, value);)
        settings.emplace(Trim(name), std::string(Trim(value)));
    return recipe.With(settings);
}

class Terrain {
public:
    explicit Terrain(const Recipe& recipe)
        : seed(recipe.Get("seed").Int()),
          scale(recipe.Get("scale").Number()),
          flood(recipe.Get("flood").Number()),
          peaks(recipe.Get("peaks").Number()),
          rivers(recipe.Get("rivers").Number()),
          dunes(recipe.Get("dunes").Number()),
          water(recipe.Get("water")),
          land(recipe.Get("land")),
          patches(recipe.Get("patches")) {}

    int Seed() const { return seed; }

    Ground At(Vector point) const {
        const Vector at = Warped(point * scale, seed, 0.55);
        double level = Fractal(at, seed, 7) - flood;
        // Rivers run where a second noise changes sign, and dry up in the heights.
        const double valley = 1 - Ease(std::abs(Fractal(at * 1.7, seed + 4, 5)), 0, 0.03);
        if (level > 0) level -= rivers * valley * (level + 0.012) * (1 - Ease(level, 0.12, 0.34));
        if (level <= 0) return {0, water.At(std::sqrt(-level * 2.6))};

        const double crest = std::pow(1 - std::min(3 * std::abs(Fractal(at * 2.6, seed + 5, 5)), 1.0), 2);
        const double height = level * 1.15 + peaks * crest * Ease(level, 0.02, 0.36);
        const double patch = Ease(Fractal(at * 1.9, seed + 6, 6), -0.07, 0.11);
        const double ripple = std::sin(70 * (at.y + 0.5 * at.x) + 9 * Fractal(at * 5, seed + 7, 2));
        const double texture =
            0.03 * Fractal(at * 22, seed + 8, 2) * patch + 0.006 * dunes * ripple * (1 - patch);
        return {height + texture * Ease(level, 0, 0.04), Mix(land.At(height), patches.At(height), patch)};
    }

private:
    int seed;
    double scale, flood, peaks, rivers, dunes;
    Ramp water, land, patches;
};

// Ground sampled on a grid, whose columns wrap.
class Relief {
public:
    template <class Sample>
    Relief(int columns, int rows, Sample sample) : width(columns), height(rows) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) cells.push_back(sample(x, y));
        }
    }

    const Ground& At(int x, int y) const {
        return cells[std::clamp(y, 0, height - 1) * width + (x + width) % width];
    }
    // Under a sun in the upper left.
    Rgba Shaded(int x, int y, double steepness) const {
        return Lit(At(x, y).colour, steepness * (At(x + 1, y + 1).height - At(x - 1, y - 1).height));
    }

private:
    int width, height;
    std::vector<Ground> cells;
};

// Planets

constexpr int MapWidth = 1024;
constexpr int MapHeight = MapWidth / 2;

// On the unit sphere, with y to the north.
Vector PointOfTexel(int x, int y) {
    const double longitude = 2 * Pi * x / MapWidth;
    const double latitude = Pi * (0.5 - (y + 0.5) / MapHeight);
    return {std::cos(latitude) * std::cos(longitude), std::sin(latitude),
            std::cos(latitude) * std::sin(longitude)};
}

template <class Texel>
Picture PaintMap(Texel texel) {
    Picture map{Image(MapWidth, MapHeight)};
    for (int y = 0; y < MapHeight; ++y) {
        for (int x = 0; x < MapWidth; ++x) map.image.At(x, y) = texel(x, y);
    }
    return map;
}

Ground WithIceCaps(const Terrain& terrain, Vector point, double caps) {
    Ground ground = terrain.At(point);
    const double cold =
        std::abs(point.y) + 0.16 * Fractal(point * 5, terrain.Seed() + 9, 5) + 0.04 * ground.height - 0.02;
    ground.colour = Mix(ground.colour, {226, 238, 250, 255}, Ease(cold, caps, caps + 0.025));
    return ground;
}

Picture PaintPlanet(const Recipe& recipe) {
    const Recipe frame = WithGround(recipe);
    const Terrain terrain(frame);
    const double caps = frame.Get("caps").Number();
    const Relief relief(MapWidth, MapHeight,
                        [&](int x, int y) { return WithIceCaps(terrain, PointOfTexel(x, y), caps); });
    // The game does not light its globes. The dusk that rounds them is painted in, where turning cannot move
    // it.
    return PaintMap([&](int x, int y) {
        const double north = PointOfTexel(x, y).y;
        return Lit(relief.Shaded(x, y, 1.9),
                   0.08 - 0.72 * Ease(-north, -0.25, 1.15) - 0.25 * Ease(north, 0.6, 1.1));
    });
}

// Streaks along the latitudes, over a faint haze that shows as the air around the globe.
Picture PaintClouds(const Recipe& frame) {
    const int seed = frame.Get("seed").Int();
    return PaintMap([seed](int x, int y) {
        const Vector point = PointOfTexel(x, y);
        const Vector at = Warped({2 * point.x, 4.2 * point.y, 2 * point.z}, seed, 1.1);
        const double cover = Ease(Fractal(at, seed, 7), 0.06, 0.52) * (1 - 0.55 * Ease(-point.y, 0, 1));
        return Rgba{255, 255, 255, static_cast<std::uint8_t>(17 + 160 * cover)};
    });
}

// Only its size and its colours count. Peoples numbered in a row get hues far apart.
Bytes BakeTerritories(const Recipe& recipe) {
    constexpr double GoldenAngle = 137.508;
    const int width = recipe.Get("width").Int();
    std::vector<Rgba> palette = {Black};
    for (int index = 1; index < PaletteSize; ++index)
        palette.push_back(FromHsl(std::fmod(135 + GoldenAngle * index, 360), 1, 0.55));
    return WriteTexture(width, Bytes(static_cast<std::size_t>(width) * width / 2), palette);
}

// Islands. They are drawn at twice the screen's size, and their top fills the rows 150 to 309.

constexpr int Fineness = 2;
constexpr int IslandColumns = 640 * Fineness;
constexpr int IslandRows = 200 * Fineness;
constexpr int IslandTop = 130 * Fineness;

// From -1 to 1 across the island, and a little more across its rows.
Vector PointOfIsland(int x, int y) {
    return {2.0 * x / IslandColumns - 1, 0, 1.2 * (2.0 * y / IslandRows - 1)};
}

// 0 at the shore and below 0 beyond it.
double Inland(Vector point, int seed) {
    const double reach =
        std::pow(std::pow(std::abs(point.x), 2.6) + std::pow(std::abs(point.z), 2.6), 1 / 2.6);
    return 0.96 - reach + 0.13 * Fractal({4 * point.x, 0, 2 * point.z}, seed + 10, 5);
}

// The rock under one column of the shore, which tapers into crags.
void PaintCliff(Image& image, int x, int shore, Rgba edge, const Ramp& rock, int seed) {
    const double across = PointOfIsland(x, 0).x;
    const double crags = 1 - 2.2 * std::abs(Fractal({7 * across, 0, 0}, seed + 11, 4));
    const double depth = Fineness * (8 + (22 + 74 * crags) * std::pow(1 - across * across, 1.4));
    const auto surface = [seed](double column, double row) {
        return Fractal({column / 34, row / 90, 0}, seed + 12, 5);
    };
    for (int down = 0; down < depth && shore + down < image.height; ++down) {
        const int y = shore + down;
        const double strata = 0.16 * Fractal({x / 260.0, down / 9.0, 0}, seed + 13, 3);
        const Rgba colour =
            Lit(rock.At(down / depth + strata), 2.6 * (surface(x + 1, y) - surface(x - 1, y)));
        image.At(x, y) = Mix(Lit(edge, -0.35), colour, Ease(down, 2, 12));
    }
}

// Averages each square of the finer picture, and lays it over the sky.
void LayOver(Image& sky, const Image& fine) {
    for (int y = 0; y < sky.height; ++y) {
        for (int x = 0; x < sky.width; ++x) {
            Rgba mean;
            for (int sample = 0; sample < Fineness * Fineness; ++sample) {
                const Rgba pixel =
                    fine.At(Fineness * x + sample % Fineness, Fineness * y + sample / Fineness);
                mean = Mix(mean, pixel.a == 0 ? sky.At(x, y) : pixel, 1.0 / (sample + 1));
            }
            sky.At(x, y) = mean;
        }
    }
}

Picture PaintIsland(const Recipe& recipe) {
    const Recipe frame = WithGround(recipe);
    const Terrain terrain(frame);
    const Ramp rock(frame.Get("rock"));
    const Rgba haze = ParseColour(frame.Get("accent").Text());
    const Relief relief(IslandColumns, IslandRows, [&](int x, int y) {
        const Vector point = PointOfIsland(x, y);
        Ground ground = terrain.At({point.x, 0.3, 0.6 * point.z});
        ground.height *= Ease(Inland(point, terrain.Seed()), 0, 0.22);
        return ground;
    });

    Picture picture = Draw(frame, frame.Get("sky").Text());
    Image island(IslandColumns, picture.image.height * Fineness);
    for (int x = 0; x < IslandColumns; ++x) {
        int shore = -1;
        // From the back to the front, so that a hill hides what lies behind it.
        for (int y = 0; y < IslandRows; ++y) {
            if (Inland(PointOfIsland(x, y), terrain.Seed()) < 0) continue;
            shore = IslandTop + y;
            const Rgba colour = Mix(relief.Shaded(x, y, 4), haze, 0.3 * Ease(y, IslandRows * 0.6, 0));
            const int rise = static_cast<int>(std::clamp(relief.At(x, y).height, 0.0, 1.5) * 24 * Fineness);
            for (int row = shore - rise; row <= shore; ++row) island.At(x, row) = colour;
        }
        if (shore >= 0) PaintCliff(island, x, shore + 1, island.At(x, shore), rock, terrain.Seed());
    }
    LayOver(picture.image, island);
    return picture;
}

// Nodes from afar

// A planet of radius `r` in its air, under a sun in the upper left.
Picture PaintPlanetDisc(const Recipe& recipe) {
    const Recipe frame = WithGround(recipe);
    const Terrain terrain(frame);
    const double caps = frame.Get("caps").Number();
    const double radius = frame.Get("r").Number();
    const Rgba air = Mix(Ramp(frame.Get("water")).At(0), {130, 180, 255, 255}, 0.55);
    const double airDepth = 2.5 + radius / 10;
    const int half = static_cast<int>(radius + airDepth + 1);

    const auto pointAt = [&](int column, int row) {
        const double x = ((column + 0.5) / Fineness - half) / radius;
        const double y = (half - (row + 0.5) / Fineness) / radius;
        return Vector{x, y, std::sqrt(std::max(1 - x * x - y * y, 0.0))};
    };
    const int side = 2 * half * Fineness;
    const Relief relief(side, side, [&](int x, int y) { return WithIceCaps(terrain, pointAt(x, y), caps); });

    Picture disc{Image(2 * half, 2 * half), half, half};
    Image fine(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vector point = pointAt(x, y);
            const double sun = -0.55 * point.x + 0.48 * point.y + 0.68 * point.z;
            const double clouds =
                Fractal(Warped({2 * point.x, 4.2 * point.y, 2 * point.z}, 5, 1.1), terrain.Seed(), 4);
            const Rgba ground = Mix(relief.Shaded(x, y, 0.5), Sunlight, 0.6 * Ease(clouds, 0.1, 0.5));
            const Rgba lit = Lit(ground, 0.22 * Ease(sun, 0.75, 1) - 0.8 * Ease(sun, 0.8, -0.2));
            fine.At(x, y) = Mix(lit, air, Ease(point.z, 0.55, -0.1) * (0.3 + 0.7 * Ease(sun, -0.4, 0.6)));
        }
    }
    LayOver(disc.image, fine);
    for (int y = 0; y < 2 * half; ++y) {
        for (int x = 0; x < 2 * half; ++x) {
            const double altitude = std::hypot(x + 0.5 - half, y + 0.5 - half) - radius;
            const double opacity =
                std::max(Ease(altitude, 0.7, -0.7), 0.5 * std::pow(Ease(altitude, airDepth, -1), 2));
            disc.image.At(x, y).a = static_cast<std::uint8_t>(255 * opacity);
        }
    }
    return disc;
}

// The picture `plate` gives, as its part "face", the shape to fill with ground and, as "rim", what lies over
// it.
Picture PaintGroundPlate(const Recipe& recipe) {
    const Recipe frame = WithGround(recipe);
    const Terrain terrain(frame);
    const auto part = [&](const char* name) {
        return Draw(frame.With({{"part", name}}), frame.Get("plate").Text());
    };
    const Image face = part("face").image;
    Picture plate = part("rim");
    // Rows near the top are far away.
    const Relief relief(face.width, face.height, [&](int x, int y) {
        const double distance = 300.0 / (y + 150);
        return terrain.At({(x - 90) * distance / 330, 0.3, 2.1 * distance});
    });
    for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x) {
            if (face.At(x, y).a < 128) continue;
            Rgba& pixel = plate.image.At(x, y);
            pixel = Mix(relief.Shaded(x, y, 1.8), pixel, pixel.a / 255.0);
            pixel.a = 255;
        }
    }
    return plate;
}

const Painter planetDisc("planet_disc", PaintPlanetDisc);
const Painter groundPlate("ground_plate", PaintGroundPlate);
const Painter planet("planet_map", PaintPlanet);
const Painter clouds("cloud_map", PaintClouds);
const Painter island("island", PaintIsland);
const Generator territories("territories", BakeTerritories);

}  // namespace
}  // namespace vanteris::bake
