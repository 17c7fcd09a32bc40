#pragma once

#include <list>
#include <set>

#include "zelm/link.h"
#include "zelm/parcels.h"

namespace vanteris::zelm {

// The host's side: it seats the clients, and every line of the game passes through it.
class Hub {
public:
    // The host has a seat too.
    static constexpr std::size_t MaxClients = 15;

    Hub(const Config& config, std::unique_ptr<Listener> listener, std::string game, std::string hostGod,
        Inbox& inbox);

    std::uint16_t Port() const { return listener_->Port(); }
    void Poll();
    // A line of the host's game, its addressee first.
    void Send(Words words);
    // Must see each line that leaves the inbox. It passes on one that is meant for a client, and tells
    // whether it was one. Chat waits there so that it never overtakes its sender's combat files, which the
    // host's game forwards.
    bool Relay(const Frame& line);
    // Gives the seated clients their last lines, until then at most. Those who are still logging in get none.
    void Flush(Clock::time_point deadline);

private:
    struct Caller {
        Link link;
        std::string nonce;
    };

    // Once the game has started, it outlives its connection.
    struct Seat {
        std::string name;
        std::string god;
        std::string publicKey;
        int godNumber = -1;  // once the host's game has granted one
        std::optional<Link> link;
        bool announced = false;          // the host's game has heard of this connection
        std::set<std::string> partners;  // those it may be talking to or fighting
    };

    void AcceptCallers();
    void Serve(Caller& caller);
    Seat* Admit(const Frame& login, std::string_view nonce);
    bool CanSeat(std::string_view god) const;
    void Serve(Seat& seat);
    bool Take(Seat& seat, Frame line);
    bool OwnsFile(const Seat& seat, const Frame& line) const;
    void Chat(const std::string& sender, const std::string& addressee, const std::string& text);
    void Forward(Seat& seat, const Frame& line);
    void Drop(Seat& seat);
    void ForgetUnkeptSeats();
    Seat* FindSeat(std::string_view name);

    const Config& config_;
    Inbox& inbox_;
    std::string game_;
    std::string hostGod_;
    std::string salt_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<DatagramSocket> discovery_;
    std::list<Caller> callers_;
    std::list<Seat> seats_;
    int seatsGiven_ = 0;
    bool started_ = false;
};

}  // namespace vanteris::zelm
