// The layouts of cities, and the lists that bind their ids. All the cities of a variant lie in one landscape
// and take its blocks in one order, so a city that grows stays recognisable.

#include <map>
#include <set>

#include "bake/city/catalogue.h"
#include "bake/city/material.h"
#include "bake/layout_writer.h"
#include "bake/noise.h"
#include "bake/recipe.h"
#include "base/text.h"
#include "engine/city_layout.h"

namespace vanteris::bake::city {
namespace {

// What the view can show, on the screen before scrolling.
constexpr Spot SceneLeast = {-1341, -928};
constexpr Spot SceneMost = {1379, 920};
// The middle of the main square, which the four blocks round (0, 0) make up.
constexpr Spot Centre = ToGround(-25, 62);
// Blocks run from -17 to 16 each way. The scene's lowest X is about -2526 from the centre, which
// is in block -17, and its highest Y is in block 16, so a smaller reach would leave corners empty.
constexpr int GridReach = 17;

// Below this size the main square is one large yard, which also takes a larger share of the inhabitants.
constexpr int TownSize = 4;
// The number is an index into Yards, whose sides grow by 25: kind 2 is 150 wide, just one block,
// and kind 6 is 250.
constexpr int BlockYard = 2;
constexpr int GreenYard = 6;

// The order carries meaning. Everything after Field counts as town, and from MainSquare on,
// neighbours of the same use have no street between them.
enum class Use { Wild, Field, Homes, Garden, Square, Chapel, MainSquare, Precinct };

// Block (0, 0) has its least corner at `Centre`.
using Block = std::pair<int, int>;

Spot MiddleOf(Block block) { return {(block.first + .5) * BlockSide, (block.second + .5) * BlockSide}; }
Spot operator+(Spot a, Spot b) { return {a.x + b.x, a.y + b.y}; }
// Places in this code are relative to Centre, which has to be added before projecting.
Spot OnScreen(Spot at) { return ToScreen(at.x + Centre.x, at.y + Centre.y); }

// A positive margin keeps things away from the edge of the scene; a negative one lets them stand
// partly or wholly outside it.
bool InScene(Spot at, double margin) {
    const auto [x, y] = OnScreen(at);
    return x > SceneLeast.x + margin && x < SceneMost.x - margin && y > SceneLeast.y + margin &&
           y < SceneMost.y - margin;
}

// Works out a whole city in its constructor and leaves the result in objects. Zone decides the use
// of each block, and the other steps only read those lots.
class Town {
public:
    explicit Town(const Recipe& recipe)
        : variant(recipe.Get("variant").Int()),
          civilisation(recipe.Get("civilisation").Int()),
          size(recipe.Get("size").Int()) {
        // Has to come first: streets, buildings and wilds all ask the lots what a block is for.
        Zone();
        LayGround();
        LayStreets();
        for (const auto& [block, lot] : lots) Build(block, lot);
        BuildCentre();
        GrowWilds();
    }

    std::vector<LayoutObject> objects;

private:
    struct Lot {
        Use use = Use::Wild;
        double centrality = 1;  // 0 at the edge of the town
    };

    // Depends on the block, the variant and the number of the question, but not on size or
    // civilisation, so a growing city keeps its draws. Questions that must not be linked need
    // different numbers.
    double Luck(Block block, int what) const {
        return Chance(block.first * 1000 + block.second, what, variant);
    }
    // Blocks without a lot are wild, so most of the grid never needs an entry.
    Use UseOf(Block block) const { return lots.contains(block) ? lots.at(block).use : Use::Wild; }
    bool InTown(Block block) const { return UseOf(block) > Use::Field; }
    bool IsOpen(Block block) const { return UseOf(block) == Use::Square || UseOf(block) == Use::MainSquare; }
    // Gives the index in Temples: 0 a shrine, 1 a temple, 2 a great temple. Size 3 with
    // civilisation 6 makes (2 + 1) / 2 = 1; the limit of 4 keeps the result at 2 or less.
    int TempleRank() const { return std::min((size + 1) / 2 + civilisation / 6, 4) / 2; }

    void Put(const Piece& piece, int index, Spot at) {
        // A layout has two units to a pixel, so places are doubled. The middle of the main square,
        // (0, 0), becomes (152, -233).
        objects.push_back({piece.firstId + index, static_cast<int>(std::lround(2 * (at.x + Centre.x))),
                           static_cast<int>(std::lround(2 * (at.y + Centre.y))), piece.layer});
    }
    // Luck must stay below 1: with 8 variants .99 gives index 7, but 1 would give an id past the
    // run.
    void PutAny(const Piece& piece, double luck, Spot at) {
        Put(piece, static_cast<int>(luck * piece.variants), at);
    }
    // For pieces whose shadows are listed in their set. Plants and landmarks have their shadows
    // painted in and go through Put.
    void Raise(const Piece& piece, int index, Spot at) {
        Put(piece, index, at);
        Put(piece.Shadows(), index, at);
    }
    void RaiseAny(const Piece& piece, double luck, Spot at) {
        Raise(piece, static_cast<int>(luck * piece.variants), at);
    }

    // Nearest first, by a measure that the variant bends.
    std::vector<Block> BlocksInOrder() const {
        // A multimap sorts the blocks by distance and keeps both when two are equally far.
        std::multimap<double, Block> byDistance;
        for (int i = -GridReach; i < GridReach; ++i) {
            for (int j = -GridReach; j < GridReach; ++j) {
                const Spot at = MiddleOf({i, j});
                // Distance is measured as seen on the screen, with height weighted 1.9 times, so
                // the town spreads wider than it is tall.
                const Spot seen = ToScreen(at.x, at.y);
                const double bend =
                    1 + .4 * Noise(at.x / 500, at.y / 500, .5, variant) + .15 * Luck({i, j}, 0);
                // Zone has already given the main square and the temple their lots, and these must
                // not be handed out again.
                if (InScene(at, 90) && !lots.contains({i, j}))
                    byDistance.emplace(std::hypot(seen.x, 1.9 * seen.y) * bend, Block{i, j});
            }
        }
        std::vector<Block> blocks;
        for (const auto& [distance, block] : byDistance) blocks.push_back(block);
        return blocks;
    }

    void Zone() {
        // The main square is the four blocks round (0, 0). A temple takes the four behind it,
        // while rank 0 needs just one block for its chapel.
        for (const int i : {-1, 0}) {
            for (const int j : {-1, 0}) lots[{i, j}] = {Use::MainSquare};
            for (const int j : {1, 2}) {
                if (TempleRank() > 0) lots[{i, j}] = {Use::Precinct};
            }
        }
        if (TempleRank() == 0) lots[{-1, 1}] = {Use::Chapel};

        const std::vector<Block> order = BlocksInOrder();
        // With civilisation 4 and size 3 this makes 12 + 3 * 13 = 51 built blocks, and the fields
        // reach to rank 51 + 6 + 17 = 74.
        const int built = 10 + civilisation / 2 + size * (11 + civilisation / 2);
        const int farmed = built + 6 + built / 3;
        for (int rank = 0; rank < farmed; ++rank) {
            const Block block = order[rank];
            if (rank < built) {
                // Centrality falls evenly with rank: of 51 blocks the first has 1 and the last
                // .02.
                lots[block] = {UseInTown(block, rank), 1 - 1.0 * rank / built};
            } else if (Luck(block, 1) < .6) {
                // Some blocks of the ring stay wild, so that the fields do not close round the
                // town.
                lots[block] = {Use::Field};
            }
        }
    }

    // A hamlet has its green alone, as a handful of inhabitants cannot be shared among several squares.
    Use UseInTown(Block block, int rank) const {
        if (rank < 9 || size == 0) return Use::Homes;
        // Going to any of the eight neighbours changes the sum by 1, 2, 3 or 4, never by 8, so two
        // of these squares cannot touch.
        if ((block.first + 3 * block.second + variant) % 8 == 0) return Use::Square;
        // Gives a chapel at ranks 25, 62, 99 and so on, unless a square has taken the block.
        if (rank % 37 == 25) return Use::Chapel;
        return Luck(block, 2) < .09 ? Use::Garden : Use::Homes;
    }

    // The tiles must meet to the pixel, so each is placed by trying the units round its corner.
    void PutTile(int index, int x, int y) {
        // The corner is in pixels and a layout has two units to each, hence the doubling. Centre
        // is not added, as the corner is already a place on the screen.
        const Spot near = ToGround(2 * x, 2 * y);
        // Tries 13 by 13 units, from -6 to 6 each way. ProjectCityObject decides whether one fits,
        // as the inverse alone could be off by a pixel through rounding.
        for (int trial = 0; trial < 169; ++trial) {
            ObjetVille tile = {.sX = static_cast<std::int16_t>(static_cast<int>(near.x) + trial % 13 - 6),
                               .sY = static_cast<std::int16_t>(static_cast<int>(near.y) + trial / 13 - 6),
                               .sImage = -1};
            ProjectCityObject(tile);
            if (tile.sEcranX == x && tile.sEcranY == y)
                return objects.push_back({GroundTiles.firstId + index, tile.sX, tile.sY, GroundTiles.layer});
        }
        throw BakeError("no place projects to a tile's corner");
    }

    void LayGround() {
        // The scene is 2720 by 1848, which takes 11 columns and 10 rows. The last ones run over
        // the edge.
        for (int row = 0; SceneLeast.y + row * TileHeight < SceneMost.y; ++row) {
            for (int column = 0; SceneLeast.x + column * TileWidth < SceneMost.x; ++column) {
                // The variant shifts where the pattern starts: variant 4 begins one row down and
                // one column across, with tile 4. Variants 0 to 8 all start differently.
                PutTile(
                    (row + variant / TilePeriod) % TilePeriod * TilePeriod + (column + variant) % TilePeriod,
                    static_cast<int>(SceneLeast.x) + column * TileWidth,
                    static_cast<int>(SceneLeast.y) + row * TileHeight);
            }
        }
    }

    // 0 for a track, 1 for a street, 2 for an avenue. The better ones spread outward with civilisation.
    int Grade(double centrality) const {
        // With civilisation 5 a central block gets (5 + 4 - 3) / 4, cut down to 1, a street.
        // Avenues begin in the centre at civilisation 7. The clamp turns negative values into
        // tracks.
        return std::clamp(static_cast<int>((civilisation + 4 * centrality - 3) / 4), 0, 2);
    }

    // Between a block and the one before it.
    void LayStreet(Block block, bool alongY) {
        const Block other =
            alongY ? Block{block.first - 1, block.second} : Block{block.first, block.second - 1};
        const Spot at = MiddleOf(block) + (alongY ? Spot{-BlockSide / 2, 0} : Spot{0, -BlockSide / 2});
        // The main square and the precinct are open inside, so no street cuts through them.
        if (UseOf(block) == UseOf(other) && UseOf(block) >= Use::MainSquare) return;
        if (!InTown(block) && !InTown(other)) {
            // Out of town only the two roads go on. They are laid a little past the edge of the
            // scene so that no end shows.
            if (OnHighway(at, 1) && InScene(at, -100)) Put(Tracks, alongY, at);
            return;
        }
        // A street on the edge of the town takes the grade of the side that is in town, which is
        // sure to have a lot.
        const int grade = Grade(lots.at(InTown(block) ? block : other).centrality);
        Put(grade == 0 ? Tracks : grade == 1 ? Streets : Avenues, alongY, at);
        // Only streets along X set a lamp, so a block gets one at most, 15 in from its corner.
        if (grade == 2 && !alongY && InTown(block)) Raise(Lamps, 0, at + Spot{BlockSide / 2 - 15, 15});
    }

    // Two roads run from edge to edge, past the main square.
    static bool OnHighway(Spot at, double within) {
        // The main square reaches 150 each way, so the roads follow two of its sides.
        return std::abs(at.x - BlockSide) < within || std::abs(at.y + BlockSide) < within;
    }

    void LayStreets() {
        // Each block lays only the two streets on its lower sides, so none is laid twice.
        for (int i = -GridReach; i < GridReach; ++i) {
            for (int j = -GridReach; j < GridReach; ++j) {
                for (const bool alongY : {false, true}) LayStreet({i, j}, alongY);
            }
        }
    }

    // Walkers show a hundredth of their X further right than scenery does, so their yard lies as far left.
    void PutYard(Spot middle, int kind) {
        const double half = 50 + 12.5 * kind;
        // A hundredth of a layout's X is .02 of the X used here, as a layout has two units to a
        // pixel.
        const Spot drift = ToGround(-.02 * (middle.x + Centre.x), 0);
        // A yard is placed by its corner nearest the viewer, not by its middle.
        Put(Yards, kind, middle + drift + Spot{half, -half});
    }

    void Build(Block block, const Lot& lot) {
        const Spot at = MiddleOf(block);
        PutAny(Clearings, Luck(block, 3), at);
        // Where the streets are still tracks, a square stays bare ground.
        if (IsOpen(block) && Grade(lot.centrality) > 0) Put(Squares, 0, at);
        // In a town each block of the main square has a yard of its own. Below TownSize,
        // BuildCentre lays a single one over all four.
        if (lot.use == Use::Square || (lot.use == Use::MainSquare && size >= TownSize))
            PutYard(at, BlockYard);
        switch (lot.use) {
            case Use::Field: return PutAny(Fields, Luck(block, 4), at);
            case Use::Homes: return BuildHomes(block, lot.centrality);
            case Use::Chapel: return Raise(Temples, 0, at);
            // On the screen this offset lies straight behind the middle, so the stall leaves the
            // front of the square to the people.
            case Use::Square: return RaiseAny(Stalls, Luck(block, 4), at + Spot{-52, 52});
            case Use::Garden:
                // Quarters 0 and 3 get groves and 1 and 2 get scatter, so like stands across from
                // like.
                for (int i = 0; i < 4; ++i)
                    PutAny(i % 3 ? Scatter : Groves, Luck(block, 5 + i), at + Quarter(i));
                return;
            default: return;
        }
    }

    static Spot Quarter(int index) { return {index % 2 ? 30. : -30., index < 2 ? -30. : 30.}; }

    void BuildHomes(Block block, double centrality) {
        const auto [i, j] = block;
        // What stands in front of a square is low, so as not to hide the people there.
        const bool low = IsOpen({i - 1, j}) || IsOpen({i, j + 1}) || IsOpen({i - 1, j + 1});
        // Runs from .45 at the edge of a city with civilisation 12 to 1.15 at its centre with size
        // 5.
        const double wealth = civilisation / 12.0 * (.45 + .55 * centrality) + .03 * size * centrality;
        if (!low && Luck(block, 4) < .08 + .3 * wealth) {
            // Palaces need a wealth above .45, and even then a draw below the excess; other large
            // buildings are halls.
            return RaiseAny(Luck(block, 5) < wealth - .45 ? Palaces : Halls, Luck(block, 6), MiddleOf(block));
        }
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Each quarter has ten numbers to itself, 10 to 19 for the first, so its draws are not
            // those of its neighbours.
            const auto luck = [&](int what) { return Luck(block, 10 + 10 * quarter + what); };
            const Spot at = MiddleOf(block) + Quarter(quarter) + Spot{8 * luck(0) - 4, 8 * luck(1) - 4};
            // Wealth is moved by up to .35 either way. At .5 that gives huts and houses; towers
            // need more. In front of a square it is 0, which always means huts.
            const double standing = low ? 0 : wealth + .7 * luck(2) - .35;
            // Poor blocks are greener: at wealth 0 a quarter has a .3 chance of plants, at wealth
            // 1 only .1.
            if (luck(3) < .3 - .2 * wealth) {
                PutAny(luck(4) < .5 && !low ? Groves : Scatter, luck(5), at);
            } else {
                RaiseAny(standing > .85 ? Towers : standing > .3 ? Houses : Huts, luck(5), at);
            }
        }
    }

    void BuildCentre() {
        if (size < TownSize) PutYard({}, GreenYard);
        // The comparison is the index: 0, the well, below civilisation 4, and 1, the fountain,
        // from then on.
        Raise(Fountains, civilisation >= 4, {});
        // Up to six stalls stand in a row along one side, 42 apart, from -105 to 105. The variant
        // shifts which comes first.
        for (int stall = 0; stall < std::min(1 + size + civilisation / 3, 6); ++stall) {
            Raise(Stalls, (stall + variant) % Stalls.variants, {-132, -105.0 + 42 * stall});
        }
        // A shrine was already raised by Build on its own lot.
        if (TempleRank() == 0) return;
        const Spot middle = {0, 1.75 * BlockSide};
        Raise(Temples, TempleRank(), middle);
        // Two rows of trees flank the temple. The two places nearest the square on each side get
        // low scatter, so that they do not hide it.
        for (int row = 0; row < 5; ++row) {
            for (const double x : {-118, 118})
                PutAny(row < 2 ? Scatter : Groves, Luck({row, 0}, 7), {x, 185.0 + 56 * row});
        }
    }

    bool IsFree(Spot at, double radius) const {
        for (const double dx : {-radius, radius}) {
            for (const double dy : {-radius, radius}) {
                // Floor is needed below zero: -10 / 150 belongs to block -1, but a plain cast
                // would give 0.
                const Block block = {static_cast<int>(std::floor((at.x + dx) / BlockSide)),
                                     static_cast<int>(std::floor((at.y + dy) / BlockSide))};
                // Testing four corners is enough while twice the radius is less than a block. The
                // largest radius, 74, spans 148 of 150, so no block can slip between them.
                if (UseOf(block) != Use::Wild) return false;
            }
        }
        return !OnHighway(at, radius + 10);
    }

    void GrowWilds() {
        // Works in cells a third of a block wide, so three times the reach covers the same ground.
        constexpr int Reach = GridReach * 3;
        constexpr double Spacing = BlockSide / 3;
        std::set<Block> taken;
        // Ponds and landmarks go first and mark the cells round them, so that the plants of the
        // second pass keep clear.
        for (const bool large : {true, false}) {
            for (int i = -Reach; i < Reach; ++i) {
                for (int j = -Reach; j < Reach; ++j) {
                    const auto luck = [&](int what) { return Luck({i, j}, 100 + what); };
                    const Spot at = {(i + .8 * luck(0)) * Spacing, (j + .8 * luck(1)) * Spacing};
                    // The same draw sorts a cell into one pass or the other, so none is used
                    // twice. A large cell without room stays empty.
                    if (large != (luck(2) < .014) || taken.contains({i, j}) || !InScene(at, -90) ||
                        !IsFree(at, large ? 74 : 24))
                        continue;
                    if (large) {
                        PutAny(luck(3) < .35 ? Ponds : Landmarks, luck(4), at);
                        // Marks 5 by 5 cells, from two before to two after in each direction,
                        // which also keeps other large things away.
                        for (int near = 0; near < 25; ++near)
                            taken.emplace(i + near % 5 - 2, j + near / 5 - 2);
                    } else if (luck(3) < .85 * Ease(Noise(at.x / 330, at.y / 330, .5, variant + 20), 0, .3)) {
                        // Groves gather into woods where the noise is high: none at 0 or less, and
                        // up to .85 of the cells from .3 on.
                        PutAny(Groves, luck(4), at);
                    } else if (luck(5) < .24) {
                        PutAny(Scatter, luck(4), at);
                    }
                }
            }
        }
    }

    int variant, civilisation, size;
    std::map<Block, Lot> lots;
};

Bytes BakeLayout(const Recipe& recipe) { return WriteLayout(Town(recipe).objects); }

Bytes BakeList(const Recipe& recipe) {
    // The order must be that of the words given to Choice below.
    const std::span<const Piece> sets[] = {TerrainSet, TempleSet, BuildingSet};
    std::string file = recipe.Output().substr(0, recipe.Output().rfind('/')) + "/SET.SPR";
    std::ranges::replace(file, '/', '\\');
    std::string list = "; id, file, frame, anchor\n";
    // Counts on through the whole set, since its sheet holds the frames in the same order. In the
    // terrain set the nine ground tiles take 0 to 8, so id 610 has frame 9.
    int frame = 0;
    for (const Piece& piece : sets[recipe.Choice("set", {"terrain", "temples", "buildings"})]) {
        for (int id = piece.firstId; id < piece.firstId + piece.variants; ++id) {
            list += Format("%d %s %d 0 %d\n", id, file, frame++, piece.anchorY);
        }
    }
    return {list.begin(), list.end()};
}

const Generator layout("citylayout", BakeLayout);
const Generator list("citylist", BakeList);

}  // namespace
}  // namespace vanteris::bake::city
