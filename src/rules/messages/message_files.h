#pragma once

// What the rules tell a player's god: one line an event, in a file a god. See docs/formats/messages.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/messages/var_msg.h"

namespace vanteris {

struct Dieu;
struct Partie;

// The god's messages book, relative to the game folder.
std::string MessageFileName(int iIdDieu);
// The bare name of the file in which a host collects a god's lines of one turn. Whatever the god is called,
// it holds no separator.
std::string HostMessageFileName(const Dieu& dieu, int turn);
// Its full path; nothing when the game's name would lead out of the exchange folder.
std::optional<std::string> HostMessagePath(const Partie& partie, const Dieu& dieu, int turn);

// Which turn's file takes a line on a host. A phase that runs before the turn counter advances must ask for
// the next one, since the current one has been sent already.
enum class TourMsg { Courant, Suivant };

// Appends a line made from the numbers in `VarMsg`. Only a player's god gets one.
void EcrireVarMsg(int iIdDieu, std::string_view idMsg, Partie& partie, TourMsg tour = TourMsg::Courant);
// Drops the lines of turns later than the game's, which going back to an earlier save leaves behind.
void fnPurgeMsg(const Partie& partie);
// The player's god has an unread message.
bool ifnExisteMsg();

// The lines of a message file that start as they must: with a status, an eon and an id.
std::vector<std::string_view> SoundMessageLines(std::string_view content);
inline StatutMsg StatusOfLine(std::string_view soundLine) {
    return static_cast<StatutMsg>(soundLine.front() - '0');
}

// Reads a line into `VarMsg`. What the line does not carry keeps its value.
void ifnLireVarMsg(std::string_view text);

// The name of a message's voice file, without folder or extension; empty when it has none.
std::string ifnCorrespondanceMsg(std::string_view idMsg);

}  // namespace vanteris
