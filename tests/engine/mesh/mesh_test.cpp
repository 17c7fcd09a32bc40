/*
 * Builds a 3DS sphere and a small bitmap in memory, reads them back with the engine's loaders and
 * checks what comes of them: welded vertices, path lengths, textured drawing, and the picking of
 * vertices and cities. The MeshView fixture writes both files to a game folder and loads the mesh,
 * which each view then draws on a software display layer. The sizes and angles are chosen so that
 * positions can be worked out by hand. At the end both files are cut short and damaged, to show
 * that the loaders cope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/files.h"
#include "engine/clip.h"
#include "engine/mesh/node_mesh_view.h"
#include "support/game_folder.h"
#include "support/mutate.h"

namespace vanteris {
namespace {

constexpr float Radius = 150;
constexpr int Rings = 6;  // of 30 degrees, like the meridians
constexpr int Meridians = 12;
constexpr Pixel Red = 0x7C00;
constexpr Pixel Blue = 0x001F;

// The length at offset 2 is known only once the parts are in, so it is written as 0 and patched.
// It includes the 6 bytes of the header: a chunk with 4 bytes of content says 10.
Bytes Chunk(int id, std::initializer_list<Bytes> parts) {
    ByteWriter writer;
    writer.Int16(id);
    writer.Int32(0);
    for (const Bytes& part : parts) writer.Append(part);
    writer.PatchInt32(2, static_cast<int>(writer.Position()));
    return writer.Release();
}

// A sphere whose poles and seam repeat their vertices.
Bytes SphereObject() {
    ByteWriter points;
    ByteWriter texturePoints;
    ByteWriter faces;
    // 7 x 13 = 91 points, and 2 x 6 x 12 = 144 faces below.
    points.Int16((Rings + 1) * (Meridians + 1));
    texturePoints.Int16((Rings + 1) * (Meridians + 1));
    faces.Int16(2 * Rings * Meridians);
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int meridian = 0; meridian <= Meridians; ++meridian) {
            const double down = ring * std::numbers::pi / Rings;
            // The remainder gives the last column the very angle of the first, so both sides of
            // the seam have identical coordinates.
            const double around = meridian % Meridians * 2 * std::numbers::pi / Meridians;
            // In floating point the sine of pi is not quite 0; a true 0 makes the copies of a pole
            // coincide, so that they can be welded.
            const double girth = ring % Rings == 0 ? 0 : Radius * std::sin(down);
            for (double value :
                 {girth * std::cos(around), girth * std::sin(around), Radius * std::cos(down)}) {
                points.Float(static_cast<float>(value));
            }
            texturePoints.Float(static_cast<float>(meridian) / Meridians);
            texturePoints.Float(static_cast<float>(ring) / Rings);
            // The last ring and the last column only close the grid and start no square.
            if (ring == Rings || meridian == Meridians) continue;
            const int here = ring * (Meridians + 1) + meridian;
            const int below = here + Meridians + 1;
            // Two triangles for each square, each followed by a flag word. For ring 1 and meridian
            // 2, here is 15 and below 28, which gives 15 28 29 and 15 29 16.
            for (int word : {here, below, below + 1, 0, here, below + 1, here + 1, 0}) faces.Int16(word);
        }
    }
    const Bytes mesh =
        Chunk(0x4100, {Chunk(0x4110, {points.Release()}), Chunk(0x4140, {texturePoints.Release()}),
                       Chunk(0x4120, {faces.Release()})});
    return Chunk(0x4000, {{'o', 'r', 'b', 0}, mesh});
}

Bytes SphereFile() { return Chunk(0x4D4D, {Chunk(0x0002, {{3, 0, 0, 0}}), Chunk(0x3D3D, {SphereObject()})}); }

// 4 x 2 pixels, bottom row first: the left half is blue and the right half red, but for a green top left
// corner.
Bytes BitmapFile() {
    ByteWriter writer;
    writer.Append(AsBytes("BM"));
    // The sizes must agree: 2 + 13 x 4 + 3 x 4 = 66 bytes come before the pixels, and 8 bytes of
    // pixels make 74.
    for (int word : {74, 0, 66, 40, 4, 2, 1 | 4 << 16, 0, 0, 0, 0, 3, 0}) writer.Int32(word);
    for (int colour : {0x0000FF, 0xFF0000, 0x00FF00}) writer.Int32(colour);
    // Two pixels to a byte, each row padded to 4 bytes. 0x20 0x11 reads as colours 2, 0, 1, 1:
    // green, blue, red, red.
    writer.Append(Bytes{0x00, 0x11, 0, 0, 0x20, 0x11, 0, 0});
    return writer.Release();
}

class MeshView : public testing::Test {
protected:
    MeshView() {
        folder.Write("orb.3ds", SphereFile());
        folder.Write("orb.bmp", BitmapFile());
        file = LoadMeshFile(GamePath("orb.3ds")).value();
    }
    int VertexAt(float x, float y, float z) const { return NearestMeshVertex(file.mesh, {x, y, z}); }
    // The layer stores 5-6-5 colours; this turns them back into the engine's own format for
    // comparison.
    Pixel Shown(int x, int y) { return layer.FromSurface(layer.Lock().At(x, y)); }

    test::GameFolder folder;
    MeshFile file;
    DisplayLayer layer{Rgb565Masks};
    Node node;
};

TEST(Math3d, RotationsTurnEachAxisTowardTheNext) {
    Matrix4 m = Matrix4Identity;
    Matrix4RotateZ(m, 90);
    EXPECT_LT(VertexDistance(TransformPoint(m, {1, 0, 0}), {0, 1, 0}), 1e-6);
    // Each turn is applied after those before it: x has become y, now goes to z, and the next turn
    // brings it back to x.
    Matrix4RotateX(m, 90);
    EXPECT_LT(VertexDistance(TransformPoint(m, {1, 0, 0}), {0, 0, 1}), 1e-6);
    Matrix4RotateY(m, 90);
    EXPECT_LT(VertexDistance(TransformPoint(m, {1, 0, 0}), {1, 0, 0}), 1e-6);
    // The transpose of a rotation undoes it.
    EXPECT_LT(VertexDistance(TransformPoint(Matrix4Multiply(m, Matrix4Transpose(m)), {1, 2, 3}), {1, 2, 3}),
              1e-6);
    // A vector without length stays zero instead of being divided by 0.
    EXPECT_EQ(Vector3Normalize({}), Vector3{});
}

TEST_F(MeshView, ImportWeldsAndMeasuresPaths) {
    // Each pole counts once and each of the 5 rings between has 12 vertices: 62 in place of 91.
    EXPECT_EQ(file.mesh.WeldedCount(), 2 + (Rings - 1) * Meridians);
    EXPECT_EQ(file.radius, Radius);
    // The file's z axis points up, which is y in the engine.
    const int north = VertexAt(0, Radius, 0);
    EXPECT_EQ(north, 0);
    // The last of the pole's 13 copies; its normal takes in the faces around the whole pole.
    EXPECT_LT(VertexDistance(file.mesh.vertices[Meridians].normal, {0, 1, 0}), 1e-5);

    // A chord of 30 degrees is 2 x 150 x sin 15 = 77.646 long. The last path crosses the seam.
    EXPECT_NEAR(VertexPathLength(file.graph, north, VertexAt(0, -Radius, 0)), 6 * 77.646, 0.01);
    EXPECT_NEAR(VertexPathLength(file.graph, VertexAt(130, 0, 75), VertexAt(130, 0, -75)), 2 * 77.646, 0.01);
    // Two vertices without a face have no edge between them.
    VertexGraph apart = BuildVertexGraph(MakeMesh({{{0, 0, 0}}, {{1, 0, 0}}}, {}));
    EXPECT_EQ(VertexPathLength(apart, 0, 1), Unreached);
}

TEST_F(MeshView, DrawsTheNearSideTextured) {
    NodeMeshView view(layer, node, file, GamePath("orb.bmp"));
    view.DrawMesh();
    // The eye faces u = 0.75, in the red half; the blue half is behind.
    EXPECT_GE(Unpack(Shown(320, 240)).red, 30);
    EXPECT_EQ(Shown(320, 240) & ~Red, 0);
    // Beyond the outline of the sphere nothing is drawn.
    EXPECT_EQ(Shown(100, 240), 0);

    view.RotateY(180);
    // Otherwise the turned sphere would be tested against the depths left by the first drawing.
    layer.ClearDepth();
    view.DrawMesh();
    EXPECT_EQ(Shown(320, 240) & Red, 0);
    EXPECT_GT(Shown(320, 240) & Blue, 0);
}

TEST_F(MeshView, PicksVisibleVerticesAndTheirCities) {
    const int facing = VertexAt(0, 0, -Radius);
    const int right = VertexAt(75, 0, -130);
    Pop& pop = node.pLPop.Add({});
    Ville& shown = pop.pLVilles.Add({});
    // The mesh has 91 vertices, so one byte holds the number. The second city's bytes name no
    // vertex of it, and it must not be found.
    shown.acReserveVille[0] = static_cast<std::uint8_t>(right);
    pop.pLVilles.Add({}).acReserveVille = {0xFF, 0xFF};

    NodeMeshView view(layer, node, file, "");
    view.DrawCities();
    // The facing vertex is shown at 320, 240, and a click may miss it by 10 pixels but not by 11.
    EXPECT_EQ(view.PickVertex(330, 240), facing);
    EXPECT_EQ(view.PickVertex(331, 240), std::nullopt);
    // 320 + 75 x 320 / (350 - 129.9)
    EXPECT_EQ(shown.iCoordx, 429);
    EXPECT_EQ(view.PickCity(425, 243), &shown);
    EXPECT_EQ(view.PickCity(320, 240), nullptr);
    EXPECT_EQ(Shown(429, 240), MakePixel(128, 0, 0));
    EXPECT_FALSE(view.DrawAnchor());

    // The eye ends up on the surface.
    for (int step = 0; step < 20; ++step) view.ZoomIn();
    // With the eye on the surface some vertices have next to no depth or lie behind it, and these
    // calls must cope with them.
    view.Project();
    view.UpdateBox();
    view.DrawMesh();
    EXPECT_FALSE(view.IsInBox(320, 240));
}

TEST_F(MeshView, SurfacesConvertAndPresentOnlyUnlocked) {
    layer.Fill({255, 255, 0});
    // Green has 6 bits here but comes from 5, so its lowest bit stays 0: 0xFFC0, not 0xFFE0. The
    // lock taken here is still held at the first Present, which therefore shows nothing.
    EXPECT_EQ(layer.Lock().At(0, 0), 0xFFC0);
    layer.Present();
    EXPECT_EQ(layer.Front().At(0, 0), 0);
    layer.Unlock();
    layer.Present();
    EXPECT_EQ(VisibleDib()->At(0, 0), 0x7FE0);
    layer.ReadScreen(BackBuffer);
    // Reading the screen back halves the levels, from 31 to 15.
    EXPECT_EQ(BackBuffer.At(639, 479), Pack({15, 15, 0}));
    EXPECT_EQ(ChooseTexture(4).depth, 8);
    EXPECT_EQ(ChooseTexture(24).depth, 32);
}

TEST(MeshFiles, DamagedOnesAreRefusedOrHarmless) {
    // A file with two objects is refused, even when both are sound.
    EXPECT_FALSE(ImportMesh3ds(Chunk(0x4D4D, {Chunk(0x3D3D, {SphereObject(), SphereObject()})})));
    const Bytes sphere = SphereFile();
    const Bytes bitmap = BitmapFile();
    EXPECT_EQ(ReadBitmap(bitmap).value().pixels.front(), (Rgb{0, 255, 0}));
    // Every shorter beginning of the file, the empty one included, must be refused.
    for (std::size_t size = 0; size < sphere.size(); ++size)
        ASSERT_FALSE(ImportMesh3ds(ByteView(sphere).first(size)));
    for (std::size_t size = 0; size < bitmap.size(); ++size)
        ASSERT_FALSE(ReadBitmap(ByteView(bitmap).first(size)));

    DisplayLayer layer;
    // Moves the meshes 900 along z, away from the eye.
    layer.view[3][2] = 900;
    for (unsigned seed = 0; seed < 300; ++seed) {
        const auto picture =
            std::make_shared<Bitmap>(ReadBitmap(test::Mutate(bitmap, seed)).value_or(*ReadBitmap(bitmap)));
        const std::optional<Mesh> mesh = ImportMesh3ds(test::Mutate(sphere, seed));
        if (!mesh) continue;
        VertexGraph graph = BuildVertexGraph(*mesh);
        // The result does not matter; the search has to end without harm on whatever graph the
        // damage produced.
        VertexPathLength(graph, 0, mesh->WeldedCount() - 1);
        // At most 38 of the 300 seeds are drawn, 0, 8 and so on up to 296.
        if (seed % 8 == 0)
            layer.DrawTriangles(mesh->vertices, mesh->faces,
                                {.textureHandle = layer.RegisterTexture(picture)});
    }
}

}  // namespace
}  // namespace vanteris
