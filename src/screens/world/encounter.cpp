// The meeting of two gods. It leads to their combat or, in a network game, to a talk between their players.

#include <utility>

#include "net/chat.h"
#include "net/messages.h"
#include "screens/common/clip.h"
#include "screens/entries.h"
#include "screens/world/chat_panel.h"
#include "screens/world/god_picker.h"
#include "state/partie.h"
#include "state/power_availability.h"
#include "state/power_ids.h"
#include "state/reseau.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/combat_state.h"
#include "ui/ecran.h"
#include "ui/orders.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point LeaveAt = {500, 280};
constexpr Point FightAt = {500, 320};
// They lie over the other god's figure. Drawn from their place rightwards, their halos keep clear of the log.
constexpr TextButtonLook ButtonLook = {.align = Align::Left,
                                       .styles = {NarrowHalo, NarrowHalo, NarrowHalo},
                                       .colours = {OwnColour, WhiteGlow, WhiteGlow}};

constexpr std::uint32_t BeatPeriod = 500;
// Before the player is told that the other has not been reached.
constexpr int BeatsToFirstReminder = 6;
constexpr int BeatsBetweenReminders = 20;

class EcranRencontre : public Ecran {
public:
    void Run() override {
        const bool called = std::exchange(cModeRencontre, AucuneRencontre) == ChatDemande;
        if (!pMemDieu) return fnRetourInter();
        // An order left waiting for some other kind of target must not stand in the way of a meeting.
        const bool forOrder =
            !called && GetPendingOrder() && GetPendingOrder()->TargetScreen() == InterRencontre;
        const bool bPeutParlementer = ifnDieuConnaitPouv(*pMemDieu, PouvRencontre);

        Dieu* other = iIdDieuCible < 0 || forOrder ? ChooseGod(*pMemDieu, forOrder)
                                                   : PartieEnCours.pLDieux.Find(iIdDieuCible);
        if (bSortieEcran) return;
        pMemDieuCible = other;
        if (other) iIdDieuCible = other->iIdent;
        if (forOrder) return AimOrder(other);
        if (!other) return fnRetourInter();

        partner = other->iIdent;
        const bool human = HasPlayer(*other);
        PlayEncounter(*other);
        if (Leaving()) return;
        if (!bPartieReseau || !(called || bPeutParlementer)) return Fight();
        // A god without a player cannot answer, and can be fought at once.
        Talk(human && !called);
    }

private:
    // Without a god chosen the order goes on waiting, for the next meeting to complete.
    static void AimOrder(const Dieu* target) {
        fnRetourInter();
        if (!target) return;
        GetPendingOrder()->SetDieuCible(target);
        CompletePendingOrder();
    }

    void PlayEncounter(const Dieu& other) {
        HideMouseCursor();
        for (Clip clip(GodClip::Appear, other); !Leaving() && clip.Advance();) RunFrame();
        ShowMouseCursor();
        bSansIntroCombat = true;
    }

    void Fight() {
        bCombatDivin = false;
        fnEnvoiChat(partner, ChatCombat);
        Leave(InterCombat);
    }

    void Talk(bool mustAsk) {
        fnRetourInter();
        bInterlocuteurPresent = !mustAsk;
        if (mustAsk) fnEnvoiChat(partner, ChatDemande);
        chat.Show();
        leave = AddTextButton(UiText(TxtLeave), LeaveAt, ButtonLook);
        fight = AddTextButton(UiText(TxtFight), FightAt, ButtonLook);
        talking = true;
        beat.Restart();
        Loop();
    }

    void OnCloseRequest() override {
        if (talking) fnEnvoiChat(partner, ChatQuitte);
        Quit();
    }

    void OnEvent() override {
        // The player who called may write while the other still watches the god appear.
        if (iMsgReseau == VtChat) chat.AddChatLine(szTexteChatRecu, ChatPanel::Other);
        if (!talking || Leaving()) return;
        if (Clicked(leave)) {
            fnEnvoiChat(partner, ChatQuitte);
            Leave();
        } else if (Clicked(fight)) {
            bInterlocuteurPresent ? Fight() : Remind();
        } else if (typedChar != 0) {
            if (const auto line = chat.Type(typedChar)) Say(*line);
        }
    }

    void OnFrame() override {
        if (!talking || !beat.Due()) return;
        chat.BlinkCaret();
        if (bInterlocuteurPresent || beatsToReminder-- > 0) return;
        Remind();
        beatsToReminder = BeatsBetweenReminders;
    }

    void Say(std::string_view line) {
        fnEnvoiChat(partner, ChatLigne, line);
        if (pMemDieu) chat.AddChatLine(ChatLogLine(pMemDieu->szNom.view(), line), ChatPanel::Player);
    }

    void Remind() { chat.AddChatLine(UiText(TxtWaitingForAnswer), ChatPanel::Other); }

    int partner = -1;
    bool talking = false;
    ChatPanel chat{*this};
    WidgetId leave;
    WidgetId fight;
    Period beat{BeatPeriod};
    int beatsToReminder = BeatsToFirstReminder;
};

}  // namespace

void ExecuteRencontre() { Execute<EcranRencontre>(); }

}  // namespace vanteris
