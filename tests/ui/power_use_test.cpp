#include "ui/power_fixture.h"
#include "support/mvq_streams.h"
#include "ui/ankh.h"
#include "ui/power_overlay.h"

namespace vanteris {
namespace {

using namespace platform::headless;

// The least that a world screen does.
class View : public Ecran {
public:
    View() { ankh.UpdateAnkh(); }

    void Refresh() override {
        power.BeforeUpdate();
        Update();
        power.Advance();
        Draw();
    }

private:
    void OnEvent() override { ankh.Chosen(); }

    Ankh ankh{*this, cInter};
    PowerUseOverlay power{*this, ankh};
};

class PowerUseTest : public test::PowerTest {
protected:
    static void Ok() { Click(139, 466); }
    static void Cancel() { Click(79, 466); }

    // The use is prepared in its first two frames.
    void RunView(const std::function<void()>& act = [] {}, const std::function<void()>& watch = [] {}) {
        Script({[] {}, [] {}, act});
        machine.onFrame = [watch, script = machine.onFrame] { watch(), script(); };
        Execute<View>();
    }

    // The different values that a pixel takes, with the time at which each came.
    std::vector<std::pair<Pixel, std::uint32_t>> Watch(Point at) {
        std::vector<std::pair<Pixel, std::uint32_t>> seen;
        RunView(Ok, [&] {
            const Pixel pixel = BackBuffer.At(at.x, at.y);
            if (pixel != (seen.empty() ? 0 : seen.back().first)) seen.emplace_back(pixel, platform::Ticks());
        });
        return seen;
    }
};

TEST_F(PowerUseTest, AConfirmedPowerActsIsPaidByRankAndGivesTheSelectionBack) {
    Pick(PouvBouclier, InterBulleSphere);
    RunView([&] { Select(foreign), Ok(); });
    EXPECT_TRUE(ifnRechPouvPerm_Nr(PouvBouclier, foreign.node->pLPouvPerm));
    EXPECT_EQ(foreign.node->pLActions.Count(), 1);
    EXPECT_EQ(player.iFluxDivin, 1000 - 3 * 10);
    EXPECT_EQ(player.iFluxDepense, 0);
    EXPECT_EQ(pMemVille.get(), own.ville);
    EXPECT_EQ(cInterSuivant, InterBulleSphere);
    EXPECT_FALSE(PowerInUse());
}

TEST_F(PowerUseTest, TheFluxMustExceedTheCost) {
    player.iFluxDivin = 30;
    Pick(PouvBouclier, InterBulleSphere);
    RunView(Ok);
    EXPECT_EQ(iChoixAnkh, ChoixAnkhCoutNonCouvert);
    EXPECT_EQ(player.iFluxDivin, 30);
    EXPECT_TRUE(own.node->pLPouvPerm.empty());

    player.iFluxDivin = 31;
    player.iSeuilSommeil = 2;
    Pick(PouvBouclier, InterBulleSphere);
    RunView(Ok);
    EXPECT_EQ(player.iFluxDivin, 1);
    EXPECT_TRUE(player.bEndormi);
    EXPECT_EQ(iToursRestants, 6);
}

TEST_F(PowerUseTest, ACancelOnAnotherScreenIsFreeAndComesBackToTheFirst) {
    Pick(PouvMigrationPropre, InterNode);
    RunView(Ok);
    ASSERT_EQ(cInterSuivant, InterPourcentage);
    Enter(InterPourcentage);
    RunView(Cancel);
    EXPECT_EQ(cInterSuivant, InterNode);
    EXPECT_EQ(player.iFluxDivin, 1000);
    EXPECT_FALSE(PowerInUse());
}

TEST_F(PowerUseTest, ACancelBeforeAnyPowerIsPickedLeavesTheSelection) {
    Pick(PouvBouclier, InterBulleSphere);
    RunView(Cancel);
    Select(foreign);
    Pick(PouvBouclier, InterVille);
    iPouvoirChoisi = -1;
    RunView(Cancel);
    EXPECT_EQ(pMemVille.get(), foreign.ville);
    EXPECT_EQ(cInterSuivant, InterVille);
}

TEST_F(PowerUseTest, TheConversionScreensAnswerSurvivesTheReturnToTheView) {
    player.iMaxFlux = 5000;
    Pick(PouvConversion, InterNode);
    RunView();
    ASSERT_EQ(cInterSuivant, InterConversion);
    ActionCourante.iParam1 = 990;
    ActionCourante.iParam2 = 10;
    iChoixAnkh = AnkhOk;
    Enter(InterNode);
    RunView();
    EXPECT_EQ(player.iEssence, 10);
}

TEST_F(PowerUseTest, AnAnimationShowsEachFrameSteadilyForItsPeriod) {
    folder.Write("ANIM\\POUVOIRS\\Degenesification.spr", test::BlockSpriteFile({4, {8, 8}}));
    own.node->iAff_x = 400;
    own.node->iAff_y = 100;
    Pick(PouvDegenesNode, InterBulleSphere);
    const auto seen = Watch({402, 102});
    ASSERT_EQ(seen.size(), 4u);
    for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(seen[frame].first, test::FrameColour(frame));
    EXPECT_NEAR(seen[3].second - seen[0].second, 3 * 75, 3 * 9);
    EXPECT_TRUE(own.node->bDetruit);
}

TEST_F(PowerUseTest, SeveralVictimsShareTheFramesAndLeaveNoTrail) {
    // The first victim takes frames 0, 2 and 4, of which only the first reaches the watched pixel.
    const std::vector<FrameSize> frames = {{8, 8}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}};
    folder.Write("ANIM\\POUVOIRS\\DestructionHeretiques.spr", test::BlockSpriteFile(frames));
    Populate({FoiHeretique, FoiPieux, FoiHeretique});
    Pick(PouvDestructHeret, InterVille);
    const auto seen = Watch({305, 105});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first, 0);
    EXPECT_EQ(BackBuffer.At(300, 100), test::FrameColour(4));
    EXPECT_EQ(BackBuffer.At(400, 100), test::FrameColour(5));
}

TEST_F(PowerUseTest, AFilmPlaysThroughInTheCityAndShowsOneFrameElsewhere) {
    std::vector<test::MvqChunk> film;
    for (const int grey : {5, 10, 15}) film.push_back({test::GreyMvqFrame(grey), {}});
    folder.Write("ANIM\\POUVOIRS\\deluge.MVQ", test::MvqFile(film));
    Pick(PouvDeluge, InterVille);
    const auto seen = Watch({400, 200});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[2].second - seen[0].second, 2u * 66);

    BackBuffer.pixels.fill(0);
    Pick(PouvDeluge, InterBulleSphere);
    EXPECT_EQ(Watch({400, 200}).front().first, seen[0].first);
    EXPECT_NE(BackBuffer.At(400, 200), seen[1].first);
}

}  // namespace
}  // namespace vanteris
