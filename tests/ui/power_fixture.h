#pragma once

#include "engine/city_layout.h"
#include "support/ui.h"
#include "ui/ankh_items.h"
#include "ui/city_scene.h"
#include "ui/power_use.h"
#include "ui/powers/animation.h"

namespace vanteris::test {

// A player with a city selected, and a rival with another.
class PowerTest : public UiTest {
protected:
    PowerTest() {
        player.cRang = 3;
        Select(own);
    }
    ~PowerTest() override {
        cPhasePouvoir = PhaseRepos;
        iSelHabitant = -1;
        CityObjects.clear();
        EndPowerAnimation();
    }

    static void Select(const Lieu& place) {
        pMemBulle = place.bulle;
        pMemNode = place.node;
        pMemPop = place.pop;
        pMemVille = place.ville;
        iSelBulle = place.bulle->iIdent;
        iSelNode = place.node->iIdent;
        iSelPop = place.pop->iIdent;
        iSelVille = place.ville->iIdent;
    }
    static void Enter(Inter view) { cInter = cInterSuivant = view; }

    // As the picker leaves it. The power costs 10, and takes any place.
    void Pick(int power, Inter view) {
        AddPower(power, 10).pLIdCibles = {CibleBulle, CibleNode, CiblePop};
        Enter(view);
        StartPowerUse();
        iPouvoirChoisi = power;
    }

    // Puts inhabitants of these faiths in the scene, 50 pixels apart, after one building.
    static void Populate(const std::vector<GenreFoi>& faiths) {
        CityObjects = {{}};
        iDecalVilleX = 0;
        iDecalVilleY = 240;
        for (int i = 0; i < std::ssize(faiths); ++i) {
            const auto x = static_cast<std::int16_t>(300 + 50 * i);
            const auto inhabitant = static_cast<std::int16_t>(i);
            CityObjects.push_back({.sEcranX = x, .sEcranY = 100, .sIdSprite = 1000, .sHabitant = inhabitant});
            aHabitants[i].cFoi = faiths[i];
        }
    }

    Dieu& player = AddPlayer();
    Dieu& rival = AddGod();
    Lieu own = Settle(player);
    Lieu foreign = Settle(rival);
};

}  // namespace vanteris::test
