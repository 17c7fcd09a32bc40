/*
 * Checks that EngineInit, with an empty game folder, seeds the random generator from the calendar
 * time and replaces a used game by a fresh one.
 */
#include "engine/engine_init.h"

#include <gtest/gtest.h>

#include "base/random.h"
#include "platform/headless/headless.h"
#include "state/partie.h"
#include "support/game_folder.h"

namespace vanteris::test {
namespace {

TEST(EngineInitTest, StartsARepeatableEmptyGameEvenWithoutData) {
    const GameFolder folder;
    PartieEnCours.iCptTour = 9;
    platform::headless::Machine().calendarTime = 42;
    EngineInit();
    EXPECT_EQ(RandState(), 42U);
    EXPECT_EQ(PartieEnCours.iCptTour, 0);
    EXPECT_EQ(PartieEnCours.iNbDieuxMax, 16);
    // The game is global, so it is reset for whatever test follows.
    fnInitPartie(PartieEnCours);
}

}  // namespace
}  // namespace vanteris::test
