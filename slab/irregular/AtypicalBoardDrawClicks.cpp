// The drawing panel's pointer: the point a click enters (ortho, typed lengths and points, the
// reference point), the click of each drawing mode, the right button, the rubber bands, the wheel.
#include <cmath>

#include "resources/IrregularSlabResource.h"
#include "slab/irregular/AtypicalBoardDrawDlg.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardInputRanges.h"
#include "slab/irregular/BoardPolyline.h"
#include "slab/irregular/PlaneGeometry.h"

namespace {

// MK_MBUTTON alone; OnMouseMove compares nFlags for equality, so a held key or a second button
// means no pan.
constexpr UINT kMiddleButtonOnly = 0x0010;
// One wheel step zooms in by 10/9 and out by 0.9, so a step each way restores the scale.
constexpr double kZoomIn = 10.0 / 9.0;
constexpr double kZoomOut = 0.9;
// White, the colour of the band drawn from the reference point.
constexpr COLORREF kReferenceBand = 0xFFFFFF;
const char* const kSlopedTrapezoidDrawn = "梯形荷载的两点应在X向或Y向的一条直线上，请重新指定第二点（F8：正交）";

}  // namespace

// Snaps p onto the horizontal or vertical line through base: a slope steeper than ±1 keeps base's
// x, otherwise it keeps base's y, so exactly 45° goes horizontal.
AcGePoint3d CAtypicalBoardDrawDlg::SquareTo(AcGePoint3d base, AcGePoint3d p)
{
    const double slope = GetSlope(base, p);
    if (slope > 1.0 || slope < -1.0)
        p.x = base.x;
    else
        p.y = base.y;
    return p;
}

// The angle is in degrees, counterclockwise from +X about Z; base (0,0), length 2 and angle 90
// give (0,2).
AcGePoint3d CAtypicalBoardDrawDlg::OffsetPolar(AcGePoint3d base, double length, double angle)
{
    AcGeVector3d direction(1.0, 0.0, 0.0);
    direction.rotateBy(angle * (1.0 / 180.0) * M_PI, AcGeVector3d::kZAxis);
    return base + direction * length;
}

// Turns a click into the point entered. It applies, in this order, the reference offset of a typed
// point, then ortho, then a typed length, and finally any typed entry, which overrides the click.
// noOrtho skips ortho only while no reference point is active. Each typed entry is used once:
// m_nTypedKind is always reset, and kinds 1 to 3 also end the reference point.
AcGePoint3d CAtypicalBoardDrawDlg::ResolvePoint(AcGePoint3d p, int noOrtho)
{
    // A typed point or offset with an active reference point is measured from it, ortho or not.
    if (m_bRefActive && (m_nTypedKind == 1 || m_nTypedKind == 3)) {
        // With the reference at (100,50) and a typed offset of (20,0) of kind 3, m_ptTyped becomes
        // (120,50), which case 3 below takes as the point.
        m_ptTyped.x += m_ptRef.x;
        m_ptTyped.y += m_ptRef.y;
    }
    const AcGePoint3d base = m_bRefActive ? m_ptRef : m_ptLast;
    if (m_bOrtho && (m_bRefActive || !noOrtho))
        p = SquareTo(base, p);
    // A typed length keeps the click's direction from base but replaces its distance, and it is
    // consumed here.
    if (m_bTypedLength) {
        AcGeVector3d direction = p - base;
        p = base + direction.normalize() * m_dTypedLength;
        m_bTypedLength = 0;
    }
    switch (m_nTypedKind) {
    case 1: p = m_ptTyped; break;
    case 2: p = OffsetPolar(base, m_dPolarLength, m_dPolarAngle); break;
    case 3:
        if (m_bRefActive) {
            p = m_ptTyped;
        } else {
            p.x = m_ptLast.x + m_ptTyped.x;
            p.y = m_ptLast.y + m_ptTyped.y;
        }
        break;
    }
    if (m_nTypedKind >= 1 && m_nTypedKind <= 3)
        m_bRefActive = 0;
    m_nTypedKind = 0;
    return p;
}

// Every shape starts here: the first and last points coincide, and a pick count of 1 marks the
// shape as open.
void CAtypicalBoardDrawDlg::StartShape(AcGePoint3d p)
{
    m_ptFirst = p;
    m_ptLast = p;
    m_view.StartPolyline(p);
    m_nPickCount = 1;
}

// Advances the current draw mode by one click. Polylines grow until the right button; arcs take an
// end point, then a through point; circles, rectangles and two-point loads finish at their second
// click and notify; a concentrated load takes one click.
void CAtypicalBoardDrawDlg::ClickStep(AcGePoint3d p)
{
    const BOOL hole = m_pParam->m_nBoardType == BOARD_HOLE;
    switch (m_nMode) {
    case DRAW_LINE:
    case DRAW_PART:
        if (m_nPickCount == 0) {
            StartShape(ResolvePoint(p, 0));
        } else {
            m_ptLast = ResolvePoint(p, 0);
            m_view.AddVertex(m_ptLast);
            ++m_nPickCount;
        }
        break;
    case DRAW_ARC:
        if (m_nPickCount == 0) {
            StartShape(ResolvePoint(p, 0));
        } else {
            m_ptArcEnd = ResolvePoint(p, 0);
            // The arc's end is kept aside, and the arc is added only when its through point
            // arrives.
            m_nMode = DRAW_ARC_THROUGH;
        }
        break;
    case DRAW_ARC_THROUGH: {
        // A typed point, offset or polar entry is measured from the arc's start, the last point, as
        // every other entry is.
        const AcGePoint3d through = ResolvePoint(p, 1);
        m_ptLast = m_ptArcEnd;
        m_view.AddArcPoint(m_ptArcEnd, through);
        ++m_nPickCount;
        // After each arc the tool returns to lines, radio index 0.
        m_nMode = DRAW_LINE;
        m_nDrawType = 0;
        break;
    }
    case DRAW_CIRCLE:
    case DRAW_RECT:
        if (m_nPickCount == 0) {
            StartShape(ResolvePoint(p, 1));
            // The first corner or centre is reported as an ordinary point, so the edge panel locks
            // its boxes.
            Notify(hole ? BOARD_HOLE_POINT : BOARD_OUTLINE_POINT);
        } else {
            // Opposite corners of a rectangle are never squared; the circle's diameter may be.
            m_ptLast = ResolvePoint(p, m_nMode == DRAW_RECT ? 1 : 0);
            if (m_nMode == DRAW_CIRCLE)
                m_view.FinishCircle(m_ptLast);
            else
                m_view.FinishRectangle(m_ptLast);
            m_nPickCount = 0;
            if (m_nMode == DRAW_CIRCLE)
                Notify(hole ? BOARD_CIRCLE_HOLE : BOARD_CIRCLE_OUTLINE);
            else
                Notify(hole ? BOARD_RECT_HOLE : BOARD_RECT_OUTLINE);
        }
        break;
    case DRAW_MASS:
        m_view.AddMassLoad(ResolvePoint(p, 0), 10.0);
        // Each concentrated load ends the reference point, even when nothing was typed.
        m_bRefActive = 0;
        break;
    case DRAW_LINE_LOAD:
    case DRAW_TRAP_LOAD:
        if (m_nPickCount == 0) {
            StartShape(ResolvePoint(p, 0));
            Notify(m_nMode == DRAW_LINE_LOAD ? BOARD_LINE_FIRST : BOARD_TRAP_FIRST);
        } else {
            const AcGePoint3d end = ResolvePoint(p, 0);
            // A trapezoid load runs along X or Y: a second point off both lines is told and taken for
            // nothing, the first point kept for the next one.
            if (m_nMode == DRAW_TRAP_LOAD && TrapezoidDirection(m_ptLast, end).IsEmpty()) {
                MessageBox(kSlopedTrapezoidDrawn, kBoardCheckCaption, MB_OK | MB_ICONWARNING);
                // The pick count stays 1, so the next click is again taken as the second point.
                break;
            }
            m_ptLast = end;
            m_view.FinishTwoPointLoad(m_ptLast);
            m_nPickCount = 0;
            Notify(m_nMode == DRAW_LINE_LOAD ? BOARD_LINE_DONE : BOARD_TRAP_DONE);
        }
        break;
    }
}

void CAtypicalBoardDrawDlg::OnLButtonDown(UINT, CPoint point)
{
    // Clicks outside the draw area get default handling only.
    if (!IsInDrawArea(point)) {
        Default();
        return;
    }
    // Reads the tool radio and the command text before the click uses them.
    UpdateData(TRUE);
    SetBoardCursor(IDR_BOARD_CROSS);
    // Drawing is off on pages whose tools row says so; the cursor is still set.
    if (m_bDrawEnabled != 1)
        return;
    ClickStep(ModelPoint(point));
    Default();
    const int target = m_pParam->m_nBoardType;
    // The mode is read after ClickStep, so the click that completes an arc, which sets the mode
    // back to line, is also reported as a point.
    if (m_nPickCount > 0) {
        if (m_nMode == DRAW_LINE || m_nMode == DRAW_ARC || m_nMode == DRAW_PART)
            Notify(target == BOARD_HOLE ? BOARD_HOLE_POINT : target == BOARD_PART_LOAD ? BOARD_PART_POINT : BOARD_OUTLINE_POINT);
        // From a polyline's second point on, the circle and rectangle tools stay disabled until
        // the right button enables them again.
        if (m_nMode != DRAW_CIRCLE && m_nMode != DRAW_RECT && m_nPickCount != 1) {
            GetDlgItem(IDC_BOARD_CIRCLE)->EnableWindow(FALSE);
            GetDlgItem(IDC_BOARD_RECT)->EnableWindow(FALSE);
        }
    } else if (m_nMode == DRAW_MASS) {
        Notify(BOARD_MASS_PLACED);
    }
    WriteControls();
    UpdatePrompt();
}

// Shared by the right button and Escape. An active reference point is cancelled alone first, and a
// second press then ends the shape.
void CAtypicalBoardDrawDlg::RightButtonRoutine()
{
    if (m_bRefActive) {
        m_bRefActive = 0;
        UpdatePrompt();
        return;
    }
    BOOL finished = FALSE;
    if (m_nPickCount > 0) {
        // Any open shape is closed and the view is redrawn; finished records that a shape was
        // open.
        m_view.FinishPolyline();
        m_view.DrawAll();
        m_nPickCount = 0;
        finished = TRUE;
    }
    SetBoardCursor(IDR_BOARD_CROSS);
    if (m_nMode == DRAW_ARC || m_nMode == DRAW_ARC_THROUGH) {
        m_nMode = DRAW_LINE;
        m_nDrawType = 0;
    }
    GetDlgItem(IDC_BOARD_CIRCLE)->EnableWindow(TRUE);
    GetDlgItem(IDC_BOARD_RECT)->EnableWindow(TRUE);
    WriteControls();
    // With nothing open, only the prompt is renewed.
    if (!finished) {
        Notify(BOARD_PROMPT);
        return;
    }
    // The finishing code follows the board type, and outline covers every type not listed.
    switch (m_pParam->m_nBoardType) {
    case BOARD_HOLE: Notify(BOARD_HOLE_DONE); break;
    case BOARD_PART_LOAD: Notify(BOARD_PART_DONE); break;
    case BOARD_LINE_LOAD: Notify(BOARD_LINE_DONE); break;
    case BOARD_TRAP_LOAD: Notify(BOARD_TRAP_DONE); break;
    default: Notify(BOARD_OUTLINE_DONE); break;
    }
}

void CAtypicalBoardDrawDlg::OnRButtonDown(UINT, CPoint)
{
    RightButtonRoutine();
}

// Draws the rubber band from the last point to the cursor w and on to the closing point;
// withReference adds the band from the reference point.
void CAtypicalBoardDrawDlg::DrawBand(AcGePoint3d w, int mode, BOOL withReference)
{
    const int type = m_pParam->m_nBoardLineType;
    // With one point picked, the closing segment has no length; from two points on, it runs back
    // to the first point and shows the polygon closed.
    const AcGePoint3d closing = m_nPickCount == 1 ? m_ptLast : m_ptFirst;
    if (m_nPickCount > 0) {
        switch (mode) {
        case DRAW_LINE:
        case DRAW_ARC:
        case DRAW_PART:
        case DRAW_LINE_LOAD:
        case DRAW_TRAP_LOAD: {
            // Ortho snaps from the reference point when one is active, as ResolvePoint does.
            const AcGePoint3d end = m_bOrtho ? SquareTo(m_bRefActive ? m_ptRef : m_ptLast, w) : w;
            m_view.RubberSegment(m_ptLast, end, type, 1);
            m_view.RubberSegment(end, closing, type, 1);
            break;
        }
        case DRAW_ARC_THROUGH:
            m_view.RubberArc(m_ptLast, m_ptArcEnd, w, type, -1);
            m_view.RubberSegment(m_ptArcEnd, closing, type, -1);
            break;
        case DRAW_CIRCLE:
            m_view.RubberCircle(m_ptLast, m_bOrtho ? SquareTo(m_ptLast, w) : w, type);
            break;
        case DRAW_RECT:
            m_view.RubberRectangle(m_ptLast, w, type);
            break;
        }
    }
    if (withReference && m_bRefActive)
        m_view.RubberLine(m_ptRef, m_bOrtho ? SquareTo(m_ptRef, w) : w, kReferenceBand);
}

void CAtypicalBoardDrawDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    // Focus on any window that is not a direct child of this panel is pulled back to the command
    // box.
    CWnd* pFocus = GetFocus();
    if (pFocus && pFocus->GetParent() != this)
        m_editCmd.SetFocus();
    m_editCmd.KeepCaretAfterPrompt();
    if (!IsInDrawArea(point)) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        Default();
        return;
    }
    if (nFlags == kMiddleButtonOnly) {
        SetBoardCursor(IDR_BOARD_GRAB);
        // Pans by the movement since the last recorded mouse position.
        m_view.Pan(m_ptMouse.x, m_ptMouse.y, point.x, point.y);
    } else {
        SetBoardCursor(IDR_BOARD_CROSS);
    }
    // Redraws everything, so the previous band is gone before the new one is drawn.
    m_view.DrawAll();
    // Concentrated loads are placed without a band.
    DrawBand(ModelPoint(point), m_nMode == DRAW_MASS ? 0 : m_nMode, TRUE);
    m_ptMouse = point;
    m_bMouseKnown = TRUE;
    Default();
}

BOOL CAtypicalBoardDrawDlg::OnMouseWheel(UINT, short zDelta, CPoint pt)
{
    // The wheel position arrives in screen coordinates.
    CPoint point = pt;
    ScreenToClient(&point);
    if (!IsInDrawArea(point))
        return static_cast<BOOL>(Default());
    const CPoint inside = ToDrawArea(point);
    // Zooms about the cursor: a step up scales by 10/9 and a step down by 0.9.
    m_view.ZoomAt(zDelta > 0 ? kZoomIn : kZoomOut, inside.x, inside.y);
    m_view.DrawAll();
    if (m_nPickCount > 0) {
        // Arc-through, circle and rectangle modes keep their own band; every other mode redraws as
        // a line band, and the reference band is left out.
        const int mode = m_nMode == DRAW_ARC_THROUGH || m_nMode == DRAW_CIRCLE || m_nMode == DRAW_RECT ? m_nMode : DRAW_LINE;
        DrawBand(ModelPoint(point), mode, FALSE);
    }
    return TRUE;
}
