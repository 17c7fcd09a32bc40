/*
 * Does vector and 4 x 4 matrix arithmetic with points as rows on the left of the matrix. The
 * translation therefore sits in row 3, and `Matrix4Multiply(a, b)` applies `a` first. The
 * rotations change their matrix in place and add the turn after what it already does.
 */
#include "engine/mesh/math3d.h"

#include <cmath>
#include <numbers>

namespace vanteris {
namespace {

// Turns column `from` toward column `to`.
void Rotate(Matrix4& m, int from, int to, double degrees) {
    const double c = std::cos(degrees * std::numbers::pi / 180);
    const double s = std::sin(degrees * std::numbers::pi / 180);
    for (auto& row : m) {
        // Both values are read before either is written. At 90 degrees, 1 in `from` and 0 in `to`
        // become 0 and 1.
        const double a = row[from];
        const double b = row[to];
        row[from] = static_cast<float>(c * a - s * b);
        row[to] = static_cast<float>(s * a + c * b);
    }
}

Vector3 TransformDirection(const Matrix4& m, const Vector3& v) {
    // Row 3 is left out, so a direction is not moved by the translation.
    const auto column = [&](int j) { return Vector3Dot(v, {m[0][j], m[1][j], m[2][j]}); };
    return {column(0), column(1), column(2)};
}

}  // namespace

Vector3 Vector3Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y};
}

float Vector3Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3 Vector3Normalize(const Vector3& v) {
    const float length = VertexDistance(v, {});
    // A zero vector comes back unchanged instead of being divided by 0.
    if (length == 0) return v;
    const float reciprocal = 1 / length;
    return {v.x * reciprocal, v.y * reciprocal, v.z * reciprocal};
}

float VertexDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    // `std::hypot` avoids overflow in the squares.
    return std::hypot(d.x, d.y, d.z);
}

void Matrix4RotateX(Matrix4& m, double degrees) { Rotate(m, 1, 2, degrees); }
// From z toward x keeps the cyclic order of the other two.
void Matrix4RotateY(Matrix4& m, double degrees) { Rotate(m, 2, 0, degrees); }
void Matrix4RotateZ(Matrix4& m, double degrees) { Rotate(m, 0, 1, degrees); }

Matrix4 Matrix4Transpose(const Matrix4& m) {
    Matrix4 result{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) result[i][j] = m[j][i];
    }
    return result;
}

Matrix4 Matrix4Multiply(const Matrix4& a, const Matrix4& b) {
    // Starts at zero because the products are added up in it.
    Matrix4 result{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k) result[i][j] += a[i][k] * b[k][j];
        }
    }
    return result;
}

Vector3 TransformPoint(const Matrix4& m, const Vector3& point) {
    // Column 3 is ignored, so a perspective matrix gets no division here.
    return TransformDirection(m, point) + Vector3{m[3][0], m[3][1], m[3][2]};
}

MeshVertex TransformVertex(const Matrix4& m, const MeshVertex& vertex) {
    return {TransformPoint(m, vertex.position), TransformPoint(m, vertex.normal)};
}

Vector3 RotateNormal(const Matrix4& m, const MeshVertex& vertex) {
    return TransformDirection(m, vertex.normal);
}

}  // namespace vanteris
