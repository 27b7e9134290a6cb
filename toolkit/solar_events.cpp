/*
 * Finds the second, in universal time, at which an equinox or solstice falls. SolarEventInstant
 * takes a mean instant from a polynomial, shifts it by a sum of cosine terms, and turns the Julian
 * day into seconds since 1970, less the delta T of that part of the year. The tables are constants
 * and nothing is kept between calls, so the functions may be called in any order.
 */
#include "toolkit/solar_events.h"

#include <cmath>
#include <numbers>

namespace quillory {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Table 27.C: A, B (degrees), C (degrees per Julian century).
constexpr double kTerms[24][3] = {
    {485, 324.96, 1934.136},   {203, 337.23, 32964.467}, {199, 342.08, 20.186},    {182, 27.85, 445267.112},
    {156, 73.14, 45036.886},   {136, 171.52, 22518.443}, {77, 222.54, 65928.934},  {74, 296.72, 3034.906},
    {70, 243.58, 9037.513},    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},   {44, 325.15, 31555.956},  {29, 60.93, 4443.417},    {18, 155.12, 67555.328},
    {17, 288.79, 4562.452},    {16, 198.04, 62894.029},  {14, 199.76, 31436.921},  {12, 95.39, 14577.848},
    {12, 287.11, 31931.756},   {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

// Tables 27.A (before 1000) and 27.B: the mean instant as a polynomial in Y, in Julian
// Ephemeris Days.
constexpr double kBefore1000[4][5] = {
    {1721139.29189, 365242.13740, 0.06134, 0.00111, -0.00071},
    {1721233.25401, 365241.72562, -0.05323, 0.00907, 0.00025},
    {1721325.70455, 365242.49558, -0.11677, -0.00297, 0.00074},
    {1721414.39987, 365242.88257, -0.00769, -0.00933, -0.00006},
};
// In both tables the row is the SolarEvent value and the columns rise from the constant to the
// fourth power, so the rows must stay in the enum's order.
constexpr double kFrom1000[4][5] = {
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
};

// Y counts thousands of years, from year 0 in the early table and from 2000 in the later one; year
// 1000 itself takes the later table with Y = -1. For March 2024, Y = 0.024 gives about
// 2460389.627. The event must be 0..3, as it is not checked.
double meanInstant(int year, int event) {
    const bool early = year < 1000;
    const double y = early ? year / 1000.0 : (year - 2000) / 1000.0;
    const double* c = early ? kBefore1000[event] : kFrom1000[event];
    return c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
}

// Ends in .5 because Julian days begin at noon and 1970 at midnight.
constexpr double kJulianDayOf1970 = 2440587.5;

}  // namespace

// The bounds are tested in rising order, so each branch relies on the ones above having returned.
// Each polynomial counts from its own origin, which must change together with its coefficients.
double DeltaTSeconds(double y) {
    // Espenak and Meeus, "Five Millennium Canon of Solar Eclipses" (2006), section 2.6.
    auto longTerm = [](double year) {
        const double u = (year - 1820) / 100;
        return -20 + 32 * u * u;
    };
    if (y < -500 || y >= 2150) return longTerm(y);
    if (y < 500) {
        const double u = y / 100;
        return 10583.6 - 1014.41 * u + 33.78311 * u * u - 5.952053 * std::pow(u, 3) - 0.1798452 * std::pow(u, 4) +
               0.022174192 * std::pow(u, 5) + 0.0090316521 * std::pow(u, 6);
    }
    // u runs from -5 to 6 here, in centuries from the year 1000.
    if (y < 1600) {
        const double u = (y - 1000) / 100;
        return 1574.2 - 556.01 * u + 71.23472 * u * u + 0.319781 * std::pow(u, 3) - 0.8503463 * std::pow(u, 4) -
               0.005050998 * std::pow(u, 5) + 0.0083572073 * std::pow(u, 6);
    }
    if (y < 1700) {
        const double t = y - 1600;
        return 120 - 0.9808 * t - 0.01532 * t * t + t * t * t / 7129;
    }
    if (y < 1800) {
        const double t = y - 1700;
        return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * t * t * t - std::pow(t, 4) / 1174000;
    }
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) - 0.00037436 * std::pow(t, 4) +
               0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) - 0.0004473624 * std::pow(t, 4) +
               std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) + 0.000651814 * std::pow(t, 4) +
               0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    // The linear term fades to 0 at 2150, where the long-term parabola takes over. At 2050 this
    // gives 149.28 - 56.28 = 93.0, meeting the branch above.
    return -20 + 32 * std::pow((y - 1820) / 100, 2) - 0.5628 * (2150 - y);
}

std::int64_t SolarEventInstant(int year, SolarEvent event) {
    const int e = static_cast<int>(event);
    const double jde0 = meanInstant(year, e);
    // Julian centuries from the start of 2000, the unit the rates in kTerms need.
    const double t = (jde0 - 2451545.0) / 36525;
    const double w = (35999.373 * t - 2.47) * kDegree;
    const double dl = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    double s = 0;
    for (const auto& term : kTerms) s += term[0] * std::cos((term[1] + term[2] * t) * kDegree);
    const double jde = jde0 + 0.00001 * s / dl;  // dynamical time
    // The decimal year places the event within its year: 2.7 / 12 = 0.225 for March, 11.7 / 12 =
    // 0.975 for December.
    const double seconds = (jde - kJulianDayOf1970) * 86400.0 - DeltaTSeconds(year + (e * 3 + 2.7) / 12.0);
    // Floor rounds instants before 1970 properly too: -1.7 becomes -2, where the cast alone would
    // cut it to -1.
    return static_cast<std::int64_t>(std::floor(seconds + 0.5));
}

}  // namespace quillory
