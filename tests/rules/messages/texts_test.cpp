/*
 * Exercises the base of message texts, from parsing its records to drawing a variant and expanding
 * the variables in it. Most tests load a base from a string, fill the global VarMsg, and compare
 * the finished text, while a hook collects the reports of absent data. The random generator is
 * shared state too: the expected variants depend on how many draws came before. The last tests
 * cover the checker, the listing and damaged bases.
 */
#include "rules/messages/texts.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "base/settings.h"
#include "base/text.h"
#include "support/mutate.h"
#include "support/world.h"

namespace vanteris {
namespace {

using Lines = std::vector<std::string>;

// The first draws from seed 1 are 41, 18467, 6334 and 26500.
class MessageTexts : public test::WorldTest {
protected:
    // The list is static and survives from one test to the next, so it has to be emptied here.
    MessageTexts() {
        VarMsg = {};
        missing.clear();
        MissingDataHook = [](std::string_view what) { missing.emplace_back(what); };
        UiTextHook = [](int number) { return std::string_view(number == 206 ? "yes" : "no"); };
    }
    // The loaded base is global. Left in place, it would make the test that loads the language
    // find texts already there.
    ~MessageTexts() override {
        MissingDataHook = nullptr;
        UiTextHook = nullptr;
        fnLibereTextesMsg();
    }

    // The parser takes text in the game's own encoding, in which the § that ends a record is the
    // single byte A7.
    static void Load(std::string_view utf8) { fnAnalyseTextesMsg(FromUtf8(utf8)); }
    // Puts the text into the record TEST0001, adds any other records behind it, and expands it.
    // The call goes through the usual draw, so it uses up a random number.
    static std::string Expand(std::string_view text, std::string_view others = "") {
        Load(Format("|TEST0001|%s§%s", text, others));
        return ToUtf8(ifnTexteMsg("TEST0001"));
    }

    // Static, so that the hook can reach it without capturing anything.
    static inline Lines missing;
};

// An identifier ends at a bar or after eight characters, which is why LONGLONGER is found as
// LONGLONG with ER at the start of its text. Line breaks and tabs inside a text are dropped, and a
// record without an end mark runs to the end of the base.
TEST_F(MessageTexts, ReadsRecordsAndIgnoresWhatLiesBetween) {
    Load("a comment\r\n|ZZ000101|\r\n|last\r\n\tword§ more\r\n|AB|short§|LONGLONGER|x§|AA000101|no end");
    EXPECT_EQ(ifnTexteMsg("ZZ000101"), "lastword\n");
    EXPECT_EQ(ifnTexteMsg("AB--"), "short\n");
    EXPECT_EQ(ifnTexteMsg("LONGLONG"), "ER|x\n");
    EXPECT_EQ(ifnTexteMsg("AA000101"), "no end\n");
}

// The second version of the file is ignored because a base is already loaded, and the call still
// reports success.
TEST_F(MessageTexts, LoadsTheLanguageOnce) {
    EXPECT_FALSE(ifnChargeTextesMsg());
    folder.WriteMedia(Format("LOCAL\\L%d\\MSG.TXT", cLangue), "|AA000101|first\xA7");
    EXPECT_TRUE(ifnChargeTextesMsg());
    folder.Write(MessageBaseName(), "|AA000101|second\xA7");
    EXPECT_TRUE(ifnChargeTextesMsg());
    EXPECT_EQ(ifnTexteMsg("AA000101"), "first\n");
}

// Records are numbered downwards from 1000, so number 2 is the 999th and number 1 the first to be
// dropped. The checker reports the excess.
TEST_F(MessageTexts, KeepsTheFirst999Records) {
    std::string base;
    for (int number = 1000; number > 0; --number) base += Format("|A%05d01|x§", number);
    Load(base);
    EXPECT_TRUE(HasMessageText("A0100001"));
    EXPECT_TRUE(HasMessageText("A0000201"));
    EXPECT_FALSE(HasMessageText("A0000101"));
    EXPECT_EQ(CheckMessageTexts(), Lines{"more than 999 records"});
}

// Candidates are taken in order of their number, not of their place in the base: 41 mod 3 is 2,
// which selects the third, IN000103. IN000201 belongs to another message and does not take part.
TEST_F(MessageTexts, DrawsAmongTheVariantAskedForAndTheLaterOnes) {
    Load("|IN000103|c§|IN000201|other§|IN000101|a§|IN000102|b§");
    EXPECT_EQ(ifnTexteMsgVariante("IN000101").id, "IN000103");  // 41 mod 3
    EXPECT_EQ(ifnTexteMsg("IN000103"), "c\n");                  // alone, but it draws
    EXPECT_EQ(ifnTexteMsg("IN000102"), "b\n");                  // 6334 mod 2
    EXPECT_EQ(missing, Lines{});

    const VarianteMsg unknown = ifnTexteMsgVariante("IN000104");
    EXPECT_EQ(unknown.texte, "? IN000104 ? \n");
    EXPECT_EQ(unknown.id, "");
    EXPECT_EQ(missing, Lines{"message IN000104"});
    // Getting the fourth number here shows that the unknown message used no draw, while the single
    // candidate before it did.
    EXPECT_EQ(Rand(), 26500);
}

// Variable names ignore case, and a doubled & gives a literal one. The first text already ends
// with a line break, so no second one is added.
TEST_F(MessageTexts, FillsEveryVariable) {
    VarMsg = {.iEon = 1,
              .szNomDieu = "god",
              .cRangDieu = 2,
              .szNomPop = "pop",
              .szNomVille = "city",
              .szNomNode = "node",
              .szNomBulle = "bubble",
              .iIdDieuA = 0,
              .szNomDieuA = "foe",
              .cRangDieuA = 3,
              .iFluxDieuA = 4,
              .iDureePouv = 5,
              .szNomPopA = "them",
              .szNomPouv = "power",
              .iCoutPouv = 6,
              .iRangPouv = 7,
              .iMaintPouv = 8,
              .iEnergie = 9,
              .iManaMsg = 10,
              .bPouvActif = 1};
    EXPECT_EQ(Expand("&D_NOM; &p_nom; &v_nom; &n_nom; &b_nom; &da_nom; &pa_nom; &pv_nom; &pv_actif;&\\n;"),
              "god pop city node bubble foe them power yes\n");
    EXPECT_EQ(
        Expand("&eon; &d_rang; &da_rang; &da_flux; &p_duree; &pv_cout; &pv_rang; &pv_maint; &r_energie; "
               "&r_mana; &&é"),
        "1 2 3 4 5 6 7 8 9 10 &é\n");

    // The reset is partial: the flux of the second god and the upkeep keep 4 and 8, while the cost
    // returns to 0. A second god that is set but has no name gives a placeholder.
    fnRazVarMsg(12);
    VarMsg.iIdDieuA = 1;
    EXPECT_EQ(Expand("&eon; &da_flux; &pv_maint; &pv_cout; &da_nom;"), "12 4 8 0 ?? MSG_DA_NOM ??\n");
}

// Some empty values have a message of their own: G1000101 for the second god, G1000201 for its
// rank, G1000301 for the power's rank and G1000401 for its name. Just the last is absent from the
// base, so it alone is reported. The others show a placeholder with the variable's name.
TEST_F(MessageTexts, StandsInForMissingValues) {
    VarMsg.iRangPouv = -1;
    EXPECT_EQ(Expand("&d_nom;&da_flux; &da_nom; &da_rang; &pv_rang; &pv_nom; &pv_actif;",
                     "|G1000101|nobody§|G1000201|low§|G1000301|none§"),
              "?? MSG_D_NOM ???? MSG_DA_FLUX ?? nobody low none ??G1000401?? no\n");
    EXPECT_EQ(missing, Lines{"message G1000401"});
}

// The capital M form raises the first letter even after a space and with an accent. An empty
// nested text does not pass the capital on, so the x stays small. A variable without its semicolon
// at the end of the text is still read.
TEST_F(MessageTexts, NestsCapitalisesAndShowsMistakes) {
    constexpr std::string_view Others = "|AA000101|hello§|BB000101| état§|CC000101|§";
    EXPECT_EQ(Expand("&mAA000101;, &MAA000101;,&MBB000101;&MCC000101;x", Others), "hello, Hello, Étatx\n");
    EXPECT_EQ(Expand("&what; &mDD000101; &eon"), "??what?? ??DD000101?? 0\n");
    EXPECT_EQ(missing, (Lines{"variable what", "message DD000101"}));
}

// The text itself and sixteen nested levels each give an x, 17 in all, before the placeholder
// stops the chain.
TEST_F(MessageTexts, ATextThatNestsItselfEnds) {
    EXPECT_EQ(Expand("x&mTEST0001;"), std::string(17, 'x') + "??TEST0001??\n");
    EXPECT_EQ(Expand("&da_nom;", "|G1000101|&da_nom;§"), "??G1000101??\n");
    // Ten calls per level would grow tenfold at each depth, so a limit on depth alone is not
    // enough to keep the text short.
    std::string manyTimes;
    for (int count = 0; count < 10; ++count) manyTimes += "&mTEST0001;";
    EXPECT_LT(Expand(manyTimes).size(), 200'000U);
}

// Both seeds must give the same variant, so the choice cannot rest on the generator. The number 45
// is odd and takes the second of the two variants.
TEST_F(MessageTexts, AStoredLineAlwaysReadsTheSame) {
    Load("|IN000101|a§|IN000102|&d_nom; &eon;§");
    for (int seed : {3, 7}) {
        SeedRand(seed);
        EXPECT_EQ(ifnTexteMsgStocke("0,2,IN000101,1,1,-1,-1,-1,-1,0,-1,0,-1,-1,-1,-1,Ra"),
                  "Ra 2\n");  // 45 mod 2
    }
}

// The checker expands the texts for real, yet it must put VarMsg back, leave the generator at its
// first draw and keep the hook silent.
TEST_F(MessageTexts, TheCheckFindsFaultsInEveryVariantAndLeavesNoTrace) {
    Load(
        "|AA000101|&d_nom;§|AA000102|&dnom;§|BB000101|&pv_rang;§|CC000101|a§|CC000101|b§|DD000101|&mDD000101;"
        "§");
    VarMsg.iEon = 9;
    EXPECT_EQ(CheckMessageTexts(),
              (Lines{"AA000102: no variable dnom", "BB000101: no message G1000301", "CC000101: used twice",
                     "DD000101: no end to the nesting of DD000101"}));
    EXPECT_EQ(VarMsg.iEon, 9);
    EXPECT_EQ(Rand(), 41);
    EXPECT_EQ(missing, Lines{});
}

TEST_F(MessageTexts, TheListingTakesTextsAndMarksUnknownOnes) {
    AddPlayer();
    Load("|AA000101|known§");
    folder.Write("SAVE\\Player\\MSG3.LST", "");
    fnJournalMsg(3, "AA000101");
    fnJournalMsg(3, "BB000101");
    EXPECT_EQ(folder.Read("SAVE\\Player\\MSG3.LST"), "known\n* ????\n? BB000101 ? \n");
}

// The two records nest each other, so the damage also hits texts whose expansion relies on the
// depth limit. Whatever remains, a lookup must return a finished line.
TEST_F(MessageTexts, ADamagedBaseStillGivesLines) {
    const std::string base =
        FromUtf8("|AA000101|&MBB000101; && &d_nom;&\\n;§\r\n|BB000101|\r\n &da_nom;&mAA000101;§");
    for (unsigned seed = 0; seed < 500; ++seed) {
        fnAnalyseTextesMsg(AsText(test::Mutate(AsBytes(base), seed)));
        CheckMessageTexts();
        EXPECT_TRUE(ifnTexteMsg("AA000101").ends_with('\n'));
    }
}

}  // namespace
}  // namespace vanteris
