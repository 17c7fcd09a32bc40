// The shipped pictures of the god's own places fit the places that the screens give them.

#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/sprite.h"
#include "support/game_folder.h"
#include "ui/widgets.h"

namespace vanteris {
namespace {

class HolyPlacesArt : public testing::Test {
protected:
    HolyPlacesArt() { folder.UseShippedData(); }

    static int Frames(std::string_view name) { return GetSpriteInfo(LoadSprite(name)).frameCount; }

    test::GameFolder folder;
};

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The hub takes a press where a highlight is lit, so each must cover its whole area.
TEST_F(HolyPlacesArt, EveryHighlightOfTheHubCoversItsArea) {
    struct Area {
        int frame;
        Rect area;
        Point highlightAt;
    };
    constexpr Area Areas[] = {
        {0, {164, 298, 89, 39}, {104, 266}}, {1, {373, 298, 90, 39}, {327, 267}},
        {2, {297, 316, 31, 30}, {215, 287}}, {4, {289, 154, 47, 59}, {259, 133}},
        {5, {175, 166, 45, 49}, {125, 117}}, {6, {409, 166, 43, 45}, {367, 117}},
        {7, {281, 95, 64, 49}, {202, 52}},   {8, {292, 53, 43, 36}, {244, 19}},
        {9, {150, 379, 340, 101}, {0, 266}}, {10, {0, 0, 640, 60}, {0, 0}},
    };
    const SpritePtr highlights = LoadSprite("INTER\\hle.spr");
    EXPECT_EQ(GetSpriteInfo(highlights).frameCount, 11);
    for (const Area& area : Areas) {
        const SpriteFrame* frame = FindSpriteFrame(highlights, area.frame);
        ASSERT_NE(frame, nullptr) << area.frame;
        EXPECT_TRUE(Covers(PlaceFrame(*frame, area.highlightAt.x, area.highlightAt.y), area.area))
            << area.frame;
    }
}

// A cradle is drawn at its place, and the race portrait painted at that place must lie under it.
TEST_F(HolyPlacesArt, TheNurseryCradlesAreCentredOnTheirPlaces) {
    const SpritePtr cradles = LoadSprite("INTER\\nurse.spr");
    EXPECT_EQ(GetSpriteInfo(cradles).frameCount, 13);
    for (int place = 1; place <= 12; ++place) {
        const SpriteFrame* frame = FindSpriteFrame(cradles, place);
        ASSERT_NE(frame, nullptr) << place;
        const Rect drawn = PlaceFrame(*frame, 0, 0);
        EXPECT_LE(std::abs(drawn.x + drawn.w / 2), 1) << place;
        EXPECT_LE(std::abs(drawn.y + drawn.h / 2), 1) << place;
        EXPECT_TRUE(Covers(drawn, {-37, -37, 74, 74})) << place;
    }
}

// The sheet lays its console over the still at the corner, under the rank, the reserves and the powers.
TEST_F(HolyPlacesArt, TheGodsConsoleLiesUnderTheSheetsFigures) {
    const SpritePtr sprite = LoadSprite("DIEUX\\Console.spr");
    const SpriteFrame* console = FindSpriteFrame(sprite, 0);
    ASSERT_NE(console, nullptr);
    const Rect drawn = PlaceFrame(*console, 0, 0);
    EXPECT_TRUE(Covers(drawn, {10, 10, 190, 190}));   // the rank, the reserves' names and their bars
    EXPECT_TRUE(Covers(drawn, {10, 220, 310, 255}));  // the powers, with their arrows above and below
    EXPECT_LE(drawn.x + drawn.w, 400);                // the god's figure stays in sight
}

TEST_F(HolyPlacesArt, ThePantheonAndTheSheetHaveAFrameForEveryPlace) {
    EXPECT_EQ(Frames("INTER\\feu.spr"), 7 * 19);  // a row of fires for every two ranks
    EXPECT_GE(Frames("INTER\\pengend.spr"), 12);
    for (int portrait = 1; portrait <= 16; ++portrait) {
        EXPECT_GE(Frames(Format("DIEUX\\PDIEU%d.SPR", portrait)), 2) << portrait;
        EXPECT_GE(Frames(Format("DIEUX\\PSTATU%d.SPR", portrait)), 6) << portrait;
        EXPECT_GE(Frames(Format("DIEUX\\Obj%d.SPR", portrait)), 1) << portrait;
    }
}

}  // namespace
}  // namespace vanteris
