#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vanteris {

// Section "Options".
extern std::int8_t cLangue;  // 0 English, 1 French, 2 German
extern bool bSon;
extern bool bMusique;
extern int iVolumeMusique;  // 0 to 16
extern int iVolumeSon;      // 0 to 16
extern bool bTransitions;
extern bool bMusiqueContinue;
extern std::int8_t cDebug;  // the trace level: any level above 0 gives a window and diagnostic boxes
extern bool bPleinEcran;
extern bool bMultiJoueurs;
extern bool bIntroduction;
extern bool bTexteVoixOffCreation;
extern bool bSonsVoixOffCreation;

// The trace levels that add something of their own.
constexpr int TraceTurnDumps = 1;
constexpr int TraceDirtyRects = 3;
constexpr int TraceStreamedSound = 5;

// Section "Agorium", and the command line.
constexpr std::size_t OnlineTextLength = 200;
constexpr std::size_t GodNameLength = 32;
extern std::string szAdresseIPServeur;
extern std::string szNomDieu;
extern std::string szNomPartieServeur;
extern std::string szMotDePasse;  // never stored
extern bool bModeEnLigne;

// Section "Chemins", which the game never writes.
extern std::string szDossierJeu;
extern std::string szRacineMedia;
extern std::string ServiceAddress;
extern std::string ServicePage;

// Reads SAVE\Orvane.ini under `startFolder`, which is also the game folder unless the file names another.
void ReadSettings(const std::string& startFolder);
// The file that was read.
std::string SettingsPath();
// Writes the options back into it.
void WriteSettings();
// The arguments after the program's name: server address, god name, password, game name.
void ParseCommandLine(std::span<const std::string> arguments);

}  // namespace vanteris
