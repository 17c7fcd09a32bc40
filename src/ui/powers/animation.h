#pragma once

// What a power shows before its effect, drawn into `BackBuffer` over the view. Each call draws, so that the
// picture stays while the screen refreshes; the frame advances by the clock.

#include <span>
#include <string_view>

#include "engine/video/video.h"
#include "ui/widgets.h"

namespace vanteris {

enum class AnimDirection { Forward = 1, Backward = -1 };

// Loads the sprite of the power in use. Without the file, there is no animation.
void fnDebutAnimPouvoir(std::string_view sprite, AnimDirection direction = AnimDirection::Forward);
// Each point takes the next frame. True once the frames have run out, or when there is nothing to show.
bool fnAnimPouvoir(std::span<const Point> points, AnimDirection direction = AnimDirection::Forward);

// The same for a full-screen film.
void OpenPowerFilm(std::string_view film);
bool PlayPowerFilm();
// A film read from disc as it plays, a frame a call. The first call opens it.
VideoStep fnVideoPouvoir(std::string_view film);

void EndPowerAnimation();

}  // namespace vanteris
