// The powers that create, copy, move and link places.

#include <bit>

#include "base/saturate.h"
#include "base/sphere_geometry.h"
#include "rules/powers/parameters.h"
#include "rules/powers/routines.h"
#include "state/copies.h"

namespace vanteris {
namespace {

void Rename(Site& site, const FixedText<17>& chosenName) {
    if (!chosenName.empty()) site.szNom = chosenName.view();
}

// The action is filed on the new bubble, and takes its god there.
int EnterNewBulle(const Usage& use, const Bulle& bulle) {
    use.action.iIdBulleCible = bulle.iIdent;
    use.action.cInterCible = InterBulleSphere;
    return use.Done(bulle.iIdent);
}

void CountInBulle(Bulle& bulle, const Node& node) {
    Lieu{.bulle = &bulle}.AjouteAuxSommes(node.iPopu, node.iDegenes);
}

Node* CreateNode(const Usage& use, ClasseNode classe, int size, int level) {
    Bulle* bulle = use.Target().bulle;
    if (!bulle) return nullptr;
    const auto terrain = static_cast<std::int8_t>(use.action.iParam1);
    return ifnCreeNode(use.partie, use.user.iIdent, *bulle, classe, terrain, size, level);
}

void PlaceAsTold(Node& node, const Action& action) {
    node.dAzim = action.dParam1;
    node.dTang = action.dParam2;
    const auto words = std::bit_cast<std::uint64_t>(action.dParam3);
    node.iReserveNodeA = static_cast<int>(words);
    node.iReserveNodeB = static_cast<int>(words >> 32);
    node.iRayon = action.iParam2;
    node.iReserveNodeC = action.iParam3;
}

// Nobody lives on a bubble's centre, which does not even know its bubble's number.
Pop* CreatePop(const Usage& use, Node* node, int race) {
    if (!node || node->cClasseNode == NodeCentre) return nullptr;
    return ifnCreePop(use.user.iIdent, *node, race, use.partie);
}

int Emigrants(int inhabitants, int percentage) {
    if (percentage >= 100) return inhabitants;
    return std::max(Saturate(static_cast<double>(inhabitants) * percentage / 100), 1);
}

// An end names places only as far down as its numbers are above 0.
bool TunnelEndExists(Partie& partie, const Adresse& end) {
    if (end.iIdBulle <= 0) return true;
    const Lieu lieu = TrouveLieu(partie, end);
    return lieu.bulle && (lieu.node || end.iIdNode <= 0) && (lieu.pop || end.iIdPop <= 0) &&
           (lieu.ville || end.iIdVille <= 0);
}

}  // namespace

int fnPouvUtilise_CreationBulle(const Usage& use) {
    // Two players may have asked for the same number in one turn.
    const int asked = use.action.iIdBulleCible;
    const int number = asked == BulleNursery || use.partie.pLBulles.Find(asked) ? -1 : asked;
    const int value = BaseCost(use.action.iIdPouvoir, use.partie);
    Bulle& bulle = ifnCreeBulle(use.partie, use.user.iIdent, value, number);
    Rename(bulle, use.action.szNomBulle);
    return EnterNewBulle(use, bulle);
}

// `iParam1` to `iParam3`: terrain, size and level; `iParam4` and `iParam5`: the anchor, in half-degrees.
int fnPouvUtilise_CreationNode(const Usage& use) {
    const Action& action = use.action;
    Node* node = CreateNode(use, NodePlanete, action.iParam2, action.iParam3);
    if (!node) return NothingMade;
    Rename(*node, action.szNomNode);
    node->dAncreAzim = HalfDegreesToRadians(action.iParam4);
    node->dAncreTang = HalfDegreesToRadians(action.iParam5);
    node->iAncreX = ProjectSphereX(node->dAncreAzim, node->dAncreTang, node->iTaille);
    node->iAncreY = ProjectSphereY(node->dAncreAzim, node->dAncreTang, node->iTaille);
    return use.Done(node->iIdent);
}

int fnPouvUtilise_CreationNodeSpecial(const Usage& use) {
    const Node* node = CreateNode(use, NodeSpecial, 0, 0);
    return node ? use.Done(node->iIdent) : NothingMade;
}

// `iParam1` to `iParam3`: race, building set and cult; `iParam18`: the founders; `dParam1` and `dParam2`:
// their city, in radians.
int fnPouvUtilise_CreationPop(const Usage& use) {
    const Action& action = use.action;
    if (action.iIdBulleCible < BulleNursery || action.iParam18 < 0) return NothingMade;
    Node* node = use.TargetOrNursery().node;
    Pop* pop = CreatePop(use, node, action.iParam1);
    if (!pop) return NothingMade;

    Rename(*pop, action.szNomPop);
    pop->iStyle = action.iParam2;
    pop->cCulte = static_cast<std::int8_t>(action.iParam3);
    auto& carac = pop->race.aiCarac;
    carac = ChosenCharacteristics(action);
    carac[CaracCivilisationMax] = std::max(carac[CaracCivilisation], carac[CaracCivilisationMax]);
    pop->iCivilisation = carac[CaracCivilisation];

    Ville& ville = ifnFondeVille(*node, *pop, action.iParam18, use.partie);
    ville.dAzim = action.dParam1;
    ville.dTang = action.dParam2;
    ville.iCoordx = ProjectSphereX(ville.dAzim, ville.dTang, node->iTaille);
    ville.iCoordy = ProjectSphereY(ville.dAzim, ville.dTang, node->iTaille);
    return use.Done(pop->iIdent);
}

// `iParam1` to `iParam3`: the people that leaves; `iParam4`: the percentage of each city; `iParam5` and
// `iParam6`: the new city, in half-degrees.
int fnPouvUtilise_Migration(const Usage& use) {
    const Action& action = use.action;
    const Lieu home = TrouveLieu(use.partie, {action.iParam1, action.iParam2, action.iParam3}, &use.user);
    Node* destination = use.Target().node;
    Pop* colony = home.pop ? CreatePop(use, destination, home.pop->iIdRace) : nullptr;
    if (!colony) return 0;

    colony->iCivilisation = home.pop->iCivilisation;
    colony->iStyle = home.pop->iStyle;
    colony->cCulte = home.pop->cCulte;
    colony->iLoyaute = home.pop->iLoyaute;
    colony->iEpidemie = home.pop->iEpidemie;
    colony->race = home.pop->race;

    Ville& landing = ifnFondeVille(*destination, *colony, 0, use.partie);
    landing.dAzim = HalfDegreesToRadians(action.iParam5);
    landing.dTang = HalfDegreesToRadians(action.iParam6);
    for (Ville& ville : home.pop->pLVilles) {
        if (ville.bDetruite || ville.iPopu <= 0) continue;
        fnMigreHabitants(Emigrants(ville.iPopu, action.iParam4), ville, landing, use.partie,
                         home.node->cClasseNode);
    }
    return use.Done();
}

// `iParam1`: 1 when the action brings the copy's position.
int fnPouvUtilise_CopieNode(const Usage& use) {
    const Lieu lieu = use.Target();
    if (!lieu.node) return NothingMade;
    Node& copy = ifnCopieNode(*lieu.node, lieu.bulle->pLNodes);
    if (use.action.iParam1 == 1) {
        PlaceAsTold(copy, use.action);
    } else {
        fnPlaceNode(lieu.bulle->pLNodes, copy);
    }
    CountInBulle(*lieu.bulle, copy);
    return use.Done(copy.iIdent);
}

int fnPouvUtilise_CopieBulle(const Usage& use) {
    const Bulle* bulle = use.Target().bulle;
    return bulle ? EnterNewBulle(use, ifnCopieBulle(*bulle, use.partie.pLBulles)) : NothingMade;
}

// `iParam1`: the bubble that the target absorbs. Once absorbed it lingers until the clean-up, and must not be
// copied again.
int fnPouvUtilise_FusionBulles(const Usage& use) {
    Bulle* absorbed = use.partie.pLBulles.Find(use.action.iParam1);
    Bulle* absorbing = use.Target().bulle;
    if (!absorbed || !absorbing || absorbed == absorbing || absorbed->bDetruite || absorbing->bDetruite)
        return 0;
    fnCopieListeNode(absorbed->pLNodes, absorbing->iIdent, absorbing->pLNodes);
    for (const Node& node : absorbed->pLNodes) CountInBulle(*absorbing, node);
    fnCopieListePouvPerm(absorbed->pLPouvPerm, absorbing->pLPouvPerm);
    absorbed->bDetruite = 1;
    return use.Done();
}

int fnPouvUtilise_DeplaceNode(const Usage& use) {
    Node* node = use.Target().node;
    if (!node) return 0;
    node->iAncreX = use.action.iParam1;
    node->iAncreY = use.action.iParam2;
    return use.Done();
}

// From the place of `iParam1` to `iParam4` to the action's target.
int fnPouvUtilise_Tunnel(const Usage& use) {
    const Action& action = use.action;
    const Tunnel tunnel{.iIdBulle1 = action.iParam1,
                        .iIdNode1 = action.iParam2,
                        .iIdPop1 = action.iParam3,
                        .iIdVille1 = action.iParam4,
                        .iIdBulle2 = action.iIdBulleCible,
                        .iIdNode2 = action.iIdNodeCible,
                        .iIdPop2 = action.iIdPopCible,
                        .iIdVille2 = action.iIdVilleCible,
                        .iIdDieu = use.user.iIdent};
    if (!TunnelEndExists(use.partie, tunnel.Bout1()) || !TunnelEndExists(use.partie, tunnel.Bout2()))
        return 0;
    ifnAjouteTunnel(use.partie.pLTunnels, tunnel);
    return use.Done();
}

}  // namespace vanteris
