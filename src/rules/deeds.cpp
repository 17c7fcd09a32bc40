/*
 * Carries out a god's acts outside combat and writes them down as actions. Most public functions
 * only build an action; `Perform` then applies it through `ApplyDeed` and, in a network game,
 * saves it. `ApplyDeed` can thus give a recorded deed the same effect on another `Partie`.
 * Purchases and new objects are saved in any game and do not pass through it.
 */
#include "rules/deeds.h"

#include "base/saturate.h"
#include "rules/powers/object_powers.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/reseau.h"

namespace vanteris {
namespace {

constexpr int NbArticlesCredo = 34;
constexpr int ArticleValue = 100;

void EditCredo(Dieu& dieu, int key, bool adopted) {
    // While this counter is not zero, articles can be neither adopted nor dropped.
    if (dieu.cCptCredo != 0) return;
    if (!adopted) {
        fnSupprimeCredo(dieu.pLCredo, key);
    } else if (key >= 0 && dieu.pLCredo.Count() <= NbArticlesCredo) {
        // Adopting an article uses up the right to change the credo; dropping one leaves this flag
        // as it is.
        dieu.bCredoModifiable = 0;
        fnAjouteCredo(dieu.pLCredo, key, ArticleValue);
    }
}

void Enchant(Dieu& dieu, Objet* objet, const Pouvoir* pouvoir) {
    // Either lookup in `ApplyDeed` may find nothing, and then the god is not charged.
    if (!objet || !pouvoir) return;
    const int price = ObjectPrice(*pouvoir, dieu);
    AddTo(dieu.iFluxDivin, -price);
    AddTo(dieu.iFluxDepense, price);
    // Entered under the power's own number, with the god's present rank as both rank and level.
    ifnAjoutePouvObj(
        objet->pLPouvObj,
        {.iIdent = pouvoir->iIdent, .iIdPouv = pouvoir->iIdent, .cRang = dieu.cRang, .iNiveau = dieu.cRang});
}

void Submit(Dieu& dieu, Dieu* master) {
    // A god cannot be its own master, and an unknown master changes nothing.
    if (!master || master == &dieu) return;
    master->pLIdDieuxPantheon.Add(dieu.iIdent);
    dieu.iIdPere = master->iIdent;
}

// Fills in the god's number, so callers leave it out. The deed is applied at once in any game;
// only the saving depends on the network.
void Perform(Dieu& dieu, Action deed) {
    deed.iIdDieu = dieu.iIdent;
    ApplyDeed(dieu, deed, PartieEnCours);
    if (bPartieReseau) fnSauveActionAuto(deed);
}

}  // namespace

// Writes the purchase down and no more: granting the power and charging for it are left to the
// caller.
void RecordPurchase(const Dieu& dieu, int power) {
    fnSauveActionAuto(
        {.cClasse = ActionAchat, .iIdPouvoir = power, .iIdDieu = dieu.iIdent, .iIdObjetCible = dieu.iIdent});
}

void ChangeCredo(Dieu& dieu, int key, bool adopted) {
    Perform(dieu, {.cClasse = ActionCredo, .iParam1 = key, .iParam2 = adopted});
}

Objet& CreateObject(Dieu& dieu, int number) {
    fnSauveActionAuto(
        {.cClasse = ActionPouvoir, .iIdPouvoir = PouvDonObjet, .iIdDieu = dieu.iIdent, .iParam1 = number});
    return ifnAjouteObj(dieu.pLObj, number);
}

void PutPowerOnObject(Dieu& dieu, const Objet& objet, int power) {
    Perform(dieu, {.cClasse = ActionPouvoirSurObjet, .iIdPouvoir = power, .iIdObjetCible = objet.iIdent});
}

void ImposeEnergy(Dieu& dieu, const Bulle& bulle, int percentage) {
    Perform(dieu, {.cClasse = ActionEnergieImposee, .iIdBulleCible = bulle.iIdent, .iParam1 = percentage});
}

void PayToll(Dieu& dieu, int cost) { Perform(dieu, {.cClasse = ActionPeage, .iParam1 = cost}); }

void VisitHolyPlaces(Dieu& dieu, int cInfoCredoModifiable) {
    Perform(dieu, {.cClasse = ActionHautLieu, .iParam1 = cInfoCredoModifiable});
}

void MeetGod(Dieu& dieu, int iIdAutre) {
    // A god already known makes no deed, so repeated meetings do not fill the record.
    if (!dieu.pLIdDieuxConnus.Contains(iIdAutre))
        Perform(dieu, {.cClasse = ActionDieuConnu, .iIdDieuCible = iIdAutre});
}

// The numbers in a deed are looked up or clamped here rather than by the callers, so a replayed
// deed meets the same limits. An unknown class is ignored.
void ApplyDeed(Dieu& dieu, const Action& deed, Partie& partie) {
    switch (deed.cClasse) {
        case ActionCredo: EditCredo(dieu, deed.iParam1, deed.iParam2 != 0); break;
        case ActionPouvoirSurObjet:
            Enchant(dieu, dieu.pLObj.Find(deed.iIdObjetCible), partie.pLPouvoirs.Find(deed.iIdPouvoir));
            break;
        case ActionEnergieImposee:
            // Only the bubble's own god may set its energy; a percentage of 130 becomes 100.
            if (Bulle* bulle = partie.pLBulles.Find(deed.iIdBulleCible);
                bulle && bulle->iIdDieu == dieu.iIdent)
                bulle->iNrjImpos = std::clamp(deed.iParam1, 0, 100);
            break;
        // A negative toll counts as 0, or it would add flux. Unlike an enchantment, a toll is not
        // added to `iFluxDepense`.
        case ActionPeage: AddTo(dieu.iFluxDivin, -std::max(deed.iParam1, 0)); break;
        case ActionHautLieu:
            dieu.iVisiteLieux = 1;
            // Clamped before the cast, so the value fits the narrow type: 7 becomes 2.
            dieu.cInfoCredoModifiable = static_cast<std::int8_t>(std::clamp(deed.iParam1, 0, 2));
            break;
        case ActionDieuConnu:
            if (partie.pLDieux.Find(deed.iIdDieuCible)) dieu.pLIdDieuxConnus.Add(deed.iIdDieuCible);
            break;
        case ActionSoumission: Submit(dieu, partie.pLDieux.Find(deed.iIdDieuCible)); break;
        default: break;
    }
}

}  // namespace vanteris
