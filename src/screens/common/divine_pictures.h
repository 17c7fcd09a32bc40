#pragma once

#include "base/text.h"
#include "engine/sprite.h"

namespace vanteris {

// By the god's `cClasseDieu`. Frame 0 is small, frame 1 large.
inline SpritePtr LoadGodPortrait(int portrait) { return LoadSprite(Format("DIEUX\\PDIEU%d.SPR", portrait)); }
inline SpritePtr LoadObjectPicture(int number) { return LoadSprite(Format("DIEUX\\Obj%d.SPR", number)); }

}  // namespace vanteris
