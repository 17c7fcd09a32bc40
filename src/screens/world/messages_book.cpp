// The book in which the player reads, one at a time, what the ends of turn wrote.

#include <algorithm>

#include "base/settings.h"
#include "base/text.h"
#include "engine/sound/sound.h"
#include "rules/messages/message_files.h"
#include "rules/messages/texts.h"
#include "screens/common/pointed_place.h"
#include "screens/common/reserve_gauge.h"
#include "screens/common/select_place.h"
#include "screens/entries.h"
#include "screens/world/message_pages.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ankh.h"
#include "ui/ecran.h"
#include "ui/popups.h"

namespace vanteris {
namespace {

struct Page {
    Point at;
    Align align;
};
// The left page is set against the middle of the book and the right page away from it.
constexpr Page Pages[] = {{{300, 50}, Align::Right}, {{340, 50}, Align::Left}};
constexpr int LineStep = 15;

constexpr Point PlanetAt = {560, 400};
constexpr Point PeopleAt = {550, 410};
constexpr int PeopleFrame = 5;

constexpr int NoMessage = -1;

// The record, if it is still there and in play; its number is then left in `found`.
template <class T>
T* Surviving(RecordList<T>* list, int number, int T::*gone, int& found) {
    // A null list gives null in turn, so once one level is missing, all those below it come out as
    // null and -1.
    T* record = list && number > 0 ? list->Find(number) : nullptr;
    if (record && record->*gone) record = nullptr;
    found = record ? number : -1;
    return record;
}

// From the top down, as far as the place still exists.
void PointAt(const Adresse& place) {
    pLieuBulle = Surviving(&PartieEnCours.pLBulles, place.iIdBulle, &Bulle::bDetruite, iLieuBulle);
    pLieuNode =
        Surviving(pLieuBulle ? &pLieuBulle->pLNodes : nullptr, place.iIdNode, &Node::bDetruit, iLieuNode);
    pLieuPop = Surviving(pLieuNode ? &pLieuNode->pLPop : nullptr, place.iIdPop, &Pop::bMorte, iLieuPop);
    pLieuVille =
        Surviving(pLieuPop ? &pLieuPop->pLVilles : nullptr, place.iIdVille, &Ville::bDetruite, iLieuVille);
}

void PlayVoiceOf(std::string_view messageId) {
    if (!bSonsVoixOffCreation) return;
    // A message without a matching voice is shown in silence.
    if (const std::string voice = ifnCorrespondanceMsg(messageId); !voice.empty()) PlayVoice(voice);
}

class EcranLivreMessages : public Ecran, private AnkhHost {
public:
    void Run() override {
        counts = file.CountLines();
        // Deleted messages do not count: a file that holds nothing else sends the player straight
        // back.
        if (counts[MsgNonLu] + counts[MsgLu] + counts[MsgMisDeCote] + counts[MsgLuAutreDieu] == 0)
            return fnRetourInter();

        SetBackground("INTER\\bookfond.mvq");
        // `lines` runs down the first page and on into the second. With 18 lines to a page, index
        // 20 is the third line of the second page, at y 50 + 2 * 15 = 80.
        for (const Page& page : Pages) {
            for (int line = 0; line < PageLines; ++line) {
                lines.push_back(AddText({}, page.at + Point{0, LineStep * line}, {Font::Popup, page.align}));
                SetInteractive(lines.back(), false);
            }
        }
        AddReserveGauge(*this);
        // Only the unread messages' ring leads to those set aside, so it also serves when neither kind
        // exists.
        OpenAtNewest(counts[MsgNonLu] == 0 && counts[MsgLu] > 0 ? MsgLu : MsgNonLu);
        Loop();
    }

private:
    // The ankh asks for this state, so ShowMessage updates the ankh after changing it.
    Book BookState() const override { return {counts, filter, current}; }

    void OpenAtNewest(StatutMsg status) {
        // With no current message SetFilter goes to the last in the list, which is the newest.
        current = NoMessage;
        SetFilter(status);
    }

    // A message that is read stays among the unread ones until the next call.
    void SetFilter(StatutMsg status) {
        filter = status;
        counts = file.CountLines();
        shown = file.WithStatus(status);
        // An empty list gives -1, which is NoMessage, and blank pages follow.
        const int last = counts[status] - 1;
        // The index is kept, so the message after a removed one takes its place. If the last of
        // three goes, the index drops from 2 to 1.
        ShowMessage(current == NoMessage ? last : std::min(current, last));
    }

    void ShowMessage(int index) {
        current = index;
        RemoveWidget(placePicture);
        std::vector<std::string> texts;
        if (index != NoMessage) {
            const int message = shown[index];
            // A line cut short must not borrow the names and places of the last one.
            fnRazVarMsg(0);
            // Has to come before the lines below, which read the god, the place and the identifier
            // of this message from VarMsg.
            texts = LayOutMessage(ifnTexteMsgStocke(file.Line(message)));
            if (file.Status(message) == MsgNonLu)
                file.WriteStatus(message, VarMsg.iIdDieuA > 0 ? MsgLuAutreDieu : MsgLu);
            ShowPlacePicture();
            PlayVoiceOf(VarMsg.szIdMsg);
        }
        // Pads with empty strings, so that lines left over from a longer message are wiped.
        texts.resize(lines.size());
        for (std::size_t line = 0; line < lines.size(); ++line) SetText(lines[line], ShownLine(texts[line]));
        ankh.UpdateAnkh();
    }

    void ShowPlacePicture() {
        // Also sets the globals that GoToPlace uses when the picture is pressed.
        PointAt(VarMsg.Place());
        // People take precedence: the planet is drawn only when the message leads to no surviving
        // population.
        if (pLieuPop) {
            placePicture =
                AddImage(LoadSprite(Format("RACE\\RACE%d.SPR", pLieuPop->iIdRace)), PeopleFrame, PeopleAt);
        } else if (pLieuNode && pLieuNode->cClasseNode == NodePlanete && iLieuNode > 1) {
            // Loaded at the first planet shown, then kept for the others.
            if (!planets) planets = LoadSprite("INTER\\planete.spr");
            placePicture = AddImage(planets, ifnImagePlaneteNode(*pLieuNode), PlanetAt);
        }
    }

    void OnCloseRequest() override {
        if (MayLeave()) Leave();
    }

    void OnEscape() override {
        if (MayLeave()) Leave(InterMenuPrincipal);
    }

    void OnEvent() override {
        if (KeyPressed(platform::KeyDelete)) return Obey(AnkhRemoveMessage);
        if (KeyPressed(platform::KeyBackspace)) return Obey(AnkhBack);
        if (const auto item = ankh.Chosen()) return Obey(*item);
        if (Pressed(placePicture) && MayLeave()) GoToPlace();
    }

    void Obey(AnkhItem item) {
        switch (item) {
            case AnkhRemoveMessage: return Refile(MsgSupprime);
            case AnkhSetMessageAside: return Refile(MsgMisDeCote);
            case AnkhPreviousMessage: return TurnTo(current - 1);
            case AnkhNextMessage: return TurnTo(current + 1);
            case AnkhShowGodMessages: return ToggleFilter(MsgLuAutreDieu);
            case AnkhShowMessagesAside: return ToggleFilter(MsgMisDeCote);
            case AnkhBack: return GoBack();
            default: return;
        }
    }

    void Refile(StatutMsg status) {
        if (current == NoMessage) return;
        file.WriteStatus(shown[current], status);
        // Lists the messages again, so one whose new status no longer fits the filter drops out,
        // and its neighbour is shown.
        SetFilter(filter);
    }

    void TurnTo(int index) {
        // Turning back from the first message asks for -1 and turning on from the last asks for
        // the size of the list; both are ignored, as is any turn in an empty list.
        if (index >= 0 && index < std::ssize(shown)) ShowMessage(index);
    }

    // Choosing the list already on show returns to the unread messages.
    void ToggleFilter(StatutMsg status) { OpenAtNewest(filter == status ? MsgNonLu : status); }

    void GoBack() {
        // From another list the first step back leads to the unread messages, as long as there are
        // unread or read ones. Only after that does going back leave the book.
        if (filter != MsgNonLu && counts[MsgNonLu] + counts[MsgLu] > 0) return OpenAtNewest(MsgNonLu);
        if (MayLeave()) LeaveBack();
    }

    void GoToPlace() {
        // These were set for the message on show, with -1 for each level that no longer exists.
        SelectPlace({iLieuBulle, iLieuNode, iLieuPop, iLieuVille});
        Leave(pMemVille ? InterVille : InterNode);
    }

    // Offers to read what is still unread first.
    bool MayLeave() {
        // Counted afresh, because `counts` dates from the last SetFilter and messages turned to
        // since then have been marked as read.
        if (file.CountLines()[MsgNonLu] == 0) return true;
        const std::optional<Answer> answer = AskChoice(*this, "ER000301");
        if (answer == Answer::First) OpenAtNewest(MsgNonLu);
        // Only the second answer lets the player out; the first, or none, keeps the book open.
        return answer == Answer::Second;
    }

    MessageFile file{pMemDieu ? pMemDieu->iIdent : -1};
    std::array<int, MsgSupprime + 1> counts = {};
    StatutMsg filter = MsgNonLu;
    std::vector<int> shown;
    // NoMessage when the list is empty; otherwise a valid index there.
    int current = NoMessage;  // in `shown`

    std::vector<WidgetId> lines;
    SpritePtr planets;
    WidgetId placePicture;
    // Declared after the counts, filter and index, so that they are initialised before the ankh is
    // given its host.
    Ankh ankh{*this, InterLivreMessages, this};
};

}  // namespace

void ExecuteLivreMessages() { Execute<EcranLivreMessages>(); }

}  // namespace vanteris
