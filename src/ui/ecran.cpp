// A screen's life, its loop and its frame.

#include "ui/ecran.h"

#include <algorithm>
#include <utility>

#include "base/idle.h"
#include "base/pump.h"
#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "engine/primitives.h"
#include "engine/system_font.h"
#include "engine/ui_sprites.h"
#include "engine/video/video.h"
#include "state/screen_history.h"
#include "state/selection.h"

namespace vanteris {
namespace {

constexpr int CursorNormal = 0;
constexpr int CursorPressed = 2;

constexpr int HoverStepsBeforeTooltip = 7;
constexpr int TooltipMargin = 20;
constexpr int TooltipRise = 20;

constexpr std::size_t MostDebugLines = 50;
constexpr int DebugLineGap = 5;

// Head of a chain linked through `outerScreen`: a screen built while another exists goes in front
// of it.
Ecran* innermostScreen = nullptr;

}  // namespace

Ecran* CurrentScreen() { return innermostScreen; }

Ecran::Ecran()
    : mouseX(LastMouseMessage.X()),
      mouseY(LastMouseMessage.Y()),
      outerScreen(std::exchange(innermostScreen, this)) {
    DirtyRects.clear();
}

Ecran::~Ecran() {
    if (innermostScreen == this) innermostScreen = outerScreen;
}

void Ecran::Loop() {
    while (!Leaving()) RunFrame();
}

// `OnFrame` and `Refresh` run even when the poll found nothing, and also after a reaction has
// called `Leave`, so the last frame is still drawn.
void Ecran::RunFrame() {
    if (PollEvents()) {
        if (CloseRequested()) {
            OnCloseRequest();
        } else if (KeyPressed(platform::KeyEscape)) {
            OnEscape();
        } else {
            OnEvent();
        }
    }
    OnFrame();
    Refresh();
}

void Ecran::Leave(int next) {
    cInterSuivant = static_cast<std::int8_t>(next);
    Leave();
}

void Ecran::LeaveBack() {
    fnRetourInter();
    Leave();
}

void Ecran::Quit() {
    bQuitter = true;
    Leave();
}

bool Ecran::SetBackground(std::string_view still) {
    // Marked before the still is tried, so the screen is repainted even when the still is missing.
    AddFullScreenDirty();
    return ShowVideoStill(still);
}

void Ecran::DimBackground(int level) {
    ClipRect = {};
    // `BackBuffer` holds the last picture with its widgets but without the cursor, so no cursor is
    // frozen into the new background.
    BlitImageDarkened(ImageOf(BackBuffer), BackgroundBuffer, 0, 0, level);
    AddFullScreenDirty();
}

Rect Ecran::CursorRect() const {
    const SpriteFrame* frame = FindSpriteFrame(CursorSprite, CursorNormal);
    return frame ? PlaceFrame(*frame, mouseX, mouseY) : Rect{mouseX, mouseY, 0, 0};
}

void Ecran::AddDebugLine(std::string_view text) {
    if (debugLines.size() < MostDebugLines) debugLines.emplace_back(text);
}

void Ecran::Refresh() {
    Update();
    Draw();
}

void Ecran::Update() {
    // The tooltip comes first, so that what it marks dirty is restored in this same frame.
    UpdateTooltip();
    PropagateDirty();
    FlushDirtyRects();
}

void Ecran::UpdateTooltip() {
    const std::string_view help = HoveredHelp();
    if (help.empty() || leftHeld || lastMessage == platform::MsgMouseMove) {
        hoverCount = 0;
        return HideTooltip();
    }
    // `hoverCount` rises once per due `hoverStep`. Steps 1 to 6 return, step 7 falls through and
    // shows the tooltip, and from then on the first test returns, so it is shown only once per
    // hover.
    if (hoverCount == HoverStepsBeforeTooltip || !hoverStep.Due() || ++hoverCount < HoverStepsBeforeTooltip)
        return;

    const int width = LineWidthSmall(help);
    // Centred on the mouse but kept 20 pixels from the sides: at `mouseX` 30, a text 100 wide
    // would start at -20 and is moved to 20. For a text too wide for both margins, the right one
    // wins. Near the top edge it goes below the cursor instead of above.
    ShowTooltip({std::min(std::max(mouseX - width / 2, TooltipMargin), ScreenWidth - width - TooltipMargin),
                 mouseY < TooltipRise ? CursorRect().h + 10 : mouseY - TooltipRise});
}

void Ecran::Draw() {
    DrawWidgets(leftHeld);
    Present();
}

// The cursor and the debug lines never enter `BackBuffer`, so a fresh copy of it wipes them.
void Ecran::Present() const {
    IdleTick();
    ClipRect = {};
    DirtyRects.clear();
    CopyBufferToDib(BackBuffer);
    int y = 0;
    for (const std::string& line : debugLines) {
        DrawDibText(line, 0, y);
        y += GdiTextHeight(line) + DebugLineGap;
    }
    if (cursorShown) DrawSpriteOnDib(CursorSprite, leftHeld ? CursorPressed : CursorNormal, mouseX, mouseY);
    BlitDibToWindow();
}

}  // namespace vanteris
