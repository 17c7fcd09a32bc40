#include "bake/mvq_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "bake/error.h"
#include "engine/video/video.h"
#include "support/game_folder.h"

namespace vanteris::bake {
namespace {

template <class Colour>
Image Paint(Colour colour) {
    Image image(640, 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) image.At(x, y) = colour(x, y);
    }
    return image;
}

std::uint8_t Byte(double value) { return static_cast<std::uint8_t>(value); }
Image Plain(Rgba colour) { return {640, 480, colour}; }

// Waves of every frequency and strength, cut by hard edges: they call for every token.
Image Busy() {
    return Paint([](int x, int y) {
        if (x % 97 < 3 || (x + y) % 131 < 2) return Rgba{240, 200, 20, 255};
        const double wave = std::sin((x * x + y * y) / 700.0) * y / 9;
        return Rgba{Byte(60 + x / 5.0 + wave), Byte(120 + wave), Byte(190 - y / 4.0), 255};
    });
}

// In 5-bit levels, of the worst channel.
double MeanError(const Image& image, const ScreenBuffer& shown) {
    double red = 0, green = 0, blue = 0;
    for (int i = 0; i < ScreenPixels; ++i) {
        red += std::abs((shown.pixels[i] >> 10) - image.pixels[i].r * 31 / 255.0);
        green += std::abs((shown.pixels[i] >> 5 & 31) - image.pixels[i].g * 31 / 255.0);
        blue += std::abs((shown.pixels[i] & 31) - image.pixels[i].b * 31 / 255.0);
    }
    return std::max({red, green, blue}) / ScreenPixels;
}

class MvqWriter : public testing::Test {
protected:
    ~MvqWriter() override { CloseAnimation(); }

    void ShowStill(const Image& picture) {
        folder.Write("A.MVQ", WriteMvqStill(picture));
        ASSERT_TRUE(ShowVideoStill("A.MVQ"));
    }

    std::size_t OpenClip(const std::vector<Image>& frames, MvqClipOptions options = {}) {
        MvqClipWriter writer(options);
        for (const Image& frame : frames) writer.Add(frame);
        const Bytes file = writer.Finish();
        folder.Write("A.MVQ", file);
        CloseAnimation();
        OpenAnimation("A.MVQ", BackgroundBuffer);
        return file.size();
    }

    test::GameFolder folder;
};

TEST_F(MvqWriter, StillsComeBackWithinHalfALevel) {
    ShowStill(Busy());
    EXPECT_LT(MeanError(Busy(), BackgroundBuffer), 0.5);
    EXPECT_THROW(WriteMvqStill(Image(640, 479)), BakeError);
}

TEST_F(MvqWriter, PlainColoursAreExact) {
    const auto channel = [](int level) { return Byte(level << 3 | level >> 2); };
    const auto colour = [&](int x, int y) {
        const int n = (y / 8 * 80 + x / 8) * 7;
        return Rgba{channel(n % 32), channel(n / 32 % 31), channel(n / 992 % 32)};
    };
    ShowStill(Paint(colour));
    for (int i = 0; i < ScreenPixels; ++i) {
        const Rgba expected = colour(i % 640, i / 640);
        ASSERT_EQ(BackgroundBuffer.pixels[i], MakePixel(expected.r, expected.g, expected.b)) << i;
    }
}

TEST_F(MvqWriter, SlowGradientsAreDitheredRatherThanBanded) {
    const Image ramp = Paint([](int x, int) { return Rgba{40, 40, Byte(64 + x / 20)}; });
    ShowStill(ramp);
    for (int left = 0; left < 640; left += 8) {
        double error = 0;
        for (int i = 0; i < 8 * 480; ++i) {
            const int x = left + i % 8, y = i / 8;
            error += (BackgroundBuffer.At(x, y) & 31) - ramp.At(x, y).b * 31 / 255.0;
        }
        EXPECT_NEAR(error / (8 * 480), 0, 0.25) << left;
    }
}

TEST_F(MvqWriter, NoiseLosesQualityUntilItFits) {
    std::mt19937 random(1);
    ShowStill(Paint([&](int, int) {
        return Rgba{Byte(random() % 256), Byte(random() % 256), Byte(random() % 256)};
    }));
    EXPECT_GT(folder.Read("A.MVQ").size(), 340'000U);
}

TEST_F(MvqWriter, ClipsCodeOnlyWhatChanged) {
    const Image first = Busy();
    Image second = first;
    second.At(100, 100) = {};
    const std::size_t single = OpenClip({first});
    EXPECT_LT(OpenClip({first, second, second}) - single, 4000U);

    const Pixel before = BackgroundBuffer.At(100, 100);
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 2);
    EXPECT_LT(BackgroundBuffer.At(100, 100), before / 4);
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 1);
    EXPECT_LT(MeanError(second, BackgroundBuffer), 0.5);
}

TEST_F(MvqWriter, SlowFadesAreNotLost) {
    std::vector<Image> frames;
    for (int grey = 100; grey <= 116; grey += 2)
        frames.push_back(Plain({Byte(grey), Byte(grey), Byte(grey)}));
    OpenClip(frames);
    while (NextAnimationFrame(BackgroundBuffer) > 0) continue;
    EXPECT_LT(MeanError(frames.back(), BackgroundBuffer), 0.7);
}

TEST_F(MvqWriter, OverlaysKeepEveryAlpha) {
    // Long and short runs of clear, opaque and partial pixels, and more changing ones than a command holds.
    const auto alpha = [](int x, int y) {
        if (y < 100 || y >= 400) return 0;
        return y < 200 ? 255 : y < 300 ? x * 37 % 256 : x / (y % 9 + 1) % 4 * 85;
    };
    const Image red = Paint([&](int x, int y) {
        return alpha(x, y) < 8 ? Rgba{} : Rgba{255, 0, 0, Byte(alpha(x, y))};
    });
    BackgroundBuffer.pixels.fill(31);
    OpenClip({Plain({}), red}, {.overlay = true});
    ASSERT_EQ(NextAnimationFrame(BackgroundBuffer), 1);
    for (int i = 0; i < ScreenPixels; ++i) {
        const int level = alpha(i % 640, i / 640) / 8;
        ASSERT_EQ(BackgroundBuffer.pixels[i], 31 * (level + 1) / 32 << 10 | 31 * (32 - level) / 32) << i;
    }
}

}  // namespace
}  // namespace vanteris::bake
