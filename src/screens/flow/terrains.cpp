/*
 * Gives a terrain its picture and name, asks the player for a node's name, and runs an editor that
 * blends terrains. The editor joins a carousel, which handles the browsing, to a TraitDial, which
 * holds the weights until Mix gathers them.
 */
#include "screens/flow/terrains.h"

#include "base/text.h"
#include "screens/common/carousel.h"
#include "screens/common/name_prompt.h"
#include "screens/common/narration.h"
#include "screens/common/title.h"
#include "screens/flow/trait_dial.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// In terrain order, from terrain 1: TerrainPicture(1) gives MONDE\desert.spr.
constexpr std::array<std::string_view, NbTerrains> Pictures = {
    "desert", "colline", "eau",   "foret", "glace",   "jungle", "marais",  "mont",
    "plaine", "steppe",  "p_air", "p_eau", "p_toxic", "p_dark", "p_terre", "p_feu"};

constexpr Point NameTitleAt = {320, 50};
constexpr Point NameAt = {320, 100};
constexpr int NameSize = 17;

class TerrainMixer : public Carousel {
public:
    std::optional<std::array<int, NbTerrainsPlanete>> Mix() {
        Mount();
        // The offset follows the slot, not its place in `Slots`: slot 5 takes text 4 and slot 7
        // text 6, so text 5 is passed over.
        for (const int slot : Slots) dial.Label(slot, UiText(TxtFirstLeftTerrainMix + slot - Slots.front()));
        dial.SetStuds(Studs);
        if (!Browse({.repeat = 200}, [this](int) { ShowPicture(TerrainPicture(1)); })) return std::nullopt;

        // Here the gap closes: slot 5 fills weight 4 and slot 7 weight 5.
        std::array<int, NbTerrainsPlanete> weights{};
        std::ranges::transform(Slots, weights.begin(), [this](int slot) { return dial.Value(slot); });
        return weights;
    }

private:
    // All but the topmost of each side.
    static constexpr std::array<int, NbTerrainsPlanete> Slots = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
    // Bits 5 and 6 are clear, the studs of slots 0 and 6. It must agree with `Slots`, or a weight
    // could not be reached.
    static constexpr int Studs = 0b111110'011111;
    static constexpr int HeaviestWeight = 24;

    void OnEvent() override {
        Carousel::OnEvent();
        dial.FollowSelection();
    }

    void OnOtherPress() override {
        // Apply checks no bounds; StepUnderCursor has already kept the step between 0 and
        // HeaviestWeight.
        if (const auto step = dial.StepUnderCursor()) dial.Apply(*step);
    }

    TraitDial dial{*this, commands, HeaviestWeight};
};

}  // namespace

std::string TerrainPicture(int terrain) { return Format("MONDE\\%s.spr", Pictures[terrain - 1]); }

const std::string& TerrainName(int terrain) {
    // The last planet terrain gives -1 and the one after it 0, the first of the special nodes.
    const int plane = terrain - NbTerrainsPlanete - 1;
    return UiText(plane < 0 ? TxtFirstTerrain + terrain - 1 : TxtFirstSpecialNode + plane);
}

void EnterNodeName(Ecran& screen, Node& node, std::string_view narration) {
    // The node may go while the prompt is open, so it is reached afterwards only through this
    // handle, and the name is dropped if it is gone.
    const Handle<Node> named = &node;
    const std::string proposed(node.szNom);
    screen.DimBackground();
    Title title(screen, UiText(TxtNodeName), NameTitleAt, Font::Medium);
    if (!narration.empty()) Narrate(screen, narration);
    const std::string name = PromptName(screen, NameSize, NameAt, proposed);
    if (named) named->szNom = name;
    title.Remove();
}

std::optional<std::array<int, NbTerrainsPlanete>> ChooseTerrainOther() { return TerrainMixer().Mix(); }

}  // namespace vanteris
