// What the rules and the screens take for granted in the tables, and the balance that they were tuned to.

#include <gmock/gmock.h>

#include <set>

#include "base/settings.h"
#include "base/text.h"
#include "rules/creatable_races.h"
#include "rules/new_game.h"
#include "sim/deeds.h"
#include "sim/simulation.h"
#include "state/batiments.h"
#include "state/power_availability.h"
#include "support/world.h"

namespace vanteris::sim {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Added to a rank, this gives the number of the event for reaching it: rank 1 is event 7, rank 11
// is event 17.
constexpr int RankEvents = 6;
constexpr int TopRank = 12;

// Loads the shipped races, powers and building table into the game for each test, and offers
// queries over them and a way to play a whole game on them.
class ShippedTables : public test::WorldTest {
protected:
    ShippedTables() {
        folder.UseShippedData();
        fnChargeRaces(partie);
        fnChargePouvoirs(partie);
        ifnChargeCorrespondances();
    }
    // The language is global, and the test of the names leaves it at 3, past the last one.
    ~ShippedTables() override { cLangue = 0; }

    std::vector<int> PowersWhere(auto matches) const {
        std::vector<int> numbers;
        for (const Pouvoir& pouvoir : ListPowersIf(partie.pLPouvoirs, matches))
            numbers.push_back(pouvoir.iIdent);
        return numbers;
    }
    std::vector<int> Starting(int role) const {
        return PowersWhere([=](const Pouvoir& pouvoir) { return pouvoir.cDepart == role; });
    }
    // The number must be in the table, since the result of Find is dereferenced unchecked. Use
    // Find itself where a power may be absent.
    const Pouvoir& Power(int number) const { return *partie.pLPouvoirs.Find(number); }

    // Sets the opponents and the level before the wizard runs, then plays until the game is over
    // or the turns are used up. The summary is what the callers match against.
    std::string Play(PlayerKind player, int opponents, int level, int turns) {
        partie.iNbDieux = opponents;
        partie.iNiveau = level;
        RunWizard();
        Simulation simulation(player);
        for (int turn = 0; turn < turns && !simulation.IsOver(); ++turn) simulation.PlayTurn();
        return simulation.Summary();
    }
};

TEST_F(ShippedTables, NameEveryPowerAndRaceInEveryLanguage) {
    ASSERT_EQ(partie.pLRaces.Count(), 16);
    // The global language is itself the loop variable, because the loaders take no language. Races
    // and powers are loaded again on each pass so that names from the last language cannot stand
    // in for missing ones.
    for (cLangue = 0; cLangue < 3; ++cLangue) {
        fnChargeRaces(partie);
        fnChargePouvoirs(partie);
        fnChargeNomsRaces(partie);
        fnChargeNomsPouvoirs(partie);
        const auto isNamed = [](std::string_view name) { return !name.starts_with('*'); };
        for (const DefRace& race : partie.pLRaces) EXPECT_TRUE(isNamed(race.szNom)) << race.iIdent;
        for (const Pouvoir& pouvoir : partie.pLPouvoirs)
            EXPECT_TRUE(isNamed(pouvoir.szNom)) << pouvoir.iIdent;
    }
}

TEST_F(ShippedTables, GiveTheWizardWhatItNeeds) {
    EXPECT_THAT(Starting(DepartDomaine), testing::UnorderedElementsAreArray(aiPouvoirsClasse));
    EXPECT_FALSE(Starting(DepartSecondDomaine).empty());
    const auto innate = PowersWhere([](const Pouvoir& pouvoir) { return pouvoir.cTypePouv == TypePouvInne; });
    EXPECT_THAT(innate, testing::IsSupersetOf({24, 28, 33, 44, 84, 99}));
    // The six above are required, so there is room for one more at most.
    EXPECT_LE(innate.size(), 7u);

    // A god that spent down to 400 pays for the least planet, and must find a race that leaves it awake.
    Dieu& player = AddPlayer();
    EXPECT_GE(ifnListePouvAchetablesNiveau(player, partie, -1).Count(), 3);
    // The threshold of sleep is set aside here along with the planet's price, so a race that fits
    // the remainder leaves the god awake.
    player.iFluxDivin = 400 - 100 - Power(PouvCreationNode).iCoutUsage - player.iSeuilSommeil;
    bInterDirect = true;
    EXPECT_FALSE(ifnListeRacesCreables(player, AddPlanet(Home(player))).empty());
    // The flag is global and has to be put back. The check above is an EXPECT and not an ASSERT,
    // which would return on failure and skip this line.
    bInterDirect = false;
}

TEST_F(ShippedTables, LetAnyGodReachEveryPowerWithTheMeansOfItsRank) {
    Dieu& player = AddPlayer();
    for (int rank = 1; rank < TopRank; ++rank) {
        // Set afresh at each rank. The purchases below take nothing off it, so each power is
        // judged against the full means of the rank, not against what earlier ones left over.
        player.iFluxDivin = aiSeuilsRang[rank];
        player.pLIdEvents.Add(rank + RankEvents);
        // The search starts over after each purchase, so a power that opens others is followed up
        // within the same rank. The loop ends only because CanBuy refuses a power already owned.
        const auto isForSale = [&](const Pouvoir& pouvoir) {
            return IsOfferedIn(pouvoir.cClassePouv, pouvoir) && CanBuy(player, pouvoir);
        };
        while (const Pouvoir* next = partie.pLPouvoirs.FindIf(isForSale)) player.pLIdPouv.Add(next->iIdent);

        const auto overdue = [&](const Pouvoir& pouvoir) {
            // Up to rank 10 only the powers tied to the event just added are due. On the last
            // pass, at rank 11, the whole table is, except for the powers marked bDesEngendres.
            const bool isDue = rank == TopRank - 1 || pouvoir.pLIdEvents.Contains(rank + RankEvents);
            return isDue && !pouvoir.bDesEngendres && !player.pLIdPouv.Contains(pouvoir.iIdent);
        };
        EXPECT_THAT(PowersWhere(overdue), testing::IsEmpty()) << "at rank " << rank;
    }
}

TEST_F(ShippedTables, ChargeNothingForWhatDoesNothing) {
    for (const int idle : {PouvDeplaceNode, PouvRetirePouvPerm, PouvPassif64})
        EXPECT_FALSE(partie.pLPouvoirs.Find(idle)) << idle;
    // It acts by being known; a use only costs.
    EXPECT_TRUE(Power(PouvRevelation).pLIdEcr1.empty());
}

TEST_F(ShippedTables, LeaveRobotsOnlyUsesThatDoThemGood) {
    const auto robotsUse = [](const Pouvoir& pouvoir) {
        // Relies on the order of the target kinds: whatever is declared between these two counts
        // as well.
        return std::ranges::any_of(pouvoir.pLIdCibles,
                                   [](int kind) { return kind >= CibleBulle && kind <= CibleHeretiques; });
    };
    // An exact list: a new power with such a target fails here until its use by robots has been
    // considered.
    EXPECT_THAT(PowersWhere(robotsUse), testing::UnorderedElementsAre(1, 28, 84, 107));
    // They repeat the cheapest, which must keep their faith alive.
    const int revival = Power(PouvConvertitAthees).iCoutUsage;
    EXPECT_GT(revival, 0);
    // Shares the lowest price with the revival, so neither undercuts the other.
    EXPECT_EQ(Power(PouvBouclier).iCoutUsage, revival);
    // With a revival at 10, for example, each race would have to be worth more than 120.
    for (const DefRace& race : partie.pLRaces) EXPECT_GT(race.iValeurRace, TopRank * revival) << race.iIdent;
}

TEST_F(ShippedTables, HoldRacesThatPayProgressAndHaveBuildings) {
    const Dieu& robot = AddGod();
    for (const DefRace& race : partie.pLRaces) {
        SCOPED_TRACE(race.iIdent);
        const int peak = race.aiCarac[CaracCivilisationMax];
        EXPECT_EQ(race.iRacePop, race.iIdent);
        EXPECT_GT(dfnValeurRaceDieu(race, robot), 50);
        EXPECT_LE(race.aiCarac[CaracCivilisation], peak);
        // One turn's gathering meets the need, or every turn would be interrupted.
        EXPECT_GE(race.iCol28 * race.iPopuDepart, 10000 * race.aiCarac[CaracBesoinMana]);
        // One matching row on any planetary terrain is enough here; the next test goes through all
        // ten terrains.
        EXPECT_TRUE(pLCorrespondances.FindIf([=](const Correspondance& row) {
            return row.iCodeTerrain <= NbTerrainsPlanete && row.iGroupeRace == peak;
        }));
    }
}

// A people builds alike on any world of the ten planetary terrains, in its nursery as on a planet.
TEST_F(ShippedTables, BuildAlikeInTheNurseryAndOnPlanets) {
    // A call may pick a different set each time, so the sets are collected over repeated draws.
    // The number must be high enough for the reference on terrain 1 to hold them all, or a rare
    // set drawn elsewhere would look foreign.
    constexpr int Draws = 40;
    const auto drawn = [](int nodeClass, int terrain, int group) {
        std::set<int> sets;
        for (int draw = 0; draw < Draws; ++draw) sets.insert(ifnChoisitBatiments(nodeClass, terrain, group));
        return sets;
    };
    for (const DefRace& race : partie.pLRaces) {
        const int group = race.aiCarac[CaracCivilisationMax];
        const std::set<int> onPlanets = drawn(NodePlanete, 1, group);
        for (int terrain = 1; terrain <= NbTerrainsPlanete; ++terrain) {
            for (const int nodeClass : {NodePlaneteSeconde, NodeNursery}) {
                EXPECT_THAT(drawn(nodeClass, terrain, group), testing::IsSubsetOf(onPlanets))
                    << "race " << race.iIdent << ", terrain " << terrain << ", class " << nodeClass;
            }
        }
    }
}

TEST_F(ShippedTables, RobotsThriveWhileAnIdlePlayerSlowlyFades) {
    const std::string summary = Play(PlayerKind::Idle, 4, 6, 100);
    EXPECT_THAT(summary, HasSubstr("robots=4 alive=4 with_believers=4 risen=4 founders=4"));
    // The space after the two digits holds the loss to turns 40 to 99.
    EXPECT_THAT(summary, ContainsRegex("player=lost player_turn=[4-9][0-9] "));
}

TEST_F(ShippedTables, ASensiblePlayerBeatsTheWeakestRobotButNotAtOnce) {
    // Two digits again: a win before turn 10 fails, and so does a game still undecided after 100
    // turns.
    EXPECT_THAT(Play(PlayerKind::Simple, 1, 1, 100),
                ContainsRegex("player=won player_turn=[1-9][0-9] player_rank=[4-9]"));
}

}  // namespace
}  // namespace vanteris::sim
