#pragma once

// The player's use of a power, from picking it to paying for it. A use spans frames and screens, so its state
// is global, and every screen on which it can go on calls the driver once a frame (see `PowerUseOverlay`).

#include <cstdint>
#include <string>

namespace vanteris {

enum PhasePouvoir : std::int8_t {
    PhaseRepos = 0,
    PhaseDebut = 2,
    PhaseChoix = 3,  // until `iPouvoirChoisi` is above 0
    PhasePreparation = 4,
    PhaseEtapes = 5,
};
inline std::int8_t cPhasePouvoir = PhaseRepos;

// Steps from 1 up belong to the power's step machine.
enum EtapePouvoir : int { EtapeRepos = -2, EtapeAnnulee = -1, EtapeAppliquer = 0 };
inline int iEtapePouvoir = EtapeRepos;

// What the player should do next; empty for nothing.
inline std::string pszAideCible;
// The power's animation or film has begun.
inline bool bAnimPouvoir = false;

inline bool PowerInUse() { return cPhasePouvoir != PhaseRepos; }
// Opens a use that will come back to `cInterSuivant`. The caller then sets `iPouvoirChoisi`.
void StartPowerUse();
// Takes the use one step further. It draws animations into `BackBuffer`, so it runs after `Ecran::Update`.
void fnGereUtilisationPouvoir();

// What step machines ask of other screens, and what those answer.

inline int iPourcentChoisi = 0;

// Where a city is founded: radians on a globe, map units on a flat node.
inline double dAzimFondation = 0;
inline double dTangFondation = 0;
// The founding screen must first create the population.
inline bool bNouvellePop = false;

enum ModeConversion : int { ConversionFluxEssence = 1, ConversionEssenceMana = 2 };
inline int iModeConversion = ConversionFluxEssence;

// The point at which the divine flux strikes. The place of worship sets it to the figure hit.
inline int iXCibleAnim = 0;
inline int iYCibleAnim = 0;

}  // namespace vanteris
