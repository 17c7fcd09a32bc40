/*
 * Reads and fills the parameters of an action, and finds the site or the list of permanent powers
 * that it targets.
 */
#include "rules/powers/parameters.h"

namespace vanteris {

constexpr int FirstCaracParam = 4;

int BaseCost(int power, const Partie& partie) {
    const Pouvoir* pouvoir = partie.pLPouvoirs.Find(power);
    return pouvoir ? pouvoir->iCoutUsage : 0;
}

// Only a negative number means that nobody chose; 0 is a level like any other.
int ChosenLevel(const Dieu& user, const Action& action) {
    return action.iParam1 < 0 ? user.cRang : action.iParam1;
}

Site* TargetSite(const Lieu& lieu, int iTypeCible) {
    if (iTypeCible == CibleBulle) return lieu.bulle;
    if (iTypeCible == CibleNode) return lieu.node;
    return lieu.ville;
}

RecordList<PouvPerm>* TargetPermanentPowers(Partie& partie, const Action& action) {
    // Gods are handled first, because `TargetSite` would answer this kind with the city.
    if (action.iTypeCible == CibleDieu) {
        Dieu* dieu = partie.pLDieux.Find(action.iIdDieuCible);
        return dieu ? &dieu->pLIdPouvPerm : nullptr;
    }
    Site* site = TargetSite(TrouveCible(partie, action), action.iTypeCible);
    return site ? &site->pLPouvPerm : nullptr;
}

std::array<int, CaracCount> ChosenCharacteristics(const Action& action) {
    std::array<int, CaracCount> values{};
    for (int carac = 0; carac < CaracCount; ++carac) values[carac] = action.Param(FirstCaracParam + carac);
    return values;
}

// Writes the same slots that `ChosenCharacteristics` reads, so both must keep to
// `FirstCaracParam`.
void ChooseRace(Action& action, const DefRace& race) {
    action.iParam1 = race.iIdent;
    for (int carac = 0; carac < CaracCount; ++carac)
        action.Param(FirstCaracParam + carac) = race.aiCarac[carac];
    action.iParam18 = race.iPopuDepart;
}

}  // namespace vanteris
