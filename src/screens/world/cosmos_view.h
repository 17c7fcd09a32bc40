#pragma once

// The frame of the views of bubbles: the universe, a bubble as a sphere or as a plan, and the god's ring.
// Each paints its scene into the background, so that a power's animation and every widget lie over it.

#include <memory>
#include <vector>

#include "base/record_list.h"
#include "engine/projection.h"
#include "screens/common/hit_test.h"
#include "screens/common/world_screen.h"

namespace vanteris {

class CosmosView : public WorldScreen {
protected:
    using WorldScreen::WorldScreen;

    // The loop. What the background holds now is the backdrop of every `PaintScene`.
    void RunView();
    // The scene has changed.
    void Repaint() { stale = true; }

    // Before the list of powers has seen the event. True when a control took it.
    virtual bool OnControls() { return false; }
    // An event that nothing else took.
    virtual void OnSceneEvent() = 0;
    // Once a frame, after the events.
    virtual void StepScene() = 0;
    virtual void PaintScene() = 0;

    // What lies under the list cannot be pointed at.
    bool MouseOnList() const;
    Point Mouse() const { return {mouseX, mouseY}; }
    bool LeftDown() const { return lastMessage == platform::MsgLeftDown; }
    bool RightDown() const { return lastMessage == platform::MsgRightDown; }
    bool DoubleClick() const { return lastMessage == platform::MsgLeftDoubleClick; }

private:
    void OnWorldEvent() final { eventUnclaimed = !OnControls(); }
    void OnFrame() final;
    void BeforeUpdate() final;

    std::unique_ptr<ScreenBuffer> backdrop;
    bool stale = true;
    bool eventUnclaimed = false;
};

// A title makes way for the hint of a power or an order.
Point BelowAnyHint(Point title);

// Turns the point as the view is turned, and gives its place on the screen and its depth.
Point3 Project(Point3 point, double azimuth, double tilt);

// From the `iPos` of a bubble or a node to its `iAff`.
void ProjectRecord(auto& record, double azimuth, double tilt) {
    const Point3 shown = Project({record.iPos_x, record.iPos_y, record.iPos_z}, azimuth, tilt);
    record.iAff_x = shown.x;
    record.iAff_y = shown.y;
    record.iAff_z = shown.z;
}

// The records that are shown, in the order in which to paint them.
template <class Record>
std::vector<Record*> FarthestFirst(RecordList<Record>& records, auto isShown) {
    std::vector<Record*> listed;
    std::vector<KeyedPoint> depths;
    for (Record& record : records) {
        if (!isShown(record)) continue;
        depths.push_back({.key = record.iAff_z, .item = static_cast<int>(listed.size())});
        listed.push_back(&record);
    }
    SortByKeyDescending(depths);
    std::vector<Record*> shown;
    shown.reserve(depths.size());
    for (const KeyedPoint& depth : depths) shown.push_back(listed[depth.item]);
    return shown;
}

constexpr Rect SquareAround(Point centre, int radius) {
    return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}
constexpr std::int64_t SquaredLength(Point p) { return std::int64_t{p.x} * p.x + std::int64_t{p.y} * p.y; }

// The two marks of a selection: an outline, and four corners that beat.
void PaintOutline(const Rect& rect);

class CornerFrame {
public:
    // At every other beat the corners lie that much further in.
    explicit CornerFrame(int beatInset) : inset(beatInset) {}

    // True when it must be painted again.
    bool Beat();
    void Paint(const Rect& rect) const;

private:
    int inset;
    Period beat{500};
    bool bClignote = true;
};

}  // namespace vanteris
