/*
 * Starts a voice, then shows its text if that option is on, and hands on a close request made
 * meanwhile.
 */
#include "screens/common/narration.h"

#include "base/pump.h"
#include "base/settings.h"
#include "engine/sound/sound.h"
#include "ui/ecran.h"
#include "ui/popups.h"

namespace vanteris {

void Narrate(Ecran& screen, std::string_view id) {
    PlayVoice(id);
    if (!bTexteVoixOffCreation) return;
    MessageBoxTimed(screen, id);
    if (screen.CloseRequested()) PendingClose = true;
}

}  // namespace vanteris
