/*
 * Brings the shared state to its starting point: random seed, game, video decoder, rule tables,
 * then the interface selection and an empty dirty list.
 */
#include "engine/engine_init.h"

#include "base/random.h"
#include "engine/dirty_rects.h"
#include "engine/video/video.h"
#include "platform/system.h"
#include "rules/messages/texts.h"
#include "state/batiments.h"
#include "state/partie.h"
#include "state/selection.h"

namespace vanteris {

void EngineInit() {
    SeedRand(platform::CalendarTime());

    fnInitPartie(PartieEnCours);
    // These values are set after `fnInitPartie`, which is handed the whole game.
    PartieEnCours.iNbDieuxMax = 16;
    PartieEnCours.iNbBullesMax = 42;
    PartieEnCours.iNbDieux = 1;
    PartieEnCours.iNiveau = 1;

    InitVideoDecoder();
    ifnChargeTextesMsg();
    ifnChargeCorrespondances();

    cInter = cInterSuivant = InterOptions;
    bInterDirect = false;
    iSelRace = -1;
    DirtyRects.clear();
}

}  // namespace vanteris
