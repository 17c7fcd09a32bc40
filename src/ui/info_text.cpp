/*
 * Lays a narration's panel and text over a running screen and takes them off again. Showing copies
 * the background first, so that a later hide can put it back if asked.
 */
#include "ui/info_text.h"

#include "base/settings.h"
#include "engine/dirty_rects.h"
#include "engine/sound/sound.h"
#include "rules/messages/texts.h"
#include "ui/ecran.h"

namespace vanteris {
namespace {

constexpr Point PanelAt = {70, 265};
constexpr Point TextAt = {320, 300};
constexpr int WrapWidth = 430;
constexpr int LineStep = 15;
constexpr TextLook Look = {Font::Popup, Align::Centre, WideHalo, 15};

}  // namespace

void InfoText::ShowInfoText(std::string_view messageId, bool speak) {
    if (bTexteVoixOffCreation) {
        RemovePanel();
        savedBackground = std::make_unique<ScreenBuffer>(BackgroundBuffer);
        panel = screen.AddImage(LoadSprite("INTER\\MenuInfoTexte.spr"), 0, PanelAt);
        text = screen.AddWrappedText(ifnTexteMsg(messageId), TextAt, WrapWidth, LineStep, Look);
        screen.SetInteractive(text, false);
    }
    // Outside the test above: the voice plays even when the option keeps the text off the screen.
    if (speak) PlayVoice(messageId);
}

void InfoText::HideInfoText(bool restore) {
    if (!panel) return;
    RemovePanel();
    // Must come before the redraw below, which would otherwise still show the later background.
    if (restore) BackgroundBuffer = *savedBackground;
    savedBackground.reset();
    screen.Update();
    screen.Draw();
}

void InfoText::RemovePanel() {
    screen.RemoveWidget(text);
    screen.RemoveWidget(panel);
    AddFullScreenDirty();
}

}  // namespace vanteris
