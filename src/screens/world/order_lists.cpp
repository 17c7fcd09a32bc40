// The lists from which an order is picked, and the screen that confirms it.

#include "engine/sound/sound.h"
#include "screens/common/look.h"
#include "screens/common/modal_screen.h"
#include "screens/entries.h"
#include "screens/world/possible_orders.h"
#include "state/selection.h"
#include "ui/text_box.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// Lists the orders possible for one class of receiver and acts on the line picked. An order that
// needs a target is left pending while another screen opens; a complete one is carried out at once
// and then confirmed by EcranOrdreDonne. The three list screens are one template that differs only
// in the class passed to PossibleOrders.
constexpr Point ListAt = {170, 70};
constexpr Point ConfirmationAt = {320, 200};

constexpr std::string_view Music = "MUS\\SATISF.WAV";

template <ClasseOrdre Classe>
class EcranOrdres : public ModalScreen {
public:
    EcranOrdres() : ModalScreen(AnkhSetOrderLists) {}

    void Run() override {
        PlayScreenMusic(Music);
        std::vector<std::string> labels;
        // Orders and labels grow together, one of each per turn, so the line reported by the list
        // is also the index into orders.
        for (const NumeroOrdre number : PossibleOrders(Classe))
            labels.push_back(orders.emplace_back(number).GetTexte());
        if (orders.empty()) return;
        list.SetupPreset(ListAt, labels);
        Loop();
    }

private:
    void OnEvent() override {
        if (ankh.Chosen()) Leave();
    }

    void OnFrame() override {
        if (const BoxEvent event = list.Update(); event.kind == BoxEvent::Chosen) Give(orders[event.line]);
    }

    // The order is a reference into orders, which no longer changes once the loop runs. An order
    // that has no target screen and is not complete is not carried out; the screen just closes.
    void Give(const OrdreBase& order) {
        if (order.TargetScreen() != InterAucun) {
            // Stored before the screen closes, because orders goes away with it and the target
            // screen completes the pending order.
            SetPendingOrder(order);
            cInterSuivant = static_cast<std::int8_t>(order.TargetScreen());
        } else if (order.IsComplete()) {
            order.Execute();
            cInterSuivant = InterOrdreDonne;
        }
        Leave();
    }

    std::vector<OrdreBase> orders;
    TextBox list{*this, TextBox::Selectable};
};

class EcranOrdreDonne : public ModalScreen {
public:
    EcranOrdreDonne() : ModalScreen(InterOrdreDonne) {
        PlayScreenMusic(Music);
        AddText(UiText(TxtOrderGiven), ConfirmationAt, CentredText(Font::Medium));
    }

private:
    void OnEscape() override { Leave(InterMenuPrincipal); }

    void OnEvent() override {
        if (ankh.Chosen()) Leave();
    }
};

}  // namespace

void ExecuteOrdresPop() { Execute<EcranOrdres<ClasseOrdre::Pop>>(); }
void ExecuteOrdresServiteur() { Execute<EcranOrdres<ClasseOrdre::Serviteur>>(); }
void ExecuteOrdresDieu() { Execute<EcranOrdres<ClasseOrdre::Dieu>>(); }
void ExecuteOrdreDonne() { Execute<EcranOrdreDonne>(); }

}  // namespace vanteris
