// Chooses where a city will stand on the selected node. For a new people it goes on to create, name and
// settle it; a migration only reads the spot back.

#include <algorithm>

#include "base/names.h"
#include "rules/creation.h"
#include "rules/observation.h"
#include "rules/powers/costs.h"
#include "rules/powers/parameters.h"
#include "screens/common/name_prompt.h"
#include "screens/common/narration.h"
#include "screens/common/race_traits.h"
#include "screens/common/title.h"
#include "screens/entries.h"
#include "screens/flow/city_spot.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/power_use.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point NameTitlePlace = {320, 180};
constexpr Point NamePlace = {320, 220};
constexpr int NameSize = 17;

// Starts `ActionCourante` for it, and charges the god.
Pop* CreatePop(Dieu& dieu, Node& node) {
    // The result goes into `pMemPop` before it is tested, so a failed creation leaves `pMemPop`
    // null while `iSelPop` keeps its earlier value.
    Pop* pop = ifnCreePop(dieu.iIdent, node, iSelRace, PartieEnCours);
    pMemPop = pop;
    if (!pop) return nullptr;
    iSelPop = pop->iIdent;
    auto& carac = pop->race.aiCarac;
    for (int trait = 0; trait < std::ssize(aiTraitsRace); ++trait)
        carac[CaracOfTrait(trait)] = aiTraitsRace[trait];
    pop->iCivilisation = carac[CaracCivilisation];
    // Raises the maximum but never lowers it: a level of 4 lifts a maximum of 3 to 4 and leaves
    // one of 6 alone. It must follow the copy of the traits, which can change both values.
    carac[CaracCivilisationMax] = std::max(carac[CaracCivilisationMax], pop->iCivilisation);

    ActionCourante = {.cClasse = ActionPouvoir,
                      .iIdPouvoir = PouvCreationPop,
                      .iTypeCible = CibleNode,
                      .iIdDieu = dieu.iIdent,
                      .iIdBulleCible = iSelBulle,
                      .iIdNodeCible = iSelNode,
                      .iParam2 = pop->iStyle,
                      .iParam3 = pop->cCulte};
    ChooseRace(ActionCourante, pop->race);
    // Written after `ChooseRace`, so `iSelRace` is what stands here whatever that call put in the
    // action.
    ActionCourante.iParam1 = iSelRace;

    // The cost is worked out from the action itself, so its fields have to be filled in first.
    Spend(dieu, ifnCoutAction(ActionCourante, PartieEnCours));
    return pop;
}

// Completes `ActionCourante` and files it.
void FoundCity(Dieu& dieu, Node& node, Pop& pop) {
    // `CreatePop` must have started the action, and the naming must be over, because the name is
    // copied into it below.
    Action& action = ActionCourante;
    Ville& ville = ifnFondeVille(node, pop, action.iParam18, PartieEnCours);
    ville.dAzim = action.dParam1 = dAzimFondation;
    ville.dTang = action.dParam2 = dTangFondation;
    action.iIdDieuCible = dieu.iIdent;
    // Reads the screen that comes next, which is why `SettleNewPeople` picks its way out before it
    // calls this.
    action.cInter = action.cInterCible = cInterSuivant;
    action.szNomPop = pop.szNom;
    ifnPosteAction(dieu, PartieEnCours, action);
}

// The game starts on the node, with nothing before it in the history.
void EndWizard() {
    acPileInter.fill(InterNode);
    cInterSuivant = InterNode;
    cInter = static_cast<std::int8_t>(
        ifnChangeInter(InterCreationDieu, InterNode, iSelBulle, iSelNode, -1, -1, pMemDieu, true));
    // Dropped only here, at the end: `Tell` and `SettleNewPeople` read it to know that they run
    // inside the wizard.
    bInterDirect = false;
}

class EcranFondationVille : public Ecran {
public:
    void Run() override {
        if (pMemNode) ChooseSpot(*pMemNode);
        // The records are tested again because choosing a spot runs a whole screen, during which
        // they may have gone.
        if (bNouvellePop && pMemNode && pMemDieu) {
            SettleNewPeople();
        } else {
            fnRetourInter();
        }
        // Cleared on both paths, so the next visit counts as a migration unless the flag is set
        // again.
        bNouvellePop = false;
    }

private:
    // A network message may take the records away during any narration or prompt.
    void SettleNewPeople() {
        DimBackground();
        Tell("VOA01401");
        // The order matters: both pointers are tested before they are dereferenced, and a failed
        // `CreatePop` leaves before anything is charged or named.
        if (!pMemDieu || !pMemNode || !CreatePop(*pMemDieu, *pMemNode)) return fnRetourInter();
        EnterPopName();
        if (bInterDirect) {
            EndWizard();
        } else {
            fnRetourInter();
        }
        if (pMemDieu && pMemNode && pMemPop) FoundCity(*pMemDieu, *pMemNode, *pMemPop);
    }

    void EnterPopName() {
        const std::string proposed = fnNomAleatoire(GenreNom::Pop);
        // Stored at once, so the people has a name even if the player is quitting and the prompt
        // is skipped.
        pMemPop->szNom = proposed;
        if (bQuitter) return;
        const Title title(*this, UiText(TxtPopulationName), NameTitlePlace, Font::Medium);
        Tell("VOA01501");
        const std::string name = PromptName(*this, NameSize, NamePlace, proposed);
        // The prompt runs frames of its own, so the people may be gone by the time it returns.
        if (pMemPop) pMemPop->szNom = name;
    }

    void Tell(std::string_view narration) {
        if (bInterDirect && !bQuitter) Narrate(*this, narration);
    }
};

}  // namespace

void ExecuteFondationVille() { Execute<EcranFondationVille>(); }

}  // namespace vanteris
