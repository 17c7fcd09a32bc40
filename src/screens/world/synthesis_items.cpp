/*
 * Copies the records a god owns into a tree of plain values, bubbles holding nodes, nodes
 * populations and populations cities. Each level builds its children first and hands them to the
 * item above, so sums run from the cities up and nothing is totalled afterwards. A record is
 * reached only through parents of the same god, so a population of the god on someone else's node
 * does not appear.
 */
#include "screens/world/synthesis_items.h"

#include <algorithm>

#include "base/saturate.h"
#include "state/partie.h"
#include "state/valeurs.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

using Items = std::vector<SyntheseElement>;

// Needs `item.name` already set, since the summary's title is made from it. Powers that another
// god put on the site are left out. With upkeeps of 4 and 6 the leaves are -4 and -6 and the
// summary is -10; with no leaf there is no summary at all.
void AddPowerLeaves(SyntheseElement& item, const Site& site) {
    std::int64_t sum = 0;
    for (const PouvPerm& inForce : site.pLPouvPerm) {
        const Pouvoir* power = PartieEnCours.pLPouvoirs.Find(inForce.iIdPouv);
        if (inForce.iIdDieu != site.iIdDieu || !power) continue;
        item.leaves.push_back({power->szNom.str(), -std::int64_t{power->iCoutMaint}});
        sum += item.leaves.back().value;
    }
    std::ranges::reverse(item.leaves);
    if (!item.leaves.empty()) item.summary = SynthesePouvoir{UiText(TxtPowersOf) + ' ' + item.name, sum};
}

// The children are summed before they are moved into the item. A child with a net value of 40 and
// powers of -6 adds 34 here, while this site's own powers stay in its summary until its parent
// counts them.
SyntheseElement ItemOf(const Site& site, const Adresse& place, Inter view, Items children = {}) {
    SyntheseElement item;
    item.name = site.szNom.str();
    item.place = place;
    item.view = view;
    for (const SyntheseElement& child : children) {
        item.inhabitants += child.inhabitants;
        item.netValue += child.netValue + (child.summary ? child.summary->value : 0);
    }
    item.children = std::move(children);
    AddPowerLeaves(item, site);
    return item;
}

// A city or a population has a faith record and requests of its own.
SyntheseElement CommunityItem(const Communaute& community, const Adresse& place, Inter view,
                              Items cities = {}) {
    // `cities` is empty after the move, so the requests below are added up from `item.children`.
    SyntheseElement item = ItemOf(community, place, view, std::move(cities));
    if (const Foi* faith = ifnTrouveFoiDieu(community.iIdDieu, community.pLFoi)) item.faith.Add(*faith);
    item.requests = community.pLDemandes.Count();
    for (const SyntheseElement& city : item.children) item.requests += city.requests;
    return item;
}

// A node or a bubble has the faith of those who live there.
SyntheseElement LandItem(const auto& land, const Adresse& place, Inter view, Items children) {
    SyntheseElement item = ItemOf(land, place, view, std::move(children));
    item.marked = land.iTumul > 0;
    for (const SyntheseElement& child : item.children) {
        item.faith.score += child.faith.score;
        item.faith.total15 += child.faith.total15;
    }
    return item;
}

// Filters by owner and by `isShown` before `makeItem` runs, so no subtree is built for a record
// that is skipped.
template <class Record>
Items OwnItems(RecordList<Record>& records, const Dieu& god, auto isShown, auto makeItem) {
    Items items;
    for (Record& record : records) {
        if (record.iIdDieu == god.iIdent && isShown(record)) items.push_back(makeItem(record));
    }
    std::ranges::reverse(items);
    return items;
}

Items Cities(Pop& pop, const Dieu& god) {
    const auto isShown = [](const Ville& ville) { return !ville.bDetruite; };
    return OwnItems(pop.pLVilles, god, isShown, [&](Ville& ville) {
        SyntheseElement item = CommunityItem(ville, AdresseDe(ville), InterVille);
        // A city has no children, so ItemOf left both figures at zero. These two assignments are
        // where the sums of all the levels above begin.
        item.inhabitants = ville.iPopu;
        item.netValue = Saturate(dfnValeurNetteVille(pop, ville, god) + 0.5);
        return item;
    });
}

Items Pops(Node& node, const Dieu& god) {
    const auto isShown = [](const Pop& pop) { return !pop.bMorte; };
    return OwnItems(node.pLPop, god, isShown, [&](Pop& pop) {
        SyntheseElement item = CommunityItem(pop, AdresseDe(pop), InterCulte, Cities(pop, god));
        item.atWar = pop.iDureeGuerre != 0;
        // Populations start folded, so the first view stops at them and their cities appear on
        // demand.
        item.expanded = false;
        return item;
    });
}

Items Nodes(Bulle& bulle, const Dieu& god) {
    const auto isShown = [](const Node& node) { return node.cClasseNode != NodeCentre && !node.bDetruit; };
    return OwnItems(bulle.pLNodes, god, isShown,
                    [&](Node& node) { return LandItem(node, AdresseDe(node), InterNode, Pops(node, god)); });
}

}  // namespace

int SyntheseElement::Percentage() const {
    // Without any faith record the divisor is zero, and the answer is 0. A score of 2 over a total
    // of 3 gives 66.67, and the added half makes it 67.17 before the conversion.
    if (faith.total15 == 0) return 0;
    return Saturate(static_cast<double>(faith.score) * 100 / static_cast<double>(faith.total15) + 0.5);
}

Items BuildSynthesis(const Dieu& god) {
    const auto isShown = [](const Bulle& bulle) { return !bulle.bDetruite; };
    return OwnItems(PartieEnCours.pLBulles, god, isShown, [&](Bulle& bulle) {
        return LandItem(bulle, {bulle.iIdent}, InterBulleSphere, Nodes(bulle, god));
    });
}

}  // namespace vanteris
