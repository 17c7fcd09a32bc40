#pragma once

// Angles on a spherical node come in radians and in half-degrees, 720 to the turn.

#include <array>

namespace vanteris {

// Stored positions were computed with this value, not with the closest double.
constexpr double Pi = 3.14159265359;

// Screen radius of a node's globe, by its size.
constexpr std::array<int, 4> SphereRadius = {110, 135, 160, 200};

// Between a direction in radians and one in half-degrees. It is the measure that expansion and wars use,
// not a true chord.
double SquaredSphereDistance(double azimuth, double tilt, int halfDegreesAzimuth, int halfDegreesTilt);
int RadiansToHalfDegrees(double radians);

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
