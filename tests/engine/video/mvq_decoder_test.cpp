/*
 * Decodes hand-built MVQ frames of 80 by 60 blocks and compares them with a plain model of the
 * copies that the modes should make. A Case describes one block, Surround wraps it in a complete
 * frame, and Check decodes that frame and replays the copies pixel by pixel. Inter frames draw on
 * the previous frame and may also copy from the one being decoded; intra frames use only the
 * latter. The remaining tests cover the displacement tables, the second destination, refusals and
 * damaged input.
 */
#include "engine/video/mvq_decoder.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/video/mvq_copies.h"
#include "support/mutate.h"
#include "support/mvq_streams.h"

namespace vanteris {
namespace {

using test::MvqBlocks;
using test::MvqStreams;
using test::Repeated;
using Frame = std::vector<std::uint16_t>;

constexpr int At(int x, int y) { return y * 640 + x; }
// The column moves by 128 - dxCode. With the top bit clear in an inter frame the row moves by 64 -
// dyCode, so (128, 64) stands still. With the bit set, or in an intra frame, the source is the
// frame being decoded and the row moves by -dyCode for a whole block but by 4 - dyCode for a part.
// So (140, 3, 1) moves a whole block by (-12, -3).
constexpr int VectorWord(int dxCode, int dyCode, int topBit = 0) {
    return topBit << 15 | dxCode << 7 | dyCode;
}
// Used for the pieces smaller than a quarter. It carries its own transform number, unlike a vector
// word, whose transform stands in the mode bits. Index 2015 means no movement from the previous
// frame, being 31 * 64 + 31; within the current frame that index is 831, or 6 * 128 + 63.
constexpr int ShortWord(int index, int transform, int topBit = 0) {
    return topBit << 15 | transform << 12 | index;
}

Frame Numbered() {
    Frame frame(At(0, 480));
    // A number comes back only 65521 pixels later, 102 rows down and 241 columns across, which is
    // further than the vectors reach. A copy from a slightly wrong place therefore shows.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = i % 65521;
    return frame;
}

struct Copy {
    int x, y, w, h;  // within the block
    // Motion words count from the block's corner whatever the piece, but spiral indices count from
    // the piece itself. Index 3 moves by (1, 1), so for the lower half, at (0, 4), the source is
    // At(1, 5).
    int source;      // from the block's corner
    int transform = 0;
    bool fromCurrent = false;
};

// One block under test, amid others that take no motion word and no index.
struct Case {
    std::string modes;
    std::vector<int> motionWords;
    // Two indices of 12 bits share three bytes, low bits first: 02 30 00 holds 2 and then 3.
    Bytes indices;
    std::vector<Copy> copies;
    // Near the middle of the frame, with its corner at (320, 240), so that vectors in all
    // directions stay inside.
    int block = 30 * 80 + 40;
};

// No two pixels of it are symmetrical.
constexpr std::string_view PatternedBlock = "00 F19 F0B F07 FF7 F05 0 00 FF0 F0D 0 00 F09 FE9 0";

MvqStreams Surround(const Case& c, bool intra) {
    // In an inter frame the block to the left is a DCT block, which tells the two source frames apart.
    const std::string before = c.block == 0 ? "" : Repeated("110", c.block - 1) + (intra ? "110" : "011");
    // A negative quality marks an intra frame. There 110 is a DCT block and takes nibbles, while
    // in an inter frame it leaves the block as it was and takes nothing.
    return {.quality = intra ? -100 : 100,
            .modes = before + c.modes + Repeated("110", MvqBlocks - 1 - c.block),
            .motionWords = c.motionWords,
            .indices = c.indices,
            .nibbles = Repeated(PatternedBlock, intra ? MvqBlocks : 2)};
}

// The model starts from a second decoding in which the block under test is a plain 110, then
// applies the copies in stream order, so a later piece can read an earlier one. That picture
// already holds the blocks that follow, so a copy from the current frame has to point at pixels
// decoded before it.
void Check(const Case& c, bool intra) {
    SCOPED_TRACE(c.modes);
    const Frame previous = Numbered();
    Frame decoded(previous.size()), expected(previous.size());
    // An intra frame gets an empty previous frame here, which proves that it needs none.
    ASSERT_TRUE(MvqDecodeFrame(Surround(c, intra).Frame(), intra ? Frame{} : previous, decoded));

    ASSERT_TRUE(
        MvqDecodeFrame(Surround({.modes = "110", .block = c.block}, intra).Frame(), previous, expected));
    const int corner = At(c.block % 80 * 8, c.block / 80 * 8);
    for (const auto& [left, top, w, h, source, transform, fromCurrent] : c.copies) {
        const Frame& from = intra || fromCurrent ? expected : previous;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Transforms 1 to 3 mirror across, down, and both ways. From 4 on the axes are
                // exchanged as well, so a piece 8 wide and 4 high reads a source 4 wide and 8
                // high.
                const int u = w - 1 - x, v = h - 1 - y;
                const int places[] = {At(x, y), At(u, y), At(x, v), At(u, v),
                                      At(v, u), At(y, u), At(v, x), At(y, x)};
                expected[corner + At(left + x, top + y)] = from[corner + source + places[transform]];
            }
        }
    }
    EXPECT_TRUE(decoded == expected);
}

TEST(MvqCopies, TablesHoldTheirDisplacements) {
    const int spiral[][3] = {{0, 1, 0},  {1, 0, 0},   {2, 0, 1},      {3, 1, 1},     {4, 2, 1},  {5, 2, 0},
                             {6, 2, -1}, {9, -1, -1}, {12, -1, 2},    {15, 2, 2},    {16, 3, 2}, {17, 3, 1},
                             {35, 3, 3}, {36, 4, 3},  {3844, 32, 31}, {4095, 32, 32}};
    for (const auto& [index, dx, dy] : spiral) EXPECT_EQ(MvqSpiralTable(index), At(dx, dy)) << index;
    // A set drops duplicates, so a count of 4096 means that no two indices share a displacement.
    std::set<int> distinct;
    for (int index = 0; index < 4096; ++index) distinct.insert(MvqSpiralTable(index));
    EXPECT_EQ(distinct.size(), 4096U);

    // The column counts down fastest, from 31 to -32 over 64 indices, and then the row goes down
    // by one. The other table does the same over 128 columns, from 63 to -64.
    EXPECT_EQ(MvqVector64(0), At(31, 31));
    EXPECT_EQ(MvqVector64(4095), At(-32, -32));
    EXPECT_EQ(MvqVector128(0), At(63, 6));
    EXPECT_EQ(MvqVector128(4095), At(-64, -25));
}

// Spiral indices 0, 2, 3 and 4 move by (1, 0), (0, 1), (1, 1) and (2, 1).
const Case InterCases[] = {
    {"110", {}, {}, {{0, 0, 8, 8, 0}}},
    {"00", {}, {0xFF, 0x0F}, {{0, 0, 8, 8, At(32, 32)}}},
    {"010 000", {VectorWord(128, 64)}, {}, {{0, 0, 8, 8, 0}}},
    {"010 110", {VectorWord(255, 127)}, {}, {{0, 0, 8, 8, At(-127, -63), 6}}},
    {"010 001", {VectorWord(140, 3, 1)}, {}, {{0, 0, 8, 8, At(-12, -3), 1, true}}},
    // The column wraps within its row, but a rectangle that starts near the edge goes on in the next row.
    {"010 000", {VectorWord(0, 64)}, {}, {{0, 0, 8, 8, At(120 - 632, 0)}}, 30 * 80 + 79},
    {"010 000", {VectorWord(140, 64)}, {}, {{0, 0, 8, 8, At(636 - 8, 0)}}, 30 * 80 + 1},
    // The transform number straddles two mode words.
    {"010 101", {VectorWord(120, 60)}, {}, {{0, 0, 8, 8, At(8, 4), 5}}, 9},
    {"100 00 11", {}, {0x04, 0x00}, {{0, 0, 8, 4, At(2, 1)}}},
    {"100 01 101 00",
     {VectorWord(136, 4, 1)},
     {0x03, 0x00},
     {{0, 0, 8, 4, At(-8, 0), 5, true}, {0, 4, 8, 4, At(1, 5)}}},
    {"101 11 01 100", {VectorWord(127, 62)}, {}, {{4, 0, 4, 8, At(1, 2), 4}}},
    {"100 11 10 00 100", {}, {0x00, 0x00}, {{0, 4, 4, 4, At(1, 4)}}},
    {"101 10 100 00 10 00 100", {}, {0x02, 0x30, 0x00}, {{0, 4, 4, 4, At(0, 5)}, {4, 0, 4, 4, At(5, 1)}}},
    {"1110 100 100 100 100"},
    {"1110 100 01 011 00 01 111",
     {VectorWord(130, 65), VectorWord(134, 2, 1)},
     {0x03, 0x00},
     {{4, 0, 4, 4, At(-2, -1), 3}, {0, 4, 4, 4, At(1, 5)}, {4, 4, 4, 4, At(-6, 2), 7, true}}},
    {"1110 101 0 10 110 110 10 100 100",
     {ShortWord(0, 5), ShortWord(831 + 7, 6, 1)},
     {0x04, 0x00},
     {{0, 0, 4, 2, At(2, 1)}, {0, 2, 4, 2, At(31, 31), 5}, {6, 0, 2, 4, At(-7, 0), 6, true}}},
    {"1110 100 100 101 110 111 11 0 110 111 11 10 110",
     {ShortWord(2015 + 65, 1)},
     {0x00, 0x00},
     {{2, 6, 2, 2, At(3, 6)}, {4, 6, 2, 2, At(-1, -1), 1}}},
    {"1110 100 111 0 10 0 0 100 100",
     {ShortWord(2015, 2)},
     {0x02, 0xF0, 0xFF, 0x04, 0x00},
     {{4, 0, 2, 2, At(4, 1)}, {6, 0, 2, 2, 0, 2}, {4, 2, 2, 2, At(36, 34)}, {6, 2, 2, 2, At(8, 3)}}},
};

TEST(MvqDecoder, InterBlockModes) {
    for (const Case& c : InterCases) Check(c, false);
}

// Short index 831 + n moves n pixels to the left.
const Case IntraCases[] = {
    {"111 10", {VectorWord(125, 11, 1)}, {}, {{0, 0, 8, 8, At(3, -11), 5}}},
    {"00 1 00 1 11",
     {VectorWord(139, 4, 1), VectorWord(128, 13)},
     {},
     {{0, 0, 8, 4, At(-11, 0), 1}, {0, 4, 8, 4, At(0, -9), 6}}},
    {"01 0 00 01 00 10 1 01",
     {VectorWord(133, 4), VectorWord(134, 5), VectorWord(135, 6, 1)},
     {},
     {{0, 0, 4, 4, At(-5, 0), 2}, {0, 4, 4, 4, At(-6, -1), 4}, {4, 0, 4, 8, At(-7, -2), 3}}},
    {"00 1 00 0 00 00 00 11",
     {VectorWord(137, 4), VectorWord(133, 2), VectorWord(128, 4, 1)},
     {},
     {{0, 0, 8, 4, At(-9, 0)}, {0, 4, 4, 4, At(-5, 2)}, {4, 4, 4, 4, 0, 7}}},
    {"10 01 0 1 10 1 0 11 00 00",
     {ShortWord(836, 4), ShortWord(837, 1, 1), ShortWord(838, 2), ShortWord(839, 3), ShortWord(840, 0),
      ShortWord(841, 7), ShortWord(842, 5), ShortWord(843, 6), ShortWord(844, 0), ShortWord(831, 3),
      VectorWord(128, 4)},
     {},
     {{0, 0, 4, 2, -5, 4},
      {0, 2, 2, 2, -6, 1},
      {2, 2, 2, 2, -7, 2},
      {4, 0, 2, 2, -8, 3},
      {4, 2, 2, 2, -9},
      {6, 0, 2, 4, -10, 7},
      {0, 4, 2, 2, -11, 5},
      {2, 4, 2, 2, -12, 6},
      {0, 6, 2, 2, -13},
      {2, 6, 2, 2, 0, 3},
      {4, 4, 4, 4, 0}}},
};

TEST(MvqDecoder, IntraBlockModes) {
    for (const Case& c : IntraCases) Check(c, true);
}

TEST(MvqDecoder, EveryTransformOfEveryPieceSize) {
    for (int t = 0; t < 8; ++t) {
        const std::string ttt = {"01"[t >> 2], "01"[t >> 1 & 1], "01"[t & 1]};
        // Both words move by (1, 1): 128 - 127 and 64 - 63 for the long one, and one row and one
        // column less than 2015 for the short one. As words count from the block's corner, all the
        // pieces below share one source.
        const int word = VectorWord(127, 63), shortWord = ShortWord(2015 - 65, t), source = At(1, 1);
        Check({"010" + ttt, {word}, {}, {{0, 0, 8, 8, source, t}}}, false);
        Check({"100 11 01" + ttt, {word}, {}, {{0, 4, 8, 4, source, t}}}, false);
        Check({"101 11 01" + ttt, {word}, {}, {{4, 0, 4, 8, source, t}}}, false);
        Check({"1110 01" + ttt + "101 10 110 110 10 110 111 11 11 11 10",
               {word, shortWord, shortWord, shortWord},
               {},
               {{0, 0, 4, 4, source, t},
                {4, 0, 4, 2, source, t},
                {0, 4, 2, 4, source, t},
                {6, 6, 2, 2, source, t}}},
              false);
    }
}

TEST(MvqDecoder, CopyDestinationReceivesOnlyDctBlocksInTheChosenFormat) {
    const MvqStreams streams{
        .quality = 50, .modes = "110 011" + Repeated("110", MvqBlocks - 2), .nibbles = "0A0 000 000"};
    const Frame previous = Numbered();
    Frame decoded(previous.size()), copy(previous.size());
    MvqInitRgb565();
    const bool ok = MvqDecodeFrame(streams.Frame(), previous, decoded, copy);
    // The pixel format is global, so it is put back before the assertion, which would leave the
    // test at once on failure.
    MvqInitRgb555();
    ASSERT_TRUE(ok);

    Frame expected = previous, expectedCopy(previous.size());
    // Block 1 begins at column 8. The copied blocks reach the main frame alone, so the second
    // destination stays 0 around it.
    for (int i = 0; i < 64; ++i) {
        expected[At(8 + i % 8, i / 8)] = expectedCopy[At(8 + i % 8, i / 8)] = 18 << 11 | 37 << 5 | 18;
    }
    EXPECT_TRUE(decoded == expected);
    EXPECT_TRUE(copy == expectedCopy);
}

TEST(MvqDecoder, RefusesMalformedFrames) {
    const Frame previous = Numbered();
    Frame decoded(previous.size());
    const auto decodes = [&](const MvqStreams& streams) {
        return MvqDecodeFrame(streams.Frame(), previous, decoded);
    };
    const std::string rest = Repeated("110", MvqBlocks - 1);

    EXPECT_FALSE(decodes({.modes = "1111" + rest}));
    // The 9000 bytes hold 6000 indices for 4800 blocks, so indices cannot be what runs short.
    EXPECT_FALSE(decodes({.modes = Repeated("110", 320), .indices = Bytes(9000)})) << "modes run out";
    EXPECT_FALSE(decodes({.modes = "011" + rest, .nibbles = "0000"}));
    EXPECT_FALSE(decodes({.modes = "010 000" + rest, .motionWords = {VectorWord(128, 65)}}))
        << "above the frame";
    // Index 0 moves by (1, 0), which takes the last block's last pixel from column 639 to 640 of
    // the last row. Index 1 does not move and is accepted below.
    EXPECT_FALSE(decodes({.modes = rest + "00", .indices = {0, 0}})) << "one pixel past the end";
    EXPECT_TRUE(decodes({.modes = rest + "00", .indices = {1, 0}}));

    for (const std::size_t field : {8, 12}) {  // the motion words, then the indices, lie beyond the frame
        ByteWriter frame;
        // This block uses both a motion word and an index, so damage to either position matters.
        // The frame must decode before it is patched, or the refusal would prove nothing.
        frame.Append(Surround({"100 00 01 000", {VectorWord(128, 64)}, {1, 0}}, false).Frame());
        EXPECT_TRUE(MvqDecodeFrame(frame.Written(), previous, decoded));
        frame.PatchInt32(field, -1);
        EXPECT_FALSE(MvqDecodeFrame(frame.Written(), previous, decoded));
    }

    EXPECT_TRUE(decodes({.quality = 0, .modes = "110" + rest}));
    // INT_MIN has no positive counterpart in an int. As a negative quality it also makes the frame
    // intra, hence the nibbles for all blocks.
    EXPECT_TRUE(
        decodes({.quality = INT_MIN, .modes = "110" + rest, .nibbles = Repeated("000000000", MvqBlocks)}));
    EXPECT_FALSE(MvqDecodeFrame(MvqStreams{.modes = "110" + rest}.Frame(), {}, decoded)) << "no reference";
    EXPECT_FALSE(MvqDecodeFrame(Bytes(23), previous, decoded));
}

TEST(MvqDecoder, SurvivesMutations) {
    const Frame previous = Numbered();
    Frame decoded(previous.size());
    // Wild modes, copies and coefficients follow the first injury to the mode bits.
    Case wild = InterCases[std::size(InterCases) - 1];
    for (int i = 0; i < 2000; ++i) {
        wild.motionWords.push_back(i * 40503);
        wild.indices.push_back(static_cast<std::uint8_t>(i * 157));
    }
    MvqStreams inter = Surround(wild, false);
    inter.quality = 1;
    // A component here is -128 followed by 21 times -128, 127, 127, which fills its 63 places
    // without a closing 0. At quality 1 the factors are largest, so the sums are pushed to
    // extremes.
    inter.nibbles = Repeated("80" + Repeated("F80F7FF7F", 21), 300);
    const Bytes frames[] = {inter.Frame(), Surround(IntraCases[std::size(IntraCases) - 1], true).Frame()};

    int refused = 0;
    constexpr int Rounds = 300;
    for (int seed = 0; seed < Rounds; ++seed) {
        refused += !MvqDecodeFrame(test::Mutate(frames[seed % 4 == 0], seed), previous, decoded);
    }
    // Some frames must be refused and some accepted; otherwise the damage would be missing the
    // decoder or stopping it too early to test anything.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, Rounds);
}

}  // namespace
}  // namespace vanteris
