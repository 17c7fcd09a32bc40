// Joining a game by its host's address, which is also the way back after a lost connection.

#include "base/settings.h"
#include "net/bridge.h"
#include "net/client.h"
#include "net/session.h"
#include "rules/messages/texts.h"
#include "screens/common/look.h"
#include "screens/common/running_game.h"
#include "screens/entries.h"
#include "screens/network/paged_screen.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/popups.h"

namespace vanteris {
namespace {

constexpr Point UpperNoticeAt = {320, 100};
constexpr Point EmblemAt = {320, 250};
constexpr Point LowerNoticeAt = {320, 300};
constexpr int NoticeWidth = 600;
constexpr int NoticeLineStep = 18;
constexpr Point ConnectAt = {320, 360};

constexpr Point AcceptAt = {160, 420};
constexpr Point SettingsCancelAt = {480, 420};
constexpr int EntrySize = 200;

// Each page runs its own frame loop and returns the page to show next; Run strings them together
// until one returns None or the screen is being left.
class EcranConnexion : public PagedScreen {
public:
    void Run() override {
        // Already online, the player is coming back to a game, so the settings in memory serve
        // again and the first two pages are skipped.
        Page page = bModeEnLigne ? Page::Connect : Page::Service;
        while (page != Page::None && !Leaving()) {
            page = page == Page::Service    ? ServicePage()
                   : page == Page::Settings ? SettingsPage()
                                            : ConnectPage();
        }
        // Going back to the main menu ends the online mode; any other way out keeps it on.
        bModeEnLigne = cInterSuivant != InterMenuPrincipal;
    }

private:
    enum class Page { None, Service, Settings, Connect };

    Page ServicePage() {
        OpenPage(TxtOnlineService);
        AddNotice("PUB00101", UpperNoticeAt);
        AddNotice("PUB00201", LowerNoticeAt);
        const WidgetId emblem = AddImageButton(LoadSprite("INTER\\Agorium.spr"), {0, 1, 1}, EmblemAt);
        const WidgetId connect = AddButton({TxtConnect, ConnectAt});
        const WidgetId cancel = AddButton({TxtCancel, CancelAt});
        while (NextFrame() && !Cancelled(cancel)) {
            if (Clicked(connect)) return Page::Settings;
            if (Clicked(emblem)) {
                // Qualified, because the method of the same name hides the address. Opening it
                // also ends the screen.
                platform::OpenWebPage(vanteris::ServicePage);
                break;
            }
        }
        return Page::None;
    }

    void AddNotice(std::string_view message, Point at) {
        SetInteractive(
            AddWrappedText(ifnTexteMsg(message), at, NoticeWidth, NoticeLineStep, CentredText(Font::Small)),
            false);
    }

    Page SettingsPage() {
        OpenPage(TxtJoinGame);
        // The fields come one at a time, and a false one skips the rest. Each answer is stored at
        // once, so giving up later keeps it in memory, but the settings are written only after
        // Accept.
        const bool accepted =
            Fill({TxtServerAddress, {320, 150}, {320, 180}, EntrySize}, szAdresseIPServeur) &&
            Fill({TxtGodName, {320, 230}, {320, 260}, NameSize}, szNomDieu) &&
            Fill({TxtPassword, {320, 290}, {320, 320}, EntrySize, Echo::Masked}, szMotDePasse) &&
            Fill({TxtGameName, {320, 350}, {320, 380}, EntrySize}, szNomPartieServeur) &&
            Choose({{TxtAccept, AcceptAt}, {TxtCancel, SettingsCancelAt}}) == TxtAccept;
        if (!accepted) return Page::None;
        WriteSettings();
        return Page::Connect;
    }

    Page ConnectPage() {
        OpenPage(TxtWaitingForHost);
        ShowSeat(szNomPartieServeur);
        const WidgetId cancel = AddButton({TxtCancel, CancelAt});
        if (!fnDemarreReseau()) return Page::None;
        fnEnvoiInternet();
        SilenceNarration();

        while (NextFrame()) {
            // Neither giving up the seat nor going to the wizard returns from here: both ask to
            // leave, and the next NextFrame ends the loop.
            if (Cancelled(cancel)) GiveUpSeat();
            if (iPhaseReseau == PhaseLoginRefuse) return LoginRefused();
            if (iPhaseReseau == PhaseNouveauTour) LeaveForWizard();
        }
        // A whole game, when it comes, ends the screen by itself.
        if (!bSortieEcran || !bPartieReseau) return Page::None;
        // It was the game's arrival that raised the flag. Left up, it would end the screen before
        // a page that TakeUpGame returns could show.
        bSortieEcran = false;
        return TakeUpGame();
    }

    Page TakeUpGame() {
        // No turn has been played yet, so the player still has a god to create.
        if (PartieEnCours.iCptTour == 0) {
            LeaveForWizard();
            return Page::None;
        }
        if (!pMemDieu) return LoginRefused();
        // A god that has never been anywhere has no screen to come back to.
        const bool placed = cInterSuivant != InterAucun && cInterSuivant != 0;
        // A god with no flux is let through only on its way to the defeat screen. With flux 40 and
        // a known screen, both tests pass and cInterSuivant stays as it came.
        if (!placed || (pMemDieu->iFluxDivin == 0 && cInterSuivant != InterDefaite)) {
            DiscardGame();
            MessageBoxTimed(*this, "ER000701");
            return Page::Service;
        }
        // Catches a negative flux as well, whatever screen the god was last on.
        if (pMemDieu->iFluxDivin <= 0) Leave(InterDefaite);
        return Page::None;
    }

    Page LoginRefused() {
        // The game goes before the question, so either answer starts from a clean state. Going
        // back to the settings proposes the values entered before.
        DiscardGame();
        RemoveAllWidgets();
        return AskChoice(*this, "ER000601") == Answer::First ? Page::Settings : Page::None;
    }
};

}  // namespace

void ExecuteConnexion() { Execute<EcranConnexion>(); }

}  // namespace vanteris
