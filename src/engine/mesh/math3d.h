#pragma once

#include <array>

namespace vanteris {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    Vector3 operator+(const Vector3& b) const { return {x + b.x, y + b.y, z + b.z}; }
    Vector3 operator-(const Vector3& b) const { return {x - b.x, y - b.y, z - b.z}; }
    bool operator==(const Vector3&) const = default;
};

Vector3 Vector3Cross(const Vector3& a, const Vector3& b);
float Vector3Dot(const Vector3& a, const Vector3& b);
// The zero vector stays as it is.
Vector3 Vector3Normalize(const Vector3& v);
float VertexDistance(const Vector3& a, const Vector3& b);

// A point is a row vector, so the fourth row holds the translation.
using Matrix4 = std::array<std::array<float, 4>, 4>;

constexpr Matrix4 Matrix4Identity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

void Matrix4RotateX(Matrix4& m, double degrees);
void Matrix4RotateY(Matrix4& m, double degrees);
void Matrix4RotateZ(Matrix4& m, double degrees);
Matrix4 Matrix4Transpose(const Matrix4& m);
Matrix4 Matrix4Multiply(const Matrix4& a, const Matrix4& b);

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    float u = 0, v = 0;
};

Vector3 TransformPoint(const Matrix4& m, const Vector3& point);
// Position and normal are both moved as points; the texture coordinates are dropped.
MeshVertex TransformVertex(const Matrix4& m, const MeshVertex& vertex);
// The normal, without the translation.
Vector3 RotateNormal(const Matrix4& m, const MeshVertex& vertex);

}  // namespace vanteris
