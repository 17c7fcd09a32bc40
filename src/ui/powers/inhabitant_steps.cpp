/*
 * Handles the people of the city for the step machines: it converts or marks one inhabitant, lists
 * those of one faith, removes a struck one, and gives the points above them at which a sprite
 * plays. The steps find their target through the index into CityObjects that the action carries,
 * and write results back into that action. ListUnbelievers must run before AboveUnbelievers,
 * because the second only reads the list that the first fills.
 */
#include <algorithm>

#include "engine/city_layout.h"
#include "state/selection.h"
#include "ui/city_scene.h"
#include "ui/powers/steps.h"

namespace vanteris::steps {
namespace {

constexpr int InhabitantStrength = 10;

// Those that a destruction strikes, before scrolling.
std::vector<Point> aCiblesDestruct;

// Outside the city view, the inhabitant's number need not be that of an object.
ObjetVille* TargetObject(const Use& use) {
    const int index = use.action.iIdEngendreCible;
    // The range is tested before the lookup, and an object without an inhabitant counts as no
    // target.
    const bool exists = index >= 0 && index < std::ssize(CityObjects) && InhabitantOf(CityObjects[index]);
    return exists ? &CityObjects[index] : nullptr;
}

GenreFoi FaithAimedAt(const Use& use) {
    switch (use.action.iIdPouvoir) {
        case PouvDestructAthees:
        case PouvConvertitAthee: return FoiAthee;
        case PouvDestructHeret:
        case PouvConvertitHeretique: return FoiHeretique;
        default: return FoiSchismatique;
    }
}

// The scroll offset is added at each call, so stored points follow the view: (300, 400) with an
// offset of (-50, 20) gives (250, 180).
Point Above(Point inScene) { return inScene + Point{iDecalVilleX, iDecalVilleY} + FromTheSky; }

}  // namespace

Then TouchInhabitant(const Use& use) {
    use.action.iParam1 = InhabitantStrength;
    return Then::Next;
}

// On one of another faith the power is spent in vain.
Then ConvertInhabitant(const Use& use) {
    const ObjetVille* object = TargetObject(use);
    Habitant* inhabitant = object ? InhabitantOf(*object) : nullptr;
    const bool converts = inhabitant && inhabitant->cFoi == FaithAimedAt(use);
    use.action.iParam1 = converts ? 1 : 0;
    if (converts && bCouleursFoi) inhabitant->cFoi = FoiFidele;
    return Then::Next;
}

// An ascension names its inhabitant, but is filed on the node.
Then NameAscender(const Use& use) {
    use.action.iTypeCible = CibleNode;
    return Then::Next;
}

Then ListUnbelievers(const Use& use) {
    aCiblesDestruct.clear();
    for (const ObjetVille& object : CityObjects) {
        const Habitant* inhabitant = InhabitantOf(object);
        if (inhabitant && inhabitant->cFoi == FaithAimedAt(use)) {
            aCiblesDestruct.push_back({object.sEcranX, object.sEcranY});
        }
    }
    // With nobody to strike, the use ends before the animation step.
    return aCiblesDestruct.empty() ? Then::Cancel : Then::Next;
}

Then RemoveStruckInhabitant(const Use& use) {
    ObjetVille* struck = cInter == InterVille ? TargetObject(use) : nullptr;
    if (!struck) return Then::Next;
    // The last object fills the gap, so its number changes. With 5 objects and index 1, object 4
    // moves to 1, and the draw list loses its 1 before each 4 becomes 1; in the other order the
    // moved object would be erased too. If the struck object is the last, the replacement finds
    // nothing.
    const int index = use.action.iIdEngendreCible;
    *struck = CityObjects.back();
    if (Habitant* moved = InhabitantOf(*struck)) moved->iObjet = index;
    CityObjects.pop_back();
    std::erase(CityDrawList, index);
    std::ranges::replace(CityDrawList, static_cast<int>(CityObjects.size()), index);
    return Then::Next;
}

std::vector<Point> AboveInhabitant(const Use& use) {
    const ObjetVille* object = TargetObject(use);
    if (!object) return {};
    return {Above({object->sEcranX, object->sEcranY})};
}

std::vector<Point> AboveUnbelievers(const Use&) {
    std::vector<Point> points = aCiblesDestruct;
    std::ranges::transform(points, points.begin(), Above);
    return points;
}

}  // namespace vanteris::steps
