// The shipped prose in every language, and the requests' tables that tie it together.

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/settings.h"
#include "base/text.h"
#include "rules/messages/message_files.h"
#include "rules/messages/texts.h"
#include "rules/requests.h"
#include "support/world.h"

namespace vanteris {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int Articles = 34;
// Index of the line for article 1, so article k is at 48 + k - 1 and article 34 at 81.
constexpr int FirstArticleString = 48;

// Subject numbers, put into request ids with four digits: 58 becomes DV005801 for a city and
// DP005801 for a people.
constexpr std::array CitySubjects = {1, 2, 4, 8, 9, 10, 58};
constexpr std::array PeopleSubjects = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 49, 50, 53, 56, 58, 59};

// Runs each test once per language with that language's texts, names and requests loaded. The
// parameter is the language's index.
class ShippedTexts : public test::WorldTest, public testing::WithParamInterface<int> {
protected:
    ShippedTexts() {
        folder.UseShippedData();
        // Comes before the loading, which depends on the current language. Texts left from another
        // one are freed first.
        cLangue = GetParam();
        fnLibereTextesMsg();
        // An ASSERT cannot be used in a constructor, so a failed load is reported and the test
        // still runs.
        EXPECT_TRUE(ifnChargeTextesMsg());
        fnChargeRaces(partie);
        fnChargePouvoirs(partie);
        fnChargeNomsRaces(partie);
        fnChargeNomsPouvoirs(partie);
        fnChargeParamDemandes(partie);
        ifnChargeDemandes();
    }
    ~ShippedTexts() override {
        // These are globals that outlive the fixture; left filled, they would reach the next test
        // in the wrong language.
        cLangue = 0;
        fnLibereTextesMsg();
        aDemandes.clear();
    }

    // With the names that `VarMsg` holds: any other shows between question marks.
    static void ExpectEveryVariantReads(const std::string& id) {
        // Ends only this helper when the text is missing; the caller goes on to its next id.
        ASSERT_TRUE(HasMessageText(id)) << id;
        constexpr int Draws = 40;
        // A text may have several variants and a call returns one of them, hence the repeated
        // draws. ASSERT stops at the first bad one instead of reporting it up to 40 times.
        for (int draw = 0; draw < Draws; ++draw) ASSERT_THAT(ifnTexteMsg(id), Not(HasSubstr("??"))) << id;
    }

    // Follows each answer to the request that comes next, down to requests without answers. The
    // budget drops by one per answer, 3, 2, 1, 0, so a fourth answer in a row fails, and a
    // dialogue that leads back to itself cannot recurse for ever.
    static void ExpectDialogueEnds(const std::string& id, int answersLeft = 3) {
        SCOPED_TRACE(id);
        ASSERT_GE(answersLeft, 0);
        const Demande demande = ifnRechDemande_Code(id).demande;
        // Confirms that the lookup found this very request and not a default or another entry.
        ASSERT_EQ(demande.aczIdMess.str(), id);
        ExpectEveryVariantReads(id);
        for (const ReponseDemande& answer : demande.aReponses) {
            if (answer.iValeurReponse < 1) continue;
            EXPECT_THAT(answer.szIdMsgReponse.str(), StartsWith("R"));
            ExpectEveryVariantReads(answer.szIdMsgReponse.str());
            ExpectDialogueEnds(answer.szIdSuite.str(), answersLeft - 1);
        }
    }

    // From key 1.
    static std::vector<std::string> ReadArticles() {
        const auto lines = FileReadDataLines(Format("LOCAL\\L%d\\text.txt", cLangue), 256).value();
        std::vector<std::string> articles;
        for (int i = 0; i < Articles; ++i) {
            const std::string& line = lines.at(FirstArticleString + i);
            // Without a separator find returns npos, and npos + 1 wraps to 0, so the whole line is
            // kept.
            articles.push_back(line.substr(line.find('|') + 1));
        }
        return articles;
    }
};

// The end of the range is excluded: languages 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShippedTexts, testing::Range(0, 3));

TEST_P(ShippedTexts, HoldNoUnknownIdOrVariable) { EXPECT_THAT(CheckMessageTexts(), IsEmpty()); }

TEST_P(ShippedTexts, TellEveryEventWithTheNamesThatItsRuleGives) {
    const auto expectReads = [](std::initializer_list<const char*> ids) {
        for (const char* id : ids) ExpectEveryVariantReads(id);
    };
    // From here names are filled in step by step, and each group of ids is read with only the
    // names set so far. A text that uses a name its event does not supply shows question marks and
    // fails, so the order of the groups matters.
    fnRazVarMsg(1);
    expectReads({"ER000801", "G1000101", "G1000201", "G1000301", "G1000401", "D0000101"});
    VarMsg.szNomDieu = "Ra";
    expectReads({"IN000101", "IN000201", "IN001001"});
    VarMsg.szNomBulle = "Selm";
    VarMsg.szNomNode = "Oru";
    expectReads({"IN000701"});
    VarMsg.szNomPop = "Ila";
    expectReads({"IN000601", "E0000101", "E0000201", "E0000301", "E0030101", "E0040101"});
    VarMsg.szNomVille = "Tesh";
    expectReads({"E0010101", "E0010201", "E0020101", "E0020201"});
    // Emptied again, so that the next text proves that it manages without a city.
    VarMsg.szNomVille = "";
    VarMsg.szNomPopA = "Kor";
    expectReads({"E0030201"});
    EXPECT_TRUE(FileExists(
        Format("%s\\SON\\L%d\\VOIX\\%s.WAV", szRacineMedia, cLangue, ifnCorrespondanceMsg("IN000101"))));
}

TEST_P(ShippedTexts, ExplainEveryPowerAndRaceUnderItsName) {
    fnRazVarMsg(1);
    const auto expectHelp = [](std::string_view kind, int number, const std::string& name) {
        // Power 28 gives HPA02801 and HPU02801.
        const std::string id = Format("%s%03d01", kind, number);
        ExpectEveryVariantReads(id);
        EXPECT_THAT(ifnTexteMsg(id), StartsWith(name + '\n'));
    };
    for (const Pouvoir& pouvoir : partie.pLPouvoirs) {
        if (pouvoir.bInactif) continue;
        expectHelp("HPA", pouvoir.iIdent, pouvoir.szNom.str());
        expectHelp("HPU", pouvoir.iIdent, pouvoir.szNom.str());
    }
    for (const DefRace& race : partie.pLRaces) expectHelp("HRA", race.iIdent, race.szNom.str());
}

TEST_P(ShippedTexts, CarryEveryRequestToTheEndOfItsDialogue) {
    fnRazVarMsg(1);
    VarMsg.szNomDieu = "Ra";
    VarMsg.szNomPop = "Ila";
    for (const char* id : {"EN00101", "EN00201"}) ExpectEveryVariantReads(id);
    for (const char* id : {"DE000101", "DG000101", "DP000001"}) ExpectDialogueEnds(id);
    for (int subject : PeopleSubjects) ExpectDialogueEnds(Format("DP%04d01", subject));
    // Set only after the peoples' requests, so that one of those naming a city is caught.
    VarMsg.szNomVille = "Tesh";
    ExpectDialogueEnds("DV000001");
    for (int subject : CitySubjects) ExpectDialogueEnds(Format("DV%04d01", subject));
}

TEST_P(ShippedTexts, AskForAnArticleThatSettlesTheRequest) {
    constexpr int AskWhichLaw = 1;
    const std::vector<std::string> articles = ReadArticles();
    // Gives the answer that asks which law is meant, looks for the articles quoted in the reply,
    // and requires each of them to be among those that cancel the request.
    const auto expectSettled = [&](const std::string& id) {
        const ParamDemande* terms = ifnRechParamDemande_Code(id, partie.pLParamsDemandes);
        ASSERT_TRUE(terms) << id;
        const Demande reply = ifnSuiteDemande(ifnRechDemande_Code(id).demande, AskWhichLaw).demande;
        const std::string text = ifnTexteMsg(reply.aczIdMess);
        Ident quoted;
        for (int key = 1; key <= Articles; ++key) {
            if (text.find(articles[key - 1]) != text.npos) quoted.Add(key);
        }
        // Without this, a reply that quotes no article would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(quoted.empty()) << id;
        for (int key : quoted) EXPECT_TRUE(terms->pLIdCredoAnnulant.Contains(key)) << id << ' ' << key;
    };
    for (int subject : CitySubjects) expectSettled(Format("DV%04d01", subject));
    for (int subject : PeopleSubjects) expectSettled(Format("DP%04d01", subject));
}

}  // namespace
}  // namespace vanteris
