/*
 * Serves screens made of successive pages, each with its own loop around NextFrame instead of the
 * usual event handlers. OpenPage clears the last page, then Choose waits for a button and Fill for
 * a typed value. Texts of unknown length are cut to fit the background's art: RoomAt measures the
 * free width at a point through HalfRoom, and both AddValue and Fill keep to it.
 */
#include "screens/network/paged_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

#include "base/pump.h"
#include "base/settings.h"
#include "net/client.h"
#include "screens/common/running_game.h"
#include "state/partie.h"
#include "state/reseau.h"
#include "state/selection.h"
#include "ui/fonts.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point TitleAt = {320, 50};
constexpr Point RefusalAt = {320, 445};
constexpr Point SeatGameAt = {320, 200};
constexpr Point SeatGodAt = {320, 240};

// The pages' still strings eight worlds on a brass ring about its middle, and a text keeps inside the ring
// and clear of the worlds. The reach, angles and sizes are those that the still's art draws them with, the
// angles in degrees clockwise from straight up.
constexpr Point RingCentre = {320, 240};
constexpr int RingReach = 288;
constexpr int RingInside = RingReach - 2;  // the ring is 3 pixels wide
// Paired by index with WorldSizes, which are radii.
constexpr int WorldAngles[] = {55, 74, 103, 124, 236, 257, 286, 305};
constexpr int WorldSizes[] = {17, 25, 21, 15, 16, 24, 20, 18};
// Between a text and the ring or a world.
constexpr int ArtRoom = 8;

struct World {
    Point centre;
    int radius;
};

const std::vector<World>& Worlds() {
    static const std::vector<World> worlds = [] {
        std::vector<World> placed;
        for (std::size_t world = 0; world < std::size(WorldAngles); ++world) {
            const double angle = WorldAngles[world] * std::numbers::pi / 180;
            // Angles start at the top, so x takes the sine, and y subtracts the cosine because it
            // grows downwards. At 55 degrees the centre is (556, 75).
            const Point centre = {RingCentre.x + static_cast<int>(std::lround(RingReach * std::sin(angle))),
                                  RingCentre.y - static_cast<int>(std::lround(RingReach * std::cos(angle)))};
            placed.push_back({centre, WorldSizes[world]});
        }
        return placed;
    }();
    return worlds;
}

// Rounds down, and gives 0 for a row that misses the circle altogether.
int Root(int square) { return square > 0 ? static_cast<int>(std::sqrt(static_cast<double>(square))) : 0; }

// How far from `at` a text centred there may reach on either side, its glyphs filling the rows from `top` to
// `bottom`.
int HalfRoom(Point at, int top, int bottom) {
    int left = PictureMargin;
    int right = ScreenWidth - PictureMargin;
    // The ring is narrowest at the row farthest from its middle. For rows 192 to 208 that is 48
    // away: the root is 281, less 8 of room, so x runs from 47 to 593.
    const int fromMiddle = std::max(std::abs(top - RingCentre.y), std::abs(bottom - RingCentre.y));
    const int ring = Root(RingInside * RingInside - fromMiddle * fromMiddle) - ArtRoom;
    left = std::max(left, RingCentre.x - ring);
    right = std::min(right, RingCentre.x + ring);
    for (const auto& [centre, radius] : Worlds()) {
        // The rows between the world's centre and the text, or 0 when the centre lies level with
        // it.
        const int apart = std::max({top - centre.y, centre.y - bottom, 0});
        const int clear = radius + ArtRoom;
        if (apart >= clear) continue;
        // Half the width of the world's margin circle at the text's nearest row: a radius of 17
        // makes `clear` 25, and 15 rows away the reach is 20.
        const int reach = Root(clear * clear - apart * apart);
        if (centre.x > at.x)
            right = std::min(right, centre.x - reach);
        else
            left = std::max(left, centre.x + reach);
    }
    // The text is centred, so the tighter side limits both. Outside the ring the sides cross, and
    // the result is 0 rather than negative.
    return std::max(std::min(at.x - left, right - at.x), 0);
}

}  // namespace

PagedScreen::PagedScreen() {
    // A game still running is given up as soon as such a screen opens.
    DiscardGame();
    SetBackground("INTER\\netwait.mvq");
}

void PagedScreen::OpenPage(UiString title) {
    RemoveAllWidgets();
    AddText(UiText(title), TitleAt, CentredText(Font::Large));
    // The click or key that closed the last page must not act on this one.
    ResetInput();
}

WidgetId PagedScreen::AddButton(const Button& button) {
    return AddTextButton(UiText(button.text), button.at);
}

WidgetId PagedScreen::AddLabel(UiString text, Point at) {
    return AddText(UiText(text), at, CentredText(Font::Small));
}

int PagedScreen::RoomAt(Point at, Font font) {
    const Rect glyphs = TextRect("W", at.x, at.y, {font});
    return 2 * HalfRoom(at, glyphs.y, glyphs.y + glyphs.h - 1);
}

WidgetId PagedScreen::AddValue(std::string_view text, Point at, int width) {
    const int room = RoomAt(at, ValueLook.font);
    // A width of 0 or less means as much as the art allows.
    return AddText(FittedText(text, width > 0 ? std::min(width, room) : room, ValueLook.font), at, ValueLook);
}

// False means that the page must end its loop; a request to close the window is turned into Quit
// here.
bool PagedScreen::NextFrame() {
    if (Leaving()) return false;
    Refresh();
    PollEvents();
    if (CloseRequested()) Quit();
    return !Leaving();
}

bool PagedScreen::Cancelled(WidgetId cancel) const {
    return Clicked(cancel) || KeyPressed(platform::KeyEscape);
}

UiString PagedScreen::Choose(std::initializer_list<Button> buttons) {
    std::vector<std::pair<WidgetId, UiString>> choices;
    for (const Button& button : buttons) choices.emplace_back(AddButton(button), button.text);
    while (NextFrame() && !KeyPressed(platform::KeyEscape)) {
        for (const auto& [widget, text] : choices) {
            if (Clicked(widget)) return text;
        }
    }
    // Escape, closing and leaving all count as cancel, even if no such button was offered.
    return TxtCancel;
}

bool PagedScreen::Fill(const Field& field, std::string& value, bool (*acceptable)(std::string_view)) {
    AddLabel(field.label, field.labelAt);
    WidgetId refusal = AddText("", RefusalAt, CentredText(Font::Small));
    while (true) {
        const std::string entry =
            InputText(field.size, field.at, value, ValueLook, field.echo, RoomAt(field.at, ValueLook.font));
        // Tested before the entry, or an empty one would start the prompt again while the window
        // is closing.
        if (PendingClose) {
            Quit();
            return false;
        }
        // Asks again without a message. Until an entry is accepted, `value` is unchanged and is
        // what the prompt proposes.
        if (entry.empty()) continue;
        if (acceptable && !acceptable(entry)) {
            SetText(refusal, UiText(TxtNameRefused));
            continue;
        }
        value = entry;
        RemoveWidget(refusal);
        // Plain text takes the field's place, echoed the same way so that a password stays masked.
        AddValue(Echoed(value, field.echo), field.at);
        return true;
    }
}

void PagedScreen::ShowSeat(std::string_view game) {
    AddValue(game, SeatGameAt);
    AddText(szNomDieu, SeatGodAt, CentredText(Font::Small));
}

void PagedScreen::GiveUpSeat() {
    // It also empties the running game's folder, where a solo game lies until a seat is granted.
    if (iIdDieuReseau > 0) fnEnvoiAbandonDebut(PartieEnCours);
    // The notice to the host needs PartieEnCours, so it is sent before the game is discarded.
    DiscardGame();
    Leave();
}

void PagedScreen::LeaveForWizard() {
    SilenceNarration();
    bInterDirect = true;
    Leave(InterCreationDieu);
}

void PagedScreen::SilenceNarration() { bSonsVoixOffCreation = bTexteVoixOffCreation = false; }

}  // namespace vanteris
