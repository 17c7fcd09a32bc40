/*
 * Checks the lists and panels of the world screens: the orders on offer, the choice of a god, the
 * chat log and the tree that sums up the player's possessions. Most tests change the player's one
 * settled home or the global selection, call the function behind a list and compare its result.
 * The others open a screen or a panel, feed it clicks and read back the texts it shows. Those
 * globals decide the outcome, so they are set before the call.
 */
#include <gmock/gmock.h>

#include "net/chat.h"
#include "net/messages.h"
#include "screens/entries.h"
#include "screens/world/chat_panel.h"
#include "screens/world/god_picker.h"
#include "screens/world/possible_orders.h"
#include "screens/world/synthesis_tree.h"
#include "state/reseau.h"
#include "support/ui.h"
#include "ui/fonts.h"

namespace vanteris {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Lists : public test::UiTest {
protected:
    // The texts that start in the left column, from the top.
    static std::vector<std::string> LeftTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : CurrentScreen()->ShownTexts()) {
            if (shown.place.x < 100) texts.push_back(shown.text);
        }
        return texts;
    }

    // The power needs its definition, with name and upkeep, as well as the entry on the site: the
    // entry holds just the god and the power's number.
    void PutInForce(Site& site, int power, std::string_view name, int upkeep, int god) {
        Pouvoir& definition = AddPower(power);
        definition.szNom = name;
        definition.iCoutMaint = upkeep;
        fnAjoutePouvPerm(site.pLPouvPerm, {.iIdDieu = god, .iIdPouv = power});
    }

    Dieu& player = AddPlayer();
    const Lieu home = Settle(player);
    // A reference into the people's own list: writing to it changes what the screens read.
    Foi& faith = *home.pop->pLFoi.First();
};

TEST_F(Lists, FaithIsWeakBelowHalfAtAnySize) {
    // Exactly half is not weak, and neither is a people with no entries at all. In the last case
    // 400 million of 2 billion are pious, 20 %, and 400 million times 100 would not fit 32 bits.
    const std::pair<Foi, bool> cases[] = {
        {{.adorateurs = 10}, false},
        {{.heretiques = 10}, true},
        {{}, false},
        {{.pieux = 50, .athees = 50}, false},
        {{.pieux = 49, .athees = 51}, true},
        {{.pieux = 2'000'000}, false},
        {{.pieux = 400'000'000, .athees = 1'600'000'000}, true},
    };
    for (const auto& [levels, weak] : cases) {
        faith = levels;
        // The assignment above overwrote the god's number as well, and without it the entry would
        // no longer be the player's.
        faith.iIdDieu = player.iIdent;
        EXPECT_EQ(HasWeakFaith(*home.pop), weak) << levels.pieux;
    }
}

TEST_F(Lists, OrdersFollowTheSituation) {
    EXPECT_THAT(PossibleOrders(ClasseOrdre::Pop), IsEmpty());
    EXPECT_THAT(PossibleOrders(ClasseOrdre::Dieu), IsEmpty());
    // Until a node and a people are selected there is nothing to give orders to, hence the empty
    // lists above.
    pMemNode = home.node;
    pMemPop = home.pop;
    EXPECT_THAT(PossibleOrders(ClasseOrdre::Pop), ElementsAre(Ordre05));

    Dieu& other = AddGod();
    AddPlanet(*home.bulle);
    // The foreign people also take over the node, so the player's people now live on another god's
    // land.
    AddPop(*home.node).iIdDieu = home.node->iIdDieu = other.iIdent;
    home.pop->iDureeGuerre = -1;
    EXPECT_THAT(PossibleOrders(ClasseOrdre::Pop), ElementsAre(Ordre05, Ordre04, Ordre03, Ordre02, Ordre01));

    pMemDieuPantheon = &other;
    EXPECT_THAT(PossibleOrders(ClasseOrdre::Serviteur), ElementsAre(Ordre06));
    other.iSelBulle = home.bulle->iIdent;
    other.iSelNode = home.node->iIdent;
    faith.athees = 5000;
    EXPECT_THAT(PossibleOrders(ClasseOrdre::Serviteur), ElementsAre(Ordre08, Ordre07, Ordre06));
}

TEST_F(Lists, AnUnownedBubbleLeavesTheChoiceToTheKnownGods) {
    Dieu& known = AddGod();
    Dieu& owner = AddGod();
    player.pLIdDieuxConnus.Add(known.iIdent);
    Bulle& selected = Home(owner);
    iSelBulle = selected.iIdent;
    // The owner is chosen although the player does not know it; the list of known gods counts only
    // once the bubble has no owner.
    EXPECT_EQ(ChooseGod(player, false), &owner);
    selected.iIdDieu = -1;
    EXPECT_EQ(ChooseGod(player, false), &known);
}

TEST_F(Lists, ACalledPlayerKeepsWhatWasSaidWhileTheGodAppeared) {
    iIdDieuCible = AddGod(DieuJoueur).iIdent;
    bPartieReseau = true;
    cModeRencontre = ChatDemande;
    szTexteChatRecu = "Rival : Hail";
    HandleNetworkMessageHook = [](Ecran&) {
        // The hook removes itself on its first call, so the chat message comes in just once.
        HandleNetworkMessageHook = nullptr;
        iMsgReseau = VtChat;
        return true;
    };
    // The empty steps let the god's appearance run its course before the log is read.
    std::vector<std::function<void()>> steps(20, [] {});
    steps.emplace_back([] {
        EXPECT_THAT(LeftTexts(), Contains("Rival : Hail"));
        bPartieReseau = false;
        platform::headless::Click(500, 328);
    });
    Script(steps);
    ExecuteRencontre();
    EXPECT_EQ(cModeRencontre, AucuneRencontre);
    EXPECT_EQ(cInterSuivant, InterCombat);
}

// A speaker's name as long as a player may type it is cut so that the first line holds it whole with its
// colon; what follows is split where the log's width ends, and nothing is lost.
TEST_F(Lists, TheChatLogHoldsASpeakersNameWholeOnItsFirstLine) {
    const std::string words = "Hail to the gods of this bubble and to all who dwell in its nodes";
    ChatPanel chat(screen);
    chat.Show();
    chat.AddChatLine(ChatLogLine(std::string(32, 'W'), words), ChatPanel::Other);

    std::string said;
    std::vector<std::string> lines;
    for (const auto& [text, place] : screen.ShownTexts()) {
        // Texts from y = 400 down are not part of the log.
        if (place.y >= 400 || text.empty()) continue;
        lines.push_back(text);
        said += text;
        EXPECT_LT(LineWidthSmall(text), ChatLogWidth) << text;
    }
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines.front(), EndsWith("W... :"));
    // The pieces are joined without anything between them, so the space after the colon has to
    // survive at the start of the second line.
    EXPECT_EQ(said, lines.front() + " " + words);
}

TEST_F(Lists, ASumCountsThePowersBelowButNotItsOwn) {
    // The destroyed city's 500 people must not show in the bubble's 1,000.
    AddCity(*home.pop, 500).bDetruite = 1;
    PutInForce(*home.ville, 5, "Ward", 7, player.iIdent);
    PutInForce(*home.ville, 6, "Curse", 100, player.iIdent + 1);
    PutInForce(*home.node, 7, "Rain", 20, player.iIdent);
    faith = {.iIdDieu = player.iIdent, .fideles = 1'000'000'000};

    const std::vector<SyntheseElement> bubbles = BuildSynthesis(player);
    const SyntheseElement& node = bubbles.at(0).children.at(0);
    const SyntheseElement& city = node.children.at(0).children.at(0);
    EXPECT_EQ(bubbles[0].children.size(), 1u);
    EXPECT_EQ(bubbles[0].inhabitants, 1000);
    EXPECT_EQ(bubbles[0].Percentage(), 67);
    // The node bears the city's upkeep of 7 but not its own 20; the bubble bears both, 27. The
    // curse belongs to another god and costs the player nothing.
    EXPECT_EQ(node.netValue, city.netValue - 7);
    EXPECT_EQ(bubbles[0].netValue, city.netValue - 27);
}

TEST_F(Lists, APageCanStartAtASummary) {
    for (int power = 1; power <= 17; ++power)
        PutInForce(*home.node, power, "P" + std::to_string(power), 1, player.iIdent);
    home.node->szNom = "Gaia";
    SyntheseArbre tree(screen, BuildSynthesis(player));
    // Three clicks scroll down until the node's own row heads the page. It takes one of the 16
    // rows and P17 to P3 the other 15, which leaves P2 and P1 below.
    for (int row = 0; row < 3; ++row) {
        platform::headless::Click(8, 458);
        RunInput([&] { tree.HandleInput(); });
    }
    const std::vector<std::string> names = LeftTexts();
    ASSERT_EQ(names.size(), 16u);
    EXPECT_THAT(names[0], testing::EndsWith(" Gaia"));
    EXPECT_EQ(names[1], "P17");
    EXPECT_EQ(names[15], "P3");
}

}  // namespace
}  // namespace vanteris
