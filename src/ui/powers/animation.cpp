/*
 * Draws a power's animation into BackBuffer, as a sprite at one or more points or as a full-screen
 * film. Each call draws a picture again, while a shared Period decides when the next one is due.
 * The state is held in variables of this unit, so a start function comes before its play function,
 * and EndPowerAnimation releases the sprite and the film.
 */
#include "ui/powers/animation.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/blitters.h"
#include "engine/clip.h"
#include "engine/dirty_rects.h"
#include "state/pouvoir.h"
#include "state/selection.h"
#include "ui/period.h"
#include "ui/power_use.h"

namespace vanteris {
namespace {

SpritePtr pSpriteAnimPouvoir;
// The frame at the first point in the last pass.
int shownFrame = 0;
std::unique_ptr<ScreenBuffer> filmPicture;
bool videoOpen = false;
// Runs from the first pass.
std::optional<Period> pace;

bool PassDue() {
    // The first pass creates the clock and counts as due, so a sprite appears without delay.
    if (pace) return pace->Due();
    pace.emplace(AnimFramePeriod);
    return true;
}

Rect Covering(const Rect& a, const Rect& b) {
    // An empty rectangle adds nothing; otherwise the blank AnimRect that starts each pass would
    // stretch the union to the origin.
    if (a.w == 0 || a.h == 0) return b;
    if (b.w == 0 || b.h == 0) return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

}  // namespace

void fnDebutAnimPouvoir(std::string_view sprite, AnimDirection direction) {
    pSpriteAnimPouvoir = pMemPouvoir ? LoadSprite(sprite) : nullptr;
    if (!pSpriteAnimPouvoir) return;
    bAnimPouvoir = true;
    pMemPouvoir->iInit =
        direction == AnimDirection::Forward ? 0 : static_cast<int>(pSpriteAnimPouvoir->frames.size());
    pace.reset();
}

bool fnAnimPouvoir(std::span<const Point> points, AnimDirection direction) {
    if (!pSpriteAnimPouvoir || !pMemPouvoir || points.empty()) return true;
    const int step = static_cast<int>(direction);
    int& nextFrame = pMemPouvoir->iInit;
    const bool due = PassDue();
    if (due) {
        shownFrame = nextFrame;
        // With 6 frames and 2 points, the passes show 0-1, 2-3 and 4-5. The third brings nextFrame
        // to 6 and reports the end.
        nextFrame += step * static_cast<int>(points.size());
    }

    AnimRect = {};
    int frame = shownFrame;
    for (const Point& point : points) {
        DrawSpriteFrame(pSpriteAnimPouvoir, BackBuffer, point.x, point.y, frame);
        AnimRect = Covering(AnimRect, SpriteFrameRect(pSpriteAnimPouvoir, point.x, point.y, frame));
        frame += step;
    }
    AddDirtyRect(AnimRect);
    return due && (step > 0 ? nextFrame >= std::ssize(pSpriteAnimPouvoir->frames) : nextFrame <= 0);
}

void OpenPowerFilm(std::string_view film) {
    OpenAnimation(film, BackBuffer);
    filmPicture = std::make_unique<ScreenBuffer>(BackBuffer);
    AnimRect = ScreenRect;
    bAnimPouvoir = true;
    // The clock starts at the opening, so the copied picture stays up for one period first.
    pace.emplace(AnimFramePeriod);
}

bool PlayPowerFilm() {
    if (!filmPicture) return true;
    const bool due = PassDue();
    // The film moves on only when due, since asking for a frame consumes it.
    const bool ended = due && NextAnimationFrame(BackBuffer) == 0;
    if (due && !ended) {
        *filmPicture = BackBuffer;
    } else {
        // Puts the last picture back over whatever the screen has painted since, also on the call
        // that ends the film.
        BackBuffer = *filmPicture;
    }
    AddFullScreenDirty();
    return ended;
}

VideoStep fnVideoPouvoir(std::string_view film) {
    const VideoStep step = PlayVideoFrame(film, !videoOpen);
    // Any result but Shown makes the next call open the film again.
    videoOpen = step == VideoStep::Shown;
    return step;
}

void EndPowerAnimation() {
    bAnimPouvoir = false;
    if (std::exchange(videoOpen, false)) StopVideo();
    CloseAnimation();
    filmPicture.reset();
    pSpriteAnimPouvoir.reset();
}

}  // namespace vanteris
