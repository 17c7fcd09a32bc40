#include "app/hooks.h"

#include "base/idle.h"
#include "engine/sound/sound.h"

namespace vanteris {

void InstallHooks() {
    ServiceMusicHook = UpdateMusic;
    ServiceEffectsHook = UpdateEffects;
}

}  // namespace vanteris
