/*
 * Shows the synthesis as a scrolling, foldable page of widgets on a screen that it does not own.
 * The tree of items is flattened into a list of lines, and a window of that list, starting at
 * `top`, is turned into widgets. Folding rebuilds the lines and then the page, while scrolling
 * rebuilds only the page. The lines point into the tree, so the tree's vectors must not change
 * size once they are built.
 */
#include "screens/world/synthesis_tree.h"

#include "base/text.h"
#include "engine/ui_sprites.h"
#include "ui/ecran.h"
#include "ui/ui_text.h"

namespace vanteris {
namespace {

// The last row lies at 50 + 15 * 24 = 410, above the down arrow at 450.
constexpr std::size_t PageRows = 16;
constexpr int FirstRowY = 50;
constexpr int RowStep = 24;
constexpr int FirstIndent = 30;
constexpr int IndentStep = 10;
constexpr Point IconFromName = {-30, -5};

// Where names must end, and where the figures do.
constexpr int PlaceNameEnd = 140;
// A power's name may run across the columns of inhabitants and satisfaction, because its row fills
// only the net value.
constexpr int PowerNameEnd = 400;
// The figures are aligned right, so the next four are the right edges of their columns.
constexpr int InhabitantsX = 240;
constexpr int SatisfactionX = 322;
constexpr int RequestsX = 415;
constexpr int NetValueX = 515;
constexpr int WarMiddleX = 590;

constexpr Point UpAt = {0, 15};
constexpr Point DownAt = {0, 450};
constexpr ButtonStates UpFrames = {5, 5, 4};
constexpr ButtonStates DownFrames = {7, 7, 6};

constexpr int MarkedColour = RedTint | 28;

std::string Shortened(std::string_view name, int width) { return FittedText(name, width, Font::Small); }

}  // namespace

SyntheseArbre::SyntheseArbre(Ecran& owner, std::vector<SyntheseElement> items)
    : screen(owner),
      bubbles(std::move(items)),
      up(screen.AddImageButton(ArrowSprite, UpFrames, UpAt)),
      down(screen.AddImageButton(ArrowSprite, DownFrames, DownAt)) {
    // Comes last, as it needs the items in place and both arrows made.
    Unfold();
}

// The line returned lives in `lines` and is good only until the next Unfold.
const SyntheseArbre::Line* SyntheseArbre::HandleInput() {
    if (Scroll()) ShowPage();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Line& line = lines[top + row];
        if (screen.Clicked(rows[row].name)) return &line;
        if (screen.Clicked(rows[row].expandIcon)) {
            line.item->expanded = !line.item->expanded;
            Unfold();
            // Unfold has replaced both `lines` and `rows`, so `line` is dangling and the loop must
            // not go on.
            break;
        }
    }
    return nullptr;
}

// An arrow goes on, a row a frame, until the button is released, wherever the mouse strays.
bool SyntheseArbre::Scroll() {
    if (!screen.leftHeld) heldArrow = {};
    for (const WidgetId arrow : {up, down}) {
        if (screen.Pressed(arrow)) heldArrow = arrow;
    }
    if (!heldArrow) return false;
    const std::size_t before = top;
    if (heldArrow == up && top > 0) --top;
    // Stops when the last line is in the last row: with 20 lines, `top` goes no further than 4.
    if (heldArrow == down && top + PageRows < lines.size()) ++top;
    return top != before;
}

// Folding an item changes only the lines after it, so `top` still names the same one.
void SyntheseArbre::Unfold() {
    lines.clear();
    AddLines(bubbles, FirstIndent);
    ShowPage();
}

void SyntheseArbre::AddLines(std::vector<SyntheseElement>& items, int indent) {
    for (SyntheseElement& item : items) {
        // A city counts as open though it has no children and no icon, so its powers are always
        // listed. Any other place without children shows just the sum of its powers.
        const bool open = item.view == InterVille || (item.Expandable() && item.expanded);
        // The order is the place, its children, its summary, then its powers. From a bubble at 30,
        // nodes stand at 40, populations at 50, cities at 60 and a city's powers at 70.
        lines.push_back({&item, nullptr, indent});
        if (open) AddLines(item.children, indent + IndentStep);
        if (item.summary) lines.push_back({nullptr, &*item.summary, indent});
        if (!open) continue;
        for (const SynthesePouvoir& leaf : item.leaves)
            lines.push_back({nullptr, &leaf, indent + IndentStep});
    }
}

void SyntheseArbre::ShowPage() {
    // `page` holds every widget of the rows, figures included, while `rows` holds just those that
    // can be clicked.
    for (WidgetId& widget : page) screen.RemoveWidget(widget);
    page.clear();
    rows.clear();
    for (std::size_t row = 0; row < PageRows && top + row < lines.size(); ++row) {
        const Line& line = lines[top + row];
        const Point at = {line.indent, FirstRowY + RowStep * static_cast<int>(row)};
        rows.push_back(line.item ? DrawItem(*line.item, at) : DrawLeaf(*line.leaf, at));
    }
    screen.SetVisible(up, top > 0);
    screen.SetVisible(down, top + PageRows < lines.size());
}

SyntheseArbre::SyntheseLigne SyntheseArbre::DrawItem(const SyntheseElement& item, Point at) {
    // The room for a name shrinks with its depth: 110 pixels for a bubble at 30, 80 for a city at
    // 60.
    SyntheseLigne row;
    row.name = OnPage(screen.AddTextButton(Shortened(item.name, PlaceNameEnd - at.x), at,
                                           {.font = Font::Small, .align = Align::Left}));
    if (item.marked) screen.SetTextColour(row.name, MarkedColour);
    if (item.Expandable())
        row.expandIcon = OnPage(screen.AddImage(expandIcons, item.expanded, at + IconFromName));

    DrawNumber(item.inhabitants, {InhabitantsX, at.y});
    DrawNumber(item.Percentage(), {SatisfactionX, at.y});
    if (item.requests > 0) DrawNumber(item.requests, {RequestsX, at.y});
    DrawNumber(item.netValue, {NetValueX, at.y});
    if (item.atWar) OnPage(screen.AddText(UiText(TxtYes), {WarMiddleX, at.y}, {.align = Align::Centre}));
    return row;
}

SyntheseArbre::SyntheseLigne SyntheseArbre::DrawLeaf(const SynthesePouvoir& leaf, Point at) {
    DrawNumber(leaf.value, {NetValueX, at.y});
    return {OnPage(screen.AddText(Shortened(leaf.name, PowerNameEnd - at.x), at)), {}};
}

void SyntheseArbre::DrawNumber(std::int64_t number, Point at) {
    OnPage(screen.AddText(Format("%d", number), at, {.align = Align::Right}));
}

}  // namespace vanteris
