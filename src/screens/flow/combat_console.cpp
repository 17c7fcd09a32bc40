/*
 * Turns clicks on the combat widgets into moves in `aActionsCombat`, paid for out of
 * `iFluxCombat`. The owning screen opens a step with `BeginStep`, passes input to `TakeInput`
 * until a `Choice` says that the step is made or that the power picker is needed, and closes it
 * with `EndStep`. The moves and the reserve live in shared variables, because the picker is
 * another screen and a new console takes the step up again after it. `ListChosenActions` brings
 * the widgets back in line with that state and tells whether moves are left.
 */
#include "screens/flow/combat_console.h"

#include <algorithm>

#include "base/text.h"
#include "engine/video/video.h"
#include "rules/combat.h"
#include "rules/messages/texts.h"
#include "screens/common/combat_moves.h"
#include "screens/common/divine_pictures.h"
#include "screens/common/reserve_gauge.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/selection.h"
#include "ui/combat_state.h"
#include "ui/ecran.h"
#include "ui/fonts.h"
#include "ui/popups.h"
#include "ui/power_use.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

struct ButtonLayout {
    int frame;
    Point at;
    UiString tooltip;
};
// In the order of `Button`, which is also that of their help texts.
constexpr ButtonLayout Buttons[] = {
    {1, {127, 382}, TxtAttack},        {2, {116, 395}, TxtDefence}, {3, {107, 411}, TxtRetreat},
    {4, {95, 424}, TxtOfferSurrender}, {1, {41, 411}, TxtPowers},
};
// The lit picture of a button lies four frames after its plain one: Attack uses 1 and 5. Powers
// shares those two frames with Attack.
constexpr int HoverFrameOffset = 4;
// A button's help number is this plus its place in `Button`, so Surrender, at 3, shows 43.
// Reordering the enum would mix up the help texts.
constexpr int FirstButtonHelp = 40;

constexpr Point PanelAt = {0, 361};
constexpr Point GaugeAt = {253, 420};
constexpr Point OpponentNameAt = {480, 10};
constexpr Point MovesLeftAt = {10, 10};
constexpr Point FirstMoveAt = {10, 40};
constexpr int MoveStep = 20;
constexpr Point InsightAt = {350, 40};
constexpr Point ObjectAt = {550, 380};
constexpr Point PreviousObjectAt = {380, 440};
constexpr Point NextObjectAt = {410, 440};
constexpr Point NoteAt = {320, 240};

// A shadow, not a halo: the lines are too close together, and to the edge, for plates.
constexpr TextLook LeftLook = {.style = WithShadow};
constexpr TextLook NameLook = {Font::Small, Align::Centre, WithShadow};
constexpr TextLook CentreLook = {Font::Small, Align::Centre, WideHalo};
constexpr std::uint32_t NoteTime = 50 * AnimFramePeriod;

Action AttackMove() { return PowerMove(PouvFluxDivin); }

Action DefenceMove() {
    Action move = PowerMove(PouvDefenseDivine);
    move.iTypeCible = CibleSoi;
    // The god aims at itself, so the target is copied from the author that `PowerMove` filled in.
    move.iIdDieuCible = move.iIdDieu;
    return move;
}

// Two separate conditions: the power must be found for the god, and the move must fit within the
// reserve.
bool CanUsePower(const Action& move) {
    return ifnRechDieuPouv_Nr(PartieEnCours, move.iIdPouvoir, move.iIdDieu) && WithinReserve(move);
}

bool CanUseSomePower() {
    return std::ranges::any_of(
        ifnListePouvCible(pMemDieu, InterCombat, false, nullptr, pMemNode, PartieEnCours),
        [](const Pouvoir& power) { return CanUsePower(PowerMove(power.iIdent)); });
}

// Empty for a move that is not worth telling.
std::string NameOf(const Action& move) {
    // Retreat and surrender are moves without a power, so they are named before the lookup. A move
    // that matches neither these nor a known power gets an empty name, which `DescribeLastMoves`
    // skips.
    if (move.cClasse == ActionRetraite) return UiText(TxtRetreat);
    if (move.cClasse == ActionReddition) return UiText(TxtOfferSurrender);
    const Pouvoir* power = PartieEnCours.pLPouvoirs.Find(move.iIdPouvoir);
    return power ? power->szNom.str() : "";
}

std::string DescribeOpponent() {
    fnRazVarMsg(PartieEnCours.iCptTour);
    VarMsg.iIdDieuA = pMemDieuCible->iIdent;
    VarMsg.szNomDieuA = FittedToBox(pMemDieuCible->szNom.view());
    VarMsg.cRangDieuA = pMemDieuCible->cRang;
    VarMsg.iFluxDieuA = pMemDieuCible->iFluxDivin;
    return ifnTexteMsg("IN000801");
}

std::string DescribeLastMoves() {
    std::string text;
    for (const Action& move : pLActionsAdversaire) {
        const std::string name = NameOf(move);
        if (name.empty()) continue;
        VarMsg.szNomPouv = name;
        text += ifnTexteMsg("IN000901");
    }
    return text;
}

}  // namespace

CombatConsole::CombatConsole(Ecran& owner) : screen(owner), noteTime(NoteTime), insight(owner) {
    const SpritePtr sprite = LoadSprite("INTER\\Ankc.spr");
    // The panel lies under the buttons and is only a picture, so it takes no input.
    screen.SetInteractive(screen.AddImage(sprite, 0, PanelAt), false);
    for (int button = 0; button < ButtonCount; ++button) {
        const auto [frame, at, tooltip] = Buttons[button];
        const int lit = frame + HoverFrameOffset;
        buttons[button] = screen.AddImageButton(sprite, {frame, lit, lit}, at, {.help = UiText(tooltip)});
    }
    gauge = AddReserveGauge(screen, GaugeAt);
    const int nameRoom = RoomOnPicture(OpponentNameAt, NameLook.align);
    screen.AddText(FittedText(pMemDieuCible->szNom.view(), nameRoom, NameLook.font), OpponentNameAt,
                   NameLook);
    movesLeft = screen.AddText("", MovesLeftAt, LeftLook);

    const SpritePtr arrows = LoadSprite("INTER\\mfleche.spr");
    previousObject = screen.AddImage(arrows, 0, PreviousObjectAt);
    nextObject = screen.AddImage(arrows, 1, NextObjectAt);
    // With one object or none there is nothing to step to, so the arrows stay hidden. This is
    // settled once, when the console is built.
    for (const WidgetId arrow : {previousObject, nextObject})
        screen.SetVisible(arrow, pMemDieu->pLObj.Count() > 1);
}

CombatConsole::Choice CombatConsole::BeginStep() {
    // Must come first: the calls below show and judge what can still be done, and need the reserve
    // after the picked move is paid.
    if (bRetourChoixPouvoir) ChargePickedMove();
    screen.SetVisible(buttons[Powers], CanUseSomePower());
    ShowInsight();
    ShowObject(0);
    // After the picker this can be `Made` at once, when the picked power was the last move the
    // step allowed.
    return ListChosenActions();
}

// An object's power is free.
void CombatConsole::ChargePickedMove() {
    // Tells a picked power from a cancelled visit by the count `AskPicker` stored: with 2 moves
    // before, 3 now means one to charge and 2 means nothing was chosen. `bModeObjet` is read here,
    // so it may be reset only further down.
    if (std::ssize(aActionsCombat) == nActionsAvantChoix + 1 && !bModeObjet)
        iFluxCombat -= MoveCost(aActionsCombat.back());
    --cCptInter;  // coming back has put the combat in the history twice
    cPhasePouvoir = PhaseRepos;
    bRetourChoixPouvoir = bModeObjet = false;
}

// The first widget that answers decides, so one call adds at most one move. Stepping through the
// objects or asking for help leaves the step `Pending`.
CombatConsole::Choice CombatConsole::TakeInput() {
    if (screen.Pressed(buttons[Attack])) return Add(AttackMove());
    if (screen.Pressed(buttons[Defence])) return Add(DefenceMove());
    if (screen.Clicked(buttons[Retreat])) return Add(CombatMove(ActionRetraite));
    if (screen.Clicked(buttons[Surrender])) return Add(CombatMove(ActionReddition));
    // The gauge serves as the button that ends the step early, with moves still left.
    if (screen.Clicked(gauge)) return Add(CombatMove(ActionFinEtapeCombat));
    if (screen.Clicked(buttons[Powers])) return AskPicker();
    if (screen.Clicked(object)) return UseObject();
    if (screen.Pressed(previousObject)) ShowObject(-1);
    if (screen.Pressed(nextObject)) ShowObject(1);
    ShowHelp();
    return Choice::Pending;
}

void CombatConsole::ShowHelp() {
    for (int button = 0; button < ButtonCount; ++button) {
        if (screen.RightClicked(buttons[button])) return ShowHelpHIC(screen, FirstButtonHelp + button);
    }
}

void CombatConsole::Update() {
    insight.Update();
    if (noteTime.Elapsed()) screen.RemoveWidget(note);
}

void CombatConsole::EndStep(std::string_view status) {
    screen.SetText(movesLeft, status);
    screen.RemoveWidget(note);
    insight.Clear();
}

void CombatConsole::ShowReserve() { screen.SetDoubleGaugeValue(gauge, iFluxCombat); }

// Any move but a power is the last of its step.
CombatConsole::Choice CombatConsole::Add(const Action& move) {
    const bool isPower = move.cClasse == ActionPouvoir;
    aActionsCombat.push_back(move);
    if (isPower) iFluxCombat -= MoveCost(move);
    // Called for each kind of move, since it redraws the list, but its answer counts only for a
    // power. It must follow the push and the charge to show them.
    const Choice choice = ListChosenActions();
    return isPower ? choice : Choice::Made;
}

CombatConsole::Choice CombatConsole::ListChosenActions() {
    for (WidgetId& line : moves) screen.RemoveWidget(line);
    moves.clear();
    Point at = FirstMoveAt;
    for (const Action& move : aActionsCombat) {
        moves.push_back(screen.AddText(NameOf(move), at, LeftLook));
        at.y += MoveStep;
    }

    // With 3 moves allowed and 2 chosen, 1 is left and the step stays `Pending`; the third makes
    // it `Made`.
    const int left = CoupsParTourCombat(pMemDieu->cRang) - static_cast<int>(aActionsCombat.size());
    screen.SetText(movesLeft, Format("%d %s", left, UiText(TxtActionsLeft)));
    // Judged again after each move, because the move before may have used up what this one costs.
    screen.SetVisible(buttons[Attack], CanUsePower(AttackMove()));
    screen.SetVisible(buttons[Defence], CanUsePower(DefenceMove()));
    ShowReserve();
    return left > 0 ? Choice::Pending : Choice::Made;
}

CombatConsole::Choice CombatConsole::AskPicker() {
    // Both values are left for the `BeginStep` that follows the picker, which needs them to know
    // whether a move was added.
    nActionsAvantChoix = static_cast<int>(aActionsCombat.size());
    bRetourChoixPouvoir = true;
    return Choice::NeedsPicker;
}

void CombatConsole::ShowInsight() {
    std::string text;
    // What the player learns of the opponent depends on two of the god's automatic powers. With
    // neither, the text stays empty and no box is opened.
    for (const Pouvoir& power : ifnListePouvAuto(*pMemDieu)) {
        if (power.iIdent == PouvPermDieuCible25) text += DescribeOpponent();
        if (power.iIdent == PouvPermCible90) text += DescribeLastMoves();
    }
    if (!text.empty()) insight.SetupPreset(InsightAt, text);
}

// The one so many steps from `pMemObjet`, which it then becomes.
void CombatConsole::ShowObject(int steps) {
    std::vector<Objet*> objects;
    for (Objet& objet : pMemDieu->pLObj) objects.push_back(&objet);
    screen.RemoveWidget(object);
    // Leaves before the remainder below, which would otherwise divide by zero.
    if (objects.empty()) return;

    const auto count = std::ssize(objects);
    // Adding `count` keeps the sum from going negative: from the first of 3 objects, one step back
    // is (0 - 1 + 3) % 3 = 2, the last. When `pMemObjet` is not in the list, `shown` equals
    // `count`, and zero steps then give the first object.
    const auto shown = std::ranges::find(objects, static_cast<Objet*>(pMemObjet)) - objects.begin();
    pMemObjet = objects[(shown + steps + count) % count];
    object = screen.AddImage(LoadObjectPicture(pMemObjet->iIdent), 0, ObjectAt);
}

CombatConsole::Choice CombatConsole::UseObject() {
    if (pMemObjet && !pMemObjet->pLPouvObj.empty()) {
        // Set before the picker opens and read on return, where it keeps the object's power from
        // being charged.
        bModeObjet = true;
        return AskPicker();
    }
    // Repeated clicks replace the note instead of piling up copies, and the time starts afresh.
    screen.RemoveWidget(note);
    note = screen.AddText(UiText(TxtObjectWithoutPowers), NoteAt, CentreLook);
    noteTime.Restart();
    return Choice::Pending;
}

}  // namespace vanteris
