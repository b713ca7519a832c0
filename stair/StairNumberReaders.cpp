#include "stair/StairNumberReaders.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "framework/FieldFromBox.h"
#include "host/Numbers.h"

int ReadFiniteNumber(LPCTSTR lpszText, double& dValue) { return CheckDouble(lpszText, dValue, DBL_MAX, -DBL_MAX) ? 1 : 0; }

int ReadWholeNumber(LPCTSTR lpszText, int& nValue) {
    double dValue = 0;
    if (!CheckDouble(lpszText, dValue, INT_MAX, INT_MIN) || dValue != std::floor(dValue)) return 0;
    nValue = static_cast<int>(dValue);
    return 1;
}

void TakeFiniteNumber(CWnd* pBox, double& dField) {
    if (!pBox) return;
    CString strText;
    pBox->GetWindowText(strText);
    double dValue = 0;
    if (!ReadFiniteNumber(strText, dValue)) return;
    dField = NumberFromBox(pBox, dField);
    NoteFieldFromBox(pBox, &dField);
}
