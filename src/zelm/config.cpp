/*
 * Settles the network settings in layers: the defaults, then the wider addresses if `open`, then
 * the keys of the settings file, which win over both.
 */
#include "zelm/config.h"

#include "base/profile.h"
#include "base/text.h"

namespace vanteris::zelm {

Config ReadConfig(std::string_view settingsPath, std::string_view gameFolder, bool open) {
    Config config{.exchangeFolder = Format("%s\\ECHANGE\\", gameFolder)};
    if (open) {
        config.loopbackOnly = false;
        config.listenAddress = "0.0.0.0";
        config.discoveryAddress = "255.255.255.255";
    }
    const Profile profile = Profile::Load(settingsPath);
    const auto get = [&](std::string_view key) { return profile.Get("Reseau", key); };
    config.listenAddress = get("AdresseEcoute").value_or(config.listenAddress);
    config.discoveryAddress = get("AdresseDecouverte").value_or(config.discoveryAddress);
    // A port outside 1 to 65535 leaves the default; without the check, the cast would turn 70000
    // into 4464.
    if (const int port = LeadingInt(get("Port").value_or("")); port > 0 && port <= UINT16_MAX)
        config.port = static_cast<std::uint16_t>(port);
    return config;
}

}  // namespace vanteris::zelm
