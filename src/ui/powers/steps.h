#pragma once

// What step machines are made of. step_machines.cpp lists the machines.

#include <string_view>
#include <vector>

#include "state/action.h"
#include "state/power_ids.h"
#include "ui/powers/target_checks.h"
#include "ui/widgets.h"

namespace vanteris::steps {

struct Machine;

struct Use {
    const Machine& machine;
    const Dieu& user;
    Partie& partie;
    Action& action;
};

enum class Then { Wait, Next, SkipNext, Apply, Cancel };
using Step = Then (*)(const Use&);

enum class Check { None, OkOnly, Bubble, Node, Population, City, Inhabitant };

// The machine files the confirmed place itself.
constexpr int NoKind = -1;

// How the target is designated on some screens.
struct Aim {
    Check check;
    int kind;                         // the `TypeCible` written with it
    std::vector<Inter> screens = {};  // none listed: on any
};

struct Machine {
    std::vector<PowerId> powers;
    std::vector<Aim> aims;
    std::vector<Step> steps;  // a use that passes the last one is applied
    // The sprite or film, and the points at which a sprite plays now: none when it has nothing to play on.
    std::string_view show = {};
    std::vector<Point> (*where)(const Use&) = nullptr;
};

// Two steps in one frame: the second runs as soon as the first is done.
template <Step First, Step Second>
Then Both(const Use& use) {
    const Then result = First(use);
    return result == Then::Next ? Second(use) : result;
}

// common_steps.cpp

Then After(Verdict verdict);
// Waits, unless the player cancels.
Then Linger();
// Writes the kind, and the confirmed target down to that kind's level.
void WriteTarget(Action& action, int kind);
// Null on a screen that the machine does not list.
const Aim* AimHere(const Machine& machine);

// Asks for the target as the machine's aims say for this screen; on any other, it waits.
Then Target(const Use& use);
template <Step Following>
constexpr Step TargetAnd = Both<Target, Following>;

Then Pass(const Use& use);
Then Refuse(const Use& use);
Then Sound(const Use& use);
Then SoundOrDefault(const Use& use);
Then GiveRank(const Use& use);
Then RequirePlanet(const Use& use);
Then ShowFaith(const Use& use);

// inhabitant_steps.cpp

Then TouchInhabitant(const Use& use);
Then ConvertInhabitant(const Use& use);
Then NameAscender(const Use& use);
Then ListUnbelievers(const Use& use);
Then RemoveStruckInhabitant(const Use& use);
std::vector<Point> AboveInhabitant(const Use& use);
std::vector<Point> AboveUnbelievers(const Use& use);

// animated_steps.cpp

// What falls from the sky is drawn this far above its target.
constexpr Point FromTheSky = {0, -240};

Then StartAnimation(const Use& use);
Then Animate(const Use& use);
Then AnimateBackward(const Use& use);
Then StartFilm(const Use& use);
Then PlayFilm(const Use& use);
Then AimAtNoGod(const Use& use);
Then AimFlux(const Use& use);
std::vector<Point> ScreenCentre(const Use& use);
std::vector<Point> CityViewCentre(const Use& use);
std::vector<Point> OnBubble(const Use& use);
std::vector<Point> OnNode(const Use& use);
std::vector<Point> AboveFluxTarget(const Use& use);

// further_steps.cpp: second targets, and what other screens supply

Then GoToNodeSheet(const Use& use);
Then AwaitAnchor(const Use& use);
Then TakeAnchor(const Use& use);
Then ChoosePermanentPower(const Use& use);
Then NoteFirstBubble(const Use& use);
Then SecondBubble(const Use& use);
Then NoteMigrants(const Use& use);
Then AskPercentage(const Use& use);
Then TakePercentage(const Use& use);
Then MigrationDestination(const Use& use);
Then AskSpot(const Use& use);
Then TakeSpot(const Use& use);
Then PlaceCopy(const Use& use);
Then AwaitNodeView(const Use& use);
Then AwaitBubbleView(const Use& use);
Then NoteTunnelStart(const Use& use);
Then ForgetTarget(const Use& use);
Then TunnelEnd(const Use& use);
Then NoteShieldOwner(const Use& use);
Then AskFluxConversion(const Use& use);
Then AskManaConversion(const Use& use);
Then AwaitConversion(const Use& use);

}  // namespace vanteris::steps
