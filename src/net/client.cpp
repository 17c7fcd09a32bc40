/*
 * Makes the host's world this player's own, at the start of a game, at each turn's results and on
 * a full reload. The handlers share one path: `Load` replaces `partie` from the received file,
 * `EnterLoadedWorld` clears what belonged to the old world and acknowledges, and `iPhaseReseau`
 * records how far the player has come. A handler that returns false makes the dispatcher close the
 * connection. The remaining functions each send the host or the network one line.
 */
#include "net/client.h"

#include <tuple>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "net/chat.h"
#include "net/duel.h"
#include "net/exchange.h"
#include "net/session.h"
#include "rules/messages/message_files.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/saved_game.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/dispatcher.h"
#include "ui/orders.h"
#include "ui/power_use.h"
#include "ui/screen_state.h"

namespace vanteris {
namespace {

// A game's header also holds the host's screen and its view of the universe, which are not ours.
bool Load(Partie& partie, std::string_view path, bool resultsAllowed) {
    // The header goes into a scratch game first, so a file without a readable header fails before
    // a loader touches `partie`. Its turn then picks the loader: with `resultsAllowed`, turn 3 is
    // read as results, while turn 0 needs the whole game.
    const std::string file = ExchangeFile(path);
    const auto view = std::tuple(cInter, iObsAzim, iObsTang, iObsRoll);
    Partie header;
    bool loaded = FileExists(file) && ifnLectureEntetePartie(header, file);
    if (loaded) {
        const bool partial = resultsAllowed && header.iCptTour > 0;
        loaded = partial ? ifnChargePartieResultats(partie, file) : ifnChargePartie(partie, file);
    }
    std::tie(cInter, iObsAzim, iObsTang, iObsRoll) = view;
    FileDelete(file);
    return loaded;
}

// Reads the lines in the order in which `fnEnvoiDebutPartie` writes them: god, bubble, network
// name. Numbers start at 1, so zero or less means no seat.
bool ReadSeat(std::string_view debutPath) {
    constexpr std::size_t LineCapacity = 100;
    const std::string path = ExchangeFile(debutPath);
    std::optional<File> file = FileOpen(path);
    if (!file) return false;
    const auto line = [&] { return FileReadLine(*file, LineCapacity).value_or(""); };
    iIdDieuReseau = LeadingInt(line());
    iNumBulleReseau = LeadingInt(line());
    szIdZELMJoueur = line();
    // `fnEnvoiAbandonDebut` names this copy: for god 3, DEBUT_3.TXT2.
    FileCopy(path, path + "2");
    return iIdDieuReseau > 0 && iNumBulleReseau > 0;
}

void AppendMessages(std::string_view messagesPath) {
    const std::string path = ExchangeFile(messagesPath);
    std::optional<File> file = FileExists(path) ? FileOpen(path) : std::nullopt;
    if (!file) return;
    std::string lines;
    while (const std::optional<std::string> line = FileReadLine(*file)) lines += *line + "\r\n";
    // The target file is chosen by `iSelDieu`, which must therefore already be the player's god.
    if (!lines.empty()) FileAppend(GamePath(MessageFileName(iSelDieu)), AsBytes(lines));
    FileDelete(path);
}

// Whatever the player was doing was done in a world that is gone.
void EnterLoadedWorld(std::string_view messagesPath) {
    FileDelete(GamePath(OrdersFile));
    bOrdresEnvoyes = false;
    cPhasePouvoir = PhaseRepos;
    bAnimPouvoir = false;
    ClearPendingOrder();
    OubliePointeursSelection();
    ifnRelitSelectionDieu();
    AppendMessages(messagesPath);
    bPartieReseau = true;
    SendLine({"VT_RESULTATS_RECUS"});
}

}  // namespace

void fnEnvoiListeServeurs() { SendLine({"VT_LISTE_SERVEURS"}); }

void fnEnvoiClient(std::string_view address) { SendLine({"VT_CLIENT", std::string(address)}); }

void fnEnvoiClientPret(std::string_view godName) { SendLine({"VT_CLIENT_PRET", std::string(godName)}); }

void fnEnvoiInternet() {
    SendLine({"VT_INTERNET", szAdresseIPServeur, szNomPartieServeur, szNomDieu, szMotDePasse});
}

void fnEnvoiAbandonDebut(const Partie& partie) {
    SendLine({"VT_ABANDON_DEBUT", NetworkPath(partie, Format("DEBUT_%d.TXT2", iIdDieuReseau))});
    ClearAutoGameFolder();
}

void ifnRecoitDebutPartie(Partie& partie, std::string_view debutPath, std::string_view paramsPath) {
    // The old world is emptied before anything is read, so a failure leaves an initialised game
    // and `PhaseEchec`. A bad seat also skips the parameters.
    fnInitPartie(partie);
    const bool loaded = ReadSeat(debutPath) && Load(partie, paramsPath, false);
    if (loaded) SendLine({"VT_DEBUT_PARTIE_RECU"});
    iPhaseReseau = loaded ? PhaseParametresCharges : PhaseEchec;
    bOrdresEnvoyes = bResultatsRecus = false;
    ClearAutoGameFolder();
}

bool ifnRecoitResultats(Partie& partie, std::string_view resultsPath, std::string_view messagesPath) {
    iPhaseReseau = PhaseResultats;
    // True here only keeps the connection open; nothing has been loaded.
    if (partie.iCptTour < 0) return true;
    // Must precede the load, while the gods of the meeting are still in `partie`.
    CallOffMeeting(partie);

    const bool loaded = Load(partie, resultsPath, true);
    iSelDieu = iIdDieuReseau;
    if (!loaded) return false;
    // Without its powers the world is unusable, so the data is asked for and the results stay
    // unacknowledged.
    if (partie.pLPouvoirs.empty()) {
        SendLine({"VT_RECHARGER_DATA"});
        iPhaseReseau = PhaseOrdresAttendus;
        return true;
    }
    if (partie.iCptTour <= 0) bInterDirect = true;
    EnterLoadedWorld(messagesPath);
    bResultatsRecus = true;
    if (cInter != InterFinTourClient || bSortieEcran) ForceScreen(InterFinTourClient);
    return true;
}

bool ifnRecoitPartieData(Partie& partie, std::string_view gamePath, std::string_view messagesPath) {
    if (!Load(partie, gamePath, false)) return false;
    // The reverse of `ifnRecoitResultats`: here the loaded game tells which god is the player's.
    iIdDieuReseau = iSelDieu;
    EnterLoadedWorld(messagesPath);
    if (pMemDieu) szIdZELMJoueur = pMemDieu->szIdZELM.str();
    bResultatsRecus = bInterDirect = false;
    iPhaseReseau = partie.iCptTour != 0 ? PhaseNouveauTour : PhaseDebutPartie;
    bSortieEcran = true;
    return true;
}

}  // namespace vanteris
