#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "engine/mesh/math3d.h"

namespace vanteris {

using MeshFace = std::array<std::uint16_t, 3>;

// Factors of 0 to 1.
struct MeshColour {
    float red = 1, green = 1, blue = 1;
};

struct Material {
    MeshColour diffuse;
    MeshColour ambient;
    int textureHandle = 0;  // 0 for none
};

// A texture's seam doubles vertices; those at one place are welded under one number.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> weldedNumber;  // by vertex
    std::vector<int> firstVertex;   // by welded number
    std::vector<MeshFace> faces;
    Material material;

    int WeldedCount() const { return static_cast<int>(firstVertex.size()); }
    const MeshVertex& Welded(int number) const { return vertices[firstVertex[number]]; }
};

// From a .3ds file, which must be sound and hold exactly one mesh with a texture point for every vertex.
std::optional<Mesh> ImportMesh3ds(ByteView file);
// The faces must name only these vertices.
Mesh MakeMesh(std::vector<MeshVertex> vertices, std::vector<MeshFace> faces);
void ComputeMeshNormals(Mesh& mesh);
// A welded number; the lowest wins a tie.
int NearestMeshVertex(const Mesh& mesh, const Vector3& point);

}  // namespace vanteris
