#pragma once
// The equinoxes and solstices of a year, by Meeus, "Astronomical Algorithms" (2nd ed., ch. 27):
// the mean instant from the polynomials of table 27.A (years -1000..1000) or 27.B (1000..3000;
// used beyond as well), corrected by the 24 periodic terms of table 27.C. That gives dynamical
// time, within a minute of the true instant for the years 1000..3000; universal time follows
// from delta T by the polynomials of Espenak and Meeus (NASA, 2006), which hold from -1999 to
// 3000 (the long-term parabola beyond).
//
// Instants are seconds since 1970-01-01 00:00 UT. Nothing raises; any year of 1..9999 is taken.

#include <cstdint>

namespace quillory {

enum class SolarEvent : std::uint8_t { MarchEquinox, JuneSolstice, SeptemberEquinox, DecemberSolstice };

// The instant of the event in the year, in universal time, to the second.
std::int64_t SolarEventInstant(int year, SolarEvent event);

// Delta T (dynamical time minus universal time) in seconds for a decimal year.
double DeltaTSeconds(double year);

}  // namespace quillory
