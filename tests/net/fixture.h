#pragma once

#include "support/peers.h"
#include "support/ui.h"

namespace vanteris::test {

// The game, with its connection started, and scripted peers around it. Its screen polls while they run.
class NetTest : public UiTest {
protected:
    NetTest();
    ~NetTest() override;

    // The images of the actions, as in an orders file.
    std::string Images(std::initializer_list<Action> actions) const;
    // A combat file that holds the god.
    std::string Challenge(const Dieu& dieu) const;

    Peers peers{folder};
};

}  // namespace vanteris::test
