/*
 * Turns pictures into the chunks of an .mvq file. A frame is cut into 8 x 8 blocks; FrameEncoder
 * collects a mode for each block and coefficients for the coded ones, and FileWriter wraps the
 * finished data in a chunk. A still is one intra frame, encoded again at lower qualities when it
 * is too large. A clip remembers between calls what each block looked like when last coded, so
 * that later frames can leave out blocks that have hardly changed. Blocks must reach a
 * FrameEncoder once each and in order of number, because neither of its streams stores a position.
 */
#include "bake/mvq_writer.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "bake/error.h"
#include "bake/mvq_block_encoder.h"
#include "engine/video/mvq_format.h"

namespace vanteris::bake {
namespace {

constexpr int BlocksAcross = MvqWidth / MvqBlockSide;
constexpr int BlockCount = MvqPixelCount / MvqBlockArea;
constexpr std::string_view VideoTag = "MV";
// Lets a reader take the last stream in groups of eight bytes.
constexpr std::size_t SpareBytes = 8;

// A block is coded anew once a channel has moved further than this from what was coded last.
constexpr int UnnoticedChange = 2;

// The only block modes that the writer uses; each is three bits long.
enum class Mode { IntraDct = 0b110, InterDct = 0b011, Unchanged = 0b110 };

// CutBlock copies from positions worked out from the constants alone, so a frame has to pass this
// check before it is encoded.
void CheckSize(const Image& image) {
    if (image.width != MvqWidth || image.height != MvqHeight) {
        throw BakeError("a picture or a clip must be 640 x 480");
    }
}

// Blocks are numbered along each row, 80 to a row: number 81 gives x = 8 and y = 8. Copying a
// whole row at once relies on the pixels of an image row lying side by side.
PixelBlock CutBlock(const Image& image, int number) {
    const int x = number % BlocksAcross * MvqBlockSide, y = number / BlocksAcross * MvqBlockSide;
    PixelBlock block;
    for (int row = 0; row < MvqBlockSide; ++row) {
        std::memcpy(&block[row * MvqBlockSide], &image.At(x, y + row), MvqBlockSide * sizeof(Rgba));
    }
    return block;
}

class FrameEncoder {
public:
    FrameEncoder(int quality, bool intra)
        : quality_(std::clamp(quality, 1, BestMvqQuality)), intra_(intra), coefficients_(quality_) {}

    void Code(const PixelBlock& block, int number) {
        PutMode(intra_ ? Mode::IntraDct : Mode::InterDct);
        coefficients_.Add(block, number);
    }

    // Only for frames that are not intra. In an intra frame the same three bits stand for a coded
    // block, so coefficients would be expected that were never written.
    void LeaveUnchanged() { PutMode(Mode::Unchanged); }

    // The data of the video sub-chunk. The modes of a whole frame fill their last word exactly.
    Bytes Finish() const {
        const Bytes coefficients = coefficients_.Stream();
        // The 4800 modes of a frame take 14400 bits, which is 450 words or 1800 bytes. The motion
        // and index parts are empty, so their offsets fall together with the start of the
        // coefficients.
        const auto modeEnd = static_cast<std::uint32_t>(MvqFrameHeaderSize + modes_.Position());
        // The sign tells the two kinds of frame apart: quality 90 is stored as -90 in an intra
        // frame.
        MvqFrameHeader header{.quality = intra_ ? -quality_ : quality_,
                              .modeOffset = MvqFrameHeaderSize,
                              .motionOffset = modeEnd,
                              .indexOffset = modeEnd,
                              .coefOffset = modeEnd,
                              .coefEnd = static_cast<std::uint32_t>(modeEnd + coefficients.size())};
        ByteWriter data;
        Fields(data, header);
        data.Append(modes_.Written());
        data.Append(coefficients);
        return data.Release();
    }

private:
    // The first mode takes the highest bits of a word. Eleven modes make 33 bits: the upper 32 are
    // written and one waits for the next word. Written bits stay higher up in the 64-bit store and
    // are cut off when a later word is narrowed to 32 bits.
    void PutMode(Mode mode) {
        pendingBits_ = pendingBits_ << 3 | static_cast<unsigned>(mode);
        pendingCount_ += 3;
        if (pendingCount_ < 32) return;
        pendingCount_ -= 32;
        modes_.Int32(pendingBits_ >> pendingCount_);
    }

    // Must stay ahead of coefficients_, which is constructed from the clamped value.
    int quality_;
    bool intra_;
    MvqBlockEncoder coefficients_;
    ByteWriter modes_;
    std::uint64_t pendingBits_ = 0;
    int pendingCount_ = 0;
};

class FileWriter {
public:
    FileWriter() { file_.Padding(MvqFileHeaderSize); }

    // The size of a chunk, its own header included, is known only once its parts are written, so
    // it is patched in afterwards. An overlay goes before the video of the same frame.
    void AddFrame(ByteView video, std::optional<ByteView> overlay = std::nullopt) {
        const std::size_t start = file_.Position();
        file_.Padding(MvqChunkHeaderSize);
        if (overlay) AddSubChunk(MvqOverlayTag, *overlay);
        AddSubChunk(VideoTag, video);
        file_.PatchInt32(start, static_cast<std::int32_t>(file_.Position() - start));
        file_.PatchInt32(MvqFrameCountOffset, ++frameCount_);
    }

    Bytes Finish() {
        file_.Padding(SpareBytes);
        return file_.Release();
    }

private:
    // The stored size covers the header, the data and the padding, so it leads straight to
    // whatever follows.
    void AddSubChunk(std::string_view tag, ByteView data) {
        file_.Int32(MvqSubChunkHeaderSize + MvqPadded(data.size()));
        file_.Append(AsBytes(tag));
        file_.Padding(2);
        file_.Append(data);
        file_.Padding(MvqPadded(data.size()) - data.size());
    }

    ByteWriter file_;
    std::int32_t frameCount_ = 0;
};

Bytes EncodeStill(const Image& picture, int quality) {
    FrameEncoder encoder(quality, true);
    for (int number = 0; number < BlockCount; ++number) encoder.Code(CutBlock(picture, number), number);
    return encoder.Finish();
}

bool FitsStill(const Bytes& video) { return MvqSubChunkHeaderSize + video.size() <= MvqLargestStill; }

// The player keeps five bits of an alpha, and shows nothing of a pixel at level 0.
int AlphaLevel(Rgba pixel) { return pixel.a >> 3; }

// The run stream of an overlay. What follows the last visible pixel needs no command.
Bytes EncodeAlpha(const Image& frame) {
    enum Command { Skip, SameAlpha, EachAlpha };
    constexpr std::size_t LongestRun = 255, ShortestWorthwhileRun = 5;
    const std::vector<Rgba>& pixels = frame.pixels;
    const auto runAt = [&](std::size_t start, std::size_t most) {
        const std::size_t limit = std::min(start + most, pixels.size());
        std::size_t end = start;
        while (end < limit && AlphaLevel(pixels[end]) == AlphaLevel(pixels[start])) ++end;
        return end - start;
    };

    ByteWriter stream;
    // Each round writes at most one command and moves on by the pixels it covers. Runs are
    // compared by level, not by exact alpha, so a run may take its alpha from its first pixel.
    for (std::size_t next = 0, count = 0; next < pixels.size(); next += count) {
        const bool clear = AlphaLevel(pixels[next]) == 0;
        count = runAt(next, clear ? pixels.size() : LongestRun);
        if (clear) {
            // The count lies above the command's byte. Even a run of all 307200 pixels fits in the
            // 24 bits there.
            if (next + count < pixels.size()) stream.Int32(count << 8 | Skip);
        } else if (count >= ShortestWorthwhileRun) {
            stream.Int8(SameAlpha);
            stream.Int8(count);
            stream.Int8(pixels[next].a);
        } else {
            // Takes in pixels until a run of five begins, even a clear one. Levels 9 9 4 0 0 0 0 0
            // start with a count of 2, the 4 makes it 3, and the five clear pixels end it.
            while (count < LongestRun && next + count < pixels.size() &&
                   runAt(next + count, ShortestWorthwhileRun) < ShortestWorthwhileRun) {
                ++count;
            }
            stream.Int8(EachAlpha);
            stream.Int8(count);
            for (std::size_t i = 0; i < count; ++i) stream.Int8(pixels[next + i].a);
        }
    }
    return stream.Release();
}

// Gives hidden pixels the mean colour of the others, so that no edge is coded where none shows. False when
// all are hidden.
bool FillHiddenPixels(PixelBlock& block) {
    int red = 0, green = 0, blue = 0, visible = 0;
    for (Rgba pixel : block) {
        if (AlphaLevel(pixel) == 0) continue;
        red += pixel.r;
        green += pixel.g;
        blue += pixel.b;
        ++visible;
    }
    // There is no mean to take, so the block stays as it is and the caller must not use it as a
    // picture.
    if (visible == 0) return false;
    const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / visible); };
    const Rgba fill{mean(red), mean(green), mean(blue)};
    std::ranges::replace_if(
        block, [](Rgba pixel) { return AlphaLevel(pixel) == 0; }, fill);
    return true;
}

// The first test is a short cut for untouched blocks. The second leaves alpha out, since that
// travels in the overlay's own stream.
bool LooksTheSame(const PixelBlock& a, const PixelBlock& b) {
    if (std::memcmp(a.data(), b.data(), sizeof a) == 0) return true;
    return std::ranges::equal(a, b, [](Rgba p, Rgba q) {
        return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) <= UnnoticedChange;
    });
}

}  // namespace

Bytes WriteMvqStill(const Image& picture, int quality) {
    CheckSize(picture);
    Bytes video = EncodeStill(picture, quality);
    if (!FitsStill(video)) {
        // Even noise fits at quality 1.
        int fitting = 0, tooLarge = std::min(quality, BestMvqQuality);
        // Halves the gap between a quality that fits, or 0, and one that is too large, until they
        // are neighbours. `video` holds the result of the best fitting attempt, so nothing is
        // encoded again at the end.
        while (tooLarge - fitting > 1) {
            const int middle = (fitting + tooLarge) / 2;
            Bytes attempt = EncodeStill(picture, middle);
            if (FitsStill(attempt)) {
                fitting = middle;
                video = std::move(attempt);
            } else {
                tooLarge = middle;
            }
        }
    }
    FileWriter file;
    file.AddFrame(video);
    return file.Finish();
}

// The order of the members matters: Encode unpacks them by position.
struct MvqClipWriter::State {
    MvqClipOptions options;
    FileWriter file;
    // Each block as it was when last coded, so that slow changes add up until they are noticed.
    std::vector<PixelBlock> coded;
    // The frame held back until it is known whether it is the last.
    std::optional<Image> held;
};

MvqClipWriter::MvqClipWriter(MvqClipOptions options) : state_(std::make_unique<State>(State{options})) {
    if (options.overlay && options.lastQuality > 0) throw BakeError("an overlay keeps one quality");
}

// Defined here because the unique_ptr needs the complete State to delete it.
MvqClipWriter::~MvqClipWriter() = default;

void MvqClipWriter::Add(const Image& frame) {
    CheckSize(frame);
    State& state = *state_;
    // Without a better last frame nothing needs holding back. Otherwise encoding runs one frame
    // behind, and Finish codes the one still held.
    if (state.options.lastQuality <= state.options.quality)
        return Encode(frame, state.options.quality, false);
    if (state.held) Encode(*state.held, state.options.quality, false);
    state.held = frame;
}

void MvqClipWriter::Encode(const Image& frame, int quality, bool whole) {
    auto& [options, file, coded, held] = *state_;
    // Has to be read before the resize, which is what marks the first frame as done.
    const bool intra = coded.empty();
    coded.resize(BlockCount);

    FrameEncoder encoder(quality, intra);
    for (int number = 0; number < BlockCount; ++number) {
        PixelBlock block = CutBlock(frame, number);
        const bool visible = !options.overlay || FillHiddenPixels(block);
        // The comparison is with the last coded block, not the last frame: a channel that goes
        // 100, 101, 102, 103 is coded again at 103.
        if (intra || whole || (visible && !LooksTheSame(block, coded[number]))) {
            // A hidden block that must be coded all the same repeats its earlier pixels, or the
            // initial ones if it has never been visible.
            if (visible) coded[number] = block;
            encoder.Code(coded[number], number);
        } else {
            encoder.LeaveUnchanged();
        }
    }
    if (options.overlay) {
        file.AddFrame(encoder.Finish(), EncodeAlpha(frame));
    } else {
        file.AddFrame(encoder.Finish());
    }
}

Bytes MvqClipWriter::Finish() {
    State& state = *state_;
    if (state.held) {
        Encode(*state.held, state.options.lastQuality, true);
        state.held.reset();
    }
    return state.file.Finish();
}

}  // namespace vanteris::bake
