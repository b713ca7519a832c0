#include "slab/irregular/BoardValidation.h"

#include <cmath>
#include <functional>

#include "slab/irregular/BoardDesignFactors.h"
#include "slab/irregular/PlaneGeometry.h"
#include "slab/irregular/PolygonAlgorithms.h"

namespace {

// The first of the shapes the shape checks run over (the outline, the holes, the local loads) that
// test finds at fault, named as its page names it (板边, 洞口1, 局部荷载2); "" where none is.
CString FirstFaultyShape(const CBoardData& data, const std::function<bool(const CBoardPolyline&)>& test)
{
    if (test(data.m_BoardPoly))
        return "板边";
    CString name;
    for (const BoardPolylineGroup& group : kBoardPolylineGroups) {
        if (group.nKind != BOARD_HOLE && group.nKind != BOARD_PART_LOAD)
            continue;
        const auto& polylines = data.*group.pList;
        for (int i = 0; i < polylines.GetSize(); ++i) {
            if (test(polylines[i])) {
                name.Format("%s%d", group.lpszName, i + 1);
                return name;
            }
        }
    }
    return name;
}

// The local, line and trapezoid loads in that order.
bool AnyLoadPolyline(const CBoardData& data, const std::function<bool(const CBoardPolyline&)>& test)
{
    for (const auto* loads : {&data.m_PartLoadArray, &data.m_LineLoadArray, &data.m_TrapLoadArray}) {
        for (int i = 0; i < loads->GetSize(); ++i) {
            if (test((*loads)[i]))
                return true;
        }
    }
    return false;
}

// A length as the analysis takes the slab's points, to the hundredth of a millimetre: a slab typed
// turned, its points a rounding off its twin's, is judged as its twin.
double AsAnalysed(double length)
{
    return std::round(length * 100.0) / 100.0;
}

// A turn of a polygon's chords sharper than this (radians, 15°) makes a corner where the moments of
// the plate are singular, as the analysis takes it.
const double kCornerTurn = 0.2617993877991494;

// The first vertex of the polyline where the slab wraps round a corner (inside the outline, outside
// a hole) that a supported edge meets (held(i): segment i is supported), with a straight edge there
// shorter than `least`; -1 where there is none. Its length in `length`.
int FirstShortEdgeAtCorner(const CBoardPolyline& poly, BOOL bSlabInside, const std::function<bool(int)>& held,
                               double least, double& length)
{
    int orientation = 0;
    GetPolygonOrientation(poly, orientation);
    const int count = poly.GetCount();
    if (orientation == 0 || count < 3)
        return -1;
    for (int i = 0; i < count; ++i) {
        const int before = (i + count - 1) % count;
        if (poly.GetBulge(before) != 0.0 || poly.GetBulge(i) != 0.0 || !(held(before) || held(i)))
            continue;
        const double inside = GetInteriorAngle(poly, orientation, i);
        const double slab = bSlabInside ? inside : 2.0 * M_PI - inside;
        if (slab <= M_PI + kCornerTurn)
            continue;
        length = std::min(poly.GetChordLength(before), poly.GetChordLength(i));
        if (AsAnalysed(length) < least)
            return i;
    }
    return -1;
}

}  // namespace

int PolylineHasCoincidentPoints(const CBoardPolyline& poly)
{
    for (int i = 0; i < poly.GetCount(); ++i) {
        if (IsSamePoint(poly.GetPoint(i), poly.GetPoint(i + 1)))
            return 1;
    }
    return 0;
}

int PolylineSelfIntersects(const CBoardPolyline& poly)
{
    const int count = poly.GetCount();
    // A vertex this near (mm) an edge of its own polygon that does not end at it pinches the polygon
    // there: the slab would be two parts joined at one point.
    constexpr double kPinch = 0.01;
    for (int k = 0; k < count; ++k) {
        const AcGePoint3d p = poly.GetPoint(k);
        for (int j = 0; j < count; ++j) {
            if (j == k || (j + 1) % count == k)
                continue;
            const double bulge = poly.GetBulge(j);
            const double distance = bulge == 0.0 ? GetPointSegmentDistance(p, poly.GetPoint(j), poly.GetPoint(j + 1))
                                                 : GetSegmentArcDistance(p, p, poly.GetPoint(j), poly.GetPoint(j + 1), bulge);
            if (distance < kPinch)
                return 1;
        }
    }
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == count - 1);
            if (neighbours && poly.GetBulge(i) == 0.0 && poly.GetBulge(j) == 0.0)
                continue;
            if (SegmentsCross(poly.GetPoint(i), poly.GetPoint(i + 1), poly.GetBulge(i), poly.GetPoint(j),
                              poly.GetPoint(j + 1), poly.GetBulge(j)))
                return 1;
        }
    }
    return 0;
}

int MassLoadsInsidePolyline(const CArray<CMassLoad, const CMassLoad&>& loads, const CBoardPolyline& poly)
{
    for (int i = 0; i < loads.GetSize(); ++i) {
        if (PointInPolyline(loads[i].m_MassPt, poly) == -1)
            return 0;
    }
    return 1;
}

int MassLoadInPolyline(const CArray<CMassLoad, const CMassLoad&>& loads, const CBoardPolyline& poly)
{
    for (int i = 0; i < loads.GetSize(); ++i) {
        if (PointInPolyline(loads[i].m_MassPt, poly) == 1)
            return 1;
    }
    return 0;
}

CString CBoardData::ShapeWithCoincidentPoints() const
{
    return FirstFaultyShape(*this, [](const CBoardPolyline& p) { return PolylineHasCoincidentPoints(p) != 0; });
}

CString CBoardData::SelfIntersectingShape() const
{
    return FirstFaultyShape(*this, [](const CBoardPolyline& p) { return PolylineSelfIntersects(p) != 0; });
}

int CBoardData::HolesInsideOutline() const
{
    for (int i = 0; i < m_HoleArray.GetSize(); ++i) {
        if (!PolylineInsidePolyline(m_BoardPoly, m_HoleArray[i]))
            return 0;
    }
    return 1;
}

CString CBoardData::ShapeWithSharpAngles() const
{
    return FirstFaultyShape(*this, [](const CBoardPolyline& p) { return CheckPolylineAngles(p) == 0; });
}

CString ShapeFaultMessage(const CString& strShape, LPCTSTR lpszFault)
{
    return strShape.IsEmpty() ? CString() : strShape + "：" + lpszFault;
}

CString CBoardData::ShortEdgeAtSupportedCorner(double thickness) const
{
    CString message;
    double length = 0.0;
    const CBoardPolyline& outline = m_BoardPoly;
    const int vertex = FirstShortEdgeAtCorner(
        outline, TRUE, [&](int i) { return outline.GetLineType(i) != EDGE_FREE; }, thickness, length);
    if (vertex >= 0) {
        message.Format("板边第%d点处的凹角旁的边长%.1fmm小于板厚%.0fmm,小于板厚的凹凸超出薄板计算的适用范围,请修改板边",
                       vertex + 1, length, thickness);
        return message;
    }
    for (int h = 0; h < m_HoleArray.GetSize(); ++h) {
        const CBoardPolyline& hole = m_HoleArray[h];
        const int corner = FirstShortEdgeAtCorner(
            hole, FALSE, [&](int) { return hole.m_nHoleSupport != EDGE_FREE; }, thickness, length);
        if (corner >= 0) {
            message.Format("洞口%d第%d点处的角旁的边长%.1fmm小于板厚%.0fmm,小于板厚的凹凸超出薄板计算的适用范围,请修改洞口",
                           h + 1, corner + 1, length, thickness);
            return message;
        }
    }
    return message;
}

int CBoardData::LoadsInsideOutline() const
{
    if (!MassLoadsInsidePolyline(m_MassLoadArray, m_BoardPoly))
        return 0;
    const CBoardPolyline& outline = m_BoardPoly;
    return AnyLoadPolyline(*this, [&](const CBoardPolyline& load) { return !PolylineInsidePolyline(outline, load); })
               ? 0
               : 1;
}

int CBoardData::LoadsInHoles() const
{
    for (int i = 0; i < m_HoleArray.GetSize(); ++i) {
        const CBoardPolyline& hole = m_HoleArray[i];
        if (MassLoadInPolyline(m_MassLoadArray, hole))
            return 1;
        if (AnyLoadPolyline(*this, [&](const CBoardPolyline& load) {
                return PolylineInsidePolyline(hole, load) || PolylinesOverlap(load, hole);
            }))
            return 1;
    }
    return 0;
}

int CBoardData::CheckHoleDistance(const CBoardSetting& setting) const
{
    // As the analysis takes the points: a hole typed a mesh length from the edge on a turned slab
    // lands a rounding nearer and is asked about as its twin is.
    for (int i = 0; i < m_HoleArray.GetSize(); ++i) {
        if (AsAnalysed(GetPolylineDistance(m_BoardPoly, m_HoleArray[i])) < setting.m_dBoxLength)
            return 0;
    }
    return 1;
}

BOOL CheckBoardDrawn(const CBoardData& data, BOOL bBoundaryPage, CStringArray& errors)
{
    if (bBoundaryPage && data.m_HasBoard == 0) {
        errors.Add("请输入板边信息");
        return FALSE;
    }
    return TRUE;
}

BOOL CheckBoardInput(const CBoardData& data, BOOL bBoundaryPage, const CBoardSetting& setting, CStringArray& warnings,
                     CStringArray& errors)
{
    if (!CheckBoardDrawn(data, bBoundaryPage, errors))
        return FALSE;
    // Each step gives its message where its check fails, else "".
    struct Step {
        bool run;
        std::function<CString()> fault;
        CStringArray* list;
    };
    const auto faultIf = [](bool failed, LPCTSTR lpszMessage) { return failed ? CString(lpszMessage) : CString(); };
    const Step steps[] = {
        {true, [&] { return ShapeFaultMessage(data.ShapeWithCoincidentPoints(), "多边形不可以有重合点"); }, &errors},
        {true, [&] { return ShapeFaultMessage(data.SelfIntersectingShape(), "多边形不可以自交"); }, &errors},
        {bBoundaryPage != FALSE, [&] { return faultIf(data.HolesInsideOutline() == 0, "洞口必须在板边内"); }, &errors},
        {bBoundaryPage != FALSE,
         [&] { return faultIf(HolesOverlap(data.m_HoleArray) != 0, "洞口之间不可以有重合部分"); }, &errors},
        {true, [&] { return ShapeFaultMessage(data.ShapeWithSharpAngles(), "多边形内角应在26.4~(360-26.4)度之间"); },
         &errors},
        {true, [&] { return data.ShortEdgeAtSupportedCorner(setting.m_nBoardWidth); }, &errors},
        {true, [&] { return faultIf(data.LoadsInsideOutline() == 0, "荷载应在板边的范围内"); }, &warnings},
        {true, [&] { return faultIf(data.LoadsInHoles() != 0, "荷载应在洞口的范围外"); }, &errors},
        {bBoundaryPage != FALSE,
         [&] { return faultIf(data.CheckHoleDistance(setting) == 0, "提示:洞口与板边的最小距离小于网格长度\n计算误差变大"); },
         &warnings},
    };
    // An error stops the checks; a warning is noted and the checks after it still run, so that an
    // engineer who answers it 否 has every other one asked too.
    const int nWarnings = warnings.GetSize();
    for (const Step& step : steps) {
        if (!step.run)
            continue;
        const CString message = step.fault();
        if (!message.IsEmpty()) {
            step.list->Add(message);
            if (step.list == &errors)
                return FALSE;
        }
    }
    AddDesignFactorWarnings(setting, warnings);
    return warnings.GetSize() == nWarnings;
}
