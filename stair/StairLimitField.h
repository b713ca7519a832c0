// The numbers of a stair's input page that are taken when their field loses the focus, each with
// its range (bounds included, its stored key's rule) and its name in a refusal; one table per stair's
// parameter class.
#pragma once

#include <cmath>
#include <cstddef>

#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"
#include "mfc/base/Array.h"
#include "mfc/base/String.h"
#include "stair/StairStoredRules.h"
#include "win/WinTypes.h"

template <class TParam>
struct StairLimitField {
    UINT nID;
    double TParam::*pValue;
    LPCTSTR lpszKey;  // the value's stored key: its rule (framework/StoredRule.h) holds the field's range
    const char* pszLabel;
    // A range of the field's own where the calculation's (the rule's) is narrower; NAN: the rule's.
    double dOwnLower = NAN, dOwnUpper = NAN;

    double Lower() const { return std::isnan(dOwnLower) ? StairStoredRule(lpszKey).dLower : dOwnLower; }
    double Upper() const { return std::isnan(dOwnUpper) ? StairStoredRule(lpszKey).dUpper : dOwnUpper; }
};

// Adds the stored-value refusal (the field's name, the value, its range) to arrErrors for each value
// of p outside its field's range (a value that is no number among them): a value typed into a field
// is held to the range when the field loses the focus, so what the input check meets is stored.
template <class TParam, std::size_t N>
void CheckStairLimits(const TParam& p, const StairLimitField<TParam> (&fields)[N], CStringArray& arrErrors) {
    for (const StairLimitField<TParam>& field : fields) {
        const double dValue = p.*field.pValue;
        if (!(dValue >= field.Lower() && dValue <= field.Upper()))
            arrErrors.Add(StoredValueMessage(field.pszLabel, StoredNumberText(dValue), StoredRangeBound(field.Lower(), field.Upper())));
    }
}
