#pragma once

#include <array>
#include <cstdint>

#include "engine/sprite.h"
#include "ui/period.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// The six stone beasts that flank the place of worship and the credo. Every few seconds one of them wakes, or
// goes back to sleep.
class Gargoyles {
public:
    explicit Gargoyles(Ecran& owner) : screen(owner) {}

    // Frames 3 to 8 of `niches` lie over them.
    void Show(const SpritePtr& niches);
    // Once a frame.
    void Animate();

private:
    struct Gargoyle {
        SpritePtr sprite;
        WidgetId image;
        int frame = 0;
        int direction = 1;
        bool active = false;
        std::uint32_t nextStart = 0;
    };

    void Step(Gargoyle& gargoyle);

    Ecran& screen;
    std::array<Gargoyle, 6> gargoyles;
    Period step{100};
};

}  // namespace vanteris
