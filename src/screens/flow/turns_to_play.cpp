/*
 * Asks how many turns to play in a row, then hands over to the end-of-turn screen. Run first sends
 * a player who has messages, and wants to read them, to their own screen. The answer travels in
 * the global iToursRestants, which stays at 0 when the player cancels.
 */
#include <array>

#include "engine/blitters.h"
#include "engine/dirty_rects.h"
#include "rules/messages/message_files.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/common/turn_outcome.h"
#include "screens/entries.h"
#include "state/dieu.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/popups.h"
#include "ui/text_box.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

struct TurnCount {
    UiString text;
    int turns;
};

// The buttons stand in this order, with cancel below them. Without a limit the count is -1, since
// 0 means that no turn is left.
constexpr auto Counts =
    std::to_array<TurnCount>({{TxtOneTurn, 1}, {TxtFiveTurns, 5}, {TxtTenTurns, 10}, {TxtUntilStopped, -1}});

constexpr Point EmblemAt = {320, 80};
// From y 160 to 280 for the four counts; index 4, at 320, is for cancel.
constexpr Point ButtonAt(int index) { return {320, 160 + 40 * index}; }

class EcranToursAJouer : public Ecran {
public:
    void Run() override {
        if (!pMemDieu) return DiscardGame();
        SetBackground(NightSky);
        // The question would hide most of the emblem, which therefore comes with the buttons.
        if (WantsToReadMessages()) return Leave(InterLivreMessages);
        // Painted into the background itself, so it comes after SetBackground, and the whole
        // screen must then be marked for redrawing.
        DrawSpriteFrame(LoadSprite(EmblemSprite), BackgroundBuffer, EmblemAt.x, EmblemAt.y, 0);
        AddFullScreenDirty();

        for (int i = 0; i < std::ssize(Counts); ++i)
            buttons[i] = AddTextButton(UiText(Counts[i].text), ButtonAt(i), LargeButton);
        cancel = AddTextButton(UiText(TxtCancel), ButtonAt(Counts.size()), LargeButton);
        fnSauveSelectionDieu(*pMemDieu);
        // Clears what an earlier run of turns may have left.
        iToursRestants = 0;
        Loop();
    }

private:
    bool WantsToReadMessages() {
        if (!ifnExisteMsg()) return false;
        // Set before the question, whose text can then name the god.
        VarMsg.szNomDieu = FittedToBox(pMemDieu->szNom.view());
        return AskChoice(*this, "ER000301") == Answer::First;
    }

    void OnEvent() override {
        if (Clicked(cancel)) return LeaveBack();
        for (std::size_t i = 0; i < Counts.size(); ++i) {
            if (!Clicked(buttons[i])) continue;
            // Set before leaving, as the next screen reads it to know whether to go on.
            iToursRestants = Counts[i].turns;
            Leave(EndOfTurnScreen());
        }
    }

    std::array<WidgetId, Counts.size()> buttons;
    WidgetId cancel;
};

}  // namespace

void ExecuteToursAJouer() { Execute<EcranToursAJouer>(); }

}  // namespace vanteris
