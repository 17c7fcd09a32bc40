#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/blend.h"
#include "support/sprite_file.h"
#include "support/ui.h"
#include "ui/fonts.h"

namespace vanteris {
namespace {

using test::BlockSprite;
using TextFit = test::UiTest;

// The faults found, each reduced to the part of its sentence that names the kind.
std::vector<std::string> Kinds(const std::vector<std::string>& faults) {
    constexpr std::string_view KindsOfFault[] = {"which reaches the edge of the picture",
                                                 "reaches the edge of the picture",
                                                 "runs into \"",
                                                 "runs past the edge",
                                                 "hidden in part",
                                                 "cut by the edge of its box",
                                                 "halo that leaves the box",
                                                 "cut off by the rim"};
    std::vector<std::string> kinds;
    for (const std::string& fault : faults) {
        const auto named = [&](std::string_view kind) { return fault.find(kind) != std::string::npos; };
        const auto* kind = std::ranges::find_if(KindsOfFault, named);
        if (kind != std::end(KindsOfFault)) kinds.emplace_back(*kind);
    }
    return kinds;
}

using Kind = std::vector<std::string>;

TEST_F(TextFit, EachKindOfFaultIsFoundAndTheScreenIsLeftAsItWas) {
    struct Case {
        const char* what;
        std::function<void(test::BareScreen&)> lay;
        Kind expected;
    };
    const SpritePtr plate = BlockSprite(1, 100, 30);
    const SpritePtr pond = BlockSprite(1, 300, 100);
    const Case cases[] = {
        {"alone in the middle",
         [](auto& s) {
             s.AddText("Middle", {300, 200});
         },
         {}},
        {"at the left edge",
         [](auto& s) {
             s.AddText("Edge", {1, 200});
         },
         {"reaches the edge of the picture"}},
        {"past the bottom",
         [](auto& s) {
             s.AddText("Low", {300, 476});
         },
         {"reaches the edge of the picture"}},
        {"over another text",
         [](auto& s) {
             s.AddText("First words", {300, 200});
             s.AddText("Second", {310, 204});
         },
         {"runs into \""}},
        {"one above another, apart",
         [](auto& s) {
             s.AddText("First words", {300, 200});
             s.AddText("Second", {300, 220});
         },
         {}},
        {"inside its plate",
         [&](auto& s) {
             s.AddImage(plate, 0, {200, 200});
             s.AddText("Held", {210, 214});
         },
         {}},
        {"half off its plate",
         [&](auto& s) {
             s.AddImage(plate, 0, {200, 200});
             s.AddText("Sticking out", {280, 214});
         },
         {"runs past the edge"}},
        {"on a plate at the top edge",
         [&](auto& s) {
             s.AddImage(plate, 0, {200, 2});
             s.AddText("Held", {210, 16});
         },
         {"which reaches the edge of the picture"}},
        // A lit place under its name runs on to the bottom edge, far from the letters.
        {"in the middle of a plate that runs on to the edge",
         [&](auto& s) {
             s.AddImage(pond, 0, {170, 380});
             s.AddText("Held", {250, 420});
         },
         {}},
        {"near the edge, on a plate that runs on to it",
         [&](auto& s) {
             s.AddImage(pond, 0, {170, 380});
             s.AddText("Held", {250, 466});
         },
         {"which reaches the edge of the picture"}},
        // A plate that fits its text closely looks cut where it runs on to the edge, however far from the
        // letters.
        {"on a plate that the side edge cuts, far from the letters",
         [&](auto& s) {
             s.AddImage(plate, 0, {580, 200});
             s.AddText("Held", {590, 214});
         },
         {"which reaches the edge of the picture"}},
        {"on a box that covers smaller pictures",
         [&](auto& s) {
             s.AddImage(BlockSprite(1, 22, 22), 0, {230, 204});
             s.AddImage(plate, 0, {200, 200});
             s.AddText("Held", {210, 214});
         },
         {}},
        {"in a popup over the screen's texts",
         [](auto& s) {
             s.AddText("Beneath the popup", {300, 200});
             s.DisableAll();
             s.AddText("Popup", {305, 202});
         },
         {}},
        {"across a bar that is filled in part",
         [](auto& s) {
             s.AddBar({200, 190, 100, 40}, 30, 100, {255, 0, 0});
             s.AddText("30 %", {222, 210});
         },
         {}},
        {"half under a later picture",
         [&](auto& s) {
             s.AddText("Covered in part", {250, 214});
             s.AddImage(plate, 0, {280, 200});
         },
         {"hidden in part"}},
        {"wholly under a later picture",
         [&](auto& s) {
             s.AddText("Hid", {210, 214});
             s.AddText("Hid too", {212, 216});
             s.AddImage(plate, 0, {200, 200});
         },
         {}},
        {"with its halo at the top edge and against another halo, where its tiling puts them",
         [](auto& s) {
             s.AddText("High", {300, 14}, {.style = NarrowHalo});
             s.AddText("Below", {300, 36}, {.style = WideHalo});
         },
         {}},
        // The halo frames of the test are 30 pixels high, and the medium ones are drawn 22 above the pen.
        {"with a halo taller than its box",
         [](auto& s) {
             s.AddText("Medium", {300, 200}, {.font = Font::Medium, .style = NarrowHalo});
         },
         {"halo that leaves the box"}},
        {"cut by its scroll box",
         [](auto& s) {
             const WidgetId frame = s.AddScrollFrame({100, 100, 200, 40});
             s.AddToGroup(frame, s.AddText("Half a line", {120, 136}), 0);
         },
         {"cut by the edge of its box"}},
    };
    for (const Case& test : cases) {
        screen.RemoveAllWidgets();
        test.lay(screen);
        screen.RedrawAll();
        const ScreenBuffer shown = BackBuffer;
        EXPECT_EQ(Kinds(screen.MisplacedTexts()), test.expected) << test.what;
        EXPECT_TRUE(BackBuffer == shown) << test.what;
    }
}

// A row of a plate, of one colour and an opacity in 32nds.
struct PlateRow {
    Pixel colour;
    int opacity = 32;
};

// A plate of `rows` from the top down, centred on the pen, which lies 6 rows under its top.
SpritePtr PlateOfRows(int width, const std::vector<PlateRow>& rows) {
    test::FrameBytes frame{.width = width, .hotX = width / 2, .hotY = 6};
    for (const auto& [colour, opacity] : rows) {
        // Blended pixels hold their colour already weighed by their opacity.
        const Levels own = Unpack(colour);
        const Pixel weighed =
            Pack({own.red * opacity / 32, own.green * opacity / 32, own.blue * opacity / 32});
        Bytes& bytes = frame.rows.emplace_back();
        for (int left = width; left > 0; left -= 63) {  // runs of at most 63 pixels
            const int run = std::min(left, 63);
            bytes.push_back(static_cast<std::uint8_t>((opacity < 32 ? 0x80 : 0x40) + run));
            for (int x = 0; x < run; ++x) {
                if (opacity < 32) bytes.push_back(static_cast<std::uint8_t>(opacity));
                const Pixel pixel = opacity < 32 ? weighed : colour;
                bytes.insert(bytes.end(),
                             {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8)});
            }
        }
    }
    return ReadSprite(test::SpriteFile(SpriteRleBlend | SpritePixels16, {frame}));
}

// A heading's plate as it was drawn: bronze, with rims of `lowerRim` two rows wide along its top and bottom,
// `height` rows high.
SpritePtr PlateUnderAHeading(int height, Pixel lowerRim) {
    const Pixel gold = MakePixel(210, 162, 63), bronze = MakePixel(120, 84, 8);
    std::vector<PlateRow> rows(height, {bronze});
    std::fill_n(rows.begin(), 2, PlateRow{gold});
    std::fill_n(rows.end() - 2, 2, PlateRow{lowerRim});
    return PlateOfRows(460, rows);
}

// Half brightened, a heading's letters melt into a gold rim, so that "Name this people" read "Name this
// oeoole" where its plate ended at the feet of the p's. A rim in shadow keeps them whole, and a rim under no
// letter does no harm.
TEST_F(TextFit, DescendersOnTheRimOfTheirPlateAreCutOff) {
    UseShippedFonts();
    const Pixel gold = MakePixel(210, 162, 63), shadow = MakePixel(56, 40, 16);
    struct Case {
        const char* text;
        Font font;
        int plateHeight;  // as it was under each font: the descenders reached its last rows
        Pixel lowerRim;
        Kind expected;
    };
    const Case cases[] = {
        {"Name this people", Font::Medium, 25, gold, {"cut off by the rim"}},
        {"Nommez ce peuple", Font::Medium, 25, gold, {"cut off by the rim"}},
        {"Name this people", Font::Medium, 25, shadow, {}},
        {"Name this world", Font::Medium, 25, gold, {}},
        {"Give life to a people", Font::Large, 33, gold, {"cut off by the rim"}},
        {"Give life to a people", Font::Large, 33, shadow, {}},
    };
    for (const Case& test : cases) {
        screen.RemoveAllWidgets();
        screen.AddImage(PlateUnderAHeading(test.plateHeight, test.lowerRim), 0, {320, 200});
        screen.AddText(test.text, {320, 200}, {test.font, Align::Centre, NoHalo, 15});
        screen.RedrawAll();
        EXPECT_EQ(Kinds(screen.MisplacedTexts()), test.expected)
            << test.text << " on a plate " << test.plateHeight << " high";
    }
}

// Dark ink melts into a dark rim as light letters do into a gold one, but not into a soft edge of the
// plate's own colour, whatever lies behind it. A plate with no face clear of its edge, as a badge that hugs a
// dash, has no rim to tell apart.
TEST_F(TextFit, OnlyARimOfTheLettersToneCutsThemOff) {
    UseShippedFonts();
    const Pixel parchment = MakePixel(234, 216, 171), brown = MakePixel(60, 40, 20),
                black = MakePixel(8, 8, 8);
    const TextLook ink = {Font::Popup, Align::Centre, NoHalo, OwnColour};
    // The descenders of this ink reach the last of 21 rows.
    std::vector<PlateRow> darkRim(21, {parchment}), softEdge(21, {parchment});
    std::fill_n(darkRim.end() - 2, 2, PlateRow{brown});
    softEdge.back().opacity = 20;
    struct Case {
        const char* what;
        const char* text;
        TextLook look;
        SpritePtr plate;
        Kind expected;
    };
    const Case cases[] = {
        {"ink on a dark rim", "Name this people", ink, PlateOfRows(200, darkRim), {"cut off by the rim"}},
        {"ink on a soft edge", "Name this people", ink, PlateOfRows(200, softEdge), {}},
        {"a dash on a badge",
         "-",
         {Font::Small, Align::Centre, NoHalo, WhiteGlow},
         PlateOfRows(TextWidth("-", Font::Small) + 4, std::vector<PlateRow>(12, {black})),
         {}},
    };
    for (const Case& test : cases) {
        screen.RemoveAllWidgets();
        screen.AddImage(test.plate, 0, {320, 200});
        screen.AddText(test.text, {320, 200}, test.look);
        screen.RedrawAll();
        EXPECT_EQ(Kinds(screen.MisplacedTexts()), test.expected) << test.what;
    }
}

TEST_F(TextFit, HalosThatMeetTheEdgeOrEachOtherAreToldApart) {
    screen.AddText("High", {300, 14}, {.style = NarrowHalo});
    screen.AddText("Below", {300, 36}, {.style = WideHalo});
    screen.AddText("Apart", {300, 200}, {.style = WideHalo});
    screen.RedrawAll();
    std::vector<std::string> contacts;
    EXPECT_EQ(screen.MisplacedTexts(&contacts), std::vector<std::string>{});
    ASSERT_EQ(contacts.size(), 2U);
    EXPECT_NE(contacts[0].find("\"High\" at (300, 14) has its halo at the edge"), std::string::npos)
        << contacts[0];
    EXPECT_NE(contacts[1].find("\"Below\" at (300, 36) has its halo against that of \"High\""),
              std::string::npos)
        << contacts[1];
}

}  // namespace
}  // namespace vanteris
