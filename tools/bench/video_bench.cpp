/*
 * Times the encoding and decoding of one still picture of adjustable noise, made by Picture before
 * the loop. The decoder gets a file that the encoder has just written, whose size is shown as
 * `bytes` beside the time.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "bake/mvq_writer.h"
#include "engine/video/mvq_decoder.h"
#include "engine/video/mvq_format.h"

namespace vanteris {
namespace {

// A gradient under noise. Strength 24 is busier than any background; 128 reaches the size limit.
bake::Image Picture(std::int64_t strength) {
    // A fixed seed, so that each run codes the same picture.
    std::mt19937 random(1);
    // The noise is 0 to strength - 1: strength 1 adds nothing and leaves the plain gradient, and 0
    // would divide by zero.
    const auto noisy = [&](int level) { return static_cast<std::uint8_t>(level + random() % strength); };
    bake::Image image(MvqWidth, MvqHeight);
    for (int y = 0; y < MvqHeight; ++y) {
        for (int x = 0; x < MvqWidth; ++x) image.At(x, y) = {noisy(x / 5), noisy(y / 4), noisy(100), 255};
    }
    return image;
}

void DecodeStill(benchmark::State& state) {
    const Bytes file = bake::WriteMvqStill(Picture(state.range()));
    const ByteView video = MvqReadFrameChunk(ByteView(file).subspan(MvqFileHeaderSize), true)->video;
    std::vector<std::uint16_t> frame(MvqPixelCount);
    for (auto _ : state) {
        if (!MvqDecodeFrame(video, {}, frame)) state.SkipWithError("undecodable");
    }
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(DecodeStill)->Arg(1)->Arg(24)->Arg(128)->Unit(benchmark::kMillisecond);

void EncodeStill(benchmark::State& state) {
    const bake::Image picture = Picture(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(bake::WriteMvqStill(picture));
}
BENCHMARK(EncodeStill)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vanteris
