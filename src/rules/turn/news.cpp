/*
 * Carries the turn's news: messages built in the shared VarMsg, an end-of-turn code on the god,
 * and requests added to a population's list.
 */
#include "rules/turn/news.h"

#include "rules/messages/message_files.h"
#include "state/partie.h"

namespace vanteris {

void Tell(Partie& partie, int iIdDieu, std::string_view message, const Adresse& place, const Adresse& other) {
    fnRazVarMsg(partie.iCptTour);
    VarMsg.SetPlace(place);
    VarMsg.SetPlaceA(other);
    EcrireVarMsg(iIdDieu, message, partie);
}

bool Alert(Dieu& dieu, CodeFinTour code) {
    // A god that sleeps or has just returned keeps its code; otherwise the latest alert replaces
    // the one before.
    if (dieu.bEndormi || dieu.iCodeFinTour == FinTourReveil || dieu.iCodeFinTour == FinTourPhenix)
        return false;
    dieu.iCodeFinTour = code;
    dieu.cInter = InterLivreMessages;
    return true;
}

void Plead(Pop& pop, const Plea& plea) {
    Demande demande;
    demande.iIdDieu = pop.iIdDieu;
    demande.iParamDemande = plea.number;
    demande.aczIdMess = plea.message;
    ifnAjouteDemande(pop.pLDemandes, demande);
}

}  // namespace vanteris
