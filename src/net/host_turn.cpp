// The host's turn: orders in, results out.

#include "base/files.h"
#include "base/text.h"
#include "net/exchange.h"
#include "net/host.h"
#include "net/order_checks.h"
#include "net/seats.h"
#include "net/session.h"
#include "rules/messages/message_files.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/saved_game.h"
#include "state/screen_history.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// The threshold is rounded down by integer division: with 5 awaited seats the reminder starts at 4
// received, with 3 it starts at 2, since 240 / 100 gives 2.
constexpr int ReminderPercentage = 80;
constexpr int MaxOrdersPerTurn = 20'000;

// The host is awaited even once beaten: it is its screen that resolves the turn.
bool IsAwaited(const Seat& seat, Partie& partie) {
    return seat.IsHost() || (!seat.absent && IsInGame(seat, partie));
}

// Changing the stage and clearing the flags go together: an answer counted in the previous stage
// must not count as one for the new stage.
void Begin(HostStage stage) {
    seating.stage = stage;
    for (Seat& seat : seating.seats) seat.bOrdresRecus = false;
}

// A resolution writes under the number of the turn that it ends, then of the one that it opens.
void GatherMessages(Seat& seat, const Dieu& dieu, const Partie& partie) {
    for (const int turn : {seating.resolvedTurn, seating.resolvedTurn + 1}) {
        const std::optional<std::string> path = HostMessagePath(partie, dieu, turn);
        if (!path || !FileExists(*path)) continue;
        // The host's own lines have gone straight to its book.
        if (!seat.IsHost()) seat.unreadMessages += AsText(FileReadAll(*path).value_or(Bytes()));
        // Deleting the file makes a second gathering harmless. SendGame gathers again after
        // fnEnvoiTousResultats has done so, and the same lines must not enter unreadMessages
        // twice.
        FileDelete(*path);
    }
}

// The files live only until the machine has taken them, so appending creates them, without a wait for the
// disk.
void SendGame(std::string_view message, Seat& seat, const Dieu& dieu, const Partie& partie, SaveForm form) {
    GatherMessages(seat, dieu, partie);
    const std::string game =
        NetworkPath(partie, Format("RESULTATS_%d_T%d.SAV", dieu.iIdent, partie.iCptTour));
    const std::string messages = NetworkPath(partie, HostMessageFileName(dieu, partie.iCptTour));
    // The save is encoded with the receiving god selected, then the selection goes back to this
    // machine's own god. Both assignments must stay around EncodeGame.
    iSelDieu = dieu.iIdent;
    FileAppend(ExchangeFile(game), EncodeGame(partie, form));
    iSelDieu = iIdDieuReseau;
    FileAppend(ExchangeFile(messages), AsBytes(seat.unreadMessages));
    SendLine({std::string(message), seat.player, game, messages});
    // Both files go only after SendLine has announced them. Since they are written by appending,
    // removing them also lets the next sending under the same names start from nothing.
    FileDelete(ExchangeFile(game));
    FileDelete(ExchangeFile(messages));
}

void fnEnvoiResultats(Seat& seat, const Dieu& dieu, const Partie& partie) {
    SendGame("VT_RESULTATS_OK", seat, dieu, partie, partie.iCptTour > 0 ? SaveForm::Results : SaveForm::Full);
}

void Reseat(Seat& seat, Partie& partie) {
    seat.returning = false;
    const Dieu* dieu = GodOfPlayer(partie, seat.player);
    // From turn 1 on, a seat whose god was never created has nothing to come back to and is
    // refused. In turn 0 it may still create its god, so it gets the start of the game again.
    // Passing the IsInGame test also guarantees that `dieu` is not null below.
    const bool neverCreated = partie.iCptTour != 0 && !seat.created;
    if (neverCreated || !IsInGame(seat, partie)) return SendLine({"BadLogin", seat.player});
    seat.absent = false;
    if (partie.iCptTour != 0) return SendGame("VT_PARTIE_DATA", seat, *dieu, partie, SaveForm::Full);
    fnEnvoiDebutPartie(seat, partie);
    SendLine({"VT_DEBUT_TOUR", seat.player});
}

void fnEnvoiDebutTour(Partie& partie) {
    // The flags are cleared before any seat is served, so orders are awaited afresh from
    // everybody. Seats that came back during the previous turn are let in here; those still cut
    // off are sent nothing.
    Begin(HostStage::Orders);
    for (Seat& seat : seating.seats) {
        seat.orderCount = 0;
        if (seat.returning) {
            Reseat(seat, partie);
        } else if (!seat.absent && !seat.IsHost()) {
            SendLine({"VT_DEBUT_TOUR", seat.player});
        }
    }
    iPhaseReseau = PhaseNouveauTour;
}

void fnEnvoiOrdresRecus(const Seat& seat) { SendLine({"VT_ORDRES_RECUS", seat.player}); }

void fnEnvoiOrdresAttendus(Partie& partie) {
    for (const Seat& seat : seating.seats) {
        if (!seat.bOrdresRecus && IsAwaited(seat, partie)) SendLine({"VT_ORDRES_ATTENDUS", seat.player, "5"});
    }
}

// A beaten host ends every turn at once. Were all the rivals cut off, ages would pass before they came back.
// A last one who is gone has left as the winner.
bool NobodyIsPlaying(Partie& partie) {
    const auto inGame = [&](const Seat& seat) { return IsInGame(seat, partie); };
    const auto played = [](const Seat& seat) { return !seat.IsHost() && seat.bOrdresRecus; };
    // Example: the host is beaten and its two rivals are both cut off. Only the host is awaited,
    // so 1 of 1 has been received, yet two seats are in game and neither has played: the turn is
    // held. With a single rival left in game the count is 1, and the turn goes on.
    return HostIsBeaten() && std::ranges::count_if(seating.seats, inGame) > 1 &&
           std::ranges::none_of(seating.seats, played);
}

// Moves on once nobody is awaited any more.
void Recount(Partie& partie) {
    int total = 0;
    int received = 0;
    for (const Seat& seat : seating.seats) {
        if (!IsAwaited(seat, partie)) continue;
        ++total;
        received += seat.bOrdresRecus;
    }
    // Below the total, each recount past the threshold reminds the seats that are still missing.
    // Outside the Orders stage an incomplete count does nothing.
    if (received < total) {
        if (seating.stage == HostStage::Orders && received >= total * ReminderPercentage / 100)
            fnEnvoiOrdresAttendus(partie);
    } else if (seating.stage == HostStage::Results) {
        fnEnvoiDebutTour(partie);
    } else if (seating.stage == HostStage::Orders && iPhaseReseau == PhaseOrdresAttendus &&
               !NobodyIsPlaying(partie)) {
        // A full count is not enough to get here: iPhaseReseau must also be PhaseOrdresAttendus.
        // Otherwise nothing changes, and the move is left to a later recount.
        seating.stage = HostStage::Resolution;
        // Noted before the resolution can advance iCptTour, because GatherMessages looks for
        // messages under this number and the next.
        seating.resolvedTurn = partie.iCptTour;
        iPhaseReseau = PhaseOrdresComplets;
    }
}

void CollectOrders(Seat& seat, std::string_view file, Partie& partie) {
    RecordList<Action> orders;
    // Without a file, the player has done nothing.
    if (FileExists(file)) fnChargeFichierActions(orders, file);
    for (Action& order : orders) {
        // The count belongs to the seat and is reset only when a turn begins, so the limit spans
        // every file sent in one turn. Refused orders do not use it up; once it is reached, the
        // rest of the file is dropped.
        if (seat.orderCount == MaxOrdersPerTurn) return;
        if (!AcceptOrder(order, seat, partie)) continue;
        ++seat.orderCount;
        // Accepted orders are renumbered to follow those already in the turn's list: after 7
        // actions, the next gets 8, whatever number its file gave.
        order.iIdent = partie.pLActionsTour.Count() + 1;
        partie.pLActionsTour.Append(order);
    }
}

}  // namespace

void ifnAccuseReception(Partie& partie, std::string_view player, Accuse what) {
    Seat* seat = FindSeat(player);
    if (!seat) return;
    if (what == Accuse::Parametres) seat->confirmed = true;
    if (what == Accuse::Resultats) seat->unreadMessages.clear();
    // An answer counts only in the stage that awaits it. Results acknowledged during the Orders
    // stage, as after a full game sent to a returning player, still clear the messages but do not
    // pass for orders.
    const bool awaited = (what == Accuse::Ordres && seating.stage == HostStage::Orders) ||
                         (what == Accuse::Resultats && seating.stage == HostStage::Results);
    if (!awaited) return;
    seat->bOrdresRecus = true;
    Recount(partie);
}

void fnChargeOrdresJoueur(Partie& partie, std::string_view player, std::string_view path) {
    Seat* seat = FindSeat(player);
    // The path must be exactly the one that the host itself derives for this seat's god. An
    // announcement that is late, or names another path, has its file deleted without being read
    // and gets no reply.
    const bool timely = seat && !seat->absent && seating.stage == HostStage::Orders &&
                        path == OrdersPath(partie, seat->iIdDieu);
    if (timely) CollectOrders(*seat, ExchangeFile(path), partie);
    FileDelete(ExchangeFile(path));
    if (!timely) return;
    // Counted only after the orders are in the list, since this recount may start the resolution.
    ifnAccuseReception(partie, player, Accuse::Ordres);
    fnEnvoiOrdresRecus(*seat);
}

void fnEnvoiTousResultats(Partie& partie) {
    Begin(HostStage::Results);
    for (Seat& seat : seating.seats) {
        const Dieu* dieu = GodOfPlayer(partie, seat.player);
        // Absent seats gather their messages too, and keep them until they return and acknowledge
        // them.
        if (dieu) GatherMessages(seat, *dieu, partie);
        if (dieu && !seat.IsHost() && !seat.absent && !seat.beaten) fnEnvoiResultats(seat, *dieu, partie);
        // Updated after the sending, so a god that fell in this turn still receives the results
        // that show its defeat, and none after that.
        seat.beaten = !IsInGame(seat, partie);
    }
    iSelDieu = iIdDieuReseau;
    ifnRelitSelectionDieu();
    iPhaseReseau = PhaseResultats;
    // This must come last. If no other seat is awaited, the host's own acknowledgement opens the
    // next turn at once and sets PhaseNouveauTour, which the assignment above would otherwise
    // overwrite.
    ifnAccuseReception(partie, HostPlayerName, Accuse::Resultats);
}

void fnRecoitAbandonDieu(Partie& partie, std::string_view player) {
    if (seating.stage == HostStage::Lobby) return ifnAbandonDebut(partie, player);
    Seat* seat = FindSeat(player);
    if (!seat) return;
    seat->absent = true;
    seat->returning = false;
    // The departed seat is no longer awaited, so its leaving may complete the stage. Orders that
    // it has already given stay in the turn.
    Recount(partie);
}

void WelcomeBack(Seat& seat, Partie& partie) {
    seat.absent = seat.returning = true;
    // Served at once if it still owes orders for this turn, or if it is out of the game, in which
    // case Reseat answers with a refusal. In the other cases it stays absent until
    // fnEnvoiDebutTour.
    if (!IsInGame(seat, partie) || (seating.stage == HostStage::Orders && !seat.bOrdresRecus))
        Reseat(seat, partie);
    Recount(partie);
}

void ifnRelaieMessageDivin(Partie& partie, std::string_view path) {
    std::optional<File> file = FileOpen(ExchangeFile(path));
    const int number = file ? LeadingInt(FileReadLine(*file).value_or("")) : -1;
    // A file that cannot be opened gives -1 and is dropped here, as are numbers below 1 and the
    // god now selected on this machine.
    const Dieu* dieu = number > 0 && number != iSelDieu ? partie.pLDieux.Find(number) : nullptr;
    if (dieu) SendLine({"VT_MESSAGE_DIVIN", dieu->szIdZELM.str(), std::string(path)});
}

}  // namespace vanteris
