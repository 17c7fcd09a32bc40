/*
 * Decodes a block of three components from a stream of nibbles into 16-bit pixels. For each
 * component, tokens become coefficients that are scaled as they are stored, and an inverse
 * transform turns them into samples; the three planes are then combined into colours. The
 * quantisation tables already contain the transform's scale factors, so they must come from
 * `MvqBuildQuantTables`. The components follow one another in the stream, and each starts where
 * the last one stopped.
 */
#include "engine/video/mvq_dct.h"

#include <algorithm>

namespace vanteris {
namespace {

// clang-format off
// ITU-T T.81, tables K.1 and K.2.
constexpr MvqPlane LuminanceSteps = {
     16,  11,  10,  16,  24,  40,  51,  61,
     12,  12,  14,  19,  26,  58,  60,  55,
     14,  13,  16,  24,  40,  57,  69,  56,
     14,  17,  22,  29,  51,  87,  80,  62,
     18,  22,  37,  56,  68, 109, 103,  77,
     24,  35,  55,  64,  81, 104, 113,  92,
     49,  64,  78,  87, 103, 121, 120, 101,
     72,  92,  95,  98, 112, 100, 103,  99,
};
constexpr MvqPlane ChrominanceSteps = {
     17,  18,  24,  47,  99,  99,  99,  99,
     18,  21,  26,  66,  99,  99,  99,  99,
     24,  26,  56,  99,  99,  99,  99,  99,
     47,  66,  99,  99,  99,  99,  99,  99,
     99,  99,  99,  99,  99,  99,  99,  99,
     99,  99,  99,  99,  99,  99,  99,  99,
     99,  99,  99,  99,  99,  99,  99,  99,
     99,  99,  99,  99,  99,  99,  99,  99,
};
// 16384 f(row) f(column), with f(0) = 1 and f(k) = sqrt(2) cos(k pi / 16): what the transform leaves out.
constexpr MvqPlane TransformScales = {
    16384, 22725, 21407, 19266, 16384, 12873,  8867,  4520,
    22725, 31521, 29692, 26722, 22725, 17855, 12299,  6270,
    21407, 29692, 27969, 25172, 21407, 16819, 11585,  5906,
    19266, 26722, 25172, 22654, 19266, 15137, 10426,  5315,
    16384, 22725, 21407, 19266, 16384, 12873,  8867,  4520,
    12873, 17855, 16819, 15137, 12873, 10114,  6967,  3552,
     8867, 12299, 11585, 10426,  8867,  6967,  4799,  2446,
     4520,  6270,  5906,  5315,  4520,  3552,  2446,  1247,
};
// clang-format on

constexpr std::array<int, 4> TinyValues = {1, 2, -2, -1};
// Four-bit values with no zero: nibbles 0 to 7 mean 1 to 8, and 8 to 15 mean -8 to -1.
constexpr std::array<int, 16> SmallValues = {1, 2, 3, 4, 5, 6, 7, 8, -8, -7, -6, -5, -4, -3, -2, -1};

// For each place in the stream, its row (high byte) and column (low byte) as bits.
constexpr auto Marks = [] {
    std::array<std::uint16_t, MvqBlockArea> marks{};
    for (int k = 0; k < MvqBlockArea; ++k) {
        // Place 10 of the block, row 1 and column 2, gives bits 9 and 2, or 516.
        marks[k] = static_cast<std::uint16_t>(1U << (8 + MvqZigzag[k] / MvqBlockSide) |
                                              1U << MvqZigzag[k] % MvqBlockSide);
    }
    return marks;
}();

// Reads the tokens of one component into a plane of zeros. The state lives in locals, which the stores into
// the plane cannot be taken to overwrite.
class CoefficientReader {
public:
    // The plane must be zero on entry, because skipped places are not written.
    CoefficientReader(MvqNibbleReader& nibbles, const MvqPlane& quant, MvqPlane& plane)
        : nibbles_(nibbles), quant_(quant), plane_(plane) {}

    // False when the nibbles run out or a value falls past the end of the block. The stream
    // position is written back in either case.
    bool Read() {
        MvqNibbleReader nibbles = nibbles_;
        int next = 0;        // the place of the next value
        int storedUpTo = 0;  // one past the last value stored
        unsigned marks = 0;
        const auto store = [&](int value) {
            // Skips can carry `next` past the block. Such a value is dropped but still counted,
            // which makes `Read` fail at the end.
            if (next < MvqBlockArea) {
                const int place = MvqZigzag[next];
                plane_[place] = value * quant_[place];
                marks |= Marks[next];
            }
            storedUpTo = ++next;
        };
        const auto storeByte = [&] {
            // The high nibble is read in its own statement to fix the order of the two reads.
            // Nibbles 15 and 14 make 254, which is -2 as a signed byte.
            const int high = nibbles.Next();
            store(static_cast<std::int8_t>(high * 16 + nibbles.Next()));
        };
        const auto storeTiny = [&](int count) {
            // One nibble holds two values, the upper bits first: 6 gives 2 and then -2. With an
            // odd count, the lower half of the last nibble is ignored.
            for (; count > 0; count -= 2) {
                const int pair = nibbles.Next();
                store(TinyValues[pair / 4]);
                if (count > 1) store(TinyValues[pair % 4]);
            }
        };
        const auto storeSmall = [&](int count) {
            for (; count > 0; --count) store(SmallValues[nibbles.Next()]);
        };
        const auto skipThenCount = [&] {
            // The upper two bits skip 1 to 4 places and the lower two are a count, to which the
            // caller adds its minimum. Nibble 9 skips three places and returns 1, so `storeTiny`
            // then stores three values.
            const int nibble = nibbles.Next();
            next += nibble / 4 + 1;
            return nibble % 4;
        };

        // The first coefficient is always a full byte, without a token.
        storeByte();
        // A value stored in the last place ends the component; a mere skip past it does not.
        while (storedUpTo < MvqBlockArea) {
            const int token = nibbles.Next();
            if (token == MvqTokenEnd) break;
            switch (token) {
                case MvqTokenSkipOne: next += 1; break;
                case MvqTokenSkipFive: next += 5; break;
                case MvqTokenSkipThenTiny: storeTiny(skipThenCount() + 2); break;
                case MvqTokenSkipThenSmall: storeSmall(skipThenCount() + 1); break;
                case MvqTokenTwoTiny: storeTiny(2); break;
                case MvqTokenOneSmall: storeSmall(1); break;
                case MvqTokenTwoSmall: storeSmall(2); break;
                case MvqTokenThreeSmall: storeSmall(3); break;
                case MvqTokenByte: storeByte(); break;
                // The token itself holds skip and sign: half of it is skipped, then an even one
                // stores 1 and an odd one -1. A 5 here would skip two places and store -1.
                default: next += token / 2; store(1 - token % 2 * 2);
            }
        }
        nibbles_ = nibbles;
        storedUpTo_ = storedUpTo;
        rows_ = marks >> 8;
        columns_ = marks & 255;
        return storedUpTo <= MvqBlockArea && nibbles.Ok();
    }

    // True when nothing but the first coefficient was stored; skips without a value after them do
    // not matter.
    bool IsFlat() const { return storedUpTo_ == 1; }

    MvqPassOrder Order() const {
        // The masks are compared as signed bytes, so one with bit 7 set counts as negative. Rows
        // 0x03 against columns 0x81 gives columns first, where an unsigned comparison would give
        // rows first. The order matters because the shifts in each pass drop fractions.
        const bool columnsFirst = static_cast<std::int8_t>(rows_) >= static_cast<std::int8_t>(columns_);
        return columnsFirst ? MvqPassOrder::ColumnsFirst : MvqPassOrder::RowsFirst;
    }

private:
    MvqNibbleReader& nibbles_;
    const MvqPlane& quant_;
    MvqPlane& plane_;
    int storedUpTo_ = 0;
    unsigned rows_ = 0;
    unsigned columns_ = 0;
};

// The Arai-Agui-Nakajima transform, its multipliers coarsened to 3/2, 30/16, 17/16 and 40/16, on eight lines
// at once. Free of branches so that the compiler vectorises it.
template <int LineStep, int SampleStep>
void TransformLines(MvqPlane& plane) {
    for (int line = 0; line < MvqBlockSide; ++line) {
        // Steps <1, 8> run down the columns and <8, 1> along the rows. The inputs are all read
        // before the first output is stored, as both use the same places.
        const auto x = [&](int i) -> std::int32_t& { return plane[line * LineStep + i * SampleStep]; };
        const int t10 = x(0) + x(4), t11 = x(0) - x(4), t13 = x(2) + x(6);
        const int t12 = (3 * (x(2) - x(6)) >> 1) - t13;
        const int e0 = t10 + t13, e1 = t11 + t12, e2 = t11 - t12, e3 = t10 - t13;

        const int z10 = x(5) - x(3), z11 = x(1) + x(7), z12 = x(1) - x(7), z13 = x(5) + x(3);
        // The product stays unshifted so that each sum using it is rounded once.
        const int w = 30 * (z10 + z12);
        const int o7 = z11 + z13;
        // The odd terms build on one another, so `o7`, `o6`, `o5` and `o4` must be computed in
        // this order.
        const int o6 = ((w - 40 * z10) >> 4) - o7;
        const int o5 = (3 * (z11 - z13) >> 1) - o6;
        const int o4 = ((17 * z12 - w) >> 4) + o5;

        // Outputs come in mirrored pairs, sum and difference of an even and an odd term. For 3 and
        // 4 the signs are the other way round, following the sign of `o4`.
        x(0) = e0 + o7;
        x(1) = e1 + o6;
        x(2) = e2 + o5;
        x(3) = e3 - o4;
        x(4) = e3 + o4;
        x(5) = e2 - o5;
        x(6) = e1 - o6;
        x(7) = e0 - o7;
    }
}

// Exact for every value that a block can hold and, unlike an integer division, cheap to vectorise.
int Quotient(int dividend, float divisor) { return static_cast<int>(static_cast<float>(dividend) / divisor); }

// Green stops short of its largest value in both formats.
template <int GreenBits>
void MvqStoreBlock(const std::array<MvqPlane, MvqComponents>& planes, MvqBlockPixels& pixels) {
    for (int i = 0; i < MvqBlockArea; ++i) {
        // The shift removes the factor of 16 left in the planes, and 128 centres the brightness. A
        // lone first coefficient of 10 with a table entry of 32 gives 320, then 20, then 148.
        const int y = (planes[0][i] >> 4) + 128;
        const int cbTerm = Quotient(planes[1][i] >> 4, 3);
        // About 1.6 times the red difference; green below takes off half of this term and a third
        // of the blue difference.
        const int crTerm = Quotient(16 * (planes[2][i] >> 4) + 8, 10);
        const int red = std::min(std::max((y + crTerm) >> 3, 0), 31);
        const int green =
            std::min(std::max((y - (crTerm >> 1) - cbTerm) >> (8 - GreenBits), 0), (1 << GreenBits) - 2);
        // Shifting by 3 instead of 4 doubles the blue difference and keeps one more bit of it.
        const int blue = std::min(std::max((y + (planes[1][i] >> 3)) >> 3, 0), 31);
        // Red starts at bit 10 or 11, depending on the format. A grey of 148 has 18 in each
        // channel, which packs to 19026 in the 5-bit format.
        pixels[i] = static_cast<std::uint16_t>(red << (5 + GreenBits) | green << 5 | blue);
    }
}

}  // namespace

MvqQuantTables MvqBuildQuantTables(int quality) {
    // Keeps the division below away from zero. Quality 25 scales the steps to 200 percent, 50 to
    // 100 and 75 to 50.
    quality = std::clamp(quality, 1, 100);
    const int percent = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    MvqQuantTables tables;
    for (int component = 0; component < MvqComponents; ++component) {
        const MvqPlane& steps = component == 0 ? LuminanceSteps : ChrominanceSteps;
        for (int place = 0; place < MvqBlockArea; ++place) {
            // The lower bound matters at high quality: at 100 the percentage is 0 and each step
            // becomes 8.
            const int step = std::clamp((steps[place] * percent + 50) / 100, 8, 255);
            // At quality 75 the first two luminance steps, 16 and 11, both become 8, and their
            // entries are 16 and 22.
            tables[component][place] = step * TransformScales[place] >> 13;
        }
    }
    return tables;
}

void MvqIdct8x8(MvqPlane& plane, MvqPassOrder order) {
    // The row pass always runs, and exactly one of the two conditions puts the column pass before
    // or after it.
    if (order == MvqPassOrder::ColumnsFirst) TransformLines<1, MvqBlockSide>(plane);
    TransformLines<MvqBlockSide, 1>(plane);
    if (order == MvqPassOrder::RowsFirst) TransformLines<1, MvqBlockSide>(plane);
}

bool MvqDecodeDctBlock(MvqNibbleReader& nibbles, const MvqQuantTables& quant, MvqPixelFormat format,
                       MvqBlockPixels& pixels) {
    // Zeroed for each block, as `CoefficientReader` requires.
    std::array<MvqPlane, MvqComponents> planes{};
    for (int component = 0; component < MvqComponents; ++component) {
        MvqPlane& plane = planes[component];
        CoefficientReader reader(nibbles, quant[component], plane);
        // On failure `pixels` is left untouched, since it is written only after the three
        // components are read.
        if (!reader.Read()) return false;
        if (reader.IsFlat()) {
            // With a lone first coefficient both passes would just spread it over the plane, so
            // filling gives the same result. The value is copied because `fill` takes a reference,
            // which would otherwise point into the plane being written.
            plane.fill(std::int32_t{plane[0]});
        } else {
            MvqIdct8x8(plane, reader.Order());
        }
    }
    if (format == MvqPixelFormat::Rgb555) {
        MvqStoreBlock<5>(planes, pixels);
    } else {
        MvqStoreBlock<6>(planes, pixels);
    }
    return true;
}

}  // namespace vanteris
