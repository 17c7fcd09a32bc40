/*
 * Checks which items the ankh ring offers on each kind of screen and where a click on them leads.
 * Most tests set up the world, the selection globals and the answers of `FakeHost`, then compare
 * the list from `AnkhItems`, whose order counts. The others build a real `Ankh` on the headless
 * screen and click its buttons, with `Chosen` and `cInterSuivant` as the result.
 */
#include "ui/ankh.h"

#include "base/text.h"
#include "support/ui.h"
#include "ui/ankh_sets.h"
#include "ui/power_use.h"

namespace vanteris {
namespace {

using namespace platform::headless;
using Items = std::vector<int>;

// Answers the ring's questions from plain fields, which a test sets before it asks for the items.
struct FakeHost : AnkhHost {
    int PlanLevelCount() const override { return levels; }
    BubbleRing BubbleRingState() const override { return ring; }
    Worship WorshipState() const override { return worship; }
    Book BookState() const override { return book; }

    int levels = 0;
    BubbleRing ring;
    Worship worship;
    Book book;
};

class AnkhTest : public test::UiTest {
protected:
    AnkhTest() { Select(Home(player)); }
    // The phase and the animation flag are globals that `ResetGame` does not set itself, so a
    // power left in use would change the rings of the next test.
    ~AnkhTest() override {
        cPhasePouvoir = PhaseRepos;
        bAnimPouvoir = false;
    }

    // The pointer and the number have to name the same bubble, so they are set together.
    static void Select(Bulle& bubble) {
        pMemBulle = &bubble;
        iSelBulle = bubble.iIdent;
    }
    // `cInter` is set as if that screen were open. A set without a list makes `value()` throw,
    // which fails the test, while an empty list is a valid answer.
    Items Small(int set) {
        cInter = static_cast<std::int8_t>(set);
        return AnkhItems(set, AnkhMode::Small, host).value();
    }
    bool Offers(int set, AnkhItem item) { return std::ranges::count(Small(set), item) > 0; }

    // As a world screen reacts.
    std::optional<AnkhItem> ClickOn(Ankh& ankh, int subId) {
        const WidgetId button = screen.GetGroupChild(ankh.GetPanel(), subId);
        // The small ring's expand button overlaps its neighbours' sides.
        Click(screen.GetX(button) + 10, screen.GetY(button) + (subId > 39 ? 2 : 18));
        std::optional<AnkhItem> chosen;
        // The choice is read before the ring can change size, and the last one found is kept,
        // because later polls may choose nothing.
        RunInput([&] {
            if (const auto item = ankh.Chosen()) chosen = item;
            ankh.FollowResizeButtons();
        });
        return chosen;
    }

    Dieu& player = AddPlayer();
    FakeHost host;
};

// Ten rounds of expanding and collapsing refill the ring twenty times, after which one click must
// still give one item and its own screen. With a power in use the cancel item takes over, and it
// leaves `cInterSuivant` as it was.
TEST_F(AnkhTest, ItemsLeadToTheirScreensHoweverOftenTheRingWasRefilled) {
    Ankh ankh(screen, InterMultivers);
    ankh.UpdateAnkh();
    for (int i = 0; i < 10; ++i) {
        ClickOn(ankh, RoleExpand);
        ASSERT_EQ(ankh.Mode(), AnkhMode::Large);
        ClickOn(ankh, RoleCollapse);
        ASSERT_EQ(ankh.Mode(), AnkhMode::Small);
    }
    EXPECT_EQ(ClickOn(ankh, AnkhUsePower), AnkhUsePower);
    EXPECT_EQ(cInterSuivant, InterChoixPouvoir);

    cPhasePouvoir = PhaseEtapes;
    cInterSuivant = InterMultivers;
    ankh.UpdateAnkh();
    EXPECT_FALSE(ankh.Offers(AnkhUsePower));
    EXPECT_EQ(ClickOn(ankh, AnkhCancel), AnkhCancel);
    EXPECT_EQ(cInterSuivant, InterMultivers);
    EXPECT_TRUE(MatchesFullRedraw());
}

TEST_F(AnkhTest, AskingForHelpOnOkConfirmsNothing) {
    Ankh ankh(screen, InterPourcentage);
    ankh.UpdateAnkh();
    bool helpShown = false;
    // The help runs a loop of its own, so the script acts from inside it: the first step opens it
    // with a right click, and the second looks for a lit pixel in the middle of the black screen
    // and closes it.
    Script({[] { RightClick(135, 462); },
            [&] { helpShown = BackBuffer.At(320, 240) != 0, platform::PostKey(platform::KeyEscape); }});
    const auto react = [&] {
        EXPECT_EQ(ankh.Chosen(), std::nullopt);
        EXPECT_EQ(iChoixAnkh, ChoixAnkhAucun);
    };
    RunInput(react);
    EXPECT_TRUE(helpShown);
}

TEST_F(AnkhTest, CreatingANodeTakesFluxAndAbroadAPowerToo) {
    Bulle& foreign = Home(AddGod());
    const struct {
        bool abroad, knowsPower;
        int flux;
        bool offered;
    } cases[] = {{false, false, 49, false},
                 {false, false, 50, true},
                 {true, false, 1000, false},
                 {true, true, 99, false},
                 {true, true, 100, true}};
    // At home 50 flux is enough and 49 is not; abroad it takes 100 and the power. The power is
    // only added and not taken away, so the rows without it must come first.
    for (const auto& [abroad, knowsPower, flux, offered] : cases) {
        Select(abroad ? foreign : Home(player));
        if (knowsPower) player.pLIdPouv.Add(PouvCreationEtrangere);
        player.iFluxDivin = flux;
        EXPECT_EQ(Offers(InterBulleSphere, AnkhCreateNode), offered) << flux;
    }
}

TEST_F(AnkhTest, SixLevelsLeaveNoRoomForAnother) {
    AddPower(PouvCreationNodeSpecial, 10);
    player.pLIdPouv = {PouvCreationNodeSpecial, PouvVuePlan};
    // The ring of the sphere follows the nodes of the bubble: with six special ones item 6 is
    // gone, and the settled city comes along with items 10 and 1.
    EXPECT_EQ(Small(InterBulleSphere), (Items{514, 3, 6, 0, 4, 5}));
    for (int i = 0; i < 6; ++i) AddPlanet(Home(player)).cClasseNode = NodeSpecial;
    Settle(player);
    EXPECT_EQ(Small(InterBulleSphere), (Items{514, 3, 10, 0, 4, 5, 1}));
    // For the plan the count comes from the host instead, so five levels leave room although the
    // bubble already holds six special nodes.
    host.levels = 5;
    EXPECT_TRUE(Offers(InterBullePlan, AnkhCreateSpecialNode));
    host.levels = 6;
    EXPECT_FALSE(Offers(InterBullePlan, AnkhCreateSpecialNode));
}

TEST_F(AnkhTest, AForeignOrShieldedPlaceBarsTheHolyPlaces) {
    Bulle& foreign = Home(AddGod());
    Node& node = AddPlanet(foreign);
    Select(foreign);
    EXPECT_TRUE(Offers(InterMultivers, AnkhHolyPlaces));
    EXPECT_FALSE(Offers(InterBulleSphere, AnkhHolyPlaces));

    // With `PouvPassif69` known, the foreign node is open even behind a `PouvBarriere`. A
    // `PouvBouclier` closes it, and knowing `PouvRevelation` opens it again.
    player.pLIdPouv.Add(PouvPassif69);
    fnAjoutePouvPerm(node.pLPouvPerm, {.iIdPouv = PouvBarriere});
    iSelNode = node.iIdent;
    EXPECT_TRUE(Offers(InterBulleSphere, AnkhHolyPlaces));
    fnAjoutePouvPerm(node.pLPouvPerm, {.iIdPouv = PouvBouclier});
    EXPECT_FALSE(Offers(InterBulleSphere, AnkhHolyPlaces));
    player.pLIdPouv.Add(PouvRevelation);
    EXPECT_TRUE(Offers(InterBulleSphere, AnkhHolyPlaces));
}

TEST_F(AnkhTest, TheLargeRingAddsMessagesAndMeetingsWhenThereAreAny) {
    const Dieu& rival = AddGod();
    EXPECT_EQ(AnkhItems(InterMultivers, AnkhMode::Large, host), (Items{515, 3, 4, 5}));
    // One known god and one line in the player's message file bring in items 11 and 13, each at
    // its fixed place in the ring.
    player.pLIdDieuxConnus.Add(rival.iIdent);
    folder.Write(Format("SAVE\\AUTO\\MSG%d.TXT", player.iIdent), "0,1,IN000101\r\n");
    EXPECT_EQ(AnkhItems(InterMultivers, AnkhMode::Large, host), (Items{515, 11, 3, 13, 4, 5}));

    // Asking for the large ring has a side effect: it drops the node selection.
    iSelNode = 2;
    AnkhItems(InterBulleSphere, AnkhMode::Large, host);
    EXPECT_EQ(iSelNode, -1);
}

TEST_F(AnkhTest, APowerInUseReplacesTheItemsOfTheViews) {
    pMemNode = &AddPlanet(Home(player));
    cPhasePouvoir = PhaseEtapes;
    for (const int view : {4, 5, 6, 7, 12, 13}) EXPECT_EQ(Small(view), (Items{32, 33})) << view;
    EXPECT_EQ(Small(InterAnneauBulles), Items{19});
    // While the animation runs, item 32 goes from the views, and 33 stays only in some of them. In
    // `InterNode` the class of the node decides: a special one keeps 33, and for a centre
    // `UpdateAnkh` returns false.
    bAnimPouvoir = true;
    for (const int view : {4, 5, 12, 13}) EXPECT_EQ(Small(view), Items{33}) << view;
    for (const int view : {6, 7}) EXPECT_EQ(Small(view), Items{}) << view;
    pMemNode->cClasseNode = NodeSpecial;
    EXPECT_EQ(Small(InterNode), Items{33});
    pMemNode->cClasseNode = NodeCentre;
    EXPECT_FALSE(Ankh(screen, InterNode).UpdateAnkh());
}

TEST_F(AnkhTest, OtherScreensOfferWhatTheirStateAllows) {
    host.ring = {.bubbles = 2, .selected = true, .selectionProtected = true};
    EXPECT_EQ(Small(InterAnneauBulles), (Items{19, 21, 17}));
    player.pLIdPouv.Add(PouvFusionBulles);
    EXPECT_EQ(Small(InterAnneauBulles), (Items{19, 21, 18, 17}));
    host.ring.editing = true;
    EXPECT_EQ(Small(InterAnneauBulles), (Items{19, 32, 33, 27, 26}));

    host.worship = {.next = true, .previousElsewhere = true};
    EXPECT_EQ(Small(InterCulte), (Items{30, 35, 19}));

    // The filter decides what is left of the ring: `counts[1]` is 0, and with filter 1 only item
    // 19 remains.
    host.book = {.counts = {2, 0, 1, 1, 0}, .filter = 0, .current = 0};
    EXPECT_EQ(Small(InterLivreMessages), (Items{36, 39, 38, 37, 19, 29, 28}));
    host.book.filter = 2;
    EXPECT_EQ(Small(InterLivreMessages), (Items{36, 37, 19, 28}));
    host.book = {.counts = {2, 0, 1, 1, 0}, .filter = 1};
    EXPECT_EQ(Small(InterLivreMessages), Items{19});
}

}  // namespace
}  // namespace vanteris
