/*
 * Runs the message pump on the headless platform: input is queued, IdleTick or PumpOneMessage
 * takes it, and the tests look at what was noted or put back, or at which hooks ran. The flags and
 * hooks are globals that outlive a test, so the fixture resets the platform beforehand and clears
 * them afterwards.
 */
#include "base/pump.h"

#include <gtest/gtest.h>

#include <string>

#include "base/idle.h"
#include "base/settings.h"
#include "platform/headless/headless.h"

namespace vanteris {
namespace {

using namespace platform;

class MessagePump : public testing::Test {
    void SetUp() override { headless::Reset(); }
    void TearDown() override {
        EscapePressed = bSon = bMusique = false;
        ServiceMusicHook = ServiceEffectsHook = nullptr;
    }
};

TEST_F(MessagePump, AReleaseTakenDuringLongWorkIsDeliveredOnceMore) {
    headless::Click(10, 20);
    IdleTick(Pump::No);
    IdleTick(Pump::Yes);
    IdleTick(Pump::Yes);
    EXPECT_FALSE(PendingButtonUp);
    IdleTick(Pump::Yes);
    EXPECT_FALSE(MessageWaiting());

    // The second call must add nothing: one release comes out of the queue, then it is empty.
    RepostPendingMessages();
    RepostPendingMessages();
    EXPECT_EQ(TakeMessage(), MouseMessage(MsgLeftUp, 10, 20));
    EXPECT_FALSE(TakeMessage());
}

TEST_F(MessagePump, ACloseRequestSurvivesLongWork) {
    const std::pair<Message, bool> cases[] = {{{MsgClose}, true},
                                              {{MsgSystemKeyDown, KeyF4}, true},
                                              {{MsgKeyDown, KeyF4}, false},
                                              {{MsgSystemKeyDown, KeyF5}, false}};
    for (const auto& [message, closes] : cases) {
        PostMessage(message);
        // A move queued behind the message must not make the pump forget the close request.
        headless::MoveMouse(1, 1);
        while (PumpOneMessage()) continue;
        RepostPendingMessages();
        EXPECT_EQ(TakeMessage() == Message{MsgClose}, closes) << message.number << ' ' << message.first;
    }
}

TEST_F(MessagePump, EscapeIsNotedByItsCharacter) {
    PostKey(KeyEscape);
    // The first message taken is the key press, which leaves the flag alone; the character behind
    // it sets the flag.
    PumpOneMessage();
    EXPECT_FALSE(EscapePressed);
    PumpOneMessage();
    EXPECT_TRUE(EscapePressed);
}

TEST_F(MessagePump, TheIdleTickServesWhatTheOptionsAllow) {
    static std::string served;
    served.clear();
    ServiceMusicHook = [] { served += 'm'; };
    ServiceEffectsHook = [] { served += 'e'; };
    for (int options = 0; options < 4; ++options) {
        // Bit 0 is music and bit 1 effects, so 0 to 3 serve nothing, m, e and me.
        bMusique = options & 1;
        bSon = options & 2;
        IdleTick();
        served += ',';
    }
    EXPECT_EQ(served, ",m,e,me,");
}

}  // namespace
}  // namespace vanteris
