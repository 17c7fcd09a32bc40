/*
 * Lets the player step through a numbered list of things and returns the one accepted. Browse
 * builds the widgets, shows entry 0 and stays in the loop, where OnFrame turns presses on the
 * arrows into TurnTo and OnEvent ends the loop on accept or cancel. TurnTo hands the entry to the
 * caller's function, which can draw with ShowPicture, ShowObject and ShowCost. Mount comes before
 * Browse, as it sets the background and checks the sprites.
 */
#include "screens/common/carousel.h"

#include <array>

#include "base/text.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/primitives.h"
#include "screens/common/divine_pictures.h"
#include "screens/common/look.h"
#include "screens/common/narration.h"
#include "screens/common/reserve_gauge.h"
#include "screens/common/title.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr std::array<int, 6> CommandX = {90, 150, 208, 387, 450, 510};
constexpr int CommandY = 431;
constexpr Point TitleAt = {320, 20};
constexpr Point CostAt = {320, 420};
constexpr Point ObjectAt = {320, 250};
// One pixel in from the left of Window and three down from its top; both end at x 406 and y 375.
constexpr Rect Cushion = {237, 129, 169, 246};
constexpr Rgb CushionColour = {140, 4, 50};

}  // namespace

SpritePtr LoadCommandSprite() { return LoadSprite("INTER\\engcreat.spr"); }

WidgetId AddCommand(Ecran& screen, const SpritePtr& sprite, Command command, std::string_view help) {
    constexpr int Count = CommandX.size();
    const int frame = static_cast<int>(command);
    // The sprite holds three runs of six frames, one run for each button state. Accept is 3, so it
    // takes frames 3, 9 and 15 and stands at x 387.
    return screen.AddImageButton(sprite, {frame, frame + Count, frame + 2 * Count},
                                 {CommandX[frame], CommandY}, {.help = help});
}

bool Carousel::Mount() { return SetBackground("INTER\\creafond.mvq") && commands && windowFrame; }

std::optional<int> Carousel::Browse(const Offer& offer, const std::function<void(int)>& show) {
    offered = offer;
    present = show;
    repeat = Period(offer.repeat);
    accepted = false;

    previous = AddCommand(*this, commands, Command::Previous);
    next = AddCommand(*this, commands, Command::Next);
    accept = AddCommand(*this, commands, Command::Accept, UiText(TxtItemOk));
    if (offer.cancellable) cancel = AddCommand(*this, commands, Command::Cancel, UiText(TxtItemCancel));
    costLine = AddText("", CostAt, {Font::Small, Align::Centre, WideHalo, WhiteGlow});
    AddReserveGauge(*this);
    if (offer.title) const Title title(*this, UiText(*offer.title), TitleAt, Font::Large);
    // Comes after the arrows and the cost line are added, since it sets the arrows' visibility and
    // the caller's function may write the cost.
    TurnTo(0);
    if (!offer.narration.empty()) Narrate(*this, offer.narration);

    ResetInput();
    Stay();
    Loop();
    RemoveAllWidgets();
    // The function may refer to the caller's locals, so it is not kept beyond this call.
    present = nullptr;
    return accepted ? std::optional(shown) : std::nullopt;
}

void Carousel::TurnTo(int entry) {
    shown = entry;
    // Without wrapping, an arrow that leads nowhere is hidden: of 5 entries, entry 0 has no
    // previous and entry 4 no next.
    SetVisible(previous, offered.wraps || shown > 0);
    SetVisible(next, offered.wraps || shown + 1 < offered.count);
    present(shown);
}

void Carousel::OnEvent() {
    // Escape leaves without passing here, so it does not count as accepting.
    accepted = Clicked(accept);
    if (accepted || Clicked(cancel)) Leave();
}

void Carousel::OnFrame() {
    if (Leaving() || !(offered.repeat > 0 ? PressRepeats(repeat) : LeftPressed())) return;
    // 1 over the next arrow, -1 over the previous one, 0 anywhere else.
    const int step = IsUnderCursor(next) - IsUnderCursor(previous);
    // Adding the count keeps the remainder from going negative: back from 0 of 5 gives (0 - 1 + 5)
    // % 5 = 4. Without wrapping the result may be out of range, and is then ignored below.
    const int entry = offered.wraps ? (shown + step + offered.count) % offered.count : shown + step;
    if (step == 0) {
        OnOtherPress();
    } else if (entry >= 0 && entry < offered.count) {
        TurnTo(entry);
    }
}

void Carousel::ShowPicture(std::string_view file) {
    DrawSpriteFrame(LoadSprite(file), BackgroundBuffer, Window.x, Window.y, 0);
    FrameWindow();
}

void Carousel::ShowObject(int number) {
    // Wipes out the object shown before, which would otherwise remain around the new one.
    FillRect(BackgroundBuffer, Cushion, CushionColour);
    DrawSpriteFrame(LoadObjectPicture(number), BackgroundBuffer, ObjectAt.x, ObjectAt.y, 0);
    FrameWindow();
}

void Carousel::FrameWindow() {
    // Drawn last, so that the frame lies over the picture's borders.
    DrawSpriteFrame(windowFrame, BackgroundBuffer, Window.x, Window.y, 0);
    AddDirtyRect(Window);
}

void Carousel::ShowCost(int cost) { SetText(costLine, CostText(cost)); }

std::string CostText(int cost) { return Format("%s : %d", UiText(TxtCost), cost); }

}  // namespace vanteris
