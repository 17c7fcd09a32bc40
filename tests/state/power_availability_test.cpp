/*
 * Checks which powers a god may buy, use on a screen or target, and how lists of powers are
 * sorted. The listing functions return lists of Pouvoir, which NumbersOf reduces to numbers in a
 * chosen order. What counts as available depends on flux, known powers, events and prerequisites
 * when buying, and on flux, screen, node and flags when using; ifnPouvAutorise adds refusals for
 * single powers in certain places.
 */
#include "state/power_availability.h"

#include "support/world.h"

namespace vanteris {
namespace {

using Numbers = std::vector<int>;

Numbers NumbersOf(const RecordList<Pouvoir>& list, OrdrePouv order = OrdrePouv::Insertion) {
    Numbers numbers;
    // Positions start at 1, and a null pointer marks the end of the list.
    while (const Pouvoir* pouvoir = ifnRechPouv_Pos(static_cast<int>(numbers.size()) + 1, list, order)) {
        numbers.push_back(pouvoir->iIdent);
    }
    return numbers;
}

class PowerAvailability : public test::WorldTest {
protected:
    // Usable on every screen.
    Pouvoir& Learn(int number, int useCost = 0) {
        // Only learned powers are known to the god; AddPower alone puts a power in the game
        // without giving it to him.
        dieu.pLIdPouv.Add(number);
        Pouvoir& pouvoir = AddPower(number, useCost);
        pouvoir.pLIdEcr1 = {TousLesEcrans};
        return pouvoir;
    }

    bool Allowed(int screen, int power, const Node* node = nullptr) {
        return ifnPouvAutorise(screen, AddPower(power), dieu, node, partie);
    }

    Dieu& dieu = AddPlayer();
};

TEST_F(PowerAvailability, PowersAreOrderedByCostThenName) {
    const auto add = [&](int number, const char* name, int price, int useCost) {
        Pouvoir& pouvoir = AddPower(number, useCost);
        pouvoir.szNom = name;
        pouvoir.iCoutAchat = price;
    };
    add(3, "Beta", 30, 5);
    add(1, "Zeta", 10, 9);
    add(4, "Alpha", 30, 9);
    add(2, "Gamma", 40, 5);
    EXPECT_EQ(NumbersOf(partie.pLPouvoirs), (Numbers{3, 1, 4, 2}));
    EXPECT_EQ(NumbersOf(partie.pLPouvoirs, OrdrePouv::Numero), (Numbers{1, 2, 3, 4}));
    EXPECT_EQ(NumbersOf(partie.pLPouvoirs, OrdrePouv::Achat), (Numbers{1, 4, 3, 2}));
    // Equal prices are settled by name, so Alpha, 4, precedes Beta, 3. At equal use cost that does
    // not hold: 2 precedes 3 and 1 precedes 4.
    EXPECT_EQ(NumbersOf(partie.pLPouvoirs, OrdrePouv::Usage), (Numbers{2, 3, 1, 4}));
}

TEST_F(PowerAvailability, BuyingNeedsFluxEventsAndOneSetOfPrerequisites) {
    // Already known, so it cannot be bought again, but it serves as a prerequisite for others.
    Learn(7);
    AddPower(10).iCoutAchat = 999;
    AddPower(11).iCoutAchat = 1000;
    AddPower(12).pLIdEvents = {1};
    // This second set is not met, but the first is empty and so counts as met; power 13 can be
    // bought.
    AddPower(13).pLIdRequis2 = {4};
    AddPower(14).pLIdRequis1 = {7, 4};
    Pouvoir& either = AddPower(15);
    either.pLIdRequis1 = {3, 4};
    either.pLIdRequis2 = {7};
    AddPower(16).bDesEngendres = 1;
    AddPower(17).cClassePouv = 2;

    // The price must be below the flux: 999 passes and 1000 does not. Power 14 fails because a set
    // needs all its members and 4 is unknown, while 15 passes through its second set.
    EXPECT_EQ(NumbersOf(ifnListePouvAchetables(dieu, partie.pLPouvoirs)), (Numbers{10, 13, 15, 16, 17}));
    EXPECT_EQ(NumbersOf(ifnListePouvAchetablesCategorie(0)), (Numbers{10, 13, 15}));
    // In this list power 15 has lost the set that was not met.
    EXPECT_TRUE(ifnListePouvAchetablesCategorie(0).Last()->pLIdRequis1.empty());

    for (int number : {7, 10, 11, 12, 13}) partie.pLPouvoirs.Find(number)->cDepart = DepartAchat;
    // A limit of -1 switches the price check off, so 11 appears as well. With a limit, the price
    // must again be lower: 998 shuts out 10, which costs 999.
    EXPECT_EQ(NumbersOf(ifnListePouvAchetablesNiveau(dieu, partie, -1)), (Numbers{10, 11, 13}));
    EXPECT_EQ(NumbersOf(ifnListePouvAchetablesNiveau(dieu, partie, 1000)), (Numbers{10, 13}));
    EXPECT_EQ(NumbersOf(ifnListePouvAchetablesNiveau(dieu, partie, 998)), Numbers{13});
}

TEST_F(PowerAvailability, UsingNeedsFluxAndTheRightScreen) {
    Learn(1, 999);
    Learn(2, 1000);
    Learn(3).bUtilAuto = 1;
    Learn(4).bDuJoueur = 0;
    Learn(5).pLIdEcr1 = {InterVille};
    AddPower(6).pLIdEcr1 = {TousLesEcrans};
    const auto usable = [&](int screen, bool objectMode, const Objet* objet) {
        return NumbersOf(ifnListePouvCible(&dieu, screen, objectMode, objet, nullptr, partie));
    };
    // Power 2 costs too much, 3 is automatic, 4 is not for players, 5 needs the city screen and 6
    // is not known.
    EXPECT_EQ(usable(InterNode, false, nullptr), Numbers{1});
    EXPECT_EQ(usable(InterVille, false, nullptr), (Numbers{1, 5}));
    EXPECT_EQ(NumbersOf(ifnListePouvAuto(dieu)), Numbers{3});

    // An object's powers are neither paid for nor known.
    Objet objet;
    for (int power : {2, 3, 5, 6}) objet.pLPouvObj.Add({.iIdPouv = power});
    // The object does not lift the other rules: 3 is still automatic, and 5 still belongs to
    // another screen.
    EXPECT_EQ(usable(InterNode, true, &objet), (Numbers{2, 6}));
    EXPECT_EQ(usable(InterNode, true, nullptr), Numbers{});
}

TEST_F(PowerAvailability, SomeScreensAndNodesRefuseSomePowers) {
    const Node* planet = &AddPlanet(Home(dieu));
    const Node* nursery = dieu.pLNursery.First();
    Node special;
    special.cClasseNode = NodeSpecial;

    // The two node types are opposites here: a special node refuses 85 and takes 86, a planet the
    // reverse.
    EXPECT_FALSE(Allowed(InterNode, 85, &special));
    EXPECT_TRUE(Allowed(InterNode, 86, &special));
    EXPECT_TRUE(Allowed(InterNode, 85, planet));
    EXPECT_FALSE(Allowed(InterNode, 86, planet));
    EXPECT_FALSE(Allowed(InterCombat, 33));
    // The screen alone does not decide: 117 is allowed on a planet but is among those refused on
    // the nursery node below.
    EXPECT_TRUE(Allowed(InterNurserie, 117, planet));

    Numbers refused;
    for (int power = 0; power <= LastPowerId; ++power) {
        if (!Allowed(InterNurserie, power, nursery)) refused.push_back(power);
    }
    EXPECT_EQ(refused, (Numbers{1,  5,  6,  7,  8,  24, 26, 33, 41, 46, 57, 58, 59,
                                60, 63, 65, 68, 70, 79, 80, 89, 91, 93, 96, 97, 117}));
    Pouvoir& worldly = AddPower(2);
    worldly.cClassePouv = 5;
    // Power 2 is not in the list above, so it is its class 5 that gets it refused.
    EXPECT_FALSE(ifnPouvAutorise(InterNurserie, worldly, dieu, nursery, partie));
}

TEST_F(PowerAvailability, BubblesAreLimitedPerGodAndInAll) {
    while (partie.pLBulles.Count() < 11) ifnCreeBulle(partie, dieu.iIdent, 0, -1);
    EXPECT_TRUE(Allowed(InterMultivers, PouvCreationBulle));
    // The limit for the whole game now lies below the 11 bubbles that exist, so creation is
    // refused whoever owns them.
    partie.iNbBullesMax = 10;
    EXPECT_FALSE(Allowed(InterMultivers, PouvCreationBulle));

    partie.iNbBullesMax = 42;
    // With room for 42 in the game, the twelfth bubble reaches the god's own limit, which applies
    // to copying as well.
    ifnCreeBulle(partie, dieu.iIdent, 0, -1);
    EXPECT_FALSE(Allowed(InterMultivers, PouvCopieBulle));
}

}  // namespace
}  // namespace vanteris
