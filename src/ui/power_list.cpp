/*
 * Lists the permanent powers that the player's god detects on a place, as a scrolling column of
 * names, and opens a describing box at a click. Build collects the items and lays out one line for
 * each in the same order, so the index of a clicked line is also that of its item. Update then
 * runs each frame, and Clear has to empty the list before Build will fill it again.
 */
#include "ui/power_list.h"

#include "rules/detection.h"
#include "rules/messages/texts.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr int DownArrowSlack = 4;
constexpr int Margin = 4;
constexpr std::size_t MostItems = 201;
constexpr Point PopupCorner = {189, 189};

// The god learns all about its own powers on its own places, and who cast those on another's.
std::string Describe(const PouvPerm& power, const std::string& name, PowerList::Whose placeOwner) {
    const bool cast = pMemDieu && power.iIdDieu == pMemDieu->iIdent;
    if (placeOwner == PowerList::Own && !cast) return name;

    // The text is made from the shared VarMsg, so its fields are filled before ifnTexteMsg is
    // called.
    fnRazVarMsg(PartieEnCours.iCptTour);
    VarMsg.szNomPouv = name;
    VarMsg.iRangPouv = power.cRang;
    if (placeOwner == PowerList::Own) {
        VarMsg.iMaintPouv = power.iCoutMaintient;
        VarMsg.bPouvActif = power.bActif;
        return ifnTexteMsg("IN000401");
    }
    VarMsg.iIdDieuA = power.iIdDieu;
    if (const Dieu* caster = PartieEnCours.pLDieux.Find(power.iIdDieu))
        VarMsg.szNomDieuA = FittedToBox(caster->szNom.view());
    return ifnTexteMsg("IN000501");
}

}  // namespace

PowerList::PowerList(Ecran& owner) : column(owner, DownArrowSlack), popup(owner) {}

void PowerList::Collect(const RecordList<PouvPerm>& powers) {
    if (!pMemDieu) return;
    int position = 0;
    for (const PouvPerm& record : powers) {
        // The position counts hidden records too: if the first of three goes undetected, the
        // second is still tested at 2.
        if (!ifnDetectePouvPerm(record.iIdPouv, *pMemDieu, powers, ++position)) continue;
        const Pouvoir* power = ifnRechPouv_Nr(record.iIdPouv, PartieEnCours.pLPouvoirs);
        if (power && items.size() < MostItems) items.push_back({record, std::string(power->szNom)});
    }
}

void PowerList::Build(const Rect& place, Align align, const RecordList<PouvPerm>& powers, Whose placeOwner) {
    if (Shown()) return;
    Collect(powers);
    // With nothing collected the column is left alone, and a later Build can try again.
    if (!Shown()) return;
    whose = placeOwner;
    const int textX = align == Align::Right ? place.x + place.w - Margin : place.x + Margin;
    for (const Item& item : items) column.AddLine(item.name, {textX, place.y + 2 * Margin}, place.w, align);
    column.Enclose({place.x, place.y + Margin, place.w, place.h}, place.h);
}

void PowerList::Clear() {
    popup.Clear();
    column.Clear();
    items.clear();
    popupShown = false;
}

PowerList::Event PowerList::Update() {
    if (popup.Update().kind == BoxEvent::Dismissed) popup.Clear();
    if (!Shown()) return None;
    const int clicked = column.ClickedLine();
    if (clicked >= 0 && !popupShown) ShowItem(items[clicked]);
    // Scrolling wins over a click: a frame with both returns Scrolled, although the box has
    // already opened.
    if (column.Update()) return Scrolled;
    return clicked >= 0 ? Clicked : None;
}

void PowerList::ShowItem(const Item& item) {
    popupShown = true;
    popup.SetupPreset(PopupCorner, Describe(item.record, item.name, whose), BoxPreset::Dialogue, Align::Left);
}

}  // namespace vanteris
