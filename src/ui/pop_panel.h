#pragma once

#include <vector>

#include "ui/widgets.h"

namespace vanteris {

class Ecran;
struct Pop;
struct Ville;

// On the left of a screen: a population's portrait, its figures, and its faith in the player's god.
class PopPanel {
public:
    explicit PopPanel(Ecran& owner) : screen(owner) {}

    // Replaces what it showed. The population gets a faith record for the player's god if it has none.
    void Build(Pop& pop, const Ville& clicked);
    void Clear();

private:
    Ecran& screen;
    std::vector<WidgetId> widgets;
};

}  // namespace vanteris
