/*
 * Shows a population as a column of widgets: portrait, figures, then a faith label and bar. The
 * identifiers are kept, so that the next build or a clear can take exactly these widgets off the
 * screen.
 */
#include "ui/pop_panel.h"

#include <algorithm>

#include "base/text.h"
#include "state/dieu.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point PortraitPlace = {80, 70};
constexpr int PortraitFrame = 5;
constexpr int TextX = 10;
constexpr int TextBelowPortrait = 30;
constexpr int LineStep = 15;
constexpr int FaithLabelX = 120;
constexpr Rgb FaithColour = {128, 128, 128};

std::vector<std::string> Lines(const Pop& pop, const Ville& clicked) {
    std::vector<std::string> lines = {std::string(pop.szNom)};
    const auto addFigure = [&](UiString label, int value) {
        lines.push_back(Format("%s : %d", UiText(label), value));
    };
    addFigure(TxtInhabitants, pop.iPopu);
    // With one city there are four lines, name included, and the faith row falls 60 pixels below
    // the first. With more cities this fifth line pushes it to 75.
    if (pop.pLVilles.Count() > 1) addFigure(TxtCityInhabitants, clicked.iPopu);
    addFigure(TxtCities, pop.pLVilles.Count());
    addFigure(TxtCivilisation, pop.iCivilisation);
    return lines;
}

}  // namespace

void PopPanel::Build(Pop& pop, const Ville& clicked) {
    Clear();
    const SpritePtr portrait = LoadSprite(Format("RACE\\RACE%d.SPR", pop.iIdRace));
    widgets.push_back(screen.AddImage(portrait, PortraitFrame, PortraitPlace));
    // The portrait must be added first, as the text starts below its measured height.
    const int top = screen.GetHeight(widgets.back()) + TextBelowPortrait;
    const std::vector<std::string> lines = Lines(pop, clicked);
    int y = top;
    // The lines may lie over a bright planet. All their halos come first, so that none cuts into the line
    // above.
    for (const TextStyle style : {NarrowHalo, NoHalo}) {
        // Each pass starts again from the top, so that the plain text falls exactly on its halo.
        // After the last pass `y` is left on the faith row, where the bar goes.
        y = top;
        for (const std::string& line : lines) {
            widgets.push_back(screen.AddText(line, {TextX, y}, {.style = style}));
            y += LineStep;
        }
        widgets.push_back(screen.AddText(UiText(TxtFaith), {FaithLabelX, y}, {.style = style}));
    }

    const Foi* faith = pMemDieu ? &ifnRechFoiDieu(pop.pLFoi, pMemDieu->iIdent) : nullptr;
    const int maximum = ifnTotalFoi15(faith);
    // Adorers score more than the maximum allows for.
    const int score = std::min(ifnScoreFoi(faith), maximum);
    widgets.push_back(screen.AddBar({15, y, 100, 10}, score, maximum, FaithColour));
}

void PopPanel::Clear() {
    for (WidgetId& widget : widgets) screen.RemoveWidget(widget);
    widgets.clear();
}

}  // namespace vanteris
