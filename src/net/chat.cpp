/*
 * Carries chat between players and acts on the codes that arrive with it. `ifnRecoitChat` finds
 * the sending god, sets the log line, and then starts a duel, asks about a talk, or notes that the
 * partner rang or left. `cModeRencontre` and `iIdDieuCible` hold the reason and the partner of the
 * current meeting, so an old partner must be told before they are overwritten.
 */
#include "net/chat.h"

#include "base/text.h"
#include "engine/sound/sound.h"
#include "net/duel.h"
#include "net/exchange.h"
#include "net/seats.h"
#include "net/session.h"
#include "rules/deeds.h"
#include "state/partie.h"
#include "state/selection.h"
#include "ui/dispatcher.h"
#include "ui/fonts.h"
#include "ui/popups.h"
#include "ui/screen_state.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr std::string_view TalkRequest = "VOB00901";

// Still in the wizard, beaten, asleep, or on the way to meet somebody.
bool IsUnavailable() {
    return PartieEnCours.iCptTour <= 0 || pMemDieu->bElimine || HostIsBeaten() || pMemDieu->bEndormi ||
           cModeRencontre != AucuneRencontre;
}

void GoAndMeet(int iIdDieu, CodeChat reason, Inter screen) {
    cModeRencontre = reason;
    iIdDieuCible = iIdDieu;
    ForceScreen(screen);
}

void ReceiveChallenge(int iIdDieu) {
    // Each has challenged the other.
    if (bCombatDivin && iIdDieuCible == iIdDieu) return;
    // A god already fighting or unavailable still answers, so that the challenger does not wait
    // for nothing.
    if (bCombatDivin || IsUnavailable()) {
        fnEnvoiChat(iIdDieu, ChatDejaEnCombat);
        return;
    }
    // A third god's challenge cuts a conversation short.
    if (cInter == InterRencontre && iIdDieuCible != iIdDieu) fnEnvoiChat(iIdDieuCible, ChatQuitte);
    OpenDuel(iIdDieu);
    // Overwrites `iIdDieuCible`, so the old partner has to be told before this.
    GoAndMeet(iIdDieu, ChatCombat, InterCombat);
}

void ReceiveTalkRequest(Ecran& screen, int iIdDieu) {
    if (cInter == InterRencontre || bCombatDivin || IsUnavailable()) {
        fnEnvoiChat(iIdDieu, ChatOccupe);
        return;
    }
    PlayVoice(TalkRequest);
    // A request that comes while the question is open must not put a second box on top of it.
    if (bQuestionReseau) return;
    bQuestionReseau = true;
    // Sent before the box opens, so the caller learns at once that somebody is there, however long
    // the answer takes.
    fnEnvoiChat(iIdDieu, ChatSonne);
    const std::optional<Answer> answer = AskChoice(screen, TalkRequest, TxtItemOk, TxtItemCancel);
    bQuestionReseau = false;
    // When the screen is being left, the answer no longer counts: no meeting starts and no reply
    // goes out.
    if (bSortieEcran) return;
    if (answer == Answer::First) GoAndMeet(iIdDieu, ChatDemande, InterRencontre);
    // Closing the box without a choice counts as a refusal.
    fnEnvoiChat(iIdDieu, answer == Answer::First ? ChatAccepte : ChatRefuse);
}

// The code travels as one character in front of the text; `ifnRecoitChat` takes them apart with
// `front` and `substr(1)`.
void SendChat(std::string_view player, CodeChat code, std::string_view text = {}) {
    SendLine(
        {"VT_SENDCHAT", szIdZELMJoueur, std::string(player), static_cast<char>(code) + std::string(text)});
}

// A player who has come back may have no world until the next turn, which a challenger left waiting would
// never end.
void TurnAway(std::string_view caller, std::string_view codeAndText) {
    if (codeAndText.starts_with(static_cast<char>(ChatCombat))) SendChat(caller, ChatDejaEnCombat);
    if (codeAndText.starts_with(static_cast<char>(ChatDemande))) SendChat(caller, ChatOccupe);
}

// Codes without a line of their own, such as a challenge or a ring, give an empty string, which
// leaves `szTexteChatRecu` empty.
std::string LogLine(const Dieu& sender, char code, std::string_view text) {
    switch (code) {
        case ChatAccepte: return UiText(TxtTalkAccepted);
        case ChatRefuse: return UiText(TxtTalkRefused);
        case ChatQuitte: return UiText(TxtPartnerLeft);
        case ChatLigne: return ChatLogLine(sender.szNom.view(), text);
        case ChatDejaEnCombat:
        case ChatOccupe: return UiText(TxtPartnerBusy);
        default: return {};
    }
}

}  // namespace

std::string ChatLogLine(std::string_view speaker, std::string_view text) {
    // Only the name is shortened, to the room left beside the colon; the text keeps its full
    // length.
    const int nameWidth = ChatLogWidth - 1 - LineWidthSmall(" :");
    return Format("%s : %s", FittedText(speaker, nameWidth, Font::Small), text);
}

bool fnEnvoiChat(int iIdDieu, CodeChat code, std::string_view text) {
    const Dieu* dieu = PartieEnCours.pLDieux.Find(iIdDieu);
    if (!bPartieReseau || !dieu || !HasPlayer(*dieu)) return false;
    // The duel is opened before the challenge goes out, so it is ready when the answer comes.
    if (code == ChatCombat) OpenDuel(iIdDieu);
    SendChat(dieu->szIdZELM.str(), code, text);
    return true;
}

void CallOffMeeting(Partie& partie) {
    // The partner is told first, while `iIdDieuCible` and the meeting's state still stand.
    if (bCombatDivin || cModeRencontre != AucuneRencontre || cInter == InterRencontre)
        fnEnvoiChat(iIdDieuCible, ChatQuitte);
    CloseDuel(partie);
    cModeRencontre = AucuneRencontre;
}

void ifnRecoitChat(Ecran& screen, std::string_view sender, std::string_view codeAndText) {
    // Cleared before any early return, so a line from an earlier message is never shown again.
    szTexteChatRecu.clear();
    if (!bPartieReseau) return TurnAway(sender, codeAndText);
    const Dieu* dieu = GodOfPlayer(PartieEnCours, sender);
    if (!dieu || !pMemDieu || codeAndText.empty()) return;
    const int iIdDieu = dieu->iIdent;
    const char code = codeAndText.front();
    MeetGod(*pMemDieu, iIdDieu);
    // Set before the code is acted on, since a talk request can hold this call in a question box.
    szTexteChatRecu = LogLine(*dieu, code, codeAndText.substr(1));
    switch (code) {
        case ChatCombat: ReceiveChallenge(iIdDieu); break;
        case ChatDemande: ReceiveTalkRequest(screen, iIdDieu); break;
        case ChatDejaEnCombat:
        case ChatQuitte: OpponentLeft(iIdDieu); break;
        case ChatSonne: bInterlocuteurPresent = true; break;
        default: break;
    }
}

}  // namespace vanteris
