/*
 * Shows pictures in three ways: a still decoded into `BackgroundBuffer`, a clip held whole in
 * memory, and a video read from disc chunk by chunk. The last two each keep a `FrameSequence`,
 * which decodes every frame against the one before, so frames can only be taken in order and from
 * the first. Opening a clip or video also shows its first frame. On the combat screen a video that
 * has ended passes its name on to the clip player.
 */
#include "engine/video/video.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "base/files.h"
#include "base/text.h"
#include "base/warnings.h"
#include "engine/dirty_rects.h"
#include "engine/primitives.h"
#include "engine/tga.h"
#include "engine/video/mvq_decoder.h"
#include "engine/video/mvq_format.h"
#include "state/dieu.h"
#include "state/screen_ids.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// Frames are decoded straight into the pixels of a `ScreenBuffer`, so the sizes must agree.
static_assert(MvqWidth == ScreenWidth && MvqHeight == ScreenHeight);

// Indexed by `GodClip`, so both must keep the same order.
constexpr std::string_view GodClipNames[] = {
    "app.mvq",   "attente.mvq", "victoire.mvq", "mort.mvq",   "attack1.mvq", "attack2.mvq",
    "coup1.mvq", "coup2.mvq",   "arret1.mvq",   "arret2.mvq", "disp.mvq",    "sommeil.mvq",
};

// The frames of one file, each decoded against the one before. The first is shown whatever the count says.
class FrameSequence {
public:
    // A count of 0, as from a header cut short, becomes 1; the upper limit lets the value fit an
    // `int`.
    explicit FrameSequence(ByteView fileHeader)
        : framesLeft_(static_cast<int>(std::clamp<std::uint32_t>(MvqFrameCount(fileHeader), 1, INT_MAX))) {}

    int FramesLeft() const { return framesLeft_; }
    std::size_t NextOffset() const { return offset_; }

    // Shows the chunk at the start of `bytes`, over `base` if it has an overlay. A bad one ends the sequence.
    bool Show(ByteView bytes, const ScreenBuffer& base, ScreenBuffer& destination) {
        // The offset moves only after a frame has been shown, so it marks the first frame without
        // a flag.
        const bool first = offset_ == MvqFileHeaderSize;
        // The last result becomes the reference and the older buffer is overwritten. Overlays are
        // drawn into `destination` only, so they never get into a reference.
        std::swap(previous_, current_);
        const std::span<const Pixel> reference = first ? std::span<Pixel>{} : previous_->pixels;
        const auto chunk = MvqReadFrameChunk(bytes, first);
        if (!chunk || !MvqDecodeFrame(chunk->video, reference, current_->pixels)) {
            framesLeft_ = 0;
            return false;
        }
        if (chunk->overlay) {
            // With a separate base, each frame starts from the untouched base. When both are the
            // same buffer, overlays build up on what is already there.
            if (&destination != &base) destination = base;
            CompositeOverlay(base, *current_, destination, *chunk->overlay);
        } else {
            destination = *current_;
        }
        offset_ += chunk->step;
        --framesLeft_;
        return true;
    }

private:
    int framesLeft_;
    std::size_t offset_ = MvqFileHeaderSize;
    std::unique_ptr<ScreenBuffer> previous_ = std::make_unique<ScreenBuffer>();
    std::unique_ptr<ScreenBuffer> current_ = std::make_unique<ScreenBuffer>();
};

Bytes AnimClip;
std::string AnimClipName;
std::optional<FrameSequence> animFrames;

struct FileVideo {
    File file;
    FrameSequence frames;
    // Copied when the video is opened, because each frame shown changes `BackBuffer`.
    std::unique_ptr<ScreenBuffer> backdrop = std::make_unique<ScreenBuffer>(BackBuffer);
};
std::optional<FileVideo> fileVideo;

// Empty unless all of it is there.
Bytes ReadAt(File& file, std::size_t offset, std::size_t size) {
    Bytes bytes(size);
    const bool ok = FileMoveIn(file, static_cast<std::int64_t>(offset)) && FileRead(file, bytes) == size;
    return ok ? bytes : Bytes{};
}

// A chunk or a sub-chunk, with its header. Empty when it is cut short or too large.
Bytes ReadChunk(File& file, std::size_t offset) {
    const std::size_t size = ByteReader(ReadAt(file, offset, MvqChunkHeaderSize)).U32();
    // The limit is tested before the buffer is made, so a damaged size cannot claim a huge block
    // of memory.
    return size <= MvqLargestStill ? ReadAt(file, offset, size) : Bytes{};
}

bool DecodeStill(File& file) {
    const Bytes chunk = ReadChunk(file, MvqFileHeaderSize + MvqChunkHeaderSize);
    if (chunk.size() < MvqSubChunkHeaderSize) return false;
    // Decoding into a separate picture keeps a damaged file from leaving `BackgroundBuffer` half
    // overwritten.
    const auto picture = std::make_unique<ScreenBuffer>();
    if (!MvqDecodeFrame(ByteView(chunk).subspan(MvqSubChunkHeaderSize), {}, picture->pixels)) return false;
    BackgroundBuffer = *picture;
    return true;
}

// Without such a file the clip held stays in memory; one that cannot be read leaves none.
bool HoldClip(std::string_view name) {
    if (!AnimClip.empty() && EqualsIgnoringCase(name, AnimClipName)) return true;
    if (FileGetDataLen(name) == 0) return false;
    // Released before the read, so two clips are never held at once, and a failed read leaves an
    // empty clip that the name test above does not accept.
    AnimClip = Bytes();
    std::optional<Bytes> clip = FileReadData(name);
    if (!clip) return false;
    AnimClip = std::move(*clip);
    AnimClipName = name;
    return true;
}

bool OpenFileVideo(std::string_view name) {
    fileVideo.reset();
    std::optional<File> file = FileOpen(DataPath(name));
    if (!file) return false;
    FrameSequence frames(ReadAt(*file, 0, MvqFileHeaderSize));
    fileVideo = FileVideo{std::move(*file), std::move(frames)};
    return true;
}

bool ShowFileVideoFrame() {
    auto& [file, frames, backdrop] = *fileVideo;
    // The chunk is a temporary that lives until `Show` returns, which is long enough for the views
    // cut from it.
    return frames.Show(ReadChunk(file, frames.NextOffset()), *backdrop, BackBuffer);
}

}  // namespace

Rect AnimRect;

void InitVideoDecoder() { MvqInitRgb555(); }

bool ShowVideoStill(std::string_view name) {
    std::optional<File> file = FileOpen(DataPath(name));
    if (file && DecodeStill(*file)) return true;
    ReportMissingFile(name);
    ShowFileError(name);
    return false;
}

void OpenAnimation(std::string_view name, ScreenBuffer& destination) {
    animFrames.reset();
    if (HoldClip(name)) animFrames.emplace(AnimClip);
    if (NextAnimationFrame(destination) == 0) ReportMissingFile(name);
}

int NextAnimationFrame(ScreenBuffer& destination) {
    // Taken before `Show` counts down, so the last frame returns 1 and only the call after it
    // returns 0.
    const int framesLeft = animFrames ? animFrames->FramesLeft() : 0;
    if (framesLeft == 0) return 0;
    // Padding can put the next offset past the end of the clip, where `subspan` would be
    // undefined.
    const ByteView rest = ByteView(AnimClip).subspan(std::min(animFrames->NextOffset(), AnimClip.size()));
    if (!animFrames->Show(rest, destination, destination)) return 0;
    AddFullScreenDirty();
    AnimRect = {0, 0, ScreenWidth, ScreenHeight};
    return framesLeft;
}

void CloseAnimation() {
    animFrames.reset();
    // The name may stay, since `HoldClip` first asks whether the clip is empty.
    AnimClip = Bytes();
}

void OpenGodAnimation(GodClip kind, const Dieu& god, ScreenBuffer& destination) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= std::size(GodClipNames)) return CloseAnimation();
    // `Hit1` for a god of class 3 gives `ANIM\D3\coup1.mvq`.
    OpenAnimation(Format("ANIM\\D%d\\%s", god.cClasseDieu, GodClipNames[index]), destination);
}

VideoStep PlayVideoFrame(std::string_view name, bool start) {
    if (start) {
        if (OpenFileVideo(name) && ShowFileVideoFrame()) return VideoStep::Shown;
        StopVideo();
        return VideoStep::Failed;
    }
    // With a count of 10, the start shows one frame and the calls after it eight more; the tenth
    // is left out.
    if (fileVideo && fileVideo->frames.FramesLeft() > 1 && ShowFileVideoFrame()) return VideoStep::Shown;
    StopVideo();
    // Returns 0 both when no clip is open and when one has run out, so the same line starts the
    // clip and loops it. The caller gets `Ended` each time.
    if (cInter == InterCombat && NextAnimationFrame(BackBuffer) == 0) OpenAnimation(name, BackBuffer);
    return VideoStep::Ended;
}

void StopVideo() { fileVideo.reset(); }

void SaveScreenshot() {
    static int nextNumber = 0;
    if (cInter != InterCombat) SaveScreenshotTga(Format("TMP\\TUMUL%d.TGA", nextNumber++), BackBuffer);
}

}  // namespace vanteris
