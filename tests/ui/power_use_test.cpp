/*
 * Follows a divine power from its choice to its effect, payment and animation. Pick leaves the
 * globals as the picker would, and RunView runs a minimal screen whose overlay prepares the use,
 * waits for the Ankh's answer and acts on it. Powers that need a second screen are tested by
 * entering that view, or its result, by hand between two runs. Animations are checked by recording
 * how one pixel changes over time.
 */
#include "support/mvq_streams.h"
#include "ui/ankh.h"
#include "ui/power_fixture.h"
#include "ui/power_overlay.h"

namespace vanteris {
namespace {

using namespace platform::headless;
using Pixels = std::vector<Pixel>;

// The least that a world screen does.
class View : public Ecran {
public:
    View() { ankh.UpdateAnkh(); }

    // Advance runs after Update, so an answer given in this frame is acted on before it is drawn.
    void Refresh() override {
        power.BeforeUpdate();
        Update();
        power.Advance();
        Draw();
    }

private:
    void OnEvent() override { ankh.Chosen(); }

    // Must be declared before the overlay, which is built with a reference to it.
    Ankh ankh{*this, cInter};
    PowerUseOverlay power{*this, ankh};
};

class PowerUseTest : public test::PowerTest {
protected:
    static void Ok() { Click(139, 466); }
    static void Cancel() { Click(79, 466); }

    // The use is prepared in its first two frames.
    void RunView(
        const std::function<void()>& act = [] {}, const std::function<void()>& watch = [] {}) {
        Script({[] {}, [] {}, act});
        // Copies the frame hook before replacing it, so Script has to come first. Watching before
        // the script step means that a pixel is read before the next input.
        machine.onFrame = [watch, script = machine.onFrame] { watch(), script(); };
        Execute<View>();
    }

    // Confirms, and gives the values that a pixel takes in turn.
    Pixels Watch(Point at) {
        Pixels seen;
        changeTicks.clear();
        RunView(Ok, [&] {
            const Pixel pixel = BackBuffer.At(at.x, at.y);
            // The pixel is taken to start at 0, so the background counts only when it comes back.
            if (pixel == (seen.empty() ? 0 : seen.back())) return;
            seen.push_back(pixel);
            changeTicks.push_back(platform::Ticks());
        });
        return seen;
    }

    std::vector<std::uint32_t> changeTicks;
};

TEST_F(PowerUseTest, AConfirmedPowerActsIsPaidByRankAndGivesTheSelectionBack) {
    Pick(PouvBouclier, InterBulleSphere);
    // The place selected at the moment of confirming is the target; afterwards the player's own
    // selection returns.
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
    // The cost is rank times price, 3 * 10 = 30, and having exactly that much is refused without
    // charge.
    player.iFluxDivin = 30;
    Pick(PouvBouclier, InterBulleSphere);
    RunView(Ok);
    EXPECT_EQ(iChoixAnkh, ChoixAnkhCoutNonCouvert);
    EXPECT_EQ(player.iFluxDivin, 30);
    EXPECT_TRUE(own.node->pLPouvPerm.empty());

    // One more is enough and leaves 1, below the sleep threshold of 2, so the god falls asleep.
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
    // Confirming only leads on to the percentage screen; nothing is paid yet.
    ASSERT_EQ(cInterSuivant, InterPourcentage);
    Enter(InterPourcentage);
    RunView(Cancel);
    EXPECT_EQ(cInterSuivant, InterNode);
    EXPECT_EQ(player.iFluxDivin, 1000);
    EXPECT_FALSE(PowerInUse());
    EXPECT_EQ(pszAideCible, "");  // or the next power would start with this one's hint
}

TEST_F(PowerUseTest, ACancelBeforeAnyPowerIsPickedLeavesTheSelection) {
    // A first cancelled use leaves a remembered selection behind, which the second cancel must not
    // bring back.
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
    // Stands in for the conversion screen: its answer is put in the globals before the view is
    // entered again.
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
    ASSERT_EQ(Watch({402, 102}), (Pixels{test::FrameColour(0), test::FrameColour(1), test::FrameColour(2),
                                         test::FrameColour(3), 0}));
    // From the start of the first frame to that of the fourth is three periods of 75 ms, with 9 ms
    // of slack each.
    EXPECT_NEAR(changeTicks[3] - changeTicks[0], 3 * 75, 3 * 9);
    EXPECT_TRUE(own.node->bDetruit);
}

TEST_F(PowerUseTest, SeveralVictimsShareTheFramesAndLeaveNoTrail) {
    // The first victim takes frames 0, 2 and 4, of which the second is too small to reach the watched pixel.
    const std::vector<FrameSize> frames = {{8, 8}, {8, 8}, {2, 2}, {8, 8}, {8, 8}, {8, 8}};
    folder.Write("ANIM\\POUVOIRS\\DestructionHeretiques.spr", test::BlockSpriteFile(frames));
    // Only the two heretics share the frames in turn; the pious one between them takes none.
    Populate({FoiHeretique, FoiPieux, FoiHeretique});
    Pick(PouvDestructHeret, InterVille);
    // The 0 in the middle shows that frame 0 was wiped before the smaller frame 2 was drawn.
    EXPECT_EQ(Watch({305, 105}), (Pixels{test::FrameColour(0), 0, test::FrameColour(4), 0}));
}

TEST_F(PowerUseTest, AFilmPlaysThroughInTheCityAndShowsOneFrameElsewhere) {
    std::vector<test::MvqChunk> film;
    for (const int grey : {5, 10, 15}) film.push_back({test::GreyMvqFrame(grey), {}});
    folder.Write("ANIM\\POUVOIRS\\deluge.MVQ", test::MvqFile(film));
    Pick(PouvDeluge, InterVille);
    const Pixels seen = Watch({400, 200});
    // Three greys and the background make four changes, so the first and last are three film
    // frames apart.
    ASSERT_EQ(seen.size(), 4u);  // and the background again
    EXPECT_GT(changeTicks[3] - changeTicks[0], 3u * 66);

    Pick(PouvDeluge, InterBulleSphere);
    EXPECT_EQ(Watch({400, 200}), (Pixels{seen[0], 0}));
}

}  // namespace
}  // namespace vanteris
