/*
 * Decodes a frame block by block, in rows of 8x8 blocks from the top left. Mode bits say how each
 * block is cut up and whether a piece is copied from the reference frame, copied from the
 * destination itself, or built from DCT coefficients. Modes, motion words, spiral indices and
 * coefficients lie in four separate streams, each with its own read position, so every piece must
 * take exactly its own values, in order, or all later ones go wrong. Faults collect in `ok_` and
 * in the readers, and stop the frame after the block in which they arise.
 */
#include "engine/video/mvq_decoder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/video/mvq_copies.h"
#include "engine/video/mvq_dct.h"
#include "engine/video/mvq_format.h"

namespace vanteris {
namespace {

// Only DCT blocks look at this. Copies move 16-bit pixels as they are, so a change in the middle
// of a clip would mix both formats in one picture.
MvqPixelFormat pixelFormat = MvqPixelFormat::Rgb555;

// What the frame holds of the stream; one that is never read may lie anywhere.
ByteView Stream(ByteView frame, std::size_t begin, std::size_t end = SIZE_MAX) {
    // Offsets come from the file and may point outside it. In a frame of 100 bytes, 40 to 400
    // gives 60 bytes, and a begin of 120 gives an empty view.
    end = std::min(end, frame.size());
    return begin < end ? frame.subspan(begin, end - begin) : ByteView{};
}

// Takes the bits of 32-bit words, from the top down.
class ModeReader {
public:
    explicit ModeReader(ByteView bytes) : words_(bytes) {}

    bool Ok() const { return words_.Ok(); }

    bool Bit() {
        // The next word is fetched only when a bit of it is wanted, so a stream used up to its
        // very last bit still counts as good.
        if (bitsLeft_ == 0) {
            word_ = words_.U32();
            bitsLeft_ = 32;
        }
        return (word_ >> --bitsLeft_ & 1) != 0;
    }

    // The first bit read is the highest: 1 then 0 gives 0b10, which is how the cases below are
    // written.
    int Bits(int count) {
        int value = 0;
        while (count-- > 0) value = value * 2 + Bit();
        return value;
    }

private:
    ByteReader words_;
    std::uint32_t word_ = 0;
    int bitsLeft_ = 0;
};

// Decodes one frame. An exhausted stream reads as zeros, so faults need checking only once a block.
class MvqDecoder {
public:
    // A negative quality marks an intra frame: -35 means intra with the tables for 35. The limit
    // of -100 comes before `abs`, which would overflow on the lowest 32-bit value.
    MvqDecoder(ByteView frame, const MvqFrameHeader& header, std::span<const std::uint16_t> refFrame,
               std::span<std::uint16_t> destFrame, std::span<std::uint16_t> copyDest)
        : intra_(header.quality < 0),
          quant_(MvqBuildQuantTables(std::abs(std::max(header.quality, -100)))),
          modes_(Stream(frame, header.modeOffset)),
          motions_(Stream(frame, header.motionOffset)),
          indices_(Stream(frame, header.indexOffset)),
          coefficients_(Stream(frame, header.coefOffset, header.coefEnd)),
          refFrame_(refFrame),
          destFrame_(destFrame),
          copyDest_(copyDest) {}

    bool Decode() {
        // An inter frame without a reference is refused before a pixel is written.
        if (!intra_ && refFrame_.empty()) return false;
        for (blockY_ = 0; blockY_ < MvqHeight; blockY_ += MvqBlockSide) {
            for (blockX_ = 0; blockX_ < MvqWidth; blockX_ += MvqBlockSide) {
                const MvqPiece block{BlockPlace(), MvqBlockSide, MvqBlockSide};
                intra_ ? IntraBlock(block) : InterBlock(block);
                // `coefficients_` is not asked here, because `MvqDecodeDctBlock` reports its end
                // through `ok_`.
                if (!ok_ || !modes_.Ok() || !motions_.Ok() || !indices_.Ok()) return false;
            }
        }
        return true;
    }

private:
    using Tree = void (MvqDecoder::*)(MvqPiece);

    int BlockPlace() const { return blockY_ * MvqWidth + blockX_; }

    // Parts come in reading order, each decoded whole before the next.
    void Split(MvqPiece piece, int width, int height, Tree tree) {
        // For an 8x8 block, parts of 4x8 begin at +0 and +4, and parts of 8x4 at +0 and +2560,
        // which is four rows down.
        for (int y = 0; y < piece.height; y += height) {
            for (int x = 0; x < piece.width; x += width) {
                (this->*tree)({piece.place + y * MvqWidth + x, width, height});
            }
        }
    }

    void InterBlock(MvqPiece block) {
        switch (modes_.Bits(2)) {
            case 0b00: return SpiralCopy(block);
            case 0b01: return modes_.Bit() ? DctBlock() : VectorCopy(block);
            case 0b10:
                if (modes_.Bit()) return Split(block, 4, 8, &MvqDecoder::InterHalf);
                return Split(block, 8, 4, &MvqDecoder::InterHalf);
            default:
                if (!modes_.Bit()) return SamePlaceCopy(block);
                if (!modes_.Bit()) return Split(block, 4, 4, &MvqDecoder::InterQuarter);
                // The mode bits 1111 stand for nothing and fail the frame.
                ok_ = false;
        }
    }

    // The same bits mean different things at each level: 01 is a vector copy here, but takes one
    // more bit in a whole block.
    void InterHalf(MvqPiece half) {
        switch (modes_.Bits(2)) {
            case 0b00: return SpiralCopy(half);
            case 0b01: return VectorCopy(half);
            case 0b10: return Split(half, 4, 4, &MvqDecoder::InterQuarter);
            default: return SamePlaceCopy(half);
        }
    }

    void InterQuarter(MvqPiece quarter) {
        if (!modes_.Bit()) return modes_.Bit() ? VectorCopy(quarter) : SpiralCopy(quarter);
        switch (modes_.Bits(2)) {
            case 0b00: return SamePlaceCopy(quarter);
            case 0b01: return Split(quarter, 4, 2, &MvqDecoder::InterEighth);
            case 0b10: return Split(quarter, 2, 4, &MvqDecoder::InterEighth);
            default: return Split(quarter, 2, 2, &MvqDecoder::InterSixteenth);
        }
    }

    void InterEighth(MvqPiece eighth) {
        if (!modes_.Bit()) return SpiralCopy(eighth);
        if (!modes_.Bit()) return ShortCopy(eighth);
        if (!modes_.Bit()) return SamePlaceCopy(eighth);
        Split(eighth, 2, 2, &MvqDecoder::InterSixteenth);
    }

    void InterSixteenth(MvqPiece sixteenth) {
        if (!modes_.Bit()) return SpiralCopy(sixteenth);
        modes_.Bit() ? SamePlaceCopy(sixteenth) : ShortCopy(sixteenth);
    }

    // Intra trees lead only to vector copies, short copies and DCT blocks, none of which needs the
    // reference frame or the index stream.
    void IntraBlock(MvqPiece block) {
        switch (modes_.Bits(2)) {
            case 0b00: return Split(block, 8, 4, &MvqDecoder::IntraHalf);
            case 0b01: return Split(block, 4, 8, &MvqDecoder::IntraHalf);
            case 0b10: return Split(block, 4, 4, &MvqDecoder::IntraQuarter);
            default: return modes_.Bit() ? VectorCopy(block) : DctBlock();
        }
    }

    void IntraHalf(MvqPiece half) {
        modes_.Bit() ? VectorCopy(half) : Split(half, 4, 4, &MvqDecoder::IntraQuarter);
    }

    void IntraQuarter(MvqPiece quarter) {
        switch (modes_.Bits(2)) {
            case 0b00: return VectorCopy(quarter);
            case 0b01: return Split(quarter, 4, 2, &MvqDecoder::IntraEighth);
            case 0b10: return Split(quarter, 2, 4, &MvqDecoder::IntraEighth);
            // `ShortCopy` stands in for a further level of the tree, so these 2x2 pieces take no
            // mode bits of their own.
            default: return Split(quarter, 2, 2, &MvqDecoder::ShortCopy);
        }
    }

    void IntraEighth(MvqPiece eighth) {
        modes_.Bit() ? Split(eighth, 2, 2, &MvqDecoder::ShortCopy) : ShortCopy(eighth);
    }

    void SamePlaceCopy(MvqPiece piece) { Copy(false, piece.place, 0, piece); }

    void SpiralCopy(MvqPiece piece) {
        int index = 0;
        // Three nibbles, lowest first: 3, 1, 0 gives index 19.
        for (int shift : {0, 4, 8}) index |= indices_.Next() << shift;
        Copy(false, piece.place + MvqSpiralTable(index), 0, piece);
    }

    // Unlike spiral copies, vector and short copies are measured from the block, whatever the piece.
    void VectorCopy(MvqPiece piece) {
        // Holds the transform, or part of it. In an inter frame the word's top bit chooses the
        // source frame, so all three bits come from the modes; in an intra frame that bit is free
        // and becomes the lowest of the three.
        const int field = modes_.Bits(intra_ ? 2 : 3);
        const int word = motions_.U16();
        const int dyCode = word & 127, dxCode = word >> 7 & 255, topBit = word >> 15;
        const bool fromCurrent = intra_ || topBit != 0;
        const bool wholeBlock = piece.width * piece.height == MvqBlockArea;
        // Vertical reach is 64 rows down to 63 up in the reference frame. In the current frame a
        // whole block cannot start below its own row, while a smaller piece may start up to 4 rows
        // lower, among parts of the block already decoded.
        const int lowestRow = !fromCurrent ? 64 : wholeBlock ? 0 : 4;
        // Columns wrap round the frame: at `blockX_` 0 a `dxCode` of 130 gives 638. Adding the
        // width keeps the left side of `%` positive, at least 513.
        const int x = (blockX_ + 128 - dxCode + MvqWidth) % MvqWidth;
        const int y = blockY_ + lowestRow - dyCode;
        Copy(fromCurrent, y * MvqWidth + x, intra_ ? 2 * field + topBit : field, piece);
    }

    // One word holds everything: 0x9005 is index 5, transform 1, from the current frame. An intra
    // frame ignores the top bit.
    void ShortCopy(MvqPiece piece) {
        const int word = motions_.U16();
        const int index = word & 4095;
        const bool fromCurrent = intra_ || word >> 15 != 0;
        const int move = fromCurrent ? MvqVector128(index) : MvqVector64(index);
        Copy(fromCurrent, BlockPlace() + move, word >> 12 & 7, piece);
    }

    void Copy(bool fromCurrent, int source, int transform, MvqPiece piece) {
        // A failed piece does not stop the rest of its block, so `&=` keeps a later success from
        // hiding the failure.
        ok_ &= MvqCopy(fromCurrent ? destFrame_ : refFrame_, source, static_cast<MvqTransform>(transform),
                       destFrame_, piece);
    }

    void DctBlock() {
        MvqBlockPixels pixels;
        // Plain assignment loses no earlier fault, since a DCT block is always a whole block and
        // `Decode` stops after the first bad one.
        ok_ = MvqDecodeDctBlock(coefficients_, quant_, pixelFormat, pixels);
        if (!ok_) return;
        Place(pixels, destFrame_);
        if (!copyDest_.empty()) Place(pixels, copyDest_);
    }

    // `frame` must hold the full 640 x 480 pixels, as rows are written without a check.
    void Place(const MvqBlockPixels& pixels, std::span<std::uint16_t> frame) const {
        for (int y = 0; y < MvqBlockSide; ++y) {
            std::memcpy(&frame[BlockPlace() + y * MvqWidth], &pixels[y * MvqBlockSide],
                        MvqBlockSide * sizeof pixels[0]);
        }
    }

    const bool intra_;
    const MvqQuantTables quant_;
    ModeReader modes_;
    ByteReader motions_;
    MvqNibbleReader indices_;
    MvqNibbleReader coefficients_;
    std::span<const std::uint16_t> refFrame_;
    // Also the source of copies from the current frame, which is why blocks must be finished in
    // reading order.
    std::span<std::uint16_t> destFrame_;
    std::span<std::uint16_t> copyDest_;
    int blockX_ = 0;
    int blockY_ = 0;
    bool ok_ = true;
};

}  // namespace

void MvqInitRgb555() { pixelFormat = MvqPixelFormat::Rgb555; }
void MvqInitRgb565() { pixelFormat = MvqPixelFormat::Rgb565; }

bool MvqDecodeFrame(ByteView frame, std::span<const std::uint16_t> refFrame,
                    std::span<std::uint16_t> destFrame, std::span<std::uint16_t> copyDest) {
    ByteReader reader(frame);
    MvqFrameHeader header;
    Fields(reader, header);
    // `Ok` fails when the frame is shorter than its 24-byte header, and no decoder is built then.
    return reader.Ok() && MvqDecoder(frame, header, refFrame, destFrame, copyDest).Decode();
}

}  // namespace vanteris
