/*
 * Converts angles on a globe into points, distances and screen positions, and derives the loudness
 * of the city view from how far it is scrolled.
 */
#include "base/sphere_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/saturate.h"

namespace vanteris {

int iDecalVilleX = CityScrollOriginX;
int iDecalVilleY = CityScrollOriginY;

namespace {

constexpr int GlobeCentreX = 320;
constexpr int GlobeCentreY = 240;

int Radius(int size) {
    // Sizes outside the table take its nearest end: 7 gives 200, -1 gives 110.
    return SphereRadius[std::clamp<std::ptrdiff_t>(size, 0, std::ssize(SphereRadius) - 1)];
}

}  // namespace

SpherePoint SpherePointOf(double azimuth, double tilt) {
    // At tilt 0 every azimuth gives the same point, (0, 0, 0).
    return {std::sin(tilt) * std::cos(azimuth), std::sin(tilt) * std::sin(azimuth), std::sin(tilt)};
}

SpherePoint SpherePointAt(int halfDegreesAzimuth, int halfDegreesTilt) {
    return SpherePointOf(HalfDegreesToRadians(halfDegreesAzimuth), HalfDegreesToRadians(halfDegreesTilt));
}

double SquaredSphereDistance(double azimuth, double tilt, int halfDegreesAzimuth, int halfDegreesTilt) {
    return SquaredDistance(SpherePointOf(azimuth, tilt), SpherePointAt(halfDegreesAzimuth, halfDegreesTilt));
}

int RadiansToHalfDegrees(double radians) {
    const int halfDegrees = Saturate(radians * 360 / Pi) % HalfDegreesPerTurn;
    // Values past half a turn become negative: 540 gives -180, while 360 stays 360.
    return halfDegrees <= HalfDegreesPerTurn / 2 ? halfDegrees : halfDegrees - HalfDegreesPerTurn;
}

int ProjectSphereX(double azimuth, double tilt, int size) {
    // A visible point never has x at 0: it lies within 200 pixels of 320.
    if (std::sin(azimuth) < 0) return 0;
    return Saturate(std::sin(azimuth) * std::cos(tilt) * Radius(size)) + GlobeCentreX;
}

int ProjectSphereY(double /*azimuth*/, double tilt, int size) {
    return Saturate(std::sin(tilt) * Radius(size)) + GlobeCentreY;
}

int CityScrollDistance() {
    const double dx = iDecalVilleX - CityScrollOriginX;
    const double dy = iDecalVilleY - CityScrollOriginY;
    return Saturate(std::sqrt(dx * dx + dy * dy));
}

int ScaleByScrollDistance(int volume, int citySize) {
    constexpr int FullScale = 7608;
    const int percent = MulDiv(volume, 100, 16);
    const int floor = MulDiv(volume, 100, 160);
    // At volume 16, `percent` is 100 and `floor` is 10. A distance of 100 in a city of size 3
    // scales to about 4, so the floor wins.
    return std::max(MulDiv(SatMul(CityScrollDistance(), citySize), percent, FullScale), floor);
}

}  // namespace vanteris
