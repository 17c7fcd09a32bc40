#pragma once

// The duel of two gods, a round at a time. Side A is the player's god; side B is the one on screen.

#include <cstdint>

#include "base/record_list.h"
#include "state/action.h"

namespace vanteris {

constexpr std::uint8_t AucunCoup = 255;

// Values of `Combat::iOverlay`.
enum OverlayCombat : int {
    CombatSansOverlay = -1,
    CombatOverlayNeutre = 1,  // no overlay has this number
    CombatEclair = 38,
    CombatBouclier = 39,
    CombatObjet1 = 40,  // up to 45, for the six objects
};

// Values of `Combat::iClipB`. The last three each have a second take, one higher.
enum ClipCombat : int {
    CombatSansClip = -1,
    CombatAttente = 1,
    CombatAttaque = 4,
    CombatTouche = 6,
    CombatParade = 8,
};

// One line of a combat log: what the screen plays for one exchange. Delays are in ticks of 66 ms.
struct Combat {
    int iIdent = -1;
    int bCoupA = 0;
    int iOverlay = CombatSansOverlay;
    int iIdPouvA = -1;  // also names its sound
    std::uint8_t cClasseA = AucunCoup;
    int iIdActionA = -1;  // only for a leading move
    int iDelaiOverlay = 0;
    int iFluxA = 0;  // after the exchange
    int iFluxA2 = 0;
    int bCoupB = 0;
    int iClipB = CombatSansClip;
    int iIdPouvB = -1;
    std::uint8_t cClasseB = AucunCoup;
    int iIdActionB = -1;
    int iDelaiClip = 0;
    int iFluxB = 0;
    int iFluxB2 = 0;
};

inline int ifnAjouteCombat(RecordList<Combat>& log, const Combat& line) { return log.Add(line).iIdent; }
inline void fnSupprimeCombat(RecordList<Combat>& log, int number) { log.Remove(number); }
inline void fnLibereListeCombat(RecordList<Combat>& log) { log.Clear(); }

enum class ResultatCombat {
    Continue = 0,
    DefaiteB = 1,
    DefaiteA = 2,
    RedditionA = 3,
    RedditionB = 4,
    RetraiteA = 5,
    RetraiteB = 6,
    DoubleDefaite = 7,
};

// `aiToursCombatRobot` at that rank: the moves that any god has in a round.
int CoupsParTourCombat(int rank);

// Plays one round, the god of the lower number first, and appends its lines to the log. The moves take effect
// and are charged; they may come from a peer. A god that does not exist has no flux.
ResultatCombat ifnResoudCombat(int iIdDieuA, int iIdDieuB, const RecordList<Action>& movesA,
                               const RecordList<Action>& movesB, RecordList<Combat>& log, Partie& partie);

// Appends the robot's moves of one round, and writes them to the orders file. In a network game
// they are written only once played.
void fnCoupsCombatRobot(int iIdRobot, int iIdAdversaire, RecordList<Action>& moves, Partie& partie);

// A round against robot B, into an emptied log.
ResultatCombat ifnCombatRobots(int iIdDieuA, int iIdDieuB, const RecordList<Action>& movesA,
                               RecordList<Combat>& log, Partie& partie);

}  // namespace vanteris
