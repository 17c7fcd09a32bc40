/*
 * Writes parameter files into a test folder, loads them into the game and checks the resulting
 * races, powers, requests, names and building sets. Line and NumberedLine build the text, with
 * columns counted from 1, and the fixture's Load methods write it and call the loader. The loaders
 * accept damaged input: short lines are skipped, oversized numbers and texts are cut to their
 * field, and the rest is still loaded. Numbers are joined to their names in a second step, which
 * needs the races and powers to be there already.
 */
#include <map>

#include "base/random.h"
#include "base/settings.h"
#include "base/text.h"
#include "state/batiments.h"
#include "support/mutate.h"
#include "support/world.h"

namespace vanteris {
namespace {

// A line of zeros, but for the given columns.
std::string Line(int count, const std::map<int, std::string>& columns) {
    std::string line;
    for (int column = 1; column <= count; ++column) {
        line += columns.contains(column) ? columns.at(column) : "0";
        line += column < count ? "," : "\r\n";
    }
    return line;
}

// Every column holds its own number.
std::string NumberedLine(int count, std::map<int, std::string> columns) {
    // emplace leaves a column alone if the caller has set it, so the given texts win over the
    // numbers.
    for (int column = 1; column <= count; ++column) columns.emplace(column, std::to_string(column));
    return Line(count, columns);
}

class ParameterFiles : public test::WorldTest {
protected:
    // The language is a global that selects the folder of names, so each test starts from 0.
    ParameterFiles() { cLangue = 0; }
    // The building table is a global outside partie and would otherwise reach the next test.
    ~ParameterFiles() override { pLCorrespondances.Clear(); }

    void LoadRaces(const std::string& text) {
        folder.WriteMedia("PARAMS\\RACES.DAT", text);
        fnChargeRaces(partie);
    }
    void LoadPowers(const std::string& text) {
        folder.WriteMedia("PARAMS\\POUVOIRS.DAT", text);
        fnChargePouvoirs(partie);
    }
    void LoadRequests(const std::string& text) {
        folder.WriteMedia("PARAMS\\PDEMAND.DAT", text);
        fnChargeParamDemandes(partie);
    }
    void LoadBuildings(const std::string& text) {
        folder.WriteMedia("BAT\\BATTERR.DAT", text);
        ifnChargeCorrespondances();
    }
};

TEST_F(ParameterFiles, RaceColumns) {
    LoadRaces(NumberedLine(
        46, {{30, "0"}, {35, "01"}, {36, "001"}, {37, "1x1"}, {38, "0001"}, {39, "1"}, {41, "200"}}));
    const DefRace& race = *partie.pLRaces.Find(1);

    // The order is not that of the file: columns 24 and 26 come before 21 and 23.
    EXPECT_EQ(race.aiCarac, (std::array{2, 4, 5, 7, 9, 11, 13, 15, 17, 19, 24, 26, 21, 23}));
    EXPECT_EQ(race.iValeurRace, 1407);  // (1 + 196) * 100 / 14
    EXPECT_EQ(race.cOptions, 2);
    // Column 41 holds 200, which a signed byte stores as 200 - 256 = -56.
    EXPECT_EQ((std::array{race.iCol28, race.iFacteurFoi, race.iPopuDepart, race.iCol34, race.bCreable,
                          race.iCol41, race.iRaceEvolution, race.iAgeEvolutionRace, race.iCol44,
                          race.iRacePop, race.bNonCreable}),
              (std::array{28, 29, 33, 34, 40, -56, 42, 43, 44, 45, 46}));
    EXPECT_EQ((std::array{race.pLIdTerrainAdverse, race.pLIdTerrainFavorable, race.pLIdImmunites,
                          race.pLIdSensibilitesAdv, race.pLIdPouvoirsInnes}),
              (std::array{Ident{1}, Ident{2}, Ident{0, 2}, Ident{3}, Ident{0}}));
}

TEST_F(ParameterFiles, ARaceWithoutASizeIsDrawnAndAShortLineDrawsNothing) {
    // Seed 1 gives 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464, 5705, 28145.
    LoadRaces(Line(45, {{1, "9"}}) + Line(46, {{1, "4"}, {2, "3"}}) + Line(46, {{1, "2"}, {9, "5"}}));

    EXPECT_EQ(partie.pLRaces.Count(), 2);
    // This is the highest race number, not the count of 2.
    EXPECT_EQ(partie.iMaxRace, 4);
    // Column 9 is the size, fifth in this array. Race 4 leaves it at 0, so the 3 and the 0 in
    // front are kept and the other twelve values are drawn.
    EXPECT_EQ(partie.pLRaces.Find(4)->aiCarac, (std::array{3, 0, 6, 12, 11, 5, 6, 5, 7, 7, 11, 9, 5, 6}));
    // Race 2 has a size and keeps its zeros: (1 + 5) * 100 / 14 = 42. Its empty starting
    // population becomes 1000.
    EXPECT_EQ(partie.pLRaces.Find(2)->iValeurRace, 42);
    EXPECT_EQ(partie.pLRaces.Find(2)->iPopuDepart, 1000);
}

TEST_F(ParameterFiles, TerrainScoreAndNetValueOfARace) {
    DefRace& race = AddRace(2);
    // Terrains 16 and 17 lie beyond the sixteen entries of uiTerrain and must not be read from it.
    race.pLIdTerrainFavorable = {0, 1, 16, 17};
    race.pLIdTerrainAdverse = {2};
    race.pLIdTerrainInterdit = {2};
    Carte carte{.iVariante = 100, .uiTerrain = {24, 5}};
    carte.uiTerrain[15] = 1;
    EXPECT_EQ(ifnScoreRaceTerrain(carte, race), 20);
    // Changing the type of the card is enough to turn the score of 20 into -999.
    carte.iTypeCarte = CarteGeneree;
    EXPECT_EQ(ifnScoreRaceTerrain(carte, race), -999);

    // Faith 0.8 * 10 * 15000 / 500, less the cost of one city.
    EXPECT_NEAR(dfnValeurRaceDieu(race, AddGod()), 240 - 100 * (1 + 1.0 / 51) / 10, 1e-9);
}

TEST_F(ParameterFiles, PowerColumns) {
    // A type of 258 keeps just its low byte, 2, and the 200 in column 21 becomes -56. Column 25
    // has to be 0, because another value there withdraws the power.
    LoadPowers(NumberedLine(26, {{2, "258"},
                                 {12, "1"},
                                 {13, "01"},
                                 {16, "001"},
                                 {17, "0001"},
                                 {18, "00001"},
                                 {19, "000001"},
                                 {20, "11"},
                                 {21, "200"},
                                 {25, "0"}}));
    const Pouvoir& p = *partie.pLPouvoirs.Find(1);

    EXPECT_EQ((std::vector<int>{p.cTypePouv, p.iCoutAchat, p.iCoutUsage, p.bPermanent, p.cDepart, p.bUtilAuto,
                                p.bObjet, p.iCoutMaint, p.iTemps, p.cClassePouv, p.iDuree, p.cSource}),
              (std::vector{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15}));
    EXPECT_EQ((std::array{p.bDuTumul, p.bDesEngendres, p.bReserve, p.bReduisible, p.bDuJoueur}),
              (std::array{-56, 22, 23, 24, 26}));
    // In these lists a 1 at position n, counted from zero, adds the number n: "001" gives 2 and
    // "11" gives 0 and 1.
    EXPECT_EQ((std::array{p.pLIdEcr1, p.pLIdEcr2, p.pLIdCibles, p.pLIdDetect, p.pLIdRequis1, p.pLIdRequis2,
                          p.pLIdEvents}),
              (std::array{Ident{0}, Ident{1}, Ident{2}, Ident{3}, Ident{4}, Ident{5}, Ident{0, 1}}));
}

TEST_F(ParameterFiles, LaterPowerLinesReplaceOrWithdrawEarlierOnes) {
    // Power 3 is dropped with its 19 columns. The text "1," puts two commas in a row, and as an
    // empty field is not counted, the 5 still falls in column 3, the price. Power 1 is replaced,
    // power 2 is withdrawn, and withdrawing the unknown 120 has no effect.
    LoadPowers(Line(20, {{1, "1"}}) + Line(20, {{1, "2"}}) + Line(19, {{1, "3"}}) +
               Line(26, {{1, "99"}, {2, "4"}, {16, std::string(50, '1')}, {19, "01"}, {21, "crlf"}}) +
               Line(20, {{1, "1,"}, {3, "5"}}) + Line(25, {{1, "2"}, {25, "1"}}) +
               Line(25, {{1, "120"}, {25, "1"}}));

    ASSERT_EQ(partie.pLPouvoirs.Count(), 2);
    // The withdrawn 120 does not raise the maximum.
    EXPECT_EQ(partie.iMaxPouv, 99);
    const Pouvoir& defence = *partie.pLPouvoirs.First();
    EXPECT_EQ(defence.cTypePouv, TypePouvInne);
    // Column 26 of this line is 0, yet the flag ends up as 1.
    EXPECT_EQ(defence.bDuJoueur, 1);
    EXPECT_EQ(partie.pLPouvoirs.Last()->iCoutAchat, 5);
    // Power 99 requires power 1, and the link back survives although power 1 was replaced after
    // the line of 99.
    EXPECT_EQ(partie.pLPouvoirs.Last()->pLIdRequerants, Ident{99});
    EXPECT_EQ(partie.pLIdPouvCible[40], Ident{99});
}

TEST_F(ParameterFiles, NamesFollowTheLanguage) {
    for (int number : {0, 12, 13, 14}) AddPower(number);
    folder.WriteMedia("LOCAL\\L1\\pouvoirs.txt",
                      "0,Zero\n12,Foudre,x\n13\n15,None\n14," + std::string(60, 'a'));
    folder.WriteMedia("LOCAL\\L1\\RACES.TXT", "1,Nains\n");
    cLangue = 1;
    fnChargeNomsPouvoirs(partie);
    fnChargeNomsRaces(partie);
    cLangue = 0;

    // A power without a usable name gets 49 asterisks. That includes number 0, whose line is
    // ignored, and 13, whose line has no name. Names are cut at 49 characters, and a third field,
    // like the x after Foudre, is left out.
    EXPECT_EQ(partie.pLPouvoirs.Find(0)->szNom.str(), std::string(49, '*'));
    EXPECT_EQ(partie.pLPouvoirs.Find(12)->szNom.str(), "Foudre");
    EXPECT_EQ(partie.pLPouvoirs.Find(13)->szNom.str(), std::string(49, '*'));
    EXPECT_EQ(partie.pLPouvoirs.Find(14)->szNom.str(), std::string(49, 'a'));
    EXPECT_EQ(partie.pLRaces.Find(1)->szNom.str(), "Nains");
}

TEST_F(ParameterFiles, ARequestIsSatisfiedByAnExpectedPowerOrACancellingCredo) {
    LoadRequests(Line(11, {{1, "7"}, {2, "DP000101"}, {3, "011"}, {7, "011"}}) +
                 Line(11, {{1, "8"}, {2, "DP000201"}}));
    // The code is found whatever its case. The first request is numbered 1 although its first
    // column says 7, while the second keeps its 8.
    EXPECT_EQ(ifnRechParamDemande_Code("dp000101", partie.pLParamsDemandes)->iIdent, 1);
    EXPECT_EQ(partie.pLParamsDemandes.Last()->iIdent, 8);

    Dieu& dieu = AddGod();
    RecordList<Action> journal;
    const auto satisfied = [&](const char* code) {
        return ifnDemandeSatisfaite({.aczIdMess = code}, journal, dieu, partie);
    };
    journal.Add(UseOf(1, dieu));
    journal.Add(UseOf(3, AddGod()));
    fnAjouteCredo(dieu.pLCredo, 3, 1);
    // None of the three counts: power 1 is not among those expected, power 3 was used by another
    // god, and credo 3 does not cancel the request.
    EXPECT_FALSE(satisfied("DP000101"));

    journal.Add(UseOf(3, dieu));
    EXPECT_TRUE(satisfied("DP000101"));
    EXPECT_FALSE(satisfied("DP999999"));

    // With the journal empty, credo 1 alone must satisfy the request.
    journal.Clear();
    fnAjouteCredo(dieu.pLCredo, 1, 1);
    EXPECT_TRUE(satisfied("DP000101"));
}

TEST_F(ParameterFiles, BuildingSetsSuitTerrainAndRace) {
    // The columns are terrain, set and group. A semicolon starts a comment, and blank or short
    // lines are skipped. 261 is stored in a byte as 261 - 256 = 5, so terrain 5 has two rows for
    // group 7, sets 23 and 24.
    LoadBuildings(";5,99,7\n5,23,7\n\n261,24,7\n5,99\n11,25,6\n10,26,6\n15,27,12\n13,28,6\n");
    struct Case {
        int nodeClass, terrain, group, set;
    };
    // Seed 1 draws 41, which gives set 9 without a row, then 18467, which takes the second of two rows.
    for (const Case& c : {Case{2, 5, 7, 24}, {0, 3, 6, 26}, {2, 15, 6, 27}, {2, 13, 6, 28}, {2, 11, 6, 9}}) {
        SeedRand(1);
        EXPECT_EQ(ifnChoisitBatiments(c.nodeClass, c.terrain, c.group), c.set) << c.terrain;
    }
}

TEST_F(ParameterFiles, MutatedFilesLoadWhatTheyCan) {
    const auto thrice = [](const std::string& line) { return line + line + line; };
    for (unsigned seed = 0; seed < 200; ++seed) {
        const auto mutated = [&](const std::string& line) {
            return std::string(AsText(test::Mutate(AsBytes(thrice(line)), seed)));
        };
        // The two numbers are the largest int and one that does not fit an int.
        LoadRaces(mutated(NumberedLine(46, {{2, "2147483647"}, {4, "99999999999"}})));
        LoadPowers(mutated(NumberedLine(26, {{16, std::string(45, '1')}, {25, "0"}})));
        LoadRequests(mutated(NumberedLine(11, {{2, "DP000101DP000101"}})));
        LoadBuildings(mutated("5,3,7\n"));
        folder.WriteMedia("LOCAL\\L0\\RACES.TXT", mutated("1,Dwarves\n"));
        folder.WriteMedia("LOCAL\\L0\\pouvoirs.txt", mutated("1,Shield\n"));
        fnChargeNomsRaces(partie);
        fnChargeNomsPouvoirs(partie);

        for (const DefRace& race : partie.pLRaces) ASSERT_NE(race.iPopuDepart, 0) << seed;
        for (const Pouvoir& pouvoir : partie.pLPouvoirs) ASSERT_LE(pouvoir.iIdent, partie.iMaxPouv) << seed;
        // The lists stay at three entries after 200 rounds, so a load replaces the previous
        // content instead of adding to it.
        ASSERT_LE(partie.pLParamsDemandes.Count(), 3) << seed;
        ASSERT_LE(pLCorrespondances.Count(), 3) << seed;
    }
}

}  // namespace
}  // namespace vanteris
