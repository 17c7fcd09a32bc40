// A building set: one way of building, applied to every size of building and to the streets between them.
// assets/art/cities/buildings.bake explains the settings.

#include "bake/city/nature.h"
#include "bake/city/sheet.h"
#include "bake/noise.h"

namespace vanteris::bake::city {
namespace {

// Draws the sprites of one building set from a recipe and writes them in the catalogue's order. A
// Style takes in the recipe once, and a Builder then raises the wings of a design one after
// another: footing, walls, roof, extra. Most drawing calls give back the point on top of what they
// drew, which is where the next part starts, so a wing has to be built from the ground up. Stalls,
// fountains and lamps are modelled by functions of their own, while streets and squares are
// painted flat, point by point.
enum class Roof { Gable, Hip, Cone, Dome, Onion, Sweep, Cap, Terrace, Steps, Shards, Tent, Crown };
enum class Footing { Plinth, Stilts, Trunk, Cloud, None };
enum class Extra { None, Chimney, Columns, Beams, Spikes, Finial, Pennant, Coral };

const Material Water = {Pattern::Crystal, "#2f8fc8", "#a8e4f4"};

struct Style {
    // IndexOf gives a word's place in its list, and that number is cast straight to the enum. Each
    // list must therefore keep the order of its enum: "hip" comes second, and Hip is 1. A new kind
    // goes into both at the same place.
    explicit Style(const Recipe& recipe)
        : wall(recipe.Get("wall")),
          trim(recipe.Get("trim")),
          paving(recipe.Get("paving")),
          light(ParseColour(recipe.Get("light").Text())),
          sides(recipe.Get("sides").Int()),
          batter(recipe.Get("batter").Number()),
          pitch(recipe.Get("pitch").Number()),
          footing(static_cast<Footing>(IndexOf(recipe.Get("footing"), "plinth stilts trunk cloud none"))),
          extra(static_cast<Extra>(
              IndexOf(recipe.Get("extra"), "none chimney columns beams spikes finial pennant coral"))) {
        wall.windows = static_cast<Windows>(IndexOf(recipe.Get("windows"), "none square arched round slit"));
        // Builder copies the wall with its own tone, so frames and panes have to be set here,
        // before any building starts.
        wall.frame = trim.colour;
        wall.pane = light;
        for (const Value& item : recipe.Get("roofing").List()) roofings.emplace_back(item);
        for (const Value& item : recipe.Get("roofs").List()) {
            roofs.push_back(static_cast<Roof>(
                IndexOf(item, "gable hip cone dome onion sweep cap terrace steps shards tent crown")));
        }
    }

    Material wall, trim, paving;
    Rgba light;
    // With 4 sides a wing keeps its own two half-lengths. With any other number it becomes a
    // regular shape with a single radius.
    int sides;
    // The plan shrinks by the factor batter for each storey, so .9 leaves .81 of it above two
    // storeys. The pitch is the roof's height as a multiple of half the narrower side.
    double batter, pitch;
    Footing footing;
    Extra extra;
    // Needs at least one entry, as Builder takes the variant modulo its size and Fountain and
    // Square use the first.
    std::vector<Material> roofings;
    std::vector<Roof> roofs;  // the last is for towers
};

// A part of a building under one roof.
struct Wing {
    double x, y;
    // Measured from the middle to the wall, so a wing of {0, 0, 19, 14, 1} is 38 by 28.
    double halfX, halfY;
    // More than two make the wing a tower, with the last roof of the style and a steeper pitch.
    int storeys;
};

// One Builder serves all the wings of one building. The wall's tone and the roofing are settled in
// the constructor, so the wings match each other.
class Builder {
public:
    Builder(Model& itsModel, const Style& itsStyle, int itsVariant)
        : model(itsModel),
          style(itsStyle),
          variant(itsVariant),
          wall(style.wall.Toned(model.Any(.9, 1.08))),
          roofing(style.roofings[variant % style.roofings.size()]) {}

    void Raise(const Wing& wing) {
        // A tower is known by its storeys alone, so a hall or palace can have one among its wings.
        const bool tower = wing.storeys > 2;
        // Turns a rectangle into a radius of similar size: 21 and 16 give 22.6. A hall's 46 and 24
        // would give 42.7 and are held to 34.
        const double radius = std::min((wing.halfX + wing.halfY) * .61, 34.0);
        const Plan plan = style.sides == 4 ? Plan{4, wing.halfX, wing.halfY} : Plan{style.sides, radius};
        // The last roof is kept for towers, and other wings take turns with the rest: of three
        // roofs, variants 0 to 5 use 0, 1, 0, 1, 0, 1. A lone roof serves for everything, because
        // max keeps the divisor at 1.
        const Roof roof =
            tower ? style.roofs.back() : style.roofs[variant % std::max<int>(style.roofs.size() - 1, 1)];
        const Vector floor = Found({wing.x, wing.y, 0}, plan);
        // A tent has neither storeys of wall nor eaves, so Pitch does all the rest of the wing.
        if (roof == Roof::Tent) return Pitch(floor, plan, wing.storeys);

        // A trunk lifts the floor to 18, past the limit of 9, and costs the wing a storey so that
        // it does not grow too tall. Stilts reach only 8 and cost nothing. A single storey always
        // remains.
        const int storeys = std::max(wing.storeys - (floor.z > 9 ? 1 : 0), 1);
        // Uses the storeys left after the footing took its share, so that the eaves fit the walls
        // actually built.
        const Plan eaves = plan.Scaled(std::pow(style.batter, storeys));
        // Narrow wings have no room for a walk behind the columns: a hut with a half-length of 14
        // keeps plain walls.
        const bool colonnade = style.extra == Extra::Columns && plan.x > 15 && !tower;
        // The walls step back by 5 to make room for the columns, while the eaves still come from
        // the full plan, so the roof covers both.
        const Plan core = colonnade ? plan.Grown(-5) : plan;
        const Vector top = model.Solid(floor, core, storeys * Storey, Taper(eaves.x / plan.x), wall);
        if (colonnade) model.Columns(floor, plan.Grown(-1.5), storeys * Storey, style.trim, 1.7);
        model.Door(floor, core, style.trim, Wood);
        // The band starts 2 below the top of the wall and ends .2 above it, which hides the joint
        // between wall and roof.
        model.Block(top - Vector{0, 0, 2}, eaves.Grown(1), 2.2, style.trim);
        // Limits the height handed to Cover. What Adorn sets on the peak may still rise above it.
        const double headroom = MostHeight - top.z;
        // Cover is an argument here, so the roof is drawn first and its peak is known when the
        // extra is placed. Eaves of 21 by 16 with a pitch of 1 give a roof 16 high, or 24 on a
        // tower.
        Adorn(top, eaves,
              Cover(top, eaves, roof,
                    std::min(std::min(eaves.x, eaves.y) * style.pitch * (tower ? 1.5 : 1), headroom)));
    }

private:
    static constexpr double MostHeight = 100;

    // Gives the middle of the ground floor.
    Vector Found(Vector at, Plan plan) {
        switch (style.footing) {
            case Footing::Plinth: return model.Block(at, plan.Grown(2), 3, style.paving.Toned(.85));
            case Footing::Stilts:
                // The stilts are 7 high and the deck starts at 6, so they end inside it and leave
                // no gap.
                model.Columns(at, plan.Grown(1), 7, Wood, 1.5);
                return model.Block(at + Vector{0, 0, 6}, plan.Grown(4), 2, Wood);
            case Footing::Trunk:
                // The profile pairs a share of the height with a share of the width: full at the
                // foot, .55 near the top, and full again under the platform. The platform starts
                // at 16, one below the trunk's end.
                model.Solid(at, {Smooth, plan.x * .7}, 17, {{0, 1}, {.3, .6}, {.7, .55}, {1, 1}},
                            {Pattern::Thatch, "#6e4c2c", "#35220f"});
                return model.Block(at + Vector{0, 0, 16}, plan.Grown(5), 2, Wood.Toned(1.3));
            case Footing::Cloud:
                // There is no floor under the middle. The puffs follow the edge of the plan,
                // around the foot of the walls, which start at 5.
                for (const Vector& puff : Outline(at, plan.Grown(1), 7)) {
                    model.Blob(puff + Vector{0, 0, 2}, model.Any(4.5, 7.5),
                               {Pattern::Glow, "#ffffff", "#d4dcf4"}, .7);
                }
                return at + Vector{0, 0, 5};
            case Footing::None: break;
        }
        return at;
    }

    // Gives the roof's peak.
    Vector Cover(Vector top, Plan plan, Roof roof, double height) {
        switch (roof) {
            // Gable gives back no peak here, so this case leaves the switch and takes the sum at
            // the end.
            case Roof::Gable: model.Gable(top, plan, height, roofing, wall); break;
            case Roof::Hip: return model.Solid(top, plan.Grown(3), height * .8, Taper(.18), roofing);
            // Starts 2 lower and is 2 taller, so the edge hangs over the wall while the peak stays
            // at the full height.
            case Roof::Cone:
                return model.Solid(top - Vector{0, 0, 2}, plan.Grown(3.5), height + 2, Cone, roofing);
            case Roof::Dome:
                return model.Solid(top, {Round, std::min(plan.x, plan.y)}, height, Dome, roofing);
            case Roof::Onion:
                return model.Solid(top, {Round, std::min(plan.x, plan.y) + 2}, height, Onion, roofing);
            case Roof::Sweep: return model.Solid(top, plan.Grown(5), height, Sweep, roofing);
            // Also starts 2 lower but adds no height, so its peak lies 2 below that of a cone.
            case Roof::Cap:
                return model.Solid(top - Vector{0, 0, 2}, plan.Scaled(1.25).Grown(4), height, Dome, roofing);
            // Takes no height, since its awning has a fixed size.
            case Roof::Terrace: return Terrace(top, plan);
            case Roof::Steps:
                // Each tier stands on the one before, as top moves up by a third of the height.
                // The middle tier is of roofing between two of trim. Comparing with .8 is exact,
                // because both are the same literal.
                for (const double size : {1.08, .8, .52})
                    top = model.Solid(top, plan.Scaled(size), height / 3, Taper(.9),
                                      size == .8 ? roofing : style.trim);
                return top;
            case Roof::Shards:
                // The outer shards lean outward by a fifth of their distance from the middle and
                // reach .35 to .65 of the height. The one in the middle has the full height and
                // gives the peak.
                for (const Vector& at : Outline(top, plan.Scaled(.75), 40)) {
                    model.Solid(at, {6, plan.x * .25},
                                (at - top) * .2 + Vector{0, 0, height * model.Any(.35, .65)}, Shard, roofing);
                }
                return model.Solid(top, plan.Scaled(.55), height, Shard, roofing);
            case Roof::Crown:
                model.Solid(top - Vector{0, 0, 2}, plan.Grown(4), 12, Taper(.4),
                            {Pattern::Thatch, "#b89850", "#6a5028"});
                // The leaves rise and close in together. At level 0 they lie at the full radius,
                // 10 above the wall; the last, at level 33/34, lies at .17 of the radius. The
                // square root makes the covered area shrink evenly, so that the leaves do not
                // crowd at the rim. Higher ones are paler.
                for (int i = 0; i < 34; ++i) {
                    const double level = i / 34.0;
                    model.Blob(
                        top + Around(i * .382, plan.x * std::sqrt(1 - level), 10 + height * .6 * level),
                        model.Any(5, 8), roofing.Toned(.8 + .4 * level), .8);
                }
                break;
            // Raise sends tents to Pitch before it gets here, so this case only completes the
            // switch.
            case Roof::Tent: break;
        }
        return top + Vector{0, 0, height};
    }

    // A flat roof with a parapet and an awning.
    Vector Terrace(Vector top, Plan plan) {
        model.Block(top, plan.Grown(-1), .6, {Pattern::Plaster, Toned(wall.colour, .78), wall.second});
        for (const Vector& at : Outline(top, plan.Grown(-.8), 6.5)) model.Block(at, {4, 2}, 3.5, style.trim);
        // The awning stands a quarter of the way out from the middle, towards less x and more y.
        // Its cloth starts at 10 on posts of 11 and is 4 high, so the peak given back is 14 above
        // the roof.
        const Vector corner = top + Vector{-plan.x * .25, plan.y * .25, 0};
        model.Columns(corner, plan.Scaled(.42), 11, Wood, .9);
        return model.Solid(corner + Vector{0, 0, 10}, plan.Scaled(.55), 4, Cone, roofing);
    }

    // Stands in for the walls, Cover and Adorn's call in Raise. One storey is a cone 42 high
    // straight from the floor. More get a skirt of wall, 13 for each storey past the first, under
    // a swept roof of 32: two storeys make 45 in all.
    void Pitch(Vector floor, Plan plan, int storeys) {
        const double skirt = 13.0 * (storeys - 1);
        const Vector top = model.Block(floor, plan, skirt, wall);
        const Vector peak =
            model.Solid(top, plan.Grown(2), storeys == 1 ? 42 : 32, storeys == 1 ? Cone : Sweep, roofing);
        // The cloth of a cone slants inward from the ground, so its door is set 4 further in. With
        // a skirt the door sits in an upright wall.
        model.Door(floor, plan.Grown(storeys == 1 ? -4 : 0), style.trim, {Pattern::Plain, "#2a1a12"}, .85);
        Adorn(top, plan, peak);
    }

    // Takes both the top of the walls and the peak, as some extras stand at the eaves and others
    // on the ridge. None and Columns add nothing here; Raise has already set the columns.
    void Adorn(Vector top, Plan plan, Vector peak) {
        switch (style.extra) {
            case Extra::Chimney: {
                // The chimney starts at the top of the wall, inside the roof, and comes out 4
                // above the peak: a roof of 16 needs 20. Past 26 it is cut off, so beside a high
                // roof it stays lower than the peak.
                const Vector at = top + Vector{plan.x * .45, plan.y * .35, 0};
                const Vector mouth = model.Block(at, {4, 2.6}, std::min(peak.z - top.z + 4, 26.0),
                                                 {Pattern::Brick, "#96523c", "#c8b8a0"});
                model.Block(model.Block(mouth, {4, 3.3}, 1.6, style.trim), {4, 2}, .3,
                            {Pattern::Plain, "#201818"});
                return;
            }
            case Extra::Beams:
                for (const Vector& at : Outline(top - Vector{0, 0, 5}, plan.Grown(1.5), 8))
                    model.Block(at, {4, 1.1}, 2, Wood);
                return;
            case Extra::Spikes:
                // The spikes lean outward by .3 of their distance from the middle.
                for (const Vector& at : Outline(top, plan, 40))
                    model.Solid(at, {4, 2.2}, (at - top) * .3 + Vector{0, 0, 17}, Cone, style.trim);
                return;
            case Extra::Finial:
                // Sunk 4 into the roof, since a peak is often too thin to stand on, so 11 of its
                // 15 show.
                model.Solid(peak - Vector{0, 0, 4}, {Smooth, 1.5}, 15, Cone, Gold);
                return model.Blob(peak + Vector{0, 0, 1}, 2.4, Gold);
            case Extra::Pennant: {
                const Vector tip = model.Block(peak - Vector{0, 0, 4}, {4, .6}, 15, Wood);
                const Vector fly = tip + Vector{8, 7, -2};
                // A panel has four corners, and giving the fly end twice makes it a triangle.
                return model.Panel({tip - Vector{0, 0, 6}, fly, fly, tip},
                                   {Pattern::Glow, roofing.second, roofing.second});
            }
            case Extra::Coral:
                // The coral grows from the ground beside the wing, so its height is 0 whatever the
                // wall's top is.
                return Grow(model, {top.x + plan.x, top.y - plan.y * .5, 0},
                            variant % 2 ? "bare .45 #ff7a66 #ffb08a" : "bare .5 #f4c84a #f08a3c");
            default: return;
        }
    }

    // Members are initialised in this order, and wall and roofing are made from the three above
    // them. Moving those two up would read members not yet set.
    Model& model;
    const Style& style;
    int variant;
    Material wall, roofing;
};

// The wings of each variant. Four small buildings share a block; a hall or a palace has one to itself.
using Design = std::vector<Wing>;
// The variant is the index in these tables, so each needs as many designs as its Piece has
// variants: six here for Huts. With four sides, no small design reaches more than 22 from its
// middle, which leaves room for the four that share a block.
const Design HutDesigns[] = {{{0, 0, 19, 14, 1}}, {{0, 0, 14, 20, 1}},
                             {{0, 0, 17, 15, 1}}, {{-4, 4, 17, 13, 1}, {12, -11, 9, 10, 1}},
                             {{0, 0, 14, 16, 1}}, {{0, 0, 21, 15, 1}}};
const Design HouseDesigns[] = {{{0, 0, 21, 16, 2}},
                               {{0, 0, 16, 21, 2}},
                               {{-6, 6, 16, 15, 2}, {11, -10, 11, 12, 1}},
                               {{0, 0, 19, 18, 2}},
                               {{4, 8, 18, 13, 2}, {-9, -10, 11, 12, 1}},
                               {{0, 0, 15, 19, 2}}};
const Design TowerDesigns[] = {{{0, 0, 16, 15, 3}},
                               {{-8, 8, 12, 12, 3}, {7, -7, 15, 14, 1}},
                               {{0, 0, 18, 19, 3}},
                               {{9, 9, 12, 12, 3}, {-6, -6, 16, 15, 2}}};
// From a block's middle to the edge of an avenue is 75 - 14 = 61. The walls stay within that; the
// furthest wing ends at 26 + 19 = 45 one way and 30 + 16 = 46 the other.
const Design HallDesigns[] = {{{0, 14, 46, 24, 2}, {0, -26, 17, 19, 1}},
                              {{-16, 0, 23, 45, 2}, {28, -18, 20, 16, 1}, {30, 28, 13, 13, 3}},
                              {{0, 26, 46, 19, 2}, {-30, -20, 16, 26, 1}, {30, -20, 16, 26, 1}},
                              {{8, 4, 36, 28, 2}, {-36, -30, 13, 13, 3}}};
const Design PalaceDesigns[] = {
    {{0, 4, 34, 28, 2},
     {-38, -34, 12, 12, 3},
     {38, -34, 12, 12, 3},
     {38, 38, 12, 12, 3},
     {-38, 38, 12, 12, 3}},
    {{0, 22, 21, 21, 3}, {-34, 14, 16, 26, 2}, {34, 14, 16, 26, 2}, {0, -26, 28, 18, 1}}};

void Stall(Model& model, const Style& style, int variant) {
    // Indexed by the variant, so there must be a cloth for each variant of Stalls.
    constexpr std::string_view Cloths[] = {"#c8383c", "#2f68c0", "#e0a028", "#2c9060"};
    const Plan plan = variant % 2 ? Plan{4, 8, 12} : Plan{4, 12, 8};
    const Vector counter = model.Block({}, plan.Grown(-1), 7, Wood);
    for (const Vector& at : Outline(counter, plan.Grown(-3), 4)) {
        model.Blob(at, 2.2, {Pattern::Plain, FromHsl(model.Any(0, 110), .75, .5), {}});
    }
    for (const Vector& at : Outline({}, plan, 40)) model.Block(at, {4, .7}, 20, style.trim);
    // The awning starts at 19 on posts of 20, so no gap shows between them.
    model.Solid({0, 0, 19}, plan.Grown(3), 7, Taper(.3), {Pattern::Stripes, Cloths[variant], "#f4ead2"});
}

void Fountain(Model& model, const Style& style, int variant) {
    const Plan basin = {8, variant == 0 ? 10. : 22.};
    const Vector rim = model.Block({}, basin, 6, style.paving.Toned(1.1));
    // The basin is a solid block, and the water is a thin sheet on its top, 2.5 in from the rim.
    model.Block(rim, basin.Grown(-2.5), .3, Water);
    if (variant == 0) {
        for (const double x : {-8, 8}) model.Block({x, 0, 0}, {4, 1}, 21, Wood);
        return model.Gable({0, 0, 21}, {4, 9, 5}, 6, style.roofings[0], Wood);
    }
    // The bowl's radius of 11 is 4.4 at the foot, 2.2 halfway up and full at the lip.
    const Vector bowl = model.Solid(rim, {Round, 11}, 14, {{0, .4}, {.5, .2}, {.8, .7}, {1, 1}}, style.trim);
    model.Block(bowl, {Round, 9}, .3, Water);
    model.Blob(model.Solid(bowl, {Smooth, 2.5}, 14, Taper(.4), style.trim), 3.5, Gold);
}

void Lamp(Model& model, const Style& style) {
    const Material iron = {Pattern::Plain, "#34303c"};
    const Vector top = model.Solid({}, {6, 2.4}, 27, {{0, 1}, {.15, .4}, {1, .3}}, iron);
    const Material flame = {Pattern::Glow, Mix(style.light, {255, 230, 150, 255}, .4), {255, 250, 220, 255}};
    // Reads from the inside out: the flame stands on the post from 27 to 33, and the cap on the
    // flame. The flame widens from 2 to 3, still narrower than the cap's 3.8.
    model.Solid(model.Solid(top, {6, 2}, 6, Taper(1.5), flame), {6, 3.8}, 3, Cone, iron);
}

Rgba Paved(const Material& paving, double x, double y, double stone) {
    const Texel texel = TexelOf(paving, {{x, y, 0}, x / stone, y / stone + 999, 999});
    // The blotches are taken from the place itself and not from the stone's size, so they are
    // equally large on streets, avenues and squares.
    return Toned(texel.colour, 1 + .16 * FractalNoise(x / 24, y / 24, .5, 1, 3));
}

// From one crossing to the next, both included. An avenue has kerbs and larger, paler stones.
Picture Street(const Style& style, bool avenue, bool alongY) {
    // An avenue is 28 wide and a street 24.
    const double half = StreetWidth / 2 - (avenue ? 0 : 2);
    // Crossings lie 75 from the middle, and the picture goes on by half a width to take in the
    // whole of each.
    const double length = BlockSide / 2 + half;
    return PaintFlat(alongY ? Spot{half + 3, length} : Spot{length, half + 3}, [&](double x, double y) {
        const double across = std::abs(alongY ? x : y);
        const bool crossing = std::abs(alongY ? y : x) > BlockSide / 2 - half;
        const Rgba stone = Toned(Paved(style.paving, x, y, avenue ? 1 : .7), avenue ? .95 : .84);
        // The limits are given backwards, so a street is solid up to 11 from its middle and gone
        // at 13. The noise shifts that edge and makes it ragged.
        if (!avenue) return Faded(stone, Ease(across + 3 * Noise(x / 4, y / 4, .5, 2), half + 1, half - 1));
        if (across > half) return Faded({}, crossing ? 0 : .3);
        // Kerbs fill the outer 3 of an avenue but stop at crossings, where they would bar the
        // other road.
        return !crossing && across > half - 3 ? Mix(style.paving.colour, style.trim.colour, .6) : stone;
    });
}

Picture Square(const Style& style) {
    return PaintFlat({BlockSide / 2 + 1, BlockSide / 2 + 1}, [&](double x, double y) {
        const double out = std::hypot(x, y);
        // The cosine peaks eight times in a turn, which gives a star of eight points between 18
        // and 40 from the middle. The power of 3 makes them slender. A ring 5 wide lies round it
        // at 48.
        const double star = 18 + 22 * std::pow(std::abs(std::cos(4 * std::atan2(y, x))), 3);
        const bool inlaid = out < star || std::abs(out - 48) < 2.5;
        return Mix(Toned(Paved(style.paving, x, y, 1.3), 1.06), style.roofings[0].colour, inlaid ? .38 : 0);
    });
}

Bytes BakeBuildings(const Recipe& recipe) {
    const Style style(recipe);
    Sheet sheet;
    // Each variant gets a fresh Builder, and with it its own tone of wall.
    const auto build = [&](const Piece& piece, std::span<const Design> designs) {
        sheet.Build(piece, [&](Model& model, int variant) {
            Builder builder(model, style, variant);
            for (const Wing& wing : designs[variant]) builder.Raise(wing);
        });
    };
    build(Huts, HutDesigns);
    build(Houses, HouseDesigns);
    build(Towers, TowerDesigns);
    build(Halls, HallDesigns);
    build(Palaces, PalaceDesigns);
    sheet.Build(Stalls, [&](Model& model, int variant) { Stall(model, style, variant); });
    sheet.Build(Fountains, [&](Model& model, int variant) { Fountain(model, style, variant); });
    sheet.Build(Lamps, [&](Model& model, int) { Lamp(model, style); });
    sheet.Paint(Streets, [&](int variant) { return Street(style, false, variant == 1); });
    sheet.Paint(Avenues, [&](int variant) { return Street(style, true, variant == 1); });
    sheet.Paint(Squares, [&](int) { return Square(style); });
    // The frames follow BuildingSet, where lamps come before fountains, and not the order of the
    // calls above.
    return sheet.Write(BuildingSet, SpriteFormat::Tintable);
}

const Generator buildings("citybuildings", BakeBuildings);

}  // namespace
}  // namespace vanteris::bake::city
