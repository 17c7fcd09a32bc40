/*
 * Turns frames into bytes and back. After the size come the kind, the counted words and the
 * counted files, and `Decode` must read them in the order `Encode` writes them.
 */
#include "zelm/frame.h"

namespace vanteris::zelm {
namespace {

void WriteBlock(ByteWriter& out, ByteView bytes) {
    out.Int32(bytes.size());
    out.Append(bytes);
}

ByteView ReadBlock(ByteReader& in) { return in.Take(in.U32()); }

}  // namespace

Bytes Encode(const Frame& frame) {
    ByteWriter out;
    // Holds the place of the size, which is known only at the end and does not count itself: a
    // frame without words or files has a size of 3.
    out.Int32(0);
    const std::size_t start = out.Position();
    out.Int8(frame.kind);
    out.Int8(frame.words.size());
    for (const std::string& word : frame.words) WriteBlock(out, AsBytes(word));
    out.Int8(frame.files.size());
    for (const std::optional<Bytes>& file : frame.files) {
        out.Int8(file.has_value());
        if (file) WriteBlock(out, *file);
    }
    out.PatchInt32(0, static_cast<std::int32_t>(out.Position() - start));
    return out.Release();
}

std::optional<Frame> Decode(ByteView body) {
    ByteReader in(body);
    Frame frame{.kind = static_cast<FrameKind>(in.U8())};
    frame.words.resize(in.U8());
    for (std::string& word : frame.words) {
        word = AsText(ReadBlock(in));
        if (word.size() > MaxWordLength) in.Fail();
    }
    frame.files.resize(in.U8());
    for (std::optional<Bytes>& file : frame.files) {
        if (in.U8() == 0) continue;
        const ByteView content = ReadBlock(in);
        file.emplace(content.begin(), content.end());
    }
    // Read errors are checked only here, after the loops. `Line` must stay the last kind, or this
    // test would reject the ones after it.
    if (!in.Ok() || in.Remaining() != 0 || frame.kind > FrameKind::Line) return std::nullopt;
    return frame;
}

}  // namespace vanteris::zelm
