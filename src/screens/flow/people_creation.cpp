// Chooses the race of a new people and adjusts its traits; the founding screen then creates it. With a people
// selected, it only shows that people's race.

#include "base/text.h"
#include "engine/sound/sound.h"
#include "rules/creatable_races.h"
#include "rules/messages/var_msg.h"
#include "screens/common/carousel.h"
#include "screens/common/look.h"
#include "screens/common/race_traits.h"
#include "screens/entries.h"
#include "screens/flow/trait_dial.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ankh_items.h"
#include "ui/popups.h"
#include "ui/power_use.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point NameAt = {320, 50};
constexpr int RaceHelpWidth = 290;
constexpr std::uint32_t RepeatPeriod = 500;

// Whichever way the trait moves.
constexpr int PricePerStep = 100;

class EcranCreationRace : public Carousel {
public:
    void Run() override {
        fnRetourInter();
        // When viewing, the run ends here: the traits, bNouvellePop and the next screen are left
        // alone.
        if (!BuildRaceList() || !ChooseRace() || viewing) return;
        // The adjusted values exist only in the dial, which goes away with this screen, so they
        // are copied to the global array for the founding.
        for (int trait = 0; trait < TraitDial::Slots; ++trait) aiTraitsRace[trait] = dial.Value(trait);
        bNouvellePop = true;
        cInterSuivant = InterFondationVille;
    }

private:
    // Those that suit the node best come first.
    bool BuildRaceList() {
        if (viewing) {
            // A single entry, so there is no other race to browse to.
            races = {&pMemPop->race};
        } else if (pMemDieu && pMemNode) {
            for (const Tri& entry :
                 ifnListeRacesCreables(*pMemDieu, *pMemNode).InOrder(OrdreTri::Decroissant))
                races.emplace_back(ifnRechDefRace_Nr(entry.iIdent, PartieEnCours.pLRaces));
        }
        // An empty list covers both a god or node that is missing and a node on which no race can
        // be created; in either case nothing is shown.
        return !races.empty();
    }

    bool ChooseRace() {
        Offer offer = {.count = static_cast<int>(races.size()),
                       .cancellable = !bInterDirect && !viewing,
                       .repeat = RepeatPeriod};
        if (bInterDirect) {
            PlayScreenMusic("MUS\\CENGEND.WAV");
            offer.title = TxtCreateRace;
            offer.narration = "VOA01201";
        }
        Mount();
        // The label's identifier is computed, so the texts of the traits must stay consecutive and
        // in the order of the dial's slots: slot 2 takes TxtFirstRaceTrait + 2.
        for (int trait = 0; trait < TraitDial::Slots; ++trait)
            dial.Label(trait, UiText(TxtFirstRaceTrait + trait));
        // The number of the entry is not needed: ShowRace has already left the race in pMemRace
        // and iSelRace.
        return Browse(offer, [this](int entry) { ShowRace(races[entry]); }).has_value();
    }

    // Runs for each race that comes up and sets the price and the dial afresh, so adjustments made
    // to the race before it are lost. A null race, which the lookup by number may give, leaves the
    // display as it was.
    void ShowRace(DefRace* race) {
        if (!race) return;
        pMemRace = race;
        // Viewing leaves the race selected for a creation untouched.
        if (!viewing) iSelRace = race->iIdent;
        ShowPicture(Format("RACE\\EP%d.SPR", race->iRacePop));
        SetText(name, race->szNom);
        price = race->iValeurRace;
        ShowCost(price);
        for (int trait = 0; trait < TraitDial::Slots; ++trait)
            dial.SetValue(trait, race->aiCarac[CaracOfTrait(trait)]);
        dial.SetStuds(viewing ? 0 : race->iCol34);
    }

    void OnEscape() override { Leave(InterMenuPrincipal); }

    void OnEvent() override {
        // The carousel handles the event first, so that browsing and its buttons keep working
        // under this override.
        Carousel::OnEvent();
        if (RightClicked(accept)) return ShowHelpHIC(*this, AnkhOk);
        if (RightClicked(cancel)) return ShowHelpHIC(*this, AnkhCancel);
        if (Clicked(window) || RightClicked(window)) return ShowRaceHelp();
        dial.FollowSelection();
    }

    void ShowRaceHelp() {
        if (!pMemRace) return;
        VarMsg.iEnergie = pMemRace->iFacteurFoi;
        VarMsg.iManaMsg = pMemRace->iCol28;
        ShowHelpHRA(*this, *pMemRace, {.width = RaceHelpWidth});
    }

    void OnOtherPress() override {
        const std::optional<TraitDial::Step> step = dial.StepUnderCursor();
        if (!step || !Allows(*step)) return;
        dial.Apply(*step);
        // The price only rises: one step up and one back down leave the trait where it was but add
        // 200. Showing another race starts again from its base price.
        price += PricePerStep;
        ShowCost(price);
    }

    bool Allows(TraitDial::Step step) const {
        // The flux must exceed the new price, not just equal it: at a price of 300, a god with 400
        // is refused the step and one with 401 is allowed it.
        if (!pMemDieu || !pMemRace || pMemDieu->iFluxDivin <= price + PricePerStep) return false;
        const bool civilises = step.by > 0 && CaracOfTrait(step.slot) == CaracCivilisation;
        // Only a step that raises civilisation meets this second condition; lowering it, or moving
        // another trait, depends on the flux alone.
        return !civilises || pMemRace->aiCarac[CaracCivilisation] < pMemRace->aiCarac[CaracCivilisationMax];
    }

    // Decided once, when the screen is built. A people left in pMemPop turns the screen into a
    // viewer, so whoever wants a creation must clear it beforehand.
    const bool viewing = pMemPop != nullptr;
    std::vector<Handle<DefRace>> races;
    int price = 0;  // only shown: the founding charges the cost of its power
    TraitDial dial{*this, commands, CaracMax};
    WidgetId window = AddArea(Window);
    WidgetId name = AddText("", NameAt, CentredText(Font::Small));
};

}  // namespace

void ExecuteCreationRace() { Execute<EcranCreationRace>(); }

}  // namespace vanteris
