/*
 * Lists a place's figures as rows of text and bars, and sums the faith behind one of them. Each
 * row takes its height from NextRowY, and each widget is recorded in `widgets`, so Clear can
 * remove them all and start again at the top. ShowNode clears first, then fills the panel.
 */
#include "screens/common/info_panel.h"

#include <algorithm>

#include "base/sphere_geometry.h"
#include "base/text.h"
#include "state/partie.h"
#include "state/power_ids.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point FirstLine = {10, 10};
constexpr int RowStep = 15;
constexpr int BarX = 15;
constexpr int BarWidth = 100;
constexpr int BarHeight = 10;
constexpr int BarLabelX = 120;
constexpr Rgb BarColour = {128, 128, 128};

// Below this, a bubble's chaos is not worth a line.
constexpr int NoticeableTumul = 3000;

}  // namespace

void FaithSums::Add(const Foi& faith) {
    // Widened before multiplying, so large counts of believers do not overflow.
    for (const auto level : NiveauxFoi) total15 += std::int64_t{15} * (faith.*level);
    score += static_cast<std::int64_t>(dfnScoreFoi(faith));
}

void FaithSums::Add(Node& node) {
    for (Pop& pop : node.pLPop) Add(ifnRechFoiDieu(pop.pLFoi, iSelDieu));
}

// The 1 is added in 64 bits, so the largest flux does not overflow. The result is never zero and
// can be divided by.
std::int64_t FluxDivisor() { return pMemDieu ? std::max(pMemDieu->iFluxDivin, 0) + std::int64_t{1} : 1; }

void InfoPanel::ShowNode(const Bulle& bulle, Node& node, UiString populationsLabel) {
    Clear();
    // Tested after clearing, so the figures of the last node do not linger.
    if (node.iIdDieu != iSelDieu) return;
    FaithSums faith;
    faith.Add(node);
    const int populations = node.pLPop.Count();

    AddLine(node.szNom);
    AddFigure(populationsLabel, populations);
    // The bubble's value decides whether the line appears; the figure is the node's own.
    if (bulle.iTumul > NoticeableTumul) AddFigure(TxtTumul, node.iTumul);
    AddFigure(TxtDegenesis, node.iDegenes);
    AddBar(TxtIncome, DivideBy10000(populations) * 100 / FluxDivisor());
    AddBar(TxtUpkeep, node.iDegenes / FluxDivisor());
    AddBar(TxtFaith, faith.Percent());
}

void InfoPanel::Clear() {
    for (WidgetId& widget : widgets) screen.RemoveWidget(widget);
    widgets.clear();
    rows = 0;
}

// Rows start at y 10, 25, 40 and so on; each call uses one up.
int InfoPanel::NextRowY() { return FirstLine.y + RowStep * rows++; }

void InfoPanel::AddLine(std::string_view text) {
    widgets.push_back(screen.AddText(text, {FirstLine.x, NextRowY()}));
}

void InfoPanel::AddFigure(UiString label, int value) { AddLine(Format("%s : %d", UiText(label), value)); }

void InfoPanel::AddBar(UiString label, std::int64_t percent) {
    // Taken once, since the bar and its label share a row.
    const int y = NextRowY();
    // Clamped while still 64 bits wide, so the narrowing cannot change the value.
    const int value = static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
    widgets.push_back(screen.AddBar({BarX, y, BarWidth, BarHeight}, value, 100, BarColour));
    widgets.push_back(screen.AddText(UiText(label), {BarLabelX, y}));
}

int InfoPanel::ListEnemyPowers(const Site& place, Point at) {
    for (const PouvPerm& held : place.pLPouvPerm) {
        const Pouvoir* power = PartieEnCours.pLPouvoirs.Find(held.iIdPouv);
        // A power not in the game's list is skipped without leaving a gap.
        if (!power) continue;
        std::string line = power->szNom.str();
        if (held.iIdPouv == PouvBouclier || held.iIdPouv == PouvBarriere)
            line += Format(" (%d)", held.iProtection);
        widgets.push_back(screen.AddText(line, {at.x + FirstLine.x, at.y}));
        // Moves only the local point; the panel's own row count is untouched, so later lines do
        // not allow for this list.
        at.y += RowStep;
    }
    return at.y;
}

void InfoPanel::AddCaption(std::string_view text, Point at) {
    widgets.push_back(screen.AddText(text, at, {.align = Align::Centre}));
}

}  // namespace vanteris
