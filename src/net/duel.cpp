/*
 * Carries one combat between two players, from the first file sent to the order that records a
 * defeat. `duel` holds the state: `OpenDuel` names the opponent, `QueueCombatStep` stores its
 * files as they arrive, and `ifnChargeResultatCombat` consumes one per call, first the god and
 * then the moves. What this player sends goes through `SendStep`. `EndCombat` closes the duel
 * before it deals with the result, because closing puts the host's own record of the opponent back
 * in place.
 */
#include "net/duel.h"

#include <deque>

#include "base/saturate.h"
#include "base/text.h"
#include "net/chat.h"
#include "net/exchange.h"
#include "net/order_checks.h"
#include "net/seats.h"
#include "net/session.h"
#include "rules/deeds.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// A fair opponent is never more than a round ahead.
constexpr std::size_t MaxStepsQueued = 4;

// The host's record of a client's god still lacks the orders of this turn, which the god that the client
// sends includes. So the host fights the latter, and then moves its own record by as much.
struct StandIn {
    // The host's own record, set aside while the received god occupies its place in `pLDieux`.
    Dieu record;
    // The received god before the first round, against which the changes of the fight are
    // measured.
    Dieu atStart;
};

struct Duel {
    int iIdAdversaire = -1;
    // Contents rather than paths, because each round's file comes under the same name.
    std::deque<Bytes> steps;
    bool godReceived = false;
    // Looked at only once `steps` is empty, so files that came before the departure are still
    // played.
    bool opponentLeft = false;
    std::optional<StandIn> standIn;
} duel;

// Applies the difference between start and end, not the end itself, so what the record and the
// sent god already disagreed on is kept. With 1 and 2 in the record, 1 at the start and 3 at the
// end, the record finishes with 2 and 3.
void CarryOverPowers(Dieu& record, const Dieu& atStart, const Dieu& atEnd) {
    for (const int power : atStart.pLIdPouv) {
        if (!atEnd.pLIdPouv.Contains(power)) record.pLIdPouv.Remove(power);
    }
    for (const int power : atEnd.pLIdPouv) {
        if (!atStart.pLIdPouv.Contains(power)) record.pLIdPouv.Add(power);
    }
    // Permanent powers match by power and god; `iIdent` is left out, since it may differ from one
    // list to the other.
    const auto holds = [](const Dieu& dieu, const PouvPerm& power) {
        return dieu.pLIdPouvPerm.FindIf([&](const PouvPerm& held) {
            return held.iIdPouv == power.iIdPouv && held.iIdDieu == power.iIdDieu;
        }) != nullptr;
    };
    record.pLIdPouvPerm.RemoveIf(
        [&](const PouvPerm& power) { return holds(atStart, power) && !holds(atEnd, power); });
    for (PouvPerm power : atEnd.pLIdPouvPerm) {
        power.iIdent = -1;
        if (!holds(atStart, power)) record.pLIdPouvPerm.Add(power);
    }
}

void DismissStandIn(Dieu& fought, StandIn& standIn) {
    // A reserve that falls from 50 to 30 in the fight takes 20 from the record: 70 becomes 50. The
    // subtraction is done in 64 bits so that it cannot overflow.
    for (int Dieu::*reserve : {&Dieu::iFluxDivin, &Dieu::iEssence, &Dieu::iMana})
        AddTo(standIn.record.*reserve, std::int64_t{fought.*reserve} - standIn.atStart.*reserve);
    CarryOverPowers(standIn.record, standIn.atStart, fought);
    // Whatever else the fight changed in the god is dropped here.
    fought = std::move(standIn.record);
}

// A player says how its god stands, not who it is.
bool TakeGod(Dieu& opponent, ByteView step) {
    // Copied before the load, which writes over the opponent through `pMemDieuCible`. The identity
    // fields are then put back from this copy.
    Dieu record = opponent;
    RecordList<Action> noMoves;
    pMemDieuCible = &opponent;
    if (!fnChargeFichierCombat(noMoves, step)) return false;
    opponent.szNom = record.szNom;
    opponent.szIdZELM = record.szIdZELM;
    opponent.iTypeDieu = record.iTypeDieu;
    opponent.cClasseDieu = record.cClasseDieu;
    opponent.cRang = record.cRang;
    // `record` is moved from here, so this must follow the restoring of the fields. `atStart` is a
    // copy that the fight does not touch.
    if (bServeur) duel.standIn = {std::move(record), opponent};
    return true;
}

void TakeMoves(const Dieu& opponent, ByteView step, RecordList<Action>& moves) {
    moves.Clear();
    fnChargeFichierCombat(moves, step);
    int room = CoupsParTourCombat(opponent.cRang);
    // The count comes last in the test, so a refused move does not use up room. With room for 3
    // and five moves, one of them another god's, four pass the first tests and three stay.
    moves.RemoveIf(
        [&](Action& move) { return move.iIdDieu != opponent.iIdent || !MakeSafe(move) || room-- <= 0; });
}

std::string CombatPath(const Partie& partie, int iIdDieu, int iIdAdversaire) {
    return NetworkPath(partie, Format("COMBAT_D%d_A%d.SAV", iIdDieu, iIdAdversaire));
}

// The host forwards the file; a client hands it to the host.
void SendStep(const Partie& partie, int iIdAdversaire, const std::string& path) {
    // The number may come from a path that a client sent, so it may match no god. The file is
    // deleted even when nobody is there to receive it.
    const Dieu* opponent = partie.pLDieux.Find(iIdAdversaire);
    if (opponent && HasPlayer(*opponent))
        SendLine({bServeur ? "VT_RESULTAT_COMBAT" : "VT_COMBAT_DIVIN", opponent->szIdZELM.str(), path});
    FileDelete(ExchangeFile(path));
}

// The order by which a god gives way to its conqueror; nothing for a combat without a loser.
std::optional<Action> DefeatOrder(ResultatCombat result, int iIdAdversaire) {
    // A is this player and B the opponent. In a double defeat this player yields just as if it
    // alone had lost. For player 2 against god 5, `DefaiteB` gives a cession by 5 to 2.
    const auto order = [](ClasseAction how, int loser, int winner) {
        return Action{.cClasse = how, .iIdDieu = loser, .iIdDieuCible = winner};
    };
    switch (result) {
        case ResultatCombat::DefaiteA:
        case ResultatCombat::DoubleDefaite: return order(ActionCession, iIdDieuReseau, iIdAdversaire);
        case ResultatCombat::RedditionA: return order(ActionSoumission, iIdDieuReseau, iIdAdversaire);
        case ResultatCombat::DefaiteB: return order(ActionCession, iIdAdversaire, iIdDieuReseau);
        case ResultatCombat::RedditionB: return order(ActionSoumission, iIdAdversaire, iIdDieuReseau);
        default: return std::nullopt;
    }
}

// A beaten player reports its own defeat; a beaten god without a player cannot.
void ReportCombat(Partie& partie, const Dieu* opponent, const std::optional<Action>& defeat) {
    // When the beaten opponent has a player, nothing is saved here. Orders already sent are sent
    // again, and a defeat sends them at once.
    const bool lost = defeat && defeat->iIdDieu == iIdDieuReseau;
    const bool beatUnplayed = defeat && opponent && !HasPlayer(*opponent);
    if (lost || beatUnplayed) fnSauveActionAuto(*defeat);
    if (lost || bOrdresEnvoyes) ifnEnvoiOrdres(partie);
}

}  // namespace

std::string CombatStepPath(int iIdDieu, int iIdAdversaire) {
    return GamePath(Format("SAVE\\AUTO\\Combat_D%d_A%d.SAV", iIdDieu, iIdAdversaire));
}

void fnEcritEnvoiCombat(Partie& partie, const Dieu& dieu, int iIdAdversaire) {
    // The other player has not been challenged yet when the combat starts from the map.
    if (duel.iIdAdversaire != iIdAdversaire) fnEnvoiChat(iIdAdversaire, ChatCombat);
    const std::string path = CombatPath(partie, dieu.iIdent, iIdAdversaire);
    WriteCombatGod(dieu, ExchangeFile(path));
    SendStep(partie, iIdAdversaire, path);
}

// Copies the round's moves from the local folder to the exchange folder. The local file is deleted
// at the end, or a later round without a choice would send these moves again.
void ifnEnvoiCombat(Partie& partie, int iIdDieu, int iIdAdversaire) {
    const std::string step = CombatStepPath(iIdDieu, iIdAdversaire);
    const std::string path = CombatPath(partie, iIdDieu, iIdAdversaire);
    // The opponent waits for a file even when no move was chosen.
    if (!FileExists(step) || !FileCopy(step, ExchangeFile(path))) WriteCombatMoves({}, ExchangeFile(path));
    SendStep(partie, iIdAdversaire, path);
    FileDelete(step);
}

AttenteCombat ifnChargeResultatCombat(Partie& partie, RecordList<Action>& moves) {
    Dieu* opponent = partie.pLDieux.Find(duel.iIdAdversaire);
    if (!opponent) return AttenteCombat::Abandon;
    if (duel.steps.empty()) return duel.opponentLeft ? AttenteCombat::Abandon : AttenteCombat::EnCours;

    const Bytes step = std::move(duel.steps.front());
    duel.steps.pop_front();
    // An unreadable file was queued as empty bytes, and ends the combat here. So does a file of
    // the wrong kind, such as moves before the god.
    if (step.empty() || step.front() != (duel.godReceived ? CombatTagMoves : CombatTagGod))
        return AttenteCombat::Abandon;
    if (duel.godReceived) {
        TakeMoves(*opponent, step, moves);
        return AttenteCombat::Recu;
    }
    duel.godReceived = TakeGod(*opponent, step);
    return duel.godReceived ? AttenteCombat::Recu : AttenteCombat::Abandon;
}

void EndCombat(Partie& partie, int iIdAdversaire, ResultatCombat result) {
    CloseDuel(partie);
    if (!bPartieReseau) return;
    if (result == ResultatCombat::Continue) fnEnvoiChat(iIdAdversaire, ChatQuitte);
    const std::optional<Action> defeat = DefeatOrder(result, iIdAdversaire);
    if (!bServeur) return ReportCombat(partie, partie.pLDieux.Find(iIdAdversaire), defeat);
    // The combat screen applies every other outcome to the host's world.
    if (result != ResultatCombat::RedditionA || !pMemDieu) return;
    // `defeat` has a value here, because `DefeatOrder` gives an order for `RedditionA`.
    ApplyDeed(*pMemDieu, *defeat, partie);
    if (Seat* seat = FindSeat(HostPlayerName)) seat->beaten = true;
}

void OpenDuel(int iIdAdversaire) { duel = {.iIdAdversaire = iIdAdversaire}; }

void OpponentLeft(int iIdDieu) {
    if (iIdDieu == duel.iIdAdversaire) duel.opponentLeft = true;
}

void CloseDuel(Partie& partie) {
    Dieu* fought = partie.pLDieux.Find(duel.iIdAdversaire);
    if (fought && duel.standIn) DismissStandIn(*fought, *duel.standIn);
    duel = {};
    bCombatDivin = bRetourChoixPouvoir = bModeObjet = false;
}

void ifnRecoitCombatDivin(Partie& partie, std::string_view player, std::string_view path) {
    const Dieu* sender = GodOfPlayer(partie, player);
    const int addressee = zelm::NumberAfter(path, "_A");
    // The name is rebuilt from the sender's own god and compared whole, so a player can send only
    // for that god. From god 3 to god 5, only COMBAT_D3_A5.SAV in this game's folder passes.
    if (!sender || path != CombatPath(partie, sender->iIdent, addressee)) {
        FileDelete(ExchangeFile(path));
    } else if (addressee == iIdDieuReseau) {
        QueueCombatStep(partie, path);
    } else {
        SendStep(partie, addressee, std::string(path));
    }
}

void QueueCombatStep(const Partie& partie, std::string_view path) {
    const std::string file = ExchangeFile(path);
    if (path == CombatPath(partie, duel.iIdAdversaire, iIdDieuReseau) && duel.steps.size() < MaxStepsQueued)
        duel.steps.push_back(FileReadAll(file).value_or(Bytes()));
    // Deleted whether queued or not; a file from another god, or one too many, is simply dropped.
    FileDelete(file);
}

}  // namespace vanteris
