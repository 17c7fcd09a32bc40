#pragma once

// The phases of the end of turn, by subject. "fin_tour.cpp" gives their order.

#include "rules/messages/message_files.h"

namespace vanteris {

struct Partie;

// orders.cpp
// Executes the orders that the host has collected, and empties their list.
void fnFinTour_TraiteActions(Partie& partie);

// gods.cpp
// Income less upkeep, rank, and the countdowns of sleep, phoenix and credo.
void fnFinTour_FluxDieux(Partie& partie);
void fnFinTour_ManaNodes(Partie& partie);
// Warns of a falling flux, sets the sleep threshold and eliminates the gods in debt.
void fnFinTour_ControleFlux(Partie& partie);
void fnFinTour_Victoire(Partie& partie);

// ownership.cpp
// Finds a god for the populations whose own is gone.
void fnFinTour_PopsOrphelines(Partie& partie);
// A node goes to the god of the city nearest to its anchor. `tour` is that of the loser's message.
void fnFinTour_ProprietaireNodes(Partie& partie, TourMsg tour);
// A bubble whose owner has lost its first node goes to the god with most nodes there.
void fnFinTour_ProprietaireBulles(Partie& partie);

// permanent_powers.cpp
// Weakens the owner's permanent powers in the bubbles short of energy.
void fnFinTour_ReduitPouvPerm(Partie& partie);
void fnFinTour_EffetsPouvPerm(Partie& partie);
void fnFinTour_ActivePouvPerm(Partie& partie);
void fnFinTour_DureePouvPerm(Partie& partie);
// The reduction and the countdown in one call. The turn runs them apart.
void fnFinTour_MajPouvPerm(Partie& partie);

// growth.cpp
// Cities grow or shrink; populations age and evolve.
void fnFinTour_Croissance(Partie& partie);
// The same in the nurseries. No turn runs it: their peoples stay as they were made.
void fnCroissanceNursery(Partie& partie);
void fnFinTour_Epidemies(Partie& partie);
void fnFinTour_Civilisation(Partie& partie);

// faith.cpp
// The cities' requests, satisfied or not, move their faith and loyalty.
void fnFinTour_Credo(Partie& partie);
// Faith wanes, and each population turns to the god it believes in most.
void fnFinTour_Foi(Partie& partie);

// expansion.cpp
// Overfull cities spill into the next, and the last one founds new cities.
void fnFinTour_Debordement(Partie& partie);

// wars.cpp
void fnFinTour_Guerres(Partie& partie);

// clean_up.cpp
// Removes what was destroyed, and the traces of the gods just eliminated.
void fnFinTour_Nettoyage(Partie& partie);
void fnFinTour_VideActions(Partie& partie);

}  // namespace vanteris
