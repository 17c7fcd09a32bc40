/*
 * Gives names to fixed string numbers, grouped by where the interface uses them rather than in
 * numeric order. Each name carries its own explicit value, so entries can be moved or inserted
 * without shifting the others. The enum is unscoped over `int`, so a name plus an index is a plain
 * `int` that nothing checks against the end of its run. Two names may also share a number without
 * any complaint from the compiler.
 */
#pragma once

namespace vanteris {

// The numbers of the interface strings. A `TxtFirst...` starts a run, to which an index is added.
enum UiString : int {
    // Shared
    TxtCancel = 8,
    TxtAccept = 198,
    TxtLeave = 204,
    TxtYes = 206,
    TxtNo = 207,
    TxtCost = 234,

    // Main menu and saved games
    TxtNewGame = 0,
    TxtResume = 142,
    TxtSavedGames = 202,
    TxtOptions = 203,
    TxtMultiplayer = 213,
    TxtMenuOnline = 214,
    TxtCredits = 284,
    TxtUpdate = 327,
    TxtIntroduction = 328,
    TxtDelete = 286,
    TxtLoad = 287,
    TxtColumnTurn = 288,
    TxtColumnGame = 289,
    TxtGameFinished = 355,
    TxtSaveName = 131,
    TxtPlayAgain = 279,
    TxtMainMenu = 280,

    // Options and the settings of a new game
    TxtTransitions = 205,
    TxtMusic = 208,
    TxtVolume = 209,
    TxtMusicByScreen = 210,
    TxtMusicContinuous = 211,
    TxtSoundEffects = 212,
    TxtDifficulty = 215,
    TxtOpponents = 216,
    TxtSubtitles = 273,
    TxtVoices = 274,

    // Creation
    TxtChooseMainDomain = 1,
    TxtChoosePowers = 2,
    TxtChooseAppearance = 3,
    TxtGodName = 4,
    TxtNodeChosenTerrain = 6,
    TxtNodeRandomTerrain = 7,
    TxtCreateNode = 9,
    // Five strings, indexes 0 to 4. The right-hand run has the same length and lies 6 higher, so
    // index 2 gives 13 here and 19 there.
    TxtFirstLeftTerrainMix = 11,   // to 15
    TxtFirstRightTerrainMix = 17,  // to 21
    TxtChooseNodePlace = 22,
    TxtFoundCity = 23,
    // Twelve strings, and the last is shared: index 11 gives 35, which is also `TxtCivilisation`.
    // Changing that string changes both uses.
    TxtFirstRaceTrait = 24,  // to 35
    TxtCivilisation = 35,
    TxtCreateRace = 36,
    TxtNodeName = 132,
    TxtPopulationName = 133,
    TxtChooseSecondDomain = 136,
    TxtFirstSpecialNode = 147,  // to 152
    TxtFirstTerrain = 218,      // to 227
    TxtCreatingWorld = 235,

    // Holy places
    TxtHubSynthesis = 37,
    TxtHubCredo = 38,
    TxtHubWorld = 39,
    TxtHubMessages = 41,
    TxtHubPowerShop = 42,
    TxtHubObject = 43,
    TxtHubPantheon = 44,
    TxtHubGodSheet = 45,
    TxtHubNursery = 46,
    TxtHubBubbleRing = 47,
    TxtHubCredoLocked = 275,
    // The tabs differ in length, with 11, 14 and 9 strings, so an index must add up the tabs
    // before it: the second starts at index 11 (59) and the third at index 25 (73). Index 34 would
    // already be `TxtRank`.
    TxtFirstCredoArticle = 48,  // three tabs: to 58, to 72 and to 81
    TxtRank = 82,
    TxtFlux = 83,
    TxtMana = 84,
    TxtEssence = 85,
    // Twelve strings, indexes 0 to 11.
    TxtFirstPowerCategory = 177,  // to 188

    // The Ankh's tooltips, some of which other buttons borrow
    TxtFirstAnkhItem = 86,  // to 125
    TxtItemOrders = 94,
    TxtItemPrevious = 114,
    TxtItemNext = 115,
    TxtItemCancel = 118,
    TxtItemOk = 119,
    TxtExpandAnkh = 254,
    TxtCollapseAnkh = 255,

    // Figures of places and peoples
    TxtSites = 146,
    TxtIncome = 153,
    TxtUpkeep = 154,
    TxtTumul = 155,
    TxtFaith = 157,
    TxtDegenesis = 158,
    TxtImposedEnergy = 159,
    TxtPopulations = 160,
    TxtCities = 161,
    TxtLoyalty = 162,
    // Six strings, indexes 0 to 5; index 6 would give `TxtAttack`.
    TxtFirstFaithLevel = 165,  // to 170
    TxtCityInhabitants = 281,
    TxtInhabitants = 282,
    TxtNursery = 343,
    TxtUpkeepShare = 346,
    TxtOrderGiven = 345,

    // Synthesis
    TxtColumnName = 329,
    TxtColumnInhabitants = 330,
    TxtColumnSatisfaction = 331,
    TxtColumnNetValue = 332,
    TxtColumnRequests = 333,
    TxtColumnWar = 334,
    TxtPowersOf = 336,

    // What to pick as a target
    TxtPickBubble = 130,
    TxtPickForeignBubble = 291,
    TxtPickOwnBubble = 292,
    TxtPickNode = 144,
    TxtPickForeignNode = 293,
    TxtPickOwnNode = 294,
    TxtPickForeignSphereNode = 295,
    TxtPickOwnSphereNode = 296,
    TxtPickForeignFlatNode = 297,
    TxtPickOwnFlatNode = 298,
    TxtPickPopulation = 238,
    TxtPickForeignPopulation = 299,
    TxtPickOwnPopulation = 300,
    TxtPickCity = 143,
    TxtPickInhabitant = 141,
    TxtPickPermanentPower = 239,

    // The target picked is valid
    TxtConfirmPower = 240,
    TxtConfirmBubble = 268,
    TxtConfirmForeignBubble = 303,
    TxtConfirmOwnBubble = 304,
    TxtConfirmNode = 269,
    // For nodes, own comes before foreign here, while the picking prompts have foreign first.
    // Adding 12 therefore turns `TxtPickForeignBubble` (291) into `TxtConfirmForeignBubble` (303),
    // but `TxtPickForeignNode` (293) into `TxtConfirmOwnNode` (305). Pair them by name, not by a
    // fixed offset.
    TxtConfirmOwnNode = 305,
    TxtConfirmForeignNode = 306,
    TxtConfirmOwnSphereNode = 307,
    TxtConfirmForeignSphereNode = 308,
    TxtConfirmOwnFlatNode = 309,
    TxtConfirmForeignFlatNode = 310,
    TxtConfirmPopulation = 271,
    TxtConfirmForeignPopulation = 311,
    TxtConfirmOwnPopulation = 312,
    TxtConfirmCity = 270,
    TxtConfirmInhabitant = 272,

    // End of turn
    TxtEndOfTurn = 137,
    TxtOneTurn = 138,
    // Stands apart from its neighbours 138 and 139, so the turn choices cannot be reached by
    // adding an index to `TxtOneTurn`.
    TxtFiveTurns = 276,
    TxtTenTurns = 139,
    TxtUntilStopped = 140,
    TxtInterruptTurns = 236,
    TxtResolvingTurn = 263,
    TxtWaitingForOrders = 264,
    TxtWaitingForResults = 265,
    TxtDisconnect = 285,
    TxtStopAfterTurn = 344,
    TxtAsleep = 337,

    // Combat
    TxtAttack = 171,
    TxtDefence = 172,
    TxtRetreat = 174,
    TxtPowers = 175,
    TxtActionsLeft = 194,
    TxtOfferSurrender = 256,
    TxtObjectWithoutPowers = 338,
    TxtSurrenderOffered = 340,
    TxtAcceptSurrender = 341,
    TxtRefuseSurrender = 342,

    // Encounters
    TxtFight = 347,
    TxtTalkAccepted = 349,
    TxtTalkRefused = 350,
    TxtPartnerLeft = 351,
    TxtPartnerBusy = 352,
    TxtWaitingForAnswer = 354,

    // Network set-up
    TxtNetworkMode = 241,
    TxtLocalNetwork = 242,
    TxtOnlineService = 243,
    TxtNetworkRole = 244,
    TxtHostGame = 245,
    TxtJoinGame = 246,
    TxtLookingForGames = 247,
    TxtHostTitle = 249,
    TxtGameName = 250,
    TxtLocalAddress = 251,
    TxtWaitingForPlayers = 257,
    TxtWaitingForHost = 258,
    TxtStartGame = 259,
    TxtPassword = 277,
    TxtServerAddress = 278,
    TxtConnect = 283,
    // Numerically between `TxtFight` and `TxtTalkAccepted`, so the encounter strings are not one
    // unbroken run.
    TxtNameRefused = 348,
};

}  // namespace vanteris
