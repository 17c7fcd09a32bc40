#pragma once

// The routines behind `fnPouvUtilise`, by the file that holds them. Each returns the effect's result.

#include "rules/powers/repetitions.h"
#include "state/partie.h"

namespace vanteris {

// One use of a power.
struct Usage {
    Dieu& user;
    Partie& partie;
    Action& action;

    Lieu Target() const { return TrouveCible(partie, action); }
    // For the few powers that also work in the user's nursery.
    Lieu TargetOrNursery() const { return TrouveCible(partie, action, &user); }
    Dieu* TargetGod() const { return partie.pLDieux.Find(action.iIdDieuCible); }

    // Journals the action and hands the result on: how every completed effect ends.
    int Done(int result = 0) const {
        ifnPosteAction(user, partie, action);
        return result;
    }
};

// The result of a creation or a copy that made nothing.
constexpr int NothingMade = -1;

// permanent_effects.cpp

// Who carries a permanent power. Where several are named, the action's kind of target chooses.
enum class Carrier {
    User,
    TargetGod,
    Bulle,
    Node,
    PopOrVille,
    NodeOrVille,
    NodePopOrVille,
    AnySite,  // bubble, node or city
    AnySiteOrNursery,
};

// What gives a permanent power its protection and its upkeep.
enum class Strength {
    Rank,
    RankAtChosenUpkeep,
    ChosenLevel,
    ActionLevel,
};

int PutInForce(const Usage& use, Carrier carrier, Strength strength);
int fnPouvUtilise_Bouclier(const Usage& use);
int fnPouvUtilise_Assechement(const Usage& use);
int fnPouvUtilise_RetirePouvPerm(const Usage& use);
int fnPouvUtilise_Dissipation(const Usage& use);

// attack_effects.cpp

int fnPouvUtilise_DrainEnergie(const Usage& use);
int fnPouvUtilise_DrainPouvoir(const Usage& use);
int fnPouvUtilise_FluxDivin(const Usage& use);
int fnPouvUtilise_Fleau(const Usage& use);

// degenesification_effects.cpp

int fnPouvUtilise_DegenesNode(const Usage& use);
int fnPouvUtilise_DegenesBulle(const Usage& use);
int fnPouvUtilise_DegenesBulleCible(const Usage& use);
int fnPouvUtilise_DegenesTout(const Usage& use);
int fnPouvUtilise_Heritage(const Usage& use);

// god_effects.cpp

void fnPouvUtilise_CreationDieu(Partie& partie, const Action& action);
int fnPouvUtilise_ImageMiroir(const Usage& use);
int fnPouvUtilise_ProjectionGuerre(const Usage& use);
int fnPouvUtilise_Serviteur(const Usage& use);
int fnPouvUtilise_Ascension(const Usage& use);

// place_effects.cpp

int fnPouvUtilise_CreationBulle(const Usage& use);
int fnPouvUtilise_CreationNode(const Usage& use);
int fnPouvUtilise_CreationNodeSpecial(const Usage& use);
int fnPouvUtilise_CreationPop(const Usage& use);
int fnPouvUtilise_Migration(const Usage& use);
int fnPouvUtilise_CopieNode(const Usage& use);
int fnPouvUtilise_CopieBulle(const Usage& use);
int fnPouvUtilise_FusionBulles(const Usage& use);
int fnPouvUtilise_DeplaceNode(const Usage& use);
int fnPouvUtilise_Tunnel(const Usage& use);

// memory_effects.cpp

int fnPouvUtilise_Memorisation(const Usage& use);
int fnPouvUtilise_Restauration(const Usage& use);

// faith_effects.cpp

// What becomes of one level of the user's unbelievers in a city.
enum class Fate { Destroyed, OneConverted, AllConverted };

int ChangeUnbelievers(const Usage& use, int Foi::*level, Fate fate);
int fnPouvUtilise_DestructHeret(const Usage& use);
int fnPouvUtilise_ImplanteFoi(const Usage& use);
int fnPouvUtilise_FoiContreLoyaute(const Usage& use);
int fnPouvUtilise_Revelation(const Usage& use);

// gift_effects.cpp

int Grant(const Usage& use, GrantScope scope);
int fnPouvUtilise_DonObjet(const Usage& use);
int fnPouvUtilise_EnchanteObjet(const Usage& use);
int fnPouvUtilise_DonEnergie(const Usage& use);
int fnPouvUtilise_Conversion(const Usage& use);
int fnPouvUtilise_Mana(const Usage& use);
int fnPouvUtilise_Observation(const Usage& use);

}  // namespace vanteris
