/*
 * Shows the main menu, either over a running game or with none behind it, and carries out the
 * player's choice. A running game is saved automatically on entry, under the screen that the
 * player came from, and Escape leads back there. A table describes the entries: those that merely
 * lead to another screen are handled alike, while the others are told apart by their text. Event
 * handlers mostly just leave the loop or change widgets; the page of saved games opens after the
 * loop has ended.
 */
#include <algorithm>
#include <array>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"
#include "engine/blitters.h"
#include "engine/sound/sound.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/entries.h"
#include "screens/flow/saved_games_page.h"
#include "state/reseau.h"
#include "state/saved_game.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/dispatcher.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

struct MenuItem {
    UiString text;
    Inter screen = InterAucun;  // where it leads, if that is all it does
};

// The position here fixes the row on the screen and the index in `buttons`. TxtLeave must stay
// last, because the quit question is placed under the last entry and keeps that button lit.
constexpr auto Items = std::to_array<MenuItem>({
    {TxtNewGame, InterNouvellePartie},
    {TxtResume},
    {TxtSavedGames},
    {TxtMultiplayer, InterReseau},
    {TxtMenuOnline},
    {TxtOptions, InterOptions},
    {TxtUpdate},
    {TxtCredits, InterCredits},
    {TxtIntroduction, InterIntro},
    {TxtLeave},
});

constexpr Point ItemAt(int index) { return {320, 80 + 25 * index}; }
// Forty pixels below the last entry: ten entries put that one at 80 + 25 * 9 = 305, so the answers
// stand at 345.
constexpr Point QuitYesAt = {160, ItemAt(Items.size() - 1).y + 40};
constexpr Point QuitNoAt = {480, QuitYesAt.y};
constexpr Point OrnamentAt = {320, 0};
constexpr Point VersionAt = {635, 465};
constexpr Point UptimeAt = {5, 5};

std::string UpdatePagePath() { return GamePath(Format("LOCAL\\L%d\\MiseAJour.htm", cLangue)); }

// The network entries depend on bMultiJoueurs and the update entry on its page being there; all
// others can always be chosen.
bool IsAvailable(const MenuItem& item) {
    if (item.text == TxtMultiplayer || item.text == TxtMenuOnline) return bMultiJoueurs;
    return item.text != TxtUpdate || FileExists(UpdatePagePath());
}

std::string DescribeUptime() {
    const std::uint32_t seconds = (platform::Ticks() - StartTick) / 1000;
    std::string text = "Elapsed time : ";
    // Larger units appear only once they are reached, and the remainders keep each within its
    // range: 90,061 seconds give 1 day, 1 hour, 1 minute and 1 second.
    if (seconds >= 86'400) text += Format("%d days, ", seconds / 86'400);
    if (seconds >= 3'600) text += Format("%2d hours, ", seconds / 3'600 % 24);
    if (seconds >= 60) text += Format("%02d minutes, ", seconds / 60 % 60);
    return text + Format("%02d seconds", seconds % 60);
}

// The pages that the menu itself opens are in the history too, but are no way back into the game.
std::int8_t ScreenBeforeMenu() {
    // Goes back through the history by at most its own length, so it ends even if every screen in
    // it is one to skip. Entries without a screen hold InterAucun, which is therefore skipped as
    // well.
    for (std::size_t steps = 0; steps < acPileInter.size(); ++steps) {
        fnRetourInter();
        if (cInterSuivant != InterConnexion &&
            std::ranges::count(Items, cInterSuivant, &MenuItem::screen) == 0)
            return cInterSuivant;
    }
    return cInterSuivant = InterHautLieu;
}

class EcranMenuPrincipal : public Ecran {
public:
    EcranMenuPrincipal() {
        for (int i = 0; i < std::ssize(Items); ++i)
            buttons[i] = AddTextButton(UiText(Items[i].text), ItemAt(i));
        UpdateButtons();
        if (cDebug > 0) uptime = AddText("", UptimeAt);
        SetBackground(NightSky);
        DrawSpriteFrame(LoadSprite("INTER\\menu.spr"), BackgroundBuffer, OrnamentAt.x, OrnamentAt.y, 0);
    }

    void Run() override {
        // There is no way back into this game, as after an abandoned wizard: the other players must not wait.
        if (bPartieReseau && bInterDirect) DiscardGame();
        if (!bInterDirect && GameIsRunning()) {
            // The game is saved as standing on the screen that the player came from.
            cInter = ScreenBeforeMenu();
            fnSauvegardePartie(AutoFolder, false);
        } else {
            StopEffects();
        }
        Loop();
        if (savedGamesWanted) LoadGamePage();
    }

private:
    int HelpTopic() const override { return InterMenuPrincipal; }

    void OnEscape() override {
        // With bInterDirect set there is no screen to return to, and Escape does nothing.
        if (!bInterDirect) Leave(cInter);
    }

    void OnEvent() override {
        if (Clicked(version)) return Leave(InterCredits);
        if (Clicked(quitYes)) return Quit();
        if (Clicked(quitNo)) return WithdrawQuestion();
        for (std::size_t i = 0; i < Items.size(); ++i) {
            if (Clicked(buttons[i])) return Choose(Items[i]);
        }
    }

    void OnFrame() override {
        if (uptime && uptimeStep.Due()) SetText(uptime, DescribeUptime());
    }

    void Choose(const MenuItem& item) {
        if (item.screen != InterAucun) {
            Leave(item.screen);
        } else if (item.text == TxtResume) {
            // If the automatic save is missing or cannot be resumed, the menu simply stays open.
            if (FileExists(SavedGamePath(AutoFolder)) && ResumeGame(AutoFolder)) Leave();
        } else if (item.text == TxtSavedGames) {
            savedGamesWanted = true;
            Leave();
        } else if (item.text == TxtUpdate) {
            platform::OpenLocalPage(UpdatePagePath());
        } else if (item.text == TxtLeave) {
            AskBeforeQuitting();
        }
    }

    void Enable(WidgetId button, bool enabled) {
        SetInteractive(button, enabled);
        SetTextColours(button, enabled ? ButtonStates{} : DisabledColours);
    }

    void UpdateButtons() {
        for (std::size_t i = 0; i < Items.size(); ++i) Enable(buttons[i], IsAvailable(Items[i]));
    }

    // The last button stays lit, as the question.
    void AskBeforeQuitting() {
        // While the question stands, only its two answers can be clicked.
        for (const WidgetId button : buttons) Enable(button, false);
        SetTextColour(buttons.back(), OwnColour);
        quitYes = AddTextButton(UiText(TxtYes), QuitYesAt, LargeButton);
        quitNo = AddTextButton(UiText(TxtNo), QuitNoAt, LargeButton);
    }

    void WithdrawQuestion() {
        RemoveWidget(quitYes);
        RemoveWidget(quitNo);
        // Availability is worked out afresh, so entries that were disabled before the question
        // stay disabled.
        UpdateButtons();
    }

    WidgetId version = AddText(ProductVersion, VersionAt, {.align = Align::Right});
    std::array<WidgetId, Items.size()> buttons;
    WidgetId quitYes;
    WidgetId quitNo;
    // Set only at a debug level above zero; OnFrame tests it before updating the text.
    WidgetId uptime;
    Period uptimeStep{1'000};
    bool savedGamesWanted = false;
};

}  // namespace

void ExecuteMenuPrincipal() { Execute<EcranMenuPrincipal>(); }

}  // namespace vanteris
