/*
 * Joins the game to the network machine: it starts and stops it, sends lines, and turns each line
 * received into a message of separate words on a stack. Moving traffic and delivering messages are
 * separate steps, so a poll by itself never puts anything before the game.
 */
#include "net/bridge.h"

#include <algorithm>

#include "base/game_folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/warnings.h"
#include "net/messages.h"
#include "net/session.h"
#include "platform/system.h"
#include "rules/messages/texts.h"
#include "zelm/zelm.h"

namespace vanteris {
namespace {

void ZelmOnMessage(std::string_view line) {
    MsgReseau message;
    // Words beyond the size of a message are dropped; with fewer words, the remaining places keep
    // their initial value.
    const int count = std::min<int>(zelm::AXExtractNWords(line), message.size());
    for (int index = 0; index < count; ++index) message[index] = zelm::AXExtract(line, index);
    fnEmpileMsgReseau(std::move(message));
}

bool ZelmFindExchangeFolder() {
    szRepEchange = zelm::ZelmWritable();
    if (cDebug > 0) {
        platform::ShowBox(FromUtf8("Répertoire d'écriture pour ZELM"), szRepEchange,
                          platform::BoxKind::Information);
    }
    return CreateFolder(szRepEchange + "ORVANE");
}

}  // namespace

bool fnDemarreReseau() {
    ifnArreteReseau();
    iPhaseReseau = PhaseAucune;
    zelm::ZELMWinMainActiveX(zelm::ReadConfig(SettingsPath(), szDossierJeu, bReseauOuvert), ZelmOnMessage);
    if (!ZelmFindExchangeFolder()) {
        ifnArreteReseau();
        ShowNetworkFailure();
        bMultiJoueurs = false;
        return false;
    }
    // The machine has its first line, the local address, ready at once.
    FetchNetworkMessage();
    // Relies on the stack having been emptied by `ifnArreteReseau`: a message left over would keep
    // the new one from being fetched and be taken for the address.
    szAdresseLocale = zelm::Unquoted(PopNetworkMessage()[1]);
    bReseauDemarre = true;
    return true;
}

void ifnArreteReseau() {
    bReseauDemarre = false;
    zelm::EndZelmMachine();
    // Comes after the machine has ended, so that nothing from the old connection is left for the
    // next one.
    ClearNetworkMessages();
}

void ShowNetworkFailure() {
    platform::ShowBox(ProductName, ifnTexteMsg("ER001101"), platform::BoxKind::RetryCancel);
}

void ServiceNetwork() { zelm::ZelmPoll(); }

void ServiceNetworkAtTimes() {
    constexpr std::chrono::milliseconds Period{2};
    static zelm::Clock::time_point last;
    if (!bReseauDemarre || zelm::Clock::now() - last < Period) return;
    ServiceNetwork();
    // Taken after the poll, so the 2 ms run from its end, however long it took.
    last = zelm::Clock::now();
}

void FetchNetworkMessage() {
    if (!HasNetworkMessage()) zelm::ZelmDeliver();
}

void ZelmSend(std::string_view line) { zelm::ZelmSendMessage(line); }

std::string fnCheminDepuisReseau(std::string_view path) {
    std::string converted(zelm::Unquoted(path));
    std::ranges::replace(converted, '/', '\\');
    return converted;
}

}  // namespace vanteris
