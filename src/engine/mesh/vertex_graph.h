#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/mesh/mesh.h"

namespace vanteris {

constexpr float Unreached = 3.4e38F;

struct VertexEdge {
    int other = 0;
    float length = 0;
};

struct VertexGraphEntry {
    int mark = 0;  // for the caller's own use
    float distance = Unreached;
    std::vector<VertexEdge> edges;
};

// One entry for each welded vertex of a mesh.
struct VertexGraph {
    std::vector<VertexGraphEntry> entries;
    int source = -1;  // the vertex that the distances are measured from
};

VertexGraph BuildVertexGraph(const Mesh& mesh);
// False when the entry has an edge to that vertex already.
bool AddVertexEdge(VertexGraphEntry& entry, int other, float length);
void SetVertexGraphMark(VertexGraph& graph, int mark);
// Along the edges, or `Unreached`. Further calls with the same source cost nothing.
float VertexPathLength(VertexGraph& graph, int source, int target);

struct MeshFile {
    Mesh mesh;
    VertexGraph graph;
    float radius = 0;  // of its first vertex
};

std::optional<MeshFile> LoadMeshFile(std::string_view path);

}  // namespace vanteris
