/*
 * Pins the block decoder of MVQ video to exact numbers: quantisation tables, zigzag order, inverse
 * transform and token stream. Streams are written as hex digits. A block has three components,
 * luminance first, and a component is a signed byte, then tokens that fill the other 63 places or
 * stop early with a 0. Four of the tests send such text through Decode and compare whole blocks of
 * pixels.
 */
#include "engine/video/mvq_dct.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/mvq_streams.h"

namespace vanteris {
namespace {

using test::Repeated;

// Gives nullopt when the decoder refuses the stream, so a refusal cannot be mistaken for a block
// of some colour.
std::optional<MvqBlockPixels> Decode(const std::string& digits, const MvqQuantTables& quant,
                                     MvqPixelFormat format = MvqPixelFormat::Rgb555) {
    const Bytes bytes = test::PackNibbles(digits);
    MvqNibbleReader nibbles(bytes);
    MvqBlockPixels pixels;
    return MvqDecodeDctBlock(nibbles, quant, format, pixels) ? std::optional(pixels) : std::nullopt;
}

// One factor everywhere; 128 makes a stored 1 worth one level of grey.
MvqQuantTables EvenTables(int factor) {
    MvqQuantTables tables;
    for (MvqPlane& table : tables) table.fill(factor);
    return tables;
}

std::vector<int> Start(const MvqPlane& plane, int count) { return {plane.begin(), plane.begin() + count}; }

TEST(MvqDct, QuantisationFollowsTheQuality) {
    // The first entry falls from 160 at quality 10 to 32 at 50 and 16 at 75, then stops. A floor
    // holds it there: at 100 the luminance and chrominance tables begin with the same four
    // numbers.
    const struct {
        int quality;
        std::vector<int> luminance, chrominance;
        int last;
    } cases[] = {
        {10, {160, 152, 130, 188, 240, 314, 276, 140}, {170, 249, 313, 552}, 38},
        {50, {32, 30, 26, 37, 48, 62, 55, 33}, {34, 49, 62, 110}, 15},
        {75, {16, 22, 20, 18, 24, 31, 28, 17}, {18, 24, 31, 56}, 7},
        {100, {16, 22, 20, 18, 16, 12, 8, 4}, {16, 22, 20, 18}, 1},
    };
    for (const auto& c : cases) {
        const MvqQuantTables tables = MvqBuildQuantTables(c.quality);
        EXPECT_EQ(Start(tables[0], 8), c.luminance);
        EXPECT_EQ(Start(tables[1], 4), c.chrominance);
        EXPECT_EQ(tables[2], tables[1]);
        EXPECT_EQ(tables[0][63], c.last);
    }
    // Qualities outside 1 to 100 are pulled to the nearer end.
    EXPECT_EQ(MvqBuildQuantTables(0), MvqBuildQuantTables(1));
    EXPECT_EQ(MvqBuildQuantTables(INT_MAX), MvqBuildQuantTables(100));
}

TEST(MvqDct, ZigzagWalksTheDiagonalsInTurn) {
    int k = 0;
    for (int sum = 0; sum < 15; ++sum) {
        for (int i = std::max(0, sum - 7); i <= std::min(sum, 7); ++i) {
            // Odd diagonals run downwards and even ones upwards. Diagonal 1 gives row 0, then row
            // 1, so places 1 and 2 are 1 and 8. The bounds of i keep both row and column within 0
            // to 7.
            const int row = sum % 2 == 1 ? i : sum - i;
            EXPECT_EQ(MvqZigzag[k++], 8 * row + sum - row);
        }
    }
}

// In the first case 0A is 10, times a factor of 32 is 320, or 2.5 levels of 128. Added to the
// middle, that is 16 + 2 = 18 in five bits and 32 + 5 = 37 in six. At the bright end red and blue
// reach 31, while green stops at 30, or at 62 in Rgb565.
TEST(MvqDct, FlatBlocksGiveTheirColour) {
    const struct {
        int quality;
        const char* nibbles;
        int red, green5, green6, blue;
    } cases[] = {
        {50, "0A0 000 000", 18, 18, 37, 18},  {100, "7F0 000 000", 31, 30, 62, 31},
        {100, "800 000 000", 0, 0, 0, 0},     {50, "000 EC0 140", 24, 13, 27, 5},
        {100, "000 FE0 FF0", 16, 16, 32, 15},  // both colour terms truncate to 0
        {100, "FF0 FE0 000", 15, 15, 31, 15}, {1, "000 7F0 800", 0, 30, 62, 31},
    };
    for (const auto& c : cases) {
        MvqBlockPixels expected;
        expected.fill(c.red << 10 | c.green5 << 5 | c.blue);
        EXPECT_EQ(Decode(c.nibbles, MvqBuildQuantTables(c.quality)), expected) << c.nibbles;
        expected.fill(c.red << 11 | c.green6 << 5 | c.blue);
        EXPECT_EQ(Decode(c.nibbles, MvqBuildQuantTables(c.quality), MvqPixelFormat::Rgb565), expected);
    }
}

// These are not rounded cosines. In the third line the true ratio would make the second value
// about 6.6, and 8 is wanted, so a more exact transform fails here.
TEST(MvqDct, TransformUsesTheCoarseMultipliers) {
    const std::vector<int> lines[] = {
        {16, 16, 16, 16, 16, 16, 16, 16},     {16, 14, 10, 3, -3, -10, -14, -16},
        {16, 8, -8, -16, -16, -8, 8, 16},     {16, -6, -18, -12, 12, 18, 6, -16},
        {16, -16, -16, 16, 16, -16, -16, 16}, {16, -26, 2, 28, -28, -2, 26, -16},
        {16, -40, 40, -16, -16, 40, -40, 16}, {16, -46, 70, -83, 83, -70, 46, -16},
    };
    for (int k = 0; k < 8; ++k) {
        MvqPlane plane{};
        plane[k] = 16;
        MvqIdct8x8(plane, MvqPassOrder::ColumnsFirst);
        EXPECT_EQ(Start(plane, 8), lines[k]) << k;
    }
}

// With a factor of 1, a 1 at row 1, column 1 rounds differently in the two orders. A stored zero changes no
// sum but marks its row and column.
TEST(MvqDct, PassOrderComparesTheMarksAsSignedBytes) {
    MvqQuantTables quant = EvenTables(1);
    const auto blues = [&](MvqPassOrder order) {
        MvqPlane plane{};
        plane[9] = 1;
        MvqIdct8x8(plane, order);
        // With a factor of 1 the results stay far below a whole level of 128, so only the sign
        // shows: below zero rounds down to 15, the rest gives the middle, 16.
        for (int& value : plane) value = value < 0 ? 15 : 16;
        return plane;
    };
    ASSERT_NE(blues(MvqPassOrder::ColumnsFirst), blues(MvqPassOrder::RowsFirst));

    // Take bit n for row or column n. Rows go first when the columns' mark is the larger. Row 7
    // sets the sign bit of the rows' mark, making it negative and thus smaller; column 7 does the
    // same to the columns' mark. The 6 before the mark stores its 1 at place 4, which is row 1,
    // column 1.
    const std::pair<const char*, MvqPassOrder> cases[] = {
        {"", MvqPassOrder::ColumnsFirst},
        {"F00", MvqPassOrder::RowsFirst},            // column 2
        {"EEEE F00", MvqPassOrder::ColumnsFirst},    // row 3
        {"111111 F00", MvqPassOrder::RowsFirst},     // row 7
        {"1111EEE F00", MvqPassOrder::ColumnsFirst}  // column 7
    };
    for (const auto& [mark, order] : cases) {
        const MvqBlockPixels pixels = Decode(std::string("00 6") + mark + "0 000 000", quant).value();
        for (int i = 0; i < 64; ++i) ASSERT_EQ(pixels[i] & 31, blues(order)[i]) << mark;
    }
}

// E skips a place and F stores the byte that follows. After 8 or 9 a digit packs the skips less
// one in its high two bits and a count in its low two. For 85 B7, the 5 means two skips and three
// values; B7 is 10 11 01 11 in pairs, read as -2, -1, 2 with the last pair unused.
TEST(MvqDct, EveryTokenEqualsItsSpellingInSkipsAndBytes) {
    const std::pair<const char*, const char*> cases[] = {
        {"1", "EEEEE"},
        {"2", "E F01"},
        {"3", "E FFF"},
        {"4", "EE F01"},
        {"5", "EE FFF"},
        {"6", "EEE F01"},
        {"7", "EEE FFF"},
        {"80 1", "E F01 F02"},
        {"85 B7", "EE FFE FFF F02"},
        {"8F 1BE", "EEEE F01 F02 FFE FFF FFF"},
        {"90 7", "E F08"},
        {"9B 08F3", "EEE F01 FF8 FFF F04"},
        {"A 6", "F02 FFE"},
        {"B 9", "FF9"},
        {"C 2D", "F03 FFD"},
        {"D 45A", "F05 F06 FFA"},
    };
    const auto decode = [](const std::string& tokens) {
        // The closing F01 marks the place where the token stopped, so a token that only skips,
        // such as 1, still changes the picture.
        return Decode("00" + tokens + "F01 0 000 000", EvenTables(128)).value();
    };
    for (const auto& [token, spelling] : cases) {
        EXPECT_EQ(decode(token), decode(spelling)) << token;
        EXPECT_NE(decode(token), decode("")) << token;
    }
}

TEST(MvqDct, OnlyAStoreInTheLastPlaceEndsAComponent) {
    const MvqQuantTables quant = MvqBuildQuantTables(50);
    const MvqBlockPixels expected = Decode("0A0 EC0 140", quant).value();
    // The first byte takes place 0. The 63 stores fill places 1 to 63 and need no closing 0, while
    // the 12 skip tokens pass 60 places and do need one, even when further skips run beyond the
    // end.
    const std::string full = Repeated("F00", 63), skips = Repeated("1", 12);
    EXPECT_EQ(Decode("0A" + full + "EC" + full + "14" + full, quant), expected);
    EXPECT_EQ(Decode("0A" + skips + "EEE 0 EC" + skips + "11 0 140", quant), expected);

    EXPECT_FALSE(Decode("0A" + skips + "EEE F00 0 000 000", quant));
    // Here two places are skipped after the 60, so the first value of the pair fits in place 63
    // and the second has nowhere to go.
    EXPECT_FALSE(Decode("0A" + skips + "EE A0 0 000 000", quant));
    EXPECT_FALSE(Decode("0A0 EC0 14", quant));
}

}  // namespace
}  // namespace vanteris
