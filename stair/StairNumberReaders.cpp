#include "stair/StairNumberReaders.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "host/Numbers.h"

int ReadFiniteNumber(LPCTSTR lpszText, double& dValue) { return CheckDouble(lpszText, dValue, DBL_MAX, -DBL_MAX) ? 1 : 0; }

int ReadWholeNumber(LPCTSTR lpszText, int& nValue) {
    double dValue = 0;
    if (!CheckDouble(lpszText, dValue, INT_MAX, INT_MIN) || dValue != std::floor(dValue)) return 0;
    nValue = static_cast<int>(dValue);
    return 1;
}
