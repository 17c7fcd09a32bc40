/*
 * Checks the binary save format from both sides: encoded games are compared byte by byte at fixed
 * offsets, and hand-built files are fed to the loader. A file is a fixed header followed by
 * blocks, each a record count, a record size and the records, with a record's own blocks after it.
 * The fixture fills the global partie and selects god 1, and since the header also carries global
 * selection and view values, tests set those before encoding. Later tests cover damaged input,
 * results files, and save slots on a disk that runs full.
 */
#include "state/saved_game.h"

#include <sys/resource.h>

#include <csignal>

#include "base/files.h"
#include "base/game_folders.h"
#include "base/settings.h"
#include "base/text.h"
#include "platform/headless/headless.h"
#include "support/full_world.h"
#include "support/mutate.h"
#include "support/world.h"

namespace vanteris {
namespace {

// Bytes before the first block. An empty full game is 374 + 9 * 8 = 446 bytes, and an empty
// results file is 374 + 3 * 8 = 398.
constexpr std::size_t HeaderSize = 374;

// Little-endian words.
Bytes Words(const std::vector<int>& words) {
    ByteWriter out;
    for (int word : words) out.Int32(word);
    return out.Release();
}

// Text as a file holds it, NULs included.
Bytes Chars(std::string_view text) {
    const ByteView bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

// The left side is taken by value and extended, so a chain of + keeps growing one buffer instead
// of copying it at each step.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The range must lie inside the bytes, because subspan does not check it. Tests therefore assert
// the total size first where a wrong length is likely.
Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t count) {
    const ByteView part = ByteView(bytes).subspan(offset, count);
    return {part.begin(), part.end()};
}

// A block with no records is two zero words, 8 bytes. The loader accepts a record size smaller
// than its own, so a size of zero passes when the count is zero too.
Bytes EmptyBlocks(int count) { return Bytes(8 * static_cast<std::size_t>(count)); }

// Keeps list order, so comparing two results checks the order of the records as well as their
// numbers.
std::vector<int> Numbers(const auto& list) {
    std::vector<int> numbers;
    for (const auto& record : list) numbers.push_back(record.iIdent);
    return numbers;
}

// While it lives, the disk takes no file larger than `limit`.
class FullDisk {
public:
    // SIGXFSZ kills the process by default when a write passes the limit. Ignoring it makes the
    // write fail with an error instead, which is what the code under test has to handle. The
    // initializer runs before the body, so the signal is already ignored when the limit drops.
    explicit FullDisk(rlim_t limit) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops. An unprivileged process could not raise a lowered hard limit
        // again, and the destructor needs to restore the old value.
        const rlimit lowered{limit, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undoes the constructor in reverse: the limit is lifted before the signal can kill the
    // process again. The limit holds for the whole process, so keep the object in the smallest
    // scope that needs it.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

class SavedGame : public test::WorldTest {
protected:
    // The order matters: pMemDieu points into partie, so it is looked up only after the new world
    // has been assigned. A test that replaces partie itself leaves that pointer behind.
    SavedGame() {
        platform::headless::Reset();
        partie = test::FullWorld();
        iSelDieu = 1;
        pMemDieu = partie.pLDieux.Find(1);
    }

    static Bytes Full(const Partie& game) { return EncodeGame(game, SaveForm::Full); }
    // Cut from an encoded empty game, so hand-built files carry a version the loader accepts and
    // fail, if at all, in their blocks.
    static Bytes Header() { return Slice(Full({}), 0, HeaderSize); }
    static auto& Boxes() { return platform::headless::Machine().boxes; }

    // A file whose only records are in the top-level block at `index`.
    static Bytes FileWith(int index, const Bytes& block) {
        // A full game has nine top-level blocks, index 0 to 8. With index 6, six empty blocks come
        // before the given one and two after it, which keeps the file complete.
        return Header() + EmptyBlocks(index) + block + EmptyBlocks(8 - index);
    }

    // One bubble, stored as its first word, with one node and these blocks of the node's.
    static Bytes FileWithNode(const Bytes& nodeBlocks) {
        // Reads as bubble count 1, size 4, word 0, then node count 1, size 4, word 0. The caller
        // supplies all seven blocks of the node, and the five at the end are the bubble's
        // remaining ones.
        return FileWith(8, Words({1, 4, 0, 1, 4, 0}) + nodeBlocks + EmptyBlocks(5));
    }

    // Goes through a real file, so a failure also raises the message box that DecodeGame alone
    // would not be checked for.
    bool Load(const Bytes& bytes) {
        folder.Write("TEST.SAV", bytes);
        return ifnChargePartie(partie, GamePath("TEST.SAV"));
    }

    // Loads into a game of its own rather than partie. The -100 stands for a save that does not
    // load, and matches no turn used in these tests.
    static int TurnSavedIn(std::string_view slot) {
        Partie saved;
        return ifnChargePartie(saved, SavedGamePath(slot)) ? saved.iCptTour : -100;
    }
};

TEST_F(SavedGame, SaveLoadSaveGivesTheSameBytes) {
    partie = test::FullWorld(3, 2);
    iObsRoll = 77;
    iSelVille = 2;
    ASSERT_TRUE(fnSauvePartie(partie, GamePath("A.SAV")));

    fnLiberePartie(partie);
    // These two live outside partie, in globals. Clearing them means the second file can match the
    // first only if loading brought them back from the header.
    iObsRoll = iSelVille = 0;
    ASSERT_TRUE(ifnChargePartie(partie, GamePath("A.SAV")));
    ASSERT_TRUE(fnSauvePartie(partie, GamePath("B.SAV")));
    EXPECT_TRUE(folder.Read("A.SAV") == folder.Read("B.SAV"));

    const Pop& pop = *partie.pLBulles.Find(3)->pLNodes.Find(2)->pLPop.Find(2);
    EXPECT_EQ(pop.race.pLIdPouvoirsAcquis, Ident{8});
    EXPECT_EQ(pop.pLVilles.Find(2)->pLActions.First()->dParam2, 0.5);
    EXPECT_EQ(partie.pLIdPouvCible[CibleSoi], Ident{PouvSauvegarde});
    EXPECT_EQ(folder.Read("SAVE\\AUTO\\ACTIONS.DAT"), "");
}

TEST_F(SavedGame, AnEmptyGameIsAHeaderAndEmptyBlocks) {
    cInter = InterVille;
    // Different values for each global make a swapped pair visible: they come out in this order as
    // the last eight words of the header.
    iSelDieu = 1, iObsAzim = 2, iObsTang = 3, iObsRoll = 4, iSelBulle = 5, iSelNode = 6, iSelPop = 7,
    iSelVille = 8;
    // The turn has two different low bytes to show the byte order: 0x0102 is stored as 2, 1, 0, 0
    // at offset 84.
    const Bytes bytes = Full({.iCptTour = 0x0102});

    ASSERT_EQ(bytes.size(), 446U);
    EXPECT_EQ(AsText(Slice(bytes, 0, 10)), "1.0.10.967");
    EXPECT_EQ(AsText(Slice(bytes, 21, 33)), std::string(33, 'n'));
    EXPECT_EQ(Slice(bytes, 76, 12), (Bytes{42, 0, 0, 0, 200, 0, 0, 0, 2, 1, 0, 0}));
    EXPECT_EQ(Slice(bytes, 105, 207), Bytes(207));
    EXPECT_EQ(Slice(bytes, 312, 62),
              Words({10, 10, 0, 0, 0, 0}) + (Bytes{7, 0}) + Words({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Even an empty block states the full size of its record type, so each pair here is a zero
    // count followed by that size. The order of the pairs is the order of the indexes given to
    // FileWith.
    EXPECT_EQ(Slice(bytes, 374, 72),
              Words({0, 152, 0, 196, 0, 16, 0, 12, 0, 8, 0, 52, 0, 44, 0, 312, 0, 136}));
    EXPECT_EQ(EncodeGame({}, SaveForm::Results).size(), 398U);
}

TEST_F(SavedGame, AGodIsItsImageAndTenBlocks) {
    Dieu dieu;
    dieu.iIdent = 9;
    dieu.szNom = "Ys";
    dieu.cRang = 12;
    dieu.dObs_azim = 1.0;
    dieu.bCredoModifiable = 1;
    dieu.pLIdPouv = {3, 1};
    ByteWriter out;
    fnSauveDataDieu(dieu, out);
    const Bytes bytes = out.Release();

    // The image takes 312 bytes and the ten block heads 80, which makes 392. The two entries of
    // pLIdPouv add 2 * 20 = 40.
    ASSERT_EQ(bytes.size(), 392U + 40);
    EXPECT_EQ(Slice(bytes, 0, 4), (Bytes{9, 0, 0, 0}));
    EXPECT_EQ(Slice(bytes, 16, 3), (Bytes{'Y', 's', 0}));
    EXPECT_EQ(Slice(bytes, 80, 5), (Bytes{12, 0, 0, 0, 0xFF}));
    // This is 1.0 as a little-endian double, so its exponent bytes come last.
    EXPECT_EQ(Slice(bytes, 152, 8), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(Slice(bytes, 184, 40), Bytes(40));
    EXPECT_EQ(Slice(bytes, 292, 20), Words({1, 0, -1, -1, 1}));
    // The second block holds the identifiers 3 and 1 in list order, not sorted. Each takes 20
    // bytes: the number and four zero words.
    EXPECT_EQ(Slice(bytes, 312, 120), Words({0, 264, 2, 20, 3, 0, 0, 0, 0, 1, 0, 0, 0, 0}) +
                                          Words({0, 40, 0, 8, 0, 8, 0, 20, 0, 20, 0, 20, 0, 136, 0, 312}));
}

TEST_F(SavedGame, PlacesNestDepthFirst) {
    Partie game;
    Node& node = game.pLBulles.Add({}).pLNodes.Add({});
    node.iIdent = 5;
    // The node is given two maps, but the file holds one: the count below is 1, and the population
    // block starts right after a single 76-byte record, the one with variant 6.
    node.pLCarte.Add({.iVariante = 6});
    node.pLCarte.Add({.iVariante = 7});
    Pop& pop = node.pLPop.Add({});
    pop.race.iValeurRace = 8;
    pop.pLVilles.Add({}).iPopu = 9;
    const Bytes bytes = EncodeGame(game, SaveForm::Results);

    // The 398 bytes already include the count and size of the bubble block, the last of the three.
    // Add the bubble's 136 bytes and the head of its node block, and the node starts at 542.
    constexpr std::size_t NodeAt = 398 + 136 + 8;
    // A nested block follows its parent's image directly, so each offset adds the parent, any
    // block in between and the next head: 542 + 264 + 8 + 76 + 8 = 898 for the population, then
    // 898 + 332 + 8 = 1238 for the city.
    constexpr std::size_t PopAt = NodeAt + 264 + 8 + 76 + 8;
    constexpr std::size_t CityAt = PopAt + 332 + 8;
    ASSERT_EQ(bytes.size(), CityAt + 136 + (7 + 17 + 5 + 5) * 8);
    EXPECT_EQ(Slice(bytes, 398 + 40, 4), Words({1}));
    EXPECT_EQ(Slice(bytes, NodeAt + 68, 4), Words({5}));
    EXPECT_EQ(Slice(bytes, NodeAt + 264, 20), Words({1, 76, 0, 1, 6}));
    // The race is stored inside the population's own 332 bytes, from offset 88, so its value sits
    // at 88 + 124.
    EXPECT_EQ(Slice(bytes, PopAt + 88 + 124, 4), Words({8}));
    EXPECT_EQ(Slice(bytes, CityAt + 48, 4), Words({9}));
    EXPECT_EQ(Slice(bytes, CityAt + 136, 72),
              Words({0, 40, 0, 28, 0, 312, 0, 108, 0, 20, 0, 20, 0, 20, 0, 28, 0, 312}));
}

TEST_F(SavedGame, TablesAndSmallRecordsSitAtTheirOffsets) {
    Partie game;
    Pouvoir pouvoir;
    pouvoir.iIdent = 7;
    pouvoir.szNom = "Ab";
    pouvoir.iCoutAchat = 30;
    pouvoir.cClassePouv = 3;
    pouvoir.bDuTumul = 1;
    pouvoir.bDuJoueur = 0;
    game.pLPouvoirs.Append(pouvoir);
    DefRace race;
    race.iIdent = 4;
    race.cOptions = 2;
    race.szNom = "Elf";
    race.aiCarac[13] = 9;
    race.bNonCreable = 1;
    game.pLRaces.Append(race);
    game.pLActionsRobots.Append({.cCleAction = -2, .iIdent = 5, .iIdMethode = 6, .iParamAction = 7});
    const Bytes tables = Full(game);

    // The first record begins after the count and size of its block: 374 + 8 = 382.
    constexpr std::size_t PowerAt = HeaderSize + 8;
    EXPECT_EQ(Slice(tables, PowerAt, 3), (Bytes{'A', 'b', 0}));
    EXPECT_EQ(Slice(tables, PowerAt + 52, 4), Words({7}));
    EXPECT_EQ(Slice(tables, PowerAt + 64, 4), Words({30}));
    EXPECT_EQ(Slice(tables, PowerAt + 84, 4), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(Slice(tables, PowerAt + 96, 16), Words({1, 1, 1, 0}));
    EXPECT_EQ(Slice(tables, PowerAt + 144, 8), Words({0, 0}));
    // Skips the power's 152 bytes, its eight empty blocks and the head of the race block: 382 +
    // 152 + 64 + 8 = 606.
    constexpr std::size_t RaceAt = PowerAt + 152 + 8 * 8 + 8;
    EXPECT_EQ(Slice(tables, RaceAt, 9), (Bytes{4, 0, 0, 0, 2, 'E', 'l', 'f', 0}));
    EXPECT_EQ(Slice(tables, RaceAt + 120, 4), Words({9}));
    EXPECT_EQ(Slice(tables, RaceAt + 136, 4), Words({1}));
    EXPECT_EQ(Slice(tables, RaceAt + 160, 4), Words({1}));
    // The race also has eight blocks: 606 + 196 + 64 + 8 = 874. The check below starts 8 bytes
    // earlier to include the count and size.
    constexpr std::size_t RobotAt = RaceAt + 196 + 8 * 8 + 8;
    // A one-byte field is padded with zeros, not sign-extended: -2 is FE 00 00 00. The god's rank
    // of -3 further down follows the same rule.
    EXPECT_EQ(Slice(tables, RobotAt - 8, 24), Words({1, 16}) + (Bytes{0xFE, 0, 0, 0}) + Words({5, 6, 7}));

    Dieu dieu;
    fnAjoutePouvPerm(dieu.pLIdPouvPerm,
                     {.iIdDieu = 2, .iIdPouv = 40, .cRang = -3, .iCoutMaintient = 9, .iPourcentActif = 50});
    ifnAjouteObj(dieu.pLObj, 4).pLPouvObj.Add({.iIdent = 33, .iIdPouv = 33, .cRang = 2, .iNiveau = 2});
    ByteWriter out;
    fnSauveDataDieu(dieu, out);
    const Bytes god = out.Release();
    // The offset is the 312-byte image plus two empty blocks. The stored number 1 was given by the
    // list, as the record was added without one.
    EXPECT_EQ(Slice(god, 328, 48),
              Words({1, 40, 1, 2, 40}) + (Bytes{0xFD, 0, 0, 0}) + Words({9, 0, 0, 1, 1, 50}));
    // An object's powers follow it at once: one object of 8 bytes with key 4, then a block of one
    // 20-byte power. It starts at 328 + 48 = 376, right behind the permanent powers.
    EXPECT_EQ(Slice(god, 376, 44), Words({1, 8, 4, 0, 1, 20, 33, 33}) + (Bytes{2, 0, 0, 0}) + Words({2, 0}));

    Partie world;
    Ville& ville = world.pLBulles.Add({}).pLNodes.Add({}).pLPop.Add({}).pLVilles.Add({});
    Demande demande{.iIdDieu = 3, .iParamDemande = 60, .aczIdMess = "DP000101"};
    demande.aReponses[1].szIdSuite = "D0000202";
    ifnAjouteDemande(ville.pLDemandes, demande);
    ville.pLFoi.Append({.iIdDieu = 3, .adorateurs = 1, .heretiques = 6});
    const Bytes places = EncodeGame(world, SaveForm::Results);

    constexpr std::size_t CityAt = 398 + 136 + 8 + 264 + 8 + 8 + 332 + 8;
    EXPECT_EQ(Slice(places, CityAt + 144, 36), Words({1, 28, 3, 1, 0, 0, 0, 0, 6}));
    // Steps over the city's image, its empty first block, 36 bytes for one 28-byte record with its
    // head, another empty block, and the head of the request block.
    constexpr std::size_t RequestAt = CityAt + 136 + 8 + 36 + 8 + 8;
    // The length is passed explicitly because a string_view made from the bare literal would end
    // at the first NUL.
    EXPECT_EQ(Slice(places, RequestAt, 24), Words({1, 3, 60}) + Chars({"DP000101\0\0\0\0", 12}));
    EXPECT_EQ(Slice(places, RequestAt + 52, 28), Words({1, 0}) + Chars({"D0000101\0D0000202\0\0\0", 20}));
}

TEST_F(SavedGame, LoadedListsAreNumberedAsTheirStoresNumberThem) {
    // Out of order, repeated and negative.
    const std::vector<int> stored = {7, 9, -1, 9, 1, 4};
    Partie game;
    Partie added;
    Ville& city = game.pLBulles.Add({}).pLNodes.Add({}).pLPop.Add({}).pLVilles.Add({});
    Ville cityAdded;
    // Append stores each number untouched in game, while the store functions put the same record
    // into added and settle its number. Loading the encoded game must then end where adding one by
    // one ended. The permanent powers have no twin in added, as their result is written out at the
    // end.
    for (int number : stored) {
        Pouvoir pouvoir;
        pouvoir.iIdent = number;
        Dieu dieu;
        dieu.iIdent = number;
        fnAjoutePouv(added.pLPouvoirs, game.pLPouvoirs.Append(pouvoir));
        ifnAjouteDieu(added.pLDieux, game.pLDieux.Append(dieu));
        ifnAjouteRobotAction(added.pLActionsRobots, game.pLActionsRobots.Append({.iIdent = number}));
        ifnAjouteParamDemande(added.pLParamsDemandes, game.pLParamsDemandes.Append({.iIdent = number}));
        ifnAjouteTunnel(added.pLTunnels, game.pLTunnels.Append({.iIdent = number}));
        fnAjouteCredo(added.pLDefCredo, game.pLDefCredo.Append({number}).iIdent, 0);
        ifnAjouteAction(cityAdded.pLActions, city.pLActions.Append({.iIdent = number}));
        ifnAjouteDemande(cityAdded.pLDemandes, city.pLDemandes.Append({.iIdent = number}));
        city.pLPouvPerm.Append({.iIdent = number});
    }
    ASSERT_TRUE(DecodeGame(Full(game), partie, SaveForm::Full));

    EXPECT_EQ(Numbers(partie.pLPouvoirs), Numbers(added.pLPouvoirs));
    EXPECT_EQ(Numbers(partie.pLDieux), Numbers(added.pLDieux));
    // Spells out one result, since the other comparisons would also pass if both sides were wrong
    // in the same way. Six stored numbers leave four records, and no number appears twice.
    EXPECT_EQ(Numbers(partie.pLActionsRobots), (std::vector{1, 9, 10, 4}));
    EXPECT_EQ(Numbers(partie.pLActionsRobots), Numbers(added.pLActionsRobots));
    EXPECT_EQ(Numbers(partie.pLParamsDemandes), Numbers(added.pLParamsDemandes));
    EXPECT_EQ(Numbers(partie.pLTunnels), Numbers(added.pLTunnels));
    EXPECT_EQ(Numbers(partie.pLDefCredo), Numbers(added.pLDefCredo));
    const Ville& loaded = *partie.pLBulles.First()->pLNodes.First()->pLPop.First()->pLVilles.First();
    EXPECT_EQ(Numbers(loaded.pLActions), Numbers(cityAdded.pLActions));
    EXPECT_EQ(Numbers(loaded.pLDemandes), Numbers(cityAdded.pLDemandes));
    // Stored numbers are ignored here: the six records are numbered 1 to 6 in file order, and none
    // is dropped.
    EXPECT_EQ(Numbers(loaded.pLPouvPerm), (std::vector{1, 2, 3, 4, 5, 6}));
}

TEST_F(SavedGame, ShortRecordsKeepTheirInitialValues) {
    // Three 4-byte identifiers: 6, 5, 6. The repeated 6 is dropped, so the list loads as 6, 5.
    const Bytes screens = Words({3, 4, 6, 5, 6});
    // The power is only 56 bytes long and ends with its number, 12, at offset 52, so later fields
    // keep the values a new Pouvoir has. The block with count -3 is read as empty and the
    // following ones still line up.
    ASSERT_TRUE(Load(
        FileWith(0, Words({1, 56}) + Bytes(52) + Words({12}) + screens + Words({-3, 20}) + EmptyBlocks(6))));

    const Pouvoir& pouvoir = *partie.pLPouvoirs.Find(12);
    EXPECT_EQ(pouvoir.bDuJoueur, 1);
    EXPECT_EQ(pouvoir.pLIdEcr1, (Ident{6, 5}));
    // The file has an empty god block, yet a god of type DieuTumul is there after loading.
    EXPECT_EQ(partie.pLDieux.Count(), 1);
    EXPECT_EQ(partie.pLDieux.First()->iTypeDieu, DieuTumul);

    // Both 8-byte maps begin with the word 3, and both are kept.
    ASSERT_TRUE(Load(FileWithNode(Words({2, 8, 3, 1, 3, 2}) + EmptyBlocks(6))));
    EXPECT_EQ(partie.pLBulles.First()->pLNodes.First()->pLCarte.Count(), 2);
}

TEST_F(SavedGame, APopulationTakesARaceBlockWholeOrNotAtAll) {
    Pop pop;
    // The count word is 0 and the race is read all the same. The record is a single word, 7, and
    // the first of its eight blocks holds the identifier 9.
    const Bytes block = Words({0, 4, 7, 1, 4, 9}) + EmptyBlocks(7);
    EXPECT_FALSE(ifnChargeDataPopulation_Race(pop, Slice(block, 0, block.size() - 1)));
    EXPECT_FALSE(ifnChargeDataPopulation_Race(pop, Words({1, 197})));
    EXPECT_EQ(szErreurChargement, "erreur ifnChargeDataPopulation_Race 197:196");
    // Checked after both refusals, the one-byte-short block included, to show that nothing is
    // written to the population before the whole race has been read.
    EXPECT_EQ(pop.race.iIdent, 0);

    ASSERT_TRUE(ifnChargeDataPopulation_Race(pop, block));
    EXPECT_EQ(pop.race.iIdent, 7);
    EXPECT_EQ(pop.race.pLIdTerrainFavorable, Ident{9});
}

TEST_F(SavedGame, ADamagedFileIsExplainedAndChangesNothing) {
    // Leads to the inside of a city: the node's empty map block, one population of one word, then
    // one city of one word. Whatever follows is read as the city's first block.
    const Bytes toCity = EmptyBlocks(1) + Words({1, 4, 1, 1, 4, 0});
    // An oversized record is refused even with a count of 0. Huge counts come with a zero size,
    // with no data behind them, or with a size too small for a tunnel. In the nested cases each
    // loading level puts its own name in front of the message, so the text reads from the outside
    // in.
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {FileWith(0, Words({0, 153})), "erreur ChargeDataPouvoirs 153:152"},
        {FileWith(1, Words({0, -1})), "erreur ifnChargeDataRaces -1:196"},
        {FileWith(4, Words({0x7FFFFFFF, 0})), "erreur ifnChargeDataDefCredo 0:8"},
        {FileWith(6, Words({0x7FFFFFFF, 44})), "unexpected end of file"},
        {FileWith(6, Words({1000000, 1}) + Bytes(1000000)), "erreur ifnChargeDataTunnels 1:44"},
        {FileWith(6, Words({2, 4, 0x7FFFFFFF, 3})), "record number out of range"},
        {FileWith(7, Words({1, 4, 1}) + EmptyBlocks(3) + Words({1, 4, 1, 0, 21})),
         "ifnChargeDataDieux Obj\nerror ifnChargeData_PouvObj 21 vs 20"},
        {FileWithNode(toCity + Words({0, 41})),
         "ifnChargeDataBulles\nifnChargeDataBulles_Nodes\nifnChargeDataNodes_Population Villes\n"
         "ifnChargeDataPopulation_Villes\nerror ifnChargeData_PouvPerm size 41 vs 40"},
        {Full({}) + Bytes(1), "unexpected data after the last block"},
    };
    // Set after the files were built, so their headers hold another node. Full writes this global
    // too, so the comparison in the loop would also notice a refused file that changed the
    // selection.
    iSelNode = 99;
    const Bytes before = Full(partie);
    for (const auto& [bytes, error] : cases) {
        Boxes().clear();
        EXPECT_FALSE(Load(bytes)) << error;
        ASSERT_EQ(Boxes().size(), 1U) << error;
        EXPECT_EQ(Boxes()[0].text, "ifnChargePartie\n" + error);
        EXPECT_TRUE(Full(partie) == before) << error;
    }
}

TEST_F(SavedGame, OnlyTheFirstTwoVersionNumbersCount) {
    EXPECT_TRUE(Load(Full({.szVersion = "1.0.99"})));

    EXPECT_FALSE(Load(Full({.szVersion = "1.1.10.967"})));
    EXPECT_EQ(
        szErreurChargement,
        "ifnChargePartie\nIncompatibility between versions :\ngame program = 1.0., saved game = 1.1.\n");
    EXPECT_TRUE(partie.pLDieux.empty());

    // An empty file is refused by the version check, with nothing after the equals sign.
    EXPECT_FALSE(Load({}));
    EXPECT_TRUE(szErreurChargement.ends_with("saved game = \n"));

    // A file that is not there fails without a box, unlike one that cannot be read as a game.
    Boxes().clear();
    EXPECT_FALSE(ifnChargePartie(partie, GamePath("NONE.SAV")));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SavedGame, EveryTruncationIsRefused) {
    const Bytes bytes = Full(partie);
    // Size 0 is left to the version test. Decoding writes to the very game the bytes came from, so
    // the comparison after the loop also shows that none of the refusals altered it.
    for (std::size_t size = 1; size < bytes.size(); ++size) {
        ASSERT_FALSE(DecodeGame(ByteView(bytes).first(size), partie, SaveForm::Full)) << size;
    }
    EXPECT_TRUE(Full(partie) == bytes);
}

TEST_F(SavedGame, AMutatedFileIsRefusedOrCanBeSavedAgain) {
    const Bytes bytes = Full(partie);
    int accepted = 0;
    for (unsigned seed = 0; seed < 1000; ++seed) {
        // Empties the game for each seed. Otherwise one accepted earlier would still fill the
        // lists that the refusal branch expects to be empty.
        fnInitPartie(partie);
        if (Load(test::Mutate(bytes, seed))) {
            ++accepted;
            // Accepting is not enough: what was loaded must encode to a file the decoder takes
            // again.
            ASSERT_TRUE(DecodeGame(Full(partie), partie, SaveForm::Full)) << seed;
        } else {
            ASSERT_TRUE(partie.pLPouvoirs.empty() && partie.pLDieux.empty()) << seed;
        }
    }
    // Both bounds keep the test meaningful: if nearly all mutations went one way, the other branch
    // would hardly be tried.
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 900);
}

TEST_F(SavedGame, ALongBlockInTheWorstOrderLoads) {
    constexpr int Count = 200000;
    std::vector<int> block = {Count, 4};
    // Keys run from 200000 down to 1. Searching the list for each insertion would cost about 20
    // billion comparisons. No time is asserted, so such a change would show only as a very slow
    // test.
    for (int key = Count; key > 0; --key) block.push_back(key);
    ASSERT_TRUE(Load(FileWith(4, Words(block))));
    EXPECT_EQ(partie.pLDefCredo.Count(), Count);
}

TEST_F(SavedGame, ResultsReplaceTheWorldAndKeepTheTables) {
    Partie host = test::FullWorld(3);
    // The host's results differ from partie in bubbles, tunnels, turn and the god's flux, so each
    // part that is replaced can be told from what was there before.
    host.pLBulles.Remove(1);
    host.pLTunnels.Clear();
    host.pLDieux.Find(1)->iFluxDivin = 5;
    host.iCptTour = 13;
    ASSERT_TRUE(fnSauvePartieResultats(host, GamePath("R.SAV")));
    // Points at a bubble that the results lack. Loading must clear it, as the bubble it refers to
    // goes away.
    pMemBulle = partie.pLBulles.Find(1);

    ASSERT_TRUE(ifnChargePartieResultats(partie, GamePath("R.SAV")));
    EXPECT_EQ(Numbers(partie.pLBulles), (std::vector{2, 3}));
    EXPECT_TRUE(partie.pLTunnels.empty());
    EXPECT_EQ(partie.iCptTour, 13);
    EXPECT_EQ(pMemBulle.get(), nullptr);
    ASSERT_NE(pMemDieu.get(), nullptr);
    // The value comes from the host, so the selected god was looked up again among the loaded
    // ones.
    EXPECT_EQ(pMemDieu->iFluxDivin, 5);
    EXPECT_EQ(partie.pLPouvoirs.Find(PouvSauvegarde)->iCoutUsage, 0);
}

TEST_F(SavedGame, TheHeaderAloneTellsTheTurn) {
    iSelNode = 4;
    folder.Write("H.SAV", Slice(Full(partie), 0, HeaderSize));
    // The selection is changed after encoding, so the 4 expected below can only come from the
    // file, although the game itself is read into scratch.
    iSelNode = -1;
    Partie scratch;
    ASSERT_TRUE(ifnLectureEntetePartie(scratch, GamePath("H.SAV")));
    EXPECT_EQ(scratch.iCptTour, 12);
    EXPECT_EQ(iSelNode, 4);

    folder.Write("H.SAV", Slice(Full(partie), 0, HeaderSize - 1));
    EXPECT_FALSE(ifnLectureEntetePartie(scratch, GamePath("H.SAV")));
    // Unlike ifnChargePartie, reading the header raises a box for a missing file too, which makes
    // two with the short one.
    EXPECT_FALSE(ifnLectureEntetePartie(scratch, GamePath("NONE.SAV")));
    ASSERT_EQ(Boxes().size(), 2U);
    EXPECT_EQ(Boxes()[0].text, "ifnLectureEntetePartie ChargeDataGen\nunexpected end of file");
    EXPECT_EQ(Boxes()[1].caption, "ifnLectureEntetePartie FileOpen\n");
}

TEST_F(SavedGame, ASlotBecomesACopyOfTheRunningGamesFolder) {
    folder.Write("SAVE\\AUTO\\MSG1.TXT", "old news");
    iSelBulle = 1;
    ASSERT_TRUE(fnSauvegardePartie("Mine", true));
    // Saving first writes the global selection into the selected god.
    EXPECT_EQ(pMemDieu->iSelBulle, 1);
    EXPECT_EQ(folder.Read("SAVE\\Mine\\MSG1.TXT"), "old news");
    EXPECT_FALSE(FileExists(GamePath("SAVE\\AUTO\\PARTIE_T12.SAV")));

    // The next save must remove this file from the slot as well: a slot is replaced, not merged
    // with what it held.
    FileDelete(GamePath("SAVE\\AUTO\\MSG1.TXT"));
    partie.iCptTour = 13;
    cDebug = 1;
    // Another spelling of the case reaches the same folder, as the checks on "Mine" show. With
    // cDebug set, a copy named after the turn is saved too. EXPECT rather than ASSERT lets the
    // next line clear the global even on failure.
    EXPECT_TRUE(fnSauvegardePartie("MINE", true));
    cDebug = 0;
    EXPECT_EQ(TurnSavedIn("Mine"), 13);
    EXPECT_FALSE(FileExists(GamePath("SAVE\\Mine\\MSG1.TXT")));
    EXPECT_TRUE(FileExists(GamePath("SAVE\\Mine\\PARTIE_T13.SAV")));
}

TEST_F(SavedGame, ASlotNameCannotHarmOtherFiles) {
    // The autosave folder may be named as a slot, in any case, and still ends up with a loadable
    // game.
    EXPECT_TRUE(fnSauvegardePartie("auto", true));
    EXPECT_EQ(TurnSavedIn(AutoFolder), 12);

    folder.Write("PARTIE.SAV", "precious");
    folder.Write("SAVE\\Photos\\me.png", "precious");
    // Covers an empty name, the folder itself, its parent, a path leading out, a trailing
    // separator, and an existing folder whose content is not a save. Each is refused with exactly
    // one box.
    for (std::string_view name : {"", ".", "..", "../TMP", "AUTO\\", "Photos"}) {
        Boxes().clear();
        EXPECT_FALSE(fnSauvegardePartie(name, true)) << name;
        EXPECT_EQ(Boxes().size(), 1U) << name;
    }
    EXPECT_EQ(folder.Read("PARTIE.SAV"), "precious");
    EXPECT_EQ(folder.Read("SAVE\\Photos\\me.png"), "precious");
}

TEST_F(SavedGame, AFullDiskLeavesThePreviousSaves) {
    folder.Write("SAVE\\AUTO\\MSG1.TXT", "old news");
    ASSERT_TRUE(fnSauvegardePartie("Mine", true));
    partie.iCptTour = 13;
    {
        // At 1000 bytes the autosave itself fails, so turn 12 has to survive there. The scope must
        // close before the 100001-byte file below is written.
        const FullDisk disk(1000);
        EXPECT_FALSE(fnSauvegardePartie("Mine", true));
    }
    EXPECT_EQ(TurnSavedIn(AutoFolder), 12);

    // Now the autosave fits, and the slot's last file does not.
    folder.Write("SAVE\\AUTO\\MSG1.TXT", "fresh news");
    // One byte over the next limit, so the autosave goes through and only the copy into the slot
    // fails.
    folder.Write("SAVE\\AUTO\\ZZ.TXT", Bytes(100001));
    {
        const FullDisk disk(100000);
        EXPECT_FALSE(fnSauvegardePartie("Mine", true));
        EXPECT_FALSE(fnSauvegardePartie("New", true));
    }
    EXPECT_EQ(Boxes().size(), 3U);
    EXPECT_EQ(TurnSavedIn(AutoFolder), 13);
    EXPECT_EQ(TurnSavedIn("Mine"), 12);
    EXPECT_EQ(folder.Read("SAVE\\Mine\\MSG1.TXT"), "old news");
    // The failed save to "New" leaves no folder behind, not even a partial one.
    EXPECT_EQ(ListGameFolders(), (std::vector<std::string>{"AUTO", "Mine"}));
}

}  // namespace
}  // namespace vanteris
