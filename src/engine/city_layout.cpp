/*
 * Loads the objects of a city scene, projects them to the screen and sorts the list of those to
 * draw. Loading replaces the objects and empties the draw list, whose indexes would otherwise
 * point into the old scene. Projection must come before sorting, which reads the screen positions.
 */
#include "engine/city_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "base/files.h"
#include "base/text.h"

namespace vanteris {

std::vector<ObjetVille> CityObjects;
std::vector<int> CityDrawList;

std::vector<ObjetVille> ReadCityLayout(ByteView file) {
    ByteReader reader(file);
    std::vector<ObjetVille> objects;
    // A count of zero or less gives no objects.
    for (int left = reader.I32(); left > 0; --left) {
        ObjetVille object;
        reader.Int32(object.sIdSprite);
        reader.Int32(object.sX);
        reader.Int32(object.sY);
        reader.Int32(object.sCouche);
        if (!reader.Ok()) break;
        objects.push_back(object);
    }
    return objects;
}

int ifnChargeVille(int variant, int civilisation, int size) {
    // Cleared before the file is read, so a failed load leaves an empty scene.
    CityObjects.clear();
    CityDrawList.clear();
    const std::string path = Format("VILLES\\V%d\\C%dT%d.DAT", variant, civilisation, size);
    const std::optional<Bytes> file = FileReadData(path);
    if (!file) {
        RecordLoadError("ifnChargeVille", path);
        return 0;
    }
    for (ObjetVille object : ReadCityLayout(*file)) {
        object.sImage = static_cast<std::int16_t>(ifnRechSprite_Id(object.sIdSprite));
        if (object.sImage >= 0 && CityObjects.size() < MaxLayoutObjects) CityObjects.push_back(object);
    }
    return static_cast<int>(CityObjects.size());
}

const SpriteMapping* MappingOf(const ObjetVille& object) {
    const bool mapped = object.sImage >= 0 && object.sImage < std::ssize(SpriteMappings);
    // An inhabitant's `sImage` is a frame number and would pick an unrelated mapping.
    return mapped && object.sIdSprite != InhabitantSpriteId ? &SpriteMappings[object.sImage] : nullptr;
}

void ProjectCityObject(ObjetVille& object) {
    const SpriteMapping* mapping = MappingOf(object);
    // For a position of (100, 100) the skew is 25, so x is 7475 / 100 = 74 and y is -475 / 100 =
    // -4, both cut toward zero.
    const int skew = static_cast<int>(std::ceil(object.sX * 0.25));
    const int x = (39 * object.sX + 36 * object.sY - skew) / 100;
    const int y = (13 * object.sX - 18 * object.sY + skew) / 100;
    object.sEcranX = static_cast<std::int16_t>(x + (mapping ? mapping->anchorX : 0));
    object.sEcranY = static_cast<std::int16_t>(y + (mapping ? mapping->anchorY : 0));
}

void fnProjetteObjetsVille() { std::ranges::for_each(CityObjects, ProjectCityObject); }

void SortDrawList() {
    // Objects equal in all three keep their order in the list.
    std::ranges::stable_sort(CityDrawList, {}, [](int index) {
        const ObjetVille& object = CityObjects[index];
        return std::tuple(object.sCouche & 0xFF, object.sEcranY, -object.sEcranX);
    });
}

}  // namespace vanteris
