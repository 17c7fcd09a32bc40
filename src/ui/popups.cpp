/*
 * Runs the popups that hold the player: messages, help, timed subtitles, choices and animations.
 * They poll and draw the screen in loops of their own, so the caller's loop stands still until
 * they return. The help functions only build a message number and end in the common message popup,
 * and both kinds of animation share one playing loop.
 */
#include "ui/popups.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "engine/video/video.h"
#include "rules/messages/texts.h"
#include "state/pouvoir.h"
#include "state/race.h"
#include "ui/ecran.h"
#include "ui/text_box.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point SubtitleCorner = {105, 290};
constexpr Point QuestionCorner = {170, 87};
constexpr Point AnswersCorner = {170, 260};
constexpr int PowerHelpY = 30;

// Open message popups that dim the screen.
int PopupDepth = 0;

// Adds the text as a widget, measures it and removes it before anything is drawn. Line step and
// look must be those of the boxes, or the height would not match.
int WrappedHeight(Ecran& screen, std::string_view text, int width) {
    WidgetId measure = screen.AddWrappedText(text, {}, width, BoxLineStep, BoxTextLook());
    const int height = screen.GetHeight(measure);
    screen.RemoveWidget(measure);
    return height;
}

Rect PlacePopup(Ecran& screen, std::string_view text, PopupPlace place) {
    Rect box = {place.x, place.y, std::clamp(place.width, 20, 600), 0};
    // Measured at the clamped width, since the wrapping, and so the height, depends on it.
    box.h = std::clamp(WrappedHeight(screen, text, box.w), 20, 300);
    // A box that would leave the margins is centred on that axis alone: 400 wide at x 250 it would
    // end at 650, beyond 610, so x is replaced and y is kept.
    if (box.x < 10 || box.x + box.w > 610) box.x = (ScreenWidth - box.w) / 2;
    if (box.y < 20 || box.y + box.h > 320) box.y = (ScreenHeight - box.h) / 2;
    return box;
}

// The screen must not take the click or the key that ended a popup for its own. A close request stays.
void ForgetDismissal(Ecran& screen) {
    if (!screen.CloseRequested()) screen.ResetInput();
}

void ShowHelp(Ecran& screen, std::string_view family, int number, PopupPlace place) {
    // Family "HRA" with number 7 gives "HRA00701".
    MessagePopupById(screen, Format("%s%03d01", family, number), place);
}

PopupPlace NearTheTop(PopupPlace place) {
    // Only a place left centred is moved. A box taller than 290 would pass 320 from here, so
    // `PlacePopup` centres it again.
    if (place.y == Centred) place.y = PowerHelpY;
    return place;
}

bool AnyPress(const Ecran& screen) {
    return screen.lastMessage == platform::MsgLeftDown || screen.lastMessage == platform::MsgRightDown ||
           screen.typedChar != 0;
}

// Plays to the end, unless `skip`, which is asked after every poll, says otherwise.
template <class Skip>
void PlayInBackground(Ecran& screen, std::string_view animation, Skip skip) {
    // The frames go into the background, so the widgets of the screen stay drawn over them.
    OpenAnimation(animation, BackgroundBuffer);
    screen.ResetInput();
    screen.HideMouseCursor();
    Period frame(AnimFramePeriod);
    // The order of the two tests matters: while no frame is due, the loop goes on without touching
    // the animation. The next frame is taken only when the period has passed, and a result of 0 or
    // less ends the loop.
    while (!frame.Due() || NextAnimationFrame(BackgroundBuffer) > 0) {
        screen.Update();
        screen.Draw();
        screen.PollEvents();
        if (skip()) break;
    }
    CloseAnimation();
}

}  // namespace

void MessagePopup(Ecran& screen, std::string_view text, PopupPlace place, PopupManner manner) {
    const Rect inner = PlacePopup(screen, text, place);
    // Popups can nest, so only the outermost one disables the screen and enables it again. With
    // two open the depth goes 1, 2, 1, 0, and the inner one closing at 1 leaves the screen
    // disabled.
    if (manner.dim && PopupDepth++ == 0) screen.DisableAll();
    TextBox box(screen);
    box.SetupRect(inner, std::string(text));
    screen.ResetInput();
    bool wait = manner.wait;
    // The body runs at least once, so a popup that does not wait is still drawn.
    do {
        // F4 and the letter s share the close request's code, and close the popup too.
        if (screen.PollEvents() &&
            (screen.lastKey == CloseRequest || screen.lastKey == platform::KeyEscape)) {
            wait = false;
        }
        const BoxEvent::Kind event = box.Update().kind;
        // Scrolling keeps the popup open; any other event of the box ends it.
        if (event != BoxEvent::None) wait = event == BoxEvent::Scrolled;
        screen.Refresh();
    } while (wait);
    if (manner.dim && --PopupDepth == 0) screen.EnableAll();
    ForgetDismissal(screen);
}

void MessagePopupById(Ecran& screen, std::string_view messageId, PopupPlace place) {
    MessagePopup(screen, ifnTexteMsg(messageId), place);
}

void ShowHelpHPA(Ecran& screen, const Pouvoir& power, PopupPlace place) {
    ShowHelp(screen, "HPA", power.iIdent, NearTheTop(place));
}

void ShowHelpHPU(Ecran& screen, const Pouvoir& power, PopupPlace place) {
    ShowHelp(screen, "HPU", power.iIdent, NearTheTop(place));
}

void ShowHelpHRA(Ecran& screen, const DefRace& race, PopupPlace place) {
    ShowHelp(screen, "HRA", race.iIdent, place);
}

void ShowHelpHIC(Ecran& screen, int item, PopupPlace place) { ShowHelp(screen, "HIC", item, place); }

void ShowHelpHEC(Ecran& screen, int screenNumber, PopupPlace place) {
    ShowHelp(screen, "HEC", screenNumber, place);
}

void MessageBoxTimed(Ecran& screen, std::string_view messageId, std::uint32_t timeout,
                     std::string_view animation) {
    screen.DisableAll();
    TextBox box(screen);
    box.SetupPreset(SubtitleCorner, ifnTexteMsg(messageId), BoxPreset::Subtitle);
    const Period shown(timeout);
    // `NoTimeout` leaves the subtitle up until the player acts or the animation ends.
    const auto timedOut = [&] { return timeout != NoTimeout && shown.Elapsed(); };
    if (animation.empty()) {
        screen.ResetInput();
        do {
            screen.PollEvents();
            box.Update();
            screen.Update();
            screen.Draw();
        } while (!screen.CloseRequested() && !AnyPress(screen) && !timedOut());
        ForgetDismissal(screen);
    } else {
        PlayInBackground(screen, animation, [&] {
            // Here the time limit removes only the text. The animation plays on until its end or a
            // press.
            if (timedOut()) box.Clear();
            return AnyPress(screen);
        });
    }
    screen.EnableAll();
}

std::optional<Answer> AskChoice(Ecran& screen, std::string_view messageId, int firstText, int secondText) {
    screen.DisableAll();
    TextBox question(screen);
    TextBox answers(screen, TextBox::Selectable);
    question.SetupPreset(QuestionCorner, ifnTexteMsg(messageId));
    answers.SetupPreset(AnswersCorner, std::array{UiText(firstText), UiText(secondText)});
    screen.ResetInput();
    std::optional<Answer> answer;
    // Leaving the screen also ends the wait, and the caller then gets no answer.
    while (!answer && !bSortieEcran) {
        screen.PollEvents();
        question.Update();
        const BoxEvent event = answers.Update();
        if (event.kind == BoxEvent::Chosen) answer = event.line == 0 ? Answer::First : Answer::Second;
        screen.Update();
        screen.Draw();
    }
    screen.ResetInput();
    screen.EnableAll();
    return answer;
}

void PlayAnimationModal(Ecran& screen, std::string_view animation) {
    PlayInBackground(screen, animation,
                     [&] { return AnyPress(screen) && screen.typedChar != platform::KeyEscape; });
    // Whatever key was typed last must not reach the calling screen, nor must an Escape that was
    // ignored here.
    screen.typedChar = 0;
    if (screen.lastKey == platform::KeyEscape) screen.lastKey = 0;
}

}  // namespace vanteris
