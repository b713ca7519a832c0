// The continuous beam's pictures through its drawing transform m_Graph: the beam line with its
// supports, the loads of the current case, the moment and shear envelopes and the dimensions.
// World units are about a tenth of a pixel; angles are radians, π/2 upwards on the screen.
#include <cmath>

#include "beam/ContinuousBeam.h"
#include "mfc/user/Wnd.h"
#include "sibling/BeamRecords.h"
#include "sibling/SteelSpanLoad.h"

namespace {

// Directions for MoveFPtTo. A negative distance moves the opposite way, which DrawHatchedBase uses
// to start its base 80 behind its centre.
const double kRight = 0;
const double kUp = M_PI / 2;
const double kLeft = M_PI;
const double kDown = -M_PI / 2;

// COLORREF values are laid out as 0x00BBGGRR, so 0x0000FF is red and 0x00FFFF is yellow.
const COLORREF kRed = 0x0000FF;
const COLORREF kGreen = 0x00FF00;
const COLORREF kYellow = 0x00FFFF;
const COLORREF kWhite = 0xFFFFFF;
const COLORREF kBlack = 0;

// Sizes in world units, so a step of 50 puts arrows about five pixels apart. Loads below
// kSmallLoad are skipped, and this includes every negative value. kSmallExtreme guards ScaleTo
// against dividing by a near-zero extreme.
const double kArrowHead = 60;
const double kArrowStep = 50;
const double kSmallLoad = 1e-6;
const double kSmallExtreme = 0.0001;

// A scale that brings dExtreme to dReach, or 1 when the extreme is too small to scale by.
double ScaleTo(double dReach, double dExtreme) {
    // ScaleTo(500, -250) gives 2, so a moment of -250 is drawn 500 from the axis. ScaleTo(500,
    // 0.00005) gives 1.
    return std::fabs(dExtreme) <= kSmallExtreme ? 1.0 : dReach / std::fabs(dExtreme);
}

}  // namespace

// The format must take exactly one double, since that is all Format is given here.
void CContinuousBeam::DrawLabel(const CFloatPoint& point, LPCTSTR lpszFormat, double dValue) {
    CString strText;
    strText.Format(lpszFormat, dValue);
    m_Graph.TextGT(point, strText, 0, 0.0, 1, 14, 0.4, "Arial Unicode MS");
}

// The centre is painted in the background colour before it is outlined. Lines already drawn into
// it are covered, so a hinge must come after the lines that end at it.
void CContinuousBeam::DrawHinge(const CFloatPoint& centre) {
    m_Graph.PointGT(centre, 20, m_Graph.GetBkColor());
    m_Graph.CircleGT(centre, 20, kGreen, 0, 1);
}

// A base of 160 through G along dAlong, with four hatch lines towards dAway, from the end that lies
// against dAlong.
void CContinuousBeam::DrawHatchedBase(const CFloatPoint& G, double dAlong, double dAway) {
    // The base runs from -80 to +80 along dAlong. Each pass draws a stroke from 40 further along
    // back to 40 off towards dAway, then advances 40. The strokes therefore meet the base at -40,
    // 0, 40 and 80.
    CFloatPoint current = m_Graph.MoveFPtTo(G, -80, dAlong);
    m_Graph.LineGT(current, m_Graph.MoveFPtTo(G, 80, dAlong), kGreen, 0, 1);
    for (int k = 0; k < 4; ++k) {
        m_Graph.LineGT(m_Graph.MoveFPtTo(current, 40, dAlong), m_Graph.MoveFPtTo(current, 40, dAway), kGreen, 0, 1);
        current = m_Graph.MoveFPtTo(current, 40, dAlong);
    }
}

// A link from P towards dDirection ending in a hinge on a base across it.
void CContinuousBeam::DrawLink(const CFloatPoint& P, double dDirection, double dBaseAlong) {
    // The line starts 20 out from P, at the edge of a hinge ring there. The base and the hinge at
    // G come after the line, so that hinge covers the line's end.
    const CFloatPoint G = m_Graph.MoveFPtTo(P, 120, dDirection);
    m_Graph.LineGT(m_Graph.MoveFPtTo(P, 20, dDirection), G, kGreen, 0, 1);
    DrawHatchedBase(G, dBaseAlong, dDirection);
    DrawHinge(G);
}

// A hinge 40 below the beam, then a strut from 60 down (clear of that hinge's ring) to a base 160
// down, capped by a hinge.
void CContinuousBeam::DrawInnerSupport(const CFloatPoint& P) {
    DrawHinge(m_Graph.MoveFPtTo(P, 40, kDown));
    const CFloatPoint G = m_Graph.MoveFPtTo(P, 160, kDown);
    m_Graph.LineGT(m_Graph.MoveFPtTo(P, 60, kDown), G, kGreen, 0, 1);
    DrawHatchedBase(G, kRight, kDown);
    DrawHinge(G);
}

// Two legs run from 60 below P to feet 50 either side of the base centre, forming a triangle. Its
// base of 160 spans both feet, and each foot gets a hinge.
void CContinuousBeam::DrawPinSupport(const CFloatPoint& P) {
    DrawHinge(m_Graph.MoveFPtTo(P, 40, kDown));
    const CFloatPoint K = m_Graph.MoveFPtTo(P, 60, kDown);
    const CFloatPoint G = m_Graph.MoveFPtTo(P, 160, kDown);
    const CFloatPoint F1 = m_Graph.MoveFPtTo(G, 50, kLeft);
    const CFloatPoint F2 = m_Graph.MoveFPtTo(G, 50, kRight);
    m_Graph.LineGT(K, F1, kGreen, 0, 1);
    m_Graph.LineGT(K, F2, kGreen, 0, 1);
    DrawHatchedBase(G, kRight, kDown);
    DrawHinge(F1);
    DrawHinge(F2);
}

// A simple end gets a hinge on the beam and two links: one downwards onto a level base, one
// leftwards onto an upright base. A fixed end is an upright wall hatched to the left. Any other
// kind, free included, draws nothing.
void CContinuousBeam::DrawLeftSupport(const CFloatPoint& P) {
    if (m_nLeftSupport == BEAM_END_SIMPLE) {
        DrawHinge(P);
        DrawLink(P, kDown, kRight);
        DrawLink(P, kLeft, kDown);
    } else if (m_nLeftSupport == BEAM_END_FIXED) {
        DrawHatchedBase(P, kDown, kLeft);
    }
}

// A simple right end is a single strut; a fixed one is a wall hatched to the right. A free end
// draws nothing.
void CContinuousBeam::DrawRightSupport(const CFloatPoint& P) {
    if (m_nRightSupport == BEAM_END_SIMPLE)
        DrawInnerSupport(P);
    else if (m_nRightSupport == BEAM_END_FIXED)
        DrawHatchedBase(P, kDown, kRight);
}

// The world rectangle of the back buffer less the margin at the right and bottom, fitted into the
// buffer.
CFloatRect CContinuousBeam::FitWorld(double dMargin, int nBorder) {
    // Pixels times 10 give world units, and the margin comes off only the right and bottom. For
    // example, a 400×300 box at the origin with margin 300 gives a world of 0,0 to 3700,2700.
    const CRect rc = m_Graph.GetPicBoxRect();
    const CFloatRect world(10.0 * rc.left, 10.0 * rc.top, 10.0 * rc.right - dMargin, 10.0 * rc.bottom - dMargin);
    m_Graph.SetPicRect(world, nBorder);
    return world;
}

// The beam's length across the world's width less 400; FALSE, with nothing set, for a beam
// without length.
BOOL CContinuousBeam::FitBeamLength(const CFloatRect& world) {
    // The 400 leaves 200 on each side, matching the origin x of 200 used by DrawBeam and
    // DrawInputBeam. A world 3700 wide and a beam of length 10 give m_dScaleX = 330.
    const double Lb = getBeamlength();
    if (std::fabs(Lb) <= 0.001) return FALSE;
    m_dScaleX = (std::fabs(world.right - world.left) - 400) / Lb;
    return TRUE;
}

// The span lines from origin, the span nSelected yellow, with the inner and end supports.
void CContinuousBeam::DrawSpansAndSupports(const CFloatPoint& origin, int nSelected) {
    // Each span but the last is followed by the support at its right end. Only the first inner
    // support becomes a pin support, and only when the left end is free. The last span breaks out
    // so that its end goes to DrawRightSupport. The end supports are drawn after the loop, over
    // the span lines. With no spans, both end supports land on origin.
    CFloatPoint current = origin;
    const int nSpans = getSpanNum();
    for (int i = 0; i < nSpans; ++i) {
        const CFloatPoint next = m_Graph.MoveFPtTo(current, m_SpanArr[i]->m_dSpanLen * m_dScaleX, kRight);
        m_Graph.LineGT(current, next, i == nSelected ? kYellow : kRed, 0, 3);
        current = next;
        if (i == nSpans - 1) break;
        if (i == 0 && m_nLeftSupport == BEAM_END_FREE)
            DrawPinSupport(current);
        else
            DrawInnerSupport(current);
    }
    DrawLeftSupport(origin);
    DrawRightSupport(current);
}

// The existing buffer is kept only when it is non-empty, bound to this same window and as large as
// the client area. Otherwise SetGraph rebinds it. A null or destroyed window gives FALSE.
BOOL CContinuousBeam::AttachPicture(CWnd* pPicture) {
    if (!pPicture || !::IsWindow(pPicture->GetSafeHwnd())) return FALSE;
    CRect client;
    pPicture->GetClientRect(&client);
    const CRect buffer = m_Graph.GetPicBoxRect();
    if (!m_Graph.isEmpty() && m_Graph.GetWindow() == pPicture->GetSafeHwnd() && buffer.Width() == client.Width() &&
        buffer.Height() == client.Height())
        return TRUE;
    return m_Graph.SetGraph(pPicture);
}

// The selection is cleared before the empty-buffer return, so it is reset even when nothing is
// drawn. The report picture is the bare beam on white. The screen picture adds both envelopes,
// each scaled so its extreme reaches H/2 from the mid-height axis. For example, with H of 2700 and
// a largest moment of 150, m_dScaleY is 9. m_ptOrigin is kept for DrawDimensions.
void CContinuousBeam::DrawBeam(int bReport) {
    m_nSelSpan = -1;
    if (m_Graph.isEmpty()) return;
    m_Graph.SetBkColor(bReport ? kWhite : kBlack);
    m_Graph.EraseAll();
    const CFloatRect world = FitWorld(bReport ? 100 : 300, bReport ? 5 : 15);
    if (!FitBeamLength(world)) return;
    const double H = std::fabs(world.bottom - world.top);
    m_dScaleY = ScaleTo(H / 2, GetBeamMaxMom());
    m_dScaleV = ScaleTo(H / 2, GetBeamMaxShear());
    m_ptOrigin = CFloatPoint(200, H / 2);
    DrawSpansAndSupports(m_ptOrigin, -1);
    if (bReport) return;
    DrawMomentEnvelope(m_ptOrigin);
    DrawShearEnvelope(m_ptOrigin);
}

// Unlike DrawBeam, this keeps m_nSelSpan and shows that span in yellow. m_dScaleY is reused here
// to size loads, so that the largest load reaches H/2.
void CContinuousBeam::DrawInputBeam() {
    m_Graph.SetBkColor(kBlack);
    if (m_Graph.isEmpty()) return;
    m_Graph.EraseAll();
    const CFloatRect world = FitWorld(300, 15);
    if (!FitBeamLength(world)) return;
    const double H = std::fabs(world.bottom - world.top);
    m_dScaleY = ScaleTo(H / 2, getMaxLoadValue());
    const CFloatPoint origin(200, H / 2);
    DrawSpansAndSupports(origin, m_nSelSpan);
    DrawBeamLoads(origin);
}

// One envelope of every span from origin: the sagging (or positive) and hogging (or negative)
// points drawn dSign × value × dScale below the axis, joined where they move by more than half a
// pixel and leave the axis.
void CContinuousBeam::DrawEnvelope(const CFloatPoint& origin, BOOL bShear) {
    // The first missing span or empty envelope stops the drawing, and spans already drawn stay.
    // Index 0 of previous follows the sagging or positive values and index 1 the hogging or
    // negative ones. Both start on the axis at the span's left end.
    if (m_Graph.isEmpty()) return;
    const double dScale = bShear ? m_dScaleV : m_dScaleY;
    const double dDirection = bShear ? kUp : kDown;
    const COLORREF color = bShear ? kYellow : kGreen;
    double x = origin.x;
    for (int i = 0; i < getSpanNum(); ++i) {
        const CSteelSpan* pSpan = getSpan(i);
        if (!pSpan || pSpan->IsEmptyEnvelop()) return;
        const double dLength = pSpan->m_dSpanLen * m_dScaleX;
        CFloatPoint previous[2] = {CFloatPoint(x, origin.y), CFloatPoint(x, origin.y)};
        for (int j = 0; j < BEAM_ENVELOPE_POINTS; ++j) {
            // PointPosition is in span-length units from the span's left end.
            const CFloatPoint B(x + pSpan->PointPosition(j) * m_dScaleX, origin.y);
            const double values[2] = {bShear ? pSpan->getPosShear(j) : pSpan->getPosMoment(j),
                                      bShear ? pSpan->getNegShear(j) : pSpan->getNegMoment(j)};
            // A point on the axis after another on the axis only moves the start, so zero
            // stretches draw nothing; the test is exact, so only values of exactly 0 count. A move
            // too short to draw leaves previous where it was. The next line then joins from the
            // last point drawn, so no distance is lost.
            for (int k = 0; k < 2; ++k) {
                const CFloatPoint next = m_Graph.MoveFPtTo(B, values[k] * dScale, dDirection);
                if (previous[k].y == origin.y && next.y == origin.y) {
                    previous[k] = next;
                    continue;
                }
                const double dx = next.x - previous[k].x, dy = next.y - previous[k].y;
                if (std::sqrt(dx * dx + dy * dy) * m_Graph.getScale() <= 0.5) continue;
                m_Graph.LineGT(previous[k], next, color, 0, 1);
                previous[k] = next;
            }
        }
        x += dLength;
        // Both curves are closed back to the axis at the span's right end.
        for (const CFloatPoint& last : previous) m_Graph.LineGT(last, CFloatPoint(x, origin.y), color, 0, 1);
    }
}

void CContinuousBeam::DrawMomentEnvelope(const CFloatPoint& origin) { DrawEnvelope(origin, FALSE); }

void CContinuousBeam::DrawShearEnvelope(const CFloatPoint& origin) { DrawEnvelope(origin, TRUE); }

// getSpan supplies the loads and m_SpanArr the length. start moves on only after a span's loads
// are drawn.
void CContinuousBeam::DrawBeamLoads(const CFloatPoint& origin) {
    CFloatPoint start = origin;
    for (int i = 0; i < getSpanNum(); ++i) {
        DrawSpanLoads(start, getSpan(i));
        start = m_Graph.MoveFPtTo(start, m_SpanArr[i]->m_dSpanLen * m_dScaleX, kRight);
    }
}

// A load arrow of height dHeight at dOffset along the span from S, its head on the axis.
void CContinuousBeam::DrawLoadArrow(const CFloatPoint& S, double dOffset, double dHeight) {
    // The arrow runs from the top down to the axis. A height of 0 gives an arrow of no length.
    const CFloatPoint W = m_Graph.MoveFPtTo(S, dOffset, kRight);
    m_Graph.ArrowGT(m_Graph.MoveFPtTo(W, dHeight, kUp), W, kArrowHead, kGreen, 0, 1);
}

void CContinuousBeam::DrawSpanLoads(const CFloatPoint& S, const CSteelSpan* pSpan) {
    if (!pSpan) return;
    const CSteelSpanLoad* pLoads = pSpan->GetCurComLoad();
    if (!pLoads) return;
    const double s = m_dScaleY, x = m_dScaleX, L = pSpan->m_dSpanLen;
    const double Lx = L * x;
    const CFloatPoint E = m_Graph.MoveFPtTo(S, Lx, kRight);
    for (int k = 0; k < pLoads->m_CenLoadArr.GetSize(); ++k) {
        const NormalLoad& load = pLoads->m_CenLoadArr[k];
        if (load.m_dLoadValue < kSmallLoad) continue;
        const CFloatPoint W = m_Graph.MoveFPtTo(S, load.m_dPosA * x, kRight);
        // A point force is drawn 1.5 times its scaled value tall, with its label 50 above the
        // tail.
        const CFloatPoint T = m_Graph.MoveFPtTo(W, 1.5 * load.m_dLoadValue * s, kUp);
        m_Graph.ArrowGT(T, W, kArrowHead, kYellow, 0, 1);
        DrawLabel(m_Graph.MoveFPtTo(T, 50, kUp), "%.2fkN", load.m_dLoadValue);
    }
    for (int k = 0; k < pLoads->m_CenMomArr.GetSize(); ++k) {
        const NormalLoad& load = pLoads->m_CenMomArr[k];
        if (load.m_dLoadValue < kSmallLoad) continue;
        const CFloatPoint W = m_Graph.MoveFPtTo(S, load.m_dPosA * x, kRight);
        // A and B lie 160 up-left and up-right of W, and C 200 straight above it. The arc joins
        // them over the top, and the short arrow at B marks the sense.
        const CFloatPoint A = m_Graph.MoveFPtTo(W, 160, 3 * M_PI / 4);
        const CFloatPoint B = m_Graph.MoveFPtTo(W, 160, M_PI / 4);
        const CFloatPoint C = m_Graph.MoveFPtTo(W, 200, kUp);
        m_Graph.LineGT(W, A, kYellow, 0, 1);
        m_Graph.ArcGT(A, B, C, kYellow, 0, 1);
        m_Graph.ArrowGT(B, m_Graph.MoveFPtTo(B, 20, -M_PI / 3), kArrowHead, kYellow, 0, 1);
        DrawLabel(m_Graph.MoveFPtTo(C, 50, kUp), "%.2fkN*m", load.m_dLoadValue);
    }
    for (int k = 0; k < pLoads->m_DisLoadArr.GetSize(); ++k) {
        const double q = pLoads->m_DisLoadArr[k];
        if (q < kSmallLoad) continue;
        const CFloatPoint top = m_Graph.MoveFPtTo(S, q * s, kUp);
        m_Graph.LineGT(top, m_Graph.MoveFPtTo(top, Lx, kRight), kGreen, 0, 1);
        // Arrows fall at 0, 50, and so on while below Lx, then one more at Lx, so the right end
        // always has one. For Lx of 120 this gives 0, 50, 100 and 120.
        for (double d = 0; d < Lx; d += kArrowStep) DrawLoadArrow(S, d, q * s);
        DrawLoadArrow(S, Lx, q * s);
        DrawLabel(m_Graph.MoveFPtTo(m_Graph.MoveFPtTo(S, q * s + 50, kUp), Lx / 2, kRight), "%.2fkN/m", q);
    }
    for (int k = 0; k < pLoads->m_TriLoadArr.GetSize(); ++k) {
        const double q = pLoads->m_TriLoadArr[k];
        if (q < kSmallLoad) continue;
        // The height rises as 2qs·d/Lx to qs at mid-span and falls back to 0 at the end. With Lx
        // of 200 and qs of 100, the arrows are at 0 (height 0), 50 (50), 100 (100) and 150 (50).
        const CFloatPoint apex = m_Graph.MoveFPtTo(m_Graph.MoveFPtTo(S, Lx / 2, kRight), q * s, kUp);
        m_Graph.LineGT(S, apex, kGreen, 0, 1);
        m_Graph.LineGT(apex, E, kGreen, 0, 1);
        for (double d = 0; d < Lx / 2; d += kArrowStep) DrawLoadArrow(S, d, 2 * q * s * d / Lx);
        for (double d = Lx / 2; d < Lx; d += kArrowStep) DrawLoadArrow(S, d, 2 * q * s * (Lx - d) / Lx);
        DrawLabel(m_Graph.MoveFPtTo(m_Graph.MoveFPtTo(S, q * s + 50, kUp), Lx / 2, kRight), "%.2fkN/m", q);
    }
    for (int k = 0; k < pLoads->m_TraLoadArr.GetSize(); ++k) {
        const double q = pLoads->m_TraLoadArr[k].m_dLoadValue, a = pLoads->m_TraLoadArr[k].m_dPosA;
        if (q < kSmallLoad) continue;
        // The shape is symmetric: it rises over the first a, is flat up to L - a, and falls over
        // the last a. The ax > 0 tests keep the slopes from dividing by zero, so a = 0 draws a
        // flat load. The falling arrows are placed from Lx backwards. This label sits at q*s,
        // without the 50 the other labels add.
        const double ax = a * x;
        const CFloatPoint T1 = m_Graph.MoveFPtTo(m_Graph.MoveFPtTo(S, ax, kRight), q * s, kUp);
        const CFloatPoint T2 = m_Graph.MoveFPtTo(T1, (L - 2 * a) * x, kRight);
        m_Graph.LineGT(S, T1, kGreen, 0, 1);
        m_Graph.LineGT(T1, T2, kGreen, 0, 1);
        m_Graph.LineGT(T2, E, kGreen, 0, 1);
        if (ax > 0)
            for (double d = 0; d < ax; d += kArrowStep) DrawLoadArrow(S, d, q * s * d / ax);
        for (double d = ax; d < (L - a) * x; d += kArrowStep) DrawLoadArrow(S, d, q * s);
        if (ax > 0)
            for (double d = 0; d < ax; d += kArrowStep) DrawLoadArrow(S, Lx - d, q * s * d / ax);
        DrawLabel(m_Graph.MoveFPtTo(m_Graph.MoveFPtTo(S, q * s, kUp), Lx / 2, kRight), "%.2fkN/m", q);
    }
    for (int k = 0; k < pLoads->m_AnyLoadArr.GetSize(); ++k) {
        const AnyLoad& load = pLoads->m_AnyLoadArr[k];
        const double q1 = load.m_dLoadValue1, q2 = load.m_dLoadValue2;
        if (q1 < kSmallLoad && q2 < kSmallLoad) continue;
        // cx is the loaded length, measured from A, not an end position. The height is
        // interpolated linearly: with q1 = 2 and q2 = 6, the midpoint arrow is 4·s tall. A cx of 0
        // skips the loop, so there is no division by it.
        const double ax = load.m_dPosA * x, cx = load.m_dPosC * x;
        const CFloatPoint A = m_Graph.MoveFPtTo(S, ax, kRight);
        const CFloatPoint C = m_Graph.MoveFPtTo(A, cx, kRight);
        m_Graph.LineGT(m_Graph.MoveFPtTo(A, q1 * s, kUp), m_Graph.MoveFPtTo(C, q2 * s, kUp), kGreen, 0, 1);
        for (double d = ax; d < ax + cx; d += kArrowStep)
            DrawLoadArrow(S, d, s * (q1 + (q2 - q1) * (d - ax) / cx));
        DrawLoadArrow(S, ax + cx, q2 * s);
        DrawLabel(m_Graph.MoveFPtTo(A, q1 * s + 50, kUp), "%.2fkN/m", q1);
        DrawLabel(m_Graph.MoveFPtTo(C, q2 * s + 50, kUp), "%.2fkN/m", q2);
    }
}

// Dimensions start from m_ptOrigin and use m_dScaleX, so DrawBeam must run first. Each span's
// length line sits 400 below the axis. The section text goes 200 along 3π/2, the same direction as
// kDown, under mid-span.
void CContinuousBeam::DrawDimensions() {
    CFloatPoint current = m_ptOrigin;
    for (int i = 0; i < getSpanNum(); ++i) {
        const CSteelSpan& span = *m_SpanArr[i];
        const CFloatPoint E = m_Graph.MoveFPtTo(current, span.m_dSpanLen * m_dScaleX, kRight);
        const CFloatPoint D = m_Graph.MoveFPtTo(current, 400, kDown);
        CString strLength;
        strLength.Format("%.3fm", span.m_dSpanLen);
        m_Graph.dimSignGT(current, E, D, strLength, 255, 0, -1.0);
        CString strSection;
        strSection.Format("%.0lf×%.0lf", span.m_dSecWidth, span.m_dSecHeight);
        const CFloatPoint middle = m_Graph.MoveFPtTo(current, span.m_dSpanLen * m_dScaleX / 2, kRight);
        m_Graph.TextGT(m_Graph.MoveFPtTo(middle, 200, 3 * M_PI / 2), strSection, 0, 0.0, 1, 14, 0.4,
                       "Arial Unicode MS");
        current = E;
    }
}
