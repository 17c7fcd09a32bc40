/*
 * Takes a use of a power from its number to the routine that performs it and, on a network client,
 * turns that use into an order. After the creation of a god, which needs no user, `fnPouvUtilise`
 * goes either straight to `ApplyEffect`, which looks the number up in one table, or through
 * `ApplyAndOrder`, which runs the same effect and then saves a single order. Orders for transfers
 * hold differences instead of amounts: `ApplyAndOrder` subtracts the reserves before the effect
 * overwrites them, and `RebaseTransfer` adds the current ones back.
 */
#include "rules/powers/effects.h"

#include <algorithm>
#include <optional>

#include "base/saturate.h"
#include "rules/powers/power_table.h"
#include "rules/powers/routines.h"
#include "state/action_files.h"
#include "state/creations.h"
#include "state/reseau.h"

namespace vanteris {
namespace {

// The table holds bare function pointers of one signature, so the carrier and the strength are
// fixed as template arguments, and each pair used below becomes a function of its own.
template <Carrier carrier, Strength strength = Strength::Rank>
int Permanent(const Usage& use) {
    return PutInForce(use, carrier, strength);
}

// `level` selects the count of `Foi` that the power empties.
template <int Foi::*level, Fate fate>
int Unbelievers(const Usage& use) {
    return ChangeUnbelievers(use, level, fate);
}

template <GrantScope scope>
int Exauce(const Usage& use) {
    return Grant(use, scope);
}

// These powers act by being known.
int Passive(const Usage& use) { return use.Done(); }

// Powers in the same row share one routine, which can still tell them apart by the action's
// `iIdPouvoir`. The creation of a god has no row because `fnPouvUtilise` handles it first.
constexpr PowerTable<int (*)(const Usage&)> Effects = {
    {Permanent<Carrier::User>,
     {PouvProtectionDrain, PouvPermDieu31, PouvPermDieu32, PouvPermDieu62, PouvPermDieu66, PouvPermDieu78,
      PouvPermDieu79}},
    {Permanent<Carrier::User, Strength::ActionLevel>, {PouvDefenseDivine}},
    {Permanent<Carrier::TargetGod>, {PouvPermDieuCible25}},
    {Permanent<Carrier::TargetGod, Strength::RankAtChosenUpkeep>, {PouvPermDieuCible98}},
    {Permanent<Carrier::Bulle>, {PouvPermBulle4}},
    {Permanent<Carrier::Bulle, Strength::RankAtChosenUpkeep>, {PouvPermBulle110}},
    {Permanent<Carrier::Node>,
     {PouvPermNode3, PouvDeluge, PouvPermNode20, PouvFertilite, PouvCroissance, PouvSterilite}},
    {Permanent<Carrier::Node, Strength::RankAtChosenUpkeep>,
     {PouvPermNode85, PouvPermNode87, PouvPermNode88}},
    {Permanent<Carrier::Node, Strength::ChosenLevel>, {PouvMasqueNode}},
    {Permanent<Carrier::PopOrVille>, {PouvGuerison}},
    {Permanent<Carrier::NodePopOrVille>, {PouvEpidemie}},
    {Permanent<Carrier::NodeOrVille>, {PouvPluieFeu, PouvTsunami}},
    {Permanent<Carrier::AnySite>, {PouvPermCible49}},
    {Permanent<Carrier::AnySite, Strength::RankAtChosenUpkeep>, {PouvPermCible90}},
    {Permanent<Carrier::AnySiteOrNursery, Strength::ChosenLevel>, {PouvBarriere}},
    {fnPouvUtilise_Bouclier, {PouvBouclier}},
    {fnPouvUtilise_Assechement, {PouvAssechement}},
    {fnPouvUtilise_RetirePouvPerm, {PouvRetirePouvPerm}},
    {fnPouvUtilise_Dissipation, {PouvDissipation}},

    {fnPouvUtilise_DrainEnergie, {PouvDrainEnergie}},
    {fnPouvUtilise_DrainPouvoir, {PouvDrainPouvoir}},
    {fnPouvUtilise_FluxDivin, {PouvFluxDivin}},
    {fnPouvUtilise_Fleau, {PouvFleau}},

    {fnPouvUtilise_DegenesNode, {PouvDegenesNode}},
    {fnPouvUtilise_DegenesBulle, {PouvDegenesBulle}},
    {fnPouvUtilise_DegenesBulleCible, {PouvDegenesBulleCible}},
    {fnPouvUtilise_DegenesTout, {PouvDegenesTout}},
    {fnPouvUtilise_Heritage, {PouvHeritage}},

    {fnPouvUtilise_ImageMiroir, {PouvImageMiroir}},
    {fnPouvUtilise_ProjectionGuerre, {PouvProjectionGuerre}},
    {fnPouvUtilise_Serviteur, {PouvServiteur}},
    {fnPouvUtilise_Ascension, {PouvAscension}},

    {fnPouvUtilise_CreationBulle, {PouvCreationBulle}},
    {fnPouvUtilise_CreationNode, {PouvCreationNode}},
    {fnPouvUtilise_CreationNodeSpecial, {PouvCreationNodeSpecial}},
    {fnPouvUtilise_CreationPop, {PouvCreationPop}},
    {fnPouvUtilise_Migration, {PouvMigrationPropre, PouvMigrationEtrangere}},
    {fnPouvUtilise_CopieNode, {PouvCopieNode}},
    {fnPouvUtilise_CopieBulle, {PouvCopieBulle}},
    {fnPouvUtilise_FusionBulles, {PouvFusionBulles}},
    {fnPouvUtilise_DeplaceNode, {PouvDeplaceNode}},
    {fnPouvUtilise_Tunnel, {PouvTunnel73, PouvTunnel74, PouvTunnel75, PouvTunnel76}},

    {fnPouvUtilise_Memorisation, {PouvMemorisation}},
    {fnPouvUtilise_Restauration, {PouvRestauration}},

    {Unbelievers<&Foi::athees, Fate::Destroyed>, {PouvDestructAthees}},
    {Unbelievers<&Foi::schismatiques, Fate::Destroyed>, {PouvDestructInfid}},
    {Unbelievers<&Foi::heretiques, Fate::OneConverted>, {PouvConvertitHeretique}},
    {Unbelievers<&Foi::heretiques, Fate::AllConverted>, {PouvConvertitHeretiques}},
    {Unbelievers<&Foi::schismatiques, Fate::OneConverted>, {PouvConvertitInfidele}},
    {Unbelievers<&Foi::schismatiques, Fate::AllConverted>, {PouvConvertitInfideles}},
    {Unbelievers<&Foi::athees, Fate::OneConverted>, {PouvConvertitAthee}},
    {Unbelievers<&Foi::athees, Fate::AllConverted>, {PouvConvertitAthees}},
    {fnPouvUtilise_DestructHeret, {PouvDestructHeret}},
    {fnPouvUtilise_ImplanteFoi, {PouvImplanteFoi}},
    {fnPouvUtilise_FoiContreLoyaute, {PouvFoiContreLoyaute}},
    {fnPouvUtilise_Revelation, {PouvRevelation}},

    {Exauce<GrantScope::Bulle>, {PouvExauceBulle}},
    {Exauce<GrantScope::Planetes>, {PouvExauceBulleClasse0}},
    {Exauce<GrantScope::Multivers>, {PouvExauceMultivers}},
    {fnPouvUtilise_DonObjet, {PouvDonObjet}},
    {fnPouvUtilise_EnchanteObjet, {PouvEnchanteObjet}},
    {fnPouvUtilise_DonEnergie, {PouvDonEnergie}},
    {fnPouvUtilise_Conversion, {PouvConversion}},
    {fnPouvUtilise_Mana, {PouvMana96, PouvMana97}},
    {fnPouvUtilise_Observation, {PouvObservation}},
    {Passive, {PouvPassif11, PouvPassif64, PouvPassif69}},
};

int ApplyEffect(int power, const Usage& use) {
    const auto effect = Effects[power];
    return effect ? effect(use) : 0;
}

// `first` goes with `iParam1` and `second` with `iParam2`, both here and in `RebaseTransfer`.
struct Reserves {
    int first;
    int second;
};

// Those that the use overwrites with its first two parameters, as they stand.
std::optional<Reserves> ReservesSetBy(const Usage& use) {
    const int power = use.action.iIdPouvoir;
    if (power == PouvConversion) return Reserves{use.user.iFluxDivin, use.user.iEssence};
    // The target is looked up for the mana powers alone. If their node is missing there are no
    // reserves to report, and the parameters stay as given.
    const Node* node = power == PouvMana96 || power == PouvMana97 ? use.Target().node : nullptr;
    if (node) return Reserves{use.user.iEssence, node->iMana};
    return std::nullopt;
}

// The host must replay the use once and as it was given: not as the effect leaves it, and without the
// repetitions that a grant makes.
int ApplyAndOrder(int power, const Usage& use) {
    // Copied before the effect runs, because effects write into the action: the dispelling, for
    // one, puts its strength in `iParam1`.
    Action given = use.action;
    if (const std::optional<Reserves> before = ReservesSetBy(use)) {
        // With 500 flux and 20 essence, a conversion that asks for 300 and 40 is ordered as -200
        // and +20.
        given.iParam1 = SatSub(given.iParam1, before->first);
        given.iParam2 = SatSub(given.iParam2, before->second);
    }
    // Both counts use the same copy, so a difference comes from what the effect did to the game,
    // not from a change to the action.
    const std::size_t countBefore = NumbersBeside(given, use.partie).size();
    const int result = [&] {
        // Lives only as long as the lambda: orders are muted during the effect and allowed again
        // by the time `SaveOrder` runs.
        const MutedOrders nested;
        return ApplyEffect(power, use);
    }();
    SaveOrder(given, NumbersBeside(given, use.partie).size() > countBefore, use.partie);
    return result;
}

}  // namespace

// Call it once per order, just before the use, since it reads the reserves of that moment. Orders
// for other powers are left alone.
void RebaseTransfer(Dieu& user, Partie& partie, Action& order) {
    const std::optional<Reserves> now = ReservesSetBy({user, partie, order});
    if (!now) return;
    // A reserve smaller than the decrease ends at 0: an order of -200 on 150 flux gives 0, not
    // -50.
    order.iParam1 = std::max(SatAdd(now->first, order.iParam1), 0);
    order.iParam2 = std::max(SatAdd(now->second, order.iParam2), 0);
}

int fnPouvUtilise(int power, Dieu* user, Partie& partie, Action& action) {
    if (power == PouvCreationDieu) {
        // A user who is also the god to be replaced stops the creation, as the caller still holds
        // a pointer to that god. A null user does not.
        const bool replacesUser = user && user->iIdent == action.iIdDieuCible;
        if (!replacesUser) fnPouvUtilise_CreationDieu(partie, action);
        return 0;
    }
    if (!user) return 0;
    // Whoever observes decides whether to tell.
    const bool ordered = bPartieReseau && !bServeur && power != PouvObservation;
    // Both functions have the same signature. A local game and the host apply the effect directly,
    // without saving an order here.
    return (ordered ? ApplyAndOrder : ApplyEffect)(power, {*user, partie, action});
}

}  // namespace vanteris
