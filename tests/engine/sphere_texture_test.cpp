/*
 * Wraps a small numbered texture round a sphere, draws it as a disc, and reads from the pixels
 * which texel landed where. Palette entry i packs to pixel i and texel i holds index i, so a drawn
 * value names its texel: row * 16 + column. Later tests change the texture, palette or key colour
 * of the fixture's sphere and draw again, so their steps depend on order. Damaged files and the
 * screenshot writer are tried as well.
 */
#include "engine/sphere_texture.h"

#include <climits>

#include "base/sphere_geometry.h"
#include "engine/blend.h"
#include "engine/canvas.h"
#include "support/game_folder.h"
#include "support/mutate.h"

namespace vanteris::test {
namespace {

// 16 x 8 texels that each show their own number as a pixel.
Bytes NumberedTga(int depth = 8, int width = 16) {
    ByteWriter file;
    file.Padding(12);
    file.Int16(width);
    file.Int16(8);
    file.Int16(depth);
    for (int i = 0; i < 256; ++i) {
        // The three bytes go out blue first. i % 32 fills the blue bits and i / 32 the green ones
        // above them, so the packed entry equals i.
        for (int component : {i % 32, i / 32, 0}) file.Int8(component << 3);
    }
    for (int i = 0; i < 128; ++i) file.Int8(i);
    return file.Release();
}

class SphereTextureTest : public CanvasTest {
protected:
    std::vector<int> TexelsOf(int index) const {
        std::vector<int> found;
        for (int i = 0; i < 128; ++i) {
            if (sphere.Image().texels[i] == index) found.push_back(i);
        }
        return found;
    }

    SphereTexture sphere{*ReadTga(NumberedTga()), 8, 8};
};

TEST_F(SphereTextureTest, OnlyWholeEightBitPicturesLoad) {
    const GameFolder folder;
    folder.Write("GOOD.TGA", NumberedTga());
    EXPECT_TRUE(SphereTexture::Load("good.tga", 8, 8));
    EXPECT_FALSE(SphereTexture::Load("none.tga", 8, 8));
    EXPECT_FALSE(ReadTga(NumberedTga(24)));
    EXPECT_FALSE(ReadTga(NumberedTga(8, 0)));
    // 200 x 8 texels need 1600 bytes, but 128 follow the palette.
    EXPECT_FALSE(ReadTga(NumberedTga(8, 200)));
}

TEST_F(SphereTextureTest, TheDiscShowsHalfTheTextureAndTurns) {
    sphere.Draw(canvas, 0, 0);
    EXPECT_EQ(Shape({0, 0, 9, 3}), "......... ..#####.. .#######.");
    // Along the equator, row 4, the column is 4 + 4 asin(dx) / (pi / 2); down the middle the rows go
    // likewise.
    EXPECT_EQ(Grab({0, 4, 8, 1}), (Pixels{Grey, 65, 66, 67, 68, 68, 69, 70}));
    EXPECT_EQ(Grab({4, 1, 1, 7}), (Pixels{20, 36, 52, 68, 68, 84, 100}));

    // A turn is 16 texels, so Pi moves the centre from 68 to 76. -Pi / 2 counts as 12 forward, and
    // 68 + 12 = 80 runs on into the next row. Whole turns change nothing.
    for (auto [angle, centre] : {std::pair{Pi, 76}, {-Pi / 2, 80}, {4 * Pi, 68}}) {
        sphere.SetRotation(angle);
        sphere.Draw(canvas, 0, 0);
        EXPECT_EQ(canvas.At(4, 4), centre);
    }
}

TEST_F(SphereTextureTest, ReadsBeyondTheLastTexelWrap) {
    SphereTexture large(*ReadTga(NumberedTga()), 100, 100);
    large.SetRotation(-Pi / 8);
    large.Draw(canvas, 0, 0);
    // Row 7, column 4, moved on by 15 is texel 131, past the last one, and comes round to 3.
    EXPECT_EQ(canvas.At(50, 99), 7 * 16 + 4 + 15 - 128);
}

TEST_F(SphereTextureTest, KeyBlendAndVeil) {
    const auto centreAfter = [&](auto draw) {
        Clear();
        draw();
        return canvas.At(4, 4);
    };
    const auto blended = [&](float alpha) {
        return centreAfter([&] { sphere.DrawBlended(canvas, 0, 0, alpha); });
    };
    const auto shaded = [&](Pixel tint) {
        return centreAfter([&] { sphere.DrawShaded(canvas, 0, 0, tint); });
    };
    sphere.Fill(128);
    sphere.SetPaletteEntry(128, Pack({31, 0, 16}));
    // Alpha is the share of the canvas, whose components are 16: red is 31 * 0.3 + 16 * 0.7 =
    // 20.5, cut to 20.
    EXPECT_EQ(blended(0.7F), Pack({20, 11, 16}));
    EXPECT_EQ(blended(0), Pack({31, 0, 16}));
    EXPECT_EQ(blended(1), Grey);
    // The veil is the mean of canvas and tint, not of the texture's colour: (16 + 31) / 2 = 23 and
    // (16 + 0) / 2 = 8.
    EXPECT_EQ(shaded(Pack({31, 0, 1})), Pack({23, 8, 8}));
    EXPECT_EQ(Shape({0, 6, 8, 2}), ".####### ........");
    // Adjusted components stop at 0 and 31: 31 + 5 stays 31, 0 - 5 stays 0, and 16 - 6 gives 10.
    sphere.AdjustPaletteEntry(128, {5, -5, -6});
    EXPECT_EQ(blended(0), Pack({31, 0, 10}));

    sphere.SetPaletteEntry(128, 0);
    EXPECT_EQ(blended(0.7F), Grey) << "blending skips the key colour even while it is off";
    EXPECT_EQ(blended(0), 0);
    sphere.SetKeyColour(0);
    EXPECT_EQ(blended(0), Grey);
    // A tint of 0 paints plain 0, where a mean with the canvas would leave 8 in each component.
    EXPECT_EQ(shaded(0), 0);
    sphere.Fill(7);
    EXPECT_EQ(shaded(0x7FFF), Grey);
}

TEST_F(SphereTextureTest, PlottingWrapsOverThePolesAndRoundTheSeam) {
    sphere.Fill(0);
    // Past a pole the row is mirrored and the column moves half a turn: (1, 8) lands on row 7,
    // column 9, and (12, -1) on row 1, column 4. -33 wraps to column 15. Rows still outside after
    // mirroring, such as 16 and -8, plot nothing.
    for (auto [u, v] : {std::pair{1, 8}, {12, -1}, {-33, 2}, {0, 16}, {0, -8}, {INT_MAX, INT_MIN}})
        sphere.PlotTexel(u, v, 5);
    EXPECT_EQ(TexelsOf(5), (std::vector{16 + 4, 32 + 15, 112 + 9}));
}

TEST_F(SphereTextureTest, ALaterDiscCoversAnEarlierOnEvenColumnsOnly) {
    sphere.Fill(0);
    sphere.PaintDisc(0, 0, 1, 1.5 * Pi / 8);
    EXPECT_EQ(TexelsOf(1), (std::vector{52, 67, 68, 69, 84}));
    // The huge radius reaches the whole texture, yet 67 and 69, in columns 3 and 5, keep the first
    // disc's index.
    sphere.PaintDisc(0, 0, 2, 1e300);
    EXPECT_EQ(TexelsOf(1), (std::vector{67, 69}));
}

TEST_F(SphereTextureTest, MutatedTexturesAreRefusedOrDrawnWithinBounds) {
    int accepted = 0;
    for (unsigned seed = 0; seed < 2000; ++seed) {
        // Mutating the header alone, every other time, reaches odd sizes.
        Bytes file = NumberedTga();
        const Bytes mutated = Mutate(ByteView(file).first(seed % 2 ? 18 : file.size()), seed);
        // Either the 18 header bytes or the whole file is removed, to be replaced by its mutated
        // form.
        file.erase(file.begin(), seed % 2 ? file.begin() + 18 : file.end());
        file.insert(file.begin(), mutated.begin(), mutated.end());
        std::optional<IndexedImage> image = ReadTga(file);
        if (!image) continue;
        ++accepted;
        SphereTexture texture(std::move(*image), seed % 23, seed % 19);
        texture.SetRotation(seed - 1000.0);
        texture.PaintDisc(seed * 1e7, seed % 5 - 2.0, 9, 0.3);
        texture.Draw(canvas, -5, -5);
        texture.DrawShaded(canvas, 630, 470, 0x7FFF);
    }
    EXPECT_GT(accepted, 500);
}

TEST_F(SphereTextureTest, AScreenshotIsWrittenBottomUp) {
    const GameFolder folder;
    folder.Write("TMP\\SHOT.TGA", "");
    // The bottom left pixel comes first after the 18-byte header, as blue, green, red: 1, 2, 31
    // times 8 is 8, 16, 248.
    canvas.At(0, 479) = Pack({31, 2, 1});
    ASSERT_TRUE(SaveScreenshotTga("TMP\\SHOT.TGA", canvas));
    const std::string file = folder.Read("TMP\\SHOT.TGA");
    EXPECT_EQ(file.size(), 18U + 3 * ScreenPixels);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 21),
              (Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 2, 0xE0, 1, 24, 0, 8, 16, 248}));
}

}  // namespace
}  // namespace vanteris::test
