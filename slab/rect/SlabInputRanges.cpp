#include "slab/rect/SlabInputRanges.h"

#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"
#include "slab/rect/RectBoardStoredRules.h"

namespace {

// Each input's label and its stored key, whose rule holds the bounds.
const SlabInputRange kRanges[SLAB_INPUT_COUNT] = {
    {"跨度Lx", "CRectBoardParam//Length"},
    {"跨度Ly", "CRectBoardParam//Width"},
    {"板厚h", "CRectBoardParam//Thick"},
    {"as", "CRectBoardParam//As"},
    {"保护层厚度c", "CRectBoardParam//nC"},
    {"永久荷载标准值", "CRectBoardParam//Qgk"},
    {"可变荷载标准值", "CRectBoardParam//Qqk"},
    {"永久荷载分项系数γG", "CRectBoardParam//Rg"},
    {"可变荷载分项系数γQ", "CRectBoardParam//Rq"},
    {"准永久值系数ψq", "CRectBoardParam//Wq"},
    {"泊松比μ", "CRectBoardParam//BS"},
    {"塑性板β", "CRectBoardParam//dB"},
    {"最小配筋率ρmin(%)", "CRectBoardParam//P"},
    {"重要性系数γo", "CRectBoardParam//Impro"},
    {"裂缝限值(mm)", "CRectBoardParam//CrackWidth"},
    {"底板钢筋放大系数", "CRectBoardParam//MagnifyValue1"},
    {"支座钢筋放大系数", "CRectBoardParam//MagnifyValue2"},
    {"挠度限值Lo/(Lo<7m)", "CRectBoardParam//FleLim1"},
    {"挠度限值Lo/(7m≤Lo≤9m)", "CRectBoardParam//FleLim2"},
    {"挠度限值Lo/(Lo>9m)", "CRectBoardParam//FleLim3"},
    {"单向板和双向板的长短边比界限值", "CRectBoardParam//UserValue"},
    {"悬臂板板厚限值", "CRectBoardParam//nThickLim"},
    {"转为II级钢的钢筋直径", "CRectBoardParam//nSteelSel"},
    {"受力钢筋最小直径", "CRectBoardParam//SteelLimDia"},
};

}  // namespace

BOOL IsSlabInputWhole(int nInput) { return RectBoardStoredRule(kRanges[nInput].lpszKey).nSort == STORED_WHOLE; }

BOOL IsInSlabRange(int nInput, double dValue) {
    const STOREDRULE& rule = RectBoardStoredRule(kRanges[nInput].lpszKey);
    return dValue >= rule.dLower && dValue <= rule.dUpper;
}

CString SlabInputBound(int nInput) {
    const STOREDRULE& rule = RectBoardStoredRule(kRanges[nInput].lpszKey);
    return StoredRangeBound(rule.dLower, rule.dUpper);
}

void CheckSlabRange(int nInput, double dValue, CStringArray& arrErrors) {
    if (IsInSlabRange(nInput, dValue)) return;
    arrErrors.Add(StoredValueMessage(kRanges[nInput].lpszLabel, StoredNumberText(dValue), SlabInputBound(nInput)));
}
