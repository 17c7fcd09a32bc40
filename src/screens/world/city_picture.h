#pragma once

// A city's scene as a picture that scrolls, kept in `BackgroundBuffer`. It holds the three sprite sets, so
// only one can exist at a time.

#include <vector>

#include "engine/sprite.h"
#include "ui/widgets.h"

namespace vanteris {

struct Node;
struct ObjetVille;
struct Pop;
struct Ville;

// The city shown is an end of a tunnel.
inline bool bVilleTunnel = false;

// A double click on it asks for the city's request.
bool IsRequestBuilding(const ObjetVille& object);

// The nearest for which there are pictures and sounds.
int TerrainShown(const Node& node);
int CivilisationShown(const Pop& pop);

class CityPicture {
public:
    // Builds the scene anew, with the faith of its inhabitants in `iSelDieu`. A people without a cult gets
    // one.
    CityPicture(const Node& node, Pop& pop, Ville& ville);
    ~CityPicture();
    CityPicture(const CityPicture&) = delete;
    CityPicture& operator=(const CityPicture&) = delete;

    // One step each, as far as the edge of the scene.
    void ScrollLeft();
    void ScrollRight();
    void ScrollUp();
    void ScrollDown();
    void Recentre();

    void StepInhabitants();
    // The inhabitants and buildings at a point of the screen, as indexes into `CityObjects`, front first.
    std::vector<int> ObjectsAt(Point at) const;
    // -1 for none.
    void Highlight(int building);

    // Paints what has changed since the last call, and marks it dirty.
    void DrawScene();

private:
    // What the whole picture depends on. Powers change some of it behind the screen's back.
    struct Look {
        Point scroll;
        int selected = -1;
        bool faithColours = false;
        bool animating = false;
        std::size_t objects = 0;

        bool operator==(const Look&) const = default;
    };
    static Look CurrentLook();

    // On the screen; empty for an object without a frame.
    Rect RectOf(const ObjetVille& object) const;
    void DrawInhabitant(const ObjetVille& object) const;
    void OutlineSelection() const;
    static void DrawScenery(const ObjetVille& object, bool lit);

    SpritePtr inhabitantSprite;
    int highlighted = -1;
    Look painted;
    std::vector<Rect> stale;
};

}  // namespace vanteris
