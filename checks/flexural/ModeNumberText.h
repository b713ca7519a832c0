// The text of a member box that holds the engineer's input in one mode and the calculation's result
// in the other (a load, an area of bars).
#pragma once

#include <cstdlib>

#include "framework/CaltPageDlg.h"
#include "host/Numbers.h"

// As an input the number as typed, in the digits every input box shows (ftos), so that the page shown
// again gives back what was typed, down to the least value its rule takes; as a result nDecimals.
inline CString ModeNumberText(double dValue, int nDecimals, BOOL bInput) {
    return bInput ? ftos(dValue) : ftosp(dValue, nDecimals, 0, 0);
}

// The number such a box gives its field (the box's number times dUnit): the field itself while nobody
// typed there and the box shows it as an input (ftos), so that a stored input keeps every digit; else
// the number the box shows: what was typed, or a result as rounded, as the report prints it.
inline double ModeNumberFromBox(CWnd* pBox, double dField, double dUnit = 1) {
    if (!pBox) return dField;
    CString strText;
    pBox->GetWindowText(strText);
    if (!CCaltPageDlg::HoldsTypedText(pBox) && strText == ftos(dField / dUnit)) return dField;
    return std::atof(strText) * dUnit;
}
