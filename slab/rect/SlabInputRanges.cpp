/*
 * Answers each question about a slab input through its stored-value rule: the input's index picks
 * a key from kKeys, and RectBoardStoredRule fetches that key's rule, registering the slab's table
 * on first use. The keys are listed in SlabInput's order, so nInput must lie in 0 to
 * SLAB_INPUT_COUNT − 1 and each index reaches its own key.
 */
#include "slab/rect/SlabInputRanges.h"

#include "framework/StoredRule.h"
#include "slab/rect/RectBoardStoredRules.h"

namespace {

// Each input's stored key, whose rule holds its bounds and its refusal's words.
const LPCTSTR kKeys[SLAB_INPUT_COUNT] = {
    "CRectBoardParam//Length",        "CRectBoardParam//Width",         "CRectBoardParam//Thick",
    "CRectBoardParam//As",            "CRectBoardParam//nC",            "CRectBoardParam//Qgk",
    "CRectBoardParam//Qqk",           "CRectBoardParam//Rg",            "CRectBoardParam//Rq",
    "CRectBoardParam//Wq",            "CRectBoardParam//BS",            "CRectBoardParam//dB",
    "CRectBoardParam//P",             "CRectBoardParam//Impro",         "CRectBoardParam//CrackWidth",
    "CRectBoardParam//MagnifyValue1", "CRectBoardParam//MagnifyValue2", "CRectBoardParam//FleLim1",
    "CRectBoardParam//FleLim2",       "CRectBoardParam//FleLim3",       "CRectBoardParam//UserValue",
    "CRectBoardParam//nThickLim",     "CRectBoardParam//nSteelSel",     "CRectBoardParam//SteelLimDia",
};

}  // namespace

// Whole inputs are those whose rule has the STORED_WHOLE sort, such as the length, thickness and
// bar diameters.
BOOL IsSlabInputWhole(int nInput) { return RectBoardStoredRule(kKeys[nInput]).nSort == STORED_WHOLE; }

BOOL IsInSlabRange(int nInput, double dValue) { return StoredRuleHolds(RectBoardStoredRule(kKeys[nInput]), dValue); }

CString SlabInputBound(int nInput) { return StoredRuleBound(RectBoardStoredRule(kKeys[nInput])); }

// The refusal is built from the rule, the value as stored and the key, so its words name the
// stored value. An empty text means the rule takes the value, and then nothing is added.
void CheckSlabRange(int nInput, double dStored, CStringArray& arrErrors) {
    const CString strRefusal =
        CheckStoredValue(RectBoardStoredRule(kKeys[nInput]), qelt::host::StoredValue::FromDouble(dStored), kKeys[nInput]);
    if (!strRefusal.IsEmpty()) arrErrors.Add(strRefusal);
}
