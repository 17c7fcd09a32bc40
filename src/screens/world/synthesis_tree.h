#pragma once

#include <vector>

#include "engine/sprite.h"
#include "screens/world/synthesis_items.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// A page of the synthesis: its rows, the icons that fold them and the arrows that scroll them.
class SyntheseArbre {
public:
    SyntheseArbre(Ecran& owner, std::vector<SyntheseElement> items);
    SyntheseArbre(const SyntheseArbre&) = delete;
    SyntheseArbre& operator=(const SyntheseArbre&) = delete;

    // A line of the unfolded tree: a place, or else one of its powers.
    struct Line {
        SyntheseElement* item = nullptr;
        const SynthesePouvoir* leaf = nullptr;
        int indent = 0;
    };

    // Once a frame, after the poll. Gives the line whose name was clicked, or null.
    const Line* HandleInput();

private:
    struct SyntheseLigne {
        WidgetId name;
        WidgetId expandIcon;
    };

    void Unfold();
    void AddLines(std::vector<SyntheseElement>& items, int indent);
    bool Scroll();
    void ShowPage();
    SyntheseLigne DrawItem(const SyntheseElement& item, Point at);
    SyntheseLigne DrawLeaf(const SynthesePouvoir& leaf, Point at);
    void DrawNumber(std::int64_t number, Point at);
    WidgetId OnPage(WidgetId widget) { return page.emplace_back(widget); }

    Ecran& screen;
    std::vector<SyntheseElement> bubbles;
    std::vector<Line> lines;
    std::size_t top = 0;  // the line in the first row

    const SpritePtr expandIcons = LoadSprite("INTER\\SyntheseFleches.spr");
    std::vector<SyntheseLigne> rows;
    std::vector<WidgetId> page;
    WidgetId up;
    WidgetId down;
    WidgetId heldArrow;
};

}  // namespace vanteris
