/*
 * Decodes a sprite, clip or texture with the engine's own readers and returns its frames as
 * images. DecodeFrames picks the decoder by the name's extension, in either case of letters.
 * Sprites and clips go through an engine screen filled with the backdrop, from which ToImage
 * copies, while a texture is converted directly. Input that a reader rejects ends in a BakeError.
 */
#include "bake/show/decoding.h"

#include <algorithm>
#include <memory>

#include "bake/colour_reduction.h"
#include "base/text.h"
#include "engine/blitters.h"
#include "engine/primitives.h"
#include "engine/tga.h"
#include "engine/video/mvq_decoder.h"
#include "engine/video/mvq_format.h"

namespace vanteris::bake {
namespace {

Image ToImage(const ScreenBuffer& screen, int width, int height) {
    // A larger picture is cut to the screen's size, as there are no pixels beyond it to read.
    Image image(std::min(width, ScreenWidth), std::min(height, ScreenHeight));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.At(x, y) = FromRgb555(screen.At(x, y));
    }
    return image;
}

std::vector<ShownFrame> DecodeSprite(ByteView file, Pixel backdrop) {
    const SpritePtr sprite = ReadSprite(file);
    if (!sprite) throw BakeError("the game refuses this sprite");
    const auto draw = sprite->HasColours() ? DrawSpriteFrame : DrawSpriteWhite;
    const auto screen = std::make_unique<ScreenBuffer>();
    std::vector<ShownFrame> frames;
    for (const SpriteFrame& frame : sprite->frames) {
        const int number = static_cast<int>(frames.size());
        // Filled anew so that nothing of the previous frame shows through.
        screen->pixels.fill(backdrop);
        // ToImage copies from the top left corner, so the frame's own hot spot serves as its
        // position to make it land there.
        draw(sprite, *screen, frame.hotX, frame.hotY, number);
        frames.push_back({number, ToImage(*screen, frame.width, frame.height),
                          Format("%dx%d @%d,%d", frame.width, frame.height, frame.hotX, frame.hotY)});
    }
    return frames;
}

std::vector<ShownFrame> DecodeVideo(ByteView file, Pixel backdrop, std::vector<int> wanted) {
    constexpr int Samples = 12;
    const std::int64_t count = MvqFrameCount(file);
    if (wanted.empty()) {
        // Spreads the samples from the first frame to the last: with 100 frames, i * 99 / 11 gives
        // 0, 9, 18 and so on up to 99. Short clips yield repeats, which do not matter, since the
        // list is only searched for a number.
        for (int i = 0; i < Samples; ++i) wanted.push_back(static_cast<int>(i * (count - 1) / (Samples - 1)));
    }
    auto previous = std::make_unique<ScreenBuffer>();
    auto current = std::make_unique<ScreenBuffer>();
    const auto screen = std::make_unique<ScreenBuffer>();
    screen->pixels.fill(backdrop);
    std::vector<ShownFrame> frames;
    std::size_t offset = MvqFileHeaderSize;
    // Unwanted frames are decoded as well, because a frame may build on the one before. The result
    // is in the clip's order, whatever the order in `wanted`.
    for (int number = 0; number < count; ++number) {
        std::swap(previous, current);
        // subspan must not start beyond the end, so an offset that runs past it is cut back and
        // leaves an empty view.
        const auto chunk = MvqReadFrameChunk(file.subspan(std::min(offset, file.size())), number == 0);
        const std::span<const Pixel> reference = number == 0 ? std::span<Pixel>{} : previous->pixels;
        if (!chunk || !MvqDecodeFrame(chunk->video, reference, current->pixels)) {
            throw BakeError(Format("the game refuses frame %d", number));
        }
        offset += chunk->step;
        // The overlay is combined in `screen`, apart from `current`, which the next frame takes as
        // its reference.
        if (chunk->overlay) {
            CompositeOverlay(*screen, *current, *screen, *chunk->overlay);
        } else {
            *screen = *current;
        }
        // Skipped only now, since a later overlay is combined with what `screen` holds from the
        // frames before.
        if (std::ranges::count(wanted, number) == 0) continue;
        frames.push_back({number, ToImage(*screen, ScreenWidth, ScreenHeight)});
    }
    return frames;
}

ShownFrame DecodeTexture(ByteView file) {
    const std::optional<IndexedImage> texture = ReadTga(file);
    if (!texture) throw BakeError("the game refuses this texture");
    Image image(texture->width, texture->height);
    // Texels are indices into the palette; the backdrop plays no part here.
    std::ranges::transform(texture->texels, image.pixels.begin(),
                           [&](std::uint8_t index) { return FromRgb555(texture->palette[index]); });
    return {0, std::move(image)};
}

}  // namespace

std::vector<ShownFrame> DecodeFrames(const std::string& name, ByteView file, Rgba backdrop,
                                     const std::vector<int>& wanted) {
    const Pixel ground = MakePixel(backdrop.r, backdrop.g, backdrop.b);
    const std::string upper = ToUpper(name);
    if (upper.ends_with(".MVQ")) return DecodeVideo(file, ground, wanted);
    if (upper.ends_with(".TGA")) return {DecodeTexture(file)};
    if (!upper.ends_with(".SPR")) throw BakeError(name + " is no sprite, still, clip or texture");
    std::vector<ShownFrame> frames = DecodeSprite(file, ground);
    // Dropped only after all are numbered, so the rest keep their numbers from the file. A wanted
    // number that the sprite lacks is passed over silently.
    std::erase_if(frames, [&](const ShownFrame& frame) {
        return !wanted.empty() && std::ranges::count(wanted, frame.number) == 0;
    });
    return frames;
}

}  // namespace vanteris::bake
