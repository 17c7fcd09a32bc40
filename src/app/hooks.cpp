#include "app/hooks.h"

#include "base/idle.h"
#include "engine/sound/sound.h"
#include "rules/messages/var_msg.h"
#include "ui/ecran.h"
#include "ui/observer.h"
#include "ui/ui_text.h"

namespace vanteris {

void InstallHooks() {
    ServiceMusicHook = UpdateMusic;
    ServiceEffectsHook = UpdateEffects;
    UiTextHook = [](int number) -> std::string_view { return UiText(number); };
    LiveWidgetsHook = [] { return CurrentScreen() ? CurrentScreen()->LiveWidgets() : std::vector<Rect>(); };
}

}  // namespace vanteris
