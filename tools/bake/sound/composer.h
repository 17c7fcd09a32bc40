#pragma once

// Writes a short piece in phrases of four bars, a chord to a bar. The dice choose the chords, the rhythms and
// the turns of the tune; the rules of the mode keep them tonal.

#include <string>

#include "bake/sound/studio.h"

namespace vanteris::bake {

struct Piece {
    int key = 62;  // the tune's home note
    std::string mode = "major";
    double tempo = 72;  // beats a minute
    int beats = 4;      // to the bar: 3 or 4
    // A letter a section: `i` two bars of introduction, `Q` the theme as a question, `A` the theme answered
    // and brought home, `B` a bridge that climbs elsewhere.
    std::string form = "iQABA";
    // Any part may be left out.
    const Voice* lead = nullptr;
    const Voice* second = nullptr;  // takes the bridge, and doubles the last section
    const Voice* chords = nullptr;
    const Voice* figure = nullptr;  // broken chords
    // A sign a half beat, repeated: `X` low drum, `x` high drum, `s` shaker, `.` rest.
    std::string drums;
};

struct Composition {
    Score score;
    double length = 0;  // until the last chord has died away
};

Composition Compose(const Piece& piece, Dice& dice);

}  // namespace vanteris::bake
