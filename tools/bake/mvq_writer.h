#pragma once

// Writes .mvq files (docs/formats/mvq.md). Frames are 640 x 480, else `BakeError` is thrown.
// The same frames always give the same bytes, and any number of threads may write at once.

#include <memory>

#include "bake/image.h"
#include "base/bytes.h"

namespace vanteris::bake {

// Qualities run from 1 to this. Even the best is lossy: keep lettering in sprites. From 95 up a
// fine grain keeps gradients from banding; it takes about 8 bytes a block.
constexpr int BestMvqQuality = 100;

// One picture, its alpha ignored, at the best quality up to `quality` that fits the size limit of a still.
Bytes WriteMvqStill(const Image& picture, int quality = BestMvqQuality);

struct MvqClipOptions {
    int quality = BestMvqQuality;
    // Keeps the frames' alpha. The player lays each frame over what it showed last, so partial alphas
    // accumulate: whatever moves needs alpha 255 over all the ground it ever covers.
    bool overlay = false;
    // Above `quality`, the last frame is coded whole at this one, for a clip whose last frame stays on the
    // screen: the frames before it may then be coarser. Not for overlays.
    int lastQuality = 0;
};

// Takes a clip frame by frame. Blocks that stay as they were cost almost no time and no space.
class MvqClipWriter {
public:
    explicit MvqClipWriter(MvqClipOptions options = {});
    ~MvqClipWriter();

    void Add(const Image& frame);
    // The file, once at least one frame has been added.
    Bytes Finish();

private:
    void Encode(const Image& frame, int quality, bool whole);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vanteris::bake
