#pragma once

namespace vanteris {

// The icons of the Ankh. The number also gives an icon's frame, its tooltip and its help text.
enum AnkhItem : int {
    // These lead to a screen.
    AnkhCreateNode = 0,
    AnkhWorship = 1,
    AnkhHolyPlaces = 3,
    AnkhUsePower = 4,
    AnkhBubbleRing = 5,
    AnkhCreateSpecialNode = 6,
    AnkhCreateRace = 7,
    AnkhOrders = 8,
    AnkhSphereView = 9,
    AnkhPlanView = 10,
    AnkhMessages = 11,
    AnkhPowerShop = 12,
    AnkhMeetGod = 13,

    // Any screen
    AnkhBack = 19,
    AnkhCancel = 32,
    AnkhOk = 33,

    // The ring of bubbles
    AnkhProtected = 17,  // only tells that the bubble has a shield or a barrier
    AnkhLink = 18,
    AnkhEditShare = 21,
    AnkhRaiseShare = 26,
    AnkhLowerShare = 27,

    // The places of worship
    AnkhPreviousElsewhere = 30,
    AnkhNextElsewhere = 31,
    AnkhPreviousPlace = 34,
    AnkhNextPlace = 35,

    // The messages book
    AnkhPreviousMessage = 28,
    AnkhNextMessage = 29,
    AnkhShowGodMessages = 36,
    AnkhRemoveMessage = 37,
    AnkhSetMessageAside = 38,
    AnkhShowMessagesAside = 39,
};

}  // namespace vanteris
