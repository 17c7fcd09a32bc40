#pragma once

// What the two views of a node share: which cities they show, and the squares that stand for them.

#include "base/idle.h"
#include "engine/display.h"
#include "state/node.h"
#include "ui/widgets.h"

namespace vanteris {

// The first living city that passes the test, in the order of the populations and then of their cities.
template <class Test>
Ville* FindLivingCity(Node& node, Test test) {
    for (Pop& pop : node.pLPop) {
        IdleTick();
        for (Ville& ville : pop.pLVilles) {
            IdleTick();
            if (!ville.bDetruite && test(pop, ville)) return &ville;
        }
    }
    return nullptr;
}

template <class Visit>
void ForEachLivingCity(Node& node, Visit visit) {
    FindLivingCity(node, [&](Pop& pop, Ville& ville) {
        visit(pop, ville);
        return false;
    });
}

bool IsNearMarker(Point marker, Point point);

// Green for the city pointed at, blue for the others of its people, red for the rest. A globe also lines the
// blue in white, and gilds the people selected. The city selected is filled.
enum class MarkerStyle { Globe, Flat };
void DrawCityMarker(ScreenBuffer& buffer, Point at, const Pop& pop, const Ville& ville, MarkerStyle style);

}  // namespace vanteris
