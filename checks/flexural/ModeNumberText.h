// The text of a member box that holds the engineer's input in one mode and the calculation's result
// in the other (a load, an area of bars).
#pragma once

#include "host/Numbers.h"

// As an input the number as typed, in the digits every input box shows (ftos), so that the page shown
// again gives back what was typed, down to the least value its rule takes; as a result nDecimals.
inline CString ModeNumberText(double dValue, int nDecimals, BOOL bInput) {
    return bInput ? ftos(dValue) : ftosp(dValue, nDecimals, 0, 0);
}
