// Wars between the peoples of a node. Peace never comes: a war only pauses while no cities are in range.

#include "base/saturate.h"
#include "rules/turn/expansion.h"
#include "rules/turn/phases.h"
#include "rules/turn/territory.h"
#include "rules/turn/walks.h"

namespace vanteris {
namespace {

// The `iIdDemande` of an order to attack another people.
constexpr int RequestForWar = 1;
constexpr int TotalLoss = 100;

// Both sides draw on the attacker's magic.
double Prowess(const Pop& pop, Carac skill, int magic) {
    const auto& carac = pop.race.aiCarac;
    return (carac[CaracIntelligence] + 1.0) * carac[skill] * (carac[CaracCivilisation] + 1.0 + magic) *
               (carac[CaracAdresse] + 1.0) +
           1;
}

// The weight of the share of the city that takes up arms.
double Mass(const Lieu& side, double share) {
    const double size = side.pop->race.aiCarac[CaracTaille] + 1.0;
    return Saturate(side.ville->iPopu * share + 1) * size * size;
}

// The strongest defences stop whoever has neither the technology nor the magic for them.
bool IsImpregnable(const Pop& defender, const Pop& attacker) {
    const int defence = defender.race.aiCarac[CaracDefense];
    return defence >= 10 && attacker.iCivilisation < defence &&
           attacker.race.aiCarac[CaracMagie] < defence - 2;
}

void EndBattle(const Lieu& side, bool won, double percentLost) {
    const std::int64_t zeal = side.pop->race.aiCarac[CaracAgressivite];
    AddTo(side.pop->cEtatguerre, won ? zeal : -zeal);
    const int loss = Saturate(percentLost);
    if (loss >= TotalLoss) return RaseVille(side);
    fnRetireHabitantsVille(side.bulle, *side.node, *side.pop, *side.ville,
                           MulDiv(loss, side.ville->iPopu, 100));
}

void fnBatailleVilles(const Lieu& attacker, const Lieu& defender) {
    const int magic = attacker.pop->race.aiCarac[CaracMagie];
    const double attackers = Mass(attacker, 0.3);
    const double defenders = Mass(defender, 0.2);
    const double prowess =
        IsImpregnable(*defender.pop, *attacker.pop) ? 0 : Prowess(*attacker.pop, CaracAttaque, magic);
    const double attack = (1 + attackers / defenders) * prowess;
    const double defence = (1 + defenders / attackers) * Prowess(*defender.pop, CaracDefense, magic);
    if (attack > defence) {
        EndBattle(attacker, true, defence * 50 / attack + 5);
        EndBattle(defender, false, (attack - defence) * 200 / attack + 10);
    } else {
        EndBattle(attacker, false, (defence - attack) * 300 / defence + 15);
        EndBattle(defender, true, attack * 100 / defence + 5);
    }
}

// Every city attacks every city of the enemy in range. True when there was a battle.
bool fnCombatsPop(const Lieu& lieu, Pop& enemy) {
    const Node& node = *lieu.node;
    // On a globe, a target stands at its position in whole half-degrees.
    std::vector<std::pair<Ville*, SpherePoint>> targets;
    for (Ville& ville : enemy.pLVilles)
        targets.emplace_back(&ville,
                             IsFlat(node) ? PointOf(node, ville) : PointOf(node, SpotOf(node, ville)));

    const double range = dfnRayonInfluencePop(*lieu.pop, node);
    bool fought = false;
    ForEach(lieu.pop->pLVilles, [&](Ville& ville) {
        const SpherePoint from = PointOf(node, ville);
        for (const auto& [target, point] : targets) {
            const bool inRange = SquaredDistance(from, point) < range * range;
            if (!inRange || ville.bDetruite || target->bDetruite) continue;
            fnBatailleVilles(WithCity(lieu, ville), {lieu.bulle, lieu.node, &enemy, target});
            fought = true;
        }
    });
    for (Pop* side : {lieu.pop, &enemy}) {
        if (ifnCompteVillesVivantes(*side) == 0) side->bMorte = 1;
    }
    return fought;
}

// The people that it was last ordered to attack this turn, or -1.
int ifnCibleDemandePop(const Pop& pop) {
    int target = -1;
    for (const Action& action : pop.pLActions) {
        if (action.cClasse == ActionOrdre && action.iIdDemande == RequestForWar) target = action.iIdPopCible;
    }
    return target;
}

void ObeyCallToWar(Partie& partie, Node& node, Pop& pop) {
    const int iIdCible = ifnCibleDemandePop(pop);
    Pop* target = iIdCible > 0 ? node.pLPop.Find(iIdCible) : nullptr;
    if (target && target != &pop && !pop.pLIdEnnemis.Contains(target->iIdent))
        fnPremierContact(partie, pop, *target);
}

// True when there was a battle.
bool WageWar(Partie& partie, const Lieu& lieu) {
    const Ident& enemies = lieu.pop->pLIdEnnemis;
    bool fought = false;
    // By index: the settlers that follow a battle can make new enemies, who are fought in their turn.
    for (int index = 0; index < enemies.Count(); ++index) {
        Pop* enemy = lieu.node->pLPop.Find(enemies.begin()[index]);
        if (!enemy || !fnCombatsPop(lieu, *enemy)) continue;
        ifnFondeVilles(partie, lieu);
        fought = true;
    }
    return fought;
}

}  // namespace

// A people with enemies arms until its `iDureeGuerre` reaches 2, and fights from the turn after.
void fnFinTour_Guerres(Partie& partie) {
    ForEachPop(partie, [&](const Lieu& lieu) {
        Pop& pop = *lieu.pop;
        ObeyCallToWar(partie, *lieu.node, pop);
        pop.iDureeGuerre = std::max(pop.iDureeGuerre, 0);
        if (pop.iDureeGuerre > 1) {
            pop.iDureeGuerre = WageWar(partie, lieu) ? SatAdd(pop.iDureeGuerre, 1) : -1;
        } else if (!pop.pLIdEnnemis.empty()) {
            ++pop.iDureeGuerre;
        }
    });
}

}  // namespace vanteris
