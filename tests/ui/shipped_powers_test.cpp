/*
 * Loads the shipped table of powers and plays through each power that a screen offers, from the
 * start of its use to its last step, to show that none gets stuck. The driver runs as far as
 * PhaseEtapes; from there the step function is called directly, with a new place selected and a
 * new OK given before each call.
 */
#include "base/settings.h"
#include "state/power_availability.h"
#include "ui/power_fixture.h"
#include "ui/powers/step_machines.h"

namespace vanteris {
namespace {

class ShippedPowers : public test::PowerTest {
protected:
    // The player tries each kind of place in turn, and keeps pressing OK.
    bool CanComplete(int power, Inter view) {
        Select(own);
        Populate({FoiAthee, FoiHeretique, FoiSchismatique});
        iSelHabitant = 1;
        Enter(view);
        StartPowerUse();
        iPouvoirChoisi = power;
        while (cPhasePouvoir != PhaseEtapes) fnGereUtilisationPouvoir();
        // Thirty attempts make ten rounds of the three places, so a power that wants two different
        // targets can find its second one on a later call. A step of 0 or less has ended and stops
        // the loop early.
        const std::array places = {own, foreign, abroad};
        for (std::size_t attempt = 0; attempt < 30 && iEtapePouvoir > 0; ++attempt) {
            Select(places[attempt % places.size()]);
            iChoixAnkh = AnkhOk;
            Wait(100);
            iEtapePouvoir = ifnPouvEtape(power, iEtapePouvoir, player, partie, ActionCourante);
        }
        EndPowerAnimation();
        return iEtapePouvoir == EtapeAppliquer;
    }

    Lieu SettleSecondBubble() {
        Bulle& bulle = ifnCreeBulle(partie, player.iIdent, 0, -1);
        Node& node = AddPlanet(bulle);
        Pop& pop = AddPop(node);
        return {&bulle, &node, &pop, &AddCity(pop)};
    }

    Lieu abroad = SettleSecondBubble();
};

TEST_F(ShippedPowers, EachCanBeCompletedWhereverItIsOffered) {
    // Only the table: without their sprites and films, the machines end in a few steps.
    const std::string media = szRacineMedia;
    folder.UseShippedData();
    fnChargePouvoirs(partie);
    szRacineMedia = media;
    for (const Pouvoir& pouvoir : partie.pLPouvoirs) player.pLIdPouv.Add(pouvoir.iIdent);
    player.iFluxDivin = 100'000'000;

    int offers = 0;
    for (const Inter view :
         {InterMultivers, InterBulleSphere, InterNode, InterVille, InterBullePlan, InterDemandes}) {
        for (const Pouvoir& pouvoir : ifnListePouvCible(&player, view, false, nullptr, own.node, partie)) {
            EXPECT_TRUE(CanComplete(pouvoir.iIdent, view)) << pouvoir.iIdent << " on screen " << int{view};
            ++offers;
        }
    }
    // Without this, an empty list of offers would let the test pass with nothing tried.
    EXPECT_GT(offers, 50);
}

}  // namespace
}  // namespace vanteris
