// The load factors a stair page lets the engineer type (γG, γQ, ψq), held to GB 50009-2001's least
// values: the warning of each factor below them, asked before a calculation and repeated in the
// short report, and the factor as the full report prints it.
#pragma once

#include "framework/LoadFactorCode.h"
#include "mfc/base/Array.h"
#include "mfc/base/String.h"

// Adds the warning line of γG, γQ and ψq where each is below the code's; dLiveLoad is the stair's
// live load q in kN/m², above 4 of which γQ may be 1.3.
void StairAddLoadFactorWarnings(CStringArray& arrWarnings, double dRg, double dRq, double dWq, double dLiveLoad);

// The factor as the full report prints it: "1.00", with "（小于GB 50009-2001第3.2.5条规定的1.2）"
// after a factor below the code's.
CString StairLoadFactorText(LoadFactorKind nKind, double dValue, double dLiveLoad);
