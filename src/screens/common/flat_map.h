#pragma once

// A level of a bubble, painted into the background: its picture, the god's anchor and its cities, whose
// `dAzim` and `dTang` are pixels right of and above the middle of the screen.

#include <array>
#include <memory>
#include <optional>

#include "engine/sprite.h"
#include "state/node.h"
#include "ui/widgets.h"

namespace vanteris {

class FlatMap {
public:
    // Replaces the background, with black if the level has no picture.
    explicit FlatMap(Node& level);

    // Before `Ecran::Update`. It paints again only when another city is pointed at or selected.
    void Draw();
    Ville* CityAt(Point point) const;

private:
    Handle<Node> node;
    SpritePtr anchorSprite;
    std::unique_ptr<ScreenBuffer> picture;  // without markers
    std::optional<std::array<int, 4>> drawnSelection;
};

}  // namespace vanteris
