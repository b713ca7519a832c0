// The number readers of the stair input pages.
#pragma once

#include "mfc/Afx.h"

// 1 when the whole text is a finite decimal number (blanks around it aside); the number goes to
// dValue. "nan", "inf", 1e400, letters and an empty text give 0.
int ReadFiniteNumber(LPCTSTR lpszText, double& dValue);

// 1 when the whole text is a whole number of the int range; the number goes to nValue.
int ReadWholeNumber(LPCTSTR lpszText, int& nValue);

// The number in box pBox into dField, where the box's whole text is a finite number: as NumberFromBox
// gives it (a box nobody typed into that shows the field leaves it with every digit it has), noted as
// filled from the box. Any other text leaves the field as it was, for the input check to refuse.
void TakeFiniteNumber(CWnd* pBox, double& dField);
