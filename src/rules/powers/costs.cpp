/*
 * Works out what a power costs. The entry points differ in where the base price comes from, but
 * they meet in `Price`, which picks a rule from a table by power number, hands it a `Quote`, and
 * brings the result back to an int that is never negative. A rule that misses its target falls
 * back on the base or on 0, depending on the rule. The rules for granting prayers call
 * `ifnCoutAction` again for each repetition, so pricing can nest. Nothing is charged here.
 */
#include "rules/powers/costs.h"

#include "base/saturate.h"
#include "rules/powers/parameters.h"
#include "rules/powers/power_table.h"
#include "rules/powers/repetitions.h"
#include "state/tumul.h"

namespace vanteris {
namespace {

// What a rule reads. Rules compute in doubles, which hold every cost that fits an int exactly.
struct Quote {
    // Only references, so a quote must not outlive the call that prices it.
    const Dieu& user;
    Partie& partie;
    const Action& action;
    double base;

    Lieu Target() const { return TrouveCible(partie, action); }
    // With a base of 300, a share of 1.01 and a site of 2000, this gives 2320. Without a site only
    // the base is left.
    double BasePlusShare(double share, const Site* site) const {
        return site ? base + share * site->iDegenes : base;
    }
};

double Free(const Quote&) { return 0; }
double ifnPouvCout_NiveauAction(const Quote& q) { return q.action.cRangDieu * q.base; }
// Follows the god's own rank, where the rule above follows the level written in the action.
double ifnPouvCout_Rang(const Quote& q) { return q.user.cRang * q.base; }
double ifnPouvCout_BaseParam(const Quote& q) { return q.base + q.action.iParam1; }
double ifnPouvCout_ProjectionGuerre(const Quote& q) { return q.base + 0.1 * q.user.iFluxDivin; }
double ifnPouvCout_CopieNode(const Quote& q) { return q.BasePlusShare(1.01, q.Target().node); }
double ifnPouvCout_CopieBulle(const Quote& q) { return q.BasePlusShare(1.01, q.Target().bulle); }
double ifnPouvCout_PermNode88(const Quote& q) { return q.BasePlusShare(0.1, q.Target().node); }

double ifnPouvCout_Mana96(const Quote& q) {
    // Whole hundreds only, and the base plays no part: 99 costs 1, 250 costs 3.
    const int hundreds = q.action.iParam1 / 100;
    return hundreds + 1;
}

double ifnPouvCout_PermBulle110(const Quote& q) {
    const Bulle* bulle = q.Target().bulle;
    return bulle ? Saturate(0.75 * bulle->iDegenes) + q.base : q.base;
}

double ifnPouvCout_NodesBulle(const Quote& q) {
    const Bulle* bulle = q.Target().bulle;
    // A product, so the power is free as soon as one of the two counts is zero. With a base of 10,
    // counts of 3 and 4 give 120.
    return bulle ? q.base * ifnCompteNodesClasse2(*bulle) * ifnCompteNodesAutres(*bulle) : q.base;
}

// The degenesifications are charged once their target is flagged destroyed, so the flag plays no part here.
double ifnPouvCout_TailleNode(const Quote& q) {
    const Node* node = q.Target().node;
    return node ? (node->iTaille + 1) * q.base : 0;
}

double ifnPouvCout_NodesBulleTous(const Quote& q) {
    const Bulle* bulle = q.Target().bulle;
    // The added one makes a bubble without nodes cost the base, not nothing.
    return bulle ? (ifnCompteNodesBulle(*bulle, true) + 1) * q.base : 0;
}

double ifnPouvCout_BulleEtrangere(const Quote& q) {
    const Bulle* bulle = q.Target().bulle;
    // Free in the god's own bubble. A bubble that cannot be found is charged like a foreign one.
    return bulle && bulle->iIdDieu == q.user.iIdent ? 0 : q.base;
}

double ifnPouvCout_Observation(const Quote& q) {
    // Tested first because the rule it relies on would charge the base for a missing bubble; here
    // that case is free.
    return q.Target().bulle ? ifnPouvCout_BulleEtrangere(q) : 0;
}

double ifnPouvCout_RetirePouvPerm(const Quote& q) {
    const RecordList<PouvPerm>* list = TargetPermanentPowers(q.partie, q.action);
    if (!list) return q.base;
    const PouvPerm* removed = list->Find(q.action.iParam1);
    if (!removed) return 0;
    // Only ranks above the user's add to the price, 10% each. With a base of 100, a protection of
    // 300 and ranks 5 against 3, the cost is 400 * 1.2 = 480. A lower rank brings no discount.
    const int ranksAbove = std::max(removed->cRang - q.user.cRang, 0);
    return (q.base + removed->iProtection) * (0.1 * ranksAbove + 1);
}

double ifnPouvCout_CreationNode(const Quote& q) {
    const int size = q.action.iParam2;
    const int level = q.action.iParam3;
    // The check must come before the table is read, since size and level come straight from the
    // action and serve as indices.
    return EstNodeValide(size, level) ? q.base + aiPrixNode[level][size] : q.base;
}

double ifnPouvCout_CreationPop(const Quote& q) {
    const DefRace* catalogued = q.partie.pLRaces.Find(q.action.iParam1);
    if (!catalogued) return q.base;
    DefRace chosen;
    chosen.aiCarac = ChosenCharacteristics(q.action);
    // The catalogue supplies only the usual starting population; the value comes from the
    // characteristics chosen in the action. A value of 600 for 50 inhabitants where the race
    // starts with 100 gives 300.
    return MulDiv(ifnValeurRace(chosen), q.action.iParam18, catalogued->iPopuDepart);
}

double ifnPouvCout_FusionBulles(const Quote& q) {
    const Bulle* absorbed = q.partie.pLBulles.Find(q.action.iParam1);
    const Bulle* absorbing = q.Target().bulle;
    if (!absorbed || !absorbing) return q.base;
    // The cast makes the sum a double, so two large bubbles cannot overflow an int. Sizes of 1000
    // and 3000 add 200 to the base.
    return q.base + 0.05 * (static_cast<double>(absorbed->iDegenes) + absorbing->iDegenes);
}

double ifnPouvCout_ImageMiroir(const Quote& q) {
    const Dieu* model = q.partie.pLDieux.Find(q.action.iIdDieuCible);
    return model ? q.base + 0.1 * model->iFluxDivin : q.base;
}

double ifnPouvCout_Guerison(const Quote& q) {
    const Lieu lieu = q.Target();
    // For a city its own size counts, for any other target the sizes of all the cities of the
    // people.
    if (q.action.iTypeCible == CibleVille) return lieu.ville ? q.base * lieu.ville->cTaille : q.base;
    return lieu.pop ? q.base * ifnSommeTaillesVilles(*lieu.pop) : q.base;
}

double ifnPouvCout_Migration(const Quote& q) {
    // The people leaves from the user's nursery unless `iParam1` names a bubble. A missing bubble
    // makes the cost 0, but a missing node or people leaves the base.
    const RecordList<Node>* nodes = &q.user.pLNursery;
    if (q.action.iParam1 > BulleNursery) {
        const Bulle* bulle = q.partie.pLBulles.Find(q.action.iParam1);
        if (!bulle) return 0;
        nodes = &bulle->pLNodes;
    }
    const Node* node = nodes->Find(q.action.iParam2);
    const Pop* pop = node ? node->pLPop.Find(q.action.iParam3) : nullptr;
    // `iParam4` is the percentage that leaves: half of a people of 5000 adds 0.2 * 2500 = 500.
    return pop ? q.base + 0.2 * (static_cast<double>(pop->iDegenes) * q.action.iParam4) / 100 : q.base;
}

template <GrantScope scope>
double ifnPouvCout_Exauce(const Quote& q) {
    // The base is due even when there is nothing to repeat; each repetition then adds its full
    // price.
    double cost = q.base;
    for (const Action& repetition : ListRepetitions(scope, q.user, q.partie, q.action.iIdBulleCible))
        cost += ifnCoutAction(repetition, q.partie);
    return cost;
}

double ifnPouvCout_Memorisation(const Quote& q) {
    double cost = q.base;
    for (const Bulle& bulle : q.partie.pLBulles) {
        IdleTick(Pump::Yes);
        // Each share becomes an int before it is added, so the total can differ slightly from 5%
        // of the sum.
        if (bulle.iIdDieu == q.user.iIdent) cost += Saturate(0.05 * bulle.iDegenes);
    }
    return cost;
}

double ifnPouvCout_Barriere(const Quote& q) {
    const double chaosRank = ifnDieuTumul(q.partie).cRang;
    return (chaosRank + ChosenLevel(q.user, q.action)) * q.base;
}

// A shield stands in everybody's way, a barrier only in that of the chaos god.
double CostOfPassage(const Bulle& bulle, const Dieu& user, double shieldBase, double barrierBase) {
    const auto toll = [&](PowerId obstacle, double base) {
        const PouvPerm* inForce = ifnRechPouvPerm_Nr(obstacle, bulle.pLPouvPerm);
        // An absent obstacle costs nothing, not even its base. A shield of rank 2 with a base of
        // 100 costs 100 + 300 = 400.
        return inForce ? base + 100 * (inForce->cRang + 1) : 0;
    };
    return toll(PouvBouclier, shieldBase) +
           (user.iTypeDieu == DieuTumul ? toll(PouvBarriere, barrierBase) : 0);
}

double ifnPouvCout_Tunnel(const Quote& q) {
    const Bulle* bulle = q.Target().bulle;
    return bulle ? CostOfPassage(*bulle, q.user, q.base, q.base) : q.base;
}

double ifnPouvCout_Revelation(const Quote& q) {
    const Bulle* bulle = q.Target().bulle;
    if (!bulle) return q.base;
    // Twice the passage, priced with the bases of the shield and the barrier themselves; a tunnel
    // uses its own base for both.
    return 2 *
           CostOfPassage(*bulle, q.user, BaseCost(PouvBouclier, q.partie), BaseCost(PouvBarriere, q.partie));
}

// Any other power costs its base.
constexpr PowerTable<double (*)(const Quote&)> CostRules = {
    {Free, {PouvGratuit13, PouvConversion, PouvGratuit108, PouvGratuit109}},
    {ifnPouvCout_NiveauAction, {PouvBouclier, PouvFluxDivin, PouvDissipation, PouvDefenseDivine}},
    {ifnPouvCout_Rang,
     {PouvProtectionDrain, PouvDestructAthees, PouvDestructHeret, PouvDestructInfid, PouvConvertitHeretiques,
      PouvConvertitInfideles, PouvConvertitAthees}},
    {ifnPouvCout_BaseParam, {PouvDonObjet, PouvServiteur, PouvDonEnergie, PouvMana97, PouvCreationEtrangere}},
    {ifnPouvCout_NodesBulle, {PouvPermBulle4}},
    {ifnPouvCout_TailleNode, {PouvDegenesNode}},
    {ifnPouvCout_NodesBulleTous, {PouvDegenesBulle}},
    {ifnPouvCout_BulleEtrangere, {PouvVuePlan}},
    {ifnPouvCout_RetirePouvPerm, {PouvRetirePouvPerm}},
    {ifnPouvCout_CreationNode, {PouvCreationNode}},
    {ifnPouvCout_FusionBulles, {PouvFusionBulles}},
    {ifnPouvCout_ImageMiroir, {PouvImageMiroir}},
    {ifnPouvCout_Observation, {PouvObservation}},
    {ifnPouvCout_Guerison, {PouvGuerison}},
    {ifnPouvCout_Migration, {PouvMigrationPropre, PouvMigrationEtrangere}},
    {ifnPouvCout_Exauce<GrantScope::Bulle>, {PouvExauceBulle}},
    {ifnPouvCout_Exauce<GrantScope::Planetes>, {PouvExauceBulleClasse0}},
    {ifnPouvCout_Exauce<GrantScope::Multivers>, {PouvExauceMultivers}},
    {ifnPouvCout_ProjectionGuerre, {PouvProjectionGuerre}},
    {ifnPouvCout_Memorisation, {PouvMemorisation}},
    {ifnPouvCout_CopieNode, {PouvCopieNode}},
    {ifnPouvCout_CopieBulle, {PouvCopieBulle}},
    {ifnPouvCout_Revelation, {PouvRevelation}},
    {ifnPouvCout_Barriere, {PouvBarriere}},
    {ifnPouvCout_Tunnel, {PouvTunnel75, PouvTunnel76}},
    {ifnPouvCout_CreationPop, {PouvCreationPop}},
    {ifnPouvCout_PermNode88, {PouvPermNode88}},
    {ifnPouvCout_Mana96, {PouvMana96}},
    {ifnPouvCout_PermBulle110, {PouvPermBulle110}},
};

int Price(int power, int base, const Dieu& user, Partie& partie, const Action& action) {
    // Must precede the table lookup: it keeps numbers past the last power out of the table,
    // besides making the lowest ones free.
    if (power <= PouvCreationDieu || power > LastPowerId) return 0;
    const Quote quote{user, partie, action, static_cast<double>(base)};
    const auto rule = CostRules[power];
    // A power without an entry has a null rule and costs its base.
    return std::max(Saturate(rule ? rule(quote) : quote.base), 0);
}

}  // namespace

int ifnPouvCout(int power, const Dieu& user, Partie& partie, Action& action) {
    // Written into the caller's action, which keeps the number afterwards. It is needed because
    // the base is looked up by the action's power, while `power` only selects the rule.
    if (power == PouvFluxDivin && action.iIdPouvoir == -1) action.iIdPouvoir = PouvFluxDivin;
    return Price(power, BaseCost(action.iIdPouvoir, partie), user, partie, action);
}

int ifnCoutAction(const Action& action, Partie& partie) {
    if (action.cClasse != ActionAchat && action.cClasse != ActionPouvoir) return 0;
    const Pouvoir* pouvoir = partie.pLPouvoirs.Find(action.iIdPouvoir);
    if (!pouvoir) return 0;
    if (action.cClasse == ActionAchat) return pouvoir->iCoutAchat;
    if (const Dieu* user = partie.pLDieux.Find(action.iIdDieu))
        return CostOfUse(*pouvoir, *user, partie, action);
    // An unknown god is replaced by a default one, so that rules reading the user still have
    // something to read.
    return CostOfUse(*pouvoir, Dieu{}, partie, action);
}

// Takes the base from the record it is given, without looking it up again.
int CostOfUse(const Pouvoir& pouvoir, const Dieu& user, Partie& partie, const Action& action) {
    return Price(pouvoir.iIdent, pouvoir.iCoutUsage, user, partie, action);
}

// True where the cost depends at most on a level or a rank, not on the target or the parameters.
// The number must lie within the table, as it is not checked here.
bool HasFlatCost(int power) {
    const auto rule = CostRules[power];
    return !rule || rule == Free || rule == ifnPouvCout_NiveauAction || rule == ifnPouvCout_Rang;
}

}  // namespace vanteris
