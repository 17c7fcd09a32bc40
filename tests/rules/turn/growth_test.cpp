/*
 * Peoples with chosen traits are put through the growth, epidemic and technology phases, and the
 * changes in numbers are compared with rates worked out by hand. Most tables settle a fresh people
 * for each row, while the phases run over the whole game. Earlier peoples are therefore killed or
 * removed where their messages or draws would disturb the next row. Chances are tested by picking
 * a seed whose next draw falls just on or just beside the limit.
 */
#include "rules/turn/growth.h"
#include <climits>
#include "base/random.h"
#include "fixture.h"
#include "rules/turn/phases.h"
#include "support/running_sums.h"

namespace vanteris::test {
namespace {

class Growth : public TurnTest {
protected:
    // Its natural rate is 0.3.
    Lieu SettlePlain(int inhabitants) {
        // The plain rate makes the expected numbers easy to check: 555 * 0.3 is 166.5, cut to 166.
        const Lieu lieu = Settle(player, inhabitants);
        lieu.pop->race.aiCarac[CaracLongevite] = 1;
        return lieu;
    }
};

TEST_F(Growth, ANurseryGrowsOnlyWhenAsked) {
    const Lieu lieu = SettleNursery(player, 555);
    lieu.pop->race.aiCarac[CaracLongevite] = 1;
    lieu.pop->iEpidemie = 5000;  // of no effect there
    fnFinTour_Croissance(partie);
    EXPECT_EQ(lieu.ville->iPopu, 555);
    // The ordinary growth phase leaves a nursery alone; this separate call is what makes it grow.
    fnCroissanceNursery(partie);
    EXPECT_EQ(lieu.node->iPopu, 555 + 166);
}

TEST_F(Growth, RateOfACityOf555) {
    // An epidemic scales the rate by 1 - level / 10000, so 5000 halves it and 12000 turns 0.3 into
    // 0.3 * -0.2 = -0.06.
    constexpr int Dying = 12000;  // a rate of -0.06
    struct Case {
        int change;
        int epidemic = -1;
        int known = PouvPassif11;
        PouvPerm inForce = {};
    };
    // Changes are cut towards zero: 555 * -0.06 = -33.3 gives -33. PouvClasse15 multiplies growth
    // by 1.5, and PouvClasse14 does so only to a decline. Fertility of rank 2 multiplies by 1.4,
    // or by 1 + 0.4 * 0.6 = 1.24 when 60 percent active; sterility of rank 2 multiplies by 0.6 and
    // at rank 6 stops at 0. When people are dying the two change places: fertility gives -0.036
    // and -19, sterility -0.084 and -46.
    const Case cases[] = {
        {166},
        {83, 5000},
        {-33, Dying},
        {249, -1, PouvClasse15},
        {166, -1, PouvClasse14},
        {-49, Dying, PouvClasse14},
        {.change = 233, .inForce = {.iIdPouv = PouvFertilite, .cRang = 2}},
        {.change = 206, .inForce = {.iIdPouv = PouvFertilite, .cRang = 2, .iPourcentActif = 60}},
        {.change = 99, .inForce = {.iIdPouv = PouvSterilite, .cRang = 2}},
        {.change = 0, .inForce = {.iIdPouv = PouvSterilite, .cRang = 6}},
        {.change = -19, .epidemic = Dying, .inForce = {.iIdPouv = PouvFertilite, .cRang = 2}},
        {.change = -46, .epidemic = Dying, .inForce = {.iIdPouv = PouvSterilite, .cRang = 2}},
        {.change = 183, .inForce = {.iIdPouv = PouvCroissance}},
    };
    for (const Case& c : cases) {
        const Lieu lieu = SettlePlain(555);
        lieu.pop->iEpidemie = c.epidemic;
        player.pLIdPouv = {c.known};
        fnAjoutePouvPerm(lieu.node->pLPouvPerm, c.inForce);
        fnFinTour_Croissance(partie);
        EXPECT_EQ(lieu.ville->iPopu, 555 + c.change);
    }
    EXPECT_EQ(InhabitantFaults(partie), "");
}

TEST_F(Growth, AFullCityGrowsAtAThirdAndItsSizeFollowsTechnology) {
    const Lieu primitive = SettlePlain(1005);
    const Lieu advanced = SettlePlain(6555);
    advanced.pop->iCivilisation = advanced.pop->race.aiCarac[CaracFecondite] = 6;  // 0.675; 7000 a city
    // The primitive city is over its 1000, so it gains 1005 * 0.1 = 100. The advanced one is still
    // under 7000 and gets the full rate, 6555 * 0.675 = 4424, which carries it past 7000 and up
    // one size.
    fnFinTour_Croissance(partie);
    EXPECT_EQ((Numbers{primitive.ville->iPopu, primitive.ville->cTaille, primitive.pop->iAge}),
              (Numbers{1105, 0, 1}));
    EXPECT_EQ((Numbers{advanced.ville->iPopu, advanced.ville->cTaille}), (Numbers{10979, 1}));
    // On top of 100 come a tenth of the 6555 inhabitants and a tenth of the 4424 born, each
    // rounded down.
    EXPECT_EQ(advanced.node->iDegenes, 100 + 655 + 442);
}

TEST_F(Growth, AnyLackOfManaIsReportedButOnlyNoneStopsGrowth) {
    for (const auto& [level, inhabitants, complains] :
         {std::tuple(5, 721, false), std::tuple(3, 721, true), std::tuple(0, 555, true)}) {
        const Lieu lieu = SettlePlain(555);
        lieu.pop->race.cOptions = RaceOptionBesoinMana;
        lieu.pop->race.aiCarac[CaracBesoinMana] = 5;
        lieu.node->iNiveauMana = level;
        fnFinTour_Croissance(partie);
        EXPECT_EQ(lieu.ville->iPopu, inhabitants);
        EXPECT_EQ(TakeMessages(player), complains ? Ids{"IN000601"} : Ids{});
        EXPECT_EQ(Pleas(*lieu.pop), complains ? Numbers{60} : Numbers{});
        // The dead people takes no further part; alive, it would complain again in the next row
        // and add to the messages read there.
        lieu.pop->bMorte = 1;
    }
    EXPECT_EQ(player.iCodeFinTour, 14);
}

TEST_F(Growth, TheChildrenOfHereticsAreDrawn) {
    const Lieu lieu = Settle(player);
    Foi& foi = *lieu.ville->pLFoi.First();
    foi.pieux = foi.heretiques = 500;
    SeedRand(1);
    fnAjoutePopuVille(lieu, 4);
    // None of the four newcomers is counted as a heretic, although half the city is. Three become
    // pious and one faithful, a split that depends on the draws and hence on the seed.
    EXPECT_EQ(foi, (Foi{.iIdDieu = player.iIdent, .pieux = 503, .fideles = 1, .heretiques = 500}));
}

TEST_F(Growth, StopsAtTheLargestNumber) {
    const Lieu lieu = SettlePlain(INT_MAX - 5);
    fnFinTour_Croissance(partie);
    EXPECT_EQ(lieu.ville->iPopu, INT_MAX);
    // The belief record stops at the same limit as the city, so the two still agree.
    EXPECT_EQ(lieu.ville->pLFoi.First()->pieux, INT_MAX);
}

TEST_F(Growth, AnOverduePeopleEvolves) {
    DefRace& next = AddRace(2);
    next.aiCarac.fill(3);
    next.iPopuDepart = 50;
    next.iCol41 = 1;
    Pop& pop = AddPop(AddPlanet(Home(player)));
    pop.race.aiCarac[CaracIntelligence] = 8;
    pop.race.iAgeEvolutionRace = 10;
    // A draw of 51 fails and 50 succeeds, which fixes the limit exactly. Race 9 does not exist, so
    // even the lowest draw changes nothing.
    for (const auto& [target, draw, race] :
         {std::tuple(2, 51, 1), std::tuple(9, 0, 1), std::tuple(2, 50, 2)}) {
        pop.race.iRaceEvolution = target;
        pop.iAgeEvolution = 14;
        NextDraw(draw, 100);
        fnFinTour_Croissance(partie);
        EXPECT_EQ(pop.iIdRace, race);
    }
    // The 8 is the people's own intelligence, kept because it exceeds the new race's 3. The
    // people's copy of the race also keeps ident 1 and does not take over the starting population
    // of 50; only iIdRace shows the change.
    EXPECT_EQ(pop.race.aiCarac, (std::array{3, 3, 3, 3, 3, 8, 3, 3, 3, 3, 3, 3, 0, 3}));
    EXPECT_EQ((Numbers{pop.race.iIdent, pop.race.iPopuDepart, pop.race.iAgeEvolutionRace}),
              (Numbers{1, 1000, 1}));
}

TEST_F(Growth, CrowdingStartsAnEpidemicThatStays) {
    for (const auto& [inhabitants, level] : {std::pair(2100, 0), {2400, 999}, {3200, 5000}, {9000, 9900}}) {
        const Lieu lieu = Settle(player, inhabitants);
        lieu.ville->cTaille = 1;
        fnFinTour_Epidemies(partie);
        // The city now has far more room, yet the second call leaves the level where crowding put
        // it and reports the epidemic under another id.
        lieu.ville->cTaille = 12;
        fnFinTour_Epidemies(partie);
        EXPECT_EQ(lieu.pop->iEpidemie, level);
        EXPECT_EQ(TakeMessages(player), level ? (Ids{"E0000101", "E0000201"}) : Ids{});
        EXPECT_EQ(Pleas(*lieu.pop), level ? (Numbers{1, 1}) : Numbers{});
        EXPECT_EQ(player.iCodeFinTour, level ? 3 : 0);
        lieu.node->pLPop.Clear();
    }
}

TEST_F(Growth, ChanceOfTechnology) {
    struct Case {
        int chance;
        int inhabitants = 10000;
        int age = 2;
        Ident known = {};
        std::int8_t fertility = 0;
        int level = 1;
    };
    // The chance is in ten-thousandths. Against the plain 125, PouvClasse111 halves it to 62 and
    // fertility of rank 3 multiplies it by 1.6, giving 200. It is 0 for a people of age 1, for 999
    // inhabitants and at level 0, whatever the age.
    const Case cases[] = {{125},
                          {40, 4000},
                          {137, 10000, 48},
                          {0, 10000, 1},
                          {0, 999},
                          {.chance = 195, .known = {PouvClasse12, PouvClasse16}},
                          {.chance = 62, .known = {PouvClasse111}},
                          {.chance = 200, .fertility = 3},
                          {.chance = 0, .age = 48, .level = 0}};
    for (const Case& c : cases) {
        const Lieu lieu = Settle(player, c.inhabitants);
        lieu.pop->race.aiCarac[CaracCivilisationMax] = 12;
        lieu.pop->race.aiCarac[CaracIntelligence] = 6;
        lieu.pop->iCivilisation = c.level;
        lieu.pop->iAge = c.age;
        player.pLIdPouv = c.known;
        fnAjoutePouvPerm(lieu.node->pLPouvPerm, {.iIdPouv = PouvFertilite, .cRang = c.fertility});
        // A draw equal to the chance must fail and one below it must succeed, so the two calls pin
        // the value from both sides.
        NextDraw(c.chance, 10000);
        fnFinTour_Civilisation(partie);
        EXPECT_EQ(lieu.pop->iCivilisation, c.level) << c.chance;
        // With a chance of 0 there is no lower draw to look for.
        if (c.chance > 0) {
            NextDraw(c.chance - 1, 10000);
            fnFinTour_Civilisation(partie);
            EXPECT_EQ(lieu.pop->iCivilisation, c.level + 1) << c.chance;
            EXPECT_EQ(TakeMessages(player), Ids{"E0030101"});
        }
        // A people left behind would take part in the next row, where the seed is chosen for the
        // first draw of a single people.
        lieu.node->pLPop.Clear();
    }
}

}  // namespace
}  // namespace vanteris::test
