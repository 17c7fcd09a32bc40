/*
 * Reads a file's frame count and cuts a chunk into its video part and optional overlay. Both are
 * views into the caller's bytes, which must outlive them.
 */
#include "engine/video/mvq_format.h"

namespace vanteris {

std::uint32_t MvqFrameCount(ByteView file) {
    ByteReader reader(file);
    reader.Seek(MvqFrameCountOffset);
    return reader.U32();
}

std::optional<MvqFrameChunk> MvqReadFrameChunk(ByteView bytes, bool firstFrame) {
    const std::size_t size = ByteReader(bytes).U32();
    if (size > bytes.size()) return std::nullopt;

    MvqFrameChunk chunk{.step = MvqPadded(size)};
    ByteReader reader(bytes.first(size));
    reader.Seek(MvqChunkHeaderSize);
    const std::size_t firstSize = reader.U32();
    const std::string_view tag = AsText(reader.Take(2));
    reader.Padding(2);
    if (tag == MvqOverlayTag) {
        if (firstSize < MvqSubChunkHeaderSize) return std::nullopt;
        // `firstSize` counts its own header: 21 leaves 13 bytes, or 16 in the first frame, where
        // it is padded to 24. Below 8 the subtraction would wrap.
        chunk.overlay = reader.Take((firstFrame ? MvqPadded(firstSize) : firstSize) - MvqSubChunkHeaderSize);
        reader.Padding(MvqSubChunkHeaderSize);
    }
    chunk.video = reader.Take(reader.Remaining());
    if (!reader.Ok()) return std::nullopt;
    return chunk;
}

}  // namespace vanteris
