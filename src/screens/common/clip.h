#pragma once

#include <string_view>

#include "engine/video/video.h"
#include "ui/period.h"

namespace vanteris {

// Plays a clip into the background, under the screen's widgets. The player holds one clip at a time.
class Clip {
public:
    explicit Clip(std::string_view name) { OpenAnimation(name, BackgroundBuffer); }
    Clip(GodClip kind, const Dieu& god) { OpenGodAnimation(kind, god, BackgroundBuffer); }
    ~Clip() { CloseAnimation(); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // Once a frame: shows the next picture when it is due. False once there is none left; the last one stays.
    bool Advance() {
        if (frame.StepsDue() > 0 && NextAnimationFrame(BackgroundBuffer) == 0) playing = false;
        return playing;
    }

    // Goes straight to the last picture.
    void Finish() {
        while (playing) playing = NextAnimationFrame(BackgroundBuffer) > 0;
    }

private:
    Period frame{AnimFramePeriod};
    bool playing = true;
};

}  // namespace vanteris
