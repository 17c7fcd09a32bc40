/*
 * Finds the format and the samples in a RIFF/WAVE file and then hands the samples out piece by
 * piece. `Open` checks the file header, walks the chunks with `FindChunk` and returns a `WaveFile`
 * that owns the open file and a read position. `WavRead` moves that position on. The two public
 * openers differ only in the `Layout` they pass.
 */
#include "engine/sound/wave_file.h"

#include <algorithm>

namespace vanteris {
namespace {

constexpr std::size_t ChunkHeaderSize = 8;
// The chunks begin after "RIFF", the 4-byte size and "WAVE".
constexpr std::size_t FirstChunk = 12;
constexpr std::size_t FormatSize = 16;
constexpr std::uint16_t PcmTag = 1;

enum class Layout { Strict, Lenient };

struct Chunk {
    std::size_t start = 0;
    std::size_t size = 0;
};

Bytes ReadAt(const File& file, std::size_t offset, std::size_t count) {
    Bytes bytes(count);
    // Cut to what was really read, so a short or failed read shows as fewer bytes, and a
    // `ByteReader` over them fails.
    bytes.resize(FileReadAt(file, offset, bytes).value_or(0));
    return bytes;
}

// Sizes are taken as they stand: no pad byte follows an odd one.
std::optional<Chunk> FindChunk(const File& file, std::size_t offset, std::string_view id) {
    // Ends because each step moves on by at least the 8 header bytes, until a header no longer
    // fits the file. A chunk at 12 with size 16 starts at 20, and the next header is read at 36.
    while (true) {
        const Bytes header = ReadAt(file, offset, ChunkHeaderSize);
        ByteReader reader(header);
        const bool found = AsText(reader.Take(4)) == id;
        const Chunk chunk{offset + ChunkHeaderSize, reader.U32()};
        // Tested before `found`, so that a matching id whose size is cut off does not count.
        if (!reader.Ok()) return std::nullopt;
        if (found) return chunk;
        offset = chunk.start + chunk.size;
    }
}

bool IsWave(const File& file, std::size_t fileSize, Layout layout) {
    const Bytes header = ReadAt(file, 0, FirstChunk);
    ByteReader reader(header);
    if (AsText(reader.Take(4)) != "RIFF") return false;
    // The size is read first for both layouts, because the read also moves the reader on to
    // "WAVE". The RIFF size leaves out the first 8 bytes, so a file of 1044 bytes may state at
    // most 1036.
    if (reader.U32() + ChunkHeaderSize > fileSize && layout == Layout::Strict) return false;
    return AsText(reader.Take(4)) == "WAVE";
}

std::optional<WaveFormat> ReadFormat(const File& file, const Chunk& chunk) {
    // Extra bytes of a longer format chunk are ignored, while a shorter chunk makes the reader
    // fail.
    const Bytes bytes = ReadAt(file, chunk.start, std::min(chunk.size, FormatSize));
    ByteReader reader(bytes);
    if (reader.U16() != PcmTag) return std::nullopt;
    WaveFormat format;
    format.channelCount = reader.U16();
    format.sampleRate = reader.U32();
    reader.Padding(6);  // the byte rate and the block size follow from the rest
    format.bitsPerSample = reader.U16();
    // A zero rate is refused, and so is a block of less than a byte: 4 bits in one channel give 4
    // * 1 / 8 = 0.
    if (!reader.Ok() || format.BytesPerSecond() == 0) return std::nullopt;
    return format;
}

std::optional<WaveFile> Open(std::string_view path, Layout layout) {
    if (!FileExists(path)) return std::nullopt;
    std::optional<File> file = FileOpen(path);
    if (!file) return std::nullopt;
    const std::size_t fileSize = FileGetLen(*file).value_or(0);
    if (fileSize > LargestFile || !IsWave(*file, fileSize, layout)) return std::nullopt;

    const std::optional<Chunk> formatChunk = FindChunk(*file, FirstChunk, "fmt ");
    if (!formatChunk) return std::nullopt;
    const std::optional<WaveFormat> format = ReadFormat(*file, *formatChunk);
    const std::size_t searchFrom =
        layout == Layout::Strict ? formatChunk->start + formatChunk->size : FirstChunk;
    const std::optional<Chunk> data = FindChunk(*file, searchFrom, "data");
    if (!format || !data) return std::nullopt;

    // With 1000 bytes stated at offset 44 of a 544-byte file, the size becomes 500.
    const std::size_t size = std::min(data->size, fileSize - data->start);
    return WaveFile{std::move(*file), *format, size, data->start, data->start + size};
}

}  // namespace

std::optional<WaveFile> WavOpen(std::string_view path) { return Open(path, Layout::Strict); }

std::optional<WaveFile> MmioOpenWave(std::string_view path) { return Open(path, Layout::Lenient); }

Bytes WavRead(WaveFile& wave, std::size_t count) {
    Bytes bytes = ReadAt(wave.file, wave.readPos, std::min(count, wave.dataEnd - wave.readPos));
    // Moves on by the bytes obtained and not by those asked for, so a failed read skips nothing.
    wave.readPos += bytes.size();
    return bytes;
}

}  // namespace vanteris
