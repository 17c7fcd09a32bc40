// Picks a power to use on the screen that the player came from, or as a move of a combat. Saving the game
// under a name is a power too, and is carried out here.

#include <algorithm>
#include <array>

#include "base/game_folders.h"
#include "base/text.h"
#include "screens/common/combat_moves.h"
#include "screens/common/look.h"
#include "screens/common/scrolling_list.h"
#include "screens/entries.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/saved_game.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ankh.h"
#include "ui/combat_state.h"
#include "ui/ecran.h"
#include "ui/popups.h"
#include "ui/power_use.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr int Rows = 16;
constexpr Point FirstRowAt = {320, 100};
constexpr int RowStep = 20;
constexpr Point UpAt = {300, 80};
constexpr Point DownAt = {300, 430};
constexpr Point SaveTitleAt = {320, 50};
constexpr Point SaveNameAt = {320, 220};

constexpr int RowGlow = 24;
// The rows are too close for a halo, which would take the clicks meant for a neighbour.
constexpr TextButtonLook RowLook = {.styles = {},
                                    .colours = {RowGlow, GoldTint | RowGlow, GoldTint | RowGlow}};
constexpr int SaveNameSize = 32;
// The line lies over the middle of the screen underneath, where a globe and its marks may be: a halo keeps it
// legible there.
constexpr TextLook SaveNameLook = {Font::Large, Align::Centre, NarrowHalo, FullGold};

Action PickedMove(int power) {
    Action move = PowerMove(power);
    if (bModeObjet && pMemObjet) {
        move.cClasse = ActionObjet;
        move.iIdObjet = pMemObjet->iIdent;
    }
    return move;
}

bool AffordableInCombat(int power) {
    Action move = PickedMove(power);
    if (power == (bModeObjet ? PouvDefenseDivine : PouvPermDieuCible98)) move.iParam1 = move.cRangCible;
    return WithinReserve(move);
}

// The attack and the defence have buttons of their own, unless an object carries them.
void KeepCombatPowers(RecordList<Pouvoir>& powers) {
    if (bModeObjet) {
        powers = ListPowersIf(PartieEnCours.pLPouvoirs, [](const Pouvoir& power) {
            return std::ranges::count(pMemObjet->pLPouvObj, power.iIdent, &PouvObj::iIdPouv) > 0;
        });
    }
    powers.RemoveIf([](const Pouvoir& power) {
        const bool hasButton = power.iIdent == PouvFluxDivin || power.iIdent == PouvDefenseDivine;
        return (hasButton && !bModeObjet) || !AffordableInCombat(power.iIdent);
    });
}

// By name.
std::vector<Pouvoir> PowersFor(int screen) {
    if (bCombatDivin && !pMemDieuCible) return {};
    RecordList<Pouvoir> powers =
        ifnListePouvCible(pMemDieu, screen, bModeObjet, pMemObjet, pMemNode, PartieEnCours);
    if (bCombatDivin && !powers.empty()) KeepCombatPowers(powers);
    std::vector<Pouvoir> sorted(powers.begin(), powers.end());
    std::ranges::stable_sort(sorted, {}, [](const Pouvoir& power) { return ToUpper(power.szNom); });
    return sorted;
}

// The name becomes a folder beside that of the running game.
bool IsSlotName(std::string_view name) {
    return IsPlainName(name) && name.find_first_not_of(". ") != name.npos &&
           !EqualsIgnoringCase(Trim(name), AutoFolder);
}

class EcranChoixPouvoir : public Ecran {
public:
    void Run() override {
        DimBackground();
        fnRetourInter();
        powers = PowersFor(cInterSuivant);
        if (powers.empty()) return;

        Mount();
        StartPowerUse();
        ResetInput();
        iPouvoirChoisi = -1;
        Loop();

        pszAideCible.clear();
        if (iPouvoirChoisi < 0) {
            cPhasePouvoir = PhaseRepos;
        } else if (iPouvoirChoisi == PouvSauvegarde) {
            SaveUnderName();
        } else if (bCombatDivin) {
            aActionsCombat.push_back(PickedMove(iPouvoirChoisi));
        }
    }

private:
    void Mount() {
        for (int row = 0; row < Rows; ++row)
            rows[row] = AddTextButton("", FirstRowAt + Point{0, RowStep * row}, RowLook);
        list.SetCount(static_cast<int>(powers.size()));
        FillRows();
        ankh.UpdateAnkh();
    }

    void FillRows() {
        for (int row = 0; row < Rows; ++row) {
            const std::optional<int> entry = list.EntryOf(row);
            SetText(rows[row], entry ? std::string_view(powers[*entry].szNom) : "");
        }
    }

    void OnEscape() override { Leave(); }

    void OnEvent() override {
        if (ankh.Chosen()) return Leave();
        for (int row = 0; row < Rows; ++row) {
            const std::optional<int> entry = list.EntryOf(row);
            if (entry && RightClicked(rows[row])) return ShowHelpHPU(*this, powers[*entry]);
            if (entry && Clicked(rows[row])) return Choose(powers[*entry].iIdent);
        }
    }

    void OnFrame() override {
        if (list.Update()) FillRows();
    }

    void Choose(int power) {
        iPouvoirChoisi = power;
        pMemPouvoir = ifnRechPouv_Nr(power, PartieEnCours.pLPouvoirs);
        Leave();
    }

    void SaveUnderName() {
        RemoveAllWidgets();
        AddText(UiText(TxtSaveName), SaveTitleAt, {Font::Large, Align::Centre, NarrowHalo, WhiteGlow});
        std::string name;
        while (!IsSlotName(name)) name = InputText(SaveNameSize, SaveNameAt, pMemDieu->szNom, SaveNameLook);

        pMemPouvoir = nullptr;
        iPouvoirChoisi = -1;
        cPhasePouvoir = PhaseRepos;
        // The game will resume on the screen that the player came from.
        cInter = cInterSuivant;
        fnSauvegardePartie(name, true);
    }

    std::vector<Pouvoir> powers;
    std::array<WidgetId, Rows> rows;
    ScrollingList list{*this, {Rows, UpAt, DownAt}};
    Ankh ankh{*this, InterChoixPouvoir};
};

}  // namespace

void ExecuteChoixPouvoir() { Execute<EcranChoixPouvoir>(); }

}  // namespace vanteris
