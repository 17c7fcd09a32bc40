#pragma once

// The figures of a place, in the top left corner of a map: lines of text, then labelled bars.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/ui_strings.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;
struct Bulle;
struct Foi;
struct Node;
struct Site;

// Faith records summed, without the ceiling of their own scores.
struct FaithSums {
    std::int64_t total15 = 0;
    std::int64_t score = 0;

    void Add(const Foi& faith);
    // The faith of its populations in the player's god. One that has no record of that god gets one.
    void Add(Node& node);
    // Up to 133, as adorers score more than the total allows for.
    std::int64_t Percent() const { return score * 100 / (total15 + 1); }
};

// What amounts are measured against: the flux of the player's god plus one, and at least 1.
std::int64_t FluxDivisor();

class InfoPanel {
public:
    explicit InfoPanel(Ecran& owner) : screen(owner) {}

    // Replaces what it showed with the node's figures, or with nothing if the node is not the player's.
    void ShowNode(const Bulle& bulle, Node& node, UiString populationsLabel);
    void Clear();

    // Each goes under the last.
    void AddLine(std::string_view text);
    void AddFigure(UiString label, int value);
    // The percentage is held to 0..100.
    void AddBar(UiString label, std::int64_t percent);
    // A line for each, the first 10 pixels right of the point, shields and barriers with their strength.
    // Returns the y under the last.
    int ListEnemyPowers(const Site& place, Point at);
    // Anywhere on the screen; it goes with the panel.
    void AddCaption(std::string_view text, Point at);

private:
    int NextRowY();

    Ecran& screen;
    std::vector<WidgetId> widgets;
    int rows = 0;
};

}  // namespace vanteris
