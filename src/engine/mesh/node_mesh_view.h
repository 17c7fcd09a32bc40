#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/mesh/display_layer.h"
#include "engine/mesh/texture.h"
#include "engine/mesh/vertex_graph.h"
#include "state/node.h"

namespace vanteris {

// A node shown as a textured mesh. The welded vertex on which its anchor stands is the first 32 bits of
// `acReserveNode`, that of a city the first 16 bits of `acReserveVille`. The layer, the node and the mesh
// must outlive the view.
class NodeMeshView {
public:
    // It draws without a texture when the file cannot be loaded.
    NodeMeshView(DisplayLayer& layer, Node& node, const MeshFile& file, std::string_view texturePath,
                 const Matrix4& world = Matrix4Identity);

    void DrawMesh();
    // Also writes each visible city's screen position into it, and makes it pickable.
    void DrawCities();
    // False when the anchor is out of sight.
    bool DrawAnchor(bool highlighted = false);
    // Of one vertex, or of all for -1.
    void DrawVertexLabels(int only = -1);

    // After any of these, call `Project` and then `UpdateBox`.
    void RotateX(double degrees);
    void RotateY(double degrees);
    void ZoomIn();
    void ZoomOut();
    void Project();
    void UpdateBox();

    // The nearest visible vertex within 10 pixels.
    std::optional<int> PickVertex(int x, int y) const;
    Ville* PickCity(int x, int y) const;
    // These take a welded number of the mesh.
    int GetVertexX(int number) const { return entries_.at(number).x; }
    int GetVertexY(int number) const { return entries_.at(number).y; }
    Ville* GetVertexCity(int number) const { return entries_.at(number).city; }

    bool IsInBox(int x, int y) const;
    Rect GetBox() const { return box_; }

private:
    struct Entry {
        int x = 0;
        int y = 0;
        float depth = 0;
        bool visible = false;
        Handle<Ville> city;
    };

    Entry* VisibleEntry(int number);
    void ViewChanged();

    DisplayLayer& layer_;
    Node& node_;
    const Mesh& mesh_;
    D3DTexture texture_;
    SpritePtr anchorSprite_;
    Matrix4 world_;
    Matrix4 view_ = Matrix4Identity;
    Vector3 eye_;
    std::vector<Entry> entries_;
    Rect box_;
    bool projectionStale_ = true;
    bool boxStale_ = true;
};

}  // namespace vanteris
