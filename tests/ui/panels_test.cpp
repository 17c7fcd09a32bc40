/*
 * Builds the population panel and the power list on a test screen and reads back what they draw.
 * Both are built from game records, so a changed record shows only after another build. Input is
 * fed through RunInput, which also brings the back buffer up to date for the pixel checks.
 */
#include "rules/messages/var_msg.h"
#include "support/ui.h"
#include "ui/pop_panel.h"
#include "ui/power_list.h"

namespace vanteris {
namespace {

using PanelTest = test::UiTest;

TEST_F(PanelTest, ThePeopleOfAdorersFillTheFaithBar) {
    const Lieu place = Settle(AddPlayer());
    Foi& faith = ifnRechFoiDieu(place.pop->pLFoi, iSelDieu);
    PopPanel panel(screen);
    // Without a portrait the lines start at y 30, so the bar follows four of them at y 90.
    const auto filledAt = [&](int x, int y) {
        panel.Build(*place.pop, *place.ville);
        RunInput();
        return BackBuffer.At(x, y) > MakePixel(128, 128, 128);
    };
    // Assigning the whole record zeroes the counts not named, so each check sees one kind of
    // believer.
    faith = {.iIdDieu = iSelDieu, .fideles = 1000};
    EXPECT_TRUE(filledAt(70, 95));
    EXPECT_FALSE(filledAt(100, 95));
    faith = {.iIdDieu = iSelDieu, .adorateurs = 1000};
    EXPECT_TRUE(filledAt(110, 95));
    // A second city adds one line to the panel, which moves the bar from y 90 to 105, hence the
    // check at 110.
    AddCity(*place.pop);
    EXPECT_TRUE(filledAt(110, 110));

    panel.Clear();
    RunInput();
    EXPECT_EQ(BackBuffer, BackgroundBuffer);
}

TEST_F(PanelTest, ThePowerListDescribesTheClickedPowerOnceForEachBuild) {
    AddPlayer().pLIdPouv.Add(PouvRevelation);
    const int rival = AddGod().iIdent;
    AddPower(PouvFertilite).szNom = "Hidden";
    Pouvoir& shield = AddPower(PouvBouclier);
    shield.szNom = "Shield";
    // The player holds PouvRevelation, so the shield is detected. The other power names no
    // detecting power and stays hidden, which leaves the first list empty.
    shield.pLIdDetect.Add(PouvRevelation);
    RecordList<PouvPerm> powers;
    fnAjoutePouvPerm(powers, {.iIdDieu = rival, .iIdPouv = PouvFertilite});

    PowerList list(screen);
    constexpr Rect Place = {400, 20, 200, 80};
    list.Build(Place, Align::Left, powers, PowerList::Foreign);
    EXPECT_FALSE(list.Shown());

    fnAjoutePouvPerm(powers, {.iIdDieu = rival, .iIdPouv = PouvBouclier, .cRang = 1});
    list.Build(Place, Align::Left, powers, PowerList::Foreign);
    const auto popupAfterClick = [&](int x, int y) {
        platform::headless::Click(x, y);
        RunInput([&] { list.Update(); });
        return BackBuffer.At(400, 280) != 0;
    };
    EXPECT_TRUE(popupAfterClick(415, 35));
    EXPECT_EQ(VarMsg.szNomPouv, "Shield");
    EXPECT_EQ(VarMsg.szNomDieuA, "Rival");
    // This click lands on the popup and closes it. The next one, on the power again, opens nothing
    // until the list is rebuilt.
    EXPECT_FALSE(popupAfterClick(400, 280));
    EXPECT_FALSE(popupAfterClick(415, 35));

    list.Clear();
    list.Build(Place, Align::Left, powers, PowerList::Foreign);
    EXPECT_TRUE(popupAfterClick(415, 35));

    // A name as long as a player may type it is cut where the box would break it.
    PartieEnCours.pLDieux.Find(rival)->szNom = "Womowomowomowomowomowomowomowomo";
    list.Clear();
    list.Build(Place, Align::Left, powers, PowerList::Foreign);
    EXPECT_TRUE(popupAfterClick(415, 35));
    EXPECT_TRUE(VarMsg.szNomDieuA.view().ends_with("...")) << VarMsg.szNomDieuA.view();
}

}  // namespace
}  // namespace vanteris
