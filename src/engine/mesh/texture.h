#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/mesh/bitmap.h"

namespace vanteris {

class DisplayLayer;

enum TextureFlag : unsigned {
    TextureAlphaPixels = 0x01,
    TextureAlphaOnly = 0x02,
    TexturePalette4 = 0x08,
    TexturePalette8 = 0x20,
    TextureRgb = 0x40,
};

struct TextureFormat {
    unsigned flags = 0;
    int depth = 0;
};

// Keeps the first usable format on offer, then any that comes closer to the wanted depth from above.
void FindTexture(const TextureFormat& offered, int wantedDepth, std::optional<TextureFormat>& kept);
// Among the formats that the display layer offers.
TextureFormat ChooseTexture(int wantedDepth);

// A picture that materials name by its handle, for as long as this object keeps it.
class D3DTexture {
public:
    // False for a missing or damaged .bmp file.
    bool Load(DisplayLayer& layer, std::string_view path);
    // Replaces the picture of a loaded texture, under the same handle.
    bool Copy(const Bitmap& bitmap);
    // Renews the copy that the layer draws from.
    bool Restore();
    void Release() { *this = {}; }

    // 0 while nothing is loaded.
    int GetHandle() const { return handle_; }

private:
    Bitmap source_;
    std::shared_ptr<Bitmap> drawn_;
    TextureFormat format_;
    int handle_ = 0;
};

}  // namespace vanteris
