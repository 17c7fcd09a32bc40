/*
 * Writes a sprite file as flags, an optional palette, a table of frame offsets and the frames. The
 * flags decide the palette's format and whether rows get offsets; the rows themselves are copied
 * as given.
 */
#include "support/sprite_file.h"

namespace vanteris::test {
namespace {

void WritePalette(ByteWriter& file, int flags) {
    for (int entry = 0; entry < 256; ++entry) {
        // This flag wins if both are set, and with neither no palette is written. Entry 31 becomes
        // F800F8 here and 7C1F in 16 bits.
        if (flags & 0x08) {
            file.Int32((entry & 31) * 0x080008);
        } else if (flags & 0x04) {
            file.Int16((entry & 31) * 0x0401);
        }
    }
}

void WriteFrame(ByteWriter& file, const FrameBytes& frame, bool runLength) {
    for (int word : {frame.width, static_cast<int>(frame.rows.size()), frame.hotX, frame.hotY})
        file.Int16(word);
    std::size_t offset = 0;
    for (const Bytes& row : frame.rows) {
        // Offsets count from the first row's data: rows of 3 and 5 bytes get 0 and 3.
        if (runLength) file.Int32(offset);
        offset += row.size();
    }
    for (const Bytes& row : frame.rows) file.Append(row);
}

}  // namespace

Bytes SpriteFile(std::uint16_t flags, const std::vector<FrameBytes>& frames) {
    ByteWriter file;
    file.Int16(flags);
    WritePalette(file, flags);
    file.Int16(frames.size());
    const std::size_t table = file.Position();
    file.Padding(4 * frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Offsets count from the table's start, so with two frames the first is at 8.
        file.PatchInt32(table + 4 * i, static_cast<int>(file.Position() - table));
        WriteFrame(file, frames[i], flags & 0x20);
    }
    return file.Release();
}

}  // namespace vanteris::test
