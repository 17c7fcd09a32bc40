/*
 * Turns a short description into a plant, rock or cloud built from the model's solids, crags,
 * blobs and panels. The kind picks a builder from a table, and the builder gets the model, foot,
 * size and colours bundled together. Builders mostly think in units of a full-sized growth and
 * scale on the way to the model. Their variety comes from the model's own sequence of chance, so
 * an added or moved draw changes whatever is grown after it.
 */
#include "bake/city/nature.h"

namespace vanteris::bake::city {
namespace {

const Material Bark = {Pattern::Rock, "#5c4028", "#3a2818"};

struct Growth {
    Model& model;
    Vector foot;
    double size;
    Rgba colour, second;

    Material Of(Pattern pattern) const { return {pattern, colour, second}; }
    Vector At(Vector offset) const { return foot + offset * size; }
    double Any(double least, double most) const { return model.Any(least, most); }
    // Somewhere on a disc round the foot.
    Vector Near(double radius, double z = 0) const {
        // Drawn in a statement of its own, since the order in which arguments are evaluated isn't
        // fixed. The square root below spreads points evenly over the area instead of crowding
        // them at the centre.
        const double turns = Any(0, 1);
        return At(Around(turns, radius * std::sqrt(Any(0, 1)), z));
    }
    // The ends are places in the model, already scaled; only the radius is still in units of size.
    void Limb(Vector from, Vector to, double radius, double taper, const Material& material) const {
        model.Solid(from, {Smooth, radius * size}, to - from, Taper(taper), material);
    }
    // Blobs all over a dome.
    void Puffs(double height, double radius, int count, const Material& material,
               double flatness = .8) const {
        for (int i = 0; i < count; ++i) {
            const double level = (i + .5) / count;
            // Steps of .382 of a turn keep blobs from lining up. The ring narrows as on a sphere:
            // halfway up it is .87 of the radius, less the random pull inward.
            const Vector at = Around(i * .382, radius * std::sqrt(1 - level * level) * Any(.7, 1),
                                     height + radius * flatness * level);
            const double tone = .8 + .35 * level;
            model.Blob(At(at), size * radius * Any(.3, .46), material.Toned(tone), .85);
        }
    }
    // A leaf that arches outward and droops.
    void Frond(Vector from, double turns, double length, double lift, double breadth) const {
        constexpr int Steps = 5;
        const auto edge = [&](int step, double side) {
            const double t = 1.0 * step / Steps;
            // Starts at about .31 of the breadth, is full at t = .44 and closes to a point at the
            // tip. The height peaks at .7 of the lift just past the middle and ends at .2 of it,
            // while the edges hang below the midrib.
            const double half = breadth * std::sin((.1 + .9 * t) * Turn / 2);
            return from +
                   (Around(turns, length * t, lift * t * (2.6 - 2.4 * t) - std::abs(side) * half * .6) +
                    Around(turns + .25, side * half)) *
                       size;
        };
        for (int step = 0; step < Steps; ++step) {
            for (const double side : {-1, 1}) {
                model.Panel({edge(step, 0), edge(step, side), edge(step + 1, side), edge(step + 1, 0)},
                            Of(Pattern::Leaves));
            }
        }
    }
    // Each limb above depth 0 bears three more, so depth 3 makes 1 + 3 + 9 + 27 = 40. `from` is a
    // place in the model, while `reach` is unscaled and is multiplied by the size here.
    void Branch(Vector from, Vector reach, double radius, int depth, const Material& material) const {
        Limb(from, from + reach * size, radius, .7, material);
        for (int i = 0; depth > 0 && i < 3; ++i) {
            // The jitter of up to a quarter turn is less than the third between branches, so they
            // never change places.
            const Vector aside = Around(i / 3.0 + Any(0, .25), reach.z * .55, 0);
            Branch(from + reach * (size * Any(.7, 1)), reach * .68 + aside, radius * .66, depth - 1,
                   material);
        }
    }
};

void Broadleaf(const Growth& g) {
    g.Limb(g.foot, g.At({0, 0, 34}), 3, .6, Bark);
    g.Puffs(28, 21, 44, g.Of(Pattern::Leaves), 1.15);
}

void Acacia(const Growth& g) {
    g.Branch(g.foot, {0, 0, 22}, 2.4, 1, Bark);
    // Branches end no higher than 22 + .68 * 22, about 37, which is where this flat crown begins.
    g.Puffs(37, 24, 36, g.Of(Pattern::Leaves), .2);
}

void Conifer(const Growth& g) {
    g.Limb(g.foot, g.At({0, 0, 20}), 2.4, .7, Bark);
    for (int tier = 0; tier < 7; ++tier) {
        // Tiers are 17 high but only 8 apart, so each covers the tip of the one below. The radius
        // falls from 18 to 4.8 while the tone rises from .8 to 1.22.
        g.model.Crag(g.At({0, 0, 9 + 8.0 * tier}), g.size * (18 - 2.2 * tier), g.size * 17, Sweep,
                     g.Of(Pattern::Leaves).Toned(.8 + .07 * tier));
    }
}

void Palm(const Growth& g) {
    const Vector lean = Around(g.Any(0, 1), 8);
    const Vector knee = g.At(lean * .7 + Vector{0, 0, 24});
    const Vector crown = g.At(lean + Vector{0, 0, 52});
    const Material trunk = {Pattern::Logs, "#96744a", "#54391f"};
    g.Limb(g.foot, knee, 2.6, .8, trunk);
    g.Limb(knee, crown, 2.1, .8, trunk);
    // Even fronds arch upward; odd ones start 2 lower, are shorter and hang, which gives the crown
    // two layers.
    for (int i = 0; i < 14; ++i)
        g.Frond(crown - Vector{0, 0, i % 2 * 2.0}, i / 14.0, 25 - i % 2 * 3, i % 2 ? -3 : 13, 3.6);
}

void Fern(const Growth& g) {
    for (int i = 0; i < 11; ++i) g.Frond(g.foot, i * .382, g.Any(14, 24), 14 + 2 * i, 3.6);
}

void Bush(const Growth& g) { g.Puffs(3, 20, 22, g.Of(Pattern::Leaves)); }

void Reeds(const Growth& g) {
    for (int i = 0; i < 26; ++i) {
        const Vector root = g.Near(13);
        const Material blade = {Pattern::Plain, Mix(g.colour, g.second, g.Any(0, 1)), {}};
        // The blade leans outward in proportion to its distance from the foot, so the clump fans
        // out and its middle stays upright.
        g.model.Solid(root, {3, 1.3}, (root - g.foot) * .7 + Vector{0, 0, g.size * g.Any(18, 38)}, Cone,
                      blade);
    }
}

void Flowers(const Growth& g) {
    for (int i = 0; i < 22; ++i) {
        const Vector at = g.Near(30);
        // The blobs keep a fixed size; a larger growth only scatters them wider.
        g.model.Blob(at + Vector{0, 0, 1}, 2.2, {Pattern::Plain, g.second, {}});
        g.model.Blob(at + Vector{0, 0, 4}, 1.5, {Pattern::Glow, g.colour, g.colour});
    }
}

void Cactus(const Growth& g) {
    const Profile column = {{0, 1}, {.85, 1}, {.96, .65}, {1, 0}};
    g.model.Solid(g.foot, {Smooth, 4 * g.size}, 44 * g.size, column, g.Of(Pattern::Planks));
    for (const double side : {-1, 1}) {
        // The arms go to (7, 7) and (-7, -7). With the -y and +x sides in view, that diagonal runs
        // across the picture, so neither arm hides behind the stem.
        const Vector elbow = g.At({7 * side, 7 * side, g.Any(16, 25)});
        g.Limb(g.At({0, 0, 12}), elbow, 3, 1, g.Of(Pattern::Planks));
        g.model.Solid(elbow, {Smooth, 3 * g.size}, 14 * g.size, column, g.Of(Pattern::Planks));
    }
}

void Bare(const Growth& g) { g.Branch(g.foot, {0, 0, 24}, 3.4, 3, g.Of(Pattern::Rock)); }

void Mushroom(const Growth& g) {
    for (const double scale : {1., .5, .32}) {
        // Angles from .5 to 1.1 turns pass through -y and +x, so the small ones stand on the side
        // in view. At 19 they are just under the rim of the large cap, 21 wide.
        const Vector root = scale == 1 ? g.foot : g.At(Around(g.Any(.5, 1.1), 19));
        const Vector top = g.model.Solid(root, {Smooth, 5 * g.size * scale}, 36 * g.size * scale, Taper(.6),
                                         {Pattern::Plaster, "#e6dcc4", "#b0a08c"});
        g.model.Solid(top, {Round, 21 * g.size * scale}, 15 * g.size * scale, Dome, g.Of(Pattern::Spots));
    }
}

void Crystal(const Growth& g) {
    for (int i = 0; i < 7; ++i) {
        const Vector out = Around(i * .382, i * 2.2 * g.size);
        // `out` already holds the size, so it isn't scaled again. The first shard stands upright;
        // later ones are further out, lean more and are shorter, from 54 down to 18.
        g.model.Solid(g.foot + out, {6, g.size * (7 - .6 * i)},
                      out * 1.1 + Vector{0, 0, g.size * (54 - 6 * i)}, Shard, g.Of(Pattern::Crystal));
    }
}

void Stones(const Growth& g, double height, const Profile& profile, Pattern pattern) {
    for (const double scale : {1., .66, .5, .3, .2}) {
        // Smaller stones lie further out: 18.8 for the scale of .66, 28 for .2.
        const Vector at = scale == 1 ? g.foot : g.At(Around(g.Any(0, 1), 32 - 20 * scale));
        g.model.Crag(at, 22 * g.size * scale, height * g.size * scale, profile, g.Of(pattern));
    }
}

const Profile Peak = {{0, 1}, {.2, .78}, {.45, .6}, {.7, .33}, {1, .06}};

void Boulders(const Growth& g) { Stones(g, 22, {{0, .95}, {.45, 1}, {.85, .7}, {1, .3}}, Pattern::Rock); }
void Peaks(const Growth& g) { Stones(g, 46, Peak, Pattern::Rock); }
void Mesa(const Growth& g) { Stones(g, 32, {{0, 1.1}, {.3, .78}, {.65, .72}, {1, .66}}, Pattern::Rock); }
void Vents(const Growth& g) { Stones(g, 40, Peak, Pattern::Veins); }
void Cloud(const Growth& g) { g.Puffs(6, 28, 26, g.Of(Pattern::Plaster), .5); }

void Hill(const Growth& g) {
    const Profile swell = {{0, 1}, {.12, .86}, {.45, .64}, {.8, .38}, {.96, .16}, {1, 0}};
    for (const double scale : {1., .7}) {
        g.model.Solid(g.Near(22), {Round, 40 * g.size * scale}, 19 * g.size * scale, swell,
                      g.Of(Pattern::Rock));
    }
}

}  // namespace

void Grow(Model& model, Vector foot, const Value& description) {
    // The position of a word in the list below selects the function here, so both must keep the
    // same order: "palm" and Palm are both at 3. A new kind goes into both at the same place.
    constexpr void (*Kinds[])(const Growth&) = {Broadleaf, Acacia,  Conifer, Palm,  Fern,     Bush,
                                                Reeds,     Flowers, Cactus,  Bare,  Mushroom, Crystal,
                                                Boulders,  Peaks,   Mesa,    Vents, Cloud,    Hill};
    const std::vector<Value> word = description.List();
    if (word.size() != 4) throw BakeError("a growth is a kind, a size and two colours");
    const int kind = IndexOf(word[0],
                             "broadleaf acacia conifer palm fern bush reeds flowers cactus "
                             "bare mushroom crystal boulders peaks mesa vents cloud hill");
    // The size takes the first draw, before the builder makes its own, and varies a growth from
    // .85 to 1.12 of what is asked.
    Kinds[kind]({model, foot, word[1].Number() * model.Any(.85, 1.12), ParseColour(word[2].Text()),
                 ParseColour(word[3].Text())});
}

}  // namespace vanteris::bake::city
