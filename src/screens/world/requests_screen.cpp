/*
 * Lets a god hear a request from a people, a city or one believer, then answer it or turn to a
 * power. Run finds who is asking, shows their mood, draws a request and offers the choices. Each
 * frame then turns a chosen line into an answer, which brings the next text, or into the use of a
 * power, which leaves the screen. The place found at the start serves the mood, the recorded
 * request, the action and the final selection. Texts draw on the shared VarMsg, which must be
 * filled before they are fetched.
 */
#include <memory>

#include "base/text.h"
#include "engine/primitives.h"
#include "engine/sound/sound.h"
#include "rules/messages/texts.h"
#include "screens/common/pointed_place.h"
#include "screens/common/reserve_gauge.h"
#include "screens/common/select_place.h"
#include "screens/entries.h"
#include "screens/world/congregation.h"
#include "screens/world/petitioner.h"
#include "state/partie.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/ankh.h"
#include "ui/ecran.h"
#include "ui/power_use.h"
#include "ui/text_box.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point PortraitPlace = {120, 160};
constexpr Point TextPlace = {170, 87};
constexpr Point FirstChoicesPlace = {170, 280};
constexpr Point LaterChoicesPlace = {170, 230};

constexpr Rect SatisfactionBar = {480, 127, 100, 10};
constexpr Rect LoyaltyBar = {480, 157, 100, 10};
constexpr Rect LevelBar(int level) { return {480, 194 + 26 * level, 100, 5}; }
// Ends at 104 + 72 = 176, below the loyalty bar but above the first level's label at 194 - 14 =
// 180. The tall plate has the same top and covers the levels as well.
constexpr Rect ShortPlate = {473, 104, 146, 72};
constexpr Rect TallPlate = {473, 104, 146, 234};
constexpr int PlateDarkness = 22;
constexpr int LabelRise = 15;
constexpr int LevelLabelRise = 14;
constexpr Rgb Grey = {128, 128, 128};

constexpr int PortraitFrame = 5;
// The lines after them offer powers.
constexpr int AnswerLines = 3;

class EcranDemandes : public Ecran, AnkhHost {
public:
    void Run() override {
        PlayScreenMusic("MUS\\SATISF.WAV");
        // Copied before dimming, so that the list of powers can get the scene back as it was.
        const auto scene = std::make_unique<ScreenBuffer>(BackBuffer);
        DimBackground();
        // FindPetitioner reads `cInterSuivant`, which must name the previous screen by then.
        fnRetourInter();
        FindPetitioner();
        // From here on `lieu.pop` is used without a test, while the city, node and `bulle` may
        // still be missing.
        if (!pMemDieu || !lieu.pop) return;

        iSelRace = iRaceAffichee = lieu.pop->iIdRace;
        portrait = LoadSprite(Format("RACE\\RACE%d.SPR", iSelRace));
        ankh.UpdateAnkh();
        AddReserveGauge(*this);
        AddImage(portrait, PortraitFrame, PortraitPlace);
        // What was pointed at counts only when coming from the place of worship; elsewhere
        // `iSelHabitant` may be left over from an earlier visit.
        ShowMood(MoodOf(cTypeDemande, lieu, fromWorship ? iSelHabitant : NoElement, iSelDieu));
        SetMessageVariables();
        HearRequest();
        Loop();
        // The list of powers could not be read over the texts.
        if (cInterSuivant == InterChoixPouvoir) BackBuffer = *scene;
        // Set on every normal exit, to false as well, so that an old return to the place of
        // worship is not taken for a new one.
        bRepriseCulte = cInterSuivant == InterCulte;
    }

private:
    // The place of worship shows peoples that are not the selected one.
    void FindPetitioner() {
        fromWorship = cInterSuivant == InterCulte;
        // Coming from the place of worship, the `pLieu` pointers already name the people on show
        // and must be kept.
        if (!fromWorship) {
            pLieuBulle = pMemBulle;
            pLieuNode = pMemNode;
            pLieuPop = pMemPop;
        }
        iLieuPop = iSelPop;
        lieu = {pLieuBulle, pLieuNode, pLieuPop};
        // The selected city is taken only if it is found among this people's cities; one that
        // belongs to another people is ignored.
        if (lieu.pop && pMemVille && lieu.pop->pLVilles.Find(iSelVille) == pMemVille) lieu.ville = pMemVille;
    }

    Adresse Address() const { return lieu.ville ? AdresseDe(*lieu.ville) : AdresseDe(*lieu.pop); }
    // Cities and peoples are both a Communaute, so requests and actions can be stored on either in
    // the same way.
    Communaute& SmallestPlace() const {
        return lieu.ville ? static_cast<Communaute&>(*lieu.ville) : *lieu.pop;
    }

    void AddMeter(int label, const Rect& bar, int rise, int percentage, Rgb colour) {
        AddText(UiText(label), {bar.x, bar.y - rise});
        AddBar(bar, percentage, 100, colour);
    }

    void ShowMood(const Mood& mood) {
        // One believer has no spread over the levels, so the levels are left out and the plate is
        // shorter.
        const bool alone = cTypeDemande == DemandeHabitant;
        // The bars let the picture show through.
        const Rect plate = alone ? ShortPlate : TallPlate;
        BlitImageDarkened(ImageOf(BackgroundBuffer, plate), BackgroundBuffer, plate.x, plate.y,
                          PlateDarkness);
        AddMeter(TxtFaith, SatisfactionBar, LabelRise, mood.Satisfaction(), Grey);
        AddMeter(TxtLoyalty, LoyaltyBar, LabelRise, mood.loyalty, Grey);
        if (alone) return;
        // The level's number also picks the label and the colour, so the texts and `aCouleursFoi`
        // must follow the order of NiveauxFoi.
        for (int level = 0; level < std::ssize(NiveauxFoi); ++level)
            AddMeter(TxtFirstFaithLevel + level, LevelBar(level), LevelLabelRise, mood.Share(level),
                     aCouleursFoi[level]);
    }

    void SetMessageVariables() const {
        // The reset comes first, so that it cannot undo the values set below.
        fnRazVarMsg(PartieEnCours.iCptTour);
        VarMsg.szNomDieu = FittedToBox(pMemDieu->szNom.view());
        VarMsg.cRangDieu = pMemDieu->cRang;
        VarMsg.SetPlace(Address());
        VarMsg.szNomPop = lieu.pop->szNom.str();
        if (lieu.ville) VarMsg.szNomVille = lieu.ville->szNom.str();
        if (lieu.node) VarMsg.szNomNode = lieu.node->szNom.str();
        if (lieu.bulle) VarMsg.szNomBulle = lieu.bulle->szNom.str();
    }

    // Merely listening records the request, which the end of the turn will judge.
    void HearRequest() {
        const DemandeChoisie drawn = ifnChoisitDemande(cTypeDemande, lieu);
        request = drawn.demande;
        if (drawn.bReponses) {
            // Requests of the people or of a district go on the people's list even when a city is
            // selected. Others go to the city, if there is one. A request without answers is not
            // recorded at all.
            const bool ofThePeople = cTypeDemande == DemandePartiePop || cTypeDemande == DemandePop;
            ifnAjouteDemande(ofThePeople ? lieu.pop->pLDemandes : SmallestPlace().pLDemandes, request);
        }
        const VarianteMsg message = ifnTexteMsgVariante(request.aczIdMess);
        text.SetupPreset(TextPlace, message.texte);
        if (!drawn.bReponses) return;

        std::vector<std::string> lines = AnswerTexts("R");
        // When no answer can be given, the powers are not offered either.
        if (std::ranges::all_of(lines, &std::string::empty)) return;
        // Looked up by the id of the variant that was drawn, not by the request's own message id.
        const Remedies remedies = RemediesFor(message.id, *pMemDieu, PartieEnCours);
        // Kept in the order of the lines added below, so that a line can be turned back into a
        // power. The known ones must stay ahead of the unlearned.
        knownPowers.assign(remedies.known.begin(), remedies.known.end());
        for (const int power : remedies.known) lines.push_back(PowerText("EN00101", power));
        for (const int power : remedies.unlearned) lines.push_back(PowerText("EN00201", power));
        choices.SetupPreset(FirstChoicesPlace, lines);
    }

    // Empty where an answer is not on offer.
    std::vector<std::string> AnswerTexts(std::string_view idPrefix = {}) const {
        std::vector<std::string> lines;
        for (const ReponseDemande& answer : request.aReponses) {
            const std::string_view id = answer.szIdMsgReponse;
            // An unavailable answer keeps its blank line, so the number of a line is also the
            // index of its answer.
            lines.push_back(answer.iValeurReponse != 0 && id.starts_with(idPrefix) ? ifnTexteMsg(id) : "");
        }
        return lines;
    }

    static std::string PowerText(std::string_view id, int power) {
        // The text is built from VarMsg, so the name goes in first. The power exists, because
        // RemediesFor drops the ids that it cannot find.
        VarMsg.szNomPouv = PartieEnCours.pLPouvoirs.Find(power)->szNom.str();
        return ifnTexteMsg(id);
    }

    void Answer(int index) {
        // Built while `request` is still the one being answered; the follow-up replaces it below.
        Action answer{.cClasse = ActionReponse,
                      .iIdDemande = request.iParamDemande,
                      .aczIdMess = request.aczIdMess,
                      .iIdDieu = iSelDieu,
                      .iParam1 = request.aReponses[index].iParamReponse};
        ViseAdresse(answer, Address());
        ifnAjouteAction(SmallestPlace().pLActions, answer, Journal::Oui);
        // A power being aimed meanwhile keeps the action that it is filling.
        if (!PowerInUse()) ActionCourante = answer;

        const DemandeChoisie next = ifnSuiteDemande(request, index);
        request = next.demande;
        // A help text may have used them since.
        SetMessageVariables();
        text.SetupPreset(TextPlace, ifnTexteMsg(request.aczIdMess));
        // The powers go with the old choices and do not come back: follow-ups offer answers alone,
        // and those without answers leave the box empty.
        choices.Clear();
        if (next.bReponses) choices.SetupPreset(LaterChoicesPlace, AnswerTexts());
    }

    // Powers aim at the selection.
    void SelectPetitioner() const { SelectPlace(Address()); }

    void UsePower(std::size_t index) {
        // A believer's request without a figure pointed at falls back on number 1, so the
        // selection is not negative.
        if (cTypeDemande == DemandeHabitant && iSelHabitant < 0) iSelHabitant = 1;
        SelectPetitioner();
        StartPowerUse();
        // With 2 known powers, indices 0 and 1 pick them, and 2 is the first unlearned one, which
        // leaves no power chosen.
        iPouvoirChoisi = index < knownPowers.size() ? knownPowers[index] : -1;
        Leave();
    }

    SpritePtr AnkhPicture() const override { return portrait; }

    void OnEscape() override { Leave(); }

    void OnEvent() override {
        const auto item = ankh.Chosen();
        if (!item) return;
        if (item == AnkhBack) {
            fnRetourInter();
        } else {
            // Any other item of the Ankh opens a screen about the petitioner, so the selection is
            // moved there before leaving.
            SelectPetitioner();
        }
        Leave();
    }

    void OnFrame() override {
        // The network may have replaced the world.
        if (Leaving() || !pLieuPop) return Leave();
        text.Update();
        const BoxEvent event = choices.Update();
        if (event.kind != BoxEvent::Chosen) return;
        event.line < AnswerLines ? Answer(event.line) : UsePower(event.line - AnswerLines);
    }

    bool fromWorship = false;
    Lieu lieu;
    Demande request;
    std::vector<int> knownPowers;

    SpritePtr portrait;
    Ankh ankh{*this, InterDemandes, this};
    TextBox text{*this};
    TextBox choices{*this, TextBox::Selectable};
};

}  // namespace

void ExecuteDemandes() { Execute<EcranDemandes>(); }

}  // namespace vanteris
