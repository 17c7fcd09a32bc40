#include "base/sphere_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/saturate.h"

namespace vanteris {

int iDecalVilleX = CityScrollOriginX;
int iDecalVilleY = CityScrollOriginY;

namespace {

constexpr int HalfDegreesPerTurn = 720;
constexpr int GlobeCentreX = 320;
constexpr int GlobeCentreY = 240;

std::array<double, 3> Direction(double azimuth, double tilt) {
    return {std::sin(tilt) * std::cos(azimuth), std::sin(tilt) * std::sin(azimuth), std::sin(tilt)};
}

double Radians(int halfDegrees) { return halfDegrees * 2.0 * Pi / HalfDegreesPerTurn; }

int Radius(int size) {
    return SphereRadius[std::clamp<std::ptrdiff_t>(size, 0, std::ssize(SphereRadius) - 1)];
}

}  // namespace

double SquaredSphereDistance(double azimuth, double tilt, int halfDegreesAzimuth, int halfDegreesTilt) {
    const auto from = Direction(azimuth, tilt);
    const auto to = Direction(Radians(halfDegreesAzimuth), Radians(halfDegreesTilt));
    double sum = 0;
    for (std::size_t axis = 0; axis < from.size(); ++axis)
        sum += (from[axis] - to[axis]) * (from[axis] - to[axis]);
    return sum;
}

int RadiansToHalfDegrees(double radians) {
    const int halfDegrees = Saturate(radians * 360 / Pi) % HalfDegreesPerTurn;
    return halfDegrees <= HalfDegreesPerTurn / 2 ? halfDegrees : halfDegrees - HalfDegreesPerTurn;
}

int ProjectSphereX(double azimuth, double tilt, int size) {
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
    return std::max(MulDiv(SatMul(CityScrollDistance(), citySize), percent, FullScale), floor);
}

}  // namespace vanteris
