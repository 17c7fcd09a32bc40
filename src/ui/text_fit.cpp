// Finds texts that a player could not read whole: past the picture's edge, cut by their box, straddling the
// edge of the picture they lie on or cut off by its rim, hidden in part by a later picture, or over another
// text. Each widget is drawn alone on black and on white; a text's ink is what its glyphs change, a picture's
// body what it covers at least half opaquely. The frame on the screen is left as it was.
//
// A halo is tiled from the text's start by fixed rules, so where it lies follows from where the text does: it
// may meet the picture's edge or another halo. Only its frames' art is free, and that must stay within the
// box that the text's drawing covers, or the frame cycle would leave it behind.

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/text.h"
#include "engine/blend.h"
#include "engine/clip.h"
#include "engine/primitives.h"
#include "platform/charset.h"
#include "ui/widget_record.h"

namespace vanteris {
namespace {

// Ink nearer the picture's edge than this touches it, and a plate nearer than this crowds it.
constexpr int EdgeMargin = 3;
constexpr int PlateMargin = 6;
// How far around its ink a plate frames a text. A plate with a side this near the ink fits it closely and
// must stay clear of the picture's edge; one with more room all around may run on to the edge away from the
// letters, as a lit place does under the name that lies in its middle.
constexpr int PlateReach = 12;
// How far in from its edge a plate may have a rim. Letters melt into a rim whose tone is nearer to theirs
// than this share of the face's distance from them, as those that only brighten their ground do into a gold
// one.
constexpr int PlateRim = 2;
constexpr int RimLikeness = 75;  // per cent
// Stray pixels of a glyph's soft edge that are forgiven.
constexpr int StrayInk = 3;
// Glyphs may reach this far outside the box by which a line is measured.
constexpr int GlyphOverhang = 6;
// Of 31 levels: a glyph's softest edge, which does not read as ink.
constexpr int FaintestInk = 6;
// Where a line is drawn to be measured whole, whatever its real place.
constexpr Point MeasuringPen = {GlyphOverhang + 2, 200};
// How far around its box a halo's frames are looked for.
constexpr int HaloReach = 48;

constexpr Rgb Black = {0, 0, 0};
constexpr Rgb White = {255, 255, 255};

struct Body {
    const Widget* widget;
    int order;
    std::vector<bool> covers;  // by pixel index
    Rect box;                  // of what it covers
};

struct Line {
    const Widget* widget;
    std::string text;
    std::string drawn;  // the text in the game's encoding, with the pen and look that draw it
    Point pen;
    TextLook look;
    Rect inkBox;              // in picture coordinates, not cut to the picture
    std::vector<int> pixels;  // indexes of the ink that shows, within the clip and the picture
    bool hidden = false;
    std::shared_ptr<const Body> halo;  // the plate that the text brings along
    std::optional<Rect> haloStray;     // the box that its halo leaves
    // The picture under the whole line that holds it. A line with a halo lies on its halo instead.
    const Body* plate = nullptr;
};

// What `paint` changes of `area` on a black and on a white ground.
template <class Paint>
std::pair<ScreenBuffer, ScreenBuffer> PaintOnBothGrounds(const Rect& area, Paint paint) {
    std::pair<ScreenBuffer, ScreenBuffer> grounds;
    for (auto [buffer, ground] : {std::pair{&grounds.first, Black}, std::pair{&grounds.second, White}}) {
        ClipRect = {};
        FillRect(BackBuffer, area, ground);
        paint();
        ClipRect = {};
        CopyScreenRect(BackBuffer, area.x, area.y, area.w, area.h, *buffer);
    }
    return grounds;
}

constexpr Pixel BlackPixel = 0;
constexpr Pixel WhitePixel = 0x7FFF;

int ChannelGap(Pixel a, Pixel b) {
    int gap = 0;
    for (int shift : {0, 5, 10}) gap = std::max(gap, std::abs((a >> shift & 31) - (b >> shift & 31)));
    return gap;
}

bool Changed(const std::pair<ScreenBuffer, ScreenBuffer>& grounds, int x, int y) {
    return grounds.first.At(x, y) != BlackPixel || grounds.second.At(x, y) != WhitePixel;
}

bool Inside(const Rect& box, int x, int y) {
    return x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
}

// Whether anything that `paint` draws around `box` falls outside it.
template <class Paint>
bool DrawsOutside(const Rect& box, Paint paint) {
    const Rect area = Intersection(
        {box.x - HaloReach, box.y - HaloReach, box.w + 2 * HaloReach, box.h + 2 * HaloReach}, ScreenRect);
    const auto grounds = PaintOnBothGrounds(area, paint);
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x)
            if (!Inside(box, x, y) && Changed(grounds, x, y)) return true;
    }
    return false;
}

// A plate's glass may let the sky through: what lies between its sides, both across and down, is its own too.
void FillHoles(Body& body) {
    const Rect& box = body.box;
    if (IsEmpty(box)) return;
    const auto covers = [&](int x, int y) { return body.covers[y * ScreenWidth + x]; };
    std::vector<std::pair<int, int>> rows(box.h, {ScreenWidth, -1}), columns(box.w, {ScreenHeight, -1});
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            if (!covers(x, y)) continue;
            auto& [rowFirst, rowLast] = rows[y - box.y];
            auto& [columnFirst, columnLast] = columns[x - box.x];
            rowFirst = std::min(rowFirst, x), rowLast = std::max(rowLast, x);
            columnFirst = std::min(columnFirst, y), columnLast = std::max(columnLast, y);
        }
    }
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            const auto [rowFirst, rowLast] = rows[y - box.y];
            const auto [columnFirst, columnLast] = columns[x - box.x];
            if (x >= rowFirst && x <= rowLast && y >= columnFirst && y <= columnLast)
                body.covers[y * ScreenWidth + x] = true;
        }
    }
}

// At least half opaque: black and white show through by less than half a level's range.
template <class Paint>
Body MeasureCover(const Widget& widget, int order, const Rect& drawn, Paint paint) {
    const Rect area = Intersection(drawn, ScreenRect);
    const auto [onBlack, onWhite] = PaintOnBothGrounds(area, paint);
    Body body{&widget, order, std::vector<bool>(ScreenPixels), {}};
    constexpr int MostShowThrough = 15;
    int left = ScreenWidth, top = ScreenHeight, right = 0, bottom = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (ChannelGap(onBlack.At(x, y), onWhite.At(x, y)) > MostShowThrough) continue;
            body.covers[y * ScreenWidth + x] = true;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    if (right > left) body.box = {left, top, right - left, bottom - top};
    FillHoles(body);
    return body;
}

// The halo of a line that has one, and the box that it leaves, if it does.
void MeasureHalo(Line& line, std::string_view text, Point pen, const TextLook& look) {
    if ((look.style & HaloBits) == NoHalo) return;
    const Rect haloRect = TextRect(text, pen.x, pen.y, look);
    // A font without halos keeps the box of its letters.
    if (haloRect == TextRect(text, pen.x, pen.y, {look.font, look.align})) return;
    // Brightened by nothing and without their shadow, the letters leave the halo alone.
    const TextLook haloAlone = {look.font, look.align, look.style & HaloBits, RedTint};
    const auto drawHalo = [&] { DrawFontText(text, pen.x, pen.y, haloAlone); };
    line.halo = std::make_shared<const Body>(MeasureCover(*line.widget, -1, haloRect, drawHalo));
    if (DrawsOutside(haloRect, drawHalo)) line.haloStray = haloRect;
}

Line MeasureLine(const Widget& widget, std::string_view text, Point pen, TextLook look) {
    Line line{.widget = &widget, .text = ToUtf8(text), .drawn = std::string(text), .pen = pen, .look = look};
    MeasureHalo(line, text, pen, look);
    // Halos and shadows only frame the glyphs, and brightening by the full level shows each glyph's shape.
    look.style = NoHalo;
    if (look.font != Font::CredoSecond && look.font != Font::Credo) look.colour = WhiteGlow;
    const Rect box = TextRect(text, pen.x, pen.y, look);
    look.align = Align::Left;
    const Point shift = {MeasuringPen.x - box.x, MeasuringPen.y - box.y};
    const Rect area = Intersection({MeasuringPen.x - GlyphOverhang, MeasuringPen.y - GlyphOverhang,
                                    box.w + 2 * GlyphOverhang, box.h + 2 * GlyphOverhang},
                                   ScreenRect);
    const auto [onBlack, onWhite] =
        PaintOnBothGrounds(area, [&] { DrawFontText(text, box.x + 1 + shift.x, pen.y + shift.y, look); });

    // Only what the clip lets through lies over anything.
    const Rect shown = Intersection(widget.fixedClip.value_or(ScreenRect), ScreenRect);
    int left = ScreenWidth, top = ScreenHeight, right = -ScreenWidth, bottom = -ScreenHeight;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            if (ChannelGap(onBlack.At(x, y), BlackPixel) < FaintestInk &&
                ChannelGap(onWhite.At(x, y), WhitePixel) < FaintestInk)
                continue;
            const Point real = Point{x, y} - shift;
            left = std::min(left, real.x), right = std::max(right, real.x + 1);
            top = std::min(top, real.y), bottom = std::max(bottom, real.y + 1);
            if (Inside(shown, real.x, real.y)) line.pixels.push_back(real.y * ScreenWidth + real.x);
        }
    }
    if (right > left) line.inkBox = {left, top, right - left, bottom - top};
    return line;
}

std::vector<Line> LinesOf(const Widget& widget) {
    std::vector<Line> lines;
    if (const auto* plain = std::get_if<TextData>(&widget.data)) {
        const TextButtonLook& look = plain->look;
        const TextLook normal = {look.font, look.align, look.styles.normal, look.colours.normal};
        lines.push_back(MeasureLine(widget, plain->text, widget.at, normal));
    } else if (const auto* wrapped = std::get_if<WrappedTextData>(&widget.data)) {
        Point pen = widget.at;
        for (const std::string& text : wrapped->lines) {
            if (!Trim(text).empty()) lines.push_back(MeasureLine(widget, text, pen, wrapped->look));
            pen.y += wrapped->lineStep;
        }
    }
    std::erase_if(lines, [](const Line& line) { return IsEmpty(line.inkBox); });
    return lines;
}

bool IsPicture(const Widget& widget) {
    return std::holds_alternative<ImageData>(widget.data) || std::holds_alternative<GaugeData>(widget.data) ||
           std::holds_alternative<DoubleGaugeData>(widget.data);
}

Body MeasureBody(const Widget& widget, int order) {
    Body body = MeasureCover(widget, order, widget.drawnRect, [&] { widget.Draw(false, false); });
    // A gauge's figure lies across it, whatever part of it is filled.
    if (!std::holds_alternative<ImageData>(widget.data)) {
        const Rect& whole = widget.drawnRect;
        for (int y = whole.y; y < whole.y + whole.h; ++y)
            std::fill_n(body.covers.begin() + y * ScreenWidth + whole.x, whole.w, true);
        body.box = whole;
    }
    return body;
}

int CountCovered(const Line& line, const Body& body) {
    return static_cast<int>(
        std::ranges::count_if(line.pixels, [&](int pixel) { return body.covers[pixel]; }));
}

std::string Where(const Body& picture) {
    const Rect& box = picture.box;
    return Format("the picture at (%d, %d), %d x %d", box.x, box.y, box.w, box.h);
}

bool ReachesTheEdge(const Rect& box, int margin) {
    return box.x < margin || box.y < margin || box.x + box.w > ScreenWidth - margin ||
           box.y + box.h > ScreenHeight - margin;
}

std::optional<std::string> PastTheEdge(const Line& line) {
    if (!ReachesTheEdge(line.inkBox, EdgeMargin)) return std::nullopt;
    return "reaches the edge of the picture";
}

std::optional<std::string> HaloStrays(const Line& line) {
    if (!line.haloStray) return std::nullopt;
    const Rect& box = *line.haloStray;
    return Format("has a halo that leaves the box that its drawing covers, (%d, %d), %d x %d", box.x, box.y,
                  box.w, box.h);
}

std::optional<std::string> CutByItsBox(const Line& line) {
    if (!line.widget->fixedClip) return std::nullopt;
    const Rect clip = *line.widget->fixedClip;
    const Rect& ink = line.inkBox;
    const Rect inside = Intersection(ink, clip);
    if (IsEmpty(inside) || inside == ink) return std::nullopt;
    return Format("is cut by the edge of its box (%d, %d), %d x %d", clip.x, clip.y, clip.w, clip.h);
}

// Whether the covered pixel lies within `PlateRim` of the plate's edge.
bool NearTheEdge(const Body& plate, int pixel) {
    const int x = pixel % ScreenWidth, y = pixel / ScreenWidth;
    for (int dy = -PlateRim; dy <= PlateRim; ++dy) {
        for (int dx = -PlateRim; dx <= PlateRim; ++dx) {
            const int nearX = x + dx, nearY = y + dy;
            if (nearX < 0 || nearX >= ScreenWidth || nearY < 0 || nearY >= ScreenHeight ||
                !plate.covers[nearY * ScreenWidth + nearX])
                return true;
        }
    }
    return false;
}

int Luma(Levels c) { return 2 * c.red + 5 * c.green + c.blue; }

// The colour that a picture lays on a pixel, whatever shows through it: what it gives on black, divided by
// its opacity, which is what keeps white from showing through.
Levels PaintedColour(Pixel onBlack, Pixel onWhite) {
    const Levels black = Unpack(onBlack), white = Unpack(onWhite);
    const auto painted = [](int overBlack, int overWhite) {
        const int opacity = std::max(MaxLevel - (overWhite - overBlack), 1);
        return std::min(overBlack * MaxLevel / opacity, MaxLevel);
    };
    return {painted(black.red, white.red), painted(black.green, white.green),
            painted(black.blue, white.blue)};
}

int Median(std::vector<int> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

// The ink that its plate cuts off: the few pixels past it that do not keep it from being the plate, and those
// near its edge on a rim that the letters melt into.
int InkCutOff(const Line& line, const Body& plate) {
    std::vector<int> inner, nearTheEdge;
    int past = 0;
    for (const int pixel : line.pixels) {
        if (!plate.covers[pixel])
            ++past;
        else
            (NearTheEdge(plate, pixel) ? nearTheEdge : inner).push_back(pixel);
    }
    // A plate without a face clear of its edge has no rim to tell apart from it.
    if (nearTheEdge.empty() || inner.empty()) return past;

    const Rect area = Intersection(line.inkBox, ScreenRect);
    const auto ground = [&] { plate.widget->Draw(false, false); };
    const auto bare = PaintOnBothGrounds(area, ground);
    const ScreenBuffer lettered = PaintOnBothGrounds(area, [&] {
                                      ground();
                                      DrawFontText(line.drawn, line.pen.x, line.pen.y, line.look);
                                  }).first;
    const auto at = [](const ScreenBuffer& buffer, int pixel) {
        return buffer.At(pixel % ScreenWidth, pixel / ScreenWidth);
    };
    const auto letteredTone = [&](int pixel) { return Luma(Unpack(at(lettered, pixel))); };
    const auto change = [&](int pixel) {
        return std::abs(letteredTone(pixel) - Luma(Unpack(at(bare.first, pixel))));
    };
    // A soft edge is judged by its own colour, not by the black that it is drawn on here.
    const auto plateTone = [&](int pixel) {
        return Luma(PaintedColour(at(bare.first, pixel), at(bare.second, pixel)));
    };
    // The letters' tone where they change the face at least half as much as they do most, and the face's
    // under them.
    int strongest = 0;
    for (const int pixel : inner) strongest = std::max(strongest, change(pixel));
    std::vector<int> letters, face;
    for (const int pixel : inner) {
        if (2 * change(pixel) >= strongest) letters.push_back(letteredTone(pixel));
        face.push_back(plateTone(pixel));
    }
    const int letterTone = Median(letters), contrast = std::abs(letterTone - Median(face));
    return past + static_cast<int>(std::ranges::count_if(nearTheEdge, [&](int pixel) {
               return 100 * std::abs(letterTone - plateTone(pixel)) < RimLikeness * contrast;
           }));
}

// The box of what the plate covers around the line's ink, as far as it frames the line.
Rect FramingPart(const Line& line, const Body& plate) {
    const Rect& ink = line.inkBox;
    const Rect around = Intersection(
        {ink.x - PlateReach, ink.y - PlateReach, ink.w + 2 * PlateReach, ink.h + 2 * PlateReach}, ScreenRect);
    int left = ScreenWidth, top = ScreenHeight, right = 0, bottom = 0;
    for (int y = around.y; y < around.y + around.h; ++y) {
        for (int x = around.x; x < around.x + around.w; ++x) {
            if (!plate.covers[y * ScreenWidth + x]) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
}

bool FitsClosely(const Rect& ink, const Rect& plate) {
    return ink.x - plate.x <= PlateReach || ink.y - plate.y <= PlateReach ||
           plate.x + plate.w - (ink.x + ink.w) <= PlateReach ||
           plate.y + plate.h - (ink.y + ink.h) <= PlateReach;
}

// Whether the plate under the line runs on to the picture's edge where it frames the line.
bool PlateReachesTheEdge(const Line& line, const Body& plate) {
    if (!ReachesTheEdge(plate.box, PlateMargin)) return false;
    if (FitsClosely(line.inkBox, plate.box)) return true;
    const Rect framing = FramingPart(line, plate);
    return !IsEmpty(framing) && ReachesTheEdge(framing, PlateMargin);
}

bool IsFrame(const Body& body) {
    return body.box.w >= ScreenWidth - 2 * EdgeMargin || body.box.h >= ScreenHeight - 2 * EdgeMargin;
}

// Against each picture drawn before it, and each drawn after it. The last picture under the whole line is
// the plate that holds it.
std::vector<std::string> AgainstPictures(Line& line, int order, const std::vector<Body>& bodies) {
    std::vector<std::string> faults;
    const int ink = static_cast<int>(line.pixels.size());
    // Under each pixel of ink, only the topmost picture drawn before the text shows.
    std::vector<int> under(bodies.size());
    for (int pixel : line.pixels) {
        for (auto body = bodies.rbegin(); body != bodies.rend(); ++body) {
            if (body->order < order && body->covers[pixel]) {
                ++under[bodies.rend() - body - 1];
                break;
            }
        }
    }
    for (std::size_t number = 0; number < bodies.size(); ++number) {
        const Body& body = bodies[number];
        if (body.order > order) {
            const int covered = CountCovered(line, body);
            if (covered >= ink - StrayInk)
                line.hidden = true;
            else if (covered > StrayInk)
                faults.push_back("is hidden in part by " + Where(body));
            continue;
        }
        const int covered = under[number];
        if (covered > StrayInk && ink - covered > StrayInk) {
            faults.push_back(Format("runs past the edge of %s under it, by %d of its %d pixels of ink",
                                    Where(body), ink - covered, ink));
        } else if (covered > 0 && covered >= ink - StrayInk && !IsFrame(body) && !line.halo) {
            line.plate = &body;
        }
    }
    if (!line.plate) return faults;
    if (PlateReachesTheEdge(line, *line.plate))
        faults.push_back("lies on " + Where(*line.plate) + ", which reaches the edge of the picture");
    if (const int cut = InkCutOff(line, *line.plate); cut > StrayInk)
        faults.push_back(Format("is cut off by the rim of %s that it lies on, by %d of its %d pixels of ink",
                                Where(*line.plate), cut, ink));
    return faults;
}

// Whether any pixel of `b` lies on one of `a`, or within `reach` of it.
template <class PixelsA, class PixelsB>
bool Touch(const Rect& boxA, const PixelsA& a, const Rect& boxB, const PixelsB& b, int reach) {
    const Rect grown = {boxA.x - reach, boxA.y - reach, boxA.w + 2 * reach, boxA.h + 2 * reach};
    if (!SharePixels(grown, boxB)) return false;
    std::vector<bool> near(ScreenPixels);
    a([&](int x, int y) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (x + dx >= 0 && x + dx < ScreenWidth && y + dy >= 0 && y + dy < ScreenHeight)
                    near[(y + dy) * ScreenWidth + x + dx] = true;
            }
        }
    });
    bool touching = false;
    b([&](int x, int y) { touching = touching || near[y * ScreenWidth + x]; });
    return touching;
}

auto InkOf(const Line& line) {
    return [&line](auto visit) {
        for (int pixel : line.pixels) visit(pixel % ScreenWidth, pixel / ScreenWidth);
    };
}

auto BodyOf(const Body& body) {
    return [&body](auto visit) {
        for (int y = body.box.y; y < body.box.y + body.box.h; ++y) {
            for (int x = body.box.x; x < body.box.x + body.box.w; ++x)
                if (body.covers[y * ScreenWidth + x]) visit(x, y);
        }
    };
}

std::optional<std::string> AgainstOtherText(const Line& line, const Line& other) {
    if (other.widget == line.widget) return std::nullopt;
    // Letters may meet, as the lines of a page do; plates may not, or they read as one.
    if (Touch(other.inkBox, InkOf(other), line.inkBox, InkOf(line), 0))
        return "runs into \"" + other.text + "\"";
    if (line.plate && other.plate && line.plate != other.plate &&
        Touch(other.plate->box, BodyOf(*other.plate), line.plate->box, BodyOf(*line.plate), 1))
        return "lies on a plate that touches the plate of \"" + other.text + "\"";
    return std::nullopt;
}

// Where a halo meets the picture's edge or another text's halo, as its tiling puts it.
std::vector<std::string> HaloContacts(const Line& line, const std::vector<Line*>& shown) {
    std::vector<std::string> contacts;
    if (!line.halo) return contacts;
    if (ReachesTheEdge(line.halo->box, PlateMargin))
        contacts.emplace_back("has its halo at the edge of the picture");
    for (const Line* other : shown) {
        if (other->halo && other->widget != line.widget &&
            Touch(other->halo->box, BodyOf(*other->halo), line.halo->box, BodyOf(*line.halo), 1))
            contacts.push_back("has its halo against that of \"" + other->text + "\"");
    }
    return contacts;
}

}  // namespace

std::vector<std::string> WidgetTable::MisplacedTexts(std::vector<std::string>* haloContacts) const {
    const auto frame = std::make_unique<ScreenBuffer>(BackBuffer);
    const ClipBounds clip = ClipRect;

    std::vector<Body> bodies;
    std::vector<std::pair<int, std::vector<Line>>> texts;
    // Under a popup, the screen is out of play: only what the popup shows is read.
    const bool popupOpen =
        std::ranges::any_of(widgets, [](const Widget& widget) { return widget.disabled; }) &&
        std::ranges::any_of(widgets, [](const Widget& widget) { return !widget.disabled; });
    for (int order = 0; order + 1 < static_cast<int>(widgets.size()); ++order) {  // the last is the tooltip
        const Widget& widget = widgets[order];
        if (IsEmpty(widget.drawnRect) || (popupOpen && widget.disabled)) continue;
        if (IsPicture(widget))
            bodies.push_back(MeasureBody(widget, order));
        else if (std::vector<Line> lines = LinesOf(widget); !lines.empty())
            texts.emplace_back(order, std::move(lines));
    }

    std::vector<std::string> faults;
    std::vector<Line*> shown;
    for (auto& [order, lines] : texts) {
        for (Line& line : lines) {
            std::vector<std::string> found = AgainstPictures(line, order, bodies);
            if (line.hidden) continue;
            for (const auto& check : {PastTheEdge, CutByItsBox, HaloStrays})
                if (std::optional<std::string> fault = check(line)) found.push_back(*fault);
            for (const Line* other : shown)
                if (std::optional<std::string> fault = AgainstOtherText(line, *other))
                    found.push_back(*fault);
            const auto report = [&](const std::string& what) {
                return Format("\"%s\" at (%d, %d) %s", line.text.c_str(), line.inkBox.x, line.inkBox.y,
                              what.c_str());
            };
            for (const std::string& fault : found) faults.push_back(report(fault));
            if (haloContacts)
                for (const std::string& contact : HaloContacts(line, shown))
                    haloContacts->push_back(report(contact));
            shown.push_back(&line);
        }
    }

    BackBuffer = *frame;
    ClipRect = clip;
    return faults;
}

}  // namespace vanteris
