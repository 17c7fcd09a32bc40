#pragma once

#include <cstdint>

#include "base/fixed_text.h"
#include "base/record_list.h"
#include "state/screen_ids.h"

namespace vanteris {

struct Dieu;
struct Partie;

// Values of `Action::cClasse`.
enum ClasseAction : std::uint8_t {
    ActionAchat = 0,
    ActionPouvoir = 1,
    ActionOrdre = 2,  // only scored by the robots
    ActionReponse = 3,
    ActionPouvoirsRequerants = 4,  // only scored by the robots
    ActionRetraite = 6,
    ActionReddition = 7,
    ActionObjet = 8,
    ActionCession = 11,  // hands everything over to another god
    ActionOrdrePop = 13,
    ActionOrdreDieu = 14,
    ActionOrdreServiteur = 15,
    // These only travel in the orders of a network game: see "rules/deeds.h".
    ActionCredo = 16,
    ActionPouvoirSurObjet = 17,
    ActionEnergieImposee = 18,
    ActionPeage = 19,
    ActionHautLieu = 20,
    ActionDieuConnu = 21,
    ActionSoumission = 22,
    ActionFinEtapeCombat = 255,
};

// Values of `Action::iTypeCible` and of a power's `pLIdCibles`.
enum TypeCible : int {
    CibleSoi = 1,
    CibleDieu = 2,
    CibleBulle = 3,
    CibleNode = 4,
    CiblePop = 5,
    CibleVille = 6,
    CibleHabitant = 7,
    CibleMonde = 8,
    CibleAncre = 9,
    CibleSansJournal = 10,  // takes effect, but is never filed
    CibleNode11 = 11,       // 11 and 12 are filed on a node
    CibleNode12 = 12,
    CibleAdorateurs = 13,  // 13 to 18: one level of faith of a city
    CiblePieux = 14,
    CibleFideles = 15,
    CibleInfideles = 16,
    CibleAthees = 17,
    CibleHeretiques = 18,
};

// Anything a god does: the use of a power, an order, an answer to a request, a move of a combat. Actions also
// come from peers, so no field can be trusted.
struct Action {
    static constexpr int NbParams = 18;

    int iIdent = -1;
    std::uint8_t cClasse = ActionAchat;
    std::int8_t cInter = InterAucun;  // the screen it was given on
    int iIdPouvoir = -1;
    int iIdOrdre = -1;
    int iIdDemande = -1;
    int iIdObjet = -1;
    FixedText<12> aczIdMess = "00000000";
    int iTypeCible = -1;
    int iIdDieu = -1;
    int iIdDieuCible = -1;
    int iIdBulleCible = -1;  // 0 for a nursery
    int iIdNodeCible = -1;
    int iIdPopCible = -1;
    int iIdVilleCible = -1;
    int iIdEngendreCible = -1;
    int iIdObjetCible = -1;
    std::int8_t cInterCible = InterAucun;  // the screen it takes its god to
    double dParam1 = -1, dParam2 = -1, dParam3 = -1;
    int iParam1 = -1, iParam2 = -1, iParam3 = -1, iParam4 = -1, iParam5 = -1, iParam6 = -1;
    int iParam7 = -1, iParam8 = -1, iParam9 = -1, iParam10 = -1, iParam11 = -1, iParam12 = -1;
    int iParam13 = -1, iParam14 = -1, iParam15 = -1, iParam16 = -1, iParam17 = -1, iParam18 = -1;
    int bDuplicable = 1;
    int bTraitee = 0;
    int bIntegree = 0;
    FixedText<33> szNomDieu;
    FixedText<17> szNomBulle;
    FixedText<17> szNomNode;
    FixedText<17> szNomPop;
    FixedText<17> szNomVille;
    FixedText<21> szIdZELM;     // the network identity of the player who sent it
    std::int8_t cRangDieu = 0;  // the level at which its power acts
    std::int8_t cRangCible = 0;

    // `iParam<number>`, for a number from 1 to `NbParams`.
    int& Param(int number);
    const int& Param(int number) const;
};

// Whether a newly stored action also goes to the turn's orders file.
enum class Journal { Non, Oui };

// The common add, except that the first action of a list is always number 1. An action that overwrites
// another is never journaled. Returns the number.
int ifnAjouteAction(RecordList<Action>& actions, Action action, Journal journal = Journal::Non);
void fnCopieListeAction(const RecordList<Action>& source, RecordList<Action>& destination,
                        Journal journal = Journal::Non);
inline void fnSupprimeAction(RecordList<Action>& actions, int number) { actions.Remove(number); }

inline auto* ifnRechAction_Nr(int number, auto& actions) {
    return SearchByNumber("ifnRechAction_Nr", number, actions);
}
// The first answer to that request.
Action* ifnRechAction_Demande(int iIdDemande, RecordList<Action>& actions);

// Files a copy of the action on its target and in the orders file. Returns the copy's number, or -1 when the
// target is missing or of a kind that is not filed.
int ifnPosteAction(Dieu& dieu, Partie& partie, const Action& action);

}  // namespace vanteris
