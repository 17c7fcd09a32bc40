#pragma once

#include "engine/video/video.h"
#include "ui/period.h"

namespace vanteris {

struct Combat;

// What moves in a divine combat: the opponent, `pMemDieuCible`, as a clip in the background, and the player's
// own blows as an overlay in front of everything.
class CombatStage {
public:
    CombatStage();
    ~CombatStage();
    CombatStage(const CombatStage&) = delete;
    CombatStage& operator=(const CombatStage&) = delete;

    // Each replaces what was playing. The opponent waits for as long as nothing else is asked.
    void ShowWaiting();
    void Play(GodClip clip);
    // One line of a combat log, with its sounds.
    void StartEffect(const Combat& line);
    bool Ended() const { return opponent.Ended() && overlay.Ended(); }

    // Once a frame, before the screen's update.
    void Advance();

private:
    struct Track {
        bool playing = false;
        int delay = 0;  // ticks before it moves

        bool Ended() const { return !playing && delay <= 0; }
        // Spends a tick; true when the next picture is due.
        bool Tick();
    };

    Track opponent;
    Track overlay;
    bool waiting = false;
    Period tick{AnimFramePeriod};
};

}  // namespace vanteris
