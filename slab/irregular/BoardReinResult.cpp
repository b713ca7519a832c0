#include "slab/irregular/BoardReinResult.h"

#include "slab/irregular/BoardData.h"
#include "slab/irregular/BoardSetting.h"

CString BoardRowName(const BoardReinResult& row, const CBoardData& data)
{
    switch (row.m_nKind) {
    case kRowBottom1: return "X向正筋";
    case kRowBottom2: return "Y向正筋";
    case kRowTop1: return "X向负筋";
    case kRowTop2: return "Y向负筋";
    default: break;
    }
    const bool atHole = row.m_nHole >= 0 && row.m_nHole < data.m_HoleArray.GetSize();
    CString name;
    if (row.m_nKind == kRowCorner) {
        if (atHole)
            name.Format("洞%d角%d", row.m_nHole + 1, row.m_nCorner + 1);
        else
            name.Format("阴角%d", row.m_nCorner + 1);
        return name;
    }
    const int count = atHole ? data.m_HoleArray[row.m_nHole].GetCount() : data.m_BoardPoly.GetCount();
    const int k = row.m_nEdge;
    if (atHole)
        name.Format("洞%d:%d-%d", row.m_nHole + 1, k + 1, k + 1 < count ? k + 2 : 1);
    else
        name.Format("%d-%d", k + 1, k + 1 < count ? k + 2 : 1);
    return name;
}

CString RaisedRatioNote(const BoardReinResult& row, const CBoardSetting& setting)
{
    const double typed = setting.m_dColuReinMinRate;
    CString note;
    if (typed > 0.0 && row.m_dLeastRatio > typed + 1e-9)
        note.Format("受拉纵筋最小配筋率输入值%.2f%%小于混凝土规范9.5.1的要求,已按%.3f%%计算", typed, row.m_dLeastRatio);
    return note;
}
