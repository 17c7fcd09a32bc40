/*
 * Pins down the small value helpers that other code builds on: byte order, saturating arithmetic,
 * text formatting and conversion, random names and sphere measures. Random state and city
 * scrolling are globals, so the tests that use them seed the generator or put the scroll position
 * back.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/bytes.h"
#include "base/names.h"
#include "base/random.h"
#include "base/saturate.h"
#include "base/sphere_geometry.h"
#include "base/text.h"

namespace vanteris {
namespace {

TEST(Bytes, AreLittleEndianAndReadsStopAtTheEnd) {
    ByteWriter writer;
    writer.Int16(-2);
    writer.Text(FixedText<4>("abcdef"));
    writer.Double(1.0);
    // 2 + 4 + 8 bytes: the text field keeps three letters and a closing zero, and 1.0 ends in F0
    // 3F.
    EXPECT_EQ(writer.Written(), (Bytes{0xFE, 0xFF, 'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));

    ByteReader reader(writer.Written());
    FixedText<2> unterminated;
    EXPECT_EQ(reader.I16(), -2);
    reader.Text(unterminated);
    EXPECT_EQ(unterminated.view(), "ab");
    // Three of the 14 bytes are left, too few for a U32, so it reads as 0 and the reader fails.
    // Seeking back does not lift the failure.
    reader.Seek(11);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.U32(), 0U);
    reader.Seek(0);
    EXPECT_FALSE(reader.Ok());
}

TEST(Saturate, SticksAtTheLimits) {
    EXPECT_EQ(Saturate(-2.9), -2);
    EXPECT_EQ(Saturate(1e30), INT_MAX);
    EXPECT_EQ(Saturate(std::nan("")), 0);
    EXPECT_EQ(SatSub(INT_MIN, 1), INT_MIN);
    // The product, 6,000,000,000, does not fit an int, so it has to be formed in a wider type
    // before the division.
    EXPECT_EQ(MulDiv(2'000'000'000, 3, 4), 1'500'000'000);
    int total = 5;
    AddTo(total, LLONG_MAX);
    EXPECT_EQ(total, INT_MAX);
}

TEST(Text, FormatsByTheArgumentsRealTypes) {
    EXPECT_EQ(Format("HPA%03d01 %-3s|%3s|%.2s", 7, "a", FixedText<4>("b"), std::string("cde")),
              "HPA00701 a  |  b|cd");
    EXPECT_EQ(Format("%f %.1f %05d %+ld %X %c 9%%", 0.5, 2, -42, 3, -1, 'z'),
              "0.500000 2.0 -0042 +3 FFFFFFFF z 9%");
    // A number under %s and a text under %d print as what they are, a missing argument prints as
    // nothing, and %n stays plain text.
    EXPECT_EQ(Format("%s, %d, %s, %n, 5 % of 7%", 1, "two"), "1, two, , %n, 5 % of 7%");
}

TEST(Text, SplitsAndReadsNumbers) {
    EXPECT_EQ(Split(",a,,b c,", ","), (std::vector<std::string_view>{"a", "b c"}));
    EXPECT_EQ(Trim(" \t "), "");
    for (auto [text, value] :
         {std::pair{" -12x", -12}, {"+7", 7}, {"x1", 0}, {"", 0}, {"99999999999", INT_MAX}}) {
        EXPECT_EQ(LeadingInt(text), value) << text;
    }
}

TEST(Text, ConvertsBetweenUtf8AndTheGamesCode) {
    EXPECT_EQ(FromUtf8("é€œ"), "\xE9\x80\x9C");
    EXPECT_EQ(ToUtf8("\xE9\x80\x9C"), "é€œ");
    // The unknown sign, the lead byte without its continuation and the overlong pair give one
    // question mark each; the z after the broken lead byte survives.
    EXPECT_EQ(FromUtf8("a☥\xC3z\xC0\xAF"), "a??z?");
    EXPECT_FALSE(platform::TryFromUtf8("☥"));
}

TEST(Names, TakeOneDrawALetter) {
    // Seed 1 draws 41, 18467, 6334, 26500, 19169: consonant 1, vowel 5, consonant 14, vowel 4, consonant 9.
    SeedRand(1);
    EXPECT_EQ(fnNomAleatoire(GenreNom::Dieu), "Cysum");
    // The sixth draw of seed 1, which proves that the five-letter name took five.
    EXPECT_EQ(Rand(), 15724);
    EXPECT_EQ(fnNomAleatoire(GenreNom::Ville).size(), 13U);
    EXPECT_EQ(fnNomAleatoire(static_cast<GenreNom>(0)).size(), 7U);
}

TEST(SphereGeometry, KeepsItsOwnMeasures) {
    EXPECT_EQ(RadiansToHalfDegrees(Pi), 360);
    // About 540 half degrees, which comes out 720 lower, at -180; the negative counterpart below
    // is not wrapped.
    EXPECT_EQ(RadiansToHalfDegrees(1.501 * Pi), -180);
    EXPECT_EQ(RadiansToHalfDegrees(-1.501 * Pi), -540);
    // (1, 0, 1) to (0, 0, 0).
    EXPECT_NEAR(SquaredSphereDistance(0, Pi / 2, 100, 0), 2, 1e-9);
    EXPECT_EQ(ProjectSphereX(-1, 0, 0), 0);
    EXPECT_EQ(ProjectSphereX(1, 0, 3), 320 + 168);
    EXPECT_EQ(ProjectSphereY(0, -1, 0), 240 - 92);

    EXPECT_EQ(ScaleByScrollDistance(8, 5), 5);
    // Offsets of 300 and 400 make a distance of 500; at the origin above, the value came back
    // unscaled.
    iDecalVilleX += 300;
    iDecalVilleY -= 400;
    EXPECT_EQ(ScaleByScrollDistance(8, 5), 500 * 5 * 50 / 7608);
    iDecalVilleX = CityScrollOriginX;
    iDecalVilleY = CityScrollOriginY;
}

}  // namespace
}  // namespace vanteris
