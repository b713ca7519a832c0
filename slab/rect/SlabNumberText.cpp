/*
 * Turns doubles into report texts: trimmed decimals, percentages, and powers of ten in the
 * reports' "×10$n$" notation. Each formatter writes with CString::Format and then trims or
 * rewrites the text.
 */
#include "slab/rect/SlabNumberText.h"

#include <cstdlib>

namespace {

// A count outside 1 to 5, such as 0 or 7, falls back to 6 decimals.
int ClampDecimals(int nDecimals) { return nDecimals >= 1 && nDecimals <= 5 ? nDecimals : 6; }

}  // namespace

BOOL NumToTrimStr(double dValue, CString& strText) {
    strText.Format("%lf", dValue);
    // Zeros go first, then the point: 4.250000 gives 4.25, and 100.000000 stops at "100." and
    // becomes 100.
    strText.TrimRight("0");
    strText.TrimRight(".");
    return TRUE;
}

CString SlabRatioText(double dRatio) {
    CString strText;
    strText.Format("%.6lf", dRatio * 100);
    // Trailing zeros go down to three decimals.
    const int nPoint = strText.Find('.');
    int nLength = strText.GetLength();
    while (nPoint >= 0 && nLength > nPoint + 4 && strText[nLength - 1] == '0') --nLength;
    return strText.Left(nLength);
}

CString NumToStrE6(const double& dValue, int nDecimals) {
    CString strText;
    strText.Format("%.*lf×10$6$", ClampDecimals(nDecimals), dValue * 0.000001);
    return strText;
}

CString NumToStrExp(const double& dValue, int nDecimals) {
    CString strText;
    strText.Format("%.*e", ClampDecimals(nDecimals), dValue);
    const int nE = strText.Find('e');
    if (nE < 0) return strText;  // not a finite number: as the conversion writes it
    // atoi reads the sign and skips leading zeros, so "e+04" gives 4 and "e-05" gives −5.
    const int nExponent = std::atoi(static_cast<LPCTSTR>(strText) + nE + 1);
    CString strResult;
    strResult.Format("%s×10$%d$", static_cast<LPCTSTR>(strText.Left(nE)), nExponent);
    return strResult;
}
