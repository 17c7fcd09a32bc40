// Every power of the shipped table is bought in the shop and used, by clicks, on each screen that offers it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "app/win_main.h"
#include "base/settings.h"
#include "base/text.h"
#include "drive/driver.h"
#include "drive/power_stage.h"
#include "drive/values.h"
#include "rules/creation.h"
#include "screens/world/bubbles.h"
#include "state/power_availability.h"
#include "state/selection.h"
#include "support/game_folder.h"
#include "ui/ankh.h"
#include "ui/ankh_availability.h"
#include "ui/city_scene.h"
#include "ui/power_use.h"

namespace vanteris::test {
namespace {

// The stage that the scripts play on, global so that the plain functions and captureless lambdas
// below can reach it. It is built by a step of the script, inside the running game. Code that
// reads it must therefore run as a step too, not while a Trial is still writing the script.
PowerStage at;

// Gestures

constexpr const char* OpenShop = "click 117 452; click 320 246; await screen 15";
constexpr const char* OpenPicker = "click 135 466; await screen 63";
constexpr const char* OpenPickerInCombat = "click 51 419; await screen 63";
constexpr const char* Ok = "click 135 466; wait 100";
constexpr const char* Cancel = "click 77 466";
// The place of worship has its ring in the middle, and reaches the picker through the altar's request.
constexpr const char* OkInWorship = "click 346 466; wait 100";
constexpr const char* CancelInWorship = "click 288 466";
constexpr const char* OpenPickerInWorship =
    "dblclick 320 238; await screen 22; click 135 466; await screen 63";
constexpr const char* ZoomOut = "click 572 412; wait 100";
constexpr const char* EndCombatStep = "click 320 430";
// The picker and the shop have their arrows at different heights, so ChooseRow must be given the
// one of the list that is open.
constexpr Point PickerDownArrow = {306, 436};
constexpr Point ShopDownArrow = {306, 356};

Point PlaceOf(const auto& record) { return {record.iAff_x, record.iAff_y}; }
// Takes the first city of the first people without a check, so the node must have both.
Point MarkerOf(const Node& node) {
    const Ville& city = *node.pLPop.First()->pLVilles.First();
    return {city.iCoordx, city.iCoordy};
}

// The one nearest to the middle of the view.
Point AnInhabitant() {
    // Turns an object's city position into a window position by adding the scroll offset, and aims
    // ten pixels above it.
    const auto place = [](const ObjetVille& object) {
        return Point{object.sEcranX + iDecalVilleX, object.sEcranY + iDecalVilleY - 10};
    };
    // An object that is no inhabitant weighs INT_MAX and so loses to any inhabitant near the view;
    // one shown at 330, 250 weighs 10 + 10 = 20. CityObjects must not be empty, because
    // std::ranges::min needs an element.
    return place(std::ranges::min(CityObjects, {}, [&](const ObjetVille& object) {
        const Point offset = place(object) - Point{320, 260};
        return InhabitantOf(object) ? std::abs(offset.x) + std::abs(offset.y) : INT_MAX;
    }));
}

// Handed to Click as a function, not as a point, because positions are known only once the stage
// is built and the screen is drawn. The default serves the city and the requests that lie over it.
Point Target() {
    switch (at.screen) {
        case InterMultivers: return PlaceOf(*at.home);
        case InterBulleSphere: return PlaceOf(*at.node);
        case InterBullePlan: return {200, 300};
        case InterNode: return MarkerOf(*at.node);
        case InterCulte: return {320, 163};  // a figure
        default: return AnInhabitant();
    }
}

// One thing that the player does, and how it could back out instead.
struct Gesture {
    // Adds steps to the book and plays nothing itself. The screen is passed because the same
    // gesture can need other clicks there, as Confirm does on the place of worship.
    void (*make)(Playbook& book, Inter screen);
    // Played in place of this gesture, once those before it are made. With nullptr, Use tries no
    // cancelling at this point.
    const char* cancel = Cancel;
};
using Gestures = std::vector<Gesture>;

const Gesture Aim = {[](Playbook& book, Inter) { book.Click("aim", Target); }};
const Gesture AimAtSpare = {
    [](Playbook& book, Inter) { book.Click("aim", [] { return PlaceOf(*at.spare); }); }};
const Gesture Confirm = {
    [](Playbook& book, Inter screen) { book.Play(screen == InterCulte ? OkInWorship : Ok); }};
const Gesture AimAtNeighbour = {[](Playbook& book, Inter screen) {
    // The city lies one view deeper than the node, so it takes one more zoom to reach the view
    // that shows the neighbour.
    if (screen == InterVille) book.Play(ZoomOut);
    book.Play(ZoomOut);
    book.Click("aim at the neighbour", [] { return PlaceOf(*at.neighbour); });
}};
const Gesture AimAtNeighboursCity = {[](Playbook& book, Inter) {
    book.Play(ZoomOut);  // the same orb enters the selected planet
    book.Click("aim at its city", [] { return MarkerOf(*at.neighbour); });
}};
// The choice of a spot has no way back.
const Gesture Land = {
    [](Playbook& book, Inter) { book.Play("await screen 46; move 290 200; click 290 200"); }, nullptr};
const Gesture Pour = {[](Playbook& book, Inter) { book.Play("click 530 451"); }, "click 228 451"};
const Gesture Draw = {[](Playbook& book, Inter) { book.Play("click 470 451"); }, "key Escape"};
const Gesture Convert = {[](Playbook& book, Inter) { book.Play("click 407 451"); }, "click 228 451"};
// Samples the animation flag while the power is running, because the effect is checked only after
// the power has ended; sawAnimation keeps the answer until then.
const Gesture Watch = {
    [](Playbook& book, Inter) { book.Do("watch", [] { at.sawAnimation = bAnimPouvoir; }); }, nullptr};

// Choosing the power in the picker is all that it takes.
const Gestures AtOnce = {};
const Gestures Aimed = {Aim, Confirm};
const Gestures Migrating = {Aim, Confirm, Confirm, AimAtNeighbour, Confirm, Land};
const Gestures Tunnelling = {Aim, Confirm, AimAtNeighbour, AimAtNeighboursCity, Confirm};

// Effects

bool Carries(const RecordList<PouvPerm>& list, int power) {
    return ifnRechPouvPerm_Nr(power, list) != nullptr;
}
bool OnGod(int power) { return Carries(at.player->pLIdPouvPerm, power); }
bool OnNode(int power) { return Carries(at.node->pLPouvPerm, power); }
bool OnPeople(int power) { return Carries(at.pop->pLPouvPerm, power); }
bool OnShown(int power) { return Carries(at.Shown().pLPouvPerm, power); }
// On the node screen the disease settles on the people, elsewhere on whatever the screen shows.
bool Infected(int power) { return at.screen == InterNode ? OnPeople(power) : OnShown(power); }
// Looks for PouvCroissance and not for the tried power: AfterHarvests files such an action on a
// planet of the home bubble, and the tried power must repeat it on the neighbour.
bool Echoed(int) { return Carries(at.neighbour->pLPouvPerm, PouvCroissance); }
bool NewGod(int) { return PartieEnCours.pLDieux.Count() == at.gods + 1; }
bool NewFollower(int power) { return NewGod(power) && at.player->pLIdDieuxPantheon.Count() == 1; }
bool NewBubble(int) { return PartieEnCours.pLBulles.Count() == at.bubbles + 1; }
bool NewNode(int) { return at.home->pLNodes.Count() == at.nodes + 1; }
// Counts from zero, unlike its neighbours, so the stage must start without tunnels.
bool NewTunnel(int) { return PartieEnCours.pLTunnels.Count() == 1; }
// Half of the citizens leave, and the neighbour, which must start with one people, gets a second.
bool Migrated(int) { return at.city->iPopu == Citizens / 2 && at.neighbour->pLPop.Count() == 2; }
// True for any site without a shield, so it tells something only together with Shielded, which
// puts one on the same site first.
bool Dispelled(int) {
    return !Carries(at.screen == InterMultivers ? at.home->pLPouvPerm : at.node->pLPouvPerm, PouvBouclier);
}
// The expected amounts are template arguments, so that each row can state its own and still fit
// the plain function pointer in Row.
template <int Mana, int Essence>
bool Holds(int) {
    return at.node->iMana == Mana && at.player->iEssence == Essence;
}
// Level picks the group that loses believers, Left is what must remain of it, and Faithful is the
// new number of the faithful. Converting one atheist thus gives OfEachFaith - 1 and OfEachFaith +
// 1, while destroying them gives 0 and an unchanged OfEachFaith.
template <int Foi::*Level, int Left, int Faithful>
bool Faith(int) {
    const Foi& faith = ifnRechFoiDieu(at.city->pLFoi, at.player->iIdent);
    return faith.*Level == Left && faith.fideles == Faithful;
}

// Serves twice: as the price in the row of PouvFluxDivin and as the flux that the rival must lose
// in combat.
constexpr int BoltStrength = 120 * PlayerRank;

// In the city it falls on one inhabitant, and only chaos is the better for it.
bool Struck(int) {
    switch (at.screen) {
        case InterMultivers: return at.home->bDetruite;
        case InterNode: return at.city->bDetruite;
        // ReadValue gives text, hence the comparison with a string.
        case InterVille: return drive::ReadValue("journaled.24") == "1";
        case InterCombat: return at.rival->iFluxDivin == RivalFlux - BoltStrength;
        default: return at.node->bDetruit;
    }
}

// Only a sight, and on the place of worship only a sound: nothing shows there but its price.
bool Appeared(int) { return at.screen == InterCulte ? at.player->iFluxDivin < PlayerFlux : at.sawAnimation; }

template <AnkhItem Item>
bool RingOffers(int) {
    return AnkhItemAvailable(Item, 1);
}
// Asks for exactly one match, so a plane that is listed twice fails as well.
template <int Terrain>
bool PlaneOnOffer(int) {
    return std::ranges::count(CreatablePlanes(*at.player, *at.home), Terrain) == 1;
}
template <int Power>
bool AutomaticInCombat(int) {
    // The list is asked for as if in combat, although the check runs on another screen. The real
    // screen must be put back before returning, since the game goes on running with cInter.
    const auto shown = std::exchange(cInter, InterCombat);
    const bool listed = ifnListePouvAuto(*at.player).Find(Power) != nullptr;
    cInter = shown;
    return listed;
}

// Circumstances

void Worthless() {
    at.home->iDegenes = at.spare->iDegenes = 0;
    // Clears the value at every level below the home bubble too, so that destroying any of them
    // refunds nothing and the measured cost is the bare price. Each people must have a city.
    for (Node& node : at.home->pLNodes) {
        node.iDegenes = 0;
        for (Pop& pop : node.pLPop) pop.iDegenes = pop.pLVilles.First()->iDegenes = 0;
    }
}
// Changes the owner of the site that the screen aims at. The cast brings bubble and node to their
// common base, so that both fit one conditional.
void Foreign() {
    (at.screen == InterMultivers ? static_cast<Site&>(*at.home) : *at.node).iIdDieu = at.rival->iIdent;
}
void ForeignBubble() { at.home->iIdDieu = at.rival->iIdent; }
// The shield belongs to the rival, so to the player it is a foreign one.
void Shield(Site& site) {
    fnAjoutePouvPerm(site.pLPouvPerm, {.iIdDieu = at.rival->iIdent, .iIdPouv = PouvBouclier});
}
void Shielded() {
    Foreign();
    Shield(at.screen == InterMultivers ? static_cast<Site&>(*at.home) : *at.node);
}
void AfterHarvests() {
    Node& planet = *at.home->pLNodes.FindIf([](const Node& node) { return node.cClasseNode == NodePlanete; });
    // Filed directly, without playing it, so that there is a past action to repeat. The rows that
    // use this add 30, the cost in PouvCroissance's own row, once or twice to their price.
    planet.pLActions.Add({.cClasse = ActionPouvoir,
                          .iIdPouvoir = PouvCroissance,
                          .iTypeCible = CibleNode,
                          .iIdDieu = at.player->iIdent,
                          .iIdBulleCible = at.home->iIdent,
                          .iIdNodeCible = planet.iIdent});
}

// The table

enum Journal { Filed, FiledInCombat, Unfiled };

// One power with everything a Trial needs to play it. Aimed suits most rows; the others name their
// own gestures, and Use replaces them on the combat and worship screens.
struct Row {
    PowerId power;
    int cost;  // all that the use takes from the god's flux
    // Must be false on the prepared stage and after each cancelled try, and true after the use. It
    // gets the row's power, which many effects ignore.
    bool (*effect)(int power);
    Gestures gestures = Aimed;
    // Runs right after the stage is built and adjusts it, for instance by making a target foreign.
    void (*circumstance)() = [] {};
    // An action is filed on its target, so one that names none leaves no entry.
    Journal journal = Filed;
};

// A power that no picker lists acts by being known.
Row Known(
    PowerId power, bool (*effect)(int), void (*circumstance)() = [] {}) {
    // The cost is 0 and there are no gestures, because such a power goes through Know, which
    // neither opens the picker nor measures a price.
    return {power, 0, effect, {}, circumstance};
}

// The flux that the rival loses. The player gains it, so the row of PouvDrainEnergie subtracts it
// from the price of 10'000.
constexpr int Drained = RivalFlux * PlayerRank / 20 + 100 * PlayerRank;

// clang-format off
const std::vector<Row> Rows = {
    {PouvFluxDivin, BoltStrength, Struck, Aimed, [] { Worthless(); Foreign(); }},
    {PouvDefenseDivine, 15 * PlayerRank, OnGod},
    {PouvApparition, 1, Appeared, {Watch}, [] {}, Unfiled},

    {PouvCreationBulle, 500, NewBubble, AtOnce, [] {}, Unfiled},
    {PouvCopieNode, 200 + 1010, NewNode},
    {PouvCopieBulle, 2000 + 4040, NewBubble},
    {PouvFusionBulles, 500 + 400, [](int) { return at.spare->bDetruite && NewNode(0); },
     {AimAtSpare, Confirm, Aim, Confirm}},
    {PouvMemorisation, 20'000 + 400, [](int) { return at.player->pLBullesMemorisation.Count() == 2; }, AtOnce,
     [] {}, Unfiled},
    {PouvRestauration, 100'000, NewBubble, AtOnce, [] { at.player->pLBullesMemorisation.Append(*at.spare); },
     Unfiled},
    Known(PouvCreationEtrangere, RingOffers<AnkhCreateNode>, ForeignBubble),

    Known(PouvVuePlan, RingOffers<AnkhPlanView>),
    Known(PouvCreationNodeSpecial, RingOffers<AnkhCreateSpecialNode>),
    Known(PouvNodeSpecial34, PlaneOnOffer<11>),
    Known(PouvNodeSpecial35, PlaneOnOffer<12>),
    Known(PouvNodeSpecial36, PlaneOnOffer<16>),
    Known(PouvNodeSpecial37, PlaneOnOffer<15>),

    {PouvCroissance, 30, OnNode},
    {PouvGuerison, 10, OnPeople},
    {PouvFertilite, 1000, OnNode},
    {PouvSterilite, 150, OnNode},

    {PouvPermDieu79, 2, OnGod},
    {PouvConvertitAthee, 1, Faith<&Foi::athees, OfEachFaith - 1, OfEachFaith + 1>},
    {PouvConvertitInfidele, 1, Faith<&Foi::schismatiques, OfEachFaith - 1, OfEachFaith + 1>},
    {PouvConvertitHeretique, 1, Faith<&Foi::heretiques, OfEachFaith - 1, OfEachFaith + 1>},
    {PouvDestructAthees, 10 * PlayerRank, Faith<&Foi::athees, 0, OfEachFaith>},
    {PouvDestructInfid, 10 * PlayerRank, Faith<&Foi::schismatiques, 0, OfEachFaith>},
    {PouvDestructHeret, 10 * PlayerRank, Faith<&Foi::heretiques, 0, OfEachFaith>},

    {PouvMigrationPropre, 50 + 50, Migrated, Migrating},
    {PouvMigrationEtrangere, 500 + 50, Migrated, Migrating, [] { at.neighbour->iIdDieu = at.rival->iIdent; }},
    {PouvTunnel73, 100, NewTunnel, Tunnelling},
    // It pays only for the shield that it goes through.
    {PouvTunnel76, 100 + 100, NewTunnel, Tunnelling, [] { Shield(*at.home); }},
    Known(PouvPassif69, [](int) { return Ankh::CanActOnSelection(); }, ForeignBubble),

    {PouvDeluge, 40, OnNode},
    {PouvAssechement, 40, OnNode},
    {PouvPluieFeu, 30, OnShown},
    {PouvTsunami, 30, OnShown},
    {PouvEpidemie, 100, Infected},
    {PouvFleau, 600, [](int) { return at.city->iPopu == Citizens / 2; }},

    {PouvBouclier, 15 * PlayerRank, OnShown},
    {PouvBarriere, 20 * PlayerRank, OnShown},
    {PouvProtectionDrain, 50 * PlayerRank, OnGod, AtOnce, [] {}, FiledInCombat},
    {PouvDissipation, 160 * PlayerRank, Dispelled, Aimed, Shielded},
    Known(PouvRevelation, [](int) { return !Ankh::IsSelectionShielded(); }, [] { ForeignBubble(); Shield(*at.node); }),

    Known(PouvVueUnivers, [](int) { return SeesUniverse(); }),
    Known(PouvRencontre, RingOffers<AnkhMeetGod>),
    Known(PouvPermDieuCible25, AutomaticInCombat<PouvPermDieuCible25>),
    Known(PouvPermCible90, AutomaticInCombat<PouvPermCible90>),

    {PouvProjectionGuerre, 100 + PlayerFlux / 10, NewGod},
    {PouvImageMiroir, 200 + RivalFlux / 10, NewGod},
    {PouvDrainPouvoir, 2000, [](int) { return at.rival->pLIdPouv.empty(); }, AtOnce,
     [] { at.rival->pLIdPouv.Add(PouvCroissance); }},
    {PouvDrainEnergie, 10'000 - Drained, [](int) { return at.rival->iFluxDivin == RivalFlux - Drained; }},

    // What is worth nothing gives nothing back.
    {PouvDegenesNode, 20, [](int) { return at.node->bDetruit == 1; }, Aimed, Worthless},
    {PouvDegenesBulle, 50 * 5, [](int) { return at.home->bDetruite == 1; }, Aimed, Worthless},
    {PouvDegenesTout, 1000, [](int) { return at.home->bDetruite && at.spare->bDetruite; }, AtOnce, Worthless,
     Unfiled},

    {PouvConversion, 1, Holds<5000, 11>, {Pour, Convert}},
    {PouvMana97, 10 + 9, Holds<6000, 9>, {Aim, Confirm, Pour, Convert}},
    {PouvMana96, 1, Holds<4000, 11>, {Aim, Confirm, Draw, Convert}},

    {PouvAscension, 100, NewFollower},
    {PouvServiteur, 300 - 1, NewFollower},
    {PouvExauceBulleClasse0, 50 + 30, Echoed, Aimed, AfterHarvests},
    {PouvExauceBulle, 50 + 2 * 30, Echoed, Aimed, AfterHarvests},
    {PouvExauceMultivers, 1000 + 2 * 30, Echoed, AtOnce, AfterHarvests, Unfiled},
};
// clang-format on

// Every god is born with these, and each has screens of its own, which the scripts of tests/play go through.
constexpr std::array PlayedElsewhere = {PouvCreationNode, PouvCreationPop, PouvObservation, PouvSauvegarde};

// The play

constexpr std::array Screens = {InterMultivers, InterBulleSphere, InterBullePlan, InterNode,
                                InterVille,     InterCulte,       InterDemandes,  InterCombat};

// Langue=0 matches the language in which ShippedPowers loads the names; otherwise the rows to
// choose would not be found by name in the game's lists.
constexpr const char* Settings = "[Chemins]\nCD=%s\n[Options]\nLangue=0\nIntroduction=0\n";

// Loads the table together with the names, by which the rows of the shop and the picker are
// chosen. The shipped data must be in place before either load.
RecordList<Pouvoir> ShippedPowers(const GameFolder& folder) {
    folder.UseShippedData();
    cLangue = 0;
    Partie partie;
    fnChargePouvoirs(partie);
    fnChargeNomsPouvoirs(partie);
    return partie.pLPouvoirs;
}

// Writes the script for one power on one screen. Nothing is played until Drive runs the book, and
// by then the Trial is gone; the row and the power must live on until that point.
class Trial {
public:
    Trial(Playbook& playbook, const Row& tried, const Pouvoir& definition, Inter where)
        : book(playbook), row(tried), power(definition), screen(where) {}

    void Know() {
        Prepare();
        ExpectEffect(false);
        Buy();
        // Some effects, such as those that ask Ankh, judge the current selection, so there has to
        // be one before the check.
        book.Do("select", [] { at.Select(); });
        ExpectEffect(true);
    }

    // One stage serves all the tries: first leaving the picker, then cancelling at each point, and
    // last the real use. This works because a cancelled try must leave nothing behind, which is
    // checked every time.
    void Use() {
        Prepare();
        Buy();
        // In combat, choosing the power is enough, and on the place of worship it is always aimed
        // and confirmed, whatever the row says.
        const Gestures gestures = screen == InterCombat  ? AtOnce
                                  : screen == InterCulte ? Aimed
                                                         : row.gestures;
        if (!HasButton()) BackOutOfPicker();
        // Migrating, for example, has six gestures and is cancelled after 0, 1, 2, 3 and 4 of
        // them; there is no try before Land, whose cancel is null.
        for (std::size_t made = 0; made < gestures.size(); ++made) {
            if (gestures[made].cancel) BackOut(std::span(gestures).first(made), gestures[made].cancel);
        }
        Begin("using it", gestures);
        // In combat the chosen power takes effect only when the step is ended, so the combat is
        // played out before anything is checked.
        if (screen == InterCombat) book.Play(Format("%s; until in-combat 0", EndCombatStep));
        book.Play("until power-phase 0; wait 100");
        ExpectEffect(true);
        ExpectPaid(row.cost);
        // PouvProtectionDrain, marked FiledInCombat, must add one entry in combat and none on
        // other screens.
        const bool filed = row.journal == Filed || (row.journal == FiledInCombat && screen == InterCombat);
        book.Play(Format("expect journaled.%d +%d", power.iIdent, filed ? 1 : 0));
    }

private:
    // These two have buttons of their own on the combat screen, so there is no picker to open or
    // to leave.
    bool HasButton() const {
        return screen == InterCombat && (row.power == PouvFluxDivin || row.power == PouvDefenseDivine);
    }

    const char* WayToPicker() const {
        if (screen == InterCombat) return OpenPickerInCombat;
        return screen == InterCulte ? OpenPickerInWorship : OpenPicker;
    }

    void Head(std::string_view step) { book.heading = Format("screen %d, %s", int{screen}, step); }

    void Prepare() {
        Head("preparing");
        book.Play("new game 2 1");
        // The step runs after this Trial is gone, so it must not capture this: row is bound to the
        // table's own entry, and the other values are copied. An innate power is never bought, so
        // Build gets 0 instead of its number.
        book.Do("build", [&row = row, screen = screen, innate = power.cTypePouv == TypePouvInne] {
            at.screen = screen;
            at.Build(innate ? 0 : row.power);
            row.circumstance();
        });
        // Entered after building, so that the screen opens on the finished stage.
        book.Play("enter 6");
    }

    void Buy() {
        if (power.cTypePouv == TypePouvInne) return;
        Head("buying");
        book.Play(Format("%s; remember flux; click text (1)", OpenShop));
        // The names are in the game's one-byte code, whereas scripts are UTF-8.
        book.ChooseRow(ToUtf8(power.szNom), ShopDownArrow);
        // The flux is compared with the amount remembered before the purchase: a price of 300
        // reads as "+-300". The purchase itself makes one journal entry, which is why later checks
        // count from a remembered number.
        book.Play(
            Format("expect flux +-%d; expect knows.%d 1; expect journaled.%d 1; key Escape; await screen 6",
                   power.iCoutAchat, power.iIdent, power.iIdent));
    }

    void Arrive() {
        book.Do("select", [] { at.Select(); });
        // The requests lie over another screen, which has to be entered before them.
        if (screen == InterDemandes) book.Play("enter 7");
        // A cancelled try leaves the combat running, so it is entered only for the first one.
        if (screen != InterCombat || !inCombat) book.Play(Format("enter %d; wait 100", int{screen}));
        inCombat = screen == InterCombat;
        if (inCombat) book.Play("until text to play");
        // Every try starts from the same flux and a fresh journal count, so that neither the
        // purchase nor an earlier try shows up in ExpectPaid or in the journal checks.
        book.Play(Format("set flux %d; remember journaled.%d", PlayerFlux, power.iIdent));
    }

    void Begin(std::string_view step, std::span<const Gesture> gestures) {
        Head(step);
        Arrive();
        // The button starts the power by itself, so no gestures follow; in combat the list is
        // empty anyway.
        if (HasButton()) return book.Play(row.power == PouvFluxDivin ? "click 137 390" : "click 103 390");
        book.Play(WayToPicker());
        book.ChooseRow(ToUtf8(power.szNom), PickerDownArrow);
        book.Play("wait 200");
        for (const Gesture& gesture : gestures) gesture.make(book, screen);
    }

    void BackOutOfPicker() {
        Head("leaving the picker");
        Arrive();
        book.Play(Format("%s; %s", WayToPicker(), Cancel));
        ExpectNothingDone();
    }

    void BackOut(std::span<const Gesture> gestures, const char* cancel) {
        Begin(Format("cancelling after %d gestures", gestures.size()), gestures);
        // The phase is checked first, since a cancel click would prove nothing if the power had
        // never started. The place of worship has its own cancel button, which replaces the
        // gesture's.
        book.Play(Format("expect power-phase > 0; %s", screen == InterCulte ? CancelInWorship : cancel));
        ExpectNothingDone();
    }

    // The requests lie over the city, and close when the picker opens.
    void ExpectNothingDone() {
        const int start = screen == InterDemandes ? InterVille : screen;
        book.Play(Format("wait 200; expect power-phase 0; expect screen %d; expect journaled.%d same", start,
                         power.iIdent));
        ExpectPaid(0);
        ExpectEffect(false);
    }

    void ExpectPaid(int cost) {
        book.ExpectNumber(
            "the cost", [] { return PlayerFlux - at.player->iFluxDivin; }, cost);
    }

    // Both outcomes go through the same function, so an effect that already holds before the use
    // fails the test instead of passing unnoticed.
    void ExpectEffect(bool present) {
        book.Expect(present ? "the effect" : "no effect yet",
                    [&row = row, present] { return row.effect(row.power) == present; });
    }

    Playbook& book;
    const Row& row;
    const Pouvoir& power;
    Inter screen;
    // Follows the script as it is being written, not the game: it says whether the steps so far
    // have entered combat.
    bool inCombat = false;
};

// The parameter is an index into Rows, which makes each power a test of its own.
class EveryPowerDeathTest : public testing::TestWithParam<std::size_t> {};

TEST_P(EveryPowerDeathTest, IsBoughtCancelledAndUsed) {
    const Row& row = Rows[GetParam()];
    const GameFolder folder;
    const RecordList<Pouvoir> powers = ShippedPowers(folder);
    // Every row's power must be in the shipped table, as the result is used without a check.
    const Pouvoir& power = *powers.Find(row.power);
    folder.Write("SAVE\\Orvane.ini", Format(Settings, szRacineMedia));

    Playbook book;
    for (const Inter screen : Screens) {
        // Automatic powers are left out because the player does not trigger them.
        if (ifnPouvEcran(power, screen) && !power.bUtilAuto) Trial(book, row, power, screen).Use();
    }
    // No screen took the power, so it is one that acts by being known.
    if (book.script.commands.empty()) Trial(book, row, power, InterNode).Know();
    // The game runs in the child process of the death test, so what it does to the stage and the
    // other globals does not reach the next parameter.
    EXPECT_EXIT(drive::Drive(book.script, 1, [&] { return WinMain(folder.Path(), {}); }),
                testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// Test names may hold only letters, digits and underscores and must be unique, so the power's
// number serves as the name.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryPowerDeathTest, testing::Range<std::size_t>(0, Rows.size()),
                         [](const auto& each) { return Format("Power%d", int{Rows[each.param].power}); });

TEST(EveryPower, HasItsRow) {
    const GameFolder folder;
    for (const Pouvoir& power : ShippedPowers(folder)) {
        const bool offered = IsOfferedIn(power.cClassePouv, power);
        const auto rows = std::ranges::count(Rows, power.iIdent, &Row::power) +
                          std::ranges::count(PlayedElsewhere, power.iIdent);
        // A power that is offered must be in exactly one of the two lists, once, and one that is
        // not offered in neither. A new power in the shipped table therefore fails here until it
        // gets a row.
        EXPECT_EQ(rows, offered ? 1 : 0) << "power " << power.iIdent;
        for (const int screen : power.pLIdEcr1) {
            EXPECT_TRUE(screen == TousLesEcrans || std::ranges::count(Screens, screen) > 0)
                << "power " << power.iIdent << " is not tried on screen " << screen;
        }
    }
}

}  // namespace
}  // namespace vanteris::test
