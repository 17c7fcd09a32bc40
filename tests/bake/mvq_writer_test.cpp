/*
 * Writes stills and clips with the MVQ writer, shows them with the engine's own player and
 * compares the screen buffer with the pictures that went in. The fixture passes each file through
 * a game folder as A.MVQ. Pictures have 8 bits a channel and the buffer 5, so errors are measured
 * in 5-bit levels. OpenClip leaves the first frame on screen, and NextAnimationFrame steps through
 * the others.
 */
#include "bake/mvq_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "bake/error.h"
#include "bake/svg/render.h"
#include "engine/video/video.h"
#include "support/game_folder.h"

namespace vanteris::bake {
namespace {

// Calls `colour` once for each pixel, row by row, so a function with a state, such as a random
// generator, gives the same picture on every run.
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
        // Upright bars 3 pixels wide every 97 columns, and slanting ones 2 wide every 131.
        if (x % 97 < 3 || (x + y) % 131 < 2) return Rgba{240, 200, 20, 255};
        // The waves grow tighter away from the top left corner and stronger downwards, up to 479 /
        // 9 = 53. Red thus ends at 60 + 128 + 53 = 241 at most, and no channel leaves the range of
        // a byte.
        const double wave = std::sin((x * x + y * y) / 700.0) * y / 9;
        return Rgba{Byte(60 + x / 5.0 + wave), Byte(120 + wave), Byte(190 - y / 4.0), 255};
    });
}

// In 5-bit levels, of the worst channel.
double MeanError(const Image& image, const ScreenBuffer& shown) {
    double red = 0, green = 0, blue = 0;
    for (int i = 0; i < ScreenPixels; ++i) {
        // Red is in bits 10 to 14, green in 5 to 9 and blue in 0 to 4. A drawn 128 is level 15.56,
        // so a shown 16 is off by 0.44.
        red += std::abs((shown.pixels[i] >> 10) - image.pixels[i].r * 31 / 255.0);
        green += std::abs((shown.pixels[i] >> 5 & 31) - image.pixels[i].g * 31 / 255.0);
        blue += std::abs((shown.pixels[i] & 31) - image.pixels[i].b * 31 / 255.0);
    }
    return std::max({red, green, blue}) / ScreenPixels;
}

class MvqWriter : public testing::Test {
protected:
    // This body runs before the folder member is destroyed, so the player lets go of the file
    // before its folder goes.
    ~MvqWriter() override { CloseAnimation(); }

    void ShowStill(const Image& picture) {
        folder.Write("A.MVQ", WriteMvqStill(picture));
        ASSERT_TRUE(ShowVideoStill("A.MVQ"));
    }

    // Returns the size of the file in bytes, by which tests judge how much a frame cost.
    std::size_t OpenClip(const std::vector<Image>& frames, MvqClipOptions options = {}) {
        MvqClipWriter writer(options);
        for (const Image& frame : frames) writer.Add(frame);
        const Bytes file = writer.Finish();
        folder.Write("A.MVQ", file);
        // A test may open several clips in turn, all under the same name.
        CloseAnimation();
        OpenAnimation("A.MVQ", BackgroundBuffer);
        return file.size();
    }

    test::GameFolder folder;
};

TEST_F(MvqWriter, StillsComeBackWithinHalfALevel) {
    ShowStill(Busy());
    EXPECT_LT(MeanError(Busy(), BackgroundBuffer), 0.5);
    // One row short of the screen: such a picture is refused.
    EXPECT_THROW(WriteMvqStill(Image(640, 479)), BakeError);
}

TEST_F(MvqWriter, PlainColoursAreExact) {
    // Widens 5 bits to 8 by repeating the top ones: 31 becomes 248 + 7 = 255, and 16 becomes 128 +
    // 4 = 132.
    const auto channel = [](int level) { return Byte(level << 3 | level >> 2); };
    const auto colour = [&](int x, int y) {
        // Constant within a block of 8 by 8 pixels. Block 5 of the top row has n = 35, which gives
        // red 3, green 1 and blue 0. The step of 7 keeps neighbouring blocks apart in colour.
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
    // Blue climbs by one every 20 columns, from 64 to 95, so a single 5-bit level spans about 165
    // columns and plain rounding would show as wide bands.
    const Image ramp = Paint([](int x, int) { return Rgba{40, 40, Byte(64 + x / 20)}; });
    ShowStill(ramp);
    for (int left = 0; left < 640; left += 8) {
        double error = 0;
        for (int i = 0; i < 8 * 480; ++i) {
            const int x = left + i % 8, y = i / 8;
            // The sign is kept, so that the ups and downs of dithering cancel out over a strip.
            // Plain rounding would leave a strip up to half a level off, beyond the 0.25 allowed.
            error += (BackgroundBuffer.At(x, y) & 31) - ramp.At(x, y).b * 31 / 255.0;
        }
        EXPECT_NEAR(error / (8 * 480), 0, 0.25) << left;
    }
}

TEST_F(MvqWriter, NoiseLosesQualityUntilItFits) {
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(1);
    ShowStill(Paint([&](int, int) {
        return Rgba{Byte(random() % 256), Byte(random() % 256), Byte(random() % 256)};
    }));
    // The file must stay large: a much smaller one would mean that more quality was given up than
    // needed.
    EXPECT_GT(folder.Read("A.MVQ").size(), 340'000U);
}

TEST_F(MvqWriter, ClipsCodeOnlyWhatChanged) {
    const Image first = Busy();
    Image second = first;
    second.At(100, 100) = {};
    const std::size_t single = OpenClip({first});
    // The second frame differs in one pixel and the third in none, so together they must add less
    // than 4000 bytes to the first.
    EXPECT_LT(OpenClip({first, second, second}) - single, 4000U);

    const Pixel before = BackgroundBuffer.At(100, 100);
    // The result counts the frames that were left, with the one now shown: 2 of the three, then 1.
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 2);
    // Red fills the highest bits, so a packed value below a quarter means that the pixel went
    // dark. The coding is lossy, so exact black is not asked for.
    EXPECT_LT(BackgroundBuffer.At(100, 100), before / 4);
    EXPECT_EQ(NextAnimationFrame(BackgroundBuffer), 1);
    EXPECT_LT(MeanError(second, BackgroundBuffer), 0.5);
}

TEST_F(MvqWriter, ALastFrameOfItsOwnQualityIsCodedWhole) {
    const Image busy = Busy();
    const MvqClipOptions coarse{.quality = 20};
    const std::size_t single = OpenClip({busy}, coarse);
    while (NextAnimationFrame(BackgroundBuffer) > 0) continue;
    const double coarseError = MeanError(busy, BackgroundBuffer);

    MvqClipOptions finished = coarse;
    finished.lastQuality = 95;
    // Three equal frames would cost little more than one if only changes were coded. More than
    // twice the size shows that the last was coded again in full.
    EXPECT_GT(OpenClip({busy, busy, busy}, finished), 2 * single);
    while (NextAnimationFrame(BackgroundBuffer) > 0) continue;
    EXPECT_LT(MeanError(busy, BackgroundBuffer), coarseError / 2);
    // An overlay cannot have a last frame of its own quality, and the constructor refuses the
    // pair.
    EXPECT_THROW(MvqClipWriter({.overlay = true, .lastQuality = 95}), BakeError);
}

TEST_F(MvqWriter, SlowFadesAreNotLost) {
    std::vector<Image> frames;
    // Each step of 2 is only 0.24 of a 5-bit level. A writer that compared a frame with the one
    // before might skip every step and end 16 * 31 / 255 = 1.9 levels off, well above the limit
    // below.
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
        // Rows 100 to 199 are opaque, and in 200 to 299 alpha changes at every pixel. Below, runs
        // of y % 9 + 1 pixels step through 0, 85, 170 and 255: in row 303 they are 7 pixels long.
        return y < 200 ? 255 : y < 300 ? x * 37 % 256 : x / (y % 9 + 1) % 4 * 85;
    };
    const Image red = Paint([&](int x, int y) {
        // Alpha below 8 is level 0 of 32, which shows nothing, so such pixels are drawn wholly
        // clear.
        return alpha(x, y) < 8 ? Rgba{} : Rgba{255, 0, 0, Byte(alpha(x, y))};
    });
    // 31 is pure blue, so the red overlay shows in one channel and what remains of the background
    // in another.
    BackgroundBuffer.pixels.fill(31);
    OpenClip({Plain({}), red}, {.overlay = true});
    ASSERT_EQ(NextAnimationFrame(BackgroundBuffer), 1);
    for (int i = 0; i < ScreenPixels; ++i) {
        // Alpha 170 is level 21: red is 31 * 22 / 32 = 21 and blue 31 * 11 / 32 = 10. Level 0
        // leaves the blue whole, and level 31 leaves none.
        const int level = alpha(i % 640, i / 640) / 8;
        ASSERT_EQ(BackgroundBuffer.pixels[i], 31 * (level + 1) / 32 << 10 | 31 * (32 - level) / 32) << i;
    }
}

// The house style: turbulence, soft gradients, bevelled gold and lettering.
constexpr std::string_view PaintedArt =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480">
<defs><filter id="n" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".006" numOctaves="5" seed="4"/><feColorMatrix values="0 0 0 0 .35  0 0 0 0 .25  0 0 0 0 .7  1.6 0 0 0 -.6"/></filter>
<filter id="g"><feGaussianBlur in="SourceAlpha" stdDeviation="1.6" result="b"/><feSpecularLighting in="b" surfaceScale="4" specularConstant="1" specularExponent="14" lighting-color="#fff3c8" result="s"><feDistantLight azimuth="235" elevation="40"/></feSpecularLighting><feComposite in="s" in2="SourceAlpha" operator="in"/><feComposite in2="SourceGraphic" operator="arithmetic" k2="1" k3="1"/></filter>
<radialGradient id="b" cx=".38" cy=".32"><stop offset="0" stop-color="#fff" stop-opacity=".55"/><stop offset=".5" stop-color="#6fd3e0" stop-opacity=".08"/><stop offset="1" stop-color="#6fd3e0" stop-opacity=".5"/></radialGradient></defs>
<rect width="640" height="480" fill="#070818"/><rect width="640" height="480" filter="url(#n)"/>
<circle cx="320" cy="260" r="130" fill="url(#b)"/><g filter="url(#g)" fill="#b98a2e"><circle cx="320" cy="260" r="160" fill="none" stroke="#b98a2e" stroke-width="9"/>
<text x="320" y="75" text-anchor="middle" font-family="Linux Libertine O" font-size="60">VANTERIS</text><text x="320" y="290" text-anchor="middle" font-family="Symbola" font-size="70">☥🜂☿🐉</text></g></svg>)svg";

// Error in 5-bit levels of one channel at a pixel, decoded less drawn.
double ChannelError(const Image& image, const ScreenBuffer& shown, int i, int channel) {
    // Shifts by 10 for red, 5 for green and 0 for blue.
    const int shift = 10 - 5 * channel;
    const std::uint8_t drawn = channel == 0   ? image.pixels[i].r
                               : channel == 1 ? image.pixels[i].g
                                              : image.pixels[i].b;
    return (shown.pixels[i] >> shift & 31) - drawn * 31 / 255.0;
}

TEST_F(MvqWriter, PaintedArtComesBackWithoutBlockEdges) {
    const Image art = RenderSvg(PaintedArt).image;
    ShowStill(art);
    EXPECT_LT(MeanError(art, BackgroundBuffer), 1.0);

    // A block edge is a step in the error between two neighbours that straddle a block's border.
    for (int channel = 0; channel < 3; ++channel) {
        // Index 0 gathers the pairs inside a block, and index 1 those across a border.
        double across[2] = {}, count[2] = {};
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x + 1 < 640; ++x) {
                const int i = y * 640 + x;
                // The neighbour to the right and the one below. The loop over x stops one short,
                // so the right one is in the same row, and the next line drops those below the
                // last row.
                for (const int j : {i + 1, i + 640}) {
                    if (j >= ScreenPixels) continue;
                    // Blocks are 8 pixels wide and high, so columns 7 and 8 are on either side of
                    // a border.
                    const bool border = j == i + 1 ? x % 8 == 7 : y % 8 == 7;
                    // Taking errors rather than colours cancels the edges of the drawing itself
                    // and leaves those that the coding added.
                    across[border] += std::abs(ChannelError(art, BackgroundBuffer, j, channel) -
                                               ChannelError(art, BackgroundBuffer, i, channel));
                    ++count[border];
                }
            }
        }
        const double inside = across[0] / count[0], border = across[1] / count[1];
        // Steps at borders may exceed those inside by a fifth, since the error varies from pixel
        // to pixel there too.
        EXPECT_LT(border, inside * 1.2) << channel;
    }
}

}  // namespace
}  // namespace vanteris::bake
