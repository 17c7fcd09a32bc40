/*
 * Builds the slash-separated paths that messages carry, turns them into files under
 * `szRepEchange`, and puts the `__` prefix on outgoing lines.
 */
#include "net/exchange.h"

#include "base/game_folders.h"
#include "base/text.h"
#include "net/bridge.h"
#include "state/partie.h"
#include "state/reseau.h"

namespace vanteris {

std::string NetworkPath(const Partie& partie, std::string_view file) {
    return Format("ORVANE/%s/%s", partie.szNomPartie, file);
}

std::string OrdersPath(const Partie& partie, int iIdDieu) {
    // God 3 on turn 7 gets ACTIONS_3_T7.SAV, so orders of different turns never share a name.
    return NetworkPath(partie, Format("ACTIONS_%d_T%d.SAV", iIdDieu, partie.iCptTour));
}

std::string ExchangeFile(std::string_view networkPath) {
    return zelm::IsExchangePath(networkPath) ? szRepEchange + fnCheminDepuisReseau(networkPath) : "";
}

void CreateExchangeFolder(const Partie& partie) {
    if (zelm::IsName(partie.szNomPartie))
        CreateFolder(Format("%sORVANE\\%s", szRepEchange, partie.szNomPartie));
}

void SendLine(const zelm::Words& words) { ZelmSend("__" + zelm::MakeLine(words)); }

}  // namespace vanteris
