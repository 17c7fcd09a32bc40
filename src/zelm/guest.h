#pragma once

#include "zelm/discovery.h"
#include "zelm/link.h"
#include "zelm/parcels.h"

namespace vanteris::zelm {

// A client's side: it finds a game, logs in, and then only talks to that host.
class Guest {
public:
    Guest(const Config& config, Inbox& inbox) : config_(config), inbox_(inbox) {}

    void Poll();
    void Send(Words words);
    // Gives the host the last lines, until then at most, once seated.
    void Flush(Clock::time_point deadline);

private:
    enum class Stage { Idle, AwaitingChallenge, AwaitingWelcome, Seated };

    struct Login {
        std::string address;
        std::string game;  // empty for a discovered game: whatever that host offers
        std::string god;
        std::string password;  // forgotten once the host has answered
        bool discovered = false;
    };

    void ListGames();
    void Choose(const std::string& address);
    void Announce(const Announcement& game);
    void Join(Login login);
    void Take(Frame frame);
    void AnswerChallenge(const Frame& challenge);
    void TakeSeat();
    void Ship(Words words);
    void End(std::string_view news);

    const Config& config_;
    Inbox& inbox_;
    std::unique_ptr<DatagramSocket> discovery_;
    std::vector<Announcement> games_;
    std::string chosenAddress_;
    Login login_;
    std::optional<Link> link_;
    Stage stage_ = Stage::Idle;
    std::vector<Words> unsent_;  // while logging in
};

}  // namespace vanteris::zelm
