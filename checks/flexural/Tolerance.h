// Real comparisons of the member checks: two values closer than 1e-6 count as equal; a steel ratio
// against its minimum by float noise only.
#pragma once

#include <cmath>

#include "win/WinTypes.h"

// a ≤ b, with a within 1e-6 of b counting as equal.
inline BOOL IsLessEqual(double a, double b) { return a < b || std::fabs(a - b) < 1e-6; }

// a ≥ b, with a within 1e-6 of b counting as equal.
inline BOOL IsGreaterEqual(double a, double b) { return a > b || std::fabs(a - b) < 1e-6; }

// A steel ratio reaches a minimum ratio: a ratio is of the order of 10⁻³, so 1e-6 would pass an area
// short of the minimum by 0.05 %; only a relative difference of float noise counts as equal.
inline BOOL ReachesMinRatio(double dRatio, double dMin) { return dRatio >= dMin * (1 - 1e-12); }
