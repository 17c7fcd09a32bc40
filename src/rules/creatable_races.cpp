/*
 * Lists the races a god can create on a node by filtering on price, presence and terrain, provided
 * its living peoples there are below the limit.
 */
#include "rules/creatable_races.h"

#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr int MaxPopsPerNode = 6;

bool IsOffered(const DefRace& race, const Dieu& dieu) {
    if (!race.bCreable || race.bNonCreable == 1 || dieu.iFluxDivin < race.iValeurRace) return false;
    // Direct creation also demands a positive faith factor and no magic.
    return !bInterDirect || (race.iFacteurFoi > 0 && race.aiCarac[CaracMagie] <= 0);
}

}  // namespace

ListeTri ifnListeRacesCreables(const Dieu& dieu, const Node& node) {
    ListeTri races;
    // In a nursery the rank is the limit: a god of rank 3 with three living peoples gets an empty
    // list.
    const int limit = node.cClasseNode == NodeNursery ? dieu.cRang : MaxPopsPerNode;
    if (ifnComptePopsVivantesDieu(node, dieu.iIdent) >= limit) return races;

    const Carte carte = node.pLCarte.empty() ? Carte{} : *node.pLCarte.First();
    for (const DefRace& race : PartieEnCours.pLRaces) {
        if (!IsOffered(race, dieu) || ifnNodeAPopRace(node, dieu.iIdent, race.iRacePop)) continue;
        const int score = ifnScoreRaceTerrain(carte, race);
        if (score > ScoreTerrainInterdit)
            fnAjouteTri(races, score, -static_cast<double>(race.iValeurRace), race.iIdent, race.iIdent);
    }
    return races;
}

}  // namespace vanteris
