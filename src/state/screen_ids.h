#pragma once

#include <array>
#include <cstdint>

namespace vanteris {

// Screen numbers. They are stored in saved games, orders and the power table, so a field that holds one is a
// plain signed byte and may hold a number that has no screen.
enum Inter : std::int8_t {
    InterAucun = -1,  // an empty history entry; as the next screen, the request to quit
    InterCreationDieu = 1,
    InterCreationNode = 2,
    InterCreationRace = 3,
    InterMultivers = 4,
    InterBulleSphere = 5,
    InterNode = 6,
    InterVille = 7,
    InterHautLieu = 8,
    InterAnneauBulles = 9,
    InterVue10 = 10,  // charged as a view of the world, but has no screen
    InterDieu = 11,
    InterBullePlan = 12,
    InterCulte = 13,
    InterLivreMessages = 14,
    InterAchatPouvoirs = 15,
    InterCredo = 16,
    InterPantheon = 17,
    InterCreationObjet = 18,
    InterVue19 = 19,  // like `InterVue10`
    InterNurserie = 20,
    InterCombat = 21,
    InterDemandes = 22,
    InterOptions = 24,
    InterDefaite = 40,
    InterErreur = 42,
    InterRestart = 43,
    InterIntro = 44,
    InterPourcentage = 45,
    InterFondationVille = 46,
    InterTestDegrade = 47,
    InterConnexion = 48,
    InterPouvoirsObjet = 49,
    InterCredits = 50,
    InterConversion = 51,
    InterSommeil = 52,
    InterFinTour = 53,
    InterFinTourServeur = 54,
    InterFinTourClient = 55,
    InterNouvellePartie = 56,
    InterChoixObjet = 58,
    InterRencontre = 59,
    InterReseau = 60,
    InterCreationMonde = 61,
    InterToursAJouer = 62,
    InterChoixPouvoir = 63,
    InterMenuPrincipal = 64,
    InterSynthese = 65,
    InterChoixPop = 67,
    InterChoixPopFiltre = 68,
    InterOrdresDieu = 69,
    InterOrdresServiteur = 70,
    InterOrdresPop = 71,
    InterOrdreDonne = 72,
};

// A ring of the screens entered last. Its index only counts up and down: `IndexPileInter` gives the slot.
using PileInter = std::array<std::int8_t, 16>;

constexpr int IndexPileInter(int cCptInter) { return cCptInter & 15; }

}  // namespace vanteris
