/*
 * Writes orders and combat steps to disk, then checks both the raw bytes and what the loaders make
 * of them. Orders go out through fnSauveActionAuto and come back through fnChargeFichierActions,
 * which adds to the list it is given; combat steps go through WriteCombatMoves or WriteCombatGod
 * and come back through fnChargeFichierCombat. Several tests set globals such as cDebug,
 * SendOrdersHook or iIdDieuCible before a call, because the functions take those settings from
 * there and not as arguments.
 */
#include "state/action_files.h"

#include "base/settings.h"
#include "support/full_world.h"
#include "support/mutate.h"
#include "support/world.h"

namespace vanteris {
namespace {

class ActionFiles : public test::WorldTest {
protected:
    const std::string orders = GamePath(OrdersFile);
    const std::string step = GamePath("STEP.SAV");
    RecordList<Action> actions;
};

TEST_F(ActionFiles, AnOrderIsStoredAtFixedOffsets) {
    fnSauveActionAuto({.iIdent = 2,
                       .cClasse = 13,
                       .iIdDieu = 7,
                       .dParam1 = 2.0,
                       .iParam18 = 18,
                       .szIdZELM = "id",
                       .cRangCible = 9});
    const std::string bytes = folder.Read(OrdersFile);

    using namespace std::string_literals;
    // The s suffix keeps the embedded zeros, which would end an ordinary C string. Integers are
    // little-endian and the short escapes are octal, so \15 is class 13 and \22 is 18. The double
    // 2.0 fills bytes 80 to 87, and just its last byte, 0x40, is not zero.
    ASSERT_EQ(bytes.size(), 312U);
    EXPECT_EQ(bytes.substr(0, 8), "\2\0\0\0\15\xFF\0\0"s);
    EXPECT_EQ(bytes.substr(40, 4), "\7\0\0\0"s);
    EXPECT_EQ(bytes.substr(72, 16), "\xFF\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x40"s);
    EXPECT_EQ(bytes.substr(172, 8), "\22\0\0\0\1\0\0\0"s);
    EXPECT_EQ(bytes.substr(289, 3), "id\0"s);
    EXPECT_EQ(bytes[311], 9);
}

TEST_F(ActionFiles, OrdersAreRenumberedAndAPartialOneIsDropped) {
    for (int power : {10, 20, 30}) fnSauveActionAuto({.iIdent = 2, .iIdPouvoir = power});
    FileAppend(orders, Bytes(311, 'x'));
    actions.Append({.iIdent = 5});
    actions.Append({.iIdent = 2});

    cDebug = 2;
    EXPECT_TRUE(fnChargeFichierActions(actions, orders));
    cDebug = 0;
    // Two listed actions and three whole records make 5; the 311 trailing bytes are one short of a
    // record. Numbering goes on from the highest number in the list, 5, and not from the last one
    // appended, so the orders become 6, 7 and 8.
    ASSERT_EQ(actions.Count(), 5);
    EXPECT_EQ(actions.Find(6)->iIdPouvoir, 10);
    EXPECT_EQ(actions.Find(8)->iIdPouvoir, 30);
    EXPECT_TRUE(folder.Read("TMP\\ACTIONS.TXT").starts_with("ExportDataActions\nnombre de races : 5\n"));
    EXPECT_FALSE(fnChargeFichierActions(actions, GamePath("NONE.DAT")));
}

TEST_F(ActionFiles, ImmediateOrdersAreSentOnceFiled) {
    // Static, so that the lambda can use it without a capture; it is cleared because its contents
    // survive a repeated run.
    static std::vector<std::size_t> sentSizes;
    sentSizes.clear();
    SendOrdersHook = [](Partie&) { sentSizes.push_back(FileReadAll(GamePath(OrdersFile))->size()); };
    fnSauveActionAuto({});
    partie.bEnvoiGarde = 1;
    fnSauveActionAuto({});
    SendOrdersHook = nullptr;
    // The first order sends nothing as bEnvoiGarde is unset. The second is already on disk when
    // the hook runs, hence 2 * 312 = 624 bytes.
    EXPECT_EQ(sentSizes, std::vector<std::size_t>{624});
}

TEST_F(ActionFiles, MutatedOrdersGiveOneActionPerWholeRecord) {
    const Bytes bytes(3 * ActionImageSize, 'x');
    for (unsigned seed = 0; seed < 300; ++seed) {
        const Bytes mutant = test::Mutate(bytes, seed);
        folder.Write(OrdersFile, mutant);
        actions.Clear();
        ASSERT_TRUE(fnChargeFichierActions(actions, orders));
        ASSERT_EQ(actions.size(), mutant.size() / ActionImageSize);
        // A run of x has no terminator, so the loader must bound the name itself.
        for (const Action& action : actions) ASSERT_LE(action.szNomVille.view().size(), 17U);
    }
}

TEST_F(ActionFiles, ACombatStepCarriesMoves) {
    RecordList<Action> moves;
    moves.Add({.cClasse = ActionRetraite});
    ASSERT_TRUE(WriteCombatMoves(moves, step));
    std::string bytes = folder.Read("STEP.SAV");
    EXPECT_EQ(bytes[0], '0');
    ASSERT_TRUE(fnChargeFichierCombat(actions, *FileReadAll(step)));
    EXPECT_EQ(actions.Find(1)->cClasse, ActionRetraite);

    bytes[0] = '2';
    folder.Write("STEP.SAV", bytes);
    EXPECT_TRUE(fnChargeFichierCombat(actions, *FileReadAll(step)));
    EXPECT_EQ(actions.Count(), 1);
}

TEST_F(ActionFiles, ACombatGodIsTakenOnlyWholeAndUnderItsOwnNumber) {
    AddGod().iFluxDivin = 1;
    AddPlayer();
    ASSERT_TRUE(WriteCombatGod(*test::FullWorld().pLDieux.Find(1), step));
    const std::string bytes = folder.Read("STEP.SAV");

    // The step holds god 1, so neither 9 nor 2 fits it.
    for (int opponent : {9, 2}) {
        iIdDieuCible = opponent;
        EXPECT_FALSE(fnChargeFichierCombat(actions, *FileReadAll(step)));
    }
    EXPECT_EQ(pMemDieu->szNom, "Player");

    pMemDieuCible = partie.pLDieux.Find(1);
    // One missing byte must leave the god as he was, so nothing may be stored before the whole
    // record is read.
    folder.Write("STEP.SAV", bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(fnChargeFichierCombat(actions, *FileReadAll(step)));
    EXPECT_EQ(pMemDieuCible->iFluxDivin, 1);

    folder.Write("STEP.SAV", bytes);
    EXPECT_TRUE(fnChargeFichierCombat(actions, *FileReadAll(step)));
    EXPECT_EQ(pMemDieuCible->iFluxDivin, 1000);
    EXPECT_EQ(pMemDieuCible->pLIdPouv, (Ident{3, 1, 2}));
}

}  // namespace
}  // namespace vanteris
