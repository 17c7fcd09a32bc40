// Hosting or joining a game of the local network, up to its start.

#include <algorithm>
#include <array>
#include <vector>

#include "base/settings.h"
#include "base/text.h"
#include "net/bridge.h"
#include "net/client.h"
#include "net/host.h"
#include "net/messages.h"
#include "net/session.h"
#include "screens/common/running_game.h"
#include "screens/common/scrolling_list.h"
#include "screens/entries.h"
#include "screens/network/paged_screen.h"
#include "state/partie.h"
#include "ui/fonts.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// Walks a player through hosting or joining a game, page by page. Run holds the current page, and
// the function for that page draws it, loops over its frames and returns the page to show next, so
// navigation is by return value. The loops learn what the other side does from the network
// globals, chiefly iMsgReseau and iPhaseReseau, which they read after NextFrame. Both list pages
// share `rows` and refresh it through ShowRows. The host's path ends in HostLobbyPage and the
// client's in ClientLobbyPage, and from either a started game leaves for the wizard.
constexpr Point FirstChoiceAt = {320, 180};
constexpr Point SecondChoiceAt = {320, 250};

constexpr Point AddressLabelAt = {320, 340};
constexpr Point AddressAt = {320, 370};
constexpr Point HostAcceptAt = {220, 430};
constexpr Point HostCancelAt = {400, 430};

constexpr int Rows = 8;
// Row 0 is at 120 and row 7 at 330, so the eight rows stay between the two points of GameList at
// 90 and 362.
constexpr Point GameRowAt(int row) { return {320, 120 + 30 * row}; }
constexpr ScrollingList::Layout GameList = {Rows, {320, 90}, {320, 362}};
constexpr Point JoinStatusAt = {320, 200};
constexpr Point JoinLabelAt = {320, 350};
constexpr Point JoinNameAt = {320, 380};

// The players on the left, the game's facts on the right, each in its half.
constexpr int LobbyColumnWidth = 220;
constexpr Point PlayerRowAt(int row) { return {200, 120 + 25 * row}; }
constexpr ScrollingList::Layout PlayerList = {Rows, {200, 92}, {200, 326}};
// Centred on 440 and 220 wide, this column spans 330 to 550. The players' column around 200 spans
// 90 to 310, which leaves a gap of 20.
constexpr Point LobbyFactAt(int line) { return {440, 120 + 25 * line}; }
constexpr Point StartAt = {160, 420};
constexpr Point HostLobbyCancelAt = {480, 420};
constexpr Point ClientLobbyCancelAt = {340, 420};

constexpr int NbBullesReseau = 42;
// Also the time a game has to answer: one that stays silent between two calls is dropped at the
// second.
constexpr std::uint32_t CallPeriod = 3'000;

// The games of the local network, by name.
class ServerList {
public:
    struct Game {
        std::string name;
        std::string address;
        // An entry is built only from an answer, so Hear's `{name, address}` relies on this
        // default to mark the game as alive.
        bool answered = true;  // the last call
    };

    // The list's entry numbers index this vector. They hold only until the next Call or Hear,
    // which may erase or sort.
    const std::vector<Game>& Games() const { return games; }

    // A game stays listed while it answers, so that no row vanishes under the mouse.
    void Call() {
        // The order matters: games silent since the last call go first, then the rest are marked
        // silent, then the new call is sent. With the first two steps swapped, every call would
        // empty the list.
        std::erase_if(games, [](const Game& game) { return !game.answered; });
        for (Game& game : games) game.answered = false;
        fnEnvoiListeServeurs();
    }

    // A name stands for one game, whatever its case: "Alpha" and "ALPHA" from two addresses share
    // an entry. The first to answer after a call sets it, and later answers of that round are
    // ignored, so the address does not flip under the player.
    void Hear(const std::string& name, const std::string& address) {
        const auto known = std::ranges::find_if(
            games, [&](const Game& game) { return EqualsIgnoringCase(game.name, name); });
        if (known != games.end()) {
            // No sorting is needed here, because the new name differs at most in case and the sort
            // key ignores case.
            if (!known->answered) *known = {name, address};
        } else if (games.size() < MostGames) {
            games.push_back({name, address});
            SortServerList();
        }
    }

private:
    // Once this many are listed, new names are dropped, but known games can still renew their
    // entries.
    static constexpr std::size_t MostGames = 512;

    void SortServerList() {
        std::ranges::sort(games, {}, [](const Game& game) { return ToUpper(game.name); });
    }

    std::vector<Game> games;
};

class EcranReseau : public PagedScreen {
public:
    void Run() override {
        bModeEnLigne = false;
        // Both tests are needed. HostLobbyPage returns Page::Role even after a start, and without
        // Leaving() the role page would then discard the game that has just begun.
        for (Page page = Page::Mode; page != Page::None && !Leaving();) page = Show(page);
    }

private:
    enum class Page { None, Mode, Role, Host, ServerList, HostLobby, ClientLobby };

    Page Show(Page page) {
        switch (page) {
            case Page::Mode: return ModePage();
            case Page::Role: return RolePage();
            case Page::Host: return HostPage();
            case Page::ServerList: return ServerListPage();
            case Page::HostLobby: return HostLobbyPage();
            // Only ClientLobby gets here, since Run stops before it would show None.
            default: return ClientLobbyPage();
        }
    }

    Page ModePage() {
        OpenPage(TxtNetworkMode);
        const UiString choice = Choose(
            {{TxtLocalNetwork, FirstChoiceAt}, {TxtOnlineService, SecondChoiceAt}, {TxtCancel, CancelAt}});
        // Leave does not end this function: it goes on to return None, which closes Run's loop.
        if (choice == TxtOnlineService) Leave(InterConnexion);
        return choice == TxtLocalNetwork ? Page::Role : Page::None;
    }

    // Every page that gives up comes back here, which hangs up.
    Page RolePage() {
        DiscardGame();
        OpenPage(TxtNetworkRole);
        switch (
            Choose({{TxtHostGame, FirstChoiceAt}, {TxtJoinGame, SecondChoiceAt}, {TxtCancel, CancelAt}})) {
            case TxtHostGame: return Page::Host;
            case TxtJoinGame: return Page::ServerList;
            default: return Page::Mode;
        }
    }

    Page HostPage() {
        OpenPage(TxtHostTitle);
        // Without a network the player goes back at once, before any question is asked.
        if (!fnDemarreReseau()) return Page::Role;
        AddLabel(TxtLocalAddress, AddressLabelAt);
        AddValue(szAdresseLocale, AddressAt);

        std::string game;
        // The steps run in order, and the first that fails skips the others. The game's name stays
        // in a local until Accept, while the god's name goes straight into the global szNomDieu.
        if (!Fill({TxtGameName, {320, 100}, {320, 150}, NameSize}, game, IsNetworkName) ||
            !Fill({TxtGodName, {320, 220}, {320, 270}, NameSize}, szNomDieu, IsNetworkGodName) ||
            Choose({{TxtAccept, HostAcceptAt}, {TxtCancel, HostCancelAt}}) == TxtCancel)
            return Page::Role;

        // The new game is initialised before its fields are filled, and the host is entered as a
        // player last, after iNbDieux has been set to 0.
        fnInitPartie(PartieEnCours);
        PartieEnCours.iNbBullesMax = NbBullesReseau;
        PartieEnCours.iNbDieux = 0;
        PartieEnCours.szNomPartie = game;
        bServeur = true;
        fnEnvoiServeur(game, szNomDieu);
        ifnInscritJoueur(PartieEnCours, HostPlayerName, szNomDieu);
        return Page::HostLobby;
    }

    Page HostLobbyPage() {
        OpenPage(TxtWaitingForPlayers);
        // What the host must tell those who join by address.
        AddLabel(TxtGameName, LobbyFactAt(0));
        AddValue(PartieEnCours.szNomPartie, LobbyFactAt(1), LobbyColumnWidth);
        AddLabel(TxtLocalAddress, LobbyFactAt(3));
        AddValue(szAdresseLocale, LobbyFactAt(4), LobbyColumnWidth);
        // The rows start empty and stay in place; ShowRows changes only their text.
        for (int row = 0; row < Rows; ++row) rows[row] = AddValue("", PlayerRowAt(row));
        ScrollingList list(*this, PlayerList);
        const WidgetId start = AddButton({TxtStartGame, StartAt});
        const WidgetId cancel = AddButton({TxtCancel, HostLobbyCancelAt});

        while (NextFrame() && !Cancelled(cancel) && iPhaseReseau != PhaseConnexionFermee) {
            if (Clicked(start)) {
                // The first turn goes out before the screen is left. The rest of this pass still
                // runs, and the next NextFrame ends the loop.
                ifnEnvoiPremierTour();
                LeaveForWizard();
            }
            // The tighter of two limits: if the picture leaves 180 beside the narrowest row, names
            // are cut at 180, and if it leaves 300, they are cut at 220.
            const int room = std::min(LobbyColumnWidth, ListRoom(PlayerRowAt, ValueLook.font));
            std::vector<std::string> players = NomsDieuxInscrits();
            // Only this local copy is shortened; the registered names keep their full length.
            for (std::string& player : players) player = FittedText(player, room, ValueLook.font);
            ShowRows(list, players);
        }
        return Page::Role;
    }

    Page ServerListPage() {
        // Join can come back here after it has called a host, so that connection is dropped before
        // the network is started again.
        LeaveNetworkGame();
        if (!fnDemarreReseau()) return Page::Role;
        const std::optional<std::string> address = ChooseGame();
        return address ? Join(*address) : Page::Role;
    }

    std::optional<std::string> ChooseGame() {
        OpenPage(TxtJoinGame);
        for (int row = 0; row < Rows; ++row) rows[row] = AddTextButton("", GameRowAt(row));
        ScrollingList list(*this, GameList);
        const WidgetId cancel = AddButton({TxtCancel, CancelAt});
        const WidgetId searching = AddLabel(TxtLookingForGames, JoinStatusAt);

        ServerList servers;
        // The first call goes out before the loop, so that the list need not wait a whole period
        // for its first answers.
        servers.Call();
        Period calls(CallPeriod);
        while (NextFrame() && !Cancelled(cancel)) {
            // Clicks are matched before Hear and Call run, while the entries are still those drawn
            // in the last frame. Done after them, a click could return the address of a neighbour
            // that had moved into the row.
            for (int row = 0; row < Rows; ++row) {
                const std::optional<int> entry = list.EntryOf(row);
                if (entry && Clicked(rows[row])) return servers.Games()[*entry].address;
            }
            if (iMsgReseau == VtServeurLocal) servers.Hear(szNomPartieServeur, szAdresseIPServeur);
            if (calls.Due()) servers.Call();

            std::vector<std::string> lines;
            // The lines keep the order of Games(), so one entry number serves for the text and for
            // the address.
            for (const auto& game : servers.Games()) lines.push_back(GameLine(game.name, game.address));
            ShowRows(list, lines);
            // The hint comes back if every listed game falls silent.
            SetVisible(searching, lines.empty());
        }
        return std::nullopt;
    }

    // Asks for a name until the host takes one.
    Page Join(const std::string& address) {
        OpenPage(TxtJoinGame);
        fnEnvoiClient(address);
        AddLabel(TxtGodName, JoinLabelAt);
        const WidgetId status = AddText("", JoinStatusAt, CentredText(Font::Small));
        // The host is called once, above. Each turn of this loop offers it one name, and a refusal
        // starts the next turn.
        while (true) {
            const std::string name = InputText(NameSize, JoinNameAt, "", ValueLook, Echo::Plain,
                                               RoomAt(JoinNameAt, ValueLook.font));
            // An empty entry gives up this host and returns to the list.
            if (name.empty()) return Page::ServerList;
            szNomDieu = name;
            SetText(status, UiText(TxtWaitingForHost));
            fnEnvoiClientPret(name);
            // A frame must pass before the message is tested. Otherwise the refusal of the last
            // name could still stand in iMsgReseau and reject the new one unheard.
            do {
                if (!NextFrame() || KeyPressed(platform::KeyEscape)) return Page::Role;
                if (iPhaseReseau == PhaseParametresCharges) return Page::ClientLobby;
            } while (iMsgReseau != VtNomRefuse);
            SetText(status, UiText(TxtNameRefused));
        }
    }

    Page ClientLobbyPage() {
        OpenPage(TxtWaitingForHost);
        ShowSeat(PartieEnCours.szNomPartie);
        const WidgetId cancel = AddButton({TxtCancel, ClientLobbyCancelAt});
        while (NextFrame()) {
            // The start is tested first, so it wins over a cancel in the same frame.
            if (iMsgReseau == VtDebutTour) {
                LeaveForWizard();
            } else if (Cancelled(cancel)) {
                GiveUpSeat();
            }
        }
        return Page::None;
    }

    // Every row of a list is as wide as the narrowest, so that an entry keeps its line as the list scrolls.
    static int ListRoom(Point (*rowAt)(int), Font font) {
        // Takes the smallest room over all the rows: with 400, 380 and 420, each row gets 380.
        int width = ScreenWidth;
        for (int row = 0; row < Rows; ++row) width = std::min(width, RoomAt(rowAt(row), font));
        return width;
    }

    // A listed game's name gives way to its address, which is what a player who joins by address types.
    static std::string GameLine(const std::string& name, const std::string& address) {
        // The address is measured first and the name gets the rest: where the rows have 400 and
        // the tail takes 150, the name is cut to 250.
        const std::string tail = Format(" (%s)", address);
        return FittedText(name, ListRoom(GameRowAt, Font::Medium) - TextWidth(tail, Font::Medium),
                          Font::Medium) +
               tail;
    }

    void ShowRows(ScrollingList& list, const std::vector<std::string>& lines) {
        // The count is set before Update and the rows are read after it, so that EntryOf answers
        // for the present lines.
        list.SetCount(static_cast<int>(lines.size()));
        list.Update();
        for (int row = 0; row < Rows; ++row) {
            const std::optional<int> entry = list.EntryOf(row);
            const std::string line = entry ? lines[*entry] : "";
            // This runs every frame, so a row is set only when its text has changed.
            if (line != GetText(rows[row])) SetText(rows[row], line);
        }
    }

    // Holds plain values in the host's lobby and text buttons in the list of games. OpenPage
    // removes the widgets, so the numbers are good only for the page that filled them.
    std::array<WidgetId, Rows> rows;
};

}  // namespace

void ExecuteReseau() { Execute<EcranReseau>(); }

}  // namespace vanteris
