// The range that a number box of a stair's input page takes, and its refusal: the box's label, the
// value typed or stored, and what the box takes, in the words and bounds of the key's rule, so that
// what the refusal says is exactly what the box takes.
#pragma once

#include <cmath>

#include "framework/StoredRule.h"
#include "mfc/Afx.h"

struct StairFieldRange {
    UINT nID;
    LPCTSTR lpszKey;  // the value's stored key: its rule (framework/StoredRule.h) holds the box's bounds
    double dUpperSet = NAN;  // an upper bound that other values set, in place of the rule's

    // The key's rule, with the upper bound that other values set in place of its own.
    STOREDRULE Rule() const;
    // Inside the range, and a whole number where the box takes whole numbers; FALSE for a value that
    // is not a number.
    BOOL Holds(double dValue) const;
};

// The refusal of what the person typed into box pBox (lpszTyped: a number outside the range, or a text
// that is no number): "b：输入的值“179.9”不可用，应为180与350之间的数。"
CString StairTypedRefusal(const StairFieldRange& range, const CWnd* pBox, LPCTSTR lpszTyped);
// The refusal of dValue, outside the range, in box pBox: the box's text where the person typed into it
// (bTyped) and dValue where the page has no window; else the stored-value line.
CString StairRangeRefusal(const StairFieldRange& range, const CWnd* pBox, BOOL bTyped, double dValue);
// A box's tip of the range it takes: "取值范围:0.01与0.4之间的数".
CString StairRangeTip(const StairFieldRange& range);
