/*
 * Runs each power as a small state machine: a table row names the powers it serves, the aims that
 * say what may be targeted on which screen, and the steps in their order. ifnPouvEtape looks up
 * the row, runs the one step asked for, and turns its result into a step number or an end code. It
 * keeps no progress itself: the caller holds the number and passes it back, while the steps store
 * what they gather in the action or in state of their own.
 */
#include "ui/powers/step_machines.h"

#include <algorithm>

#include "ui/power_use.h"
#include "ui/powers/steps.h"

namespace vanteris {
namespace {

using namespace steps;

constexpr Inter Universe = InterMultivers;
constexpr Inter Sphere = InterBulleSphere;
constexpr Inter Plan = InterBullePlan;
constexpr Inter Ring = InterAnneauBulles;
constexpr Inter Sheet = InterNode;
constexpr Inter Town = InterVille;

using Screens = std::vector<Inter>;

// Where a row has several aims, the screen decides between them: PouvBouclier takes a bubble on
// Universe or Ring, a node on Sphere or Plan, and a city on Sheet or Town.
Aim ABubble(Screens screens = {}) { return {Check::Bubble, CibleBulle, std::move(screens)}; }
Aim ANode(Screens screens = {}) { return {Check::Node, CibleNode, std::move(screens)}; }
Aim APeople(Screens screens) { return {Check::Population, CiblePop, std::move(screens)}; }
Aim ACity(Screens screens = {}) { return {Check::City, CibleVille, std::move(screens)}; }
Aim AnInhabitant(Screens screens = {}) { return {Check::Inhabitant, CibleHabitant, std::move(screens)}; }
// Asks for no selection, and holds on the combat screen alone.
Aim TheOpponent() { return {Check::None, CibleDieu, {InterCombat}}; }

// Both parts share one frame, and the sound is left out if StartAnimation gives anything but Next.
constexpr Step StartWithSound = Both<StartAnimation, Sound>;
constexpr Step RankedTarget = TargetAnd<GiveRank>;
// RequirePlanet comes before GiveRank, so a planet check that does not give Next also keeps the
// rank from being given. The three parts are one step: if a later part waits, the whole step,
// Target included, runs again.
constexpr Step RankedPlanet = TargetAnd<Both<RequirePlanet, GiveRank>>;

// The player confirms a city, but the aim carries the kind of the victims. ListUnbelievers is tied
// to the confirmation, so the list is filled, or the use cancelled, before StartWithSound runs and
// AboveUnbelievers is asked for points.
Machine Destruction(PowerId power, TypeCible victims, std::string_view sprite) {
    return {{power},
            {{Check::City, victims}},
            {TargetAnd<ListUnbelievers>, StartWithSound, Animate, Pass},
            sprite,
            AboveUnbelievers};
}

// The path goes into `show`, and `where` stays null because a film needs no points. PlayFilm is a
// step of its own, so that it can be repeated without starting the film or the sound again.
Machine Film(PowerId power, std::vector<Aim> aims, std::string_view film) {
    return {{power}, std::move(aims), {Target, Both<Sound, StartFilm>, PlayFilm, Pass}, film};
}

// clang-format off
const std::vector<Machine>& Machines() {  // NOLINT(readability-function-size): one row per power
    // Built on the first call and then kept, which is why MachineOf can hand out references to
    // rows. Work that must happen in the same frame as the confirmation is joined to it with
    // TargetAnd; a separate entry runs at a later call. Rows whose aim has NoKind need a step that
    // files the place, such as NoteFirstBubble or NoteTunnelStart.
    static const std::vector<Machine> machines = {
        // Not for use from the map
        {{PouvPermNode3, PouvPermBulle4, PouvHeritage, PouvPassif11, PouvPermNode20, PouvPermDieu31,
          PouvRencontre, PouvImplanteFoi, PouvPermCible90, PouvFoiContreLoyaute, PouvDonEnergie,
          PouvPermDieuCible98, PouvDefenseDivine, PouvDegenesBulleCible, PouvConvertitHeretiques,
          PouvConvertitInfideles, PouvConvertitAthees}, {}, {Refuse}},

        // One target at most
        {{PouvPermDieuCible25}, {}, {Pass}},
        {{PouvBouclier}, {ABubble({Universe, Ring}), ANode({Sphere, Plan}), ACity({Sheet, Town})},
         {Target, Sound}},
        {{PouvBarriere}, {ABubble({Universe, Ring}), ANode({Sphere, Plan}), ACity({Sheet, Town})},
         {Target, GiveRank, Sound}},
        {{PouvDissipation}, {ABubble({Universe, Ring}), ANode({Sphere, Sheet, Town, Plan})},
         {TargetAnd<NoteShieldOwner>, GiveRank, Sound}},
        {{PouvFertilite}, {ANode()}, {Target, Sound}},
        {{PouvCroissance}, {ANode({Sphere, Sheet, Town})}, {Target, Sound}},
        {{PouvSterilite}, {ANode({Sphere, Sheet, Town, Plan})}, {Target, Sound}},
        {{PouvGuerison}, {APeople({Sheet, Town, InterVue10, InterCulte, InterDemandes})}, {Target, Sound}},
        {{PouvPermCible49}, {ABubble({Sphere, Plan}), ANode({Sheet}), ACity({Town})}, {Target}},
        {{PouvExauceBulle}, {ABubble({Universe, Sphere, Sheet, Town, Ring, Plan})}, {Target, Pass}},
        {{PouvExauceBulleClasse0}, {ABubble({Universe, Sphere, Sheet, Town, Ring})}, {Target, Pass}},
        {{PouvRevelation}, {ABubble({Universe}), ANode({Sphere, Plan}), ACity({Sheet})}, {Target, Sound}},
        {{PouvEpidemie}, {ANode({Sphere, Plan}), APeople({Sheet}), ACity({Town})}, {Target, Sound}},
        {{PouvPermDieu66}, {ANode({Sheet}), ACity({Town})}, {Target, Sound}},
        {{PouvFleau}, {ANode({Sphere, Plan}), ACity({Sheet, Town})}, {Target, Pass, Sound}},
        {{PouvServiteur}, {ABubble()}, {Target, Sound}},
        {{PouvPermDieu78}, {{Check::OkOnly, CibleMonde, {Universe}}, ABubble({Sphere, Plan}),
                            {Check::Bubble, CibleNode, {Sheet}}, ACity({Town})}, {Target, Sound}},
        {{PouvPermDieu79}, {ACity()}, {TargetAnd<ShowFaith>, Sound}},
        {{PouvPermNode85}, {ANode({Sphere, Sheet, Town, InterVue19})}, {RankedPlanet, Sound}},
        {{PouvMasqueNode}, {ANode({Sheet, Town, Plan, InterVue19})}, {RankedPlanet, Sound}},
        {{PouvPermNode87}, {ANode()}, {RankedTarget, Sound}},
        {{PouvPermNode88}, {ANode({Sphere, Sheet, Town, Plan, InterVue19})}, {RankedTarget, Sound}},
        {{PouvAssechement}, {ANode()}, {RankedTarget, Sound, Pass}},
        {{PouvPermBulle110}, {ABubble({Universe, Sphere, Sheet, Town, Ring, Plan})}, {RankedTarget, Sound}},
        {{PouvConvertitHeretique, PouvConvertitInfidele, PouvConvertitAthee}, {AnInhabitant()},
         {TargetAnd<ConvertInhabitant>, Sound}},
        {{PouvHabitant116}, {AnInhabitant()}, {TargetAnd<TouchInhabitant>, Sound}},
        {{PouvTunnel74, PouvTunnel75}, {{Check::City, NoKind}}, {TargetAnd<NoteTunnelStart>, Sound}},

        // With an animation
        {{PouvDegenesNode}, {ANode()}, {Target, StartWithSound, Animate, Pass},
         "ANIM\\POUVOIRS\\Degenesification.spr", OnNode},
        {{PouvDegenesBulle}, {ABubble()}, {Target, StartWithSound, Animate, Pass},
         "ANIM\\POUVOIRS\\Degenesification.spr", OnBubble},
        {{PouvDrainEnergie}, {}, {StartWithSound, Animate, Pass}, "ANIM\\COMBAT\\DrainEnergie.spr", ScreenCentre},
        {{PouvDrainPouvoir}, {}, {StartWithSound, Animate, Pass}, "ANIM\\COMBAT\\DrainPouvoir.spr", ScreenCentre},
        {{PouvImageMiroir}, {}, {StartAnimation, Sound, Animate, Pass},
         "ANIM\\COMBAT\\ImageMiroir.spr", ScreenCentre},
        {{PouvProjectionGuerre}, {}, {Both<AimAtNoGod, StartAnimation>, Sound, Animate, Pass},
         "ANIM\\COMBAT\\ProjectionGuerre.spr", ScreenCentre},
        {{PouvFluxDivin}, {ABubble({Universe}), ANode({Sphere, Plan}), ACity({Sheet}),
                           AnInhabitant({Town, InterCulte}), TheOpponent()},
         {AimFlux, StartWithSound, Animate, RemoveStruckInhabitant},
         "ANIM\\POUVOIRS\\FluxDivin.spr", AboveFluxTarget},
        {{PouvAscension}, {AnInhabitant()},
         {TargetAnd<NameAscender>, StartWithSound, Animate, Pass, AnimateBackward, Pass},
         "ANIM\\POUVOIRS\\Ascension.spr", AboveInhabitant},
        {{PouvApparition}, {{Check::None, CibleVille, {Town}}, AnInhabitant({InterCulte, InterDemandes})},
         {Target, StartWithSound, Animate, Pass}, "ANIM\\POUVOIRS\\Apparition.spr", CityViewCentre},
        Destruction(PouvDestructAthees, CibleAthees, "ANIM\\POUVOIRS\\DestructionAthees.spr"),
        Destruction(PouvDestructHeret, CibleHeretiques, "ANIM\\POUVOIRS\\DestructionHeretiques.spr"),
        Destruction(PouvDestructInfid, CibleInfideles, "ANIM\\POUVOIRS\\DestructionInfideles.spr"),
        Film(PouvDeluge, {ANode()}, "ANIM\\POUVOIRS\\deluge.MVQ"),
        Film(PouvPluieFeu, {ANode({Sphere, Plan}), ACity({Sheet, Town})}, "ANIM\\POUVOIRS\\PluieFeu.MVQ"),
        Film(PouvTsunami, {ACity()}, "ANIM\\POUVOIRS\\tsunami.MVQ"),

        // With a second target or another screen
        {{PouvDeplaceNode}, {ANode()}, {Target, GoToNodeSheet, AwaitAnchor, TakeAnchor}},
        {{PouvRetirePouvPerm}, {ABubble({Universe}), ANode({Sphere, Plan}), ACity({Sheet}), TheOpponent()},
         {Target, Pass, ChoosePermanentPower, Pass, Pass}},
        {{PouvFusionBulles}, {{Check::Bubble, NoKind}}, {TargetAnd<NoteFirstBubble>, SecondBubble, Sound}},
        {{PouvMigrationPropre, PouvMigrationEtrangere}, {APeople({Sheet, Town, InterNurserie})},
         {TargetAnd<NoteMigrants>, AskPercentage, TakePercentage, MigrationDestination, AskSpot, TakeSpot}},
        {{PouvCopieNode}, {ANode()}, {Target, Both<PlaceCopy, Sound>, AwaitNodeView}},
        {{PouvCopieBulle}, {ABubble()}, {Target, Sound, AwaitBubbleView}},
        {{PouvTunnel73, PouvTunnel76}, {{Check::City, NoKind}},
         {TargetAnd<NoteTunnelStart>, ForgetTarget, TunnelEnd, Sound}},
        {{PouvConversion}, {}, {AskFluxConversion, AwaitConversion, Pass}},
        {{PouvMana96, PouvMana97}, {ANode()}, {TargetAnd<AskManaConversion>, AwaitConversion, Pass}},
    };
    return machines;
}
// clang-format on

const Machine& MachineOf(int power) {
    // A power without a row gets this machine of one step, so asking for step 2 of it is answered
    // with EtapeAnnulee.
    static const Machine soundAlone = {{}, {}, {SoundOrDefault}};
    // The first row that names the power wins, so a power listed twice would never reach its
    // second row.
    for (const Machine& machine : Machines()) {
        if (std::ranges::count(machine.powers, power) > 0) return machine;
    }
    return soundAlone;
}

}  // namespace

// PouvBarriere has three steps: while Target waits, step 1 gives 1 again; once it gives Next the
// answer is 2, then GiveRank leads to 3, and a Next from Sound makes 4, which is past the end and
// becomes EtapeAppliquer.
int ifnPouvEtape(int power, int step, const Dieu& user, Partie& partie, Action& action) {
    const Machine& machine = MachineOf(power);
    // Steps count from 1, so 0 and numbers past the end must be turned away before `step - 1`
    // serves as an index.
    if (step < 1 || step > std::ssize(machine.steps)) return EtapeAnnulee;
    int next = step;
    // The Use built here holds only references, so a step writes straight into the caller's action
    // and partie. It lasts for this one call, and a step must not keep its address.
    switch (machine.steps[step - 1]({machine, user, partie, action})) {
        case Then::Wait: break;
        case Then::Next: next += 1; break;
        // From step 2 of a machine with three this gives 4, so skipping the last step also counts
        // as finishing.
        case Then::SkipNext: next += 2; break;
        case Then::Apply: return EtapeAppliquer;
        case Then::Cancel: return EtapeAnnulee;
    }
    // Only Next and SkipNext can pass the end; Wait leaves the number that was checked above.
    return next > std::ssize(machine.steps) ? EtapeAppliquer : next;
}

}  // namespace vanteris
