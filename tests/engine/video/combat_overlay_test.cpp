/*
 * Plays a sprite of three frames as a combat overlay and checks the pixel drawn, the rectangle
 * invalidated and the moment the clip ends. The fixture writes the sprite and resets the buffers
 * and the overlay, which are global and would carry over between tests. A test opens a kind, then
 * draws, invalidates and advances in that order.
 */
#include "engine/video/combat_overlay.h"

#include <gtest/gtest.h>

#include "engine/dirty_rects.h"
#include "engine/sprite.h"
#include "support/game_folder.h"

namespace vanteris {
namespace {

class CombatOverlayTest : public testing::Test {
protected:
    // Three frames of one pixel. Frame n has the colour n + 1 and lies n pixels left of the anchor.
    CombatOverlayTest() {
        ByteWriter sprite;
        sprite.Int16(SpritePixels16);
        sprite.Int16(3);
        // Offsets count from the offset table itself, at byte 4: its three entries take 12 bytes
        // and a frame takes 10, giving 12, 22 and 32.
        for (int frame = 0; frame < 3; ++frame) sprite.Int32(12 + 10 * frame);
        for (int frame = 0; frame < 3; ++frame) {
            for (int field : {1, 1, frame, 0, frame + 1}) sprite.Int16(field);
        }
        folder.Write("ANIM\\COMBAT\\AttObj6.spr", sprite.Written());
        BackBuffer.pixels.fill(0);
        ClipRect = {};
        ResetCombatOverlay();
    }

    static Rect Invalidated() {
        DirtyRects.clear();
        InvalidateCombatOverlay();
        return DirtyRects.at(0);
    }

    test::GameFolder folder;
};

TEST_F(CombatOverlayTest, PlaysOnceAtItsAnchorUnlessHeld) {
    OpenCombatOverlay(45, true);
    // While held, an advance reports true but stays on frame 0, which the loop below draws first.
    EXPECT_TRUE(AdvanceCombatOverlay());
    ReleaseCombatOverlayHold();
    for (int frame : {0, 1, 2, 0}) {
        DrawCombatOverlay(BackBuffer);
        EXPECT_EQ(BackBuffer.At(639 - frame, 479), frame + 1);
        EXPECT_EQ(Invalidated(), (Rect{639 - frame, 479, 1, 1}));
        EXPECT_EQ(AdvanceCombatOverlay(), frame != 2);
    }
}

TEST_F(CombatOverlayTest, AnUnknownKindKeepsTheLastPlaceAndAMissingSpriteForgetsIt) {
    for (const auto& [kind, place] :
         {std::pair{37, Rect{639, 479, 1, 1}}, {50, {639, 479, 1, 1}}, {38, {}}}) {
        // Opening 45 sets the place at once, without a draw, and that is the place kinds 37 and 50
        // keep.
        OpenCombatOverlay(45);
        OpenCombatOverlay(kind);
        DrawCombatOverlay(BackBuffer);
        EXPECT_EQ(BackBuffer.At(639, 479), 0);
        EXPECT_EQ(Invalidated(), place);
        EXPECT_FALSE(AdvanceCombatOverlay());
    }
}

}  // namespace
}  // namespace vanteris
