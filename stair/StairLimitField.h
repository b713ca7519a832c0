// The serviceability and factor numbers of a stair's input page (the load factors, the cover, the
// crack and deflection limits …), each with its stored key, whose rule (framework/StoredRule.h) holds
// the range the box takes; one table per stair's parameter class. The page reads and checks them as
// its other numbers; the calculation takes none outside its range.
#pragma once

#include <cstddef>

#include "framework/StoredRule.h"
#include "stair/StairStoredRules.h"
#include "win/WinTypes.h"

template <class TParam>
struct StairLimitField {
    UINT nID;
    double TParam::*pValue;
    LPCTSTR lpszKey;
};

// Whether every value of p lies within its field's range (a value that is no number does not).
template <class TParam, std::size_t N>
BOOL StairLimitsHold(const TParam& p, const StairLimitField<TParam> (&fields)[N]) {
    for (const StairLimitField<TParam>& field : fields)
        if (!StoredRuleHolds(StairStoredRule(field.lpszKey), p.*field.pValue)) return FALSE;
    return TRUE;
}
