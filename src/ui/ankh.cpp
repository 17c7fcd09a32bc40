/*
 * Builds the command ring of a screen and reads the clicks on it. `UpdateAnkh` asks `AnkhItems`
 * which items apply, and `Show` links them to their screens and replaces the panel. The queries
 * then look only at that panel, so their answers date from the last update that found a set.
 */
#include "ui/ankh.h"

#include "base/settings.h"
#include "base/text.h"
#include "ui/ankh_sets.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

constexpr Point SmallRingPlace = {0, 312};
constexpr Point WorshipRingPlace = {211, 312};
constexpr Point LargeRingPlace = {185, 25};
constexpr Point ButtonOffset = {72, 23};

// Stands in for a screen that passes no host. `Ankh` keeps a reference to its host, so a temporary
// would not do here.
const AnkhHost NoState;

Inter ScreenOf(int item) {
    switch (item) {
        case AnkhCreateNode: return InterCreationNode;
        case AnkhWorship: return InterCulte;
        case AnkhHolyPlaces: return InterHautLieu;
        case AnkhUsePower: return InterChoixPouvoir;
        case AnkhBubbleRing: return InterAnneauBulles;
        case AnkhCreateSpecialNode: return InterCreationMonde;
        case AnkhCreateRace: return InterCreationRace;
        case AnkhOrders: return InterOrdresPop;
        case AnkhSphereView: return InterBulleSphere;
        case AnkhPlanView: return InterBullePlan;
        case AnkhMessages: return InterLivreMessages;
        case AnkhPowerShop: return InterAchatPouvoirs;
        case AnkhMeetGod: return InterRencontre;
        // Items such as Back or OK lead nowhere but are still registered, so `Chosen` can report
        // them.
        default: return InterAucun;
    }
}

}  // namespace

Ankh::Ankh(Ecran& owner, int screenNumber, const AnkhHost* ownerState)
    : screen(owner), itemSet(screenNumber), host(ownerState ? *ownerState : NoState) {}

WidgetId Ankh::UpdateAnkh(AnkhMode newMode) {
    mode = newMode;
    if (const auto items = AnkhItems(itemSet, mode, host)) Show(*items);
    if (cDebug > 0) screen.AddDebugLine(Format("UpdateAnkh - Ecran : %d, alias %d", itemSet, panel.number));
    return panel;
}

void Ankh::Show(const std::vector<int>& items) {
    for (const int item : items) {
        // The resize buttons are not choices; `FollowResizeButtons` polls them on the panel
        // itself.
        if (item != RoleExpand && item != RoleCollapse) screen.AddNavEntry(item, ScreenOf(item));
    }
    // The old panel goes first, or two rings would be on screen.
    Remove();
    if (mode == AnkhMode::Large) {
        panel = screen.AddLargeAnkhPanel(LargeRingPlace, items);
    } else {
        const Point place = itemSet == InterCulte ? WorshipRingPlace : SmallRingPlace;
        panel = screen.AddAnkhPanel(place, host.AnkhPicture(), 0, ButtonOffset, items);
    }
}

void Ankh::Remove() { screen.RemoveWidget(panel); }

std::optional<AnkhItem> Ankh::Chosen() {
    // A screen's first poll brings no message, and must not wipe the answer that the previous screen left for
    // the power in use.
    if (screen.lastMessage == 0) return std::nullopt;
    const Ecran::NavChoice choice = screen.CheckNavEntries(panel);
    if (choice.Clicked()) return static_cast<AnkhItem>(choice.item);
    // Asking what OK does must not confirm a power.
    iChoixAnkh = ChoixAnkhAucun;
    return std::nullopt;
}

bool Ankh::FollowResizeButtons() {
    const bool small = mode == AnkhMode::Small;
    // The mode tells which of the two buttons the ring carries. The click is read before
    // `UpdateAnkh`, which replaces the panel and its buttons.
    if (!screen.Clicked(screen.GetGroupChild(panel, small ? RoleExpand : RoleCollapse))) return false;
    UpdateAnkh(small ? AnkhMode::Large : AnkhMode::Small);
    return true;
}

bool Ankh::CentreClicked() const { return screen.Clicked(screen.GetGroupChild(panel, RoleAnkhButton)); }

bool Ankh::Offers(AnkhItem item) const { return static_cast<bool>(screen.GetGroupChild(panel, item)); }

bool Ankh::IsUnderCursor(AnkhItem item) const {
    return screen.IsUnderCursor(screen.GetGroupChild(panel, item));
}

}  // namespace vanteris
