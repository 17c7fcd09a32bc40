#pragma once

// Shows .mvq files, which are named relative to the data folder.

#include <cstdint>
#include <string_view>

#include "engine/display.h"

namespace vanteris {

struct Dieu;

void InitVideoDecoder();

// Decodes the file's first frame into `BackgroundBuffer`, marking nothing dirty. A missing or damaged file
// gives the file-error box and false, and leaves the picture as it was.
bool ShowVideoStill(std::string_view name);

// Milliseconds between the frames of a clip; the caller keeps the time.
constexpr std::uint32_t AnimFramePeriod = 66;
// What the clip player or a power's animation drew last.
extern Rect AnimRect;

// One clip is held at a time, whole in memory; opening it again restarts it without reading the file. Each
// frame replaces the destination or, if it has an overlay, is laid over it, and marks the whole screen dirty.
// A missing clip shows nothing and a damaged one ends early.
void OpenAnimation(std::string_view name, ScreenBuffer& destination);
// The number of frames that were left before this call: 0 when nothing was shown.
int NextAnimationFrame(ScreenBuffer& destination);
void CloseAnimation();

enum class GodClip {
    Appear,
    Wait,
    Victory,
    Death,
    Attack1,
    Attack2,
    Hit1,
    Hit2,
    Parry1,
    Parry2,
    Disappear,
    Sleep,
};
void OpenGodAnimation(GodClip kind, const Dieu& god, ScreenBuffer& destination);

// Plays a file from disc into `BackBuffer`, a frame a call; overlays are laid over what that buffer held at
// the start. It leaves out the last frame. On the combat screen an ended video starts again as a clip, and
// loops.
enum class VideoStep { Failed, Shown, Ended };
VideoStep PlayVideoFrame(std::string_view name, bool start);
// Ends the video at the next call.
void StopVideo();

// Writes `BackBuffer` to the next numbered picture in TMP, except on the combat screen.
void SaveScreenshot();

}  // namespace vanteris
