/*
 * Checks how a request is picked from a catalogue file and how its dialogue goes on. Each possible
 * request puts a number of tickets into a pool, and one random draw, taken modulo the size of the
 * pool, picks a ticket. The fixture therefore seeds the generator to force a chosen draw and
 * probes the pool by position. The catalogue, the generator and the message variables are global
 * state, so earlier calls can affect later ones.
 */
#include "rules/requests.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/random.h"
#include "base/text.h"
#include "rules/messages/var_msg.h"
#include "support/mutate.h"
#include "support/world.h"

namespace vanteris {
namespace {

constexpr std::string_view Catalogue = "PARAMS\\DEMANDES.DAT";

// Lays out an id and three answers of four fields each: value, parameter, message and follow-up.
// Only the third answer's value varies; at 0 no answer has a value and the request counts as
// unanswerable.
std::string Record(std::string_view id, int lastValue = 1) {
    return Format("%s,0,0,R0000001,00000000,0,0,R0000002,00000000,%d,0,R0000003,00000000\r\n", id, lastValue);
}

// Tries seeds from 0 upwards until the first draw equals value, then seeds again because the trial
// has used that draw up. The value must be one that Rand can give first, or the loop does not end.
void MakeNextDraw(int value) {
    std::uint32_t seed = 0;
    for (SeedRand(seed); Rand() != value;) SeedRand(++seed);
    SeedRand(seed);
}

// A city of 999 worshippers with nothing to ask for, on a planet of terrain 1.
class Requests : public test::WorldTest {
protected:
    // Each run is a request number and its count of tickets.
    using Runs = std::vector<std::pair<int, int>>;

    Requests() {
        // The list is global, so records loaded by an earlier test could otherwise still be there.
        aDemandes.clear();
        std::string text = Record("DE000101") + Record("DG000101", 0);
        for (int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 49, 50, 53, 56, 58, 59}) {
            text += Record(Format("DV%04d01", number)) + Record(Format("DP%04d01", number));
        }
        folder.WriteMedia(Catalogue, text);
        SetFaith({.adorateurs = 999});
        fnAjouteCredo(player.pLCredo, 1, 1);
    }

    // A city and its people each have a faith list, so both get the same record. A later call
    // replaces this god's earlier counts instead of adding to them.
    void SetFaith(Foi foi) {
        foi.iIdDieu = player.iIdent;
        fnAjouteFoi(pop.pLFoi, foi);
        fnAjouteFoi(lieu.ville->pLFoi, foi);
    }
    void Cast(int power) { fnAjoutePouvPerm(lieu.node->pLPouvPerm, {.iIdPouv = power}); }

    std::string Ticket(int type, int position) {
        // The draw is forced directly before the choice, as nothing else may use the generator in
        // between.
        MakeNextDraw(position);
        return ifnChoisitDemande(type, lieu).demande.aczIdMess.str();
    }
    // Looks at both ends of every run, and then one past the last, which must be the first again.
    void ExpectPool(int type, Runs runs) {
        // Runs of 1, 4, 3, 1 and 2 tickets, for example, make a pool of 11: the draws go from 0 to
        // 10, and draw 11 must give the first request again because 11 % 11 = 0.
        runs.emplace_back(runs.front().first, 1);
        int position = 0;
        for (const auto& [number, count] : runs) {
            const std::string id = Format(type == DemandeVille ? "DV%04d01" : "DP%04d01", number);
            EXPECT_EQ(Ticket(type, position), id) << "at " << position;
            position += count;
            EXPECT_EQ(Ticket(type, position - 1), id) << "at " << position - 1;
        }
    }

    // These members are initialised in this order, each from the one before, and all of them
    // before the constructor's body uses them.
    Dieu& player = AddPlayer();
    Lieu lieu = Settle(player);
    Pop& pop = *lieu.pop;
};

TEST_F(Requests, TheCatalogueIsSortedAndShortTextsKeepTheDefaultsEnd) {
    // The semicolon makes the DA line a comment. In the DZ line the id is cut to eight characters,
    // the double comma counts as one separator, and RA laid over the default R0000101 gives
    // RA000101. The DC line is too short and is dropped, which leaves two records.
    folder.WriteMedia(Catalogue, ";" + Record("DA000101") +
                                     "DZ000101X,,2,7,RA,DB000101,0,0,R,0,0,0,R,0\r\n\r\nDC000101,1\r\n" +
                                     Record("DB000101"));
    const DemandeChoisie last = ifnRechDemande_Code("DZ000101");
    ASSERT_EQ(aDemandes.size(), 2U);
    EXPECT_EQ(aDemandes[0].aczIdMess, "DB000101");
    const ReponseDemande& answer = last.demande.aReponses[0];
    EXPECT_EQ(Format("%d %d %s %s", answer.iValeurReponse, answer.iParamReponse, answer.szIdMsgReponse,
                     answer.szIdSuite),
              "2 7 RA000101 DB000101");

    // A direct lookup that finds nothing gives the default request with answers allowed, whereas a
    // follow-up that finds nothing ends the dialogue.
    const DemandeChoisie unknown = ifnRechDemande_Code("DA000101");
    EXPECT_EQ(unknown.demande.aczIdMess, "D0000101");
    EXPECT_TRUE(unknown.bReponses);
}

TEST_F(Requests, OnlyTheFirstHundredRecordsAreHeld) {
    std::string text;
    // The numbers run down from 101, so the limit shuts out 1, the last in the file, and 2 comes
    // first after sorting.
    for (int number = 101; number > 0; --number) text += Record(Format("DV%04d01", number));
    folder.WriteMedia(Catalogue, text);
    ifnChargeDemandes();
    ASSERT_EQ(aDemandes.size(), 100U);
    EXPECT_EQ(aDemandes.front().aczIdMess, "DV000201");
}

TEST_F(Requests, TheDialogueEndsAtAMissingOrUnanswerableFollowUp) {
    Demande asked;
    asked.aReponses[0].szIdSuite = "DE000101";
    asked.aReponses[1].szIdSuite = "DG000101";
    // Answer 2 keeps its default follow-up, which the catalogue does not hold; 3 and -1 lie
    // outside the three answers.
    const std::tuple<int, std::string_view, bool> cases[] = {
        {0, "DE000101", true},  {1, "DG000101", false},  {2, "D0000101", false},
        {3, "D0000101", false}, {-1, "D0000101", false},
    };
    for (const auto& [answer, id, goesOn] : cases) {
        const DemandeChoisie next = ifnSuiteDemande(asked, answer);
        EXPECT_EQ(next.demande.aczIdMess.view(), id);
        EXPECT_EQ(next.bReponses, goesOn) << answer;
    }
}

TEST_F(Requests, EachRequesterHasItsOwnWayToAskForNothing) {
    EXPECT_EQ(Ticket(DemandeHabitant, 0), "DE000101");
    EXPECT_EQ(Ticket(DemandeGenerale, 0), "DG000101");
    EXPECT_EQ(Ticket(DemandeVille, 5), "DV000001");
    EXPECT_EQ(Ticket(DemandePartiePop, 5), "DP000001");
    EXPECT_FALSE(ifnChoisitDemande(4, lieu).bReponses);
    EXPECT_FALSE(ifnChoisitDemande(DemandeVille, {}).bReponses);

    // Seed 1 gives 41 and then 18467, so finding 18467 next shows that a choice takes exactly one
    // draw.
    SeedRand(1);
    EXPECT_TRUE(ifnChoisitDemande(DemandePop, lieu).bReponses);
    EXPECT_EQ(Rand(), 18467);  // the second draw
}

TEST_F(Requests, ACityWeighsPendingRequestsScourgesAndDoubts) {
    ifnAjouteDemande(lieu.ville->pLDemandes, {.iParamDemande = 7, .aczIdMess = "DP000701"});
    ifnAjouteDemande(lieu.ville->pLDemandes, {.iParamDemande = 6, .aczIdMess = "DP000601"});
    ifnAjouteDemande(lieu.ville->pLDemandes, {.iParamDemande = 5, .aczIdMess = "DV000501"});
    ifnAjouteAction(lieu.ville->pLActions, {.cClasse = ActionReponse, .iIdDemande = 6});
    for (int power : {PouvDeluge, PouvAssechement, PouvEpidemie}) Cast(power);
    // Shares of 11, 16 and 21 percent; the score is (519 x 15 + 210 x 5) x 100 / 14986 = 58.
    SetFaith({.pieux = 519, .schismatiques = 210, .athees = 160, .heretiques = 110});
    // The divisor of the score is 999 x 15 + 1. The pool holds 46 tickets, so draw 46 must give
    // request 7 again.
    ExpectPool(DemandeVille, {{7, 30}, {1, 1}, {2, 1}, {4, 1}, {8, 3}, {9, 2}, {10, 3}, {58, 5}});
}

TEST_F(Requests, APeopleWeighsItsLand) {
    pop.iEpidemie = 1;
    lieu.node->pLCarte.First()->uiTerrain = {130, 60, 10};
    pop.race.pLIdTerrainFavorable = {1};  // 65 percent
    pop.race.pLIdTerrainAdverse = {3};    // 5 percent: room for 5 x 0.9 x 35 / 100 = 1 city
    AddCity(pop, 1);
    // Number 3 has two runs because the runs follow the order of the tickets in the pool. Two
    // cities exceed the room for one, which brings the two tickets of 5.
    ExpectPool(DemandePop, {{1, 1}, {3, 4}, {50, 3}, {3, 1}, {5, 2}});

    lieu.node->iTypeNode = 10;  // as terrain 3: room for 5
    ExpectPool(DemandePop, {{1, 1}, {3, 4}, {50, 3}, {3, 1}});
}

TEST_F(Requests, APeopleWeighsItsWar) {
    ifnAjouteDemande(pop.pLDemandes, {.iParamDemande = 2, .aczIdMess = "DP000201"});
    // Each step of fortune below zero is worth three tickets of 59: six at -2, three at -1.
    const std::tuple<int, int, Runs> cases[] = {
        {2, 5, {{2, 1}, {6, 4}}},
        {3, 2, {{2, 1}}},
        {-2, 3, {{2, 1}, {59, 6}}},
        {0, 1, {{2, 1}, {7, 1}, {49, 1}}},
        {-1, 1, {{2, 1}, {59, 3}, {7, 1}, {49, 1}, {7, 1}, {49, 1}}},
    };
    for (const auto& [fortune, length, runs] : cases) {
        pop.cEtatguerre = fortune;
        pop.iDureeGuerre = length;
        ExpectPool(DemandePop, runs);
    }
    // The negative of INT_MIN does not fit in an int, so these extremes try the limits of the
    // ticket count; even the highest draw falls on 59.
    pop.cEtatguerre = INT_MIN;
    pop.iDureeGuerre = INT_MAX;
    EXPECT_EQ(Ticket(DemandePop, RandMax), "DP005901");
}

TEST_F(Requests, AnOldPeopleAsksForACredoAndReopensIt) {
    player.pLCredo.Clear();
    player.cCptCredo = 2;
    pop.iAge = 103;
    pop.race.aiCarac[CaracCivilisationMax] = 1;
    pop.race.aiCarac[CaracIntelligence] = 4;
    EXPECT_EQ(Ticket(DemandePop, 0), "DP001101");
    // Read before the pool is probed, because drawing 53 opens the credo and resets this counter
    // as a side effect.
    EXPECT_EQ(player.cCptCredo, 2);
    ExpectPool(DemandePop, {{11, 1}, {53, 3}});
    EXPECT_EQ(Format("%d %d %d", player.cCptCredo, player.cInfoCredoModifiable, player.bCredoModifiable),
              "0 1 1");

    lieu.ville->bDetruite = 1;
    ExpectPool(DemandePop, {{11, 2}});
    fnAjouteCredo(player.pLCredo, 27, 0);
    ExpectPool(DemandePop, {{0, 1}});
}

TEST_F(Requests, AGreatPeopleWithoutFaithTellsHowLongItHasDoneWithout) {
    pop.iCivilisation = 12;
    pop.iDureeSansDieu = 17;
    lieu.ville->cTaille = 3;
    SetFaith({.athees = 999});  // 99 percent
    ExpectPool(DemandePop, {{9, 13}, {58, 10}, {56, 3}});
    // Choosing a request also fills the message variables, here with the duration set above.
    EXPECT_EQ(VarMsg.iDureePouv, 17);
}

TEST_F(Requests, ADamagedCatalogueKeepsItsSoundRecords) {
    const std::string text = Record("DV000101") + Record("DV000201");
    for (unsigned seed = 0; seed < 200; ++seed) {
        // The line break ends whatever the mutation left open, so the sound record starts on a
        // line of its own.
        folder.WriteMedia(Catalogue,
                          std::string(AsText(test::Mutate(AsBytes(text), seed))) + "\n" + Record("DE000101"));
        EXPECT_EQ(ifnChoisitDemande(DemandeHabitant, lieu).demande.aczIdMess, "DE000101");
    }
}

}  // namespace
}  // namespace vanteris
