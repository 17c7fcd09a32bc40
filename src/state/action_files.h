#pragma once

// Files of actions: the orders of the turn, and the steps of a combat between two machines.
// Their readers take files from peers.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/files.h"
#include "base/record_list.h"

namespace vanteris {

struct Action;
struct Dieu;
struct Partie;

// In the game folder: every action journaled this turn, one image after the other.
constexpr std::string_view OrdersFile = "SAVE\\AUTO\\ACTIONS.DAT";
constexpr std::size_t ActionImageSize = 312;

// Hook: sends the turn's orders to the host.
extern void (*SendOrdersHook)(Partie& partie);

// Appends to the orders file, then sends the orders if the game wants them at once. A host keeps no orders:
// its world is the true one.
void fnSauveActionAuto(const Action& action);
// The same for an action that the host must replay. One that has just `created` a record says which.
void SaveOrder(Action order, bool created, Partie& partie);

// In a network game, nothing reaches the orders file while one of these is alive and `muted`.
class MutedOrders {
public:
    explicit MutedOrders(bool muted = true);
    MutedOrders(const MutedOrders&) = delete;
    MutedOrders& operator=(const MutedOrders&) = delete;
    ~MutedOrders();

private:
    bool wereMuted_;
};

bool fnEcritAction(const Action& action, File& file);
// Appends the file's actions to the list under new numbers. False when the file cannot be read.
bool fnChargeFichierActions(RecordList<Action>& actions, std::string_view path);

// The first byte of a combat step file tells what follows it.
constexpr std::uint8_t CombatTagMoves = '0';
constexpr std::uint8_t CombatTagGod = '1';

// Each replaces the file in one step, so that the other machine never reads half of it.
bool WriteCombatMoves(const RecordList<Action>& moves, std::string_view path);
bool WriteCombatGod(const Dieu& dieu, std::string_view path);
// Appends the file's moves to the list, or reads its god over the god being fought (`pMemDieuCible`, else
// number `iIdDieuCible`). False, with nothing changed, for an empty file, a damaged god or another god.
bool fnChargeFichierCombat(RecordList<Action>& moves, ByteView content);

}  // namespace vanteris
