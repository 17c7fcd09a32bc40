/*
 * Turns readable digit strings and numbers into the bytes of mvq frames, and wraps frames into a
 * file. Frame lays out the four streams one after another behind a header of offsets; MvqFile puts
 * its result, with an optional overlay, into sized chunks.
 */
#include "support/mvq_streams.h"

#include "base/text.h"

namespace vanteris::test {
namespace {

std::string WithoutSpaces(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

void AddSubChunk(ByteWriter& file, std::string_view tag, ByteView data) {
    // The size counts its own 4 bytes, the 2 of the tag and the 2 of padding, so tags must be two
    // characters long.
    file.Int32(8 + data.size());
    file.Append(AsBytes(tag));
    file.Padding(2);
    file.Append(data);
}

}  // namespace

Bytes MvqStreams::Frame() const {
    const Bytes coefficients = PackNibbles(nibbles);
    // The header takes 24 bytes: the quality and five offsets of 4 bytes each.
    const std::size_t motionOffset = 24 + coefficients.size();
    const std::size_t indexOffset = motionOffset + 2 * motionWords.size();
    const std::size_t modeOffset = indexOffset + indices.size();

    ByteWriter frame;
    frame.Int32(quality);
    // The motion offset comes twice, the second time as the end of the coefficients.
    for (std::size_t offset : {modeOffset, motionOffset, indexOffset, std::size_t{24}, motionOffset}) {
        frame.Int32(offset);
    }
    frame.Append(coefficients);
    for (int word : motionWords) frame.Int16(word);
    frame.Append(indices);
    const std::string bits = WithoutSpaces(modes);
    for (std::size_t start = 0; start < bits.size(); start += 32) {
        std::string word = bits.substr(start, 32);
        // The first digit is the top bit and the last word is filled with zeros: "110" alone
        // becomes 0xC0000000.
        word.resize(32, '0');
        frame.Int32(std::stoul(word, nullptr, 2));
    }
    return frame.Release();
}

std::string Repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

Bytes PackNibbles(std::string_view digits) {
    const std::string nibbles = WithoutSpaces(digits);
    Bytes bytes((nibbles.size() + 1) / 2);
    for (std::size_t i = 0; i < nibbles.size(); ++i) {
        // The first digit of a pair is the low half, so "1A3" gives A1 03. Digits must be upper
        // case to be found.
        bytes[i / 2] |= std::string_view("0123456789ABCDEF").find(nibbles[i]) << (i % 2 * 4);
    }
    return bytes;
}

Bytes GreyMvqFrame(int level) {
    // Level 0 gives 4 - 128 = -124, written as 84; level 30 gives 74.
    const std::string block = Format("%02X0 000 000", (8 * level + 4 - 128) & 255);
    return MvqStreams{
        .quality = -100, .modes = Repeated("110", MvqBlocks), .nibbles = Repeated(block, MvqBlocks)}
        .Frame();
}

Bytes MvqFile(const std::vector<MvqChunk>& chunks) {
    ByteWriter file;
    file.Padding(16);
    file.Int32(chunks.size());
    file.Padding(44);
    for (const MvqChunk& chunk : chunks) {
        file.Padding((4 - file.Position() % 4) % 4);
        // The 12 are this size and the video's header; a video of 100 with an overlay of 20 makes
        // 140. Alignment padding is not counted.
        file.Int32(12 + chunk.video.size() + (chunk.overlay ? 8 + chunk.overlay->size() : 0));
        if (chunk.overlay) AddSubChunk(file, "IA", *chunk.overlay);
        AddSubChunk(file, "  ", chunk.video);
    }
    return file.Release();
}

}  // namespace vanteris::test
