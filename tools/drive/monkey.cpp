#include "drive/monkey.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"
#include "drive/keys.h"
#include "engine/dirty_rects.h"
#include "platform/headless/headless.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/observer.h"
#include "ui/ui_text.h"

namespace vanteris::drive {
namespace {

namespace headless = platform::headless;

// After so many inputs in one visit to a screen, there is no way out of it.
constexpr int LongestStay = 3'000;

using Text = Ecran::ShownText;
// A screen, and the corner of a widget on it.
using Spot = std::tuple<int, int, int>;

// There is one run to a process.
struct {
    std::map<int, int> inputsOn;  // by screen
    std::map<Spot, int> leadsTo;  // the screen that followed the last click there
    std::optional<Spot> clicked;  // by the previous input
    int visit = 0;
    int stay = 0;  // inputs during that visit
} memory;

// The standard distributions differ from one library to the next; a seed must not.
int Below(Run& run, std::ptrdiff_t limit) {
    return static_cast<int>(run.random() % std::max<std::ptrdiff_t>(limit, 1));
}

bool Chance(Run& run, int percent) { return Below(run, 100) < percent; }

int ScreenOf(const Run& run) { return run.screen.value_or(InterAucun); }

Spot SpotOf(const Run& run, const Rect& widget) { return {ScreenOf(run), widget.x, widget.y}; }

// Behind these few screens lies most of what a god can do, so the monkey tires of them slowly.
constexpr std::array DeepScreens = {InterChoixPouvoir, InterRencontre,  InterCombat,         InterDemandes,
                                    InterOrdresPop,    InterOrdresDieu, InterOrdresServiteur};

int Familiarity(const Spot& spot) {
    constexpr int Depth = 20;
    const auto known = memory.leadsTo.find(spot);
    if (known == memory.leadsTo.end()) return 0;
    const int screen = known->second;
    const bool deep = screen != std::get<0>(spot) && std::ranges::count(DeepScreens, screen) > 0;
    return memory.inputsOn[screen] / (deep ? Depth : 1);
}

// The turning views draw bubbles and nodes themselves, so these are no widgets.
std::vector<Rect> DrawnPlaces(int screen) {
    std::vector<Rect> places;
    const auto add = [&](const auto& records) {
        for (const auto& record : records) places.push_back({record.iAff_x, record.iAff_y, 1, 1});
    };
    if (screen == InterMultivers) add(PartieEnCours.pLBulles);
    if (screen == InterBulleSphere && pMemBulle) add(pMemBulle->pLNodes);
    return places;
}

Rect PickTarget(Run& run) {
    constexpr int AimedPercent = 85;
    constexpr int Candidates = 8;
    std::vector<Rect> targets = DrawnPlaces(ScreenOf(run));
    if (LiveWidgetsHook) std::ranges::copy(LiveWidgetsHook(), std::back_inserter(targets));
    if (targets.empty() || !Chance(run, AimedPercent)) return {0, 0, ScreenWidth, ScreenHeight};
    Rect best = targets[Below(run, std::ssize(targets))];
    for (int others = Below(run, Candidates); others > 0; --others) {
        const Rect other = targets[Below(run, std::ssize(targets))];
        if (Familiarity(SpotOf(run, other)) < Familiarity(SpotOf(run, best))) best = other;
    }
    return best;
}

Point PickPoint(Run& run, const Rect& area) {
    const int x = area.x + Below(run, area.w);
    const int y = area.y + Below(run, area.h);
    return {std::clamp(x, 0, ScreenWidth - 1), std::clamp(y, 0, ScreenHeight - 1)};
}

// None, unless the page that shows is the main menu, which is the one with the version.
std::vector<Text> MenuTexts() {
    std::vector<Text> texts = CurrentScreen() ? CurrentScreen()->ShownTexts() : std::vector<Text>{};
    if (std::ranges::count(texts, ProductVersion, &Text::text) == 0) texts.clear();
    return texts;
}

bool IsForbidden(Point at) {
    return std::ranges::any_of(MenuTexts(), [&](const Text& shown) {
        if (!RectContains(shown.place, {at.x, at.y, 0, 0})) return false;
        return shown.text == UiText(TxtYes) || shown.text == UiText(TxtMultiplayer) ||
               (shown.text == UiText(TxtNewGame) && !bInterDirect);
    });
}

template <void (*Gesture)(int x, int y)>
void Aim(Run& run) {
    const Rect target = PickTarget(run);
    const Point at = PickPoint(run, target);
    if (IsForbidden(at)) return;
    Gesture(at.x, at.y);
    if (Gesture == headless::Click) memory.clicked = SpotOf(run, target);
}

void DragAbout(Run& run) {
    constexpr int Steps = 3;
    Point at = PickPoint(run, PickTarget(run));
    if (IsForbidden(at)) return;
    headless::Press(at.x, at.y);
    for (int step = 0; step < Steps; ++step) {
        at = PickPoint(run, {0, 0, ScreenWidth, ScreenHeight});
        headless::Drag(at.x, at.y);
    }
    headless::Release(at.x, at.y);
}

// In the making of a game, Escape throws it all away, so there it is rare.
void Press(Run& run, int key) {
    const bool making = bInterDirect && run.screen >= InterCreationDieu && run.screen <= InterCreationRace;
    if (key != platform::KeyEscape || !making || Chance(run, 10)) platform::PostKey(key);
}

template <int Key>
void PressKey(Run& run) {
    Press(run, Key);
}

void PressAnyKey(Run& run) { Press(run, NamedKeys()[Below(run, std::ssize(NamedKeys()))].code); }

void TypeAnything(Run& run) {
    const int longest = Chance(run, 10) ? 60 : 6;
    std::string word(1 + Below(run, longest), ' ');
    for (char& character : word) character = static_cast<char>(' ' + Below(run, 256 - ' '));
    headless::Type(word);
    if (Chance(run, 50)) platform::PostKey(platform::KeyEnter);
}

struct Habit {
    int percent;
    void (*act)(Run& run);
};

constexpr Habit Habits[] = {
    {68, Aim<headless::Click>},
    {5, Aim<headless::RightClick>},
    {8, Aim<headless::DoubleClick>},
    {4, Aim<headless::MoveMouse>},
    {3, DragAbout},
    {4, PressKey<platform::KeyEnter>},
    {2, PressKey<platform::KeyEscape>},
    {4, PressAnyKey},
    {2, TypeAnything},
};

// From the main menu: back to the running game, or else to a new one.
bool HeadForTheGame() {
    if (!bInterDirect) {
        platform::PostKey(platform::KeyEscape);
        return true;
    }
    const auto texts = MenuTexts();
    const auto entry = std::ranges::find(texts, UiText(TxtNewGame), &Text::text);
    if (entry == texts.end()) return false;
    headless::Click(entry->place.x + entry->place.w / 2, entry->place.y + entry->place.h / 2);
    return true;
}

void Learn(const Run& run) {
    const int screen = ScreenOf(run);
    ++memory.inputsOn[screen];
    if (const auto spot = std::exchange(memory.clicked, std::nullopt)) memory.leadsTo[*spot] = screen;
    if (std::exchange(memory.visit, run.visits) != run.visits) memory.stay = 0;
    if (++memory.stay > LongestStay) throw Failure(Format("no way out of screen %d", screen));
}

}  // namespace

void MakeRandomInput(Run& run) {
    // NOLINTNEXTLINE(misc-redundant-expression): two screens, which the check takes for one
    if (run.screen == InterReseau || run.screen == InterConnexion)
        throw Failure("the monkey does not play over the network");
    // The second half of a double click may land on a menu that `IsForbidden` has not seen.
    bMultiJoueurs = false;
    Learn(run);
    if (run.screen == InterMenuPrincipal && Chance(run, 70) && HeadForTheGame()) return;
    int roll = Below(run, 100);
    for (const Habit& habit : Habits) {
        roll -= habit.percent;
        if (roll < 0) return habit.act(run);
    }
}

}  // namespace vanteris::drive
