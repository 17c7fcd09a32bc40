#include "screens/network/paged_screen.h"

#include <algorithm>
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

}  // namespace

PagedScreen::PagedScreen() {
    DiscardGame();
    SetBackground("INTER\\netwait.mvq");
}

void PagedScreen::OpenPage(UiString title) {
    RemoveAllWidgets();
    AddText(UiText(title), TitleAt, CentredText(Font::Large));
    ResetInput();
}

WidgetId PagedScreen::AddButton(const Button& button) {
    return AddTextButton(UiText(button.text), button.at);
}

WidgetId PagedScreen::AddLabel(UiString text, Point at) {
    return AddText(UiText(text), at, CentredText(Font::Small));
}

std::string PagedScreen::FittedValue(std::string_view text, Point at, int width) {
    constexpr int EdgeRoom = 10;
    const int room = 2 * (std::min(at.x, ScreenWidth - at.x) - EdgeRoom);
    return FittedText(text, width > 0 ? std::min(width, room) : room, ValueLook.font);
}

WidgetId PagedScreen::AddValue(std::string_view text, Point at, int width) {
    return AddText(FittedValue(text, at, width), at, ValueLook);
}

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
    return TxtCancel;
}

bool PagedScreen::Fill(const Field& field, std::string& value, bool (*acceptable)(std::string_view)) {
    AddLabel(field.label, field.labelAt);
    WidgetId refusal = AddText("", RefusalAt, CentredText(Font::Small));
    while (true) {
        const std::string entry = InputText(field.size, field.at, value, ValueLook, field.echo);
        if (PendingClose) {
            Quit();
            return false;
        }
        if (entry.empty()) continue;
        if (acceptable && !acceptable(entry)) {
            SetText(refusal, UiText(TxtNameRefused));
            continue;
        }
        value = entry;
        RemoveWidget(refusal);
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
