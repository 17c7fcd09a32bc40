// A .3ds file is a tree of chunks: a 16-bit id, a 32-bit size that includes these six bytes, the chunk's own
// data, then its children.

#include <algorithm>
#include <cmath>

#include "engine/mesh/mesh.h"

namespace vanteris {
namespace {

enum ChunkId : std::uint16_t {
    MainChunk = 0x4D4D,
    SceneChunk = 0x3D3D,
    ObjectChunk = 0x4000,  // a name, then children
    MeshChunk = 0x4100,
    PointsChunk = 0x4110,
    FacesChunk = 0x4120,
    TexturePointsChunk = 0x4140,
};
constexpr std::size_t ChunkHeaderSize = 6;
// Far beyond any model, and small enough that no product of coordinates overflows.
constexpr float LargestCoordinate = 1e9F;

class Importer {
public:
    std::optional<Mesh> Import(ByteView file) {
        std::vector<ByteView> meshes;
        for (ByteView scene : Children(OnlyChild(file, MainChunk), SceneChunk)) {
            for (ByteView object : Children(scene, ObjectChunk)) {
                for (ByteView mesh : Children(AfterName(object), MeshChunk)) meshes.push_back(mesh);
            }
        }
        if (meshes.size() != 1) return std::nullopt;
        std::vector<MeshVertex> vertices = ReadVertices(meshes[0]);
        std::vector<MeshFace> faces = ReadFaces(meshes[0], vertices.size());
        if (!sound_ || vertices.empty()) return std::nullopt;
        return MakeMesh(std::move(vertices), std::move(faces));
    }

private:
    void Require(bool condition) { sound_ = sound_ && condition; }

    std::vector<ByteView> Children(ByteView parent, ChunkId wanted) {
        std::vector<ByteView> children;
        ByteReader reader(parent);
        while (reader.Ok() && reader.Remaining() > 0) {
            const std::uint16_t id = reader.U16();
            const std::size_t size = reader.U32();
            if (size < ChunkHeaderSize) reader.Fail();
            const ByteView body = reader.Take(size - ChunkHeaderSize);
            if (id == wanted) children.push_back(body);
        }
        Require(reader.Ok());
        return children;
    }

    ByteView OnlyChild(ByteView parent, ChunkId wanted) {
        const std::vector<ByteView> children = Children(parent, wanted);
        Require(children.size() == 1);
        return children.empty() ? ByteView{} : children[0];
    }

    ByteView AfterName(ByteView object) {
        const auto end = std::ranges::find(object, 0);
        Require(end != object.end());
        return end == object.end() ? ByteView{} : ByteView(end + 1, object.end());
    }

    float Coordinate(ByteReader& reader) {
        const float value = reader.F32();
        Require(reader.Ok() && std::abs(value) <= LargestCoordinate);
        return value;
    }

    // The file's third axis points up, and ours is the second.
    std::vector<MeshVertex> ReadVertices(ByteView mesh) {
        ByteReader points(OnlyChild(mesh, PointsChunk));
        ByteReader texturePoints(OnlyChild(mesh, TexturePointsChunk));
        std::vector<MeshVertex> vertices(points.U16());
        Require(texturePoints.U16() == vertices.size());
        for (MeshVertex& vertex : vertices) {
            for (auto axis : {&Vector3::x, &Vector3::z, &Vector3::y})
                vertex.position.*axis = Coordinate(points);
            vertex.u = Coordinate(texturePoints);
            vertex.v = Coordinate(texturePoints);
        }
        return vertices;
    }

    // Exchanging two axes mirrors the mesh, so the winding is reversed too.
    std::vector<MeshFace> ReadFaces(ByteView mesh, std::size_t vertexCount) {
        ByteReader reader(OnlyChild(mesh, FacesChunk));
        std::vector<MeshFace> faces(reader.U16());
        for (MeshFace& face : faces) {
            for (int corner : {2, 1, 0}) face[corner] = reader.U16();
            reader.Padding(2);  // which edges an editor shows
            Require(std::ranges::max(face) < vertexCount);
        }
        Require(reader.Ok());
        return faces;
    }

    bool sound_ = true;
};

}  // namespace

std::optional<Mesh> ImportMesh3ds(ByteView file) { return Importer().Import(file); }

}  // namespace vanteris
