/*
 * Lists the items that each screen's ring shows. A view of the world has a fixed small and large
 * set, which is filtered by `AnkhItemAvailable`; other screens get a short list, built where
 * needed from what their host reports. `AnkhItems` tries the world views first. No value means
 * that the screen has no set, which is different from an empty list: the first leaves the old ring
 * in place, the second replaces it by one without items.
 */
#include "ui/ankh_sets.h"

#include "rules/messages/var_msg.h"
#include "state/dieu.h"
#include "state/power_availability.h"
#include "state/selection.h"
#include "ui/ankh_availability.h"
#include "ui/power_use.h"

namespace vanteris {
namespace {

using Items = std::vector<int>;

// The rings of a view of the world, without their resize buttons. An item shows only when it is available.
struct WorldSet {
    Items small;
    Items large;
    // Sets that end in an empty list override this and show no item while a power is animated.
    Items duringAnimation = {AnkhOk};
};

const WorldSet Universe = {
    {AnkhHolyPlaces, AnkhUsePower, AnkhBubbleRing},
    {AnkhMessages, AnkhHolyPlaces, AnkhMeetGod, AnkhUsePower, AnkhBubbleRing, AnkhPowerShop},
};
const WorldSet Sphere = {
    {AnkhHolyPlaces, AnkhCreateSpecialNode, AnkhPlanView, AnkhCreateNode, AnkhUsePower, AnkhBubbleRing,
     AnkhWorship},
    {AnkhHolyPlaces, AnkhMessages, AnkhMeetGod, AnkhPowerShop, AnkhCreateSpecialNode, AnkhPlanView,
     AnkhCreateNode, AnkhUsePower, AnkhWorship, AnkhBubbleRing},
};
const WorldSet Plan = {
    {AnkhHolyPlaces, AnkhSphereView, AnkhCreateSpecialNode, AnkhCreateNode, AnkhUsePower, AnkhBubbleRing},
    {AnkhHolyPlaces, AnkhMessages, AnkhSphereView, AnkhMeetGod, AnkhCreateSpecialNode, AnkhCreateNode,
     AnkhUsePower, AnkhBubbleRing, AnkhPowerShop},
};
const WorldSet Planet = {
    {AnkhHolyPlaces, AnkhCreateNode, AnkhUsePower, AnkhWorship, AnkhBubbleRing, AnkhCreateRace, AnkhOrders},
    {AnkhHolyPlaces, AnkhMessages, AnkhMeetGod, AnkhPowerShop, AnkhCreateNode, AnkhUsePower, AnkhWorship,
     AnkhBubbleRing, AnkhCreateRace, AnkhOrders},
    {},
};
const WorldSet FlatNode = {
    {AnkhHolyPlaces, AnkhCreateNode, AnkhUsePower, AnkhWorship, AnkhBubbleRing, AnkhCreateRace},
    {AnkhHolyPlaces, AnkhMessages, AnkhMeetGod, AnkhPowerShop, AnkhCreateNode, AnkhUsePower, AnkhWorship,
     AnkhBubbleRing, AnkhCreateRace},
};
const WorldSet City = {
    {AnkhHolyPlaces, AnkhCreateNode, AnkhWorship, AnkhUsePower, AnkhBubbleRing, AnkhCreateRace},
    {AnkhHolyPlaces, AnkhMessages, AnkhMeetGod, AnkhUsePower, AnkhCreateNode, AnkhWorship, AnkhBubbleRing,
     AnkhCreateRace, AnkhPowerShop},
    {},
};
const WorldSet NurseryCity = {
    {AnkhBack, AnkhUsePower, AnkhCreateRace},
    {AnkhBack, AnkhUsePower, AnkhCreateRace},
    {},
};

bool NodeIs(ClasseNode kind) { return pMemNode && pMemNode->cClasseNode == kind; }

const WorldSet* WorldSetOf(int screen) {
    switch (screen) {
        case InterMultivers: return &Universe;
        case InterBulleSphere: return &Sphere;
        case InterBullePlan: return &Plan;
        // With no node in `pMemNode` this falls back to the ordinary city.
        case InterVille: return NodeIs(NodeNursery) ? &NurseryCity : &City;
        case InterNode:
            if (NodeIs(NodeSpecial)) return &FlatNode;
            // Any other class of node has no set, so the ring is left alone.
            return NodeIs(NodePlanete) || NodeIs(NodePlaneteSeconde) ? &Planet : nullptr;
        default: return nullptr;
    }
}

struct Offer {
    AnkhItem item;
    bool made = true;
};

Items Offered(std::initializer_list<Offer> offers) {
    Items items;
    for (const Offer& offer : offers) {
        if (offer.made) items.push_back(offer.item);
    }
    return items;
}

// Sets are told apart by address, so `set` has to be one of the constants above, not a copy. The
// large sphere ring clears the shared node selection before the items are tested, so the
// availability tests then judge the bubble.
Items WorldItems(const WorldSet& set, AnkhMode mode, const AnkhHost& host) {
    // The animation is tested first, because it allows only what the set names, whatever
    // `PowerInUse` says.
    if (bAnimPouvoir) return set.duringAnimation;
    if (PowerInUse()) return {AnkhCancel, AnkhOk};

    const bool small = mode == AnkhMode::Small;
    // The sphere's large ring is about the bubble as a whole.
    if (!small && &set == &Sphere) iSelNode = -1;
    // The plan screen supplies its own count; elsewhere the selected bubble is counted, or 0 is
    // used when there is none. The number limits the creation of further special nodes.
    const int levels = &set == &Plan ? host.PlanLevelCount()
                       : pMemBulle   ? ifnCompteNodesClasse2(*pMemBulle)
                                     : 0;
    // The resize button is added without a test, so the ring can be switched even when no item is
    // available.
    Items items = {small ? RoleExpand : RoleCollapse};
    for (const int item : small ? set.small : set.large) {
        if (AnkhItemAvailable(item, levels)) items.push_back(item);
    }
    return items;
}

Items BubbleRingItems(const AnkhHost::BubbleRing& ring) {
    if (!ring.selected) return {AnkhBack};
    if (ring.editing) return {AnkhBack, AnkhCancel, AnkhOk, AnkhLowerShare, AnkhRaiseShare};
    const bool canMerge = ring.bubbles > 1 && pMemDieu && ifnDieuConnaitPouv(*pMemDieu, PouvFusionBulles);
    return Offered(
        {{AnkhBack}, {AnkhEditShare}, {AnkhLink, canMerge}, {AnkhProtected, ring.selectionProtected}});
}

Items WorshipItems(const AnkhHost::Worship& places) {
    if (bAnimPouvoir) return {AnkhOk};
    if (PowerInUse()) return {AnkhCancel, AnkhOk};
    return Offered({{AnkhPreviousElsewhere, places.previousElsewhere},
                    {AnkhNextElsewhere, places.nextElsewhere},
                    {AnkhNextPlace, places.next},
                    {AnkhPreviousPlace, places.previous},
                    {AnkhBack}});
}

Items BookItems(const AnkhHost::Book& book) {
    const bool onUnread = book.filter == MsgNonLu;
    // `at` throws for a filter outside the five statuses.
    const int shown = book.counts.at(book.filter);
    // The god messages and those set aside can each be reached from the unread messages and from
    // the other list, not from themselves, and only when they hold something. With 3 messages
    // shown, position -1 offers only Next, 0 and 1 offer both directions, and 2 only Previous;
    // with none shown, position -1 offers neither.
    return Offered({
        {AnkhShowGodMessages, (onUnread || book.filter == MsgMisDeCote) && book.counts[MsgLuAutreDieu] > 0},
        {AnkhShowMessagesAside, (onUnread || book.filter == MsgLuAutreDieu) && book.counts[MsgMisDeCote] > 0},
        {AnkhSetMessageAside, onUnread && shown > 0},
        {AnkhRemoveMessage, shown > 0},
        {AnkhBack},
        {AnkhNextMessage, book.current < shown - 1},
        {AnkhPreviousMessage, book.current >= 0},
    });
}

Items NurseryItems() {
    // A god of rank 3 may add a race while the node has two living populations, but not once there
    // are three.
    const bool hasRoom = pMemDieu && pMemNode && ifnComptePopsVivantes(*pMemNode) < pMemDieu->cRang;
    return Offered({{AnkhHolyPlaces}, {AnkhCreateRace, hasRoom}});
}

// The screens that have no large ring.
std::optional<Items> SmallOnlyItems(int itemSet, const AnkhHost& host) {
    switch (itemSet) {
        case InterAnneauBulles: return BubbleRingItems(host.BubbleRingState());
        case InterCulte: return WorshipItems(host.WorshipState());
        case InterLivreMessages: return BookItems(host.BookState());
        case InterNurserie: return NurseryItems();
        case InterDemandes: return Items{AnkhBack, AnkhUsePower};
        case InterPourcentage: return Items{AnkhCancel, AnkhOk};
        case InterAchatPouvoirs:
        case InterChoixPop: return Items{AnkhBack};
        case InterPouvoirsObjet:
        case InterOrdreDonne: return Items{AnkhOk};
        case InterChoixPouvoir:
        // This number shares the switch with the screens' numbers, so it must differ from each of
        // those listed here.
        case AnkhSetOrderLists: return Items{AnkhCancel};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::vector<int>> AnkhItems(int itemSet, AnkhMode mode, const AnkhHost& host) {
    if (const WorldSet* set = WorldSetOf(itemSet)) return WorldItems(*set, mode, host);
    std::optional<Items> items = SmallOnlyItems(itemSet, host);
    // A screen with only a small ring gets an empty large one, not its small items.
    if (items && mode == AnkhMode::Large) items->clear();
    return items;
}

}  // namespace vanteris
