/*
 * Turns a model of triangles into two pictures, its body and its shadow, and also paints flat
 * ground and lays one picture over another. Render sizes one canvas for three projections of the
 * model and draws each into a depth map: the model as the viewer sees it, as the sun throws it on
 * the ground, and from straight above. A body sample finds its triangle in the first map and its
 * light through the other two; the shadow needs just those two. Finished pictures all come out of
 * Filled, which calls back for the colour of each sample.
 */
#include "bake/city/render.h"

#include "bake/drawing.h"

namespace vanteris::bake::city {
namespace {

constexpr int Samples = 3;  // to a pixel, each way
// Lower than any real depth, so the first triangle to reach a cell takes it and an empty cell
// never counts as cover.
constexpr double Nothing = -1e9;

const Vector ToViewer = Vector{1, -1.076, .652}.Unit();
const Vector ToSun = Vector{-.26, -.68, .69}.Unit();
constexpr Vector Sunlight = {.80, .72, .56};
constexpr Vector Skylight = {.60, .61, .70};
constexpr Rgba ShadowColour = {10, 10, 36, 255};

// Three ways to flatten a point onto the screen; z says which of two points hides the other.
Vector Seen(Vector p) { return {ToScreen(p.x, p.y).x, ToScreen(p.x, p.y, p.z).y, p.Dot(ToViewer)}; }
Vector Dropped(Vector p) { return {ToScreen(p.x, p.y).x, ToScreen(p.x, p.y).y, p.z}; }
// Slides a point along the sun's ray to the ground but keeps its height as z, so where several
// points land together the highest hides the rest. A point at height 69 lands 26 further along x
// and 68 further along y.
Vector Cast(Vector p) { return Dropped({p.x - ToSun.x * p.z / ToSun.z, p.y - ToSun.y * p.z / ToSun.z, p.z}); }

// A picture to be, which covers everything from `least` to `most`.
Picture Canvas(Spot least, Spot most) {
    // Rounding up puts the origin on a whole pixel with `least` still inside: a span from -8.5 to
    // 8.5 gives a hot spot of 9 and a width of 18.
    const int hotX = static_cast<int>(std::ceil(-least.x));
    const int hotY = static_cast<int>(std::ceil(-least.y));
    return {Image(hotX + static_cast<int>(most.x) + 1, hotY + static_cast<int>(most.y) + 1), hotX, hotY};
}

Picture CanvasFor(const Model& model) {
    // Room for the soft rim of the shadow, since Cover looks up to 5 beyond a point.
    constexpr double Margin = 8;
    Spot least, most;
    for (const Triangle& triangle : model.triangles) {
        for (const Corner& corner : triangle.corners) {
            // One canvas serves all three maps, and Draw writes its cells unchecked, so every
            // projection has to fit.
            for (const auto flatten : {Seen, Dropped, Cast}) {
                const Vector p = flatten(corner.point.place);
                least = {std::min(least.x, p.x - Margin), std::min(least.y, p.y - Margin)};
                most = {std::max(most.x, p.x + Margin), std::max(most.y, p.y + Margin)};
            }
        }
    }
    return Canvas(least, most);
}

// Each pixel becomes the mean of its samples, which are asked for by their place on the screen.
Picture Filled(Picture canvas, int samples, const std::function<Rgba(Spot)>& colourAt) {
    for (int y = 0; y < canvas.image.height; ++y) {
        for (int x = 0; x < canvas.image.width; ++x) {
            Vector sum;
            double cover = 0;
            for (int i = 0; i < samples * samples; ++i) {
                const auto [row, column] = std::div(i, samples);
                const Rgba c = colourAt(
                    {x - canvas.hotX + (column + .5) / samples, y - canvas.hotY + (row + .5) / samples});
                // Weighting by alpha keeps clear samples from darkening an edge: one opaque sample
                // of red 200 among four gives red 200 at alpha 63, not red 50.
                sum = sum + Vector{1.0 * c.r, 1.0 * c.g, 1.0 * c.b} * c.a;
                cover += c.a;
            }
            const auto mean = [](double total, double count) {
                return static_cast<std::uint8_t>(total / count);
            };
            if (cover > 0)
                canvas.image.At(x, y) = {mean(sum.x, cover), mean(sum.y, cover), mean(sum.z, cover),
                                         mean(cover, samples * samples)};
        }
    }
    return Trimmed(canvas);
}

// The foremost point of a model at every sample of a canvas.
class DepthMap {
public:
    struct Hit {
        double depth = Nothing;
        // Points into the model, which must outlive the map; null where nothing was drawn.
        const Triangle* triangle = nullptr;
        float second = 0, third = 0;  // the weights of those corners
    };

    DepthMap(const Model& model, const Picture& canvas, Vector (*flatten)(Vector))
        : width(canvas.image.width * Samples),
          height(canvas.image.height * Samples),
          origin{1.0 * canvas.hotX, 1.0 * canvas.hotY, 0},
          hits(static_cast<std::size_t>(width) * height) {
        for (const Triangle& triangle : model.triangles) {
            const auto corner = [&](int i) { return ToSamples(flatten(triangle.corners[i].point.place)); };
            Draw(triangle, corner(0), corner(1), corner(2));
        }
    }

    const Hit& At(double x, double y) const {
        const Vector p = ToSamples({x, y, 0});
        // A place off the canvas reads the nearest edge cell.
        return hits[std::clamp(static_cast<int>(p.y), 0, height - 1) * width +
                    std::clamp(static_cast<int>(p.x), 0, width - 1)];
    }

    // The share of a disc of ground round a flattened point that has something above the point.
    double Cover(Vector p, double radius) const {
        constexpr Spot Taps[] = {{0, 0}, {1, 0}, {-1, 0}, {.35, .4}, {-.35, -.4}, {-.6, .3}, {.6, -.3}};
        const auto covered = [&](Spot tap) {
            // The test is strict, so at z 0 a surface lying on the ground does not cover it.
            return At(p.x + tap.x * radius, p.y + tap.y * radius).depth > p.z;
        };
        return 1.0 * std::ranges::count_if(Taps, covered) / std::size(Taps);
    }

private:
    Vector ToSamples(Vector p) const { return {(p.x + origin.x) * Samples, (p.y + origin.y) * Samples, p.z}; }

    void Draw(const Triangle& triangle, Vector a, Vector b, Vector c) {
        const double area = (b - a).Cross(c - a).z;
        // A triangle seen edge on fills no cells, and its area is a divisor below.
        if (std::abs(area) < 1e-6) return;
        const auto [left, right] = std::minmax({a.x, b.x, c.x});
        const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
        for (int y = static_cast<int>(top); y <= bottom; ++y) {
            for (int x = static_cast<int>(left); x <= right; ++x) {
                const Vector p = Vector{x + .5, y + .5, 0} - a;
                // Dividing by the signed area makes the weights positive inside for either
                // winding. With corners (0, 0), (6, 0) and (0, 6) the area is 36, and cell (1, 2),
                // centred on (1.5, 2.5), gets 9 / 36 = .25 and 15 / 36 = .42.
                const double second = p.Cross(c - a).z / area;
                const double third = (b - a).Cross(p).z / area;
                // The small tolerance keeps cracks from opening along an edge that two triangles
                // share.
                if (second < -1e-6 || third < -1e-6 || second + third > 1 + 1e-6) continue;
                const double depth = a.z + second * (b.z - a.z) + third * (c.z - a.z);
                Hit& hit = hits[y * width + x];
                if (depth > hit.depth)
                    hit = {depth, &triangle, static_cast<float>(second), static_cast<float>(third)};
            }
        }
    }

    // These must stay ahead of `hits`, whose size is worked out from them.
    int width, height;
    Vector origin;
    std::vector<Hit> hits;
};

Corner PointOf(const DepthMap::Hit& hit) {
    const auto& [a, b, c] = hit.triangle->corners;
    const auto mix = [&](auto first, auto second, auto third) {
        return first + (second - first) * hit.second + (third - first) * hit.third;
    };
    const Vector normal = mix(a.normal, b.normal, c.normal).Unit();
    // A face turned clearly away is seen from behind, so its normal is flipped to be lit from this
    // side. Down to -.2 it stays, as mixed normals can tip slightly past the outline. The width is
    // the first corner's, unmixed.
    return {{mix(a.point.place, b.point.place, c.point.place),
             mix(a.point.across, b.point.across, c.point.across), mix(a.point.up, b.point.up, c.point.up),
             a.point.width},
            normal.Dot(ToViewer) < -.2 ? normal * -1 : normal};
}

Rgba Lit(const Texel& texel, const Corner& corner, const DepthMap& sun, const DepthMap& sky) {
    const Vector place = corner.point.place;
    // Lifting the point off its surface before the lookup keeps the surface from shading itself.
    const double sunny = 1 - sun.Cover(Cast(place + corner.normal * 1.8), 1);
    const double open =
        (1 - .3 * sky.Cover(Dropped(place + corner.normal * 2.4), 2.5)) * (.74 + .26 * Ease(place.z, -2, 10));
    const Vector light = Sunlight * (sunny * std::max(corner.normal.Dot(ToSun), 0.0)) +
                         Skylight * (open * (1 + .08 * corner.normal.z));
    // The highlight peaks where the normal lies midway between sun and viewer, and vanishes in
    // shadow.
    const double shine =
        200 * texel.gloss * sunny * std::pow(std::max(corner.normal.Dot((ToSun + ToViewer).Unit()), 0.0), 18);
    const auto level = [&](int own, double lighting) {
        // Full glow replaces the lighting with 1.05, so such a texel stays bright in shadow. The
        // cap matters: 250 * 1.05 is 262.5, which does not fit in a byte.
        return static_cast<std::uint8_t>(
            std::min(own * std::lerp(lighting, 1.05, texel.glow) + shine, 255.0));
    };
    return {level(texel.colour.r, light.x), level(texel.colour.g, light.y), level(texel.colour.b, light.z),
            255};
}

Rgba SampleOf(const Picture& picture, Spot at) {
    // A cast alone would round -.5 up to column 0; adding 1 first makes it -1, which is outside.
    const int x = static_cast<int>(at.x + picture.hotX + 1) - 1;
    const int y = static_cast<int>(at.y + picture.hotY + 1) - 1;
    const bool inside = x >= 0 && y >= 0 && x < picture.image.width && y < picture.image.height;
    return inside ? picture.image.At(x, y) : Rgba{};
}

}  // namespace

Rendering Render(const Model& model) {
    const Picture canvas = CanvasFor(model);
    const DepthMap view(model, canvas, Seen), sun(model, canvas, Cast), sky(model, canvas, Dropped);
    const auto body = [&](Spot at) -> Rgba {
        const DepthMap::Hit& hit = view.At(at.x, at.y);
        if (!hit.triangle) return {};
        const Corner corner = PointOf(hit);
        // Parts sunk below the ground stay out of the body.
        if (corner.point.place.z < -.01) return {};
        return Lit(TexelOf(model.materials[hit.triangle->material], corner.point), corner, sun, sky);
    };
    const auto shadow = [&](Spot at) {
        const Vector ground = {at.x, at.y, 0};
        // The cast shadow and the darkening under the model add up to an opacity of .56 at most.
        return Faded(ShadowColour, .36 * sun.Cover(ground, 2) + .2 * sky.Cover(ground, 5));
    };
    return {Filled(canvas, Samples, body), Filled(canvas, 2, shadow)};
}

Picture Over(const Picture& top, const Picture& bottom) {
    // The greater extent on each side of the hot spot, so neither picture is cut off.
    const auto reach = [&](auto extent) { return 1.0 * std::max(extent(top), extent(bottom)); };
    const Spot least = {-reach([](const Picture& p) { return p.hotX; }),
                        -reach([](const Picture& p) { return p.hotY; })};
    const Spot most = {reach([](const Picture& p) { return p.image.width - p.hotX; }),
                       reach([](const Picture& p) { return p.image.height - p.hotY; })};
    return Filled(Canvas(least, most), 1, [&](Spot at) {
        const Rgba over = SampleOf(top, at);
        const Rgba under = SampleOf(bottom, at);
        // With alphas of 51 over 102, the cover is 51 + 102 * .8 = 132.6 and the top colour weighs
        // 51 / 132.6 = .38.
        const double cover = over.a + under.a * (1 - over.a / 255.0);
        return cover > 0 ? Faded(Mix(under, over, over.a / cover), cover / 255) : Rgba{};
    });
}

Picture PaintFlat(Spot reach, const std::function<Rgba(double x, double y)>& colourAt) {
    // These two corners lie furthest right and lowest on the screen; the others mirror them about
    // the origin.
    const Spot most = {ToScreen(reach.x, reach.y).x, ToScreen(reach.x, -reach.y).y};
    return Filled(Canvas({-most.x, -most.y}, most), 2, [&](Spot at) {
        const auto [x, y] = ToGround(at.x, at.y);
        return std::abs(x) <= reach.x && std::abs(y) <= reach.y ? colourAt(x, y) : Rgba{};
    });
}

Rgba Faded(Rgba colour, double opacity) {
    // Replaces the alpha that the colour had and does not multiply it.
    colour.a = static_cast<std::uint8_t>(std::lround(255 * std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

}  // namespace vanteris::bake::city
