#include "stair/StairMinRatio.h"

#include <algorithm>

double StairMinRatio(double dFt, double dFy) { return std::max(0.002, 0.45 * dFt / dFy); }
