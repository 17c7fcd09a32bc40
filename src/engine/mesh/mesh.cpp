/*
 * Builds a mesh by welding vertices with identical coordinates, then derives smooth normals
 * through the welded numbers. The vertices themselves are kept, so each side of a texture seam has
 * its own texture coordinates but shares one normal. Normals can be recomputed after vertices
 * move, as long as the welding tables still fit.
 */
#include "engine/mesh/mesh.h"

#include <algorithm>
#include <map>

namespace vanteris {

Mesh MakeMesh(std::vector<MeshVertex> vertices, std::vector<MeshFace> faces) {
    Mesh mesh{.vertices = std::move(vertices), .faces = std::move(faces)};
    std::map<std::array<float, 3>, int> numberAt;
    for (int i = 0; i < std::ssize(mesh.vertices); ++i) {
        const auto [x, y, z] = mesh.vertices[i].position;
        // Positions A, B, A give the numbers 0, 1, 0 and the first vertices 0, 1.
        const auto [place, isNew] = numberAt.try_emplace({x, y, z}, mesh.WeldedCount());
        if (isNew) mesh.firstVertex.push_back(i);
        mesh.weldedNumber.push_back(place->second);
    }
    ComputeMeshNormals(mesh);
    return mesh;
}

void ComputeMeshNormals(Mesh& mesh) {
    std::vector<Vector3> sums(mesh.WeldedCount());
    for (const MeshFace& face : mesh.faces) {
        const auto corner = [&](int k) { return mesh.vertices[face[k]].position; };
        // Normalising makes every face count equally, whatever its area; a face without area adds
        // nothing.
        const Vector3 normal = Vector3Normalize(Vector3Cross(corner(1) - corner(0), corner(2) - corner(1)));
        for (int vertex : face) {
            Vector3& sum = sums[mesh.weldedNumber[vertex]];
            sum = sum + normal;
        }
    }
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i].normal = Vector3Normalize(sums[mesh.weldedNumber[i]]);
    }
}

int NearestMeshVertex(const Mesh& mesh, const Vector3& point) {
    const auto nearest = std::ranges::min_element(mesh.firstVertex, {}, [&](int vertex) {
        return VertexDistance(mesh.vertices[vertex].position, point);
    });
    return static_cast<int>(nearest - mesh.firstVertex.begin());
}

}  // namespace vanteris
