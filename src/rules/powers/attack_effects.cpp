// Drains, the divine flux and the plague.

#include <cmath>

#include "base/random.h"
#include "base/saturate.h"
#include "rules/powers/costs.h"
#include "rules/powers/routines.h"
#include "state/tumul.h"

namespace vanteris {
namespace {

// Each rank takes a twentieth of the victim's flux, plus 100, and never more than the victim has.
// Rank 6 against 10000 drains 3000 + 600 = 3600. A protection of rank 2 leaves 4 ranks and a third
// of the bonus: 2000 + 200 = 2200. At equal ranks only that third remains, 200; a higher
// protection stops the drain entirely.
int DrainedFlux(const Dieu& user, const Dieu& victim) {
    int ranks = user.cRang;
    int bonus = user.cRang * 100;
    if (const PouvPerm* protection = ifnRechPouvPerm_Nr(PouvProtectionDrain, victim.pLIdPouvPerm)) {
        ranks -= protection->cRang;
        bonus = ranks < 0 ? 0 : bonus / 3;
        ranks = std::max(ranks, 0);
    }
    return std::min(Saturate(victim.iFluxDivin * (ranks / 20.0) + bonus), victim.iFluxDivin);
}

int DrawPower(const Ident& powers) {
    ListeTri lots;
    for (int power : powers) {
        // Separate statements fix the order of the draws; inside the call below, the compiler
        // would be free to choose it. The lowest first lot wins, the others settling ties.
        const int third = Rand() % 100;
        const int second = Rand() % 100;
        const int first = Rand() % 100;
        fnAjouteTri(lots, first, second, third, power);
    }
    return ifnRechTri_Pos(1, lots, OrdreTri::Croissant);
}

// A shield takes the whole attack. A stronger one breaks it; a weaker one leaves it whole.
bool ShieldAbsorbs(Site& site, int strength) {
    const PouvPerm* shield = ifnRechPouvPerm_Nr(PouvBouclier, site.pLPouvPerm);
    if (!shield) return false;
    // Against a protection of 500, a strength of 500 leaves the shield and 501 removes it; the
    // place is spared both times. A shield without protection goes at the first attack, whatever
    // its strength.
    if (strength > shield->iProtection || shield->iProtection == 0) site.pLPouvPerm.Erase(*shield);
    return true;
}

// The place that can shield against an attack of that kind, and fall to it.
Site* ExposedSite(const Lieu& lieu, int kind) {
    switch (kind) {
        case CibleBulle: return lieu.bulle;
        // An anchor has no shield of its own: that of its node covers it.
        case CibleNode:
        case CibleAncre: return lieu.node;
        case CibleVille: return lieu.ville;
        default: return nullptr;
    }
}

void BreakAnchor(Node& node, const Partie& partie, int strength) {
    const Dieu* owner = partie.pLDieux.Find(node.iIdDieu);
    // The owner's rank adds to the node's own resistance: rank 3 and 2500 need a strength of 5500.
    // The anchor of a node without a known owner never breaks.
    if (owner && strength >= SatAdd(owner->cRang * 1000, node.iDegenes)) node.cAncre = 1;
}

void Destroy(const Lieu& lieu, int kind) {
    if (kind == CibleBulle) lieu.bulle->bDetruite = 1;
    if (kind == CibleNode) lieu.node->bDetruit = 1;
    if (kind == CibleVille) fnDetruitVille(*lieu.pop, lieu.ville->iIdent);
}

// Common end of the attacks on gods and places: marks the use as done, feeds chaos, and answers 1
// only for an attack that reached its aim.
int EndAttack(const Usage& use, bool reached, int chaos) {
    use.Done();
    fnNourritTumul(use.partie, use.action, chaos);
    return reached ? 1 : 0;
}

int AttackGod(const Usage& use, int strength) {
    Dieu* victim = use.TargetGod();
    if (!victim) return 0;
    AddTo(victim->iFluxDivin, -strength);
    // A blow against the chaos god gives back only 40% of its strength as chaos: 400 for 1000.
    const int chaos = victim->iTypeDieu == DieuTumul ? Saturate(strength * 0.4) : strength;
    return EndAttack(use, victim->iFluxDivin <= 0, chaos);
}

int AttackPlace(const Usage& use, int strength) {
    const int kind = use.action.iTypeCible;
    const Lieu lieu = use.TargetOrNursery();
    Site* site = ExposedSite(lieu, kind);
    if (!site) {
        // An attack on an inhabitant or a whole people harms nothing, but chaos feeds on it all the same.
        const bool missing = !lieu.node || kind == CibleVille;
        return missing ? 0 : EndAttack(use, true, strength);
    }
    // The shield is tried before any damage. An absorbed attack answers 0, but it still counts as
    // used and feeds chaos.
    if (ShieldAbsorbs(*site, strength)) return EndAttack(use, false, strength);
    if (kind == CibleAncre) {
        BreakAnchor(*lieu.node, use.partie, strength);
    } else if (strength >= site->iDegenes) {
        Destroy(lieu, kind);
    }
    // The answer is 1 even when the strength was too low to destroy: it tells that no shield
    // stopped the attack.
    return EndAttack(use, true, strength);
}

// Half of a city dies, or less where its people is more civilised than the god is great.
void StrikeWithPlague(const Dieu& user, const Lieu& lieu, Pop& pop, Ville& ville) {
    // Each point of civilisation above the god's rank saves 5% more. Civilisation 8 against rank 5
    // leaves 65%, so 350 of 1000 die; a lead of 10 spares the city. The dead are rounded up and
    // the size down: with half surviving, 1001 inhabitants lose 501 and a size of 5 becomes 2.
    const double lead = std::max(static_cast<double>(pop.iCivilisation) - user.cRang, 0.0);
    const double survivors = (lead * 5 + 50) / 100;
    if (survivors >= 1 || ville.bDetruite) return;
    fnRetireHabitantsVille(lieu.bulle, *lieu.node, pop, ville,
                           Saturate(std::ceil(ville.iPopu * (1 - survivors))));
    ville.cTaille = static_cast<std::int8_t>(std::floor(ville.cTaille * (1 - survivors)));
}

}  // namespace

int fnPouvUtilise_DrainEnergie(const Usage& use) {
    Dieu* victim = use.TargetGod();
    if (!victim) return 0;
    // Worked out once, before either god's flux moves, so that both sides use the same amount.
    const std::int64_t drained = DrainedFlux(use.user, *victim);
    AddTo(victim->iFluxDivin, -drained);
    AddTo(use.user.iFluxDivin, drained);
    return use.Done();
}

int fnPouvUtilise_DrainPouvoir(const Usage& use) {
    Dieu* victim = use.TargetGod();
    if (!victim) return 0;
    if (victim->pLIdPouv.empty()) return use.Done();
    const int power = DrawPower(victim->pLIdPouv);
    victim->pLIdPouv.Remove(power);
    // The victim loses the power even when the user already has it; the number is returned only
    // for a power actually gained.
    if (use.user.pLIdPouv.Contains(power)) return use.Done();
    use.user.pLIdPouv.Add(power);
    return use.Done(power);
}

// The attack is as strong as it is costly.
int fnPouvUtilise_FluxDivin(const Usage& use) {
    const int strength = ifnPouvCout(PouvFluxDivin, use.user, use.partie, use.action);
    return use.action.iTypeCible == CibleDieu ? AttackGod(use, strength) : AttackPlace(use, strength);
}

int fnPouvUtilise_Fleau(const Usage& use) {
    const Lieu lieu = use.Target();
    if (use.action.iTypeCible != CibleNode) {
        if (!lieu.ville) return 0;
        StrikeWithPlague(use.user, lieu, *lieu.pop, *lieu.ville);
        return use.Done();
    }
    if (!lieu.node) return 0;
    // Aimed at a node, the plague judges each people by its own civilisation, so cities of one
    // node may fare differently.
    for (Pop& pop : lieu.node->pLPop) {
        for (Ville& ville : pop.pLVilles) StrikeWithPlague(use.user, lieu, pop, ville);
    }
    return use.Done();
}

}  // namespace vanteris
