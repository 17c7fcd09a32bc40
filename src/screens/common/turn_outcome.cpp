/*
 * Leads the player out of a run of turns. `ShowTurnOutcome` goes by the god's end-of-turn code,
 * plays a film where the code has one, and requests the next screen. `ReturnToWorld` takes up the
 * history kept with the god instead, and `EndOfTurnScreen` names the screen that resolves the
 * turns.
 */
#include "screens/common/turn_outcome.h"

#include <algorithm>

#include "base/settings.h"
#include "engine/sound/sound.h"
#include "screens/common/running_game.h"
#include "state/dieu.h"
#include "state/reseau.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ecran.h"
#include "ui/popups.h"

namespace vanteris {
namespace {

struct Film {
    std::string_view clip;
    std::string_view sound;
    std::string_view narration;
    std::uint32_t subtitleTime;
};

constexpr Film Sleep = {"ANIM\\SOMMEIL.MVQ", "MUS\\SOMMEIL.WAV", "VOC00101", 5'000};
constexpr Film Awakening = {"ANIM\\Reveil.MVQ", "MUS\\REVEIL.WAV", "VOD00101", 10'000};
constexpr Film Rebirth = {"ANIM\\Phenix.MVQ", "MUS\\PHENIX.WAV", "VOE00101", 5'000};
constexpr Film EternalSleep = {"ANIM\\SommeilEternel.MVQ", "MUS\\SOMMEIL.WAV", "VOG00101", NoTimeout};

// A network game plays the sound as music, and keeps every subtitle on screen as long.
constexpr std::uint32_t NetworkSubtitleTime = 5'000;

void Show(Ecran& screen, const Film& film, bool network = false) {
    network ? PlayMusic(film.sound) : PlayEffect(film.sound);
    PlayVoice(film.narration);
    if (bTexteVoixOffCreation) {
        // The message box is given the clip, so the film is not started separately here.
        // `Awakening`, for one, has 10'000 for its subtitle alone and 5'000 on a network.
        MessageBoxTimed(screen, film.narration, network ? NetworkSubtitleTime : film.subtitleTime, film.clip);
    } else {
        PlayAnimationModal(screen, film.clip);
    }
}

// Nothing else tells the player that the game is over, so it is subtitled whatever the options.
void ShowEternalSleep(Ecran& screen) {
    PlayMusic(EternalSleep.sound);
    PlayVoice(EternalSleep.narration);
    MessageBoxTimed(screen, EternalSleep.narration, EternalSleep.subtitleTime, EternalSleep.clip);
}

}  // namespace

int EndOfTurnScreen() {
    if (!bPartieReseau) return InterFinTour;
    return bServeur ? InterFinTourServeur : InterFinTourClient;
}

void ReturnToWorld(const Dieu& dieu) {
    acPileInter = dieu.acPileInter;
    // The god's history may hold other screens too. They are blanked, not taken out, so the
    // remaining entries keep their places and `cCptInter` still fits.
    std::ranges::replace_if(
        acPileInter, [](int screen) { return !ifnEstInterMonde(screen); }, InterAucun);
    cCptInter = dieu.cCptInter;
    fnRetourInter();
}

void ShowTurnOutcome(Ecran& screen, const Dieu& dieu) {
    switch (dieu.iCodeFinTour) {
        // Nothing is requested here, so the choice of the next screen stays with the caller.
        case FinTourOrdinaire: return;
        case FinTourReveil: Show(screen, Awakening, bPartieReseau); return screen.Leave(InterHautLieu);
        case FinTourPhenix: Show(screen, Rebirth, bPartieReseau); return screen.Leave(InterHautLieu);
        // The god may be gone after `LeaveLostGame`, so the film comes first and nothing may read
        // `dieu` afterwards.
        case FinTourSommeilEternel: ShowEternalSleep(screen); return LeaveLostGame();
        case FinTourVictoire: return screen.Leave(InterRestart);
        // Codes without a case of their own end here, with no film.
        default: return screen.Leave(InterLivreMessages);
    }
}

// `network` stays false, so the sound is played as an effect in a network game too.
void ShowFallingAsleep(Ecran& screen) { Show(screen, Sleep); }

}  // namespace vanteris
