// The range that a number box of a stair's input page takes, and its refusal: the page's own notice
// for a value the person typed, the input check's stored-value line (the box's label, the value and
// what the box takes) for one the store gave the box.
#pragma once

#include <cmath>

#include "framework/StoredRule.h"
#include "mfc/Afx.h"

struct StairFieldRange {
    UINT nID;
    LPCTSTR lpszKey;  // the value's stored key: its rule (framework/StoredRule.h) holds the box's bounds
    const char* pszMessage;  // the page's notice of a typed value outside the range, or of no number
    double dUpperSet = NAN;  // an upper bound that other values set, in place of the rule's

    // The key's rule, with the upper bound that other values set in place of its own.
    STOREDRULE Rule() const;
    // Inside the range; FALSE for a value that is not a number.
    BOOL Holds(double dValue) const;
};

// The refusal of dValue, outside the range, in box pBox: the page's notice where the person typed into
// the box (bTyped) or the page has no window; else the stored-value line.
CString StairRangeRefusal(const StairFieldRange& range, const CWnd* pBox, BOOL bTyped, double dValue);
