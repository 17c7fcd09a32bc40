/*
 * Checks when the rules offer a power for an object to a god.
 */
#include "rules/powers/object_powers.h"

#include "support/world.h"

namespace vanteris {
namespace {

using ObjectPowers = test::WorldTest;

TEST_F(ObjectPowers, APowerCostsTenUsesAtTheGodsRankAndGoesOnOnce) {
    Dieu& dieu = AddPlayer();
    dieu.cRang = 2;
    dieu.pLIdPouv = {PouvBouclier};
    AddPower(PouvBouclier, 15).bObjet = 1;
    // The god does not have this one, and it is not listed.
    AddPower(PouvDeluge).bObjet = 1;
    Objet objet;

    // 15 x 10 x rank 2 is 300, and the flux must exceed it.
    dieu.iFluxDivin = 300;
    EXPECT_TRUE(ifnListePouvObjetCategorie(0, objet).empty());
    dieu.iFluxDivin = 301;
    EXPECT_EQ(ifnListePouvObjetCategorie(0, objet).Count(), 1);
    objet.pLPouvObj.Add({.iIdent = PouvBouclier, .iIdPouv = PouvBouclier});
    EXPECT_TRUE(ifnListePouvObjetCategorie(0, objet).empty());
}

}  // namespace
}  // namespace vanteris
