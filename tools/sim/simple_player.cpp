/*
 * Plays one turn for a god by fixed rules. `PlaySensibly` first gives up planets that do not pay,
 * then founds new ones, buys powers, tends the peoples and fights last, so each step has only the
 * flux that the earlier ones left. The peaceful steps take their budgets from `SpareFlux`, while a
 * round of combat may draw on all the god's flux. Node powers that a screen would offer are first
 * checked with `CanPick`.
 */
#include "sim/simple_player.h"

#include "rules/combat_outcome.h"
#include "rules/observation.h"
#include "rules/powers/costs.h"
#include "sim/deeds.h"
#include "state/power_availability.h"
#include "state/selection.h"
#include "state/tumul.h"
#include "state/valeurs.h"

namespace vanteris::sim {
namespace {

Partie& partie = PartieEnCours;

// Its patience.
constexpr int MostPlanets = 24;
constexpr int FoundingsPerTurn = 2;
constexpr int BlessingsPerTurn = 5;
constexpr int CombatRoundsPerTurn = 100;

// It spends one part in so many of its spare flux on a power that it needs, on one that it merely fancies,
// and on a blessing.
constexpr int ShareForNeeds = 3;
constexpr int ShareForFancies = 100;
constexpr int ShareForBlessings = 200;
// A blow costs both gods alike, so the richer one wins.
constexpr double LeadToAttack = 1.2;
// But every blow, its own or not, feeds the chaos god.
constexpr double LeadToAttackChaos = 5;

// `Shop` extends these with everything that they require.
constexpr std::array Needs = {PouvDegenesNode,    PouvVueUnivers, PouvFluxDivin,   PouvGuerison,
                              PouvConvertitAthee, PouvRencontre,  PouvDrainEnergie};

// Whether the picker offers the power on that screen.
bool CanPick(const Dieu& dieu, int power, int screen, const Node& node) {
    return dieu.pLIdPouv.Contains(power) &&
           ifnListePouvCible(&dieu, screen, false, nullptr, &node, partie).Find(power);
}

// Gathers pointers first, so that callers can alter planets without walking the lists being
// altered. The pointers hold only while the records stay in place. Nodes that the god has in
// another's bubble are left out.
std::vector<Node*> PlanetsOf(const Dieu& dieu) {
    std::vector<Node*> planets;
    for (Bulle& bulle : partie.pLBulles) {
        if (bulle.iIdDieu != dieu.iIdent || bulle.bDetruite) continue;
        for (Node& node : bulle.pLNodes) {
            if (EstNodeDe(node, dieu.iIdent) && !node.bDetruit) planets.push_back(&node);
        }
    }
    return planets;
}

void GiveUpLosingPlanets(Dieu& dieu) {
    for (Node* node : PlanetsOf(dieu)) {
        // Breaking even is enough: faith of 40 against a cost of 40 keeps the planet, and 39 gives
        // it up.
        if (dfnSommeFoiNode(*node, dieu) >= dfnSommeCoutNode(*node)) continue;
        if (CanPick(dieu, PouvDegenesNode, InterBulleSphere, *node) ||
            CanPick(dieu, PouvDegenesNode, InterNode, *node))
            UseWithin(SpareFlux(dieu), dieu, UseOf(PouvDegenesNode, dieu, CibleNode, AdresseDe(*node)));
    }
}

void AddWithPrerequisites(int power, Ident& powers) {
    const Pouvoir* pouvoir = partie.pLPouvoirs.Find(power);
    // Added before its requirements are followed, a power is visited once, so shared or circular
    // requirements cannot make the recursion endless.
    if (!pouvoir || powers.Contains(power)) return;
    powers.Add(power);
    for (int required : pouvoir->pLIdRequis1) AddWithPrerequisites(required, powers);
    for (int required : pouvoir->pLIdRequis2) AddWithPrerequisites(required, powers);
}

void Shop(Dieu& dieu) {
    Ident needed;
    for (int power : Needs) AddWithPrerequisites(power, needed);
    for (int category = 0; category < NbCategoriesPouvoir; ++category) {
        for (const Pouvoir& pouvoir : ifnListePouvAchetablesCategorie(category)) {
            const bool isNeeded = needed.Contains(pouvoir.iIdent);
            // Some domains do their people harm.
            if (!isNeeded && pouvoir.cDepart == DepartDomaine) continue;
            // The share is taken anew from what is left. With 3000 to spare a need may cost up to
            // 1000; once that is paid, the next may cost 666. A fancy could cost 30 at first.
            if (pouvoir.iCoutAchat > SpareFlux(dieu) / (isNeeded ? ShareForNeeds : ShareForFancies)) continue;
            dieu.iFluxDivin -= pouvoir.iCoutAchat;
            dieu.pLIdPouv.Add(pouvoir.iIdent);
        }
    }
}

// One people to a planet, for neighbours go to war even under one god.
bool Found(Dieu& dieu) {
    const std::vector<Node*> planets = PlanetsOf(dieu);
    // An empty planet is peopled before another is made. If that fails, the function returns false
    // without founding anything, which ends the caller's loop for this turn.
    for (const Node* node : planets) {
        if (ifnComptePopsVivantes(*node) == 0) return CreatePeople(dieu, *node, SpareFlux(dieu));
    }
    Bulle* home = partie.pLBulles.FindIf([&](const Bulle& bulle) { return bulle.iIdDieu == dieu.iIdent; });
    const DefRace* race = FavouriteRace(dieu);
    if (!home || !race || std::ssize(planets) >= MostPlanets) return false;
    // The size follows the rank within the valid range: rank 1 gives 0 and rank 3 gives 2, if that
    // many sizes exist.
    const int size = std::clamp(dieu.cRang - 1, 0, NbTaillesNode - 1);
    // The race's price is held back from the planet's budget. With 500 to spare and a race at 200,
    // the planet may cost up to 300.
    const Node* node =
        CreatePlanet(dieu, *home, FavouriteTerrain(*race), size, SpareFlux(dieu) - race->iValeurRace);
    return node && CreatePeople(dieu, *node, SpareFlux(dieu));
}

void TendPeoples(Dieu& dieu) {
    int blessings = 0;
    const auto bless = [&](const Node& node, int screen, const Action& action) {
        // Only blessings that were paid for count towards the limit, which all planets share.
        if (blessings < BlessingsPerTurn && CanPick(dieu, action.iIdPouvoir, screen, node))
            blessings += UseWithin(SpareFlux(dieu) / ShareForBlessings, dieu, action).has_value();
    };
    for (const Node* node : PlanetsOf(dieu)) {
        for (const Pop& pop : node->pLPop) {
            if (pop.iIdDieu != dieu.iIdent || pop.bMorte) continue;
            if (pop.iEpidemie > 0)
                bless(*node, InterNode, UseOf(PouvGuerison, dieu, CiblePop, AdresseDe(pop)));
            // The first city stands for the whole people, and a people without one gets no
            // conversion.
            const Ville* capital = pop.pLVilles.First();
            const Foi* foi = capital ? ifnTrouveFoiDieu(dieu.iIdent, capital->pLFoi) : nullptr;
            if (foi && foi->athees > 0)
                bless(*node, InterVille, UseOf(PouvConvertitAthee, dieu, CibleHabitant, AdresseDe(*capital)));
        }
    }
}

// A god is met by entering one of its bubbles from the universe map, unless a shield bars the way.
bool Meet(Dieu& dieu, const Dieu& rival) {
    if (dieu.pLIdPouv.Contains(PouvRencontre) || dieu.pLIdDieuxConnus.Contains(rival.iIdent)) return true;
    // One unshielded bubble is enough, and the first found is taken.
    const Bulle* open = partie.pLBulles.FindIf([&](const Bulle& bulle) {
        return bulle.iIdDieu == rival.iIdent && !ifnRechPouvPerm_Nr(PouvBouclier, bulle.pLPouvPerm);
    });
    if (!open || !dieu.pLIdPouv.Contains(PouvVueUnivers)) return false;
    ifnChangeInter(InterMultivers, InterBulleSphere, open->iIdent, -1, -1, -1, &dieu, true);
    return true;
}

// The drain takes a twentieth of the rival's flux for each rank.
bool IsWorthDraining(const Dieu& dieu, const Dieu& rival) {
    // Ownership is tested first, as the lookup below is used without a null check and relies on an
    // owned power being in the table.
    if (!dieu.pLIdPouv.Contains(PouvDrainEnergie)) return false;
    const int cost = partie.pLPouvoirs.Find(PouvDrainEnergie)->iCoutUsage;
    // Against a rival with 1000 flux, a god of rank 3 expects 150, so the drain must cost less
    // than that and less than its own spare flux.
    return cost < SpareFlux(dieu) && cost < rival.iFluxDivin / 20.0 * dieu.cRang;
}

bool CanChallenge(Dieu& dieu, const Dieu& rival) {
    const double lead = rival.iTypeDieu == DieuTumul ? LeadToAttackChaos : LeadToAttack;
    // Against a rival with 1000 flux this takes 1200 to spare, or 5000 if it is the chaos god.
    const bool canOutlast =
        dieu.pLIdPouv.Contains(PouvFluxDivin) && SpareFlux(dieu) >= lead * rival.iFluxDivin;
    if (!canOutlast && !IsWorthDraining(dieu, rival)) return false;
    // `Meet` stands last because it can change the screen, which should happen only once the fight
    // is otherwise decided on.
    if (rival.iTypeDieu != DieuTumul) return ifnAdversaireActif(rival) && Meet(dieu, rival);
    return bAlerteTumul && rival.iFluxDivin > 0 && dieu.pLIdPouv.Contains(PouvVueUnivers);
}

// It attacks or drains with every move, and accepts a surrender.
ResultatCombat FightRound(const Dieu& dieu, const Dieu& rival) {
    Action attack = UseOf(IsWorthDraining(dieu, rival) ? PouvDrainEnergie : PouvFluxDivin, dieu, CibleDieu);
    attack.iIdDieuCible = rival.iIdent;
    RecordList<Action> mine;
    const int cost = ifnCoutAction(attack, partie);
    // Adds blows while their total stays below the god's flux: with 100 flux and a cost of 30 it
    // makes three, for 90, unless its rank allows fewer. The 1.0 makes the product a double, which
    // keeps large costs from overflowing.
    while (mine.Count() < CoupsParTourCombat(dieu.cRang) && cost * (mine.Count() + 1.0) < dieu.iFluxDivin)
        ifnAjouteAction(mine, attack);
    // Too poor for a single blow, it retreats. The empty list is kept for accepting a surrender,
    // just below.
    if (mine.empty()) ifnAjouteAction(mine, {.cClasse = ActionRetraite, .iIdDieu = dieu.iIdent});

    RecordList<Action> theirs;
    fnCoupsCombatRobot(rival.iIdent, dieu.iIdent, theirs, partie);
    if (theirs.FindIf([](const Action& move) { return move.cClasse == ActionReddition; })) mine.Clear();
    RecordList<Combat> log;
    return ifnResoudCombat(dieu.iIdent, rival.iIdent, mine, theirs, log, partie);
}

// A rival that retreats is challenged again.
void FightWeakerGods(Dieu& dieu) {
    constexpr int EventFirstCombat = 2;
    // Shared by all rivals, so a long fight leaves fewer rounds for the next ones.
    int rounds = 0;
    for (Dieu& rival : partie.pLDieux) {
        // Asked again after each fight, since the flux of both has changed and the god may have
        // fallen asleep.
        while (rounds < CombatRoundsPerTurn && !dieu.bEndormi && CanChallenge(dieu, rival)) {
            dieu.pLIdEvents.Add(EventFirstCombat);
            rival.pLIdEvents.Add(EventFirstCombat);
            rival.iFluxDebutCombat = rival.iFluxDivin;
            ResultatCombat result = ResultatCombat::Continue;
            for (; result == ResultatCombat::Continue && rounds < CombatRoundsPerTurn; ++rounds)
                result = FightRound(dieu, rival);
            // Out of patience, it retreats.
            if (result == ResultatCombat::Continue) result = ResultatCombat::RetraiteA;
            // `Continue` has been replaced by now, so the combat is always settled with a final
            // result. The god comes first, which makes it side A, the one that retreats.
            if (SettleCombat(dieu, rival, result, partie) || dieu.bElimine) return;
        }
    }
}

}  // namespace

void PlaySensibly(Dieu& dieu) {
    GiveUpLosingPlanets(dieu);
    // Counts only successes and stops at the first failure.
    for (int founded = 0; founded < FoundingsPerTurn && Found(dieu);) ++founded;
    Shop(dieu);
    TendPeoples(dieu);
    FightWeakerGods(dieu);
}

}  // namespace vanteris::sim
