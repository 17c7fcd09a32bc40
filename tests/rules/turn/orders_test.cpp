// What a client does in its own world must come out the same when the host replays its orders.

#include <functional>

#include "base/random.h"
#include "rules/combat.h"
#include "rules/deeds.h"
#include "rules/observation.h"
#include "rules/powers/fixture.h"
#include "rules/turn/phases.h"
#include "state/action_files.h"
#include "state/reseau.h"
#include "state/saved_game.h"

namespace vanteris {
namespace {

// Each replay test goes through Play, which records orders as a client and puts the world back,
// then through any changes made on the host, and last through Replay. Both sides draw from seed 1,
// so a difference between the worlds comes from the orders and not from chance.
class Orders : public test::PowersTest {
protected:
    Orders() {
        bPartieReseau = true;
        User().iTypeDieu = DieuJoueur;
        User().cCptCredo = 0;
    }
    // These flags are globals and outlive the test. Play and some tests switch bServeur on, and
    // without the reset later tests would run as a network host.
    ~Orders() override { bPartieReseau = bServeur = false; }

    // As the player's screens do it. Returns the effect's result.
    int Pay(Action use) {
        // The cost is worked out before the use and taken off after it, so the effect itself still
        // sees the full flux.
        const int cost = Cost(use);
        const int result = Use(use);
        User().iFluxDivin -= cost;
        return result;
    }

    // As the creation screens do it: the record first, then the order.
    int CreateNode(int power, ClasseNode classe, int size, int level, const char* name) {
        Action use = Aim(power, CibleBulle, Domain, {1, size, level, 0, 0});
        use.szNomNode = name;
        // The node is made directly and not through Use, so the order has to carry all the host
        // needs to build the same one: bubble, size, level and name. The number returned is the
        // client's and may differ on the host.
        Node& node = *ifnCreeNode(partie, 1, *At(Domain).bulle, classe, 1, size, level);
        node.szNom = name;
        ifnPosteAction(User(), partie, use);
        User().iFluxDivin -= Cost(use);
        return node.iIdent;
    }

    // Without what is local to a machine: journals and screen histories.
    Bytes World() {
        // The clearing is done on a copy, so taking this picture does not disturb the game or its
        // pending orders. Comparing encoded bytes covers whatever the saved form holds, without a
        // list of fields.
        Partie copy = partie;
        fnFinTour_VideActions(copy);
        for (Dieu& dieu : copy.pLDieux) {
            dieu.pLActions.Clear();
            dieu.acPileInter = {};
            dieu.cCptInter = 0;
        }
        return EncodeGame(copy, SaveForm::Results);
    }

    // Plays as a client, then becomes the host, whose world has not moved. Returns the client's.
    Bytes Play(const std::function<void()>& play) {
        // The whole game is copied back after the play. Values that a test needs from the client's
        // side, such as its final flux, must be saved inside the callback.
        const Partie before = partie;
        SeedRand(1);
        play();
        Bytes played = World();
        partie = before;
        bServeur = true;
        fnChargeFichierActions(partie.pLActionsTour, GamePath(OrdersFile));
        return played;
    }

    void Replay() {
        // The seed has to match the one in Play, or effects that draw numbers would come out
        // differently.
        SeedRand(1);
        fnFinTour_TraiteActions(partie);
    }
};

TEST_F(Orders, UsesAndDeedsGiveTheSameWorld) {
    const Bytes untouched = World();
    const Bytes played = Play([&] {
        Pay(Aim(PouvProtectionDrain, CibleSansJournal));
        Pay(Aim(PouvProjectionGuerre, -1));
        Pay(Aim(PouvFertilite, CibleNode, Planet));
        Pay(Aim(PouvExauceBulle, CibleBulle, Domain));
        Pay(Aim(PouvCopieBulle, CibleBulle, Domain));
        Pay(Aim(PouvConvertitAthees, CibleAthees, Capital));
        Pay(Aim(PouvDegenesNode, CibleNode, Moon));
        ifnChangeInter(InterHautLieu, InterBulleSphere, 2, -1, -1, -1, &User(), true);
        // Seven paid uses and one change of screen leave an order each, even the use aimed at
        // CibleSansJournal.
        EXPECT_EQ(Journaled(), 8);

        ChangeCredo(User(), 3, true);
        ChangeCredo(User(), 5, true);
        ChangeCredo(User(), 3, false);
        PutPowerOnObject(User(), CreateObject(User(), 4), PouvBouclier);
        ImposeEnergy(User(), *At(Domain).bulle, 60);
        PayToll(User(), 25);
        VisitHolyPlaces(User(), 2);
        MeetGod(User(), 3);
    });
    // Without this check the comparison below would also pass if neither side had done anything.
    EXPECT_NE(played, untouched);
    Replay();
    EXPECT_EQ(World(), played);
    // Credos 3 and 5 were taken up and 3 was dropped again, so one remains.
    EXPECT_EQ(User().pLCredo.Count(), 1);
    EXPECT_EQ(User().pLObj.Find(4)->pLPouvObj.Count(), 1);
    EXPECT_EQ(At(Domain).bulle->iNrjImpos, 60);
}

TEST_F(Orders, ATransferKeepsWhatTheHostHasSeenMeanwhile) {
    User().iFluxDivin = 1000;
    User().iEssence = 10;
    At(Planet).node->iMana = 500;
    int flux = 0;
    Play([&] {
        Pay(Aim(PouvConversion, CibleSansJournal, {}, {900, 60}));
        Pay(Aim(PouvMana96, CibleNode, Planet, {70, 400}));
        flux = User().iFluxDivin;
    });
    // The host's world moves on before the orders arrive: 300 flux are gone and the node has 50
    // mana left.
    User().iFluxDivin -= 300;
    At(Planet).node->iMana -= 450;
    Replay();
    // The order is applied as a change and not as a final amount, so the host's 300 stay spent.
    // Essence becomes 10 + 60 = 70, and the mana, too little for what the order takes, stops at 0.
    EXPECT_EQ(User().iFluxDivin, flux - 300);
    EXPECT_EQ(User().iEssence, 70);
    EXPECT_EQ(At(Planet).node->iMana, 0);
}

TEST_F(Orders, CopiesAndMergersCannotGrowTheWorldWithoutEnd) {
    bServeur = true;
    // Each pair copies the bubble and merges the copy back, which would double its nodes forty
    // times over. The copy in each pair is expected to take the next free number, starting from 3.
    // The bounds below show that growth gets well under way and then stops.
    for (int copy = 3; copy < 43; ++copy) {
        partie.pLActionsTour.Append(Aim(PouvCopieBulle, CibleBulle, Domain));
        partie.pLActionsTour.Append(Aim(PouvFusionBulles, CibleBulle, Domain, {copy}));
    }
    Replay();
    EXPECT_GT(At(Domain).bulle->pLNodes.Count(), 1'000);
    EXPECT_LT(At(Domain).bulle->pLNodes.Count(), 100'000);
}

TEST_F(Orders, CreationsKeepTheirOrdersWhenTheHostHasTakenTheirNumbers) {
    int flux = 0;
    Play([&] {
        const int first = CreateNode(PouvCreationNode, NodePlanete, 1, 1, "First");
        CreateNode(PouvCreationNodeSpecial, NodeSpecial, 0, 0, "Second");
        User().iFluxDivin -= SpecialNodeFee;
        Pay(Aim(PouvSterilite, CibleNode, {1, first}));
        // The number has to be read before the migration uses it, because the cure that follows is
        // aimed at the colony by that number.
        const int colony = At(Planet).node->pLPop.NextNumber();
        Pay(Aim(PouvMigrationPropre, CibleNode, Planet, {1, 2, 1, 50, 0, 0}));
        Pay(Aim(PouvGuerison, CiblePop, {1, 2, colony}));
        const int bubble = Pay(Aim(PouvCreationBulle, CibleMonde));
        Pay(Aim(PouvTunnel73, CibleNode, {1, first}, {bubble, 0, 0, 0}));
        flux = User().iFluxDivin;
    });
    // Meanwhile, on the host: bubble 3, node 4 and population 3.
    ifnCreeBulle(partie, 2, 0, -1);
    // With the numbers taken, the client's node 4 becomes 5 on the host, its node 5 becomes 6, its
    // population 3 becomes 4 and its bubble 3 becomes 4.
    AddPlanet(*At(Domain).bulle);
    AddPop(*At(Planet).node);
    Replay();

    EXPECT_EQ(At({1, 5}).node->szNom, "First");
    EXPECT_EQ(At({1, 6}).node->szNom, "Second");
    // Node 4 is now the host's own planet. The sterility was ordered for the client's node 4 and
    // has to follow that node to number 5.
    EXPECT_TRUE(At({1, 4}).node->pLPouvPerm.empty());
    EXPECT_EQ(At({1, 5}).node->pLPouvPerm.Count(), 1);
    EXPECT_EQ(At({1, 2, 4}).pop->pLPouvPerm.Count(), 1);
    ASSERT_EQ(partie.pLTunnels.Count(), 1);
    // Both ends of the tunnel are renumbered, the new bubble from 3 to 4 and the first node from 4
    // to 5.
    EXPECT_EQ(partie.pLTunnels.First()->iIdBulle1, 4);
    EXPECT_EQ(partie.pLTunnels.First()->iIdNode2, 5);
    // The replay charges the creations too, including the extra fee for the special node, so the
    // flux agrees with the client's.
    EXPECT_EQ(User().iFluxDivin, flux);
}

TEST_F(Orders, AGodWhoseHomeNumberIsTakenGetsAnother) {
    partie.pLActionsTour.Append(
        {.cClasse = ActionPouvoir, .iIdPouvoir = PouvCreationDieu, .iIdDieuCible = 9, .iIdBulleCible = 2});
    // This order still names bubble 2 as the new god's home. Since that bubble belongs to god 2,
    // the home becomes bubble 3, and the 10 must land there and leave the rival's bubble alone.
    partie.pLActionsTour.Append(
        {.cClasse = ActionEnergieImposee, .iIdDieu = 9, .iIdBulleCible = 2, .iParam1 = 10});
    Replay();
    EXPECT_EQ(At(Abroad).bulle->iIdDieu, 2);
    EXPECT_EQ(At({3}).bulle->iNrjImpos, 10);
}

TEST_F(Orders, ACombatAgainstARobotIsReportedOnceForBothSides) {
    // The rival is prepared before Play takes its copy, so the host starts the replay with the
    // same opponent.
    Rival().pLIdPouv.Add(PouvFluxDivin);
    Rival().iFluxDebutCombat = Rival().iFluxDivin;
    const Bytes played = Play([&] {
        RecordList<Action> moves;
        ifnAjouteAction(moves, Aim(PouvFluxDivin, CibleDieu));
        Action charm = Aim(PouvFluxDivin, CibleDieu);
        charm.cClasse = ActionObjet;
        ifnAjouteAction(moves, charm);
        RecordList<Combat> log;
        ifnCombatRobots(1, 2, moves, log, partie);
        // The robot's moves are journaled along with the player's, which lets the host replay the
        // combat from one report.
        EXPECT_EQ(Journaled(), 4) << "two moves a side";
    });
    Replay();
    EXPECT_EQ(World(), played);
}

TEST_F(Orders, AgainstAPlayerOnlyOnesOwnMovesAreReportedAndNoneAgainstTheHost) {
    RecordList<Action> own, theirs;
    own.Add(Aim(PouvFluxDivin, CibleDieu));
    theirs.Add(UseOf(PouvDefenseDivine, Rival()));
    RecordList<Combat> log;
    Rival().iTypeDieu = DieuJoueur;
    for (const std::string_view player : {std::string_view("Joueur1"), HostPlayerName}) {
        Rival().szIdZELM = player;
        ifnResoudCombat(1, 2, own, theirs, log, partie);
        // The count runs on over both passes. The first adds the player's own move and the second,
        // against the host, adds nothing, so it is 1 both times.
        EXPECT_EQ(Journaled(), 1) << player;
    }
}

TEST_F(Orders, ABeatenHostIsKeptItsOrphansRaiseItWithoutASeatAndTheLastGodWins) {
    bServeur = true;
    iSelDieu = iIdDieuReseau = 1;
    pMemDieu = &User();
    Rival().iTypeDieu = DieuJoueur;
    User().szIdZELM = HostPlayerName;
    User().szNom = "Zeus";
    // This gives the god a people, which is left an orphan when the god is eliminated below and
    // from which the new god arises.
    Settle(User());
    EXPECT_FALSE(ifnPlusAdversaire(partie));

    User().bElimine = 1;
    EXPECT_TRUE(ifnPlusAdversaire(partie));
    fnFinTour_PopsOrphelines(partie);
    const Dieu& reborn = *partie.pLDieux.Last();
    EXPECT_EQ(reborn.szNom, "Zeus");
    EXPECT_EQ(reborn.iTypeDieu, DieuJoueur);
    // The reborn god keeps the name and the player type but has no identifier, so HasPlayer is
    // false and nobody sits in its place.
    EXPECT_TRUE(reborn.szIdZELM.empty());
    EXPECT_FALSE(HasPlayer(reborn));
    // The eliminated god is the one the host itself plays. Repeated clean-ups must not drop it,
    // and pMemDieu has to stay set.
    for (int turn = 0; turn < 5; ++turn) fnFinTour_Nettoyage(partie);
    EXPECT_TRUE(pMemDieu);
}

}  // namespace
}  // namespace vanteris
