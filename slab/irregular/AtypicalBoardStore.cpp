// The irregular slab's stored parameters: flat keys under the prefix, each appended to it as it is.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/ParamExchange.h"
#include "framework/StoredRule.h"
#include "host/Store.h"
#include "host/VuskSave.h"
#include "slab/irregular/AtypicalBoardLineLoadDlg.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardInputRanges.h"
#include "slab/irregular/PlaneGeometry.h"

namespace {

CString IndexedKey(const CString& strPrefix, LPCTSTR lpszName, int nIndex)
{
    CString strKey;
    strKey.Format("%s%s%d", static_cast<LPCTSTR>(strPrefix), lpszName, nIndex);
    return strKey;
}

// The store marked damaged, the first damage told.
void NoteDamage(const CString& strWhat, BOOL& bDamaged, CString& strDamage)
{
    if (!bDamaged)
        strDamage = strWhat;
    bDamaged = TRUE;
}

// Whether the store holds a value under the key, of any kind; nothing is reported (the element's
// own read names a value it cannot take).
BOOL KeyStored(const CString& strKey)
{
    return qelt::host::IsStoreOpen() &&
           qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(strKey)).has_value();
}

// A stored element count of the list at pList, held against the store: the key of the last element
// must be there (found by the probe), so that a damaged count costs one look-up rather than one per
// element it claims. Such a count, or a negative one, reads 0 and marks the store damaged, the first
// one named by its label; one that could not be read stays refused on the list. Both go with the
// slab when the defaults are restored.
template <typename Probe>
int ReadCount(const CString& strKey, const void* pList, Probe lastElementStored, const CString& strLabel,
              BOOL& bDamaged, CString& strDamage)
{
    int nCount = 0;
    CVuskSave::GetValue(strKey, nCount, 0);
    qelt::host::NoteFieldMoved(&nCount, pList);
    if (nCount == 0)
        return 0;
    if (nCount < 0 || !lastElementStored(nCount - 1)) {
        CString strWhat;
        if (nCount < 0)
            strWhat.Format("%s为%d，应不小于0", (LPCTSTR)strLabel, nCount);
        else
            strWhat.Format("%s为%d，但第%d项没有保存", (LPCTSTR)strLabel, nCount, nCount);
        NoteDamage(strWhat, bDamaged, strDamage);
        return 0;
    }
    return nCount;
}

// Adds an element read into a copy of its own: a stored value of it that could not be read stays
// refused on the element in the list, where typing into its row lifts it.
template <class TYPE>
void AddRead(CArray<TYPE, const TYPE&>& arr, const TYPE& element)
{
    const int nIndex = arr.Add(element);
    qelt::host::NoteFieldsMoved(&element, &arr[nIndex], sizeof(TYPE));
}

// A polyline's list, read whole. One stored as another kind is refused with the list itself as the
// field that took its default, so that the refusal goes with its polyline: with the slab on
// "恢复默认", with a hole or a load that is deleted.
template <class TYPE>
void ReadList(const CString& strKey, CArray<TYPE, TYPE>& arrValues)
{
    if (!CVuskSave::GetValue(strKey, arrValues) && qelt::host::IsStoreOpen())
        qelt::host::NoteDefaultTaken(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(strKey),
                                     qelt::host::StoredValue{}, &arrValues);
}

// A result that no box shows, by its key's rule: the slab works it out anew as it reads the store or
// never reads it (an outline's or a hole's load values, side and width), so that whatever the store
// holds there, of any kind, refuses nothing.
void ForgetResult(const CString& strKey)
{
    const STOREDRULE* pRule = FindStoredRule(strKey);
    if (pRule && pRule->nSort == STORED_RESULT && qelt::host::IsStoreOpen())
        qelt::host::ForgetUnreadStoredValue(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(strKey));
}

// A point's coordinate stored as another kind than a number is no place: it reads as not a number,
// which its cell shows empty and the input check refuses, rather than as the default 0 nobody typed.
// That is the default its field took, so that storing it keeps the store's value refused; a number
// typed in its place replaces it.
void MarkUnreadCoordinates(const CString& strPrefix, AcGePoint3d& point)
{
    if (!qelt::host::IsStoreOpen())
        return;
    for (const auto& [axis, coordinate] : {std::pair<LPCTSTR, double*>{"/x", &point.x}, {"/y", &point.y}}) {
        const CString strKey = strPrefix + axis;
        const std::optional<qelt::host::StoredValue> stored =
            qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(strKey));
        if (stored && !stored->ToDouble()) {
            *coordinate = std::nan("");
            qelt::host::NoteDefaultTaken(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(strKey),
                                         qelt::host::StoredValue::FromDouble(*coordinate), coordinate);
        }
    }
}

// Whether every coordinate of the polyline's points is a number.
BOOL PointsAreNumbers(const CBoardPolyline& poly)
{
    for (int j = 0; j < poly.GetCount(); ++j) {
        const AcGePoint3d point = poly.GetPoint(j);
        if (std::isnan(point.x) || std::isnan(point.y))
            return FALSE;
    }
    return TRUE;
}

// What a load keeps beside its points and values, as its points and kind give it: its segments
// take its dead or live kind, its vertices hold no column, and what only another kind of load has
// is as a load drawn of this kind holds it. A line load's 分布宽度 is the length between its
// points (along them, should a store give it more than two); a trapezoid load runs along X or Y as
// its points lie (its ends, WorkOutTrapezoidEnds, once the outline is read), its points in the order
// of its direction short of the full width (one 满布 once the outline is read).
void WorkOutLoad(CBoardPolyline& poly, int nKind)
{
    const int nCount = poly.GetCount();
    poly.m_LineTypeArray.SetSize(nCount);
    poly.m_HasColuArray.SetSize(nCount);
    for (int j = 0; j < nCount; ++j) {
        poly.m_LineTypeArray[j] = poly.m_LoadType;
        poly.m_HasColuArray[j] = 0;
    }
    const CBoardPolyline drawn;
    // A line or trapezoid load is straight, as drawing it makes it: no cell shows or takes an arc.
    if (nKind == BOARD_LINE_LOAD || nKind == BOARD_TRAP_LOAD) {
        poly.m_BulgeArray.RemoveAll();
        for (int j = 0; j < nCount; ++j)
            poly.m_BulgeArray.Add(0.0);
        poly.WorkOutLengths();
    }
    if (nKind == BOARD_TRAP_LOAD) {
        poly.m_strXorY = nCount == 2 ? TrapezoidDirection(poly.GetPoint(0), poly.GetPoint(1)) : drawn.m_strXorY;
        if (!poly.SpansFullWidth())
            OrderTrapezoidPoints(poly);
        return;
    }
    poly.m_strXorY = drawn.m_strXorY;
    poly.m_dBottomDis = drawn.m_dBottomDis;
    poly.m_ptLeft = drawn.m_ptLeft;
    poly.m_ptRight = drawn.m_ptRight;
    poly.m_LoadWidth = drawn.m_LoadWidth;
    if (nKind == BOARD_LINE_LOAD) {
        poly.m_LoadWidth = 0.0;
        for (int j = 0; j + 1 < nCount; ++j)
            poly.m_LoadWidth += GetDistance(poly.GetPoint(j), poly.GetPoint(j + 1));
    }
}

// A trapezoid load's ends, between which it may span the slab: the outline's crossings with its line
// nearest beyond its points (a point on the outline is its own end), as drawing it found them; where
// the line meets no edge on a side, its own points, its start less its 底边距离, as it was drawn. One
// spanning the slab (满布) is placed by no 底边距离 typed: the distance from its end is its start's.
// Short of the full width, its 分布长度 is what its points give (a stored one out of range is kept for
// the input check to refuse, as its sign tells 满布), and so is its 底边距离 where the outline gives
// the end it counts from.
void WorkOutTrapezoidEnds(const CString& strPrefix, CBoardPolyline& load, const CBoardPolyline& outline)
{
    if (load.GetCount() != 2)
        return;
    // One 满布 is ordered as the others were once both its points lie on the outline (a point off it
    // is named by its own number).
    if (load.SpansFullWidth() && FirstTrapezoidPointOffTheOutline(load, outline) < 0)
        OrderTrapezoidPoints(load);
    // A millionth of a millimetre: a point that near an edge lies on it.
    constexpr double kOnEdge = 1e-6;
    const AcGePoint3d a = load.GetPoint(0), b = load.GetPoint(1);
    const double low = std::min(Along(load, a), Along(load, b)), high = std::max(Along(load, a), Along(load, b));
    const auto inRange = [](double dValue) { return std::fabs(dValue) <= kBoardCoordinateLimit; };
    AcGePoint3d start, end;
    const BOOL bEnds = FindTrapezoidEnds(load, outline, low + kOnEdge, high - kOnEdge, start, end);
    if (bEnds) {
        load.m_ptLeft = start;
        load.m_ptRight = end;
    } else {
        load.m_ptLeft = a;
        load.m_ptRight = b;
        if (!load.SpansFullWidth() && inRange(load.m_dBottomDis))
            (load.m_strXorY == kLoadAlongX ? load.m_ptLeft.x : load.m_ptLeft.y) -= load.m_dBottomDis;
    }
    load.m_ptLeft.z = load.m_ptRight.z = 0.0;
    if (!load.SpansFullWidth()) {
        // A 分布长度 stored of another kind tells no 满布 apart: it is refused as the reader named it;
        // points that are no numbers or lie past the range give none (the stored one stays, and the
        // point is what is refused).
        const std::optional<qelt::host::StoredValue> width =
            qelt::host::IsStoreOpen() ? qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters,
                                                                    static_cast<LPCTSTR>(strPrefix + "/m_LoadWidth"))
                                      : std::nullopt;
        if (PointsAreNumbers(load) && inRange(load.m_LoadWidth) && inRange(TrapezoidLength(load)) &&
            (!width || width->ToDouble()))
            load.m_LoadWidth = TrapezoidLength(load);
        if (!bEnds)
            return;
    }
    const double bottom = Along(load, a) - Along(load, load.m_ptLeft);
    load.m_dBottomDis = std::fabs(bottom) < kOnEdge ? 0.0 : bottom;
    if (qelt::host::IsStoreOpen())
        qelt::host::ForgetUnreadStoredValue(qelt::host::StoreSpace::Parameters,
                                            static_cast<LPCTSTR>(strPrefix + "/m_dBottomDis"));
}

}  // namespace

void CAtypicalBoardParam::ExchangeSettings(const CString& strPrefix, BOOL bSave)
{
    CParamExchange px(strPrefix, bSave);
    px.Exchange("/m_nBoardLineType", m_nBoardLineType);
    px.Exchange("/m_nBoardType", m_nBoardType);
    px.Exchange("/m_nLoadType", m_nLoadType);
    px.Exchange("/m_dDefaultLoad", m_dDefaultLoad);
    px.Exchange("/m_dMassLoad", m_dMassLoad);
    px.Exchange("/m_dLocalLoad", m_dLocalLoad);
    px.Exchange("/m_dLineLoad", m_dLineLoad);
    px.Exchange("/m_dTrapLoadP1", m_dTrapLoadP1);
    px.Exchange("/m_dTrapLoadP2", m_dTrapLoadP2);
    px.Exchange("/m_nMassOrPart", m_nMassOrPart);
    px.Exchange("/m_nLineOrTrap", m_nLineOrTrap);
    px.Exchange("/m_bIsAutoCalSelfH", m_bIsAutoCalSelfH);
    px.Exchange("/m_strBoardCode", m_strBoardCode);

    px.Exchange("/m_param.m_dActLoadCoef", m_param.m_dActLoadCoef);
    px.Exchange("/m_param.m_dPreEverCoef", m_param.m_dPreEverCoef);
    px.Exchange("/m_param.m_dProtectWidth", m_param.m_dProtectWidth);
    px.Exchange("/m_param.m_strBoardGrade", m_param.m_strBoardGrade);
    px.Exchange("/m_param.m_strReinGrade", m_param.m_strReinGrade);
    px.Exchange("/m_param.m_dPlusReinCoef", m_param.m_dPlusReinCoef);
    px.Exchange("/m_param.m_dMinusReinCoef", m_param.m_dMinusReinCoef);
    px.Exchange("/m_param.m_dReinMinDia", m_param.m_dReinMinDia);
    px.Exchange("/m_param.m_dReinMaxDis", m_param.m_dReinMaxDis);
    px.Exchange("/m_param.m_dColuReinMinRate", m_param.m_dColuReinMinRate);
    px.Exchange("/m_param.m_strColuReinType", m_param.m_strColuReinType);
    px.Exchange("/m_param.m_dResultantForce", m_param.m_dResultantForce);
    px.Exchange("/m_param.m_dCrackWidth", m_param.m_dCrackWidth);
    px.Exchange("/m_param.m_dNaoDu", m_param.m_dNaoDu);
    px.Exchange("/m_param.m_dLoadZuHe", m_param.m_dLoadZuHe);
    px.Exchange("/m_param.m_dPlusWanJu", m_param.m_dPlusWanJu);
    px.Exchange("/m_param.m_dMinusWanJu", m_param.m_dMinusWanJu);
    px.Exchange("/m_param.m_nPouFenXianType", m_param.m_nPouFenXianType);
    px.Exchange("/m_param.m_dBoxLength", m_param.m_dBoxLength);
    px.Exchange("/m_param.m_dReinDir", m_param.m_dReinDir);
    px.Exchange("/m_param.m_nBoardWidth", m_param.m_nBoardWidth);
    px.Exchange("/m_param.m_EverLoadVal", m_param.m_EverLoadVal);
    px.Exchange("/m_param.m_ActLoadVal", m_param.m_ActLoadVal);
    px.Exchange("/m_param.m_nCloudNum", m_param.m_nCloudNum);
    // The two factors the settings grid edits as well; an older store without them keeps the
    // values the object holds.
    px.Exchange("/m_param.m_dEverLoadCoef", m_param.m_dEverLoadCoef);
    px.Exchange("/m_param.m_dImportCoef", m_param.m_dImportCoef);
}

BOOL CAtypicalBoardParam::WriteParam(const CString& strPrefix)
{
    BOOL bResult = CVuskParam::WriteParam(strPrefix);
    ExchangeSettings(strPrefix, TRUE);
    WriteBoardData(strPrefix, m_BoardData);
    return bResult & 1;
}

BOOL CAtypicalBoardParam::ReadParam(const CString& strPrefix)
{
    BOOL bResult = CVuskParam::ReadParam(strPrefix);
    ExchangeSettings(strPrefix, FALSE);
    // The stored slab replaces the one held, rather than adding its holes and loads to it.
    m_BoardData.Reset();
    m_bStoreDamaged = FALSE;
    m_strStoreDamage.Empty();
    ReadBoardData(strPrefix, m_BoardData);
    // Results are not stored: a slab read back has none until it is calculated again.
    m_bModified = 1;
    return bResult & 1;
}

void CAtypicalBoardParam::WriteBoardData(const CString& strPrefix, const CBoardData& data)
{
    for (const BoardPolylineGroup& group : kBoardPolylineGroups) {
        const auto& polylines = data.*group.pList;
        for (int i = 0; i < polylines.GetSize(); ++i)
            WritePolyline(IndexedKey(strPrefix, group.lpszKey, i), polylines[i]);
        CVuskSave::SetValue(strPrefix + group.lpszKey + "Size", static_cast<int>(polylines.GetSize()));
    }
    WritePolyline(strPrefix + "m_BoardPoly", data.m_BoardPoly);
    CVuskSave::SetValue(strPrefix + "m_HasBoard", data.m_HasBoard);
    for (int i = 0; i < data.m_MassLoadArray.GetSize(); ++i)
        WriteMassLoad(IndexedKey(strPrefix, "m_MassLoadArray", i), data.m_MassLoadArray[i]);
    CVuskSave::SetValue(strPrefix + "m_MassLoadArraySize", static_cast<int>(data.m_MassLoadArray.GetSize()));
}

void CAtypicalBoardParam::ReadBoardData(const CString& strPrefix, CBoardData& data)
{
    for (const BoardPolylineGroup& group : kBoardPolylineGroups) {
        auto& polylines = data.*group.pList;
        const int nCount = ReadCount(
            strPrefix + group.lpszKey + "Size", &polylines,
            [&](int i) { return KeyStored(IndexedKey(strPrefix, group.lpszKey, i) + "m_StretchPtArraySize"); },
            CString(group.lpszName) + "的个数", m_bStoreDamaged, m_strStoreDamage);
        for (int i = 0; i < nCount; ++i) {
            CBoardPolyline poly;
            CString strName;
            strName.Format("%s%d", group.lpszName, i + 1);
            ReadPolyline(IndexedKey(strPrefix, group.lpszKey, i), poly, group.nKind, strName);
            AddRead(polylines, poly);
        }
    }
    ReadPolyline(strPrefix + "m_BoardPoly", data.m_BoardPoly, BOARD_OUTLINE, "板边");
    for (int i = 0; i < data.m_TrapLoadArray.GetSize(); ++i)
        WorkOutTrapezoidEnds(IndexedKey(strPrefix, "m_TrapLoadArray", i), data.m_TrapLoadArray[i], data.m_BoardPoly);
    // The slab has its outline once the outline is drawn, which stores its points: the stored flag
    // is not read.
    data.m_HasBoard = data.m_BoardPoly.GetCount() > 0 ? 1 : 0;
    const int nLoads = ReadCount(
        strPrefix + "m_MassLoadArraySize", &data.m_MassLoadArray,
        [&](int i) { return KeyStored(IndexedKey(strPrefix, "m_MassLoadArray", i) + "m_MassPt/x"); }, "集中荷载的个数",
        m_bStoreDamaged, m_strStoreDamage);
    for (int i = 0; i < nLoads; ++i) {
        CMassLoad load;
        ReadMassLoad(IndexedKey(strPrefix, "m_MassLoadArray", i), load);
        AddRead(data.m_MassLoadArray, load);
    }
}

void CAtypicalBoardParam::WritePolyline(const CString& strPrefix, const CBoardPolyline& poly)
{
    for (int j = 0; j < poly.GetCount(); ++j)
        WritePoint(IndexedKey(strPrefix, "m_StretchPtArray", j), poly.m_StretchPtArray[j]);
    WritePoint(strPrefix + "m_ptLeft", poly.m_ptLeft);
    WritePoint(strPrefix + "m_ptRight", poly.m_ptRight);
    CVuskSave::SetValue(strPrefix + "m_StretchPtArraySize", poly.GetCount());
    CVuskSave::SetValue(strPrefix + "/m_BulgeArray", poly.m_BulgeArray);
    CVuskSave::SetValue(strPrefix + "/m_DisArray", poly.m_DisArray);
    CVuskSave::SetValue(strPrefix + "/m_LineDisArray", poly.m_LineDisArray);
    CVuskSave::SetValue(strPrefix + "/m_LineTypeArray", poly.m_LineTypeArray);
    CVuskSave::SetValue(strPrefix + "/m_HasColuArray", poly.m_HasColuArray);
    CVuskSave::SetValue(strPrefix + "/m_BoardType", poly.m_BoardType);
    CVuskSave::SetValue(strPrefix + "/m_LoadType", poly.m_LoadType);
    CVuskSave::SetValue(strPrefix + "/m_LoadValArray", poly.m_LoadValArray);
    CVuskSave::SetValue(strPrefix + "/m_LoadWidth", poly.m_LoadWidth);
    CVuskSave::SetValue(strPrefix + "/m_IsClosed", poly.m_IsClosed);
    CVuskSave::SetValue(strPrefix + "/m_dBottomDis", poly.m_dBottomDis);
    CVuskSave::SetValue(strPrefix + "/m_strXorY", poly.m_strXorY);
    if (poly.m_BoardType == BOARD_HOLE)
        CVuskSave::SetValue(strPrefix + "/m_nHoleSupport", poly.m_nHoleSupport);
}

void CAtypicalBoardParam::ReadPolyline(const CString& strPrefix, CBoardPolyline& poly, int nKind, LPCTSTR lpszName)
{
    const CString strLabel = CString(lpszName) + "的点数";
    const CString strCountKey = strPrefix + "m_StretchPtArraySize";
    BOOL bCountDamaged = FALSE;
    CString strCountDamage;
    const int nCount = ReadCount(
        strCountKey, &poly.m_StretchPtArray,
        [&](int j) { return KeyStored(IndexedKey(strPrefix, "m_StretchPtArray", j) + "/x"); }, strLabel, bCountDamaged,
        strCountDamage);
    // A hole's or a load's count that its points do not have leaves it without points: the refusal
    // goes with the record (its one row's menu deletes it); the outline's stands with the slab.
    const std::optional<qelt::host::StoredValue> storedCount =
        bCountDamaged && nKind != BOARD_OUTLINE && qelt::host::IsStoreOpen()
            ? qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(strCountKey))
            : std::nullopt;
    if (storedCount)
        qelt::host::NoteRefusedStoredValue(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(strCountKey),
                                           *storedCount, &poly.m_StretchPtArray,
                                           static_cast<LPCTSTR>(CString(kStoreDamageText) + "：" + strCountDamage));
    else if (bCountDamaged)
        NoteDamage(strCountDamage, m_bStoreDamaged, m_strStoreDamage);
    poly.m_StretchPtArray.removeAll();
    for (int j = 0; j < nCount; ++j) {
        AcGePoint3d point;
        const CString strPoint = IndexedKey(strPrefix, "m_StretchPtArray", j);
        ReadPoint(strPoint, point);
        MarkUnreadCoordinates(strPoint, point);
        poly.m_StretchPtArray.append(point);
        // The points move with their line as a whole (NoteTypedPoints): an unreadable coordinate stays
        // refused with the line's points until a number is typed in its place, its vertex or line is
        // deleted or the slab discarded.
        qelt::host::NoteFieldsGathered(&point, sizeof point, &poly.m_StretchPtArray);
    }
    ReadPoint(strPrefix + "m_ptLeft", poly.m_ptLeft);
    ReadPoint(strPrefix + "m_ptRight", poly.m_ptRight);
    ReadList(strPrefix + "/m_BulgeArray", poly.m_BulgeArray);
    ReadList(strPrefix + "/m_DisArray", poly.m_DisArray);
    ReadList(strPrefix + "/m_LineDisArray", poly.m_LineDisArray);
    ReadList(strPrefix + "/m_LineTypeArray", poly.m_LineTypeArray);
    ReadList(strPrefix + "/m_HasColuArray", poly.m_HasColuArray);
    CVuskSave::GetValue(strPrefix + "/m_BoardType", poly.m_BoardType, 0);
    CVuskSave::GetValue(strPrefix + "/m_LoadType", poly.m_LoadType, 0);
    ReadList(strPrefix + "/m_LoadValArray", poly.m_LoadValArray);
    CVuskSave::GetValue(strPrefix + "/m_LoadWidth", poly.m_LoadWidth, 0.0);
    CVuskSave::GetValue(strPrefix + "/m_IsClosed", poly.m_IsClosed, 0);
    CVuskSave::GetValue(strPrefix + "/m_dBottomDis", poly.m_dBottomDis, 0.0);
    CVuskSave::GetValue(strPrefix + "/m_strXorY", poly.m_strXorY, "");
    // The outline is the outline whatever kind the store gives it: its box, which offers no other,
    // shows no input once it is drawn. The outline and a hole are closed once drawn. The lengths are
    // the vertices' (a list of another count would go wrong as a vertex is inserted or deleted).
    if (nKind == BOARD_OUTLINE) {
        poly.m_BoardType = BOARD_OUTLINE;
        if (qelt::host::IsStoreOpen())
            qelt::host::ForgetUnreadStoredValue(qelt::host::StoreSpace::Parameters,
                                                static_cast<LPCTSTR>(strPrefix + "/m_BoardType"));
    }
    // Every polyline is closed once drawn, a load's too (its drawing closes it as it ends).
    if (nCount > 0)
        poly.m_IsClosed = 1;
    poly.WorkOutLengths();
    if (nKind == BOARD_PART_LOAD || nKind == BOARD_LINE_LOAD || nKind == BOARD_TRAP_LOAD)
        WorkOutLoad(poly, nKind);
    for (LPCTSTR lpszResult : {"m_ptLeft/x", "m_ptLeft/y", "m_ptLeft/z", "m_ptRight/x", "m_ptRight/y", "m_ptRight/z",
                               "/m_DisArray", "/m_LineDisArray", "/m_LoadType", "/m_LoadValArray", "/m_LoadWidth",
                               "/m_IsClosed", "/m_dBottomDis", "/m_strXorY", "/m_LineTypeArray", "/m_HasColuArray",
                               "/m_BulgeArray"})
        ForgetResult(strPrefix + lpszResult);
    // A hole's support was not stored before the engineer could choose it: those holes were drawn
    // as free openings and read as free.
    if (poly.m_BoardType == BOARD_HOLE)
        CVuskSave::GetValue(strPrefix + "/m_nHoleSupport", poly.m_nHoleSupport, static_cast<int>(EDGE_FREE));
    // A store from before the column flags were kept has none: no vertex holds a column.
    if (poly.m_HasColuArray.GetSize() == 0 && !KeyStored(strPrefix + "/m_HasColuArray"))
        for (int j = 0; j < nCount; ++j)
            poly.m_HasColuArray.Add(0);
    // A count too few for an area (the outline, a hole, a local load, by the list it is read from:
    // another kind stored is the input check's to name) is the count's fault, not the shape's. Two
    // points close an area where an arc joins them (a circle is stored as two half circles).
    // Lists that do not hold one entry per point are refused with their polyline (ListsFault).
    const BOOL bArea = nKind == BOARD_OUTLINE || nKind == BOARD_HOLE || nKind == BOARD_PART_LOAD;
    BOOL bArcCloses = FALSE;
    for (int j = 0; nCount == 2 && j < poly.m_BulgeArray.GetSize(); ++j)
        if (poly.m_BulgeArray[j] != 0.0) bArcCloses = TRUE;
    if (nCount > 0 && bArea && nCount < 3 && !bArcCloses && ListsFault(poly, lpszName).IsEmpty()) {
        CString strWhat;
        strWhat.Format("%s为%d，多边形至少应有3点", (LPCTSTR)strLabel, nCount);
        NoteDamage(strWhat, m_bStoreDamaged, m_strStoreDamage);
    }
}

CString CAtypicalBoardParam::ListsFault(const CBoardPolyline& poly, LPCTSTR lpszName)
{
    // Each point has its bulge, its edge's type and its column flag: a count that the lists do not
    // have is the count's fault, not the shape's.
    const int nCount = poly.GetCount(), nBulges = poly.m_BulgeArray.GetSize();
    const int nTypes = poly.m_LineTypeArray.GetSize(), nColumns = poly.m_HasColuArray.GetSize();
    CString strWhat;
    if (nBulges != nCount || nTypes != nCount)
        strWhat.Format("%s的点数为%d，但各点的凸度和边的类型保存了%d和%d项", lpszName, nCount, nBulges, nTypes);
    else if (nColumns != nCount)
        strWhat.Format("%s的点数为%d，但各点的角柱标志保存了%d项", lpszName, nCount, nColumns);
    return strWhat;
}

CString CAtypicalBoardParam::StoredListsFault() const
{
    // The lists go with their polyline: a deleted hole or load takes its fault with it.
    const CString strOutline = ListsFault(m_BoardData.m_BoardPoly, "板边");
    if (!strOutline.IsEmpty())
        return strOutline;
    for (const BoardPolylineGroup& group : kBoardPolylineGroups) {
        const auto& polylines = m_BoardData.*group.pList;
        for (int i = 0; i < polylines.GetSize(); ++i) {
            CString strName;
            strName.Format("%s%d", group.lpszName, i + 1);
            CString strWhat = ListsFault(polylines[i], strName);
            // A load has one value at each of its points: one short would be calculated without it,
            // one more printed though no point takes it.
            const int nCount = polylines[i].GetCount(), nValues = polylines[i].m_LoadValArray.GetSize();
            if (strWhat.IsEmpty() && group.nKind != BOARD_HOLE && nValues != nCount)
                strWhat.Format("%s的点数为%d，但荷载值保存了%d项", (LPCTSTR)strName, nCount, nValues);
            if (!strWhat.IsEmpty())
                return strWhat;
        }
    }
    return CString();
}

void CAtypicalBoardParam::NoteTypedPoints() const
{
    // A line whose coordinates are all numbers again had each unreadable one given in its place (a
    // number typed in its cell) or its vertex deleted. A line without points stands for nothing.
    // A load's value list that could not be read is read empty: one value at each point again was
    // typed, cell by cell, in any order (one not typed yet is no number).
    auto note = [](const CBoardPolyline& poly) {
        if (poly.GetCount() > 0 && PointsAreNumbers(poly))
            qelt::host::NoteFieldTyped(&poly.m_StretchPtArray);
        BOOL bValuesTyped = poly.GetCount() > 0 && poly.m_LoadValArray.GetSize() == poly.GetCount();
        for (int k = 0; bValuesTyped && k < poly.m_LoadValArray.GetSize(); ++k)
            bValuesTyped = !std::isnan(poly.m_LoadValArray[k]);
        if (bValuesTyped)
            qelt::host::NoteFieldTyped(&poly.m_LoadValArray);
    };
    note(m_BoardData.m_BoardPoly);
    for (const BoardPolylineGroup& group : kBoardPolylineGroups)
        for (int i = 0; i < (m_BoardData.*group.pList).GetSize(); ++i)
            note((m_BoardData.*group.pList)[i]);
}

void CAtypicalBoardParam::WriteMassLoad(const CString& strPrefix, const CMassLoad& load)
{
    WritePoint(strPrefix + "m_MassPt", load.m_MassPt);
    CVuskSave::SetValue(strPrefix + "m_LaodType", load.m_LaodType);
    CVuskSave::SetValue(strPrefix + "m_LoadVal", load.m_LoadVal);
}

void CAtypicalBoardParam::ReadMassLoad(const CString& strPrefix, CMassLoad& load)
{
    ReadPoint(strPrefix + "m_MassPt", load.m_MassPt);
    MarkUnreadCoordinates(strPrefix + "m_MassPt", load.m_MassPt);
    CVuskSave::GetValue(strPrefix + "m_LaodType", load.m_LaodType, 0);
    CVuskSave::GetValue(strPrefix + "m_LoadVal", load.m_LoadVal, 0.0);
}

void CAtypicalBoardParam::WritePoint(const CString& strPrefix, const AcGePoint3d& point)
{
    CVuskSave::SetValue(strPrefix + "/x", point.x);
    CVuskSave::SetValue(strPrefix + "/y", point.y);
    CVuskSave::SetValue(strPrefix + "/z", point.z);
}

void CAtypicalBoardParam::ReadPoint(const CString& strPrefix, AcGePoint3d& point)
{
    CVuskSave::GetValue(strPrefix + "/x", point.x, 0.0);
    CVuskSave::GetValue(strPrefix + "/y", point.y, 0.0);
    // The slab lies in its plane: z is read (a value of another kind is refused as any other) but
    // nobody types it, so whatever is stored there is no part of the slab, its pictures or figures.
    CVuskSave::GetValue(strPrefix + "/z", point.z, 0.0);
    point.z = 0.0;
    ForgetResult(strPrefix + "/z");
}
