// The first screen of the wizard: the player's god, its domains, first powers, face and name, and then the
// world around it.

#include <algorithm>
#include <deque>

#include "base/settings.h"
#include "base/text.h"
#include "engine/dirty_rects.h"
#include "engine/sound/sound.h"
#include "rules/creation.h"
#include "rules/deeds.h"
#include "rules/new_game.h"
#include "screens/common/carousel.h"
#include "screens/common/name_prompt.h"
#include "screens/common/narration.h"
#include "screens/common/reserve_gauge.h"
#include "screens/common/running_game.h"
#include "screens/common/title.h"
#include "screens/entries.h"
#include "screens/flow/power_menu.h"
#include "state/action_files.h"
#include "state/partie.h"
#include "state/reseau.h"
#include "state/screen_history.h"
#include "state/selection.h"
#include "ui/popups.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

constexpr Point HeaderAt = {320, 20};
constexpr Point HeaderLabelAt = {344, 14};
constexpr int HeaderHiddenY = -40;
constexpr Point TitleAt = {320, 50};
constexpr Point DomainAt = {320, 73};
constexpr int SummaryY = 100;
constexpr int SummaryHiddenY = 500;
constexpr Point CostAt = {320, 440};
constexpr Point PreviousAvatarAt = {100, 230};
constexpr Point NextAvatarAt = {540, 230};
constexpr Point NameAt = {320, 100};
constexpr Point FinalDomainAt = {320, 180};
constexpr int FinalSummaryY = 200;
constexpr Point LineAt(int top, int line) { return {320, top + 15 * line}; }

constexpr TextLook LineLook = CentredText(Font::Small, WhiteGlow);
// The colour from which a rising line starts on its way to WhiteGlow.
constexpr int Unlit = 1;

constexpr int MostSummaryLines = 8;
// From this many on, a purchase pushes the oldest line out.
constexpr int CrowdedSummary = 6;
// Each line takes 80 steps to rise and the next starts when it has arrived, so four lines need
// 320.
constexpr int StepsPerLine = 80;
constexpr std::uint32_t SummaryPeriod = 5;
constexpr std::uint32_t AvatarPeriod = 500;
constexpr int NameSize = 33;

// Each step returns true to go on. None of them quits the program on a close request.
class EcranCreationDieu : public Ecran {
public:
    // Runs the steps of the wizard in order and stops at the first that fails. Only when all have
    // succeeded is the solo world completed and InterCreationNode set as the next screen.
    void Run() override {
        fnRetourInter();
        PlayScreenMusic("MUS\\INTRO.WAV");
        SetBackground(NightSky);

        using Self = EcranCreationDieu;
        // The order matters: the first step creates the god that the others change, the main
        // domain decides which portraits are shown, and the last step records what all of them
        // have gathered.
        for (const auto step : {&Self::GenerateWorld, &Self::ChooseMainDomain, &Self::ChooseSecondDomain,
                                &Self::BuyPowers, &Self::ChooseAvatar, &Self::NameGod}) {
            // A step may return true although the screen was left or the god was lost on the way,
            // so both are checked here as well.
            if (!(this->*step)() || Interrupted()) return GiveUp();
        }
        if (!bPartieReseau) CompleteWorld();
        bInterDirect = true;
        cInterSuivant = InterCreationNode;
    }

private:
    // The other players must not wait for a god that will never be.
    static void GiveUp() { bPartieReseau ? DiscardGame() : fnRetourInter(); }

    // The god is gone when the connection of a network game has been lost.
    bool Interrupted() const { return bSortieEcran || !dieu; }
    bool Escaped() const { return KeyPressed(platform::KeyEscape); }

    // Drawing comes first and polling second, so what the caller tests next is the input of this
    // very frame. False means that `dieu` may be null and must not be used.
    bool NextFrame() {
        Refresh();
        PollEvents();
        return !Interrupted();
    }

    // The state is asked after the narration, since the god or the screen may have gone while it
    // was playing.
    bool Tell(std::string_view narration) {
        Narrate(*this, narration);
        return !Interrupted();
    }

    void ShowProgress(WidgetId gauge, int percentage) {
        SetGaugeValue(gauge, percentage);
        Refresh();
    }

    int SummarySize() const { return static_cast<int>(summary.size()); }

    // A full summary first gives up its oldest line. The new line's place is the count before it
    // is added: with five lines present it gets index 5, the sixth row.
    WidgetId AddSummaryLine(const Pouvoir& pouvoir, int top = SummaryY) {
        if (SummarySize() >= MostSummaryLines) DropOldestLine();
        return summary.emplace_back(AddText(pouvoir.szNom, LineAt(top, SummarySize()), LineLook));
    }

    void DropOldestLine() {
        RemoveWidget(summary.front());
        summary.pop_front();
        SettleSummary();
    }

    // Gives every line its final place under SummaryY and its full colour. It closes the gap after
    // a removal and also completes a rise that was cut short or never played.
    void SettleSummary() {
        for (int line = 0; line < SummarySize(); ++line) {
            MoveWidget(summary[line], LineAt(SummaryY, line));
            SetTextColour(summary[line], WhiteGlow);
        }
    }

    // The ornament becomes a button.
    void EnableHeader() {
        // Lies over `header`, which stays in place, so DisableHeader brings the plain ornament
        // back.
        headerButton = AddImageButton(seal, SealTickFrames, HeaderAt);
        headerLabel = AddTextButton(UiText(TxtAccept), HeaderLabelAt,
                                    {Font::Small, Align::Left, {NarrowHalo, WideHalo, WideHalo}});
    }

    void DisableHeader() {
        RemoveWidget(headerButton);
        RemoveWidget(headerLabel);
    }

    bool HeaderClicked() const { return Clicked(headerButton) || Clicked(headerLabel); }

    bool GenerateWorld() {
        LoadTablesAndGod();
        for (const Pouvoir& pouvoir : PartieEnCours.pLPouvoirs) {
            // The limit is checked here because AddSummaryLine would otherwise drop a line and
            // settle the others at the top, before they have risen.
            if (pouvoir.cTypePouv == TypePouvInne && SummarySize() < MostSummaryLines)
                AddSummaryLine(pouvoir, SummaryHiddenY);
        }
        // Without transitions the rise is left out, and the two moves below put the lines and the
        // header straight at their final places.
        if (!Tell("VOA00101") || (bTransitions && !RaiseSummary())) return false;
        SettleSummary();
        MoveWidget(header, HeaderAt);
        return true;
    }

    // A network game's races and powers are the host's.
    void LoadTablesAndGod() {
        WidgetId gauge = AddProgressGauge(*this);
        Title title(*this, UiText(TxtCreatingWorld), TitleAt, Font::Large, PlateDepth::Deep);
        HideMouseCursor();
        PlayScreenMusic("MUS\\CDEMIURG.WAV");

        ShowProgress(gauge, 0);
        if (!bPartieReseau) fnChargeRaces(PartieEnCours);
        ShowProgress(gauge, 15);
        fnChargeNomsRaces(PartieEnCours);
        ShowProgress(gauge, 30);
        if (!bPartieReseau) fnChargePouvoirs(PartieEnCours);
        ShowProgress(gauge, 70);
        // Names are loaded in a network game too; only the races and powers themselves come from
        // elsewhere.
        fnChargeNomsPouvoirs(PartieEnCours);
        fnChargeParamDemandes(PartieEnCours);
        // The god is created after the tables, and from here on Interrupted can tell whether it
        // still exists.
        dieu = &CreatePlayerGod();
        ShowProgress(gauge, 90);

        title.Remove();
        RemoveWidget(gauge);
        ShowMouseCursor();
    }

    // The lines rise one after the other, while the header comes down.
    bool RaiseSummary() {
        // With no lines there are no steps, so the loop is never entered and the division by
        // `steps` never reached.
        const int steps = SummarySize() * StepsPerLine;
        Period period(SummaryPeriod);
        // A press of the left button skips the rest and still counts as success, since
        // GenerateWorld then settles everything. An interruption also ends the loop with true, and
        // Run notices it.
        for (int done = 0; done < steps && NextFrame() && !LeftPressed(); done += period.StepsDue()) {
            if (CloseRequested()) return false;
            for (int line = 0; line < SummarySize(); ++line) {
                // Each line lags 80 steps behind the one above. At step 200 the first two have
                // fully risen, the third is at 40 of 80 and the fourth has not moved.
                const int risen = std::clamp(done - line * StepsPerLine, 0, StepsPerLine);
                // Multiplying before dividing keeps the integer movement smooth. A `risen` of 40
                // gives a top of 500 - 400 * 40 / 80 = 300, to which LineAt adds the row's offset.
                MoveWidget(summary[line],
                           LineAt(SummaryHiddenY - (SummaryHiddenY - SummaryY) * risen / StepsPerLine, line));
                SetTextColour(summary[line], Unlit + (WhiteGlow - Unlit) * risen / StepsPerLine);
            }
            // The header uses the progress of the whole rise, not that of one line: halfway it
            // stands at -40 + 60 / 2 = -10.
            MoveWidget(header, {HeaderAt.x, HeaderHiddenY + (HeaderAt.y - HeaderHiddenY) * done / steps});
        }
        return true;
    }

    void OfferHelp(const PowerMenu& menu) {
        if (lastMessage == platform::MsgRightDown && menu.Hovered()) ShowHelpHPA(*this, *menu.Hovered());
    }

    // Null after Escape.
    const Pouvoir* LearnDomain(PowerMenu& menu, bool withHelp) {
        menu.FadeIn();
        // An interruption ends the loop too, so a null result does not prove that Escape was
        // pressed; the caller has to ask.
        while (NextFrame() && !Escaped()) {
            if (const Pouvoir* domain = menu.Chosen()) {
                // The domain belongs to the god at once, so the offers of the later steps are made
                // to a god that already has it.
                dieu->pLIdPouv.Add(domain->iIdent);
                return domain;
            }
            menu.Scroll();
            if (withHelp) OfferHelp(menu);
        }
        return nullptr;
    }

    bool ChooseMainDomain() {
        if (!Tell("VOA00201")) return false;
        PowerMenu menu(*this, TxtChooseMainDomain, StartingPowers(PartieEnCours, DepartDomaine));
        const Pouvoir* domain = LearnDomain(menu, true);
        if (!domain) {
            // Only Escape clears the flag, not an interruption. The main menu reads it to decide
            // whether there is a game to go back to.
            if (Escaped()) bInterDirect = false;
            return false;
        }
        // Kept in two places: the god's own aspect chooses the portraits in ChooseAvatar, and the
        // parameter goes into the recorded action.
        dieu->iPrimeAspect = creation.iParam1 = domain->iIdent;
        domainName = AddText(domain->szNom, DomainAt, CentredText(Font::Medium));
        // The name brightens as the menu dims, since the two levels always add up to WhiteGlow +
        // 1: at menu level 1 the name has reached WhiteGlow.
        menu.FadeOut([this](int level) { SetTextColour(domainName, GoldTint | (WhiteGlow + 1 - level)); });
        SetTextColour(domainName, FullGold);
        return true;
    }

    bool ChooseSecondDomain() {
        if (!Tell("VOA00301")) return false;
        PowerMenu menu(*this, TxtChooseSecondDomain, StartingPowers(PartieEnCours, DepartSecondDomaine));
        const Pouvoir* domain = LearnDomain(menu, false);
        if (!domain) return false;
        creation.iParam2 = domain->iIdent;
        // The second domain joins the summary instead of getting a place of its own. Its line is
        // added before the fade so that it can light up while the menu goes.
        const WidgetId line = AddSummaryLine(*domain);
        menu.FadeOut([&](int level) { SetTextColour(line, WhiteGlow + 1 - level); });
        SettleSummary();
        return true;
    }

    bool BuyPowers() {
        if (!Tell("VOA00401")) return false;
        PowerMenu menu(*this, TxtChoosePowers, FirstPowersOnOffer(*dieu, true));
        // An empty offer is no failure: the shop is skipped and the wizard goes on to the avatar.
        if (!menu.Empty() && !(menu.FadeIn() && Shop(menu))) return false;

        DisableHeader();
        menu.FadeOut([this](int level) {
            for (const WidgetId line : summary) SetTextColour(line, level);
        });
        for (WidgetId& line : summary) RemoveWidget(line);
        RemoveWidget(reserve);
        RemoveWidget(domainName);
        return true;
    }

    // The parameter stays negative until Take has recorded the free power.
    bool HasFreePower() const { return creation.iParam3 >= 0; }

    // The first power taken is free, and the accept button appears only with it, so the player
    // cannot accept before taking one. The shop closes when the player accepts or nothing is left
    // on offer; Escape, a close request or an interruption makes it fail.
    bool Shop(PowerMenu& menu) {
        WidgetId cost = AddText("", CostAt, {Font::Small, Align::Centre, WideHalo, WhiteGlow});
        while (!menu.Empty()) {
            if (!NextFrame() || Escaped() || CloseRequested()) return false;
            if (HeaderClicked()) break;
            if (const Pouvoir* pouvoir = menu.Chosen()) {
                if (!Take(*pouvoir)) return false;
                // Each purchase changes both the god's powers and its reserve, so the offer is
                // worked out again.
                menu.Replace(FirstPowersOnOffer(*dieu, false));
            }
            menu.Scroll();
            OfferHelp(menu);
            const Pouvoir* hovered = menu.Hovered();
            // No cost is shown while the choice is still free.
            const std::string text = hovered && HasFreePower() ? CostText(hovered->iCoutAchat) : "";
            if (text != GetText(cost)) SetText(cost, text);
        }
        RemoveWidget(cost);
        return true;
    }

    // Nothing is on offer that the god cannot afford.
    bool Take(const Pouvoir& pouvoir) {
        dieu->pLIdPouv.Add(pouvoir.iIdent);
        // The summary is kept to six lines here when it has reached that size, below the limit in
        // AddSummaryLine: the oldest goes and the new one takes the sixth row.
        if (SummarySize() >= CrowdedSummary) DropOldestLine();
        AddSummaryLine(pouvoir);
        // Tested before iParam3 is set below. The first power therefore passes by this branch: it
        // costs nothing and is not listed among the purchases.
        if (HasFreePower()) {
            Spend(*dieu, pouvoir.iCoutAchat);
            purchases.push_back(pouvoir.iIdent);
            UpdateReserveGauge(*this, reserve);
            return true;
        }
        creation.iParam3 = pouvoir.iIdent;
        reserve = AddReserveGauge(*this);
        EnableHeader();
        return Tell("VOA00501");
    }

    bool ChooseAvatar() {
        const std::span<const int> avatars = PortraitsOfDomain(dieu->iPrimeAspect);
        ScrollingList faces(*this,
                            {.rows = 1,
                             .upAt = PreviousAvatarAt,
                             .downAt = NextAvatarAt,
                             .sideways = true,
                             .period = AvatarPeriod},
                            static_cast<int>(avatars.size()));
        // With no portraits for the domain the list is empty, and number 1 stands in.
        const auto avatar = [&] { return avatars.empty() ? 1 : avatars[faces.Top()]; };
        const auto showAvatar = [&] { SetBackground(Format("DIEUX\\Dieu%d.mvq", avatar())); };
        Title title(*this, UiText(TxtChooseAppearance), TitleAt, Font::Medium);
        showAvatar();
        EnableHeader();
        Narrate(*this, "VOA00601");

        // The header button lies where the player clicked to end the shop. Input left from before
        // or during the narration must not accept the first portrait unseen.
        ResetInput();
        do {
            if (!NextFrame() || Escaped() || CloseRequested()) return false;
            if (faces.Update()) showAvatar();
        } while (!HeaderClicked());
        creation.iParam4 = dieu->cClasseDieu = static_cast<std::int8_t>(avatar());
        title.Remove();
        return true;
    }

    bool NameGod() {
        RemoveAllWidgets();
        Update();
        // The copy must be taken before DimBackground changes the buffer; it brings the undimmed
        // portrait back once the name is known.
        const auto portrait = std::make_unique<ScreenBuffer>(BackgroundBuffer);
        DimBackground();
        const Title title(*this, UiText(TxtGodName), TitleAt, Font::Medium);
        ListKnownPowers();

        std::string name = szNomDieu;
        // Only a solo player is asked for a name, which then also names the game. In a network
        // game the name is already in szNomDieu.
        if (!bPartieReseau) {
            Narrate(*this, "VOA00701");
            name = PromptName(*this, NameSize, NameAt, dieu->szNom);
            PartieEnCours.szNomPartie = name;
        }
        dieu->szNom = name;
        RemoveAllWidgets();
        BackgroundBuffer = *portrait;
        AddFullScreenDirty();
        // Nothing is recorded before this point, so a wizard abandoned in an earlier step leaves
        // no creation action or purchases behind.
        RecordCreation();
        return true;
    }

    void ListKnownPowers() {
        int line = 0;
        // The main domain gets its own place and larger letters; the others, second domain
        // included, share a numbered list. Identifiers missing from the power table take up no
        // row.
        for (const int power : dieu->pLIdPouv) {
            const Pouvoir* pouvoir = PartieEnCours.pLPouvoirs.Find(power);
            if (!pouvoir) continue;
            if (pouvoir->cDepart == DepartDomaine) {
                AddText(pouvoir->szNom, FinalDomainAt, CentredText(Font::Medium));
            } else {
                AddText(pouvoir->szNom, LineAt(FinalSummaryY, line++), LineLook);
            }
        }
    }

    void RecordCreation() {
        creation.szNomDieu = dieu->szNom;
        creation.szIdZELM = dieu->szIdZELM;
        fnSauveActionAuto(creation);
        // The purchases follow the creation in the order in which they were made. The free power
        // is not among them, as it travels in the creation's third parameter.
        for (const int power : purchases) RecordPurchase(*dieu, power);
    }

    void CompleteWorld() {
        const WidgetId gauge = AddProgressGauge(*this);
        HideMouseCursor();
        // Called with CountSteps, the function returns the number of steps. After that each call
        // gets the step to do and returns the next one, until a value of zero or less ends the
        // loop. With 20 steps, step 5 shows 25 percent.
        const int steps = ifnNouvellePartie(PartieEnCours, CountSteps);
        for (int step = 1; step > 0; step = ifnNouvellePartie(PartieEnCours, step))
            ShowProgress(gauge, step * 100 / steps);
    }

    Handle<Dieu> dieu;
    // Its parameters are the main domain, the second one, the free power and the avatar.
    Action creation = {.cClasse = ActionPouvoir,
                       .iIdPouvoir = PouvCreationDieu,
                       .iTypeCible = CibleSoi,
                       .iIdDieu = iIdDieuReseau,
                       .iIdDieuCible = iIdDieuReseau,
                       .iIdBulleCible = iNumBulleReseau};
    // Only the powers that were paid for.
    std::vector<int> purchases;

    // Must stay declared before `header`, whose initialiser uses it.
    SpritePtr seal = LoadSprite(SealSprite);
    WidgetId header = AddImage(seal, SealSparkFrame, {HeaderAt.x, HeaderHiddenY});
    WidgetId headerButton;
    WidgetId headerLabel;
    WidgetId domainName;
    WidgetId reserve;
    std::deque<WidgetId> summary;  // the god's powers, under its domain
};

}  // namespace

void ExecuteCreationDieu() { Execute<EcranCreationDieu>(); }

}  // namespace vanteris
