/*
 * Times the copying, sprite, darkening and globe routines that paint into a screen buffer, and the
 * reading of a sprite file. Each benchmark prepares its input once and hands the routine to
 * Measure, which alone holds the timed loop. The sprite files are made in memory by
 * FullScreenFile, so no game art is needed.
 */
#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/blitters.h"
#include "engine/primitives.h"
#include "engine/sphere_texture.h"
#include "support/sprite_file.h"

namespace vanteris {
namespace {

template <class Draw>
void Measure(benchmark::State& state, Draw draw) {
    for (auto _ : state) {
        draw();
        // Makes the compiler treat the buffers as read, or it could drop drawing whose result
        // nobody uses.
        benchmark::ClobberMemory();
    }
}

// Run-length rows in runs of 40: `control` opens each, and every pixel takes `pixelBytes`.
Bytes FullScreenFile(std::uint16_t flags, int control, int pixelBytes) {
    // The screen's width has to be a multiple of this, since every run is written at full length.
    constexpr int RunLength = 40;
    Bytes row;
    for (int x = 0; x < ScreenWidth; x += RunLength) {
        // A blended run opens with 0x80 + 40 = 0xA8 and goes on with 40 * 3 = 120 bytes.
        row.push_back(static_cast<std::uint8_t>(control + RunLength));
        row.insert(row.end(), RunLength * pixelBytes, 9);
    }
    return test::SpriteFile(flags, {{ScreenWidth, 0, 0, std::vector(ScreenHeight, row)}});
}

// The yardstick: an opaque full-screen sprite may take four times as long.
void FrameMemcpy(benchmark::State& state) {
    BackgroundBuffer.pixels.fill(1);
    Measure(state, [] { std::memcpy(&BackBuffer, &BackgroundBuffer, sizeof BackBuffer); });
}
BENCHMARK(FrameMemcpy);

void FullScreenSprite(benchmark::State& state, std::uint16_t flags, int control, int pixelBytes) {
    const SpritePtr sprite = ReadSprite(FullScreenFile(flags, control, pixelBytes));
    if (!sprite) return state.SkipWithError("the sprite was refused");
    Measure(state, [&] { DrawSpriteFrame(sprite, BackBuffer, 0, 0, 0); });
}
BENCHMARK_CAPTURE(FullScreenSprite, opaque_16_bit, 0xB0, 0x40, 2);
BENCHMARK_CAPTURE(FullScreenSprite, opaque_palette, 0x38, 0x40, 1);
BENCHMARK_CAPTURE(FullScreenSprite, blended, 0xB0, 0x80, 3);

void ReadFullScreenSprite(benchmark::State& state) {
    const Bytes file = FullScreenFile(0xB0, 0x40, 2);
    Measure(state, [&] { benchmark::DoNotOptimize(ReadSprite(file)); });
}
BENCHMARK(ReadFullScreenSprite);

void DarkenScreen(benchmark::State& state) {
    Measure(state, [] { BlitImageDarkened(ImageOf(BackBuffer), BackgroundBuffer, 0, 0, 15); });
}
BENCHMARK(DarkenScreen);

// Surface, territories and clouds of the largest globe.
void DrawGlobe(benchmark::State& state) {
    IndexedImage image = {.width = 512, .height = 256, .texels = Bytes(512 * 256, 100)};
    image.palette.fill(0x1234);
    const SphereTexture texture(image, 400, 400);
    // One iteration is all three passes, so the result is the cost of a whole globe.
    Measure(state, [&] {
        texture.Draw(BackBuffer, 120, 40);
        texture.DrawBlended(BackBuffer, 120, 40, 0.7F);
        texture.DrawShaded(BackBuffer, 120, 40, 0x7FFF);
    });
}
BENCHMARK(DrawGlobe);

}  // namespace
}  // namespace vanteris
