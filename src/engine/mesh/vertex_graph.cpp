/*
 * Turns a mesh into a graph of its welded vertices and measures shortest paths along the face
 * edges. Loading imports the mesh and builds the graph from it. A path query measures the
 * distances from its source to all vertices at once and keeps them in the graph, so queries
 * grouped by source are cheap.
 */
#include "engine/mesh/vertex_graph.h"

#include <algorithm>
#include <functional>
#include <queue>

#include "base/files.h"

namespace vanteris {
namespace {

void MeasureFrom(VertexGraph& graph, int source) {
    for (VertexGraphEntry& entry : graph.entries) entry.distance = Unreached;
    graph.source = source;

    using Step = std::pair<float, int>;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> nearest;
    for (nearest.emplace(0, source); !nearest.empty();) {
        const auto [distance, vertex] = nearest.top();
        nearest.pop();
        VertexGraphEntry& entry = graph.entries[vertex];
        // A vertex may be queued several times. The shortest distance leaves the queue first, so
        // later ones are dropped here.
        if (entry.distance <= distance) continue;
        entry.distance = distance;
        for (const VertexEdge& edge : entry.edges) nearest.emplace(distance + edge.length, edge.other);
    }
}

}  // namespace

VertexGraph BuildVertexGraph(const Mesh& mesh) {
    VertexGraph graph;
    graph.entries.resize(mesh.WeldedCount());
    for (const MeshFace& face : mesh.faces) {
        for (auto [from, to] : {std::pair{face[0], face[1]}, {face[0], face[2]}, {face[1], face[2]}}) {
            const float length = VertexDistance(mesh.vertices[from].position, mesh.vertices[to].position);
            // Edges go in both ways. One shared by two faces comes up twice, and AddVertexEdge
            // refuses the repeat.
            AddVertexEdge(graph.entries[mesh.weldedNumber[from]], mesh.weldedNumber[to], length);
            AddVertexEdge(graph.entries[mesh.weldedNumber[to]], mesh.weldedNumber[from], length);
        }
    }
    return graph;
}

bool AddVertexEdge(VertexGraphEntry& entry, int other, float length) {
    if (std::ranges::find(entry.edges, other, &VertexEdge::other) != entry.edges.end()) return false;
    entry.edges.push_back({other, length});
    return true;
}

void SetVertexGraphMark(VertexGraph& graph, int mark) {
    for (VertexGraphEntry& entry : graph.entries) entry.mark = mark;
}

float VertexPathLength(VertexGraph& graph, int source, int target) {
    if (source == target) return 0;
    if (std::min(source, target) < 0 || std::max(source, target) >= std::ssize(graph.entries))
        return Unreached;
    // Distances are renewed only when the source changes, so edges added after a measurement do
    // not affect queries from that same source.
    if (source != graph.source) MeasureFrom(graph, source);
    return graph.entries[target].distance;
}

std::optional<MeshFile> LoadMeshFile(std::string_view path) {
    const std::optional<Bytes> file = FileReadAll(path);
    std::optional<Mesh> mesh = file ? ImportMesh3ds(*file) : std::nullopt;
    if (!mesh) return std::nullopt;
    // The graph and radius must be taken before the mesh is moved into the result.
    VertexGraph graph = BuildVertexGraph(*mesh);
    const float radius = VertexDistance(mesh->vertices.front().position, {});
    return MeshFile{std::move(*mesh), std::move(graph), radius};
}

}  // namespace vanteris
