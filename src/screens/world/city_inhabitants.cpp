/*
 * Peoples a city layout with figures, gives them kinds of faith and makes them walk.
 * `AddInhabitants` comes first: it restarts the count in `nHabitants` and appends an object to
 * `CityObjects` for each record in `aHabitants`. Object and record refer to each other by index,
 * so neither array may be reordered while figures exist. `MoveInhabitants` changes the record,
 * then copies its place and frame to the object and projects that.
 */
#include "screens/world/city_inhabitants.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/random.h"
#include "base/saturate.h"
#include "state/pop.h"
#include "state/ville.h"

namespace vanteris {
namespace {

constexpr int FirstHouseId = 301;
constexpr int LastHouseId = 313;

// Frames per direction, by sprite set.
constexpr std::array<std::int8_t, 20> acImagesHabitant = {3, 3, 4, 4, 4, 4, 3, 3, 3, 4,
                                                          5, 3, 3, 3, 4, 6, 4, 4, 5, 6};
constexpr int LastBuild = 2;

enum Direction : std::int8_t { PlusX, MinusX, PlusY, MinusY };
constexpr int Stride = 3;
constexpr int StepsPerTurn = 50;
constexpr int MostProbes = 5000;

int KindOf(const ObjetVille& house) { return house.sIdSprite - FirstHouseId; }

// If a size step holds 1000 people, a city of size 1 has room for 2000, and 500 inhabitants give
// 25 figures.
int FigureCount(const Pop& pop, const Ville& ville) {
    const double room = ifnPopuParVille(pop) * (ville.cTaille + 1.0);
    return std::clamp(Saturate(100.0 * ville.iPopu / room), 0, MaxHabitants);
}

// The largest kind takes twice the even share, the next kind the even share, and lesser kinds part of it.
int ShareOf(int kind, int largestKind, int figures, int houses) {
    // With 40 figures and 4 houses, the largest kind gets 10 + 10 and the next, whose divisor is
    // 0, gets 10. Below that the divisor is negative and takes away: two kinds down leaves 10 - 10
    // = 0, three down 10 - 5 = 5, four down 10 - 3 = 7.
    const int divisor = (kind - largestKind + 1) * houses;
    return figures / houses + (divisor == 0 ? 0 : figures / divisor);
}

void Place(ObjetVille& object, const Habitant& inhabitant) {
    object.sX = static_cast<std::int16_t>(inhabitant.iX);
    object.sY = static_cast<std::int16_t>(inhabitant.iY);
    // Each build has two runs of frames, one for the plus directions and one for the minus ones.
    // With 4 frames and build 1 the base is 8, so `MinusX` at step 2 shows 4 + 2 + 8 = 14.
    object.sImage = static_cast<std::int16_t>(inhabitant.cDirection % 2 * inhabitant.cNbImages +
                                              inhabitant.cEtape + inhabitant.iImageBase);
}

void AddInhabitant(const ObjetVille& house, Habitant inhabitant) {
    // The house's point is the corner with the highest X and lowest Y of the walking area. Kind 3
    // gives a width of 300 and a depth of 400.
    const int width = 200 + 100 * (KindOf(house) / 2);
    const int depth = width + 100 * (KindOf(house) % 2);
    // Read before the `push_back`, so it is the index the new object is about to get.
    inhabitant.iObjet = static_cast<int>(CityObjects.size());
    inhabitant.iXMin = house.sX - width;
    inhabitant.iXMax = house.sX;
    inhabitant.iYMin = house.sY;
    inhabitant.iYMax = house.sY + depth;
    inhabitant.iX = house.sX - Rand() % width;
    inhabitant.iY = house.sY + Rand() % depth;
    inhabitant.cDirection = static_cast<std::int8_t>(Rand() % 3);

    ObjetVille object = {.sIdSprite = InhabitantSpriteId,
                         .sCouche = StandingLayer,
                         .sHabitant = static_cast<std::int16_t>(nHabitants)};
    Place(object, inhabitant);
    CityObjects.push_back(object);
    aHabitants[nHabitants++] = inhabitant;
}

void Advance(Habitant& inhabitant) {
    const auto walk = [&](int& position, int step, int bound, Direction back) {
        position += step;
        // The turn comes after the step: with a bound of 500, a figure at 500 goes to 503 and then
        // heads back.
        if (step > 0 ? position > bound : position < bound) inhabitant.cDirection = back;
    };
    switch (inhabitant.cDirection) {
        case PlusX: return walk(inhabitant.iX, Stride, inhabitant.iXMax, MinusX);
        case MinusX: return walk(inhabitant.iX, -Stride, inhabitant.iXMin, PlusX);
        case PlusY: return walk(inhabitant.iY, Stride, inhabitant.iYMax, MinusY);
        default: return walk(inhabitant.iY, -Stride, inhabitant.iYMin, PlusY);
    }
}

// Not quite the projection of the scenery, which weighs X by 39.
void ProjectWalker(ObjetVille& object) {
    const int skew = static_cast<int>(std::ceil(object.sX * 0.25));
    // Must come first, since the next line replaces the X it sets and keeps its Y.
    ProjectCityObject(object);
    object.sEcranX = static_cast<std::int16_t>((40 * object.sX + 36 * object.sY - skew) / 100);
}

// Tries figure 0, then random ones, until one without faith turns up. The probes are counted over
// the whole call, so that a crowd with no free figure left cannot hold it forever. Needs at least
// one figure because of the modulo.
void GiveFaith(GenreFoi kind, int count) {
    for (int probes = 0; count > 0; --count) {
        const bool spent = probes == MostProbes;
        int chosen = 0;
        for (; aHabitants[chosen].cFoi != FoiAucune && probes < MostProbes; ++probes)
            chosen = Rand() % nHabitants;
        aHabitants[chosen].cFoi = kind;
        if (spent) return;
    }
}

}  // namespace

bool IsHouse(const ObjetVille& object) {
    return object.sIdSprite >= FirstHouseId && object.sIdSprite <= LastHouseId;
}

int InhabitantSpriteSet(const Pop& pop) {
    return std::clamp<int>(pop.race.iCol44, 0, acImagesHabitant.size() - 1);
}

void AddInhabitants(const Pop& pop, const Ville& ville) {
    // Copies, because adding figures grows `CityObjects` and may move its elements.
    std::vector<ObjetVille> houses;
    std::ranges::copy_if(CityObjects, std::back_inserter(houses), IsHouse);
    nHabitants = 0;
    if (houses.empty()) return;

    const std::int8_t frames = acImagesHabitant[InhabitantSpriteSet(pop)];
    // A defence of 5 gives build 1; 8 and above give build 2.
    const int build = std::clamp(pop.race.aiCarac[CaracDefense] / 4, 0, LastBuild);
    const auto settle = [&](const ObjetVille& house, int share) {
        // The shares may add up to more than the figures wanted, so the limits are checked before
        // each one.
        for (; share > 0 && nHabitants < MaxHabitants && CityObjects.size() < MaxLayoutObjects; --share) {
            AddInhabitant(house, {.cNbImages = frames, .iImageBase = build * 2 * frames});
        }
    };
    const ObjetVille largest = std::ranges::max(houses, {}, KindOf);
    const int figures = FigureCount(pop, ville);
    for (const ObjetVille& house : houses)
        settle(house, ShareOf(KindOf(house), KindOf(largest), figures, static_cast<int>(houses.size())));
}

void DistributeFaithKinds(Ville& ville, int iIdDieu) {
    if (nHabitants == 0) return;
    const std::span inhabitants = std::span(aHabitants).first(nHabitants);
    for (Habitant& inhabitant : inhabitants) inhabitant.cFoi = FoiAucune;

    const Foi& faith = ifnRechFoiDieu(ville.pLFoi, iIdDieu);
    // Rounded up: 950 people and 100 figures make 10 people per figure, so 330 of one kind mark 33
    // figures. The minimum of 1 keeps an empty city from dividing by zero.
    const int peoplePerFigure = std::max(Saturate(std::ceil(1.0 * ville.iPopu / nHabitants)), 1);
    for (int kind = FoiAdorateur; kind <= FoiHeretique; ++kind) {
        GiveFaith(static_cast<GenreFoi>(kind), faith.*NiveauxFoi[kind] / peoplePerFigure);
    }
    for (Habitant& inhabitant : inhabitants) {
        if (inhabitant.cFoi == FoiAucune) inhabitant.cFoi = FoiSchismatique;
    }
}

// By object, since a power takes the object of an inhabitant away and leaves its record.
void MoveInhabitants() {
    for (int index = 0; index < std::ssize(CityObjects); ++index) {
        Habitant* inhabitant = InhabitantOf(CityObjects[index]);
        if (!inhabitant || index == iSelHabitant) continue;
        if (++inhabitant->cEtape >= inhabitant->cNbImages) inhabitant->cEtape = 0;
        if (Rand() % StepsPerTurn == 0) {
            // Never keeps the direction: `PlusX` becomes `PlusY` or `MinusY`, while `MinusX`
            // becomes `MinusY` or `PlusX`.
            inhabitant->cDirection = static_cast<std::int8_t>((inhabitant->cDirection + 2 + Rand() % 2) % 4);
        }
        Advance(*inhabitant);
        Place(CityObjects[index], *inhabitant);
        ProjectWalker(CityObjects[index]);
    }
}

}  // namespace vanteris
