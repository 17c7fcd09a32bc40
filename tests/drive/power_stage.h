#pragma once

// The small world in which every power is tried, and a script that mixes the driver's commands with code.

#include <functional>
#include <string>
#include <string_view>

#include "drive/script.h"
#include "state/partie.h"
#include "ui/widgets.h"

namespace vanteris::test {

constexpr int PlayerRank = 6;
constexpr int PlayerFlux = 10'000'000;
constexpr int RivalFlux = 1'000'000;
constexpr int Citizens = 6000;
constexpr int OfEachFaith = Citizens / 6;
// The energy values, on which some costs depend.
constexpr int BubbleValue = 4000;
constexpr int NodeValue = 1000;
constexpr int PeopleValue = 500;

// The player's home bubble holds two planets and a plane, each with one city; it has a second, empty bubble.
// Powers are aimed at the home bubble, at its first planet or, on the plan, at its plane.
struct PowerStage {
    // In a new game. The player knows every power but the one given. The rival knows none, so it flees a
    // duel.
    void Build(int unknownPower);
    // Selects the place aimed at.
    void Select() const;
    // What the screen lets the player point at.
    const Site& Shown() const;

    Inter screen = InterAucun;
    Dieu* player = nullptr;
    Dieu* rival = nullptr;
    Bulle* home = nullptr;
    Bulle* spare = nullptr;
    Node* node = nullptr;
    Node* neighbour = nullptr;
    Pop* pop = nullptr;
    Ville* city = nullptr;
    // As they were before the power.
    int gods = 0;
    int bubbles = 0;
    int nodes = 0;

    bool sawAnimation = false;
};

class Playbook {
public:
    // Commands of the driver, separated by semicolons.
    void Play(std::string_view commands);
    void Do(std::string_view what, std::function<void()> deed);
    void Expect(std::string_view what, std::function<bool()> holds);
    void ExpectNumber(std::string_view what, std::function<int()> number, int expected);
    // The point is asked for when its turn comes.
    void Click(std::string_view what, std::function<Point()> where);
    // Presses the arrow until that very text shows, and clicks it.
    void ChooseRow(const std::string& text, Point downArrow);

    // Heads the report of a failure in what is added from now on.
    std::string heading;
    drive::Script script;

private:
    void Add(std::string_view what, drive::Step step);
};

}  // namespace vanteris::test
