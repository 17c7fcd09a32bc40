/*
 * Bakes small pictures into sprites, clips, textures and layouts, then compares the bytes or the
 * pixels read back with expected ones. Some tests build a Picture in memory and call WriteSprite
 * directly, while others store an SVG with Source and bake it with Make. DecodeFrames shows
 * results over a White backdrop, and ReadSprite, ReadTga and ReadCityLayout check that the engine
 * accepts them.
 */
#include <algorithm>

#include "bake/colour.h"
#include "bake/layout_writer.h"
#include "bake/show/decoding.h"
#include "bake/sprite_writer.h"
#include "bake/svg/render.h"
#include "bake/workshop.h"
#include "engine/city_layout.h"
#include "engine/sprite.h"
#include "engine/tga.h"

namespace vanteris::bake {
namespace {

using Pictures = Workshop;

constexpr Rgba White = {255, 255, 255, 255};
constexpr Rgba Red = {255, 0, 0, 255};

// The largest gap in a single channel, with alpha left out: White against Red gives 255.
int Difference(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

TEST_F(Pictures, SpriteHasTheLayoutOfTheFormat) {
    Picture picture{Image(66, 1), -2, 3};
    picture.image.At(64, 0) = Red;
    picture.image.At(65, 0) = {0, 0, 255, 132};
    const Bytes expected = {0xB0, 0, 1, 0, 4, 0,  0, 0,    66, 0,    1,    0,  0xFE, 0xFF, 3,
                            0,    0, 0, 0, 0, 63, 1, 0x41, 0,  0x7C, 0x81, 16, 16,   0};
    EXPECT_EQ(WriteSprite({&picture, 1}, {.dither = Dither::None}), expected);
}

// A colour above its level would carry into the next component, and show as a dark speck on white.
TEST_F(Pictures, ThousandsOfTranslucentColoursBlendTrulyInEveryFormat) {
    Picture picture{Image(128, 64)};
    for (int y = 0; y < 64; ++y) {
        // Green follows x and alpha follows y, so no two of the 8192 pixels are alike. Alpha runs
        // from 3 to 255, so none is wholly clear.
        for (int x = 0; x < 128; ++x) {
            picture.image.At(x, y) = {255, std::uint8_t(2 * x), std::uint8_t(x % 16 * 17),
                                      std::uint8_t(4 * y + 3)};
        }
    }
    for (const auto& [format, tolerance] : {std::pair{SpriteFormat::Colour, 17},
                                            {SpriteFormat::Tintable, 64},
                                            {SpriteFormat::Recolourable, 64},
                                            {SpriteFormat::Indexed, 64}}) {
        const Bytes file = WriteSprite({&picture, 1}, {format});
        const Image shown = DecodeFrames("a.spr", file, White).at(0).image;
        int worst = 0;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
            const Rgba pixel = picture.image.pixels[i];
            // The truth is the full-precision blend over the same White that DecodeFrames used.
            // Alpha 3 weighs 3 / 255 = 0.012, which is all but white.
            worst = std::max(worst, Difference(shown.pixels[i], Mix(White, pixel, pixel.a / 255.0)));
        }
        EXPECT_LE(worst, tolerance);
        const SpritePtr sprite = ReadSprite(file);
        EXPECT_TRUE(sprite && sprite->HasColours());
        EXPECT_EQ(sprite->IsGlyph(),
                  format == SpriteFormat::Tintable || format == SpriteFormat::Recolourable);
    }
    const SpritePtr mask = ReadSprite(WriteSprite({&picture, 1}, {SpriteFormat::Mask}));
    EXPECT_TRUE(mask && mask->IsGlyph() && !mask->HasColours());
}

TEST_F(Pictures, DitheringKeepsTheMeanBetweenTwoLevels) {
    for (Dither dither : {Dither::Noise, Dither::Ordered}) {
        double sum = 0;
        for (Shade shade : ToShades(Image(32, 32, {0, 0, 85, 255}), dither)) sum += shade.colour;
        // Blue 85 lies at 85 * 31 / 255 = 10.33 on a scale of 31 levels. Plain rounding would give
        // 10 everywhere and miss by 0.33, so about a third of the 1024 pixels must be 11.
        EXPECT_NEAR(sum / 1024, 85 * 31 / 255.0, 0.06);
    }
}

TEST_F(Pictures, TheHotSpotFollowsTheOriginThroughTrimming) {
    Source("a.svg", R"(<svg viewBox="-10 -20 40 40"><rect id="a" x="2" y="-5" width="6" height="4"/>
                       <rect x="-9" width="1" height="1"/></svg>)");
    const auto frames = DecodeFrames(
        "a.spr", Make("sprite A\n draw a.svg\n draw a.svg#a trim=yes\n draw a.svg#a trim=yes hot=centre"),
        White);
    ASSERT_EQ(frames.size(), 3U);
    // The viewBox starts at -10,-20, so the origin is 10,20 pixels into the whole picture. Trimmed
    // to the rectangle at 2,-5 it lies at -2,5, outside the frame, and hot=centre replaces it with
    // half of 6x4.
    EXPECT_EQ(frames[0].remark, "40x40 @10,20");
    EXPECT_EQ(frames[1].remark, "6x4 @-2,5");
    EXPECT_EQ(frames[2].remark, "6x4 @3,2");
}

TEST_F(Pictures, LayersDrawWhatGroupsWould) {
    // The opening comes without its closing bracket, because the shared transform is appended as
    // its last attribute.
    const auto draw = [](const std::string& opening, const std::string& closing) {
        return RenderSvg(
                   R"-(<svg viewBox="-8 -8 32 16" fill="#00f"><defs><rect id="r" width="4" height="2"/></defs>
                   <rect x="-8" y="-8" width="32" height="16" fill="#f00"/>)-" +
                       opening + R"-( transform="translate(6 -4) rotate(90 1 0)"><use href="#r"/>)-" +
                       closing + R"(<rect x="5" y="-5" width="1" height="1" fill="#fff"/></svg>)",
                   {.oversample = 2})
            .image;
    };
    EXPECT_EQ(draw("<layer box='-1 -1 6 4'", "</layer>"), draw("<g", "</g>"));
    // The transform puts the rectangle at x 5 to 7 and y -5 to -1. Pixel 14,5 is the point 6,-3 in
    // it, clear of the white square, and adding a fifth of blue to red gives 255 * 0.2 = 51.
    EXPECT_EQ(draw("<layer blend='add' opacity='.2'", "</layer>").At(14, 5), (Rgba{255, 0, 51, 255}));
}

TEST_F(Pictures, WhatWouldSilentlyVanishIsAFault) {
    for (const char* content : {"<g fill='url(#gone)'/>", "<g>", "<layer transform='spin(3)'><g/></layer>"}) {
        EXPECT_THROW(RenderSvg(std::string("<svg width='4' height='4'>") + content + "</svg>"), BakeError)
            << content;
    }
}

TEST_F(Pictures, AnOverlayClipMovesOverTheBackdrop) {
    Source("a.svg", R"-(<svg width="640" height="480"><layer transform="translate({64 * frame})">
                        <rect width="32" height="32" fill="#f00"/></layer></svg>)-");
    const auto frames = DecodeFrames("a.mvq", Make("clip A\n overlay = yes\n draw a.svg frames=2"), White);
    ASSERT_EQ(frames.size(), 2U);
    // The square covers x 0 to 32 in frame 0 and 64 to 96 in frame 1, so x = 80 is backdrop first
    // and red afterwards.
    EXPECT_EQ(frames[0].image.At(80, 16), White);
    EXPECT_LE(Difference(frames[1].image.At(80, 16), Red), 9);
}

TEST_F(Pictures, TheGameReadsTexturesAndLayouts) {
    Source("a.svg", R"(<svg width="4" height="2"><rect width="4" height="1" fill="#f00"/>
                       <rect y="1" width="1" height="1" fill="#00f" opacity=".4"/></svg>)");
    EXPECT_EQ(DecodeFrames("a.tga", Make("texture A\n draw a.svg"), White).at(0).image.At(3, 0), Red);
    // Only coverage is kept: the red row is 255 throughout, and the blue pixel at opacity .4 gives
    // 0.4 * 255 = 102.
    EXPECT_EQ(ReadTga(Make("texture A\n format = opacity\n draw a.svg"))->texels,
              (Bytes{255, 255, 255, 255, 102, 0, 0, 0}));

    const ObjetVille object = ReadCityLayout(WriteLayout({{{301, -5, 7, 2}}})).at(0);
    EXPECT_EQ(std::tuple(object.sIdSprite, object.sX, object.sY, object.sCouche), std::tuple(301, -5, 7, 2));
    // 40000 is past 32767, the most a signed 16-bit number holds, and must be refused rather than
    // wrapped.
    EXPECT_THROW(WriteLayout({{{1, 40000, 0, 0}}}), BakeError);
}

}  // namespace
}  // namespace vanteris::bake
