/*
 * Builds shapes as stacks of rings of points and joins them into triangles that carry a normal, a
 * place on their face and the index of a material. Solids go from profile to rings to skin; crags
 * disturb the rings in between, and doors assemble their own. Panels and gables lay flat quads
 * directly. Quads take the material last added to the model, so it has to be pushed before they
 * are drawn. Crags also draw on the model's sequence of chance, so the order of calls affects
 * their form.
 */
#include "bake/city/model.h"

namespace vanteris::bake::city {
namespace {

double Length(Vector v) { return std::sqrt(v.Dot(v)); }

// Anticlockwise, so that one side faces -y squarely.
Vector CornerOf(Plan plan, int index) {
    // With four sides, corner 0 lies at -45 degrees and the radius of sqrt 2 puts it at exactly
    // (x, -y). The angle wraps, so an index equal to `sides` gives corner 0 again.
    const Vector unit = Around((index + .5) / plan.sides - .25, plan.sides == 4 ? std::numbers::sqrt2 : 1);
    return {unit.x * plan.x, unit.y * plan.y, 0};
}

}  // namespace

Model::Rings Model::RingsOf(Vector foot, Plan plan, Vector rise, const Profile& profile) {
    Rings rings;
    for (const auto& [height, size] : profile) {
        std::vector<Vector>& ring = rings.emplace_back();
        // The least size keeps a tip from shrinking to a point, where edges would have no length
        // and so no direction for a normal.
        for (int i = 0; i < plan.sides; ++i)
            ring.push_back(foot + rise * height + CornerOf(plan, i) * std::max(size, .002));
    }
    return rings;
}

void Model::Quad(const std::array<Corner, 4>& corners) {
    const int material = static_cast<int>(materials.size()) - 1;
    triangles.push_back({{corners[0], corners[1], corners[2]}, material});
    triangles.push_back({{corners[0], corners[2], corners[3]}, material});
}

void Model::FlatQuad(const std::array<Vector, 4>& corners, double up) {
    // Taken from the diagonals, so it still holds when the last two corners coincide, as in a
    // gable. Corners go anticlockwise as seen from outside, or the normal points inward.
    const Vector normal = (corners[2] - corners[0]).Cross(corners[3] - corners[1]).Unit();
    const Vector foot = corners[1] - corners[0];
    const Vector slope = normal.Cross(foot.Unit());
    std::array<Corner, 4> quad;
    for (int i = 0; i < 4; ++i) {
        const Vector offset = corners[i] - corners[0] - foot * .5;
        quad[i] = {{corners[i], offset.Dot(foot.Unit()), up + offset.Dot(slope), Length(foot)}, normal};
    }
    Quad(quad);
}

void Model::Skin(const Rings& rings, bool smooth, const Material& material) {
    materials.push_back(material);
    const int sides = static_cast<int>(rings[0].size());
    const int last = static_cast<int>(rings.size()) - 1;
    const auto at = [&](int ring, int side) {
        return rings[std::clamp(ring, 0, last)][(side + sides) % sides];
    };
    // The widest ring sets one width for the whole smooth skin, so the number of bays doesn't
    // change as the shape narrows.
    double girth = 0;
    for (int ring = 0; ring <= last; ++ring)
        girth = std::max(girth, sides * Length(at(ring, 1) - at(ring, 0)));
    const auto corner = [&](int ring, int side, double up) -> Corner {
        const Vector normal =
            (at(ring, side + 1) - at(ring, side - 1)).Cross(at(ring + 1, side) - at(ring - 1, side));
        // `at` wraps the side but `across` doesn't: with 10 sides and a girth of 60, the last quad
        // runs from 24 to 30. Wrapped, it would run back to -30 and squeeze the whole pattern into
        // one quad.
        return {{at(ring, side), girth * (1.0 * side / sides - .5), up, girth}, normal.Unit()};
    };
    double up = 0;
    for (int ring = 0; ring < last; ++ring) {
        const double top = up + Length(at(ring + 1, 0) - at(ring, 0));
        for (int side = 0; side < sides; ++side) {
            if (smooth) {
                Quad({corner(ring, side, up), corner(ring, side + 1, up), corner(ring + 1, side + 1, top),
                      corner(ring + 1, side, top)});
            } else {
                FlatQuad({at(ring, side), at(ring, side + 1), at(ring + 1, side + 1), at(ring + 1, side)},
                         up);
            }
        }
        up = top;
    }

    materials.push_back(material);
    materials.back().windows = Windows::None;
    const auto lid = [&](int side) -> Corner {
        // Seen from above, y serves as the height; the 999 keeps it positive for any y above -999,
        // as the patterns take remainders of it.
        return {{at(last, side), at(last, side).x, at(last, side).y + 999, 999}, {0, 0, 1}};
    };
    // A fan of quads from corner 0. With an odd number of sides the last one wraps round to corner
    // 0, and its second triangle is empty: 7 sides end with 0, 5, 6, 0. The foot stays open.
    for (int side = 1; side + 1 < sides; side += 2) Quad({lid(0), lid(side), lid(side + 1), lid(side + 2)});
}

void Model::Solid(Vector foot, Plan plan, Vector rise, const Profile& profile, const Material& material) {
    Skin(RingsOf(foot, plan, rise, profile), plan.sides >= Smooth, material);
}

Vector Model::Solid(Vector foot, Plan plan, double height, const Profile& profile, const Material& material) {
    Solid(foot, plan, Vector{0, 0, height}, profile, material);
    return foot + Vector{0, 0, height};
}

Vector Model::Block(Vector foot, Plan plan, double height, const Material& material) {
    return Solid(foot, plan, height, Prism, material);
}

void Model::Blob(Vector centre, double radius, const Material& material, double flatness) {
    Solid(centre - Vector{0, 0, radius * flatness}, {Smooth, radius}, 2 * radius * flatness, Ball, material);
}

void Model::Crag(Vector foot, double radius, double height, const Profile& profile,
                 const Material& material) {
    Rings rings = RingsOf(foot, {7, radius}, {0, 0, height}, profile);
    for (std::vector<Vector>& ring : rings) {
        for (Vector& point : ring) {
            // One factor for x and y moves a point along its own ray from the axis, so corners
            // keep their order round the ring. Points level with the foot stay there, as their
            // height is zero.
            const double reach = Any(.78, 1.2);
            point = {foot.x + (point.x - foot.x) * reach, foot.y + (point.y - foot.y) * reach,
                     foot.z + (point.z - foot.z) * Any(.9, 1.08)};
        }
    }
    Skin(rings, false, material);
}

void Model::Panel(const std::array<Vector, 4>& corners, const Material& material) {
    materials.push_back(material);
    FlatQuad(corners, 0);
}

void Model::Gable(Vector foot, Plan plan, double height, const Material& roof, const Material& wall) {
    constexpr double Eave = 3;
    const bool alongX = plan.x > plan.y;
    const auto [breadth, length] = std::minmax(plan.x, plan.y);
    Material gable = wall;
    gable.windows = Windows::None;
    for (const double sign : {1, -1}) {
        const Vector along = alongX ? Vector{sign, 0, 0} : Vector{0, sign, 0};
        const Vector out = {along.y, -along.x, 0};
        const Vector ridge = foot + Vector{0, 0, height};
        // Carries the slope on past the wall: with height 20 and breadth 10, an eave 3 further out
        // drops by 6. The 1 matches the lift at the ridge, so the roof lies parallel above the
        // gable's edge.
        const Vector eave = foot + out * (breadth + Eave) - Vector{0, 0, height * Eave / breadth - 1};
        const Vector reach = along * (length + Eave);
        const Vector lift = {0, 0, 1};
        Panel({eave - reach, eave + reach, ridge + lift + reach, ridge + lift - reach}, roof);
        Panel({eave + reach - lift * 2, ridge + reach - lift, ridge + reach + lift, eave + reach},
              roof.Toned(.7));
        Panel({eave - reach - lift * 2, eave - reach, ridge - reach + lift, ridge - reach - lift},
              roof.Toned(.7));
        const Vector end = along * length;
        Panel({foot + end + out * breadth, foot + end - out * breadth, ridge + end, ridge + end}, gable);
    }
    const Plan crest = alongX ? Plan{4, length + Eave, 1} : Plan{4, 1, length + Eave};
    Block(foot + Vector{0, 0, height}, crest, 1.8, {Pattern::Plain, Toned(roof.colour, .75), {}});
}

void Model::Columns(Vector foot, Plan plan, double height, const Material& material, double radius) {
    for (const Vector& at : Outline(foot, plan, 6 * radius)) {
        Solid(at, {Smooth, radius}, height, {{0, 1.4}, {.07, 1}, {.9, .85}, {1, 1.4}}, material);
    }
}

void Model::Door(Vector foot, Plan plan, const Material& frame, const Material& leaf, double scale) {
    // The middle of a polygon's side is nearer than its corners: with 8 sides and y = 20 the wall
    // is at 18.5.
    const double wall = plan.sides == 4 ? plan.y : plan.y * std::cos(Turn / 2 / plan.sides);
    const Vector at = foot - Vector{0, wall - 2, 0};
    for (const bool isLeaf : {false, true}) {
        const double half = (isLeaf ? 3.8 : 5.4) * scale;
        const double depth = isLeaf ? 3.9 : 3.4;
        const double height = (isLeaf ? 16 : 18) * scale;
        Rings rings;
        for (const auto& [level, size] : Profile{{0, 1}, {.72, 1}, {.9, .75}, {1, .3}}) {
            // One ring at a time, because a profile would shrink the depth along with the width.
            // Only the width narrows into the arch, and the leaf stays .5 in front of the frame.
            rings.push_back(
                RingsOf(at + Vector{0, 0, level * height}, {4, half * size, depth}, {}, {{0, 1}})[0]);
        }
        Skin(rings, false, isLeaf ? leaf : frame);
    }
}

std::vector<Vector> Outline(Vector centre, Plan plan, double spacing) {
    // A round plan gets about one point per spacing. The minimum of 5 also avoids 4, which
    // CornerOf would turn into a rectangle.
    if (plan.sides >= Smooth) plan.sides = std::max(5, static_cast<int>(Turn * plan.x / spacing));
    std::vector<Vector> points;
    for (int side = 0; side < plan.sides; ++side) {
        const Vector from = CornerOf(plan, side);
        const Vector edge = CornerOf(plan, side + 1) - from;
        const int steps = std::max(1, static_cast<int>(std::lround(Length(edge) / spacing)));
        // Leaves out the end of the edge, which the next edge adds as its start.
        for (int step = 0; step < steps; ++step)
            points.push_back(centre + from + edge * (1.0 * step / steps));
    }
    return points;
}

}  // namespace vanteris::bake::city
