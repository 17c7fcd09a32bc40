/*
 * Runs two tracks side by side, the opponent's clip and the overlay, each after a delay of its
 * own. `Play` and `StartEffect` load them, and `Advance` moves them when a tick is due. The
 * waiting clip is started again when it ends, until something else replaces it.
 */
#include "screens/flow/combat_stage.h"

#include <utility>

#include "engine/sound/sound.h"
#include "engine/video/combat_overlay.h"
#include "rules/combat.h"
#include "state/dieu.h"
#include "state/selection.h"

namespace vanteris {

bool CombatStage::Track::Tick() {
    // A delay of 2 uses up two ticks, and the third is the first to move the track.
    if (delay <= 0) return playing;
    --delay;
    return false;
}

CombatStage::CombatStage() { ResetCombatOverlay(); }

CombatStage::~CombatStage() {
    CloseAnimation();
    ResetCombatOverlay();
}

void CombatStage::ShowWaiting() {
    if (waiting) return;
    Play(GodClip::Wait);
    // Set after `Play`, which clears it.
    waiting = true;
}

void CombatStage::Play(GodClip clip) {
    if (pMemDieuCible) OpenGodAnimation(clip, *pMemDieuCible, BackgroundBuffer);
    opponent = {.playing = true};
    waiting = false;
}

void CombatStage::StartEffect(const Combat& line) {
    const bool hasClip = line.iClipB >= 0;
    if (hasClip) Play(static_cast<GodClip>(line.iClipB));
    waiting = false;
    opponent = {hasClip, line.iDelaiClip};

    InvalidateCombatOverlay();
    OpenCombatOverlay(line.iOverlay);
    overlay = {true, line.iDelaiOverlay};

    if (line.iIdPouvA >= 0) PlayPowerSound(line.iIdPouvA, ChannelTerrain);
    if (line.iIdPouvB >= 0) PlayPowerSound(line.iIdPouvB, ChannelPeople);
}

void CombatStage::Advance() {
    if (overlay.playing) InvalidateCombatOverlay();
    if (tick.StepsDue() == 0) return;

    if (opponent.Tick() && NextAnimationFrame(BackgroundBuffer) == 0) {
        opponent.playing = false;
        // The flag must be cleared first, or `ShowWaiting` would return without restarting the
        // clip.
        if (std::exchange(waiting, false)) ShowWaiting();
    }
    if (overlay.Tick() && !AdvanceCombatOverlay()) {
        overlay.playing = false;
        FreeCombatOverlay();
    }
}

}  // namespace vanteris
