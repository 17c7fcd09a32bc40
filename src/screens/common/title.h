#pragma once

#include <string_view>

#include "engine/sprite.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// Every plate ends a row under its font's descenders, in its lower edge. A deep one reaches five pixels
// further under a large heading, where there is room.
enum class PlateDepth { Shallow, Deep };

// A centred heading on a plate of its own width. Its letters only half brighten their ground: on the sky they
// would be grey, on the plate they are gold.
class Title {
public:
    // In `Font::Large` or `Font::Medium`. It stays until it is removed, or the screen's widgets are.
    Title(Ecran& owner, std::string_view text, Point at, Font size, PlateDepth depth = PlateDepth::Shallow);

    void SetText(std::string_view text);
    void SetColour(int colour);
    void SetVisible(bool visible);
    void Remove();

private:
    Ecran& screen;
    Font font;
    PlateDepth depth;
    SpritePtr plates;
    WidgetId plate;
    WidgetId letters;
};

}  // namespace vanteris
