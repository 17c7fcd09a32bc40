#include "engine/engine_init.h"

#include <ctime>

#include "base/random.h"
#include "engine/dirty_rects.h"
#include "engine/video/video.h"
#include "state/batiments.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {

std::optional<std::uint32_t> FixedSeed;

void EngineInit() {
    SeedRand(FixedSeed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));

    fnInitPartie(PartieEnCours);
    PartieEnCours.iNbDieuxMax = 16;
    PartieEnCours.iNbBullesMax = 42;
    PartieEnCours.iNbDieux = 1;
    PartieEnCours.iNiveau = 1;

    InitVideoDecoder();
    ifnChargeCorrespondances();

    cInter = cInterSuivant = InterOptions;
    bInterDirect = false;
    iSelRace = -1;
    DirtyRects.clear();
}

}  // namespace vanteris
