#include "drive/monkey.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/warnings.h"
#include "drive/keys.h"
#include "engine/dirty_rects.h"
#include "platform/headless/headless.h"
#include "ui/ecran.h"
#include "ui/observer.h"
#include "ui/ui_text.h"

namespace vanteris::drive {
namespace {

namespace headless = platform::headless;

// The standard distributions differ from one library to the next; a seed must not.
int Below(std::mt19937& random, std::ptrdiff_t limit) {
    return static_cast<int>(random() % std::max<std::ptrdiff_t>(limit, 1));
}

Rect PickTarget(std::mt19937& random) {
    constexpr int AimedPercent = 85;
    const std::vector<Rect> widgets = LiveWidgetsHook ? LiveWidgetsHook() : std::vector<Rect>{};
    if (widgets.empty() || Below(random, 100) >= AimedPercent) return {0, 0, ScreenWidth, ScreenHeight};
    return widgets[Below(random, std::ssize(widgets))];
}

// The main menu is the screen that shows the version.
bool WouldQuit(int x, int y) {
    if (!CurrentScreen()) return false;
    const auto texts = CurrentScreen()->ShownTexts();
    if (std::ranges::count(texts, ProductVersion, &Ecran::ShownText::text) == 0) return false;
    const auto yes = std::ranges::find(texts, UiText(TxtYes), &Ecran::ShownText::text);
    return yes != texts.end() && RectContains(yes->place, {x, y, 0, 0});
}

template <void (*Gesture)(int x, int y)>
void Point(std::mt19937& random) {
    const Rect target = PickTarget(random);
    const int x = target.x + Below(random, target.w);
    const int y = target.y + Below(random, target.h);
    if (!WouldQuit(x, y)) Gesture(x, y);
}

template <int Key>
void Press(std::mt19937&) {
    platform::PostKey(Key);
}

void PressAnyKey(std::mt19937& random) {
    platform::PostKey(NamedKeys()[Below(random, std::ssize(NamedKeys()))].code);
}

void TypeAnything(std::mt19937& random) {
    constexpr int LongestWord = 6;
    std::string word(1 + Below(random, LongestWord), ' ');
    for (char& character : word) character = static_cast<char>(' ' + Below(random, 256 - ' '));
    headless::Type(word);
}

struct Habit {
    int percent;
    void (*act)(std::mt19937& random);
};

constexpr Habit Habits[] = {
    {62, Point<headless::Click>},
    {8, Point<headless::RightClick>},
    {6, Point<headless::DoubleClick>},
    {8, Point<headless::MoveMouse>},
    {5, Press<platform::KeyEnter>},
    {3, Press<platform::KeyEscape>},
    {5, PressAnyKey},
    {3, TypeAnything},
};

}  // namespace

void MakeRandomInput(std::mt19937& random) {
    int roll = Below(random, 100);
    for (const Habit& habit : Habits) {
        roll -= habit.percent;
        if (roll < 0) return habit.act(random);
    }
}

}  // namespace vanteris::drive
