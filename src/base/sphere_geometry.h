#pragma once

// Angles on a spherical node come in radians and in half-degrees, 720 to the turn.

#include <array>

namespace vanteris {

// Stored positions were computed with this value, not with the closest double.
constexpr double Pi = 3.14159265359;

constexpr int HalfDegreesPerTurn = 720;

// Screen radius of a node's globe, by its size.
constexpr std::array<int, 4> SphereRadius = {110, 135, 160, 200};

// A direction, ready to be measured against many others.
struct SpherePoint {
    double x = 0, y = 0, z = 0;
};

SpherePoint SpherePointOf(double azimuth, double tilt);
SpherePoint SpherePointAt(int halfDegreesAzimuth, int halfDegreesTilt);

constexpr double SquaredDistance(const SpherePoint& a, const SpherePoint& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

// Between a direction in radians and one in half-degrees. It is the measure that expansion and wars use,
// not a true chord.
double SquaredSphereDistance(double azimuth, double tilt, int halfDegreesAzimuth, int halfDegreesTilt);
int RadiansToHalfDegrees(double radians);
constexpr double HalfDegreesToRadians(int halfDegrees) { return halfDegrees * Pi / 360; }

// Screen position of a point of a globe; x is 0 on the far side.
int ProjectSphereX(double azimuth, double tilt, int size);
int ProjectSphereY(double azimuth, double tilt, int size);

constexpr int DivideBy10000(int n) { return n / 10000; }

// The city view's scroll offsets, and their values when it opens.
constexpr int CityScrollOriginX = 317;
constexpr int CityScrollOriginY = 232;
extern int iDecalVilleX;
extern int iDecalVilleY;

int CityScrollDistance();
// The loudness of the city view's ambience for an effects volume of 0 to 16.
int ScaleByScrollDistance(int volume, int citySize);

}  // namespace vanteris
