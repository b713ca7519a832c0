// The number readers of the stair input pages.
#pragma once

#include "win/WinTypes.h"

// 1 when the whole text is a finite decimal number (blanks around it aside); the number goes to
// dValue. "nan", "inf", 1e400, letters and an empty text give 0.
int ReadFiniteNumber(LPCTSTR lpszText, double& dValue);

// 1 when the whole text is a whole number of the int range; the number goes to nValue.
int ReadWholeNumber(LPCTSTR lpszText, int& nValue);
