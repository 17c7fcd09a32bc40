/*
 * Shows the saved games in a scrolling list and lets the player pick one to load or delete.
 * ListSavedGames supplies the entries, the ScrollingList maps the eight rows to them, and FillRows
 * and Select bring the widgets in line with those two. Loading happens after the page has closed:
 * LoadGamePage first saves the running game into AutoFolder, runs the page, then resumes whatever
 * Chosen returns.
 */
#include "screens/flow/saved_games_page.h"

#include <array>
#include <tuple>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/text.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/common/scrolling_list.h"
#include "state/partie.h"
#include "state/saved_game.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/popups.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr int Rows = 8;
constexpr int NameX = 50;
constexpr int TurnX = 600;
constexpr int HeadsY = 100;
constexpr int RowY(int row) { return 160 + 30 * row; }
// Names start at x 50, so the widest ends at 490 and leaves 110 pixels for the turn, which grows
// leftwards from 600.
constexpr int WidestName = 440;
constexpr Point TitleAt = {320, 50};
constexpr Point LeaveAt = {320, 440};
constexpr Point DeleteAt = {160, 440};
constexpr Point LoadAt = {480, 440};
// Almost on top of the list's down arrow, so the button shows only while the list is frozen.
constexpr Point DeselectAt = {320, 410};
constexpr ScrollingList::Layout ListLayout = {.rows = Rows, .upAt = {300, 130}, .downAt = {300, 410}};

struct SavedGame {
    std::string name;
    // Below zero once read, the game is finished.
    std::optional<int> turn = {};  // read when its row first shows
};

std::vector<SavedGame> ListSavedGames() {
    std::vector<SavedGame> games;
    for (const std::string& name : ListGameFolders()) {
        // AutoFolder holds the copy LoadGamePage makes to come back to, so it is not offered. A
        // folder without a saved-game file is passed over too.
        if (!EqualsIgnoringCase(name, AutoFolder) && FileExists(SavedGamePath(name))) games.push_back({name});
    }
    return games;
}

// Reading a header overwrites where the player stands, and the running game must not notice.
int ReadTurn(std::string_view slot) {
    // A tuple of references, so that assigning to it writes all nine globals.
    auto standing =
        std::tie(cInter, iSelDieu, iSelBulle, iSelNode, iSelPop, iSelVille, iObsAzim, iObsTang, iObsRoll);
    // The lambda takes its arguments by value, which makes this a copy. Copying `standing` itself
    // would only copy the references, and nothing would be restored.
    const auto kept = std::apply([](auto... values) { return std::tuple(values...); }, standing);
    Partie scratch;
    ifnLectureEntetePartie(scratch, SavedGamePath(slot));
    standing = kept;
    return scratch.iCptTour;
}

class SavedGamesPage : public Ecran {
public:
    SavedGamesPage() {
        SetBackground(NightSky);
        AddText(UiText(TxtSavedGames), TitleAt, CentredText(Font::Large));
        AddText(UiText(TxtColumnGame), {NameX, HeadsY}, {Font::Medium, Align::Left});
        AddText(UiText(TxtColumnTurn), {TurnX, HeadsY}, {Font::Medium, Align::Right});
        for (int row = 0; row < Rows; ++row) {
            names[row] = AddTextButton("", {NameX, RowY(row)}, {Font::Large, Align::Left});
            turns[row] = AddText("", {TurnX, RowY(row)}, {Font::Medium, Align::Right});
        }
        FillRows();
        Select(std::nullopt);
    }

    // A finished game counts as none.
    const SavedGame* Chosen() const {
        // An empty turn compares below 0, so an unread game does not count either. The pointer
        // leads into `games` and holds until that list is replaced or the page goes.
        return selected && games[*selected].turn >= 0 && !bQuitter && !bSortieEcran ? &games[*selected]
                                                                                    : nullptr;
    }

private:
    int HelpTopic() const override { return InterMenuPrincipal; }

    void OnEscape() override { Leave(); }

    void OnEvent() override {
        // Load merely closes the page, as LoadGamePage does the rest. On a finished game Chosen is
        // null and the click does nothing.
        if (lastMessage == platform::MsgRightDown || Clicked(leave) || (Clicked(load) && Chosen()))
            return Leave();
        if (Clicked(erase)) return DeleteSelected();
        if (Clicked(deselect)) return Select(std::nullopt);
        for (int row = 0; row < Rows; ++row) {
            if (Clicked(names[row])) return Select(list.EntryOf(row));
        }
    }

    void OnFrame() override {
        if (list.Update()) FillRows();
    }

    void FillRows() {
        for (int row = 0; row < Rows; ++row) {
            const std::optional<int> entry = list.EntryOf(row);
            SetText(names[row], entry ? FittedText(games[*entry].name, WidestName, Font::Large) : "");
            SetText(turns[row], entry ? DescribeTurn(games[*entry]) : "");
        }
    }

    static std::string DescribeTurn(SavedGame& game) {
        // Kept in the entry, so scrolling back to a row does not read the file again.
        if (!game.turn) game.turn = ReadTurn(game.name);
        return *game.turn < 0 ? UiText(TxtGameFinished) : Format("%d", *game.turn);
    }

    // While a game is selected the list is frozen and the names take no clicks, so the choice
    // changes only through the buttons that replace Leave.
    void Select(std::optional<int> entry) {
        selected = entry;
        list.Freeze(entry.has_value());
        SetVisible(leave, !entry);
        for (const WidgetId button : {erase, load, deselect}) SetVisible(button, entry.has_value());
        SetTextColour(load, Chosen() ? OwnColour : HalfGlow);
        for (int row = 0; row < Rows; ++row) {
            const int colour = !entry || list.EntryOf(row) == entry ? OwnColour : HalfGlow;
            SetTextColour(names[row], colour);
            SetTextColour(turns[row], colour);
            SetInteractive(names[row], !entry);
        }
    }

    void DeleteSelected() {
        if (AskChoice(*this, "ER000501") != Answer::First) return;
        DeleteGameFolder(games[*selected].name);
        games = ListSavedGames();
        // The old index may lie past the end of the shorter list, so it is dropped before anything
        // uses it. The rows are filled last, from the new count and position.
        Select(std::nullopt);
        list.SetCount(static_cast<int>(games.size()));
        list.ScrollTo(0);
        FillRows();
        if (games.empty()) Leave();
    }

    // Must stay declared before `list`, whose initialiser takes its size.
    std::vector<SavedGame> games = ListSavedGames();
    std::optional<int> selected;
    ScrollingList list{*this, ListLayout, static_cast<int>(games.size())};
    std::array<WidgetId, Rows> names;
    std::array<WidgetId, Rows> turns;
    WidgetId leave = AddTextButton(UiText(TxtLeave), LeaveAt, LargeButton);
    WidgetId erase = AddTextButton(UiText(TxtDelete), DeleteAt, LargeButton);
    WidgetId load = AddTextButton(UiText(TxtLoad), LoadAt, LargeButton);
    WidgetId deselect = AddTextButton(UiText(TxtCancel), DeselectAt, LargeButton);
};

}  // namespace

void LoadGamePage() {
    const bool saved = GameIsRunning() && fnSauvegardePartie(AutoFolder, false);
    SavedGamesPage page;
    page.Run();
    const SavedGame* chosen = page.Chosen();
    // A failed load may have spoilt the running game, so the copy is resumed, provided there was a
    // game and its save succeeded. `chosen` points into `page`, which must still be alive here.
    if (chosen && !ResumeGame(chosen->name) && saved) ResumeGame(AutoFolder);
}

}  // namespace vanteris
