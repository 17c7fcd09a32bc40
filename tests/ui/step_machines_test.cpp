/*
 * Checks the step machines behind the powers: which target and parameters they write into
 * ActionCourante, when they wait and how they end. A test sets the selection, Start runs the
 * driver as far as PhaseEtapes, and Answer then feeds ankh choices straight to ifnPouvEtape. A
 * step above 0 is still running; EtapeAppliquer and EtapeAnnulee tell how a machine ended. The
 * selection and the action are shared state, so a second Start within a test begins from what the
 * first one left.
 */
#include "ui/powers/step_machines.h"

#include "base/sphere_geometry.h"
#include "ui/power_fixture.h"
#include "ui/powers/target_checks.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// Runs the machines without the driver, so that nothing is applied.
class StepMachineTest : public test::PowerTest {
protected:
    void Start(int power, Inter view) {
        Pick(power, view);
        while (cPhasePouvoir != PhaseEtapes) fnGereUtilisationPouvoir();
    }

    // Gives the answer, and runs until the machine waits or ends.
    int Answer(int item = ChoixAnkhAucun) {
        iChoixAnkh = item;
        // A step that returns its own number is waiting for another answer, so the loop stops
        // there. Starting from 0 lets the first call through, since a running step is above 0.
        for (int before = 0; iEtapePouvoir > 0 && iEtapePouvoir != before;) {
            before = iEtapePouvoir;
            iEtapePouvoir = ifnPouvEtape(iPouvoirChoisi, iEtapePouvoir, player, partie, action);
        }
        return iEtapePouvoir;
    }

    // An alias, so the checks read what the machines have just written.
    Action& action = ActionCourante;
};

TEST_F(StepMachineTest, TheScreenDecidesTheKindOfTarget) {
    const Adresse city = AdresseDe(*own.ville);
    const Adresse people = AdresseDe(*own.pop);
    const Adresse node = AdresseDe(*own.node);
    const Adresse bubble = {city.iIdBulle};
    // One power can yield different targets: power 24 takes the city with 10 in iParam1 from
    // InterCulte, the city without it from InterNode, and no address from InterCombat. A row that
    // leaves out its last field expects iParam1 to be -1.
    const struct {
        int power;
        Inter view;
        int kind;
        Adresse target;
        int param1 = -1;
    } cases[] = {
        {1, InterMultivers, 3, bubble}, {1, InterBullePlan, 4, node},
        {1, InterVille, 6, city},       {24, InterCulte, 7, city, 10},
        {24, InterNode, 6, city},       {24, InterCombat, 2, {}, 300},
        {46, InterCulte, 5, people},    {49, InterBullePlan, 3, bubble},
        {56, InterVille, 2, {}},        {63, InterNode, 5, people},
        {68, InterNode, 6, city, 3},    {74, InterVille, -1, {}, city.iIdBulle},
        {78, InterMultivers, 8, {}},    {78, InterNode, 4, node},
        {81, InterVille, 4, node, 3},   {85, InterNode, 4, node, 3},
        {86, InterNode, 4, node, 3},    {87, InterMultivers, 4, node, 3},
        {88, InterNode, 4, node, 3},    {91, InterNode, 4, node, 3},
        {92, InterVille, 4, city},      {110, InterNode, 3, bubble, 3},
        {116, InterVille, 7, city, 10}, {117, InterVille, 6, city},
        {57, InterVille, -1, {}},
    };
    iSelHabitant = 1;
    for (const auto& [power, view, kind, target, param1] : cases) {
        SCOPED_TRACE(testing::Message() << "power " << power << " on screen " << int{view});
        Start(power, view);
        EXPECT_EQ(Answer(AnkhOk), EtapeAppliquer);
        EXPECT_EQ(action.iTypeCible, kind);
        EXPECT_EQ(AdresseCible(action), target);
        EXPECT_EQ(action.iParam1, param1);
    }
}

TEST_F(StepMachineTest, NoMachineOutlastsACancelWhateverTheScreenAndTheSelection) {
    for (int power = 1; power <= LastPowerId; ++power) {
        for (const Inter view : {InterMultivers, InterBulleSphere, InterNode, InterVille, InterCulte}) {
            // Odd variants clear the remembered bubble, node and city, so the machines must cope
            // with null pointers. Half the variant, rounded down, is the number of OKs before the
            // cancel: variant 5 has no remembered place and two OKs.
            for (int variant = 0; variant < 6; ++variant) {
                Select(own);
                iSelHabitant = 40;
                if (variant % 2 == 1) {
                    pMemBulle = nullptr;
                    pMemNode = nullptr;
                    pMemVille = nullptr;
                }
                Start(power, view);
                Answer();
                for (int oks = 0; oks < variant / 2; ++oks) Answer(AnkhOk);
                // A film that has begun plays on.
                ASSERT_TRUE(Answer(AnkhCancel) <= 0 || bAnimPouvoir) << power << " on screen " << int{view};
                // Ends a film that may still be playing, so that it does not carry over into the
                // next combination.
                EndPowerAnimation();
            }
        }
    }
}

TEST_F(StepMachineTest, TheHintFollowsTheOwnerOfTheSelection) {
    const struct {
        Verdict (*check)(const Ident&);
        Ident kinds;
        int ownHint, foreignHint;
    } cases[] = {
        {ifnCibleBulle, {19, 20}, 304, 303}, {ifnCibleBulle, {19}, 304, 292},
        {ifnCibleBulle, {20, 3}, 268, 268},  {ifnCibleNode, {25, 21}, 309, 294},
        {ifnCibleNode, {24}, 295, 308},      {ifnCiblePop, {28}, 299, 311},
    };
    // The checks are called for the hint they leave in pszAideCible, and their verdict is not
    // looked at. Kinds 19 and 20 give text 304 on the player's own place and 303 on the foreign
    // one, while 20 with 3 gives 268 on both.
    for (const auto& [check, kinds, ownHint, foreignHint] : cases) {
        Select(own);
        check(kinds);
        EXPECT_EQ(pszAideCible, UiText(ownHint));
        Select(foreign);
        check(kinds);
        EXPECT_EQ(pszAideCible, UiText(foreignHint));
    }
}

TEST_F(StepMachineTest, OnlyARealNodeIsConfirmed) {
    // One pending OK serves the three checks below: a waiting verdict must leave it in place, and
    // the confirming one takes it. The nursery's node is accepted once iSelBulle names
    // BulleNursery.
    iChoixAnkh = AnkhOk;
    iSelNode = own.bulle->pLNodes.First()->iIdent;  // the centre
    EXPECT_EQ(ifnCibleNode({CibleNode}), Verdict::Waiting);
    iSelNode = player.pLNursery.First()->iIdent;
    iSelBulle = -1;
    EXPECT_EQ(ifnCibleNode({CibleNode}), Verdict::Waiting);
    iSelBulle = BulleNursery;
    EXPECT_EQ(ifnCibleNode({CibleNode}), Verdict::Confirmed);
    EXPECT_EQ(iChoixAnkh, ChoixAnkhAucun);

    Select(own);
    // A node of this class is refused as well: the machine stays on step 1 despite the OK.
    own.node->cClasseNode = NodeSpecial;
    Start(PouvPermNode85, InterNode);
    EXPECT_EQ(Answer(AnkhOk), 1);
}

TEST_F(StepMachineTest, TheFluxOnAnAnchorCarriesTheNodesValue) {
    own.node->iDegenes = 250;
    // The anchor is selected through iSelVille, yet the address in the action is the node's. The
    // node's 250 comes back in iParam1 as 3250, which is 3000 more.
    iSelVille = VilleAncre;
    Start(PouvFluxDivin, InterNode);
    EXPECT_EQ(Answer(AnkhOk), EtapeAppliquer);
    EXPECT_EQ(action.iTypeCible, CibleAncre);
    EXPECT_EQ(AdresseCible(action), AdresseDe(*own.node));
    EXPECT_EQ(action.iParam1, 3250);

    // From this screen the power cancels itself before an answer is given.
    Start(PouvFluxDivin, InterDemandes);
    EXPECT_EQ(Answer(), EtapeAnnulee);
}

TEST_F(StepMachineTest, PowersTouchOnlyARealInhabitantOfTheRightFaith) {
    Populate({FoiAthee, FoiHeretique, FoiPieux});
    CityObjects.push_back({.sIdSprite = 7, .sHabitant = 1});
    bCouleursFoi = true;
    // Number 2 comes last because it changes what the others are checked against: aHabitants[1]
    // must still be a heretic after 1, 4 and 5. Those three also end in EtapeAppliquer, but with 0
    // in iParam1.
    for (const int object : {1, 4, 5, 2}) {
        iSelHabitant = object;
        Start(PouvConvertitHeretique, InterCulte);
        EXPECT_EQ(Answer(AnkhOk), EtapeAppliquer);
        EXPECT_EQ(action.iParam1, object == 2);
        EXPECT_EQ(aHabitants[1].cFoi, object == 2 ? FoiFidele : FoiHeretique);
    }
    // The conversion above has turned the one heretic into FoiFidele, so this power finds no
    // victim and cancels.
    Start(PouvDestructHeret, InterVille);
    EXPECT_EQ(Answer(AnkhOk), EtapeAnnulee);

    for (const int object : {4, 5, 2}) {
        iSelHabitant = object;
        Start(PouvFluxDivin, InterVille);
        EXPECT_EQ(Answer(AnkhOk), EtapeAppliquer);
        EXPECT_EQ(CityObjects.size(), object == 2 ? 4u : 5u);
    }
    // The object with sprite 7 is kept, and stands at index 2 now that an entry before it is gone.
    EXPECT_EQ(CityObjects[2].sIdSprite, 7);
}

TEST_F(StepMachineTest, AMigrationGathersItsAnswersFromThreeScreens) {
    Start(PouvMigrationEtrangere, InterNode);
    EXPECT_EQ(Answer(AnkhOk), 3);
    iPourcentChoisi = 0;
    EXPECT_EQ(Answer(AnkhOk), 4);
    EXPECT_EQ(Answer(AnkhOk), 4);  // the player's own node
    Select(foreign);
    // The angles are handed over in half degrees: Pi / 2 becomes 180 and -Pi / 4 becomes -90. The
    // extra 0.001 is about a tenth of a unit, which keeps a truncating conversion from ending at
    // 179 or -89.
    dAzimFondation = Pi / 2 + 0.001;
    dTangFondation = -Pi / 4 - 0.001;
    EXPECT_EQ(Answer(AnkhOk), EtapeAppliquer);
    EXPECT_EQ(cInterSuivant, InterFondationVille);
    // The first three parameters tell where the people leave from, and the target bubble where
    // they go. iParam4 is 1 although iPourcentChoisi was 0.
    EXPECT_EQ((Adresse{action.iParam1, action.iParam2, action.iParam3}), AdresseDe(*own.pop));
    EXPECT_EQ(action.iIdBulleCible, foreign.bulle->iIdent);
    EXPECT_EQ((std::array{action.iParam4, action.iParam5, action.iParam6}), (std::array{1, 180, -90}));
}

// A second OK on the first place leaves the machine on the same step. Once a different place is
// confirmed, that one becomes the action's target and the first goes into the parameters.
TEST_F(StepMachineTest, ASecondTargetMustDifferFromTheFirst) {
    Start(PouvTunnel73, InterVille);
    EXPECT_EQ(Answer(AnkhOk), 3);
    EXPECT_EQ(Answer(AnkhOk), 3);
    const Lieu neighbour = Settle(player);
    Select(neighbour);
    EXPECT_EQ(Answer(AnkhOk), EtapeAppliquer);
    EXPECT_EQ(AdresseCible(action), AdresseDe(*neighbour.ville));
    EXPECT_EQ((Adresse{action.iParam1, action.iParam2, action.iParam3, action.iParam4}),
              AdresseDe(*own.ville));

    Start(PouvFusionBulles, InterMultivers);
    EXPECT_EQ(Answer(AnkhOk), 2);
    EXPECT_EQ(Answer(AnkhOk), 2);
    iSelBulle = ifnCreeBulle(partie, player.iIdent, 0, -1).iIdent;
    EXPECT_EQ(Answer(AnkhOk), EtapeAppliquer);
    EXPECT_EQ(action.iParam1, own.bulle->iIdent);
    EXPECT_EQ(action.iIdBulleCible, iSelBulle);
}

TEST_F(StepMachineTest, AMovedNodeKeepsTheAnchorPlacedOnItsSheet) {
    own.node->cAncre = 1;
    Start(PouvDeplaceNode, InterBulleSphere);
    EXPECT_EQ(Answer(AnkhOk), 3);
    EXPECT_EQ(cInterSuivant, InterNode);
    // The test does the sheet's part here by clearing cAncre and setting the coordinates. The
    // machine then goes on without an OK.
    own.node->cAncre = 0;
    own.node->iAncreX = 120;
    own.node->iAncreY = 80;
    EXPECT_EQ(Answer(), EtapeAppliquer);
    EXPECT_EQ((Point{action.iParam1, action.iParam2}), (Point{120, 80}));
}

TEST_F(StepMachineTest, DispellingNamesTheOwnerOfTheFirstShield) {
    // The order matters: the player's PouvBarriere is added first and his PouvBouclier last, so
    // finding the rival's id shows that the barrier is passed over and that the first PouvBouclier
    // counts.
    fnAjoutePouvPerm(own.node->pLPouvPerm, {.iIdDieu = player.iIdent, .iIdPouv = PouvBarriere});
    fnAjoutePouvPerm(own.node->pLPouvPerm, {.iIdDieu = rival.iIdent, .iIdPouv = PouvBouclier});
    fnAjoutePouvPerm(own.node->pLPouvPerm, {.iIdDieu = player.iIdent, .iIdPouv = PouvBouclier});
    Start(PouvDissipation, InterNode);
    Answer(AnkhOk);
    EXPECT_EQ(action.iParam2, rival.iIdent);
    Start(PouvDissipation, InterMultivers);
    Answer(AnkhOk);
    EXPECT_EQ(action.iParam2, -1);
}

}  // namespace
}  // namespace vanteris
