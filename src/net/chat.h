#pragma once

// Two players whose gods meet can talk, and challenge each other.

#include <cstdint>
#include <string>
#include <string_view>

namespace vanteris {

class Ecran;
struct Partie;

enum CodeChat : char {
    ChatCombat = '0',
    ChatDejaEnCombat = '1',
    ChatDemande = '2',
    ChatAccepte = '3',
    ChatRefuse = '4',
    ChatQuitte = '5',
    ChatLigne = '6',
    ChatOccupe = '7',
    ChatSonne = '8',  // the other player is being asked
};

// Why the network sends the player to the next encounter or combat: `ChatCombat`, `ChatDemande` or nothing.
// The screen that it leads to clears it.
constexpr std::int8_t AucuneRencontre = -1;
inline std::int8_t cModeRencontre = AucuneRencontre;
// The other player has been reached.
inline bool bInterlocuteurPresent = false;
// What the `VtChat` just handled adds to the chat log; may be empty.
inline std::string szTexteChatRecu;

// The chat log breaks its texts into lines narrower than this, in the small font.
constexpr int ChatLogWidth = 360;
// What the log shows of a line that a god says: its name, cut with "..." where a line of the log would not
// hold the whole of it and its colon, then the line.
std::string ChatLogLine(std::string_view speaker, std::string_view text);

// False, with nothing sent, for a god that has no player or outside a network game.
bool fnEnvoiChat(int iIdDieu, CodeChat code, std::string_view text = {});
// Ends a talk or a combat, begun or only agreed, and tells the other player.
void CallOffMeeting(Partie& partie);
// The handler: the sender's network name, then the code and its text.
void ifnRecoitChat(Ecran& screen, std::string_view sender, std::string_view codeAndText);

}  // namespace vanteris
