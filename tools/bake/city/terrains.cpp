// A terrain set: the ground, what lies on it and what grows on it. assets/art/cities/terrains.bake explains
// the settings.

#include "bake/city/nature.h"
#include "bake/city/sheet.h"
#include "bake/noise.h"

namespace vanteris::bake::city {
namespace {

// The ground is worked out as one picture of TilePeriod by TilePeriod tiles, which repeats in both
// directions.
constexpr int PeriodX = TileWidth * TilePeriod;
constexpr int PeriodY = TileHeight * TilePeriod;
// Stretches y in the noise, so that patches look flattened on the screen, as ground seen at a
// slant does.
constexpr double Foreshortening = 2.3;

// Noise that repeats with the ground: near its first edges it fades in from what lies beyond the last.
double Repeating(int x, int y, double size, int octaves, int seed) {
    constexpr double Overlap = 70;
    double sum = 0;
    for (const int beyondY : {0, 1}) {
        for (const int beyondX : {0, 1}) {
            // The four weights add up to 1. At x = 0 all the weight lies on the copy one period
            // further on, which carries straight on from the last column; past the overlap just
            // the plain noise is left.
            const double weight =
                std::abs(beyondX - Ease(x, 0, Overlap)) * std::abs(beyondY - Ease(y, 0, Overlap));
            if (weight == 0) continue;
            // Roots keep the blend as strong as its parts. Halfway between two, each counts .71,
            // whose squares add up to 1; plain halves would leave a flatter band along the seam.
            sum += std::sqrt(weight) * FractalNoise((x + beyondX * PeriodX) / size,
                                                    (y + beyondY * PeriodY) * Foreshortening / size, .5, seed,
                                                    octaves);
        }
    }
    return sum;
}

class Ground {
public:
    explicit Ground(const Recipe& recipe)
        : seed(recipe.Get("seed").Int()),
          colours(recipe.Get("ground")),
          relief(recipe.Get("relief").Number()),
          grain(recipe.Get("grain").Number()),
          ripples(recipe.Get("ripples").Number()),
          veins(recipe.Get("veins").Number()),
          veinSize(recipe.Get("veinSize").Number()),
          veinColour(ParseColour(recipe.Get("vein").Text())),
          heights(PeriodX * PeriodY) {
        // Worked out once, because At reads several heights for each pixel.
        for (int i = 0; i < PeriodX * PeriodY; ++i)
            heights[i] = Repeating(i % PeriodX, i / PeriodX, 170, 5, seed);
    }

    Picture Tile(int index) const {
        Image tile(TileWidth, TileHeight);
        for (int y = 0; y < TileHeight; ++y) {
            for (int x = 0; x < TileWidth; ++x) {
                // The index counts along the rows of the period, so tile TilePeriod begins the
                // second row.
                tile.At(x, y) = At(index % TilePeriod * TileWidth + x, index / TilePeriod * TileHeight + y);
            }
        }
        return {tile};
    }

private:
    // Wraps round, so that slopes at the last edges are taken against the first ones.
    double Height(int x, int y) const { return heights[y % PeriodY * PeriodX + x % PeriodX]; }

    Rgba At(int x, int y) const {
        const double height = Height(x, y);
        const double slope = Height(x + 3, y) - Height(x, y + 1);
        // 44 and 9 must stay whole numbers of turns for each period, or the ripples would break at
        // the seams.
        const double wave = Turn * (44.0 * y / PeriodY + 9.0 * x / PeriodX + 5 * height);
        // Upright streaks, as of grass.
        const double speckle = Chance(x, (y + x % 3) / 3, seed) + Chance(x / 2, y, seed) - 1;
        Rgba colour =
            Toned(colours.At(.5 + 1.15 * height + .5 * grain * speckle),
                  1 + relief * slope + ripples * std::sin(wave + .6 * std::sin(wave)) + grain * speckle);
        if (veins > 0) {
            // Noise crosses zero along thin winding lines, so a small absolute value marks a
            // crack: a strong core within .035 and a faint halo out to .13. Low ground shows them
            // most.
            const double crack = std::abs(Repeating(x, y, veinSize, 3, seed + 50));
            colour = Mix(colour, veinColour,
                         veins * Ease(height, .3, -.15) * (Ease(crack, .035, 0) + .25 * Ease(crack, .13, 0)));
        }
        return colour;
    }

    int seed;
    Ramp colours;
    double relief, grain, ripples, veins, veinSize;
    Rgba veinColour;
    std::vector<double> heights;
};

double Rough(double x, double y, double size, int seed) {
    return FractalNoise(x / size, y / size, .5, seed, 3);
}

Rgba SoilAt(const Ramp& soil, double x, double y) {
    // The seeds are fixed, so a given place has the same soil in every picture unless the caller
    // shifts x, as Clearing does.
    return Toned(soil.At(.5 + Rough(x, y, 30, 1)), 1 + .16 * Noise(x / 2, y / 2, .5, 2));
}

// The bare or firm ground of one block. Where the terrain is water or sky, it is all that there is to build
// on.
Picture Clearing(const Ramp& soil, double opacity, int variant) {
    constexpr double Reach = 122;
    return PaintFlat({Reach, Reach}, [&](double x, double y) {
        // Cubes give an outline between a circle and a square: the point (80, 80) is 101 out,
        // against 113 for a circle and 80 for a square. The noise then frays it.
        const double out =
            std::cbrt(std::abs(x * x * x) + std::abs(y * y * y)) + 24 * Rough(x, y, 36, variant);
        return Faded(SoilAt(soil, x + 300 * variant, y), opacity * Ease(out, 112, 88));
    });
}

Picture Field(const Ramp& soil, Rgba crop, int variant) {
    constexpr double Reach = 62;
    return PaintFlat({Reach, Reach}, [&](double x, double y) {
        // Rows are 9 apart; odd variants turn them by a quarter.
        const double row = std::sin((variant % 2 ? x : y) * Turn / 9) + 1.3 * Noise(x / 2.5, y / 2.5, .5, 3);
        const Rgba plants = Toned(crop, .85 + .16 * row + .25 * Rough(x, y, 25, variant));
        const double out = std::max(std::abs(x), std::abs(y)) + 5 * Rough(x, y, 12, 4);
        // Soil shows between the rows, round the rim and along a path that crosses the rows
        // through the middle.
        const double planted =
            Ease(row, -.7, -.1) * Ease(out, 55, 52) * Ease(std::abs(variant % 2 ? y : x), 1.5, 4);
        return Faded(Mix(Toned(SoilAt(soil, x, y), .66), plants, planted), Ease(out, Reach - 2, Reach - 5));
    });
}

Picture Pond(const Ramp& soil, const Ramp& water, int variant) {
    const double radius = 62 + 22 * variant;
    return PaintFlat({115, 115}, [&](double x, double y) {
        // Measured in radii: water up to about .8, then a bank that is darkest at the waterline
        // and fades away from .9 to 1.08.
        const double out = std::hypot(x, y) / radius + .5 * Rough(x, y, 60, variant + 7);
        const Spot seen = ToScreen(x, y);
        // Measured on the screen and not on the ground, so that the glints lie as level streaks.
        const double glint = Ease(Noise(seen.x / 7, seen.y / 1.2, .5, 5), .3, .6);
        const Rgba surface = Toned(water.At(1.15 - 1.3 * out), 1 + .22 * glint);
        return Faded(
            Mix(surface, Toned(SoilAt(soil, x, y), .5 + .45 * Ease(out, .82, 1)), Ease(out, .8, .84)),
            Ease(out, 1.08, .9));
    });
}

Picture Track(const Ramp& soil, bool alongY) {
    // The track keeps its strength up to the edge of the block and fades over the 14 beyond, where
    // it can overlap the next one.
    constexpr double Length = BlockSide / 2 + 14;
    return PaintFlat(alongY ? Spot{24, Length} : Spot{Length, 24}, [&](double x, double y) {
        const double along = std::abs(alongY ? y : x);
        const double across = std::abs((alongY ? x : y) + 9 * Rough(x, y, 24, 6));
        // `across` has no sign, so this single test makes two ruts, 5 to either side of the
        // middle.
        const double rut = Ease(std::abs(across - 5), 2.2, .4);
        return Faded(Toned(SoilAt(soil, x, y), 1.14 - .2 * rut),
                     .92 * Ease(across, 16, 10) * Ease(along, Length, Length - 14));
    });
}

// Never drawn: it covers the walking box of its kind, the figures in it, and their drift to either side.
Picture Yard(int kind) {
    constexpr int Side = 56, Above = 56, Below = 12;
    // Kinds 0 to 3 measure 100 x 100, 100 x 150, 150 x 150 and 150 x 200. The box runs back from
    // the origin, which is its nearest corner.
    const int width = 100 + 50 * (kind / 2);
    const int depth = width + 50 * (kind % 2);
    const int left = Side - static_cast<int>(ToScreen(-width, 0).x);
    const int top = Above - static_cast<int>(ToScreen(-width, depth).y);
    return {Image(left + static_cast<int>(ToScreen(0, depth).x) + Side, top + Below), left, top};
}

Picture Islet(const Ramp& soil, int variant) {
    return PaintFlat({50, 50}, [&](double x, double y) {
        return Faded(SoilAt(soil, x, y), Ease(std::hypot(x, y) + 22 * Rough(x, y, 24, variant), 40, 20));
    });
}

Picture Plant(const Value& growths, int variant) {
    const std::vector<Value> kinds = growths.List();
    Model model(variant);
    // Variants take the listed kinds in turn and start again after the last, so the list needs at
    // least one.
    Grow(model, {}, kinds[variant % kinds.size()]);
    const auto [body, shadow] = Render(model);
    // The shadow becomes part of the frame here, where Sheet::Build would file it apart.
    return Over(body, shadow);
}

Bytes BakeTerrain(const Recipe& recipe) {
    const Ground ground(recipe);
    const Ramp soil(recipe.Get("soil"));
    const Ramp crops(recipe.Get("crops"));
    const Ramp water(recipe.Get("water"));
    Sheet sheet;
    sheet.Paint(GroundTiles, [&](int index) { return ground.Tile(index); });
    sheet.Paint(Clearings,
                [&](int variant) { return Clearing(soil, recipe.Get("cleared").Number(), variant); });
    sheet.Paint(Fields, [&](int variant) { return Field(soil, crops.At(variant / 2.0), variant); });
    sheet.Paint(Ponds, [&](int variant) { return Pond(soil, water, variant); });
    sheet.Paint(Tracks, [&](int variant) { return Track(soil, variant == 1); });
    sheet.Paint(Yards, Yard);
    sheet.Paint(Groves, [&](int variant) {
        const Picture plant = Plant(recipe.Get("groves"), variant);
        // The islet goes beneath a plant that already includes its shadow, so the shadow falls on
        // it.
        return recipe.Get("islets").Flag() ? Over(plant, Islet(soil, variant)) : plant;
    });
    sheet.Paint(Scatter, [&](int variant) { return Plant(recipe.Get("scatter"), variant); });
    sheet.Paint(Landmarks, [&](int variant) { return Plant(recipe.Get("landmarks"), variant); });
    return sheet.Write(TerrainSet, SpriteFormat::Indexed);
}

const Generator terrain("cityterrain", BakeTerrain);

}  // namespace
}  // namespace vanteris::bake::city
