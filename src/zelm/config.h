#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace vanteris::zelm {

using Clock = std::chrono::steady_clock;

struct Config {
    // This process's own, with its final separator.
    std::string exchangeFolder;
    // TCP for the game, UDP for its discovery. A host given 0 takes any free one.
    std::uint16_t port = 27460;
    std::string listenAddress = "127.0.0.1";
    std::string discoveryAddress = "127.0.0.1";

    std::chrono::milliseconds loginTimeout{10'000};
    // An idle connection carries several signs of life in this time.
    std::chrono::milliseconds silenceTimeout{30'000};
    bool loopbackOnly = true;  // no other address is called or looked up, whatever a script types
};

// Section "Reseau" of the settings file. Unless `open`, the addresses default to the loopback interface.
Config ReadConfig(std::string_view settingsPath, std::string_view gameFolder, bool open);

}  // namespace vanteris::zelm
