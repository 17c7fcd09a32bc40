/*
 * Moves the game's options between global variables and the ini file. One table ties each option
 * to its section, key, variable and fallback, and both reading and writing walk it, so a new
 * option needs only a new row. `ReadSettings` must run first, as it sets the folder that
 * `WriteSettings` uses. The command line can then replace the online texts.
 */
#include "base/settings.h"

#include <array>
#include <string_view>
#include <variant>

#include "base/game_folders.h"
#include "base/profile.h"
#include "base/text.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace vanteris {

std::int8_t cLangue = 0;
bool bSon = false;
bool bMusique = false;
int iVolumeMusique = 0;
int iVolumeSon = 0;
bool bTransitions = false;
bool bMusiqueContinue = false;
std::int8_t cDebug = 0;
bool bPleinEcran = false;
bool bMultiJoueurs = false;
bool bIntroduction = false;
bool bTexteVoixOffCreation = false;
bool bSonsVoixOffCreation = false;

std::string szAdresseIPServeur;
std::string szNomDieu;
std::string szNomPartieServeur;
std::string szMotDePasse;
bool bModeEnLigne = false;

std::string szDossierJeu;
std::string szRacineMedia;
std::string ServiceAddress;
std::string ServicePage;

namespace {

constexpr std::string_view DefaultServiceAddress = "https://vanteris.example.org/";
// Indexed by `cLangue`, so the order matters.
constexpr std::array<std::string_view, 3> ServicePageByLanguage = {"uk", "fr", "de"};

// A text and the length at which `Store` cuts it.
struct TextVariable {
    std::string* text;
    std::size_t capacity;
};

// The type held in `variable` selects the overloads of `Store` and `Spell`.
struct IniOption {
    std::string_view section;
    std::string_view key;
    std::variant<std::int8_t*, int*, bool*, TextVariable> variable;
    std::string_view fallback;
    // When false, the option is read but `WriteSettings` leaves its line in the file alone.
    bool writeBack = true;
};

constexpr TextVariable ServerAddress{&szAdresseIPServeur, OnlineTextLength};
constexpr TextVariable GodName{&szNomDieu, GodNameLength};
// Has no row in `IniOptions`: it is filled from the command line and is not written to the ini
// file.
constexpr TextVariable Password{&szMotDePasse, OnlineTextLength};
constexpr TextVariable ServerGame{&szNomPartieServeur, OnlineTextLength};

constexpr auto IniOptions = std::to_array<IniOption>({
    {"Options", "Langue", &cLangue, "1"},
    {"Options", "Son", &bSon, "1"},
    {"Options", "Musique", &bMusique, "1"},
    {"Options", "VolumeMusique", &iVolumeMusique, "8"},
    {"Options", "VolumeSon", &iVolumeSon, "8"},
    {"Options", "Transitions", &bTransitions, "1"},
    {"Options", "MusiqueContinue", &bMusiqueContinue, "1"},
    {"Options", "Debug", &cDebug, "0", false},
    {"Options", "PleinEcran", &bPleinEcran, "1", false},
    {"Options", "MultiJoueurs", &bMultiJoueurs, "1"},
    {"Options", "Introduction", &bIntroduction, "1"},
    {"Options", "TexteVoixOffCreation", &bTexteVoixOffCreation, "0"},
    {"Options", "SonsVoixOffCreation", &bSonsVoixOffCreation, "1"},
    {"Agorium", "AdresseIPServeur", ServerAddress, ""},
    {"Agorium", "NomDieu", GodName, ""},
    {"Agorium", "NomPartieServeur", ServerGame, ""},
});

// Empty until `ReadSettings` has run.
std::string settingsFolder;

template <class Number>
void Store(Number* variable, std::string_view value) {
    *variable = static_cast<Number>(LeadingInt(value));
}
void Store(TextVariable variable, std::string_view value) {
    *variable.text = value.substr(0, variable.capacity);
}

template <class Number>
std::string Spell(Number* variable) {
    return Format("%d", *variable);
}
std::string Spell(TextVariable variable) { return *variable.text; }

// An empty path counts as missing and gives the fallback, whereas an option in the table falls
// back only when its key is absent.
std::string ValueOr(const Profile& profile, std::string_view key, std::string_view fallback) {
    const std::string value = profile.Get("Chemins", key).value_or("");
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace

std::string SettingsPath() { return Format("%s\\Orvane.ini", settingsFolder); }

void ReadSettings(const std::string& startFolder) {
    // Set before the first call of `SettingsPath`. The ini file stays under the start folder even
    // when the "HD" key moves `szDossierJeu` elsewhere.
    settingsFolder = Format("%s\\SAVE", startFolder);
    const Profile profile = Profile::Load(SettingsPath());
    szDossierJeu = ValueOr(profile, "HD", startFolder);
    szRacineMedia = ValueOr(profile, "CD", platform::ExecutableFolder() + "/data");
    ServiceAddress = ValueOr(profile, "AG", DefaultServiceAddress);

    for (const IniOption& option : IniOptions) {
        const std::string value =
            profile.Get(option.section, option.key).value_or(std::string(option.fallback));
        std::visit([&](auto variable) { Store(variable, value); }, option.variable);
    }

    // Has to follow the loop, which is what gives `cLangue` its value; the choice of page below
    // depends on it too.
    platform::SetBoxLanguage(cLangue);

    if (!ServiceAddress.ends_with('/')) ServiceAddress += '/';
    ServicePage = ServiceAddress;
    // Language 1 appends "fr" to the address. A number outside the table leaves the page equal to
    // the bare address.
    if (cLangue >= 0 && cLangue < std::ssize(ServicePageByLanguage))
        ServicePage += ServicePageByLanguage[cLangue];
}

void WriteSettings() {
    if (settingsFolder.empty() || !CreateFolder(settingsFolder)) return;
    // Loads the file again and changes only the table's lines in it, so the paths under "Chemins"
    // survive.
    Profile profile = Profile::Load(SettingsPath());
    for (const IniOption& option : IniOptions) {
        if (!option.writeBack) continue;
        const std::string value = std::visit([](auto variable) { return Spell(variable); }, option.variable);
        profile.Set(option.section, option.key, value);
    }
    profile.Save(SettingsPath());
}

// Arguments go by position: server address, god name, password, game. Online mode needs all four;
// with two, the first two are stored and the mode stays off.
void ParseCommandLine(std::span<const std::string> arguments) {
    constexpr std::array Variables = {ServerAddress, GodName, Password, ServerGame};
    bModeEnLigne = false;
    for (std::size_t i = 0; i < Variables.size(); ++i) {
        if (i >= arguments.size()) return;
        // Converted before `Store` cuts it, so the capacity applies to the converted text.
        Store(Variables[i], FromUtf8(arguments[i]));
    }
    bModeEnLigne = true;
}

}  // namespace vanteris
