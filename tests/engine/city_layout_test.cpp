/*
 * Checks how sprite lists and city layouts are read from a made-up game folder into global tables.
 * A list binds sprite ids to entries of SpriteFiles; a layout is then resolved through those
 * bindings, so lists must be loaded before the layout that needs them. Projection and sorting work
 * on the resulting CityObjects. Because the tables are global, the fixture empties them after each
 * test.
 */
#include "engine/city_layout.h"

#include <gtest/gtest.h>

#include <array>

#include "base/text.h"
#include "base/warnings.h"
#include "support/game_folder.h"
#include "support/mutate.h"
#include "support/sprite_file.h"

namespace vanteris::test {
namespace {

// Id 1 is bound twice, id 2 names the same file in capitals, id 3 lacks a frame, and id 4 has a
// tab, a double space and no anchor.
constexpr std::string_view TerrainList =
    "; id file frame x y\r\n"
    "1 art\\ground.spr 0 10 -20\r\n"
    "\r\n"
    "2 ART\\GROUND.SPR 0 77 77\r\n"
    "3 art\\ground.spr\r\n"
    "4\tart\\shared.spr  1\r\n"
    "1 art\\shared.spr 5 6 7\r\n";

// Each object is sprite id, X, Y and layer.
Bytes Layout(int count, const std::vector<std::array<int, 4>>& objects) {
    ByteWriter file;
    // Written as given, even when it disagrees with the objects that follow: the fixture's layout
    // announces nine and holds three.
    file.Int32(count);
    for (const auto& object : objects) {
        for (int field : object) file.Int32(field);
    }
    return file.Release();
}

class CityLayoutTest : public testing::Test {
protected:
    CityLayoutTest() {
        folder.Write("ART\\GROUND.SPR", SpriteFile(0x08, {{}}));
        folder.Write("ART\\SHARED.SPR", SpriteFile(0x08, {{}, {}}));
        folder.Write("TERRAINS\\T1\\SPRITES.DAT", TerrainList);
        // The second file is never written, to show that an id is bound even when its sprite
        // cannot be loaded.
        folder.Write("BAT\\B2\\SPRITES.DAT", "50 art\\shared.spr 0 1 2\n51 art\\absent.spr 0\n");
        folder.Write(LayoutPath, layout);
    }
    ~CityLayoutTest() override { Reset(); }

    static void Reset() {
        UnloadSpriteSets();
        SpriteMappings.clear();
        // Entries can outlive the sprites they held, to be used again, so they are cleared
        // separately.
        SpriteFiles.clear();
        ErrorText.reset();
    }

    static std::string Binding(int spriteId) {
        const int index = ifnRechSprite_Id(spriteId);
        if (index < 0) return "none";
        const SpriteMapping& m = SpriteMappings[index];
        return Format("%s %d %d %d", SpriteFiles[m.file].name, m.frame, m.anchorX, m.anchorY);
    }

    static constexpr std::string_view LayoutPath = "VILLES\\V1\\C2T3.DAT";
    // Sprite 9 is in neither list and must be skipped. The last layer, 0x10003, keeps only its low
    // 16 bits and becomes 3.
    const Bytes layout = Layout(9, {{1, 4, 0, 2}, {9, 0, 0, 0}, {50, -1001, 300, 0x10003}});
    GameFolder folder;
};

TEST_F(CityLayoutTest, TheFirstBindingOfAnIdAndTheFirstAnchorOfAFrameWin) {
    EXPECT_TRUE(ifnChargeTerrains(1));
    EXPECT_EQ(Binding(1), "ART\\GROUND.SPR 0 10 -20");
    // Ids 1 and 2 share frame 0 of one file, so the anchor 77 77 comes too late.
    EXPECT_EQ(Binding(2), "ART\\GROUND.SPR 0 10 -20");
    EXPECT_EQ(Binding(3), "none");
    EXPECT_EQ(Binding(4), "ART\\SHARED.SPR 1 0 0");
    EXPECT_EQ(SpriteFiles.size(), 2U);
}

TEST_F(CityLayoutTest, AFileStaysLoadedWhileAnyIdUsesIt) {
    ifnChargeTerrains(1);
    ifnChargeBatiments(2);
    const std::weak_ptr<const Sprite> ground = SpriteFiles[0].sprite;
    const std::weak_ptr<const Sprite> shared = SpriteFiles[1].sprite;

    // The old terrain bindings go even though the new list is missing. Ground loses its last user,
    // while shared is still held by id 50 of the buildings.
    EXPECT_FALSE(ifnChargeTerrains(7));
    EXPECT_EQ(ErrorText, "erreur ifnChargeTerrains TERRAINS\\T7\\SPRITES.DAT ");
    EXPECT_TRUE(ground.expired());
    EXPECT_FALSE(shared.expired());
    EXPECT_EQ(Binding(50), "ART\\SHARED.SPR 0 1 2");
    EXPECT_EQ(Binding(51), "ART\\ABSENT.SPR 0 0 0");

    ifnChargeTerrains(1);
    // Ground, shared and absent: three entries, as before the failed load.
    EXPECT_EQ(SpriteFiles.size(), 3U) << "the freed entry is used again";
    UnloadSpriteSets();
    EXPECT_TRUE(shared.expired());
    EXPECT_TRUE(SpriteMappings.empty());
}

TEST_F(CityLayoutTest, ALayoutIsMappedAfreshAtEveryLoad) {
    ifnChargeTerrains(1);
    // With the terrains alone, just sprite 1 is known; the buildings add sprite 50, and the same
    // file then gives two objects.
    EXPECT_EQ(ifnChargeVille(1, 2, 3), 1);
    ifnChargeBatiments(2);
    ASSERT_EQ(ifnChargeVille(1, 2, 3), 2);
    EXPECT_EQ(CityObjects[1].sCouche, 3);

    // Neither of these gets an anchor: the first is an inhabitant, though mapping 0 has the anchor
    // 10 -20, and the second has an image beyond the end of the table. Both land on the bare
    // projection, 38 13.
    CityObjects.push_back({.sX = 100, .sIdSprite = InhabitantSpriteId, .sImage = 0});
    CityObjects.push_back({.sX = 100, .sIdSprite = 1, .sImage = 900});
    fnProjetteObjetsVille();
    std::vector<std::pair<int, int>> places;
    places.reserve(CityObjects.size());
    for (const ObjetVille& object : CityObjects) places.emplace_back(object.sEcranX, object.sEcranY);
    EXPECT_EQ(places, (decltype(places){{1 + 10, 0 - 20}, {-279 + 1, -186 + 2}, {38, 13}, {38, 13}}));

    EXPECT_EQ(ifnChargeVille(1, 2, 4), 0);
    // A failed load leaves no objects of the previous city.
    EXPECT_TRUE(CityObjects.empty());
    EXPECT_EQ(ErrorText, "erreur ifnChargeVille VILLES\\V1\\C2T4.DAT ");
}

TEST_F(CityLayoutTest, FullTablesTakeNoMore) {
    // Each id brings a new file, and the files run out at 255, so the other 45 ids are not bound.
    for (int id = 0; id < 300; ++id) fnAjouteSprite(id, Format("F%d", id), 0, 0, 0);
    EXPECT_EQ(SpriteMappings.size(), 255U);
    // F0 already has its entry, so only the limit on mappings counts: 745 more fit, which makes
    // 1000.
    for (int id = 300; id < 1300; ++id) fnAjouteSprite(id, "F0", id, 0, 0);
    EXPECT_EQ(SpriteMappings.size(), 1000U);
    // One object more than a city takes.
    folder.Write(LayoutPath, Layout(6001, {6001, std::array{1, 0, 0, 0}}));
    EXPECT_EQ(ifnChargeVille(1, 2, 3), 6000);
}

TEST_F(CityLayoutTest, ObjectsAreDrawnByLayerThenDownwardThenLeftward) {
    const auto object = [](std::int16_t layer, std::int16_t y, std::int16_t x) {
        return ObjetVille{.sEcranX = x, .sEcranY = y, .sCouche = layer};
    };
    CityObjects = {object(200, 0, 0), object(2, 5, 1),      object(2, 5, 9),
                   object(2, -4, 0),  object(0x101, 99, 0), object(2, 5, 1)};
    CityDrawList = {0, 5, 1, 2, 3, 4};
    SortDrawList();
    // Only the low byte of the layer counts, so 0x101 sorts as 1 and comes first, and 200 comes
    // last. Within layer 2, y -4 precedes 5, then x 9 precedes 1. Objects 5 and 1 are equal and
    // keep the order they had in the list.
    EXPECT_EQ(CityDrawList, (std::vector{4, 3, 2, 5, 1, 0}));
}

TEST_F(CityLayoutTest, MutatedListsAndLayoutsGiveOnlyMappedObjects) {
    int kept = 0;
    for (unsigned seed = 0; seed < 400; ++seed) {
        Reset();
        folder.Write("TERRAINS\\T1\\SPRITES.DAT", Mutate(AsBytes(TerrainList), seed));
        folder.Write(LayoutPath, Mutate(layout, seed));
        ifnChargeTerrains(1);
        kept += ifnChargeVille(1, 2, 3);
        fnProjetteObjetsVille();
        for (const ObjetVille& object : CityObjects) {
            // The checked access also fails the test if an image lies outside the table.
            ASSERT_EQ(SpriteMappings.at(object.sImage).spriteId, object.sIdSprite) << seed;
        }
        UnloadSpriteSets();
        ASSERT_TRUE(SpriteMappings.empty()) << seed;
    }
    // Makes sure that enough damaged files still yielded objects for the loop to have tested
    // something.
    EXPECT_GT(kept, 20);
}

}  // namespace
}  // namespace vanteris::test
