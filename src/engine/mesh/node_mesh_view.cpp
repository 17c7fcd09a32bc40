/*
 * Shows a node's mesh with its cities and anchor, and finds what lies under a screen point. A
 * rotation or zoom changes the world matrix or the eye, hands the matrices to the layer and marks
 * the projection and box stale. Project then gives each welded vertex a screen position and
 * visibility, from which UpdateBox, the markers and the picking work. Projecting anew also forgets
 * the cities, so DrawCities must run again before a city can be picked.
 */
#include "engine/mesh/node_mesh_view.h"

#include <algorithm>

#include "base/idle.h"
#include "base/saturate.h"
#include "base/text.h"
#include "engine/clip.h"

namespace vanteris {
namespace {

constexpr Vector3 FirstEye = {0, 0, -350};
constexpr float ZoomStep = 10;
// A vertex seen more obliquely than this cosine counts as hidden.
constexpr double GrazingCosine = 0.2;
// Keeps the arithmetic on positions far off the screen within an int.
constexpr int FarthestPosition = 10000;
constexpr int PickRadius = 10;
constexpr int CityRadius = 5;
constexpr int LabelRadius = 4;
constexpr Levels AnchorHighlight = {20, 20, 20};
constexpr Rgb White = {255, 255, 255};
constexpr Rgb LabelColour = {255, 255, 0};

constexpr std::array<Rgb, 16> PopulationColours = {{
    {128, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 128},
    {128, 128, 128},
    {128, 128, 0},
    {255, 0, 0},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 255},
    {192, 192, 192},
    {255, 255, 0},
    {0, 0, 0},
    White,
}};

// A radius of 5 about (100, 50) gives a square of side 10 with its corner at (95, 45).
Rect Around(int x, int y, int radius) { return {x - radius, y - radius, 2 * radius, 2 * radius}; }

int ToPosition(double coordinate) {
    return std::clamp(Saturate(coordinate + 0.5), -FarthestPosition, FarthestPosition);
}

}  // namespace

NodeMeshView::NodeMeshView(DisplayLayer& layer, Node& node, const MeshFile& file,
                           std::string_view texturePath, const Matrix4& world)
    : layer_(layer),
      node_(node),
      mesh_(file.mesh),
      anchorSprite_(LoadSprite("INTER\\ancre.spr")),
      world_(world),
      eye_(FirstEye),
      entries_(mesh_.WeldedCount()),
      box_(ScreenRect) {
    // Project needs the view matrix that this sets. The box remains the whole screen until the
    // first UpdateBox.
    ViewChanged();
    Project();
    texture_.Load(layer, texturePath);
}

// Null for a number out of range as well as for a hidden vertex, so callers can pass numbers read
// from the reserve bytes unchecked.
NodeMeshView::Entry* NodeMeshView::VisibleEntry(int number) {
    return number >= 0 && number < std::ssize(entries_) && entries_[number].visible ? &entries_[number]
                                                                                    : nullptr;
}

void NodeMeshView::ViewChanged() {
    // Points are row vectors, so the fourth row moves the world by the eye's negative. With the
    // first eye at z = -350, the origin lies 350 in front of it.
    view_[3] = {-eye_.x, -eye_.y, -eye_.z, 1};
    layer_.world = world_;
    layer_.view = view_;
    projectionStale_ = boxStale_ = true;
}

void NodeMeshView::RotateX(double degrees) {
    Matrix4RotateX(world_, degrees);
    ViewChanged();
}

void NodeMeshView::RotateY(double degrees) {
    Matrix4RotateY(world_, degrees);
    ViewChanged();
}

void NodeMeshView::ZoomIn() {
    eye_.z += ZoomStep;
    ViewChanged();
}

void NodeMeshView::ZoomOut() {
    eye_.z -= ZoomStep;
    ViewChanged();
}

void NodeMeshView::Project() {
    // Clears the flag as it tests it. A repeated call without a change of view returns here and
    // keeps the cities found by DrawCities.
    if (!std::exchange(projectionStale_, false)) return;
    constexpr double HalfWidth = ScreenWidth / 2.0;
    for (int number = 0; number < mesh_.WeldedCount(); ++number) {
        const MeshVertex& vertex = mesh_.Welded(number);
        const MeshVertex placed = TransformVertex(world_, vertex);
        const Vector3 seen = TransformVertex(view_, placed).position;
        // The cosine between the vertex normal and the direction to the eye, both in world space,
        // provided that the world matrix does not scale.
        const float facing =
            Vector3Dot(Vector3Normalize(eye_ - placed.position), RotateNormal(world_, vertex));

        Entry& entry = entries_[number];
        entry.city = nullptr;
        entry.visible = facing > GrazingCosine && seen.z > 0;
        if (!entry.visible) continue;
        // Half the width scales both axes: a point with x equal to its depth lands on the right
        // edge. Screen y runs downwards, hence the subtraction below.
        entry.x = ToPosition(HalfWidth + seen.x * HalfWidth / seen.z);
        entry.y = ToPosition(ScreenHeight / 2.0 - seen.y * HalfWidth / seen.z);
        entry.depth = seen.z;
    }
}

void NodeMeshView::UpdateBox() {
    if (!std::exchange(boxStale_, false)) return;
    std::vector<int> xs;
    std::vector<int> ys;
    for (const Entry& entry : entries_) {
        if (!entry.visible) continue;
        xs.push_back(entry.x);
        ys.push_back(entry.y);
    }
    box_ = {};
    if (xs.empty()) return;
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    // The extra 1 includes the last row and column: a single visible vertex gives a box of one
    // pixel, which IsInBox accepts.
    box_ = {left, top, right - left + 1, bottom - top + 1};
}

bool NodeMeshView::IsInBox(int x, int y) const {
    return x >= box_.x && x < box_.x + box_.w && y >= box_.y && y < box_.y + box_.h;
}

void NodeMeshView::DrawMesh() {
    // The mesh is shared and constant, so the texture handle goes into a copy of its material.
    Material material = mesh_.material;
    material.textureHandle = texture_.GetHandle();
    layer_.DrawTriangles(mesh_.vertices, mesh_.faces, material);
}

void NodeMeshView::DrawCities() {
    for (Pop& pop : node_.pLPop) {
        IdleTick();
        // Identifier 1 takes the first colour and 17 takes it again. Identifier 0 wraps round as
        // unsigned and takes the last, white.
        const Rgb colour =
            PopulationColours[(static_cast<unsigned>(pop.iIdent) - 1) % PopulationColours.size()];
        for (Ville& ville : pop.pLVilles) {
            IdleTick();
            Entry* entry = VisibleEntry(ByteReader(ville.acReserveVille).U16());
            if (ville.bDetruite || !entry) continue;
            // When cities share a vertex, the last one drawn is the one that can be picked. A city
            // skipped above keeps the coordinates of an earlier draw.
            entry->city = &ville;
            ville.iCoordx = entry->x;
            ville.iCoordy = entry->y;
            layer_.DrawEllipse(Around(entry->x, entry->y, CityRadius), colour);
        }
    }
}

bool NodeMeshView::DrawAnchor(bool highlighted) {
    const Entry* entry = VisibleEntry(ByteReader(node_.acReserveNode).I32());
    if (!entry) return false;
    layer_.DrawWithEngine(SpriteFrameRect(anchorSprite_, entry->x, entry->y, 0), [&](ScreenBuffer& frame) {
        if (highlighted) {
            DrawSpriteBrightened(anchorSprite_, frame, entry->x, entry->y, 0, AnchorHighlight);
        } else {
            DrawSpriteFrame(anchorSprite_, frame, entry->x, entry->y, 0);
        }
    });
    return true;
}

void NodeMeshView::DrawVertexLabels(int only) {
    for (int number = 0; number < std::ssize(entries_); ++number) {
        const Entry* entry = VisibleEntry(number);
        if (!entry || (only != -1 && only != number)) continue;
        layer_.DrawEllipse(Around(entry->x, entry->y, LabelRadius), White);
        layer_.DrawText(Format("%d", number), entry->x, entry->y, LabelColour);
    }
}

std::optional<int> NodeMeshView::PickVertex(int x, int y) const {
    std::optional<int> picked;
    // Squared distances are whole numbers here, so starting at 101 admits a vertex exactly 10
    // pixels away. A tie keeps the lower number.
    double best = PickRadius * PickRadius + 1;
    for (int number = 0; number < std::ssize(entries_); ++number) {
        const Entry& entry = entries_[number];
        const double dx = static_cast<double>(x) - entry.x;
        const double dy = static_cast<double>(y) - entry.y;
        if (!entry.visible || dx * dx + dy * dy >= best) continue;
        best = dx * dx + dy * dy;
        picked = number;
    }
    return picked;
}

Ville* NodeMeshView::PickCity(int x, int y) const {
    const std::optional<int> number = PickVertex(x, y);
    // The nearest vertex alone decides: if it has no city, the result is null even with a city's
    // vertex slightly farther off.
    return number ? GetVertexCity(*number) : nullptr;
}

}  // namespace vanteris
