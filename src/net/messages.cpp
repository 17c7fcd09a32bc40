/*
 * Keeps network messages between their arrival and their handling, and turns their names into
 * numbers. Two stores are shared by the functions here: a small stack that gives back the newest
 * message first, and a queue of deferred messages that gives back the oldest first. Both are
 * bounded and drop what arrives when they are full. ClearNetworkMessages empties the two together.
 */
#include "net/messages.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "base/text.h"

namespace vanteris {
namespace {

constexpr std::size_t StackSize = 10;
constexpr std::size_t MaxWordLength = 1023;
constexpr std::size_t MaxDeferred = 256;

// A name's position is its number, so the order must follow NumMsgReseau: VT_ORDRES_OK stands
// ninth and gives 8, which is VtOrdresOk. The assertion below checks only the length, and would
// not notice two names exchanged.
constexpr auto aszNomsMsgReseau = std::to_array<std::string_view>({
    "VT_CLIENT_PRET",
    "VT_NOM_REFUSE",
    "VT_DEBUT_PARTIE",
    "VT_DEBUT_PARTIE_RECU",
    "VT_DEBUT_TOUR",
    "VT_DEBUT_TOUR_RECU",
    "VT_ABANDON_DEBUT",
    "VT_ABANDON_DEBUT_RECU",
    "VT_ORDRES_OK",
    "VT_ORDRES_RECUS",
    "VT_ORDRES_ATTENDUS",
    "VT_ATTENDU_RECU",
    "VT_ORDRES_DEMANDES",
    "VT_ABANDON_DIEU",
    "VT_ABANDON_DIEU_RECU",
    "VT_RESULTATS_OK",
    "VT_RESULTATS_RECUS",
    "VT_MESSAGE_DIVIN",
    "VT_MESSAGE_RECU",
    "VT_COMBAT_DIVIN",
    "VT_COMBAT_RECU",
    "VT_RESULTAT_COMBAT",
    "VT_RESULTAT_COMBAT_RECU",
    "VT_LISTE_SERVEURS",
    "VT_SERVEUR_LOCAL",
    "VT_CLOSED",
    "LocalIP",
    "VT_MESSAGE_DIVIN_CLI",
    "VT_MESSAGE_RECU_CLI",
    "VT_INTERNET_OK",
    "BadLogin",
    "NextPassword",
    "VT_CHAT",
    "VT_SENDCHAT",
    "VT_PARTIE_DATA",
});
static_assert(aszNomsMsgReseau.size() == NbMsgReseau);

std::vector<MsgReseau> aPileMsgReseau;
std::deque<MsgReseau> deferred;

}  // namespace

NumMsgReseau MessageNumber(std::string_view name) {
    const auto found = std::ranges::find_if(
        aszNomsMsgReseau, [=](std::string_view known) { return EqualsIgnoringCase(known, name); });
    return found == aszNomsMsgReseau.end() ? VtInconnu
                                           : static_cast<NumMsgReseau>(found - aszNomsMsgReseau.begin());
}

void fnEmpileMsgReseau(MsgReseau message) {
    if (aPileMsgReseau.size() == StackSize) return;
    // The minimum matters: resizing to MaxWordLength directly would pad shorter words with null
    // characters.
    for (std::string& word : message) word.resize(std::min(word.size(), MaxWordLength));
    aPileMsgReseau.push_back(std::move(message));
}

bool HasNetworkMessage() { return !aPileMsgReseau.empty(); }

MsgReseau PopNetworkMessage() {
    // Calling back() on an empty vector is undefined, so HasNetworkMessage has to be asked first.
    MsgReseau message = std::move(aPileMsgReseau.back());
    aPileMsgReseau.pop_back();
    return message;
}

void DeferNetworkMessage(MsgReseau message) {
    if (deferred.size() < MaxDeferred) deferred.push_back(std::move(message));
}

std::optional<MsgReseau> TakeDeferredMessage() {
    if (deferred.empty()) return std::nullopt;
    MsgReseau message = std::move(deferred.front());
    deferred.pop_front();
    return message;
}

void ClearNetworkMessages() {
    aPileMsgReseau.clear();
    deferred.clear();
}

}  // namespace vanteris
