#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "state/partie.h"
#include "state/selection.h"
#include "support/game_folder.h"

namespace vanteris::test {

// An empty `PartieEnCours` with one race, nothing selected, seed 1 and a fresh game folder, and short ways to
// fill it. The builders go through the game's own creation, so they draw: reseed before testing draws.
class WorldTest : public ::testing::Test {
protected:
    // 1000 inhabitants are worth 100, and its faith factor is 10.
    static constexpr int PlainRace = 1;

    WorldTest();
    ~WorldTest() override;

    // Like `PlainRace`, under another number.
    DefRace& AddRace(int number);
    // Known to nobody, even to gods added later.
    Pouvoir& AddPower(int number, int useCost = 0);
    // Rank 1 and flux 1000, with its home bubble and its nursery.
    Dieu& AddGod(int kind = DieuRobot, std::string_view name = "Rival");
    // Also becomes `iSelDieu` and `pMemDieu`.
    Dieu& AddPlayer();
    Bulle& Home(const Dieu& dieu);
    // The bubble's owner's: terrain 1, size 1 and level 1, which is worth 100.
    Node& AddPlanet(Bulle& bulle);
    // The node's owner's, with no city.
    Pop& AddPop(Node& node, int race = PlainRace);
    // All its inhabitants are pious.
    Ville& AddCity(Pop& pop, int inhabitants = 1000);
    // A new planet in the god's home bubble, with one population and one city.
    Lieu Settle(const Dieu& dieu, int inhabitants = 1000);
    // A population with one city in its nursery.
    Lieu SettleNursery(Dieu& dieu, int inhabitants = 1000);

    // The god's use of a power at its rank, on itself unless a kind and a place are given.
    static Action UseOf(int power, const Dieu& dieu, int targetKind = CibleSoi, const Adresse& target = {});

    GameFolder folder;
    Partie& partie = PartieEnCours;
};

}  // namespace vanteris::test
