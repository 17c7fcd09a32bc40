// Putting permanent powers in force, taking them away, and what they do each turn.

#include "base/saturate.h"
#include "rules/powers/costs.h"
#include "rules/powers/effects.h"
#include "rules/powers/parameters.h"
#include "rules/powers/routines.h"

namespace vanteris {
namespace {

constexpr int ProtectionPerLevel = 100;

// Null when the place is missing. The casts to `Site*` give both branches of a conditional one
// type.
Site* CarryingSite(const Usage& use, Carrier carrier) {
    const int kind = use.action.iTypeCible;
    const Lieu lieu = carrier == Carrier::AnySiteOrNursery ? use.TargetOrNursery() : use.Target();
    switch (carrier) {
        case Carrier::Bulle: return lieu.bulle;
        case Carrier::Node: return lieu.node;
        // Any kind other than a city means the population here, even a kind that names neither.
        case Carrier::PopOrVille: return kind == CibleVille ? static_cast<Site*>(lieu.ville) : lieu.pop;
        case Carrier::NodeOrVille: return kind == CibleNode ? static_cast<Site*>(lieu.node) : lieu.ville;
        case Carrier::NodePopOrVille:
            if (kind == CiblePop) return lieu.pop;
            // `TargetSite` would turn a bubble or a god into the city, so those kinds are refused
            // first.
            return kind == CibleNode || kind == CibleVille ? TargetSite(lieu, kind) : nullptr;
        default: return TargetSite(lieu, kind);
    }
}

// The two god carriers are settled before any place is looked up, since their list does not belong
// to a site.
RecordList<PouvPerm>* CarryingList(const Usage& use, Carrier carrier) {
    if (carrier == Carrier::User) return &use.user.pLIdPouvPerm;
    if (carrier == Carrier::TargetGod) {
        Dieu* dieu = use.TargetGod();
        return dieu ? &dieu->pLIdPouvPerm : nullptr;
    }
    Site* site = CarryingSite(use, carrier);
    return site ? &site->pLPouvPerm : nullptr;
}

// The level that the upkeep is paid for.
int UpkeepLevel(const Usage& use, Strength strength) {
    if (strength == Strength::Rank) return use.user.cRang;
    // The rank written in the action counts here, not the user's own, and a negative one counts as
    // 0.
    if (strength == Strength::ActionLevel) return std::max<int>(use.action.cRangDieu, 0);
    return ChosenLevel(use.user, use.action);
}

// At rank 3 with level 5 chosen, `Rank` protects for 3, `RankAtChosenUpkeep` for 300 and
// `ChosenLevel` for 500, while the upkeep is paid for levels 3, 5 and 5.
int Protection(const Usage& use, Strength strength) {
    if (strength == Strength::Rank) return use.user.cRang;
    if (strength == Strength::RankAtChosenUpkeep) return use.user.cRang * ProtectionPerLevel;
    return SatMul(UpkeepLevel(use, strength), ProtectionPerLevel);
}

// Several records of one power on a place all act at the rank of the first.
int RankInForce(PowerId power, const Site& site) {
    const PouvPerm* first = ifnRechPouvPerm_Nr(power, site.pLPouvPerm);
    return first ? first->cRang : 0;
}

void fnPouvPermTour_Guerison(Pop& pop) {
    // Healing at rank 2 takes 2100 off the epidemic.
    if (const PouvPerm* healing = ifnRechPouvPerm_Nr(PouvGuerison, pop.pLPouvPerm))
        AddTo(pop.iEpidemie, -(healing->cRang * 1000 + 100));
}

// The strength comes from the node's record, even when the population or a city carries this one.
void fnPouvPermTour_Epidemie(const Node& node, Pop& pop) {
    // Each rank adds 100. The sum is made in 64 bits, and one that does not fit an int leaves the
    // epidemic unchanged instead of capping it.
    const std::int64_t level = std::int64_t{pop.iEpidemie} + RankInForce(PouvEpidemie, node) * 100;
    if (level == Saturate(level)) pop.iEpidemie = Saturate(level);
}

}  // namespace

// Upkeep and protection are worked out now and stored in the record. If the catalogue lacks the
// power or the carrier is missing, nothing is added, but the use still ends through `Done`.
int PutInForce(const Usage& use, Carrier carrier, Strength strength) {
    const Pouvoir* pouvoir = use.partie.pLPouvoirs.Find(use.action.iIdPouvoir);
    RecordList<PouvPerm>* list = CarryingList(use, carrier);
    if (pouvoir && list) {
        fnAjoutePouvPerm(*list, {.iIdDieu = use.user.iIdent,
                                 .iIdPouv = pouvoir->iIdent,
                                 .cRang = use.user.cRang,
                                 .iCoutMaintient = SatMul(UpkeepLevel(use, strength), pouvoir->iCoutMaint),
                                 .iProtection = Protection(use, strength),
                                 .iDuree = pouvoir->iDuree,
                                 .bReduisible = pouvoir->bReduisible});
    }
    return use.Done();
}

int fnPouvUtilise_Bouclier(const Usage& use) {
    // Must come before `PutInForce`, which reads the level back from the action. A shield at rank
    // 4 thus protects for 400 and has an upkeep of four levels.
    use.action.cRangDieu = use.user.cRang;
    return PutInForce(use, Carrier::AnySiteOrNursery, Strength::ActionLevel);
}

int fnPouvUtilise_Assechement(const Usage& use) {
    Node* node = use.Target().node;
    // One level goes at once, unless the node is already dry; `fnPouvPermTour` takes the rest turn
    // by turn.
    if (node && node->iNiveauEau > 0) --node->iNiveauEau;
    return PutInForce(use, Carrier::Node, Strength::RankAtChosenUpkeep);
}

// `iParam1`: the number of the record in its list.
int fnPouvUtilise_RetirePouvPerm(const Usage& use) {
    if (auto* list = TargetPermanentPowers(use.partie, use.action))
        fnSupprimePouvPerm(*list, use.action.iParam1);
    return use.Done();
}

// `iParam2`: the god whose shield is dispelled. `iParam1` receives the strength.
int fnPouvUtilise_Dissipation(const Usage& use) {
    constexpr int Margin = 100;
    Action& action = use.action;
    RecordList<PouvPerm>* list = TargetPermanentPowers(use.partie, action);
    // A negative `iParam2` names no god. Leaving here keeps `iParam1` as it was.
    if (action.iParam2 < 0 || !list) return 0;
    PouvPerm* shield = ifnRechPouvPermDieu_Nr(PouvBouclier, action.iParam2, *list);
    if (!shield) return 0;

    // The strength is what a shield on this target would cost the user. It is priced before
    // `iParam1` is overwritten, so that the rule sees the action as given.
    const int strength = ifnPouvCout(PouvBouclier, use.user, use.partie, action);
    action.iParam1 = strength;
    const int kind = action.iTypeCible;
    // At strength 500, a shield of 400 is only weakened, by 250, and keeps 150; one of 399 is
    // removed. A second use of equal strength would remove the weakened one.
    if (SatAdd(shield->iProtection, Margin) >= strength) {
        AddTo(shield->iProtection, -(strength / 2));
    } else if (kind == CibleDieu || kind == CibleBulle || kind == CibleNode || kind == CibleVille) {
        // `shield` points into this list and must not be read after the erasure.
        list->Erase(*shield);
    }
    return use.Done();
}

void fnPouvPermTour(int power, Partie& partie, const Action& action) {
    // Only these four powers do something each turn, so the others skip the search for the target.
    if (power != PouvDeluge && power != PouvAssechement && power != PouvGuerison && power != PouvEpidemie)
        return;
    // Water needs just the node, healing and epidemic also the population, hence the two separate
    // checks.
    const Lieu lieu = TrouveCible(partie, action);
    if (!lieu.node) return;
    if (power == PouvDeluge) AddTo(lieu.node->iNiveauEau, RankInForce(PouvDeluge, *lieu.node));
    if (power == PouvAssechement) AddTo(lieu.node->iNiveauEau, -RankInForce(PouvAssechement, *lieu.node));
    if (!lieu.pop) return;
    if (power == PouvGuerison) fnPouvPermTour_Guerison(*lieu.pop);
    if (power == PouvEpidemie) fnPouvPermTour_Epidemie(*lieu.node, *lieu.pop);
}

}  // namespace vanteris
