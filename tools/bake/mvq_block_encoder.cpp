#include "bake/mvq_block_encoder.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vanteris::bake {
namespace {

constexpr int Side = MvqBlockSide;
using Matrix = std::array<float, MvqBlockArea>;
using Values = std::span<const int>;

// Rounding a little towards zero saves far more in size than it costs in error.
constexpr float RoundingPoint = 0.42F;
// Below this the steps of the finest coefficients are too coarse to dither with.
constexpr int LowestGrainQuality = 95;

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix product;
    for (int row = 0; row < Side; ++row) {
        const float* weights = &a[row * Side];
        for (int column = 0; column < Side; ++column) {
            const auto term = [&](int i) { return weights[i] * b[i * Side + column]; };
            product[row * Side + column] =
                term(0) + term(1) + term(2) + term(3) + term(4) + term(5) + term(6) + term(7);
        }
    }
    return product;
}

Matrix Transposed(const Matrix& matrix) {
    Matrix result;
    for (int i = 0; i < MvqBlockArea; ++i) result[i % Side * Side + i / Side] = matrix[i];
    return result;
}

// Row k is the line of samples that the decoder makes of coefficient k.
Matrix DecoderBasis() {
    constexpr int Impulse = 4096;  // large enough that no shift drops a bit
    Matrix basis;
    for (int k = 0; k < Side; ++k) {
        MvqPlane plane{};
        plane[k] = Impulse;
        MvqIdct8x8(plane, MvqPassOrder::RowsFirst);
        for (int x = 0; x < Side; ++x) basis[k * Side + x] = static_cast<float>(plane[x]) / Impulse;
    }
    return basis;
}

// Newton's iteration, which converges from any small enough multiple of the transpose.
Matrix Inverse(const Matrix& matrix) {
    Matrix inverse = Transposed(matrix);
    for (float& entry : inverse) entry /= 1024;
    for (int round = 0; round < 24; ++round) {
        const Matrix correction = Multiply(inverse, Multiply(matrix, inverse));
        for (int i = 0; i < MvqBlockArea; ++i) inverse[i] = 2 * inverse[i] - correction[i];
    }
    return inverse;
}

// The decoder's transform is only roughly a DCT, so this undoes that very transform.
Matrix Analyse(const Matrix& samples) {
    static const Matrix rows = Inverse(DecoderBasis());
    static const Matrix columns = Transposed(rows);
    return Multiply(columns, Multiply(samples, rows));
}

std::array<Matrix, MvqComponents> SplitComponents(const PixelBlock& block) {
    // The decoder drops three bits, so the 5-bit level c is best aimed at as 8c + 4.
    const auto aim = [](std::uint8_t channel) { return static_cast<float>(channel) * (248.0F / 255) + 4; };
    std::array<Matrix, MvqComponents> planes;
    for (int i = 0; i < MvqBlockArea; ++i) {
        const float red = aim(block[i].r), green = aim(block[i].g), blue = aim(block[i].b);
        const float luma = 0.3F * red + 0.6F * green + 0.1F * blue;
        planes[0][i] = luma - 128;
        planes[1][i] = (blue - luma) * 0.5F;
        planes[2][i] = (red - luma) * 0.625F;
    }
    return planes;
}

bool IsTiny(int value) { return value != 0 && std::abs(value) <= 2; }
bool IsSmall(int value) { return value != 0 && std::abs(value) <= 8; }

Values Leading(Values values, std::size_t most, bool (*fits)(int)) {
    std::size_t count = 0;
    while (count < std::min(most, values.size()) && fits(values[count])) ++count;
    return values.first(count);
}

// Chooses tokens greedily, which comes within a few percent of the shortest stream.
class TokenWriter {
public:
    explicit TokenWriter(Bytes& nibbles) : nibbles_(nibbles) {}

    // The values in stream order, up to the last that is not zero.
    void Component(Values values) {
        PutByte(values[0]);
        for (std::size_t next = 1; next < values.size();) {
            std::size_t zeros = 0;
            for (; values[next] == 0; ++next) ++zeros;
            for (; zeros >= 5; zeros -= 5) Put(MvqTokenSkipFive);
            next += zeros == 0 ? Store(values.subspan(next)) : SkipAndStore(zeros, values.subspan(next));
        }
        if (values.size() < MvqBlockArea) Put(MvqTokenEnd);
    }

private:
    // These two give the number of values they took.
    std::size_t Store(Values values) {
        if (const Values tiny = Leading(values, 2, IsTiny); tiny.size() == 2) {
            Put(MvqTokenTwoTiny);
            return PutTiny(tiny);
        }
        if (const Values small = Leading(values, 3, IsSmall); !small.empty()) {
            Put(MvqTokenOneSmall + small.size() - 1);
            return PutSmall(small);
        }
        Put(MvqTokenByte);
        PutByte(values[0]);
        return 1;
    }

    std::size_t SkipAndStore(std::size_t zeros, Values values) {
        if (std::abs(values[0]) == 1) {
            for (; zeros > 3; --zeros) Put(MvqTokenSkipOne);
            Put(MvqTokenSkipThenUnit + 2 * (zeros - 1) + (values[0] < 0));
            return 1;
        }
        const Values tiny = Leading(values, 5, IsTiny), small = Leading(values, 4, IsSmall);
        if (tiny.size() >= 2) {
            Put(MvqTokenSkipThenTiny);
            Put(4 * (zeros - 1) + tiny.size() - 2);
            return PutTiny(tiny);
        }
        if (!small.empty()) {
            Put(MvqTokenSkipThenSmall);
            Put(4 * (zeros - 1) + small.size() - 1);
            return PutSmall(small);
        }
        for (; zeros > 0; --zeros) Put(MvqTokenSkipOne);
        return Store(values);
    }

    std::size_t PutTiny(Values values) {
        const auto code = [&](std::size_t i) {
            return i < values.size() ? (values[i] - (values[i] > 0)) & 3 : 0;
        };
        for (std::size_t i = 0; i < values.size(); i += 2) Put(4 * code(i) + code(i + 1));
        return values.size();
    }

    std::size_t PutSmall(Values values) {
        for (int value : values) Put(value - (value > 0));
        return values.size();
    }

    void PutByte(int value) {
        Put(value >> 4);
        Put(value);
    }

    void Put(std::size_t nibble) { nibbles_.push_back(nibble & 15); }

    Bytes& nibbles_;
};

int Round(float value, float point) { return static_cast<int>(value + std::copysign(point, value)); }

// Whether the block is all of one colour that five bits a channel can show.
bool IsPlain(const PixelBlock& block) {
    const auto exact = [](int channel) { return channel == ((channel & 0xF8) | channel >> 5); };
    const Rgba first = block[0];
    return exact(first.r) && exact(first.g) && exact(first.b) && std::ranges::all_of(block, [&](Rgba pixel) {
               return pixel.r == first.r && pixel.g == first.g && pixel.b == first.b;
           });
}

// Without dither a slow gradient falls into bands that follow the blocks. Dither added to the pixels would be
// quantised away, so it goes straight into the finest luminance coefficients: one of every four is set.
void AddGrain(MvqPlane& values, int number) {
    constexpr int FirstGrainPlace = 40;
    std::uint32_t bits = static_cast<std::uint32_t>(number) + 1;
    for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    for (int k = FirstGrainPlace; k < MvqBlockArea; k += 4, bits <<= 3) {
        int& value = values[MvqZigzag[k + (bits >> 30)]];
        if (value == 0) value = bits >> 29 & 1 ? 1 : -1;
    }
}

}  // namespace

MvqBlockEncoder::MvqBlockEncoder(int quality) : grain_(quality >= LowestGrainQuality) {
    const MvqQuantTables quant = MvqBuildQuantTables(quality);
    for (int component = 0; component < MvqComponents; ++component) {
        std::ranges::transform(quant[component], factors_[component].begin(),
                               [](int step) { return 16 / static_cast<float>(step); });
    }
}

void MvqBlockEncoder::Add(const PixelBlock& block, int number) {
    const auto planes = SplitComponents(block);
    for (int component = 0; component < MvqComponents; ++component) {
        const Matrix coefficients = Analyse(planes[component]);
        const Matrix& factors = factors_[component];
        MvqPlane rounded;
        for (int i = 0; i < MvqBlockArea; ++i)
            rounded[i] = Round(coefficients[i] * factors[i], RoundingPoint);
        rounded[0] = Round(coefficients[0] * factors[0], 0.5F);
        for (int& value : rounded) value = std::min(std::max(value, -128), 127);
        if (component == 0 && grain_ && !IsPlain(block)) AddGrain(rounded, number);

        MvqPlane values;
        std::size_t count = 1;
        for (std::size_t k = 0; k < MvqBlockArea; ++k) {
            values[k] = rounded[MvqZigzag[k]];
            count = values[k] != 0 ? k + 1 : count;
        }
        TokenWriter(nibbles_).Component(Values(values).first(count));
    }
}

Bytes MvqBlockEncoder::Stream() const {
    Bytes bytes((nibbles_.size() + 1) / 2);
    for (std::size_t i = 0; i < nibbles_.size(); ++i) bytes[i / 2] |= nibbles_[i] << (i % 2 * 4);
    return bytes;
}

}  // namespace vanteris::bake
