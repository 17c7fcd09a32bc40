/*
 * Builds an order from the current selection, follows which of its parts are still lacking, and
 * files it as an action. One table gives each order its class, the target it needs and the screen
 * that asks for it, and the checks and conversions read it from there. Screens fill in the target
 * through the setters; once nothing is lacking, the pending order is executed and cleared, and the
 * confirming screen is requested.
 */
#include "ui/orders.h"

#include "base/text.h"
#include "rules/messages/texts.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {
namespace {

// The target without which an order is not complete.
enum class Needs { Nothing, Dieu, Bulle, Node, Pop };

struct OrderKind {
    ClasseOrdre classe;
    Needs needs;
    Inter targetScreen;
};

// From `Ordre01`.
constexpr OrderKind OrderKinds[] = {
    {ClasseOrdre::Pop, Needs::Pop, InterChoixPop},
    {ClasseOrdre::Pop, Needs::Node, InterAucun},
    {ClasseOrdre::Pop, Needs::Node, InterMultivers},
    {ClasseOrdre::Pop, Needs::Pop, InterAucun},
    {ClasseOrdre::Pop, Needs::Nothing, InterAucun},
    {ClasseOrdre::Serviteur, Needs::Node, InterMultivers},
    {ClasseOrdre::Serviteur, Needs::Pop, InterChoixPop},
    {ClasseOrdre::Serviteur, Needs::Pop, InterChoixPopFiltre},
    {ClasseOrdre::Dieu, Needs::Nothing, InterPourcentage},
    {ClasseOrdre::Dieu, Needs::Bulle, InterMultivers},
    {ClasseOrdre::Dieu, Needs::Dieu, InterRencontre},
};

// The rows must follow the order of `NumeroOrdre`, which starts at 1: `Ordre06` reads row 5.
const OrderKind& KindOf(NumeroOrdre number) { return OrderKinds[number - Ordre01]; }

// The same -1 with which a new order's god, executor and target god start.
constexpr int Unset = -1;

int NumberOf(const auto* record) { return record ? record->iIdent : Unset; }
int OwnerOf(const Site* site) { return site ? site->iIdDieu : Unset; }

bool NamesNode(const Adresse& place) { return place.iIdBulle != Unset && place.iIdNode != Unset; }
bool NamesPop(const Adresse& place) { return NamesNode(place) && place.iIdPop != Unset; }

ClasseAction ActionClassOf(ClasseOrdre classe) {
    if (classe == ClasseOrdre::Pop) return ActionOrdrePop;
    return classe == ClasseOrdre::Serviteur ? ActionOrdreServiteur : ActionOrdreDieu;
}

}  // namespace

// The text is found from `cNumero`, which must therefore stay declared before `szTexte`.
OrdreBase::OrdreBase(NumeroOrdre number) : cNumero(number), szTexte(ifnTexteMsg(GetIdMess())) {
    if (GetClasse() == ClasseOrdre::Pop) {
        SetPop(pMemPop);
    } else {
        SetDieu(pMemDieu);
        SetDieuExec(pMemDieuPantheon);
    }
    // This order aims at the node already selected, so no screen has to be asked for a target.
    if (number == Ordre02) SetNodeCible(pMemNode);
}

ClasseOrdre OrdreBase::GetClasse() const { return KindOf(cNumero).classe; }

// `Ordre07` gives "OR000701", `Ordre11` "OR001101".
std::string OrdreBase::GetIdMess() const { return Format("OR%04d01", cNumero); }

int OrdreBase::TargetScreen() const { return KindOf(cNumero).targetScreen; }

void OrdreBase::SetDieuExec(const Dieu* dieu) { iIdDieuExec = NumberOf(dieu); }

void OrdreBase::Party::Name(const Dieu* dieu) { iIdDieu = NumberOf(dieu); }

void OrdreBase::Party::Name(const Bulle* bulle) {
    iIdDieu = OwnerOf(bulle);
    place.iIdBulle = NumberOf(bulle);
}

void OrdreBase::Party::Name(const Node* node) {
    iIdDieu = OwnerOf(node);
    place.iIdBulle = node ? node->iIdBulle : Unset;
    place.iIdNode = NumberOf(node);
}

void OrdreBase::Party::Name(const Pop* pop) {
    iIdDieu = OwnerOf(pop);
    place = pop ? AdresseDe(*pop) : Adresse{};
}

bool OrdreBase::IsComplete() const {
    // A population carries out its own order, so its full address in the source stands for the
    // executor. The other classes name a separate god.
    const bool hasExecutor = GetClasse() == ClasseOrdre::Pop ? NamesPop(source.place) : iIdDieuExec != Unset;
    if (source.iIdDieu == Unset || !hasExecutor) return false;
    switch (KindOf(cNumero).needs) {
        case Needs::Dieu: return cible.iIdDieu != Unset;
        case Needs::Bulle: return cible.place.iIdBulle != Unset;
        case Needs::Node: return NamesNode(cible.place);
        case Needs::Pop: return NamesPop(cible.place);
        // For orders that need no target. `iParam` starts at 0, not at -1, so `Ordre05` is
        // complete as soon as its source is.
        default: return iParam != Unset;
    }
}

// The action's own address is that of the target. The source's address goes into the first three
// parameters, the executor into the fourth and the order's value into the fifth: a 25 given to
// `SetParam` travels as `iParam5`.
Action OrdreBase::BuildAction() const {
    Action action;
    action.cClasse = ActionClassOf(GetClasse());
    action.iIdOrdre = cNumero;
    action.aczIdMess = GetIdMess();
    action.iTypeCible = static_cast<int>(GetClasse());
    action.iIdDieu = source.iIdDieu;
    action.iIdDieuCible = cible.iIdDieu;
    ViseAdresse(action, cible.place);
    action.iParam1 = source.place.iIdBulle;
    action.iParam2 = source.place.iIdNode;
    action.iParam3 = source.place.iIdPop;
    action.iParam4 = iIdDieuExec;
    action.iParam5 = iParam;
    return action;
}

void OrdreBase::Execute() const {
    // One action is built and filed with both sides. They are looked up by number only now, and a
    // side that is not found is passed over without stopping the other.
    const Action action = BuildAction();
    if (Dieu* giver = ifnRechDieu_Nr(source.iIdDieu, PartieEnCours.pLDieux))
        ifnAjouteAction(giver->pLActions, action);
    if (GetClasse() == ClasseOrdre::Pop) {
        if (Pop* pop = TrouveLieu(PartieEnCours, source.place).pop)
            ifnAjouteAction(pop->pLActions, action, Journal::Oui);
    } else if (Dieu* executor = ifnRechDieu_Nr(iIdDieuExec, PartieEnCours.pLDieux)) {
        ifnAjouteAction(executor->pLActions, action, Journal::Oui);
    }
}

bool CompletePendingOrder() {
    if (!pOrdreEnAttente || !pOrdreEnAttente->IsComplete()) return false;
    // Executed before it is cleared, as clearing destroys it. An incomplete order stays pending,
    // for a later screen to add to.
    pOrdreEnAttente->Execute();
    ClearPendingOrder();
    cInterSuivant = InterOrdreDonne;
    return true;
}

}  // namespace vanteris
