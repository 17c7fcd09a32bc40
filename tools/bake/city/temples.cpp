// A temple set: the shrine, the temple and the great temple of one cult.

#include "bake/city/sheet.h"

namespace vanteris::bake::city {
namespace {

const Material Flame = {Pattern::Glow, "#ff7a1c", "#ffe680"};
const Material Doorway = {Pattern::Glow, "#ffb840", "#ffe9a8"};

// The shapes below are those of a great temple; the lesser ones are scaled down and lack parts.
struct Works {
    // The forms get their Works as const yet still add to the model, because this is a reference.
    Model& model;
    // From 0 for the shrine to 2 for the great temple; it also picks the entry of Scales.
    int rank;
    Material stone, roof, accent;

    Material Windowed(Windows windows) const {
        Material wall = stone;
        wall.windows = windows;
        wall.frame = roof.colour;
        wall.pane = accent.second;
        return wall;
    }

    Vector Steps(Vector foot, Plan plan, int count) const {
        // Each course rises 3.5 and draws in by a further 4, a little lighter than the one below;
        // the result is the top, where the next part stands. Two courses on the ground give a
        // floor at 7.
        for (int step = 0; step < count; ++step)
            foot = model.Block(foot, plan.Grown(-4.0 * step), 3.5, stone.Toned(.9 + .04 * step));
        return foot;
    }

    void Brazier(Vector foot) const {
        const Vector bowl = model.Solid(foot, {Smooth, 6}, 15, {{0, .8}, {.2, .35}, {.7, .35}, {1, 1}}, Gold);
        model.Solid(bowl, {Smooth, 5}, 15, Onion, Flame);
    }

    void Crown(Vector peak) const {
        // Starts below the peak, so that the spike is rooted in the roof and shows no gap.
        model.Solid(peak - Vector{0, 0, 4}, {Smooth, 2}, 17, Cone, Gold);
        model.Blob(peak + Vector{0, 0, 3}, 3.6, Gold);
    }
};

void Henge(const Works& w, Vector floor) {
    // 6, 9 or 12 stones by rank, evenly spaced round the ring.
    const int count = 6 + 3 * w.rank;
    for (int i = 0; i < count; ++i) {
        const Vector top =
            w.model.Solid(floor + Around((i + .3) / count, 62), {4, 7}, 50, Taper(.8), w.stone);
        w.model.Solid(top, {6, 4}, 13, Shard, w.accent);
    }
    const Vector altar = w.Steps(floor, {Round, 34}, 3);
    w.model.Crag(altar, 15, 88, {{0, 1}, {.4, .95}, {.8, .7}, {1, .35}}, w.roof);
    w.model.Blob(altar + Vector{0, 0, 100}, 8, w.accent);
}

void Ziggurat(const Works& w, Vector floor) {
    const int tiers = 3 + w.rank;
    Vector top = floor;
    for (int tier = 0; tier < tiers; ++tier) {
        const Plan plan = {4, 68 - 50.0 * tier / tiers};
        // A tier and its coping take 80 / tiers together, so the top is 80 above the floor at any
        // rank. With three tiers that is 24.7 of wall and 2 of coping each.
        top = w.model.Solid(top, plan, 80.0 / tiers - 2, Taper(.94), w.stone);
        top = w.model.Block(top, plan.Scaled(.96), 2, w.roof);
    }
    // The stair is twenty blocks standing on the floor, each 4 taller and 2.6 further in. The last
    // is 80 high, level with the top tier, so a change to either height needs the other changed
    // too.
    for (int step = 0; step < 20; ++step)
        w.model.Block(floor + Vector{0, -72 + 2.6 * step, 0}, {4, 11, 4}, 4 * (step + 1),
                      w.stone.Toned(1.15));
    w.model.Door(top, {4, 15}, Gold, Doorway);
    w.Brazier(w.model.Block(w.model.Block(top, {4, 15}, 21, w.accent), {4, 18}, 3, Gold) - Vector{0, 0, 8});
}

void Peristyle(const Works& w, Vector floor) {
    const Plan plan = {4, 48, 64};
    const Vector base = w.Steps(floor, plan.Grown(12), 2);
    // The inner walls and the columns are both 56 high, and the beam is laid at that height across
    // them.
    w.model.Block(base, plan.Grown(-14), 56, w.stone.Toned(.9));
    w.model.Door(base, plan.Grown(-14), Gold, Doorway, 2.2);
    // The columns get thinner as the rank grows, to offset Shrink: 5.2, 4.3 and 3.4 come out as
    // 3.0, 3.4 and 3.3.
    w.model.Columns(base, plan.Grown(-2), 56, {Pattern::Plaster, w.stone.colour, w.stone.second},
                    5.2 - .9 * w.rank);
    const Vector eaves = w.model.Block(w.model.Block(base + Vector{0, 0, 56}, plan.Grown(2), 7, w.accent),
                                       plan.Grown(4), 3, w.stone);
    w.model.Gable(eaves, plan.Grown(3), 24, w.roof, w.stone);
    w.model.Blob(eaves + Vector{0, -plan.y - 2, 10}, 6, Gold);
    w.Crown(eaves + Vector{0, -plan.y - 3, 26});
}

void Pagoda(const Works& w, Vector floor) {
    const int tiers = 2 + w.rank;
    w.model.Door(floor, {4, 44}, Gold, Doorway, 1.2);
    for (int tier = 0; tier < tiers; ++tier) {
        // Dividing as doubles matters, or the tiers would narrow in whole steps.
        const Plan plan = {4, 44 - 34.0 * tier / tiers};
        const double height = 100.0 / tiers;
        w.model.Columns(floor, plan.Grown(3), height * .8, w.accent, 2.4);
        const Vector eaves = w.model.Block(floor, plan, height * .8, w.stone);
        // The roof is taller than the gap left for it, so it wraps the foot of the next storey.
        // With two tiers it runs from 41.5 to 69.5, while the next storey starts at 50.
        w.model.Solid(w.model.Block(eaves, plan.Grown(19), 1.5, Gold), plan.Grown(19), 28, Sweep, w.roof);
        floor.z += height;
    }
    // The last roof ends between 119.5 and 124.5 above the first floor, depending on the tiers,
    // and the crown sits at 122 for all of them.
    w.Crown(floor + Vector{0, 0, 22});
}

void Rotunda(const Works& w, Vector floor) {
    w.model.Door(floor, {8, 54}, Gold, Doorway, 1.9);
    const Vector terrace = w.model.Block(
        w.model.Block(floor, {8, 54}, 2 * Storey, w.Windowed(Windows::Arched)), {8, 57}, 4, w.accent);
    w.Crown(w.model.Solid(w.model.Block(terrace, {Round, 32}, 8, w.stone), {Round, 40}, 58, Onion, w.roof));
    // The shrine goes without the four-cornered ring of towers.
    if (w.rank == 0) return;
    for (const Vector& at : Outline(floor, {4, 60}, 200)) {
        const Vector gallery =
            w.model.Block(w.model.Solid(at, {8, 7}, 62, Taper(.75), w.stone), {8, 9}, 4, w.accent);
        w.model.Solid(gallery, {Round, 8}, 20, Onion, w.roof);
    }
}

void Minster(const Works& w, Vector floor) {
    const Material wall = w.Windowed(Windows::Arched);
    for (const Plan plan : {Plan{4, 26, 64}, Plan{4, 62, 20}}) {
        // The wider plan is the crossing arm; it moves back 26, to where the spire below rises.
        const Vector at = floor + Vector{0, plan.x > plan.y ? 26. : 0., 0};
        w.model.Gable(w.model.Block(at, plan, 2 * Storey, wall), plan, 32, w.roof, w.stone);
    }
    w.model.Door(floor, {4, 26, 64}, Gold, Doorway, 1.7);
    w.model.Blob(floor + Vector{0, -59, 54}, 11, w.accent);
    w.Crown(w.model.Solid(floor + Vector{0, 26, 66}, {8, 11}, 44, Cone, w.roof));
    if (w.rank == 0) return;
    for (const double x : {-36, 36}) {
        const Vector top = w.model.Block(w.model.Block(floor + Vector{x, -54, 0}, {4, 13}, 3 * Storey, wall),
                                         {4, 15}, 3, w.stone);
        w.Crown(w.model.Solid(top, {8, 14}, 46, Cone, w.roof));
    }
}

void Pyramid(const Works& w, Vector floor) {
    // The body tapers to 62 * .25 = 15.5, the width of the gold cap. Both lose about .55 for each
    // unit of height, so the slope runs on unbroken.
    w.model.Solid(w.model.Solid(floor, {4, 62}, 84, Taper(.25), w.stone), {4, 15.5}, 28, Cone, Gold);
    const Vector porch = floor + Vector{0, -54, 0};
    w.model.Block(w.model.Solid(porch, {4, 20, 14}, 34, Taper(.92), w.roof), {4, 22, 15}, 4, w.accent);
    w.model.Door(porch, {4, 20, 14}, Gold, Doorway, 1.5);
    if (w.rank == 0) return;
    for (const double x : {-42, 42}) {
        // The cap is 3 wide because the shaft ends at 5 * .6.
        w.model.Solid(w.model.Solid(floor + Vector{x, -70, 0}, {4, 5}, 62, Taper(.6), w.accent), {4, 3}, 7,
                      Cone, Gold);
    }
}

void Orrery(const Works& w, Vector floor) {
    w.model.Door(floor, {Round, 46}, Gold, Doorway, 1.3);
    w.model.Block(floor, {Round, 46}, 34, w.stone.Toned(.8));
    w.model.Columns(floor, {Round, 58}, 34, w.stone, 3.4);
    const Vector top = w.model.Solid(w.model.Block(floor + Vector{0, 0, 34}, {Round, 63}, 5, Gold),
                                     {Round, 58}, 22, Sweep, w.roof);
    const Vector sun = top + Vector{0, 0, 30};
    w.model.Solid(top - Vector{0, 0, 8}, {Smooth, 5}, 26, Taper(.5), Gold);
    w.model.Blob(sun, 17, w.accent);
    for (int ring = 0; ring <= w.rank; ++ring) {
        // `first` and `second` are unit vectors at right angles, which span the tilted plane of
        // this ring. Without Unit the beads would trace an ellipse.
        const Vector first = Around(.12 + .1 * ring, 1, .55 * (ring - 1)).Unit();
        const Vector second = first.Cross({.3, -.5 * ring, 1}).Unit();
        for (int bead = 0; bead < 110; ++bead) {
            const Vector along = Around(bead / 110.0, 38 - 5 * ring);
            // One bead on each ring is larger: number 0, 30 or 60.
            w.model.Blob(sun + first * along.x + second * along.y, bead == 30 * ring ? 5 : 1.6, Gold);
        }
    }
}

void Shrink(Model& model, double scale) {
    for (Triangle& triangle : model.triangles) {
        // Scaling about the origin keeps the base on the ground. Normals can stay, since an even
        // scale does not turn them.
        for (Corner& corner : triangle.corners) corner.point.place = corner.point.place * scale;
    }
}

Bytes BakeTemples(const Recipe& recipe) {
    // The order must match the names given to IndexOf below, which yields the index into this
    // table.
    constexpr void (*Forms[])(const Works&, Vector) = {Henge,   Ziggurat, Peristyle, Pagoda,
                                                       Rotunda, Minster,  Pyramid,   Orrery};
    constexpr double Scales[] = {.58, .8, .98};
    const int form =
        IndexOf(recipe.Get("form"), "henge ziggurat peristyle pagoda rotunda minster pyramid orrery");
    Sheet sheet;
    sheet.Build(Temples, [&](Model& model, int rank) {
        const Works works = {model, rank, Material(recipe.Get("stone")), Material(recipe.Get("roof")),
                             Material(recipe.Get("accent"))};
        const Vector floor = works.Steps({}, {4, 86}, 2);
        Forms[form](works, floor);
        for (const double x : {-22, 22}) works.Brazier(floor + Vector{x, -77, 0});
        // Has to come last, as the forms and braziers are placed in full-size units; Build renders
        // once this function returns.
        Shrink(model, Scales[rank]);
    });
    return sheet.Write(TempleSet, SpriteFormat::Tintable);
}

const Generator temples("citytemples", BakeTemples);

}  // namespace
}  // namespace vanteris::bake::city
