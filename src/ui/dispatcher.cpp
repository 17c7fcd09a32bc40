/*
 * Runs the game as a chain of screens. After the shared resources are loaded, a loop executes the
 * table entry for `cInter`, then works out the next number from what that screen left in globals
 * such as `cInterSuivant` and `iChoixAnkh`, until `bQuitter` is set. The god's state can override
 * the screen asked for, and a request from `ForceScreen` replaces the running screen's own choice.
 */
#include "ui/dispatcher.h"

#include <algorithm>
#include <utility>

#include "base/files.h"
#include "base/settings.h"
#include "engine/engine_init.h"
#include "engine/sound/playlist.h"
#include "engine/sound/sound.h"
#include "engine/sprite_sets.h"
#include "engine/ui_sprites.h"
#include "platform/system.h"
#include "rules/observation.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/combat_state.h"
#include "ui/fonts.h"
#include "ui/observer.h"
#include "ui/power_use.h"
#include "ui/screen_state.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

using Screens = std::span<const ScreenEntry>;

// Kept apart from `cInterSuivant`, which the running screen may still overwrite on its way out.
std::int8_t forcedScreen = InterAucun;

const ScreenEntry* FindScreen(Screens screens, int number) {
    const auto entry = std::ranges::find(screens, number, &ScreenEntry::number);
    return entry == screens.end() ? nullptr : &*entry;
}

// Current screen, next screen and the history's current entry must agree at the start.
void StartOn(Inter screen) { cInter = cInterSuivant = acPileInter[IndexPileInter(cCptInter)] = screen; }

void StartUp(Screens screens) {
    StartTick = platform::Ticks();
    LoadMusicList();
    LoadUiSprites();
    LoadFonts();
    EngineInit();
    LoadUiText();

    bQuitter = false;
    bInterDirect = true;
    cPhasePouvoir = PhaseRepos;
    iChoixAnkh = ChoixAnkhAucun;
    cCptInter = 0;
    acPileInter.fill(InterMenuPrincipal);
    StartOn(bModeEnLigne ? InterConnexion : InterMenuPrincipal);

    // The splash runs outside `RunScreen`, so it triggers no `ScreenEnteredHook` and leaves
    // `cInter` for the first real screen.
    if (const ScreenEntry* splash = FindScreen(screens, OpeningSplash)) splash->execute();
    if (bIntroduction) StartOn(InterIntro);
    if (cDebug == TraceStreamedSound) PlayMusic(NextMusicTrack());
}

// A combat lasts only while the player stays on its screen or the power picker: falling asleep ends it.
void GiveUpCombat() {
    if (!bCombatDivin) return;
    // The hook runs before the flags are cleared, so it still sees the combat as current.
    if (CombatGivenUpHook) CombatGivenUpHook();
    bCombatDivin = bRetourChoixPouvoir = bModeObjet = false;
    cPhasePouvoir = PhaseRepos;
}

void RunScreen(Screens screens) {
    // `InterAucun` is not redirected: it finds no entry below and ends the game with the error.
    if (cInter != InterAucun && !FindScreen(screens, cInter)) {
        bInterDirect = true;
        cInter = InterMenuPrincipal;
    }
    const ScreenEntry* entry = FindScreen(screens, cInter);
    if (!entry) {
        bQuitter = true;
        FileShowError("Game screen number invalid");
        return;
    }
    if (cInter != InterCombat && cInter != InterChoixPouvoir) GiveUpCombat();
    if (ScreenEnteredHook) ScreenEnteredHook(cInter);
    entry->execute();
    // Emptied even when `bSortieEcran` was cleared, so that a withdrawn request cannot divert a
    // later screen.
    const std::int8_t forced = std::exchange(forcedScreen, InterAucun);
    if (bSortieEcran && forced != InterAucun) cInterSuivant = forced;
}

// Defeat wins over sleep, and sleep over a cost that was not covered.
int NextScreen() {
    if (bInterDirect) return cInterSuivant;
    const int asked =
        ifnChangeInter(cInter, cInterSuivant, iSelBulle, iSelNode, iSelPop, iSelVille, pMemDieu, true);
    if (pMemDieu && pMemDieu->bElimine) return InterDefaite;
    if (pMemDieu && pMemDieu->bEndormi) {
        iToursRestants = pMemDieu->iToursSommeil;
        // A sleeping god may still reach the end-of-turn screens and the main menu.
        if (!EstInterFinTour(asked) && asked != InterMenuPrincipal) return InterSommeil;
    }
    return iChoixAnkh == ChoixAnkhCoutNonCouvert ? InterErreur : asked;
}

void ShutDown() {
    // Comes first, so that the hook runs before the game is freed.
    GiveUpCombat();
    fnLiberePartie(PartieEnCours);
    UnloadSpriteSets();
    FreeUiSprites();
    FreeFonts();
}

}  // namespace

void ForceScreen(int screen) {
    cInterSuivant = forcedScreen = static_cast<std::int8_t>(screen);
    bSortieEcran = true;
}

void RunScreens(Screens screens) {
    StartUp(screens);
    while (!bQuitter) {
        RunScreen(screens);
        // Nobody is charged for a view that will not be shown.
        if (!bQuitter) cInter = static_cast<std::int8_t>(NextScreen());
    }
    ShutDown();
}

}  // namespace vanteris
