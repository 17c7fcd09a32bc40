/*
 * Checks the rules for adding, finding and deleting records in the game's lists. Each store
 * settles a new record's number in its own way, so most tests compare the numbers left in list
 * order. Deletions work on the global partie, since removing a place also cuts tunnels and clears
 * selection pointers.
 */
#include <vector>

#include "support/world.h"

namespace vanteris {
namespace {

using Stores = test::WorldTest;
using Numbers = std::vector<int>;

Numbers NumbersOf(const auto& list) {
    Numbers numbers;
    for (const auto& record : list) numbers.push_back(record.iIdent);
    return numbers;
}

// The number -1 leaves numbering to the store, so tunnels added to an empty list become 1, 2, 3.
Tunnel TunnelBetween(const Adresse& a, const Adresse& b, int iIdDieu = 1) {
    return {-1,         a.iIdBulle, a.iIdNode, a.iIdPop,   a.iIdVille,
            b.iIdBulle, b.iIdNode,  b.iIdPop,  b.iIdVille, iIdDieu};
}

TEST_F(Stores, PermanentPowersAreFoundByPowerAndNumberedByTheList) {
    RecordList<PouvPerm> list;
    // Count is read before each insertion, so the gods are 1, 2 and 3, matching the record
    // numbers.
    for (int power : {40, 12, 40}) fnAjoutePouvPerm(list, {.iIdDieu = list.Count() + 1, .iIdPouv = power});
    EXPECT_EQ(ifnRechPouvPerm_Nr(40, list), list.At(1));
    EXPECT_EQ(ifnRechPouvPerm_Nr(2, list), nullptr);
    EXPECT_EQ(ifnRechPouvPermDieu_Nr(40, 3, list), list.At(3));
    // Sorted by power, 12 comes first, and it is record 2.
    EXPECT_EQ(ifnRechPouvPerm_Pos(1, list, Parcours::Trie), list.At(2));
    EXPECT_EQ(ifnRechPouvPerm_Pos(4, list, Parcours::Trie), nullptr);

    // Number 2 is taken: the old record goes and the new one becomes 4.
    fnAjoutePouvPerm(list, {.iIdent = 2, .iIdPouv = 25});
    EXPECT_EQ(NumbersOf(list), (Numbers{1, 3, 4}));
    // Copying a list onto itself must stop after the three original records.
    fnCopieListePouvPerm(list, list);
    EXPECT_EQ(NumbersOf(list), (Numbers{1, 3, 4, 5, 6, 7}));
}

TEST_F(Stores, ObjectsAndCredosKeepTheirKeys) {
    RecordList<Objet> objets;
    ifnAjoutePouvObj(ifnAjouteObj(objets, 4).pLPouvObj, {.iIdPouv = 9});
    ifnAjouteObj(objets, -1);
    // Adding key 4 again empties its powers but keeps its place.
    EXPECT_TRUE(ifnAjouteObj(objets, 4).pLPouvObj.empty());
    EXPECT_EQ(NumbersOf(objets), (Numbers{4, -1}));

    RecordList<Credo> credo;
    // The values are 0, 1 and 2, so the second 5 overwrites the first one's value.
    for (int key : {5, -2, 5}) fnAjouteCredo(credo, key, credo.Count());
    EXPECT_EQ(NumbersOf(credo), (Numbers{5, -2}));
    EXPECT_EQ(credo.First()->iValeur, 2);
}

TEST_F(Stores, TunnelsAreRenumberedAndListedByEnd) {
    auto& tunnels = partie.pLTunnels;
    ifnAjouteTunnel(tunnels, {3, 3, 5, 2, 0, 4});
    ifnAjouteTunnel(tunnels, {9, 7, 0, 0, 0, 3, 5, 2, 1});
    EXPECT_EQ(NumbersOf(tunnels), (Numbers{3, 4}));

    // A zero matches any node, and either end of a tunnel counts.
    EXPECT_EQ(fnListeTunnels(3, 0, 0, tunnels).Count(), 2);
    EXPECT_EQ(fnListeTunnels(4, 5, 0, tunnels).Count(), 0);
    // Both tunnels touch this population, but only the second names a city there.
    EXPECT_EQ(NumbersOf(fnListeTunnels(3, 5, 2, tunnels)), Numbers{4});
}

TEST_F(Stores, DeletingARealCityCutsAllItsTunnelsAndARememberedOneNone) {
    Dieu& dieu = AddGod();
    const Lieu doomed = Settle(dieu);
    const Adresse here = AdresseDe(*doomed.ville), there = AdresseDe(*Settle(dieu).ville);
    for (const Tunnel& tunnel :
         {TunnelBetween(here, there), TunnelBetween(there, here), TunnelBetween(there, {})}) {
        ifnAjouteTunnel(partie.pLTunnels, tunnel);
    }

    // The remembered bubble has the same address as the real one, so only the list it is in tells
    // them apart.
    ifnAjouteBulle(dieu.pLBullesMemorisation, *doomed.bulle);
    fnSupprimeBulle(dieu.pLBullesMemorisation, here.iIdBulle, partie);
    EXPECT_EQ(partie.pLTunnels.Count(), 3);

    pMemVille = doomed.ville;
    // Deletes the node, not the city, so the cuts must reach down to the cities below.
    fnSupprimeNode(doomed.bulle->pLNodes, here.iIdNode, partie);
    EXPECT_EQ(NumbersOf(partie.pLTunnels), Numbers{3});
    EXPECT_EQ(pMemVille.get(), nullptr);
}

TEST_F(Stores, DeletingANurserySparesTheTunnelsOfOtherNurseries) {
    for (int god : {1, 2}) {
        // The tunnels carry gods 1 and 2, and deleting god 1 may cut only the first.
        ifnAjouteTunnel(partie.pLTunnels, TunnelBetween(AdresseDe(*SettleNursery(AddGod()).ville), {}, god));
    }
    fnSupprimeDieu(partie.pLDieux, 1, partie);
    EXPECT_EQ(NumbersOf(partie.pLTunnels), Numbers{2});
}

TEST_F(Stores, OnlyReleasingTheRunningGameClearsTheSelection) {
    // Lies outside any game, yet its pointer is cleared too.
    Pouvoir temporary;
    pMemPouvoir = &temporary;
    pMemDieuPantheon = &AddPlayer();
    partie.pLActionsTour.Add({});
    partie.iCptTour = partie.iReserve2 = 7;

    Partie scratch;
    fnLiberePartie(scratch);
    EXPECT_TRUE(pMemDieu && pMemPouvoir);

    fnLiberePartie(partie);
    EXPECT_FALSE(pMemDieu || pMemDieuPantheon || pMemPouvoir);
    EXPECT_TRUE(partie.pLActionsTour.empty());
    EXPECT_EQ(partie.iCptTour, 0);
    // Releasing resets the turn but not this field.
    EXPECT_EQ(partie.iReserve2, 7);
    EXPECT_EQ(partie.szNomPartie.str(), std::string(33, 'n'));
}

}  // namespace
}  // namespace vanteris
