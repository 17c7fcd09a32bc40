/*
 * Plays short games on small tables with one robot at level 1, and checks the wizard's bill, the
 * simple player's choice to fight and the course of a game after a loss. The wizard runs first in
 * each test, since the simulation plays on with the game it sets up.
 */
#include "sim/simulation.h"

#include <gmock/gmock.h>

#include "sim/deeds.h"
#include "sim/simple_player.h"
#include "support/small_tables.h"
#include "support/world.h"

namespace vanteris::sim {
namespace {

using testing::HasSubstr;

class SimulationTest : public test::WorldTest {
protected:
    SimulationTest() {
        test::UseSmallTables(partie);
        partie.iNiveau = partie.iNbDieux = 1;
    }
};

TEST_F(SimulationTest, TheWizardPaysForAPlanetAndAPeople) {
    const Dieu& player = RunWizard();
    const Pop& pop = *Home(player).pLNodes.Find(player.iSelNode)->pLPop.First();
    EXPECT_EQ(pop.iPopu, 1000);
    // Of the 1000 at the start, 400 goes on the planet and the rest of the bill is the race's
    // price.
    EXPECT_EQ(player.iFluxDivin, 1000 - 400 - pop.race.iValeurRace);
    EXPECT_THAT(Simulation(PlayerKind::Idle).Summary(),
                HasSubstr("robots=1 alive=1 with_believers=1 risen=0"));
}

TEST_F(SimulationTest, TheSimplePlayerFightsOnlyAGodThatItCanMeet) {
    Dieu& player = RunWizard();
    const Dieu& rival = *partie.pLDieux.At(2);
    partie.pLPouvoirs.Find(PouvVueUnivers)->bInactif = 1;
    player.iFluxDivin = 20000;
    PlaySensibly(player);
    // Even with 20000 to spend, the rival is left alone while this power is inactive.
    EXPECT_FALSE(rival.pLIdEvents.Contains(2));

    partie.pLPouvoirs.Find(PouvVueUnivers)->bInactif = 0;
    Simulation simulation(PlayerKind::Simple);
    simulation.PlayTurn();
    EXPECT_TRUE(simulation.IsOver());
    EXPECT_THAT(simulation.Summary(), HasSubstr("player=won"));
}

TEST_F(SimulationTest, TheRobotsPlayOnOnceThePlayerHasLost) {
    // Deep enough in debt to lose on the first turn.
    RunWizard().iFluxDivin = -100000;
    Simulation simulation(PlayerKind::Simple);
    for (int turn = 0; turn < 3; ++turn) simulation.PlayTurn();
    EXPECT_THAT(simulation.Summary(), HasSubstr("turns=3 player=lost player_turn=1"));
}

}  // namespace
}  // namespace vanteris::sim
