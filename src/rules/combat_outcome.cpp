/*
 * Turns the result of a combat into lasting changes: a fallen god is eliminated and replaced by
 * its victor, a surrendered opponent joins the player's pantheon, and sleep is tested last.
 */
#include "rules/combat_outcome.h"

#include "rules/execution.h"
#include "state/partie.h"

namespace vanteris {
namespace {

void Defeat(Dieu& loser, const Dieu& winner, Partie& partie) {
    loser.bElimine = 1;
    fnRemplaceDieu(loser.iIdent, winner.iIdent, partie);
}

}  // namespace

bool SettleCombat(Dieu& player, Dieu& opponent, ResultatCombat result, Partie& partie) {
    using enum ResultatCombat;
    if (result == DefaiteA || result == DoubleDefaite) {
        Defeat(player, opponent, partie);
        return false;
    }
    if (result == DefaiteB) Defeat(opponent, player, partie);
    if (result == RedditionB) {
        player.pLIdDieuxPantheon.Add(opponent.iIdent);
        opponent.iIdPere = player.iIdent;
    }
    if (ifnPlusAdversaire(partie)) return true;
    // An opponent that fell or surrendered is left out; the player is tested either way.
    if (result != DefaiteB && result != RedditionB) fnTestSommeilDieu(opponent);
    fnTestSommeilDieu(player);
    return false;
}

}  // namespace vanteris
