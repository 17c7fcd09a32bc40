#pragma once

// The command ring. It decides which items a screen offers, and where they lead:
//
//     Ankh ankh{*this, InterNode};
//     EcranNode() { ankh.UpdateAnkh(); }
//     void OnEvent() override {
//         if (ankh.Chosen()) Leave();  // the item's screen, if it has one, is already requested
//         else ankh.FollowResizeButtons();
//     }

#include <array>
#include <optional>
#include <vector>

#include "engine/sprite.h"
#include "ui/ankh_items.h"
#include "ui/widgets.h"

namespace vanteris {

class Ecran;

// The one item set that is not named by its screen's number: that of the three order lists.
constexpr int AnkhSetOrderLists = 73;

// What the ring cannot read in the selection. A screen that has any of it derives from this too.
class AnkhHost {
public:
    struct BubbleRing {
        int bubbles = 0;
        bool selected = false;
        bool editing = false;             // the selected bubble's share
        bool selectionProtected = false;  // by a shield or a barrier
    };
    struct Worship {
        bool previous = false;
        bool next = false;
        bool previousElsewhere = false;  // in another bubble or node
        bool nextElsewhere = false;
    };
    struct Book {
        std::array<int, 5> counts = {};  // of the messages, by status
        int filter = 0;                  // the status shown
        int current = -1;                // among the messages of that status
    };

    virtual ~AnkhHost() = default;

    // Its first frame is the button in the middle of the small ring.
    virtual SpritePtr AnkhPicture() const { return {}; }
    virtual int PlanLevelCount() const { return 0; }
    virtual BubbleRing BubbleRingState() const { return {}; }
    virtual Worship WorshipState() const { return {}; }
    virtual Book BookState() const { return {}; }
};

enum class AnkhMode { Large, Small };

// It must not outlive its screen.
class Ankh {
public:
    // Nothing shows before the first `UpdateAnkh`.
    Ankh(Ecran& owner, int screenNumber, const AnkhHost* ownerState = nullptr);
    ~Ankh() { Remove(); }
    Ankh(const Ankh&) = delete;
    Ankh& operator=(const Ankh&) = delete;

    // Shows the items that apply now: call it again whenever they may have changed. Where the screen has no
    // set, the ring stays as it was.
    WidgetId UpdateAnkh(AnkhMode newMode = AnkhMode::Small);
    void Remove();
    WidgetId GetPanel() const { return panel; }
    AnkhMode Mode() const { return mode; }

    // After a poll: the item that took a left press, which is also left in `iChoixAnkh` and has requested its
    // screen. A right press shows the item's help and chooses nothing.
    std::optional<AnkhItem> Chosen();
    // Expands or collapses the ring when that button was pressed, and tells whether it was.
    bool FollowResizeButtons();
    bool CentreClicked() const;
    bool Offers(AnkhItem item) const;
    bool IsUnderCursor(AnkhItem item) const;

    // The tests that screens also need. The player's god may enter the holy places from what is selected.
    static bool CanActOnSelection();
    // A shield that the god cannot see through covers the selected node, or else bubble, of another god.
    static bool IsSelectionShielded();
    static bool HasObjects();

private:
    void Show(const std::vector<int>& items);

    Ecran& screen;
    int itemSet;
    const AnkhHost& host;
    AnkhMode mode = AnkhMode::Small;
    WidgetId panel;
};

}  // namespace vanteris
