#include "app/win_main.h"

#include <cstdlib>

#include "app/hooks.h"
#include "app/screen_table.h"
#include "base/files.h"
#include "base/game_folders.h"
#include "base/settings.h"
#include "engine/display.h"
#include "engine/sound/playlist.h"
#include "engine/sound/sound.h"
#include "net/session.h"
#include "platform/system.h"
#include "rules/messages/texts.h"
#include "state/batiments.h"
#include "state/partie.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

void LoadSettings(const std::string& startFolder) {
    ReadSettings(startFolder);
    CreateGameFolders();
    // The network machine is part of the program, so it is always there.
    bMultiJoueurs = true;
    WriteSettings();
    if (cDebug > 0) bPleinEcran = false;
}

// Without texts in the game folder there are no words to ask in, and so no second try.
bool AskToRetry() {
    if (!FileExists(GamePath(MessageBaseName()))) {
        platform::SetLastError(platform::ErrorBadEnvironment);
        FileShowError(WindowCaption());
        return false;
    }
    ifnChargeTextesMsg();
    return platform::ShowBox(WindowCaption(), ifnTexteMsg("ER000801"), platform::BoxKind::RetryCancel) ==
           platform::BoxAnswer::Retry;
}

// The opening picture stands for the whole data set.
bool LocateData() {
    while (!FileExists(DataPath("INTER\\DEBUT.MVQ"))) {
        if (!AskToRetry()) return false;
    }
    return true;
}

// Every step tolerates what was never acquired.
void ShutDown() {
    pLCorrespondances.Clear();
    FreeMusicList();
    SoundShutdown();
    CloseScreen();
    fnLibereTextesMsg();
    FreeUiText();
    LeaveNetworkGame();
    platform::ShowCursor(true);
}

}  // namespace

int WinMain(const std::string& startFolder, std::span<const std::string> arguments) {
    InstallHooks();
    fnInitPartie(PartieEnCours);
    LoadSettings(startFolder);
    if (!InitScreen()) {
        FileShowError("Error DirectDraw InitScreen");
        return EXIT_FAILURE;
    }
    SoundAvailable = SoundInit();
    platform::ShowCursor(false);
    if (bMultiJoueurs) ParseCommandLine(arguments);

    const bool dataFound = LocateData();
    if (dataFound) RunScreens(ScreenTable());
    ShutDown();
    return dataFound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace vanteris
