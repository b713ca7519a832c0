#include "slab/irregular/BoardInputRanges.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "framework/StoredValueMessage.h"
#include "host/Numbers.h"
#include "slab/irregular/AtypicalBoardLineLoadDlg.h"
#include "slab/irregular/BoardData.h"
#include "slab/irregular/BoardNodeList.h"
#include "slab/irregular/PlaneGeometry.h"

// The rows of the settings grid; their names and ranges are their keys' rules.
const BoardSettingRow kBoardSettingRows[kBoardSettingRowCount] = {
    {"CAtypicalBoardParam//m_param.m_dEverLoadCoef", "0.9|1.0|1.2|1.35",
     &CBoardSetting::m_dEverLoadCoef, nullptr, nullptr, "%.2lf"},
    {"CAtypicalBoardParam//m_param.m_dActLoadCoef", "0.9|1.0|1.3|1.4",
     &CBoardSetting::m_dActLoadCoef, nullptr, nullptr, "%.1lf"},
    {"CAtypicalBoardParam//m_param.m_dPreEverCoef", "0.4|0.5|0.6|0.7",
     &CBoardSetting::m_dPreEverCoef, nullptr, nullptr, "%.1lf"},
    {"CAtypicalBoardParam//m_param.m_dImportCoef", "0.9|1.0|1.1|1.2",
     &CBoardSetting::m_dImportCoef, nullptr, nullptr, "%.1lf"},
    {"CAtypicalBoardParam//m_param.m_dProtectWidth", "10|15|20|25|30|35|40",
     &CBoardSetting::m_dProtectWidth, nullptr, nullptr, "%.0lf"},
    {"CAtypicalBoardParam//m_param.m_strBoardGrade", "C15|C20|C25|C30|C35|C40|C45|C50",
     nullptr, nullptr, &CBoardSetting::m_strBoardGrade, nullptr},
    {"CAtypicalBoardParam//m_param.m_strReinGrade", "HPB235|HRB335|HRB400|冷拉钢筋",
     nullptr, nullptr, &CBoardSetting::m_strReinGrade, nullptr},
    {"CAtypicalBoardParam//m_param.m_dPlusReinCoef", "0.85|0.9|1.0|1.1|1.2|1.3",
     &CBoardSetting::m_dPlusReinCoef, nullptr, nullptr, "%.2lf"},
    {"CAtypicalBoardParam//m_param.m_dMinusReinCoef", "0.85|0.9|1.0|1.1|1.2|1.3",
     &CBoardSetting::m_dMinusReinCoef, nullptr, nullptr, "%.2lf"},
    {"CAtypicalBoardParam//m_param.m_dReinMinDia", "6|8|10|12|14|16|18|20|22|25|28|32",
     &CBoardSetting::m_dReinMinDia, nullptr, nullptr, "%.0lf"},
    {"CAtypicalBoardParam//m_param.m_dReinMaxDis", "100|110|120|130|140|150|160|170|180|190|200|210|220|230|240|250|300",
     &CBoardSetting::m_dReinMaxDis, nullptr, nullptr, "%.0lf"},
    {"CAtypicalBoardParam//m_param.m_dColuReinMinRate", "0.15|0.25|0.3|0.35|0.4|自动计算",
     &CBoardSetting::m_dColuReinMinRate, nullptr, nullptr, "%.2lf"},
    {"CAtypicalBoardParam//m_param.m_strColuReinType", "光面钢筋|带肋钢筋",
     nullptr, nullptr, &CBoardSetting::m_strColuReinType, nullptr},
    {"CAtypicalBoardParam//m_param.m_dResultantForce", "15|20|25|30|35|40|45|50|55|60|65|70",
     &CBoardSetting::m_dResultantForce, nullptr, nullptr, "%.0lf"},
    {"CAtypicalBoardParam//m_param.m_dCrackWidth", "0.1|0.15|0.2|0.25|0.3",
     &CBoardSetting::m_dCrackWidth, nullptr, nullptr, "%.2lf"},
    {"CAtypicalBoardParam//m_param.m_dNaoDu", "", &CBoardSetting::m_dNaoDu, nullptr, nullptr, "%.2lf"},
    {"CAtypicalBoardParam//m_param.m_dLoadZuHe", "", &CBoardSetting::m_dLoadZuHe, nullptr, nullptr, "%.1lf"},
    {"CAtypicalBoardParam//m_param.m_dPlusWanJu", "", &CBoardSetting::m_dPlusWanJu, nullptr, nullptr, "%.1lf"},
    {"CAtypicalBoardParam//m_param.m_dMinusWanJu", "", &CBoardSetting::m_dMinusWanJu, nullptr, nullptr, "%.1lf"},
    {"CAtypicalBoardParam//m_param.m_nPouFenXianType", "1|2|3",
     nullptr, &CBoardSetting::m_nPouFenXianType, nullptr, "%d"},
    {"CAtypicalBoardParam//m_param.m_dBoxLength", "", &CBoardSetting::m_dBoxLength, nullptr, nullptr, "%.0lf"},
    {"CAtypicalBoardParam//m_param.m_dReinDir", "", &CBoardSetting::m_dReinDir, nullptr, nullptr, "%.1lf"},
    {"CAtypicalBoardParam//m_param.m_nCloudNum", "", nullptr, &CBoardSetting::m_nCloudNum, nullptr, "%d"},
};

const char* const kBoardCheckCaption = "QELT构件计算提示您";

namespace {

// The refusal of a number held in [dLower, dUpper] that is not, named by its label ("均布恒载") and
// the value as the slab holds it ("nan" too).
CString NumberRefusal(LPCTSTR lpszLabel, double dValue, double dLower, double dUpper)
{
    return StoredValueMessage(lpszLabel, StoredNumberText(dValue), StoredRangeBound(dLower, dUpper));
}

// A key of the slab's store from its rule's pattern, each '#' taking the next of the numbers.
CString KeyOfPattern(LPCTSTR lpszPattern, std::initializer_list<int> numbers)
{
    CString key, number;
    auto next = numbers.begin();
    for (const char* p = lpszPattern; *p; ++p) {
        if (*p == '#' && next != numbers.end()) {
            number.Format("%d", *next++);
            key += number;
        } else {
            key += *p;
        }
    }
    return key;
}

// The refusal of a value the slab holds by its key's rule ("线荷载2的荷载类型：存储的值“9”不可用，…"),
// the pattern's '#'s taking the numbers; "" where the rule takes it.
CString RuleRefusal(LPCTSTR lpszPattern, std::initializer_list<int> numbers, double dValue)
{
    const CString key = KeyOfPattern(lpszPattern, numbers);
    return CheckStoredValue(AtypicalBoardStoredRule(lpszPattern), qelt::host::StoredValue::FromDouble(dValue), key);
}

const int kLeastRatioRow = 11;
const char* const kAutomaticRatio = "自动计算";

// The texts a text row takes, as its rule gives them: the grades of the material tables, or its own list.
void AllowedTexts(int nRow, CStringArray& texts)
{
    StoredRuleChoices(SettingRowRule(nRow), texts);
}

BOOL IsWhole(double dValue)
{
    return dValue == std::floor(dValue);
}

// Whether a value lies in the row's range; FALSE with the row's message.
BOOL CheckRowValue(int nRow, double dValue, CString& strMessage)
{
    const BoardSettingRow& row = kBoardSettingRows[nRow];
    const STOREDRULE& rule = SettingRowRule(nRow);
    const double lower = rule.dLower, upper = rule.dUpper;
    if (nRow == kLeastRatioRow && dValue == 0.0)
        return TRUE;
    if (dValue >= lower && dValue <= upper && (!row.whole || IsWhole(dValue)))
        return TRUE;
    if (row.whole)
        strMessage.Format("%s应为%s到%s之间的整数", rule.lpszLabel, (LPCTSTR)ftos(lower), (LPCTSTR)ftos(upper));
    else if (nRow == kLeastRatioRow)
        strMessage.Format("%s应为%s,或在%s与%s之间", rule.lpszLabel, kAutomaticRatio, (LPCTSTR)ftos(lower),
                          (LPCTSTR)ftos(upper));
    else
        strMessage.Format("%s的%s", rule.lpszLabel, (LPCTSTR)RangeMessage(lower, upper));
    return FALSE;
}

BOOL CheckRowText(int nRow, const CString& strText, CString& strMessage)
{
    CStringArray texts;
    AllowedTexts(nRow, texts);
    CString list;
    for (int i = 0; i < texts.GetSize(); ++i) {
        if (texts[i] == strText)
            return TRUE;
        list += (i > 0 ? "、" : "") + texts[i];
    }
    strMessage.Format("%s应为%s之一", SettingRowRule(nRow).lpszLabel, (LPCTSTR)list);
    return FALSE;
}

// Whether a segment's bulge is one an arc drawn within the coordinate limits can have: a number, an
// arc rising at least kBoardLeastArcRise off its chord (or none), and past a half circle (|bulge| > 1,
// where the arc reaches about its diameter from its chord) a radius within kBoardCoordinateLimit. A
// bulge near an infinity stands for a whole circle on a chord of nothing, a radius far beyond any
// drawing; one near nothing for an arc that no drawing tells from its chord, whose radius no picture
// or mesh can take.
BOOL BulgeWithinLimit(const CBoardPolyline& poly, int nSegment)
{
    const double bulge = poly.GetBulge(nSegment);
    if (!std::isfinite(bulge))
        return FALSE;
    if (bulge != 0.0 && !(std::fabs(GetArcHeight(poly.GetChordLength(nSegment), bulge)) >= kBoardLeastArcRise))
        return FALSE;
    if (std::fabs(bulge) <= 1.0)
        return TRUE;
    const double halfSine = std::sin(2.0 * std::atan(std::fabs(bulge)));  // sin(θ/2), θ = 4·atan|bulge|
    return halfSine > 0.0 && poly.GetChordLength(nSegment) / (2.0 * halfSine) <= kBoardCoordinateLimit;
}

// The first shape's segment whose stored bulge no drawn arc has: FALSE with the refusal naming it.
BOOL CheckStoredBulges(const CBoardData& data, CString& strMessage)
{
    CString label, bound;
    bound.Format("0或弦高不小于%.2fmm、半径不大于%.0fmm的圆弧的凸度", kBoardLeastArcRise, kBoardCoordinateLimit);
    const auto check = [&](const CBoardPolyline& poly, const CString& strShape) {
        for (int i = 0; i < poly.GetCount(); ++i)
            if (!BulgeWithinLimit(poly, i)) {
                label.Format("%s第%d段的圆弧", (LPCTSTR)strShape, i + 1);
                strMessage = StoredValueMessage(label, StoredNumberText(poly.GetBulge(i)), bound);
                return FALSE;
            }
        return TRUE;
    };
    if (!check(data.m_BoardPoly, "板边"))
        return FALSE;
    CString shape;
    for (const BoardPolylineGroup& group : kBoardPolylineGroups) {
        const auto& polylines = data.*group.pList;
        for (int i = 0; i < polylines.GetSize(); ++i) {
            shape.Format("%s%d", group.lpszName, i + 1);
            if (!check(polylines[i], shape))
                return FALSE;
        }
    }
    return TRUE;
}

BOOL LoadWithinLimit(double dValue)
{
    return std::fabs(dValue) <= kBoardLoadLimit;  // also FALSE for not-a-number
}

// The stored kinds that no control of the pages can give: a hole or a local, line or trapezoid load
// of another kind than its own (a hole's support would not be read, the pages take
// the others for what they are not), and a load neither dead nor live (printed as live, analysed as
// dead). FALSE with the refusal of the first, naming it and the value.
// A vertex's column flag other than 0 or 1 is refused as well, and a hole's edge of another kind
// than a hole's.
BOOL CheckStoredKinds(const CBoardData& data, CString& strMessage)
{
    CString label, value;
    // A vertex's column, which the node list's 角柱 cell sets to 否 or 是 (a hole's vertex is never
    // one, its flag 0 as drawn).
    const auto columnsKnown = [&](const CBoardPolyline& poly, const CString& strShape) {
        for (int i = 0; i < poly.GetCount(); ++i) {
            const int column = poly.GetHasColu(i);
            if (column != 0 && column != 1) {
                label.Format("%s第%d点的角柱", (LPCTSTR)strShape, i + 1);
                value.Format("%d", column);
                strMessage = StoredValueMessage(label, value, "0（否）或1（是）");
                return FALSE;
            }
        }
        return TRUE;
    };
    if (!columnsKnown(data.m_BoardPoly, "板边"))
        return FALSE;
    CString hole;
    for (int h = 0; h < data.m_HoleArray.GetSize(); ++h) {
        const CBoardPolyline& poly = data.m_HoleArray[h];
        hole.Format("洞口%d", h + 1);
        if (!columnsKnown(poly, hole))
            return FALSE;
        for (int i = 0; i < poly.GetCount(); ++i) {
            if (poly.GetLineType(i) != SEGMENT_HOLE_EDGE) {
                label.Format("%s第%d段的边的类型", (LPCTSTR)hole, i + 1);
                value.Format("%d", poly.GetLineType(i));
                strMessage = StoredValueMessage(label, value, "3（洞口边）");
                return FALSE;
            }
        }
    }
    for (int i = 0; i < data.m_MassLoadArray.GetSize(); ++i) {
        strMessage = RuleRefusal("CAtypicalBoardParam/m_MassLoadArray#m_LaodType", {i}, data.m_MassLoadArray[i].GetLoadType());
        if (!strMessage.IsEmpty())
            return FALSE;
    }
    CString pattern;
    for (const BoardPolylineGroup& group : kBoardPolylineGroups) {
        const auto& polylines = data.*group.pList;
        for (int i = 0; i < polylines.GetSize(); ++i) {
            strMessage.Empty();
            if (polylines[i].GetBoardType() != group.nKind) {
                label.Format("%s%d的类型", group.lpszName, i + 1);
                value.Format("%d", polylines[i].GetBoardType());
                strMessage = StoredValueMessage(label, value, StoredNamedWholeBound(group.nKind, &group.lpszName, 1));
            } else if (group.nKind != BOARD_HOLE) {
                pattern.Format("CAtypicalBoardParam/%s#/m_LoadType", group.lpszKey);
                strMessage = RuleRefusal(pattern, {i}, polylines[i].GetLoadType());
            }
            if (!strMessage.IsEmpty())
                return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

const STOREDRULE& SettingRowRule(int nRow)
{
    return AtypicalBoardStoredRule(kBoardSettingRows[nRow].key);
}

CString FormatSettingRow(const CBoardSetting& setting, int nRow)
{
    const BoardSettingRow& r = kBoardSettingRows[nRow];
    CString text;
    if (r.number)
        text.Format(r.format, setting.*r.number);
    else if (r.whole)
        text.Format(r.format, setting.*r.whole);
    else
        text = setting.*r.text;
    return text;
}

const void* SettingRowField(const CBoardSetting& setting, int nRow)
{
    const BoardSettingRow& r = kBoardSettingRows[nRow];
    if (r.number)
        return &(setting.*r.number);
    if (r.whole)
        return &(setting.*r.whole);
    return &(setting.*r.text);
}

BOOL StoreSettingText(CBoardSetting& setting, int nRow, const CString& strText, CString& strMessage)
{
    if (nRow < 0 || nRow >= kBoardSettingRowCount)
        return FALSE;
    const BoardSettingRow& row = kBoardSettingRows[nRow];
    if (row.text) {
        if (!CheckRowText(nRow, strText, strMessage))
            return FALSE;
        setting.*row.text = strText;
        return TRUE;
    }
    double value = 0.0;
    if (nRow == kLeastRatioRow && strText == kAutomaticRatio)
        value = 0.0;
    else if (!CheckDouble(strText, value, 1e308, -1e308))
        value = std::nan("");  // no number: refused with the range below
    if (!CheckRowValue(nRow, value, strMessage))
        return FALSE;
    if (row.whole)
        setting.*row.whole = static_cast<int>(value);
    else
        setting.*row.number = value;
    return TRUE;
}

BOOL ReadCellNumber(CEditCmbList& list, int nRow, int nColumn, double dLower, double dUpper, double& dValue)
{
    if (CheckDouble(list.GetItemText(nRow, nColumn), dValue, dUpper, dLower))
        return TRUE;
    list.GetParent()->MessageBox(RangeMessage(dLower, dUpper), kBoardCheckCaption, MB_OK | MB_ICONWARNING);
    return FALSE;
}

namespace {

// A support code that is none of the node and hole lists' 支座类型 items: FALSE with its refusal,
// naming the outline's segment or the hole by its key's rule, the value and the codes of the items.
BOOL CheckStoredSupports(const CBoardData& data, CString& strMessage)
{
    CStringArray items;
    CBoardNodeList::FillSupportChoices(items);
    CString bound, item;
    for (int i = 0; i < items.GetSize(); ++i) {
        item.Format("%d（%s）", i, (LPCTSTR)items[i]);
        bound += (i == 0 ? "" : i + 1 < items.GetSize() ? "、" : "或") + item;
    }
    const auto refuse = [&](const CString& strLabel, int nValue) {
        CString value;
        value.Format("%d", nValue);
        strMessage = StoredValueMessage(strLabel, value, bound);
        return FALSE;
    };
    const auto known = [](int nSupport) { return nSupport >= EDGE_SIMPLE && nSupport <= EDGE_FREE; };
    CString label;
    for (int i = 0; i < data.m_BoardPoly.GetCount(); ++i)
        if (!known(data.m_BoardPoly.GetLineType(i))) {
            label.Format("板边第%d段的支座类型", i + 1);
            return refuse(label, data.m_BoardPoly.GetLineType(i));
        }
    for (int i = 0; i < data.m_HoleArray.GetSize(); ++i)
        if (!known(data.m_HoleArray[i].m_nHoleSupport)) {
            const char* const pattern = "CAtypicalBoardParam/m_HoleArray#/m_nHoleSupport";
            return refuse(StoredRuleLabel(AtypicalBoardStoredRule(pattern), KeyOfPattern(pattern, {i})),
                          data.m_HoleArray[i].m_nHoleSupport);
        }
    return TRUE;
}

// The first coordinate of a point load or a vertex of the outline, a hole or a load past the
// drawing's limits (or no number): FALSE with its refusal, named by its key's rule (which point of
// which record) with the value as the slab holds it.
BOOL CheckStoredPoints(const CBoardData& data, CString& strMessage)
{
    // The key's pattern as its rule gives it: '#' for the record's and the point's numbers, then the axis.
    const auto refused = [&](const char* lpszPattern, int nFirst, int nSecond, const AcGePoint3d& point) {
        for (const auto& [axis, value] : {std::pair<const char*, double>{"x", point.x}, {"y", point.y}}) {
            if (std::fabs(value) <= kBoardCoordinateLimit)  // FALSE for not-a-number too
                continue;
            const CString pattern = CString(lpszPattern) + "/" + axis;
            const STOREDRULE& rule = AtypicalBoardStoredRule(pattern);
            strMessage = NumberRefusal(StoredRuleLabel(rule, KeyOfPattern(pattern, {nFirst, nSecond})), value,
                                       rule.dLower, rule.dUpper);
            return TRUE;
        }
        return FALSE;
    };
    for (int i = 0; i < data.m_MassLoadArray.GetSize(); ++i)
        if (refused("CAtypicalBoardParam/m_MassLoadArray#m_MassPt", i, 0, data.m_MassLoadArray[i].GetMassPt()))
            return FALSE;
    for (int j = 0; j < data.m_BoardPoly.GetCount(); ++j)
        if (refused("CAtypicalBoardParam/m_BoardPolym_StretchPtArray#", j, 0, data.m_BoardPoly.GetPoint(j)))
            return FALSE;
    CString pattern;
    for (const BoardPolylineGroup& group : kBoardPolylineGroups) {
        const auto& polylines = data.*group.pList;
        pattern.Format("CAtypicalBoardParam/%s#m_StretchPtArray#", group.lpszKey);
        for (int i = 0; i < polylines.GetSize(); ++i)
            for (int j = 0; j < polylines[i].GetCount(); ++j)
                if (refused(pattern, i, j, polylines[i].GetPoint(j)))
                    return FALSE;
    }
    return TRUE;
}

const char* const kTrapezoidWidthKey = "CAtypicalBoardParam/m_TrapLoadArray#/m_LoadWidth";

// The refusal of trapezoid load i, 满布 but not lying between its ends: the first of its points off
// the outline, by its key's rule, where the load's length says 满布 as choosing it does; else its
// 分布长度, with the length its points give.
CString FullWidthRefusal(const CBoardPolyline& load, int i, const CBoardPolyline& outline)
{
    const int j = load.GetLoadWidth() == kChosenFullWidth ? FirstTrapezoidPointOffTheOutline(load, outline) : -1;
    if (j >= 0) {
        const CString pattern =
            CString("CAtypicalBoardParam/m_TrapLoadArray#m_StretchPtArray#/") + (load.m_strXorY == kLoadAlongX ? "x" : "y");
        return StoredValueMessage(StoredRuleLabel(AtypicalBoardStoredRule(pattern), KeyOfPattern(pattern, {i, j})),
                                  StoredNumberText(Along(load, load.GetPoint(j))), "板边上一点的坐标，满布时两点应在板边上");
    }
    CString bound;
    bound.Format("%s（两点之间的长度），满布时两点应在板边上", (LPCTSTR)ftos(TrapezoidLength(load)));
    return StoredValueMessage(StoredRuleLabel(AtypicalBoardStoredRule(kTrapezoidWidthKey), KeyOfPattern(kTrapezoidWidthKey, {i})),
                              StoredNumberText(load.GetLoadWidth()), bound);
}

// The refusal of trapezoid load i whose two points lie on no line along X or Y: the coordinate of
// its second point that, typed as its first's, puts the load along the other axis (the nearer one).
// Drawing never gives one; its direction, 底边距离 and 分布长度 would say nothing of its slope.
CString SlopedTrapezoidRefusal(const CBoardPolyline& load, int i)
{
    const AcGePoint3d a = load.GetPoint(0), b = load.GetPoint(1);
    const BOOL bAlongY = std::fabs(b.x - a.x) <= std::fabs(b.y - a.y);
    const CString pattern = CString("CAtypicalBoardParam/m_TrapLoadArray#m_StretchPtArray#/") + (bAlongY ? "x" : "y");
    CString bound;
    bound.Format("%s（第1点的%s坐标）：梯形荷载的两点应在X向或Y向的一条直线上，可删除该荷载后重新绘制",
                 (LPCTSTR)ftos(bAlongY ? a.x : a.y), bAlongY ? "X" : "Y");
    return StoredValueMessage(StoredRuleLabel(AtypicalBoardStoredRule(pattern), KeyOfPattern(pattern, {i, 1})),
                              StoredNumberText(bAlongY ? b.x : b.y), bound);
}

}  // namespace

BOOL CheckBoardInputValues(const CBoardSetting& setting, const CBoardData& data, CString& strMessage)
{
    for (int nRow = 0; nRow < kBoardSettingRowCount; ++nRow) {
        const BoardSettingRow& row = kBoardSettingRows[nRow];
        const BOOL ok = row.text     ? CheckRowText(nRow, setting.*row.text, strMessage)
                        : row.whole ? CheckRowValue(nRow, setting.*row.whole, strMessage)
                                    : CheckRowValue(nRow, setting.*row.number, strMessage);
        if (!ok)
            return FALSE;
    }
    // The thickness and the uniform loads, whose boxes refuse a typed value out of range: one here
    // came from the store, and is named as its rule names it on every page.
    for (const auto& [key, value] : {std::pair<LPCTSTR, double>{"CAtypicalBoardParam//m_param.m_nBoardWidth", setting.m_nBoardWidth},
                                     {"CAtypicalBoardParam//m_param.m_EverLoadVal", setting.m_EverLoadVal},
                                     {"CAtypicalBoardParam//m_param.m_ActLoadVal", setting.m_ActLoadVal}}) {
        strMessage = CheckStoredValue(AtypicalBoardStoredRule(key), qelt::host::StoredValue::FromDouble(value), key);
        if (!strMessage.IsEmpty())
            return FALSE;
    }
    if (!(setting.m_dResultantForce < setting.m_nBoardWidth)) {
        strMessage = "合力点As(mm)应小于板厚";
        return FALSE;
    }
    if (!CheckStoredSupports(data, strMessage) || !CheckStoredKinds(data, strMessage) ||
        !CheckStoredPoints(data, strMessage))
        return FALSE;
    // A point load's value, named by its load.
    for (int i = 0; i < data.m_MassLoadArray.GetSize(); ++i) {
        const double value = data.m_MassLoadArray[i].m_LoadVal;
        if (LoadWithinLimit(value))
            continue;
        CString label;
        label.Format("集中荷载%d的荷载值", i + 1);
        strMessage = NumberRefusal(label, value, -kBoardLoadLimit, kBoardLoadLimit);
        return FALSE;
    }
    if (!CheckStoredBulges(data, strMessage))
        return FALSE;
    // A local, line or trapezoid load's value at each of its points, named by its load and point.
    for (const BoardPolylineGroup& group : kBoardPolylineGroups) {
        const auto& polylines = data.*group.pList;
        for (int i = 0; group.nKind != BOARD_HOLE && i < polylines.GetSize(); ++i) {
            const CArray<double, double>& values = polylines[i].m_LoadValArray;
            for (int k = 0; k < values.GetSize(); ++k) {
                if (LoadWithinLimit(values[k]))
                    continue;
                CString label;
                label.Format("%s%d第%d点的荷载值", group.lpszName, i + 1, k + 1);
                strMessage = NumberRefusal(label, values[k], -kBoardLoadLimit, kBoardLoadLimit);
                return FALSE;
            }
        }
    }
    // A trapezoid load's 分布长度 (negative: 满布) and, where it does not span the full width, its
    // 底边距离: cells typed as the person places the load. One 满布 lies between its ends, as choosing
    // 满布 puts it: else what is shown and printed as 满布 is not what is calculated. With the 满布 that
    // choosing it gives (-1), the point off the outline is named; with any other negative length, no
    // cell gave it, and its cell is named with the length its points give.
    for (int i = 0; i < data.m_TrapLoadArray.GetSize(); ++i) {
        const CBoardPolyline& load = data.m_TrapLoadArray[i];
        if (load.GetCount() == 2 && TrapezoidDirection(load.GetPoint(0), load.GetPoint(1)).IsEmpty()) {
            strMessage = SlopedTrapezoidRefusal(load, i);
            return FALSE;
        }
        strMessage = RuleRefusal(kTrapezoidWidthKey, {i}, load.GetLoadWidth());
        if (strMessage.IsEmpty() && !load.SpansFullWidth())
            strMessage = RuleRefusal("CAtypicalBoardParam/m_TrapLoadArray#/m_dBottomDis", {i}, load.m_dBottomDis);
        if (strMessage.IsEmpty() && load.SpansFullWidth() && load.GetCount() == 2 && !TrapezoidReachesItsEnds(load))
            strMessage = FullWidthRefusal(load, i, data.m_BoardPoly);
        if (!strMessage.IsEmpty())
            return FALSE;
    }
    return TRUE;
}
