/*
 * Checks a list of objects and writes their number, then four integers for each, in the order
 * given.
 */
#include "bake/layout_writer.h"

#include <utility>

#include "bake/error.h"
#include "base/text.h"

namespace vanteris::bake {

Bytes WriteLayout(std::span<const LayoutObject> objects) {
    // The rest of the game's table is for the inhabitants.
    constexpr std::size_t MaxObjects = 5000;
    if (objects.size() > MaxObjects) throw BakeError(Format("%d objects are too many", objects.size()));
    ByteWriter file;
    file.Int32(objects.size());
    for (const LayoutObject& object : objects) {
        for (int field : {object.spriteId, object.x, object.y, object.priority}) {
            // Each field takes an Int32 yet must fit 16 bits: 32767 passes, 32768 throws and no
            // bytes are returned.
            if (!std::in_range<std::int16_t>(field))
                throw BakeError(Format("%d does not fit a layout", field));
            file.Int32(field);
        }
    }
    return file.Release();
}

}  // namespace vanteris::bake
