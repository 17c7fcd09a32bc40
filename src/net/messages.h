#pragma once

// Messages wait on a stack until the running screen polls, and are then handled one a poll.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ui/poll_hooks.h"

namespace vanteris {

// Values of `iMsgReseau`.
enum NumMsgReseau : int {
    VtInconnu = -1,
    VtClientPret,
    VtNomRefuse,
    VtDebutPartie,
    VtDebutPartieRecu,
    VtDebutTour,
    VtDebutTourRecu,
    VtAbandonDebut,
    VtAbandonDebutRecu,
    VtOrdresOk,
    VtOrdresRecus,
    VtOrdresAttendus,
    VtAttenduRecu,
    VtOrdresDemandes,
    VtAbandonDieu,
    VtAbandonDieuRecu,
    VtResultatsOk,
    VtResultatsRecus,
    VtMessageDivin,
    VtMessageRecu,
    VtCombatDivin,
    VtCombatRecu,
    VtResultatCombat,
    VtResultatCombatRecu,
    VtListeServeurs,
    VtServeurLocal,
    VtClosed,
    VtLocalIp,
    VtMessageDivinCli,
    VtMessageRecuCli,
    VtInternetOk,
    VtBadLogin,
    VtNextPassword,
    VtChat,
    VtSendChat,
    VtPartieData,
    NbMsgReseau,
};

// The name, then the arguments in their quotes. Missing words are empty.
using MsgReseau = std::array<std::string, 16>;

// Whatever its case.
NumMsgReseau MessageNumber(std::string_view name);

// A full stack drops the message.
void fnEmpileMsgReseau(MsgReseau message);
bool HasNetworkMessage();
// The newest. There must be one.
MsgReseau PopNetworkMessage();
// Sets aside a message that the running screen must not see yet.
void DeferNetworkMessage(MsgReseau message);
// The oldest of those, if any.
std::optional<MsgReseau> TakeDeferredMessage();
void ClearNetworkMessages();

// Handles one message if there is one, and leaves its number in `iMsgReseau`.
bool ifnTraiteMsgReseau(Ecran& screen);

}  // namespace vanteris
