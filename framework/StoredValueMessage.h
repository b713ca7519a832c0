// The refusal of a value that the store gave a control and that the control would not take when
// typed: one line naming the control's label, the stored value (beyond 1024 bytes, its first 40 and
// its length) and what the control takes.
#pragma once

#include "mfc/Afx.h"

// "截面类型：存储的值“X”不可用，应为列表中的一项：矩形、T形。"
CString StoredValueMessage(LPCTSTR lpszLabel, LPCTSTR lpszValue, LPCTSTR lpszBound);

// A control's label as the refusal names it: on one line, without its own closing colon or equals sign.
CString RefusalLabel(LPCTSTR lpszLabel);

// A stored number as the refusal names it: every digit that tells it apart ("nan", "5e-324").
CString StoredNumberText(double dValue);

// What a control takes, as the refusal names it; limits that no value meets say so.
// "0.9与10之间的数"; a bound not included: "大于0且不大于10000的数".
CString StoredRangeBound(double dLower, double dUpper, BOOL bLowerIncluded = TRUE, BOOL bUpperIncluded = TRUE);
CString StoredIntRangeBound(int nLower, int nUpper);      // "1与100之间的整数"
// Whole numbers from nLower on, each with its name: "5（恒载）或6（活载）"; one alone, "4（线荷载）".
CString StoredNamedWholeBound(int nLower, const char* const* ppNames, int nNames);
CString StoredItemsBound(const CStringArray& arrItems);  // "列表中的一项：C15、C20"
