// The Ankh rings, the orb panel and the scroll frame.

#include <algorithm>

#include "engine/ui_sprites.h"
#include "ui/ui_text.h"
#include "ui/widget_record.h"
#include "ui/widget_table.h"

namespace vanteris {
namespace {

// Both the length of the two place tables and the distance between an icon's normal, hover and
// pressed frames.
constexpr int AnkhIconCount = 40;
constexpr int OrbCount = 9;

// Offsets from the panel's position, indexed by item number. Items 11 to 14 have no offset here,
// so they would land on the panel's position itself.
constexpr Point AnkhIconPos[AnkhIconCount] = {
    {24, 143},  {47, 143},  {47, 143},  {98, 143},  {127, 143}, {151, 143}, {177, 143}, {63, 24},
    {72, 143},  {75, 143},  {72, 143},  {0, 0},     {0, 0},     {0, 0},     {0, 0},     {24, 143},
    {44, 143},  {151, 143}, {46, 143},  {99, 143},  {124, 143}, {173, 143}, {21, 142},  {47, 143},
    {127, 143}, {73, 143},  {174, 143}, {153, 143}, {24, 142},  {174, 142}, {23, 144},  {45, 144},
    {69, 144},  {129, 144}, {152, 144}, {175, 144}, {46, 143},  {70, 143},  {127, 143}, {152, 143},
};
// Items from 15 on never join the large ring.
constexpr Point LargeAnkhIconPos[AnkhIconCount] = {
    {28, 175},  {58, 175},  {84, 175},  {118, 175}, {153, 175}, {181, 175}, {209, 175}, {76, 30},
    {120, 341}, {120, 341}, {120, 341}, {120, 306}, {120, 211}, {120, 274}, {120, 243},
};
constexpr Point OrbPos[OrbCount] = {{68, 42}, {67, 23}, {87, 33}, {94, 44}, {90, 60},
                                    {66, 62}, {42, 60}, {28, 45}, {43, 32}};

// Frame numbers, shared by the three panel sprites.
constexpr int PanelBase = 1;
constexpr int PanelOverlay = 0;
// Where each panel's overlay frame lies on its base.
constexpr Point SmallAnkhOverlay = {14, 14};
constexpr Point LargeAnkhOverlay = {16, 18};
constexpr Point OrbOverlay = {24, 21};

// What differs between the two rings.
struct Ring {
    // A reference, so that a ring uses the sprite the global holds when a panel is built, not the
    // one it held when the constant was set up.
    const SpritePtr& icons;
    std::span<const Point> iconPlaces;
    // The button that swaps the rings.
    GroupRole swapRole;
    Point swapPlace;
    UiString swapHelp;
    int swapSound;
};

constexpr Ring SmallRing = {AnkhBottomSprite, AnkhIconPos, RoleExpand, {110, 136}, TxtExpandAnkh, 2};
constexpr Ring LargeRing = {AnkhTopSprite, LargeAnkhIconPos, RoleCollapse, {132, 166}, TxtCollapseAnkh, 3};
// Frames of Ank1Sprite, which supplies the swap button of the large ring too. Hover and pressed
// look the same.
constexpr ButtonStates SwapFrames = {2, 3, 3};
constexpr int IconSound = 0;

// In a sprite that holds all the normal frames, then all the hover ones, then all the pressed ones.
ButtonStates FramesOf(int item, int count) { return {item, item + count, item + 2 * count}; }

void AddRingItems(WidgetTable& table, GroupData& group, const Ring& ring, Point at,
                  std::span<const int> items) {
    // The list mixes icon numbers with the swap role, and the swap button appears only if its role
    // is listed. It is added before the icons, so it lies beneath any that overlap it.
    if (std::ranges::find(items, ring.swapRole) != items.end()) {
        const WidgetOptions options = {.help = UiText(ring.swapHelp), .clickSound = ring.swapSound};
        group.children.push_back(
            {table.AddImageButton(Ank1Sprite, SwapFrames, at + ring.swapPlace, options), ring.swapRole});
    }
    for (const int item : items) {
        // Numbers outside 0 to 39 are passed over. A number listed twice gives two buttons in the
        // same place.
        if (item < 0 || item >= AnkhIconCount) continue;
        // The help strings of the items follow one another in item order, so the item number is
        // added to the first one's.
        const WidgetOptions options = {.help = UiText(TxtFirstAnkhItem + item), .clickSound = IconSound};
        const Point place = at + ring.iconPlaces[item];
        // Item 3 gets frames 3, 43 and 83. Its number doubles as the sub-id, by which
        // GetGroupChild finds the button again.
        group.children.push_back(
            {table.AddImageButton(ring.icons, FramesOf(item, AnkhIconCount), place, options), item});
    }
}

constexpr int FrameMargin = 4;

// Positions for two arrows: `back` is the up or left one, `forward` the down or right one.
struct ArrowPair {
    Point back;
    Point forward;
};

// `border` is the thickness of the frame around `outer`.
ArrowPair PlaceVerticalArrows(const Rect& outer, FrameSize border, ArrowPlace place) {
    const FrameSize up = ArrowFrameSizes[2];
    if (place == ArrowPlace::Beside) {
        // The pair is centred on the frame's height. With `outer.y` 100, `outer.h` 200 and arrows
        // 20 high, the first is at 100 + (200 - 40 - 4) / 2 = 178 and the second at 202, ending at
        // 222.
        const Point first = {outer.x + outer.w + border.w + FrameMargin,
                             outer.y + (outer.h - 2 * up.h - FrameMargin) / 2};
        return {first, first + Point{0, ArrowFrameSizes[3].h + FrameMargin}};
    }
    const Point below = {outer.x + (outer.w - up.w) / 2, outer.y + outer.h + border.h + FrameMargin};
    if (place == ArrowPlace::Below) return {below, below + Point{0, up.h + FrameMargin}};
    // Otherwise the pair is split, with the up arrow above the frame and the down arrow below it.
    return {{below.x, outer.y - up.h - border.h - FrameMargin}, below};
}

// Either way they leave room for the vertical arrows between them.
ArrowPair PlaceHorizontalArrows(const Rect& outer, FrameSize border, ArrowPlace place) {
    const FrameSize left = ArrowFrameSizes[0];
    const int verticalWidth = ArrowFrameSizes[2].w + FrameMargin;
    if (place == ArrowPlace::Below) {
        // The two arrows stand clear of the middle by a vertical arrow's width and a margin each.
        // With vertical arrows 20 wide, that leaves a gap of 48 pixels around the middle.
        const Point middle = {outer.x + outer.w / 2, outer.y + outer.h + border.h + FrameMargin};
        return {middle - Point{verticalWidth + left.w, 0}, middle + Point{verticalWidth, 0}};
    }
    const int y = outer.y + (outer.h - left.h) / 2;
    // Vertical arrows that stand beside the frame take the space next to its right edge, so the
    // right arrow moves out past them.
    const int right =
        outer.x + outer.w + border.w + FrameMargin + (place == ArrowPlace::Beside ? verticalWidth : 0);
    return {{outer.x - border.w - FrameMargin - left.w, y}, {right, y}};
}

// A panel's base, with its overlay drawn over it.
GroupData Backdrop(WidgetTable& table, const SpritePtr& sprite, Point at, Point overlay) {
    GroupData group;
    // The order matters, as widgets added later are drawn over earlier ones.
    group.children.push_back({table.AddImage(sprite, PanelBase, at)});
    group.children.push_back({table.AddImage(sprite, PanelOverlay, at + overlay)});
    return group;
}

// Each arrow has its pressed frame, then its normal one.
void AddArrows(WidgetTable& table, GroupData& group, const ArrowPair& pair, int frame, int role) {
    // The second arrow gets the role after the first one's, so the roles of a pair have to be
    // consecutive. From frame 4, the up arrow uses 5 as its normal and 4 as its pressed frame, the
    // down arrow 7 and 6.
    for (const Point at : {pair.back, pair.forward}) {
        group.children.push_back(
            {table.AddImageButton(ArrowSprite, {frame + 1, frame + 1, frame}, at), role++});
        frame += 2;
    }
}

}  // namespace

WidgetId WidgetTable::AddAnkhPanel(Point at, const SpritePtr& button, int buttonFrame, Point buttonOffset,
                                   std::span<const int> items) {
    // Backdrop does not serve here, because the button goes between base and overlay. A braced
    // list is evaluated from left to right, so the widgets enter the table in the order written.
    GroupData group = {{
        {AddImage(Ank1Sprite, PanelBase, at)},
        {AddImageButton(button, {buttonFrame, buttonFrame, buttonFrame}, at + buttonOffset), RoleAnkhButton},
        {AddImage(Ank1Sprite, PanelOverlay, at + SmallAnkhOverlay)},
    }};
    AddRingItems(*this, group, SmallRing, at, items);
    return Add({group, at});
}

WidgetId WidgetTable::AddLargeAnkhPanel(Point at, std::span<const int> items) {
    GroupData group = Backdrop(*this, Ank2Sprite, at, LargeAnkhOverlay);
    AddRingItems(*this, group, LargeRing, at, items);
    return Add({group, at});
}

WidgetId WidgetTable::AddOrbPanel(Point at, std::span<const int> orbs) {
    GroupData group = Backdrop(*this, OrbSprite, at, OrbOverlay);
    for (const int orb : orbs) {
        // Numbers outside 0 to 8 are skipped. Orb 2 gets frames 2, 11 and 20.
        if (orb < 0 || orb >= OrbCount) continue;
        group.children.push_back(
            {AddImageButton(OrbeSprite, FramesOf(orb, OrbCount), at + OrbPos[orb]), orb});
    }
    return Add({group, at});
}

WidgetId WidgetTable::AddScrollFrame(const Rect& inner, const ScrollFrameLook& look) {
    // The margin goes on every side: an inner area at 100, 100 of 200 by 150 gives an outer one at
    // 96, 96 of 208 by 158.
    const Rect outer = {inner.x - FrameMargin, inner.y - FrameMargin, inner.w + 2 * FrameMargin,
                        inner.h + 2 * FrameMargin};
    const FrameSize border =
        look.framed ? FrameSize{FramePieceSizes[2].w, FramePieceSizes[0].h} : FrameSize{};

    GroupData group = {.inner = {inner.w, inner.h}};
    // The arrows go straight into the child list. AddToGroup would clip them to `inner`, and they
    // lie outside it.
    if (look.verticalArrows)
        AddArrows(*this, group, PlaceVerticalArrows(outer, border, look.arrows), 4, RoleArrowUp);
    if (look.horizontalArrows)
        AddArrows(*this, group, PlaceHorizontalArrows(outer, border, look.arrows), 0, RoleArrowLeft);
    // The clip given to the group is the one AddToGroup later hands on to each child that is put
    // in the frame.
    const WidgetId frame = Add({.data = group, .at = {inner.x, inner.y}, .fixedClip = inner});
    if (look.framed) AddFramePieces(frame, outer);
    return frame;
}

// The pieces are larger than any frame, and each is clipped to the length needed.
void WidgetTable::AddFramePieces(WidgetId frame, const Rect& outer) {
    const int x = outer.x, y = outer.y, w = outer.w, h = outer.h;
    const FrameSize bottom = FramePieceSizes[1], left = FramePieceSizes[2], right = FramePieceSizes[3];
    // The role's distance from RoleFrameFill is the frame number, so roles and frames have to stay
    // in the same order. AddToGroup first clips the piece to the inner area, so the piece's own
    // clip has to be set after it. That clip can be worked out from `extentRect`, which no clip
    // reduces.
    const auto add = [&](GroupRole role, Point at, auto clipFrom) {
        const WidgetId piece = AddImage(BackGroundSprite, role - RoleFrameFill, at);
        AddToGroup(frame, piece, role);
        FixClip(piece, clipFrom(FindWidget(piece)->extentRect));
    };
    add(RoleFrameFill, {x, y}, [&](Rect e) { return Rect{e.x, e.y, w, h}; });
    add(RoleFrameTop, {x, y}, [&](Rect e) { return Rect{e.x, e.y, w + left.w + right.w, e.h}; });
    // Placed by its right end and cut on the left. With x 96, w 208 and a right piece 10 wide, it
    // ends at 314 and shows from 96 on.
    add(RoleFrameBottom, {x + w + right.w - bottom.w, y + h}, [&](Rect e) {
        return Rect{x, e.y, w + right.w, e.h};
    });
    // Placed by its lower end, level with that of the bottom piece, and cut at the top.
    add(RoleFrameLeft, {x, y + h + bottom.h - left.h}, [&](Rect e) {
        return Rect{e.x, y, e.w, h + bottom.h};
    });
    add(RoleFrameRight, {x + w, y}, [&](Rect e) { return Rect{e.x, e.y, e.w, h + bottom.h}; });
}

void WidgetTable::FixClip(WidgetId id, const Rect& clip) {
    Widget& widget = *FindWidget(id);
    // Before the change, so that the area shown under the old clip is restored.
    widget.Invalidate();
    widget.fixedClip = clip;
    widget.Measure();
}

void WidgetTable::AddToGroup(WidgetId group, WidgetId child, int subId) {
    // Nothing happens for an id that is not a group, for a missing child, or for RoleNone.
    if (!DataOf<GroupData>(group) || !FindWidget(child) || subId == RoleNone) return;
    Widget& owner = *FindWidget(group);
    std::get<GroupData>(owner.data).children.push_back({child, subId});
    // Replaces any clip the child had. A group without a clip leaves the child's as it is.
    if (owner.fixedClip) FixClip(child, *owner.fixedClip);
}

WidgetId WidgetTable::GetGroupChild(WidgetId group, int subId) const {
    const auto* data = DataOf<GroupData>(group);
    if (!data) return {};
    // If several children share a sub-id, the one added first is found.
    const auto child = std::ranges::find(data->children, subId, &GroupData::Child::subId);
    return child == data->children.end() ? WidgetId{} : child->id;
}

void WidgetTable::ScrollGroupChildren(WidgetId group, int dx, int dy) {
    constexpr int FixedPart = 0x200;
    const auto* data = DataOf<GroupData>(group);
    if (!data) return;
    // Children whose sub-id has the 0x200 bit stay put: 0x203 stays, 3 moves. Shift leaves
    // `fixedClip` alone, so the contents slide along behind a window that stands still.
    for (const auto& child : data->children)
        if (!(child.subId & FixedPart)) Shift(child.id, {dx, dy});
}

}  // namespace vanteris
