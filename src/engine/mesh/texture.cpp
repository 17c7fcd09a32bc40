/*
 * Loads a bitmap as a texture and chooses the depth at which it is drawn. The object keeps the
 * source picture and owns a second copy, which the layer reaches through a handle. Load registers
 * that copy before filling it, and Copy and Restore later refill it in place, so the handle stays
 * valid.
 */
#include "engine/mesh/texture.h"

#include <array>

#include "base/files.h"
#include "engine/mesh/display_layer.h"

namespace vanteris {
namespace {

constexpr auto OfferedFormats =
    std::to_array<TextureFormat>({{TextureRgb, 32}, {TextureRgb, 16}, {TextureRgb | TexturePalette8, 8}});

}  // namespace

void FindTexture(const TextureFormat& offered, int wantedDepth, std::optional<TextureFormat>& kept) {
    const unsigned needed = offered.depth == 8 ? TexturePalette4 | TexturePalette8 : unsigned{TextureRgb};
    if (offered.flags & (TextureAlphaPixels | TextureAlphaOnly) || offered.depth < 8 ||
        !(offered.flags & needed)) {
        return;
    }
    // For a wanted depth of 16, the 32-bit format is kept first, 16 replaces it, and 8 is too
    // shallow.
    if (!kept || (offered.depth >= wantedDepth && offered.depth < kept->depth)) kept = offered;
}

TextureFormat ChooseTexture(int wantedDepth) {
    std::optional<TextureFormat> kept;
    for (const TextureFormat& offered : OfferedFormats) FindTexture(offered, wantedDepth, kept);
    return kept.value_or(OfferedFormats.front());
}

bool D3DTexture::Load(DisplayLayer& layer, std::string_view path) {
    // Clears the old handle first, so an unreadable file leaves no texture behind.
    Release();
    const std::optional<Bytes> file = FileReadAll(path);
    const std::optional<Bitmap> bitmap = file ? ReadBitmap(*file) : std::nullopt;
    if (!bitmap) return false;
    format_ = ChooseTexture(bitmap->depth);
    drawn_ = std::make_shared<Bitmap>();
    handle_ = layer.RegisterTexture(drawn_);
    return Copy(*bitmap);
}

bool D3DTexture::Copy(const Bitmap& bitmap) {
    if (!drawn_ || bitmap.pixels.empty()) return false;
    source_ = bitmap;
    return Restore();
}

bool D3DTexture::Restore() {
    if (!drawn_) return false;
    *drawn_ = source_;
    drawn_->depth = format_.depth;
    return true;
}

}  // namespace vanteris
