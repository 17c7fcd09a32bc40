// Grants, gifts, the exchanges between flux, essence and mana, and observation.

#include "base/saturate.h"
#include "base/sphere_geometry.h"
#include "rules/execution.h"
#include "rules/powers/routines.h"

namespace vanteris {

// Each repetition must be affordable when its turn comes, but all are refunded in the end.
int Grant(const Usage& use, GrantScope scope) {
    RecordList<Action> candidates = ListRepetitions(scope, use.user, use.partie, use.action.iIdBulleCible);
    ListeTri ranking = fnRobotNoteCandidats(use.user, use.partie, candidates);
    int total = 0;
    while (ifnRobotPeutJouer(use.partie, use.user, candidates, ranking))
        AddTo(total, ifnRobotJoueMeilleure(use.user, use.partie, candidates, ranking));
    AddTo(use.user.iFluxDivin, total);
    return use.Done(total);
}

int fnPouvUtilise_DonObjet(const Usage& use) {
    ifnAjouteObj(use.user.pLObj, use.action.iParam1);
    return use.Done();
}

int fnPouvUtilise_EnchanteObjet(const Usage& use) {
    if (Objet* objet = use.user.pLObj.Find(use.action.iIdObjet)) {
        ifnAjoutePouvObj(
            objet->pLPouvObj,
            {.iIdPouv = use.action.iIdPouvoir, .cRang = use.user.cRang, .iNiveau = use.user.cRang});
    }
    return use.Done();
}

int fnPouvUtilise_DonEnergie(const Usage& use) {
    Dieu* recipient = use.TargetGod();
    if (!recipient) return 0;
    const std::int64_t gift = use.action.iParam1;
    AddTo(use.user.iFluxDivin, -gift);
    AddTo(recipient->iFluxDivin, gift);
    return use.Done();
}

// The conversion screen has worked out the new amounts, here and for the mana.
int fnPouvUtilise_Conversion(const Usage& use) {
    use.user.iFluxDivin = use.action.iParam1;
    use.user.iEssence = use.action.iParam2;
    return use.Done();
}

int fnPouvUtilise_Mana(const Usage& use) {
    Node* node = use.Target().node;
    if (!node) return 0;
    use.user.iEssence = use.action.iParam1;
    node->iMana = use.action.iParam2;
    node->iNiveauMana = DivideBy10000(node->iMana);
    return use.Done();
}

// Not journaled here: `ifnChangeInter` decides.
int fnPouvUtilise_Observation(const Usage& use) {
    Dieu& user = use.user;
    user.cInter = use.action.cInterCible;
    user.iSelBulle = use.action.iIdBulleCible;
    user.iSelNode = use.action.iIdNodeCible;
    user.iSelPop = use.action.iIdPopCible;
    user.iSelVille = use.action.iIdVilleCible;
    const Bulle* bulle = use.Target().bulle;
    if (bulle && bulle->iIdDieu > 0 && bulle->iIdDieu != user.iIdent)
        user.pLIdDieuxConnus.Add(bulle->iIdDieu);
    return 0;
}

}  // namespace vanteris
