/*
 * Points global hooks at the sound, network, order, combat and interface functions. WinMain runs
 * it first, before settings are read or the display opens.
 */
#include "app/hooks.h"

#include "base/idle.h"
#include "base/pump.h"
#include "engine/sound/sound.h"
#include "net/bridge.h"
#include "net/duel.h"
#include "net/messages.h"
#include "net/session.h"
#include "rules/messages/var_msg.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/observer.h"
#include "ui/ui_text.h"

namespace vanteris {

void InstallHooks() {
    ServiceMusicHook = UpdateMusic;
    ServiceEffectsHook = UpdateEffects;
    PumpNetworkHook = ServiceNetworkAtTimes;
    ServiceNetworkHook = ServiceNetwork;
    HandleNetworkMessageHook = ifnTraiteMsgReseau;
    SendOrdersHook = ifnEnvoiOrdres;
    // PartieEnCours and iIdDieuCible are read when the hook is called, not when it is installed.
    CombatGivenUpHook = [] { EndCombat(PartieEnCours, iIdDieuCible, ResultatCombat::Continue); };
    UiTextHook = [](int number) -> std::string_view { return UiText(number); };
    // With no current screen the answer is an empty list.
    LiveWidgetsHook = [] { return CurrentScreen() ? CurrentScreen()->LiveWidgets() : std::vector<Rect>(); };
}

}  // namespace vanteris
