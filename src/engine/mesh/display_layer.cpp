/*
 * Draws on a back surface whose pixel layout may differ from RGB555. Colours go in through
 * `ToSurface` and come out through `FromSurface`, both driven by shifts taken from the masks.
 * `Present` copies back to front, converts the back into the shadow and sends that to the window.
 * `DrawWithEngine` uses the same shadow as its scratch frame, so neither may count on what the
 * other left there.
 */
#include "engine/mesh/display_layer.h"

#include <algorithm>
#include <bit>

#include "engine/clip.h"
#include "engine/system_font.h"

namespace vanteris {
namespace {

constexpr float NearPlane = 1;
constexpr float FarPlane = 1000;
// With z also the divisor, depth runs from 0 at the near plane to 1 at the far one.
constexpr float DepthScale = FarPlane / (FarPlane - NearPlane);
constexpr float DepthOffset = -DepthScale * NearPlane;
constexpr Matrix4 DefaultProjection = {
    {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, DepthScale, 1}, {0, 0, DepthOffset, 0}}};
constexpr Pixel FarthestDepth = 0xFFFF;

template <class Convert>
void ConvertRect(const Rect& rect, const ScreenBuffer& from, ScreenBuffer& to, Convert convert) {
    // The rows do not check positions, so the rectangle must be cut to the screen first.
    const Rect part = Intersection(rect, ScreenRect);
    for (int y = part.y; y < part.y + part.h; ++y) {
        std::ranges::transform(RowOf(from, part, y), RowOf(to, part, y).begin(), convert);
    }
}

}  // namespace

DisplayLayer::DisplayLayer(const ColourMasks& masks) : projection(DefaultProjection) {
    // Finds where the top five bits start: 0xF800 gives 16 - 5 = 11. The six-bit green 0x07E0
    // gives 6, so its lowest bit is left 0.
    std::ranges::transform(masks, shifts_.begin(),
                           [](std::uint16_t mask) { return std::bit_width(mask) - 5; });
    ClearDepth();
}

Pixel DisplayLayer::ToSurface(Pixel rgb555) const {
    const Levels c = Unpack(rgb555);
    return static_cast<Pixel>(c.red << shifts_[0] | c.green << shifts_[1] | c.blue << shifts_[2]);
}

Pixel DisplayLayer::FromSurface(Pixel surface) const {
    const auto level = [&](int component) { return surface >> shifts_[component] & MaxLevel; };
    return Pack({level(0), level(1), level(2)});
}

ScreenBuffer& DisplayLayer::Lock() {
    locked_ = true;
    return surfaces_->back;
}

void DisplayLayer::Present() {
    // On this return the front keeps the picture last presented.
    if (locked_ || Minimised()) return;
    surfaces_->front = surfaces_->back;
    ReadRect(ScreenRect, surfaces_->shadow);
    CopyBufferToDib(surfaces_->shadow);
    BlitDibToWindow();
}

void DisplayLayer::ReadRect(const Rect& rect, ScreenBuffer& frame) const {
    ConvertRect(rect, surfaces_->back, frame, [this](Pixel pixel) { return FromSurface(pixel); });
}

void DisplayLayer::WriteRect(const Rect& rect, const ScreenBuffer& frame) {
    if (Minimised()) return;
    ConvertRect(rect, frame, surfaces_->back, [this](Pixel pixel) { return ToSurface(pixel); });
}

void DisplayLayer::ReadScreen(ScreenBuffer& frame) const {
    constexpr int Half = 16;
    ConvertRect(ScreenRect, surfaces_->back, frame,
                [this](Pixel pixel) { return Darken(FromSurface(pixel), Half); });
}

void DisplayLayer::Fill(Rgb colour) {
    if (!Minimised()) surfaces_->back.pixels.fill(ToSurface(RgbToPixel(colour)));
}

void DisplayLayer::DrawText(std::string_view text, int x, int y, Rgb colour) {
    if (!Minimised()) DrawSystemText(surfaces_->back, text, x, y, ToSurface(RgbToPixel(colour)));
}

void DisplayLayer::DrawEllipse(const Rect& bounds, Rgb colour) {
    if (Minimised()) return;
    const Rect part = Intersection(bounds, ScreenRect);
    for (int y = part.y; y < part.y + part.h; ++y) {
        for (int x = part.x; x < part.x + part.w; ++x) {
            // Pixel centres map to -1 to 1 over the uncut bounds, so an ellipse partly off the
            // screen keeps its shape. A width of 4 gives -0.75, -0.25, 0.25 and 0.75.
            const double across = (x + 0.5 - bounds.x) * 2 / bounds.w - 1;
            const double down = (y + 0.5 - bounds.y) * 2 / bounds.h - 1;
            if (across * across + down * down <= 1) surfaces_->back.At(x, y) = ToSurface(RgbToPixel(colour));
        }
    }
}

void DisplayLayer::DrawWithEngine(const Rect& area, const std::function<void(ScreenBuffer&)>& draw) {
    // Reading first lets `draw` blend with what is there. Paint outside `area` is not written
    // back, and while the window is minimised `draw` still runs but its result is dropped.
    ReadRect(area, surfaces_->shadow);
    draw(surfaces_->shadow);
    WriteRect(area, surfaces_->shadow);
}

int DisplayLayer::RegisterTexture(std::weak_ptr<const Bitmap> picture) {
    textures_.push_back(std::move(picture));
    // Taken after the append, so the first handle is 1 and handle n is at index n - 1.
    return static_cast<int>(textures_.size());
}

void DisplayLayer::ClearDepth() { surfaces_->depth.pixels.fill(FarthestDepth); }

}  // namespace vanteris
