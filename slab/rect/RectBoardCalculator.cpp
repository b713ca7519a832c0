/*
 * Drives the rectangular slab design. The moment step (m_moment, built from m_inputs) gives each
 * position's area and moment, DesignBars picks bar schemes for the six positions, and then the
 * deflection and crack steps work on those schemes. CalStrength must run before CalDeflection or
 * CalCrack: it rebuilds the deflection base and m_crack and clears their done flags. Bar design
 * raises the moment step's as (m_dAs, m_nAsDia) where a bar's cover needs more, or where the two
 * span layers lie on each other, and reruns the strength step until a pass raises nothing.
 * m_nLeastSpacing and m_nLargestDia carry spacing and diameter limits from one pass to the next.
 */
#include "slab/rect/RectBoardCalculator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "slab/rect/BoardRein.h"
#include "slab/rect/SlabRecords.h"
#include "slab/rect/SlabReportParts.h"
#include "slab/rect/SlabSteps.h"

CRectBoardCalculator::CRectBoardCalculator()
    : m_schemes{}, m_bStrengthDone(0), m_bDeflectDone(0), m_bCrackDone(0), m_moments{}, m_deflectMoments{},
      m_crackMoments{}, m_crackWidths{}, m_nAreas{}, m_dDeflection(0), m_layers{-1, -1, 0, 0}, m_inputs{} {
    // Each position starts at the usual spacing, with no cap on the diameter (0).
    std::fill(std::begin(m_nLeastSpacing), std::end(m_nLeastSpacing), static_cast<int>(SLAB_USUAL_SPACING));
    std::fill(std::begin(m_nLargestDia), std::end(m_nLargestDia), 0);
}

CRectBoardCalculator::CRectBoardCalculator(const RectBoardInputs& inputs)
    : m_schemes{}, m_bStrengthDone(0), m_bDeflectDone(0), m_bCrackDone(0), m_strSteelBar(inputs.szSteelBar),
      m_moments{}, m_deflectMoments{}, m_crackMoments{}, m_crackWidths{}, m_nAreas{}, m_dDeflection(0),
      m_layers{-1, -1, 0, 0}, m_inputs(inputs) {
    std::fill(std::begin(m_nLeastSpacing), std::end(m_nLeastSpacing), static_cast<int>(SLAB_USUAL_SPACING));
    std::fill(std::begin(m_nLargestDia), std::end(m_nLargestDia), 0);
    // The moment step is built from the stored copy, and every scheme starts with the input steel
    // grade.
    BuildMomentCal();
    for (BoardReinScheme& scheme : m_schemes) scheme.strGrade = m_strSteelBar;
}

// Copies only the inputs and the grade, then rebuilds the moment step. This object's own schemes,
// results and done flags stay as they were.
CRectBoardCalculator& CRectBoardCalculator::operator=(const CRectBoardCalculator& other) {
    if (this == &other) return *this;
    m_inputs = other.m_inputs;
    m_strSteelBar = other.m_strSteelBar;
    BuildMomentCal();
    return *this;
}

void CRectBoardCalculator::BuildMomentCal() {
    const RectBoardInputs& in = m_inputs;
    m_moment = CRectBoardMomentCal(in.nTop, in.nLeft, in.nRight, in.nBottom, in.nTopLeft, in.nTopRight,
                                   in.nBottomLeft, in.nBottomRight, in.nLength, in.nWidth, in.nThick, in.nAs,
                                   in.nBoardKind, in.szConcrete, in.szSteelBar, in.dP, in.dImpro, in.dQgk, in.dQqk,
                                   in.dBS, in.nMagnify1, in.nMagnify2, in.dMagnifyValue1, in.dMagnifyValue2, in.dRg,
                                   in.dRq, in.nHalfArea, in.bThickLim, in.nThickLim, in.dUserValue, in.nAs1,
                                   in.nAs2, in.dB);
}

int CRectBoardCalculator::WriteReportPicture(CWordObject* pReport, HBITMAP& hBitmap) {
    // It throws 0 on a null report or a failed write, like the title and text writers, so that one
    // try block in a report catches any of them.
    if (!pReport) throw 0;
    const int nResult = pReport->WritePhotograph(hBitmap, 0, 0);
    if (nResult == 0) throw 0;
    return nResult;
}

void CRectBoardCalculator::GetAreas(int* pAreas) const {
    // pAreas must hold six ints, in m_nAreas' order.
    for (int i = 0; i < 6; ++i) pAreas[i] = m_nAreas[i];
}

// The area a scheme must reach. It is the computed area for bars with no grade or the input grade;
// for a scheme switched to another grade it is the area rescaled by SlabRibbedArea.
int CRectBoardCalculator::GetSchemeNeed(int nPosition) const {
    const int nArea = SlabAreaAt(m_nAreas, nPosition);
    const BoardReinScheme& scheme = SlabSchemeAt(m_schemes, nPosition);
    if (scheme.strGrade.IsEmpty() || scheme.strGrade == m_inputs.szSteelBar) return nArea;
    return SlabRibbedArea(nArea, CQeltConcrete::GetFt(m_inputs.szConcrete), m_inputs.nThick);
}

BOOL CRectBoardCalculator::IsSchemeShort(int nPosition) const {
    return SlabSchemeAt(m_schemes, nPosition).nArea < GetSchemeNeed(nPosition);
}

BOOL CRectBoardCalculator::HasShortSchemes() const {
    for (int nPosition = POS_XSPAN; nPosition <= POS_RIGHT; ++nPosition)
        if (IsSchemeShort(nPosition)) return TRUE;
    return FALSE;
}

// m_dAs and m_nAsDia are indexed by area index, and SlabAreaIndex maps a position to it.
double CRectBoardCalculator::GetDesignAs(int nPosition) const { return m_moment.m_dAs[SlabAreaIndex(nPosition)]; }

int CRectBoardCalculator::GetAsDia(int nPosition) const { return m_moment.m_nAsDia[SlabAreaIndex(nPosition)]; }

// The as a bar of nDia needs, from its own cover. For the inner layer it must also be at least the
// outer bars' as plus half of each diameter. Example: outer as 25 with d10 bars and an inner d8
// gives 25 + 0.5·(10+8) = 34, unless the bar's own cover needs more.
double CRectBoardCalculator::GetNeededAs(int nPosition, int nDia) const {
    const double dOwn = CQeltConcrete::GetBarsAs(0, nDia, m_inputs.szConcrete, TRUE, m_inputs.nC);
    if (nPosition != m_layers.nInner) return dOwn;
    const int nOuterDia = SlabSchemeAt(m_schemes, m_layers.nOuter).nDiameter;
    return std::max(dOwn, GetBarsAs(m_layers.nOuter) + 0.5 * (nOuterDia + nDia));
}

// The last diameter in g_nSlabBarDia whose needed as still fits inside the design as (within
// 1e-9). It is capped by m_nLargestDia where a cap is set, and is 0 when no diameter fits.
int CRectBoardCalculator::GetFittingDia(int nPosition) const {
    int nFitting = 0;
    for (int nDia : g_nSlabBarDia)
        if (GetNeededAs(nPosition, nDia) <= GetDesignAs(nPosition) + 1e-9) nFitting = nDia;
    const int nLargest = m_nLargestDia[SlabAreaIndex(nPosition)];
    return nLargest > 0 && nLargest < nFitting ? nLargest : nFitting;
}

int CRectBoardCalculator::GetLeastSpacing(int nPosition) const { return m_nLeastSpacing[SlabAreaIndex(nPosition)]; }

// With no diameter chosen this is the design as. A lone or outer position takes the larger of the
// design as and the needed as.
double CRectBoardCalculator::GetBarsAs(int nPosition) const {
    const int nDia = SlabSchemeAt(m_schemes, nPosition).nDiameter;
    const double dAs = GetDesignAs(nPosition);
    if (nDia <= 0) return dAs;
    // The inner layer's bars lie on the outer ones, thinner bars than designed higher up.
    if (nPosition == m_layers.nInner) return GetNeededAs(nPosition, nDia);
    return std::max(dAs, GetNeededAs(nPosition, nDia));
}

double CRectBoardCalculator::GetBarsCover(int nPosition) const {
    return CQeltConcrete::GetBarsCover(m_inputs.nAs, GetBarsAs(nPosition), SlabSchemeAt(m_schemes, nPosition).nDiameter,
                                       m_inputs.szConcrete, TRUE, m_inputs.nC);
}

// True where the chosen bars need more as than the design used, so the h0 they leave is smaller
// than the one the area was worked at.
BOOL CRectBoardCalculator::IsSchemeOffCover(int nPosition) const {
    const int nDia = SlabSchemeAt(m_schemes, nPosition).nDiameter;
    return nDia > 0 && GetNeededAs(nPosition, nDia) > GetDesignAs(nPosition) + 1e-9;
}

// Only for a position that has an area but no scheme. It is true when at least one diameter's list
// can be built for the area, yet every such diameter needs an as that reaches the slab thickness.
BOOL CRectBoardCalculator::IsCoverTooThick(int nPosition) const {
    const int nArea = SlabAreaAt(m_nAreas, nPosition);
    if (nArea <= 0 || SlabSchemeAt(m_schemes, nPosition).nArea > 0) return FALSE;
    BOOL bGiven = FALSE;
    for (int nDia : g_nSlabBarDia) {
        CBoardReinList list(nDia);
        list.SetMaxDia(nDia);
        if (list.Build(nArea) == 0) continue;
        if (GetNeededAs(nPosition, nDia) < m_inputs.nThick) return FALSE;
        bGiven = TRUE;
    }
    return bGiven;
}

BOOL CRectBoardCalculator::HasSchemesOffCover() const {
    for (int nPosition = POS_XSPAN; nPosition <= POS_RIGHT; ++nPosition)
        if (IsSchemeOffCover(nPosition)) return TRUE;
    return FALSE;
}

int CRectBoardCalculator::CalStrength() {
    const int nStatus = m_moment.Calculate();
    // On a failed moment step only the strength flag is cleared; the deflection and crack flags
    // and the earlier areas stay as they were.
    if (nStatus != SLAB_DONE) {
        m_bStrengthDone = 0;
        return nStatus;
    }
    m_moment.GetAreas(m_nAreas);
    m_moment.GetMoments(m_moments);
    const int nX = m_nAreas[4], nY = m_nAreas[5];
    const RectBoardInputs& in = m_inputs;
    // The deflection's starting area. It is x when y is 0, y when x is 0, and otherwise the
    // shorter span's. Example: Lx 4000 and Ly 6000 with both areas set takes the x area.
    const int nStart = nY == 0 ? nX : nX == 0 ? nY : (in.nLength <= in.nWidth ? nX : nY);
    // The bars of this calculation carry its steel grade in both directions.
    static_cast<CRectBoardDeflectCal&>(*this) = CRectBoardDeflectCal(
        in.nTop, in.nLeft, in.nRight, in.nBottom, in.nTopLeft, in.nTopRight, in.nBottomLeft, in.nBottomRight,
        in.nLength, in.nWidth, in.nThick, in.nAs, in.szConcrete, in.szSteelBar, in.szSteelBar, nStart, in.dQgk,
        in.dQqk, in.dBS, in.dB, in.nBoardKind, in.dFleLim1, in.dFleLim2, in.dFleLim3, in.dUserValue, in.nHalfArea,
        in.dWq);
    // m_crack gets m_schemes as they stand now. CalCrack hands it the final schemes again before
    // it calculates.
    m_crack = CRectBoardCrackCal(in.nTop, in.nLeft, in.nRight, in.nBottom, in.nTopLeft, in.nTopRight,
                                 in.nBottomLeft, in.nBottomRight, in.nLength, in.nWidth, in.nThick, in.nAs, m_schemes,
                                 in.szConcrete, in.szSteelBar, BarsRibbed(), in.dQgk, in.dQqk, in.dBS, in.dB,
                                 in.nBoardKind, in.nHalfArea, in.dUserValue, in.dCrackWidth);
    m_bStrengthDone = 1;
    m_bDeflectDone = 0;
    m_bCrackDone = 0;
    return SLAB_DONE;
}

BOOL CRectBoardCalculator::BarsRibbed() const {
    return !CQeltSteelBar::IsPlain(m_inputs.szSteelBar);
}

// The limit on the relative compression depth ξ at a plastic hinge section.
const double CRectBoardCalculator::kHingeXi = 0.35;

// ξ comes from the strip design at the absolute design moment and h0 = thickness − design as. It
// is 0 when the moment or h0 is not positive.
double CRectBoardCalculator::GetSectionXi(int nPosition) const {
    const double dM = std::fabs(SlabMomentAt(m_moments, nPosition));
    const double dH0 = m_inputs.nThick - GetDesignAs(nPosition);
    if (!(dM > 0) || !(dH0 > 0)) return 0;
    return SlabStripDesign(dM, m_inputs.dImpro, m_moment.m_dA1, m_moment.m_dFc, dH0, m_moment.m_dFy, m_moment.m_dEb)
        .xi;
}

CString CRectBoardCalculator::HingeXiText(LPCTSTR lpszLead) const {
    CString strText;
    // Hinge lines are written only when nBoardKind is 1. There is one line for each position whose
    // ξ exceeds kHingeXi, each led by lpszLead.
    if (m_inputs.nBoardKind != 1) return strText;
    static const LPCTSTR kNames[6] = {"X向跨中", "Y向跨中", "上边支座", "下边支座", "左边支座", "右边支座"};
    for (int nPosition = POS_XSPAN; nPosition <= POS_RIGHT; ++nPosition) {
        const double dXi = GetSectionXi(nPosition);
        if (dXi > kHingeXi)
            strText += SlabFormat("%s%s塑性铰截面 ξ = %.3lf > %.2lf (规范5.3.3)，转动能力不足，不满足要求\n", lpszLead,
                                  kNames[nPosition], dXi, kHingeXi);
    }
    return strText;
}

CString CRectBoardCalculator::SurfaceOverrideNote() const {
    // The ! on both sides compares the two as booleans, so any nonzero nKindSteel counts as
    // ribbed. The note is empty when that choice agrees with the grade.
    if (!m_inputs.nKindSteel == !BarsRibbed()) return CString();
    return SlabFormat("(按钢筋等级%s取%s，不取所选的%s，规范表8.1.2-2)", m_inputs.szSteelBar,
                      static_cast<LPCTSTR>(CQeltSteelBar::GetSurface(m_inputs.szSteelBar)),
                      m_inputs.nKindSteel ? "带肋钢筋" : "光面钢筋");
}

// Builds a list from nMinDia to nMaxDia at the given least spacing and picks a scheme for nArea.
// It returns the area the scheme was picked for, which is the rescaled area after a switch to
// HRB335, so callers measure the excess against that area.
int CRectBoardCalculator::PickBars(BoardReinScheme& scheme, int nArea, int nMinDia, int nMaxDia,
                                   const SlabBarRules& rules, int nLeastSpacing) const {
    CBoardReinList list(nMinDia);
    list.SetMaxDia(nMaxDia);
    list.SetLeastSpacing(nLeastSpacing);
    list.Build(nArea);
    BoardReinScheme picked = list.Pick(nArea);
    // A plain bar from the switch diameter upwards is replaced by a ribbed one for the area scaled
    // by the ratio of their strengths, which the ribbed grade's own minimum ratio bounds from below.
    if (rules.bSwitch && nArea > 0 && scheme.strGrade == "HPB235" && picked.nDiameter >= rules.nSwitchDia) {
        nArea = SlabRibbedArea(nArea, CQeltConcrete::GetFt(m_inputs.szConcrete), m_inputs.nThick);
        scheme.strGrade = "HRB335";
        list.Build(nArea);
        picked = list.Pick(nArea);
    }
    scheme.nDiameter = picked.nDiameter;
    scheme.nSpacing = picked.nSpacing;
    scheme.nArea = picked.nArea;
    return nArea;
}

void CRectBoardCalculator::PickScheme(BoardReinScheme& scheme, int nArea, int nPosition,
                                      const SlabBarRules& rules) const {
    // Diameters run from the rules' minimum to the largest one whose cover fits this position's
    // design as.
    PickBars(scheme, nArea, rules.nMinDia, GetFittingDia(nPosition), rules, GetLeastSpacing(nPosition));
}

// Names the outer span layer and the inner one across it. There are no layers for a cantilever,
// for a one-way slab without a span direction, or when either span has no area.
SlabLayers CRectBoardCalculator::FindLayers() const {
    const RectBoardInputs& in = m_inputs;
    const int nMethod = m_moment.GetMethod();
    int nOuter = -1;
    if (nMethod == SLAB_STEP_TABLE) {
        // The short span carries the larger moment; of equal spans the larger moment, y on a tie as the
        // deflection takes it.
        const BOOL bXOuter = in.nLength != in.nWidth ? in.nLength < in.nWidth
                                                     : std::fabs(m_moments.dMx) > std::fabs(m_moments.dMy);
        nOuter = bXOuter ? POS_XSPAN : POS_YSPAN;
    } else if (nMethod != SLAB_STEP_CANTILEVER) {
        // A one-way slab's span bars, the distribution bars across them.
        const int nDirection = SlabSpanDirection(in, nMethod);
        if (nDirection != SPAN_NONE) nOuter = nDirection == SPAN_X ? POS_XSPAN : POS_YSPAN;
    }
    // With nOuter at -1 this gives the x span, but the check below then returns no layers.
    const int nInner = nOuter == POS_XSPAN ? POS_YSPAN : POS_XSPAN;
    if (nOuter < 0 || SlabAreaAt(m_nAreas, nOuter) <= 0 || SlabAreaAt(m_nAreas, nInner) <= 0)
        return SlabLayers{-1, -1, 0, 0};
    return SlabLayers{nInner, nOuter, 0, 0};
}

// Tries each diameter from the rules' minimum whose needed as on the outer layer leaves an h0. It
// works the inner area at that as and keeps the scheme with the least excess of given over needed
// area. It returns TRUE when the inner design as changed, which makes DesignBars run the strength
// step again.
BOOL CRectBoardCalculator::LayInnerBars(const SlabBarRules& rules) {
    const int nInner = m_layers.nInner, nIndex = SlabAreaIndex(nInner);
    BoardReinScheme& scheme = m_schemes[SlabSchemeIndex(nInner)];
    const BoardReinScheme empty = scheme;
    double dLaidAs = 0, dFailedAs = 0;
    int nLaidDia = 0, nFailedDia = 0, nLeastExcess = 0;
    BOOL bFound = FALSE;
    for (int nDia : g_nSlabBarDia) {
        const double dAs = GetNeededAs(nInner, nDia);
        if (nDia < rules.nMinDia || dAs >= m_inputs.nThick) continue;
        // The first usable diameter is remembered as the fallback as for when no area is found.
        if (nLaidDia == 0) dLaidAs = dAs, nLaidDia = nDia;
        const int nArea = m_moment.GetAreaAt(nIndex, dAs);
        // A negative area means the section cannot take the moment at this h0. Only the first such
        // diameter is kept.
        if (nArea < 0) {
            if (nFailedDia == 0) dFailedAs = dAs, nFailedDia = nDia;
            continue;
        }
        BoardReinScheme trial = empty;
        const int nNeed = PickBars(trial, nArea, nDia, nDia, rules, GetLeastSpacing(nInner));
        // An equal excess keeps the earlier diameter in list order.
        if (trial.nArea == 0 || (bFound && trial.nArea - nNeed >= nLeastExcess)) continue;
        scheme = trial;
        dLaidAs = dAs, nLaidDia = nDia, nLeastExcess = trial.nArea - nNeed;
        bFound = TRUE;
    }
    // This is taken after the loop so that the outer as and diameter reflect the schemes chosen in
    // this pass.
    m_layers.dOuterAs = GetBarsAs(m_layers.nOuter);
    m_layers.nOuterDia = SlabSchemeAt(m_schemes, m_layers.nOuter).nDiameter;
    // Where no bar gives the area, the thinnest one at whose h0 the section cannot take the moment lays
    // the layer, and the design stops there as over-reinforced; else the thinnest that leaves an h0,
    // whose area finds no scheme. No bar leaves an h0: the area stays where it is and finds none.
    if (!bFound && TakeCloseLayers(rules)) return TRUE;
    if (!bFound && nFailedDia > 0) dLaidAs = dFailedAs, nLaidDia = nFailedDia;
    if (nLaidDia == 0) return FALSE;
    // Only a change above 1e-9 counts, so an unchanged as lets DesignBars' loop end.
    const BOOL bChanged = std::fabs(m_moment.m_dAs[nIndex] - dLaidAs) > 1e-9;
    m_moment.m_dAs[nIndex] = dLaidAs;
    m_moment.m_nAsDia[nIndex] = nLaidDia;
    return bChanged;
}

// Tries every outer diameter and every inner diameter on top of it, both at the closest spacing.
// The inner as is at least the outer as plus half of both diameters (outer as 20, d10 over d8
// gives at least 29). The inner area is worked with the outer layer at its own as. It keeps the
// pair with the least total given area, and returns FALSE when no pair is found.
BOOL CRectBoardCalculator::FindLeastPair(const SlabBarRules& rules, SlabBarPair& pair) const {
    const int nOuter = m_layers.nOuter, nInner = m_layers.nInner;
    const int nOuterIndex = SlabAreaIndex(nOuter), nInnerIndex = SlabAreaIndex(nInner);
    const double dTyped = m_inputs.nAs;
    // A bar's own as: the typed one, or the larger one its cover needs (the outer layer lies on nothing).
    auto ownAs = [&](int nDia) { return std::max(dTyped, GetNeededAs(nOuter, nDia)); };
    pair = SlabBarPair{};
    for (int nDia : g_nSlabBarDia) {
        const double dAs = ownAs(nDia);
        if (nDia < rules.nMinDia || dAs >= m_inputs.nThick) continue;
        const int nArea = m_moment.GetAreaAt(nOuterIndex, dAs);
        if (nArea < 0) continue;
        BoardReinScheme outer{0, 0, 0, m_strSteelBar};
        PickBars(outer, nArea, nDia, nDia, rules, SLAB_CLOSEST_SPACING);
        if (outer.nArea == 0) continue;
        for (int nInnerTry : g_nSlabBarDia) {
            const double dAsInner = std::max(ownAs(nInnerTry), dAs + 0.5 * (outer.nDiameter + nInnerTry));
            if (nInnerTry < rules.nMinDia || dAsInner >= m_inputs.nThick) continue;
            const int nAreaInner = m_moment.GetAreaAt(nInnerIndex, dAsInner, nOuterIndex, dAs);
            if (nAreaInner < 0) continue;
            BoardReinScheme inner{0, 0, 0, m_strSteelBar};
            PickBars(inner, nAreaInner, nInnerTry, nInnerTry, rules, SLAB_CLOSEST_SPACING);
            // A total of 0 means no pair yet. After that, a pair replaces the kept one only when
            // its total is strictly smaller.
            const int nLeast = pair.outer.nArea + pair.inner.nArea;
            if (inner.nArea == 0 || (nLeast > 0 && outer.nArea + inner.nArea >= nLeast)) continue;
            pair = SlabBarPair{outer, inner, dAs, dAsInner};
        }
    }
    return pair.outer.nArea > 0;
}

// Writes the pair's as into the moment step, sets both positions to the closest spacing and caps
// the outer diameter. It reports whether any of these differ from before.
BOOL CRectBoardCalculator::TakePair(const SlabBarPair& pair) {
    const int nOuterIndex = SlabAreaIndex(m_layers.nOuter), nInnerIndex = SlabAreaIndex(m_layers.nInner);
    const int nOuterDia = pair.outer.nDiameter;
    const BOOL bChanged = std::fabs(m_moment.m_dAs[nOuterIndex] - pair.dOuterAs) > 1e-9 ||
                          std::fabs(m_moment.m_dAs[nInnerIndex] - pair.dInnerAs) > 1e-9 ||
                          m_nLeastSpacing[nOuterIndex] != SLAB_CLOSEST_SPACING ||
                          m_nLeastSpacing[nInnerIndex] != SLAB_CLOSEST_SPACING ||
                          m_nLargestDia[nOuterIndex] != nOuterDia;
    m_moment.m_dAs[nOuterIndex] = pair.dOuterAs;
    // The outer diameter is recorded only when its as is above the typed as.
    m_moment.m_nAsDia[nOuterIndex] = pair.dOuterAs > m_inputs.nAs + 1e-9 ? nOuterDia : 0;
    m_moment.m_dAs[nInnerIndex] = pair.dInnerAs;
    m_moment.m_nAsDia[nInnerIndex] = pair.inner.nDiameter;
    m_nLeastSpacing[nOuterIndex] = m_nLeastSpacing[nInnerIndex] = SLAB_CLOSEST_SPACING;
    // Thicker outer bars at the same as would lift the inner layer off the h0 it was found at.
    m_nLargestDia[nOuterIndex] = nOuterDia;
    return bChanged;
}

BOOL CRectBoardCalculator::TakeCloseLayers(const SlabBarRules& rules) {
    SlabBarPair pair;
    return FindLeastPair(rules, pair) && TakePair(pair);
}

// After the design settles, this revisits two layers spaced closer than usual. If the least pair
// gives a smaller total area than the schemes in place, it is written in and the moment step is
// run again. Only a finished run replaces the areas and the two schemes.
void CRectBoardCalculator::LightenCloseLayers(const SlabBarRules& rules) {
    if (m_layers.nInner < 0) return;
    BoardReinScheme& outer = m_schemes[SlabSchemeIndex(m_layers.nOuter)];
    BoardReinScheme& inner = m_schemes[SlabSchemeIndex(m_layers.nInner)];
    if (outer.nArea == 0 || inner.nArea == 0 || outer.nSpacing >= SLAB_USUAL_SPACING) return;
    SlabBarPair pair;
    if (!FindLeastPair(rules, pair) || pair.outer.nArea + pair.inner.nArea >= outer.nArea + inner.nArea) return;
    TakePair(pair);
    // The areas at the pair's as are the ones the pair was found for; the other positions keep theirs.
    if (m_moment.Calculate() != SLAB_DONE) return;
    m_moment.GetAreas(m_nAreas);
    outer = pair.outer;
    inner = pair.inner;
    m_layers.dOuterAs = GetBarsAs(m_layers.nOuter);
    m_layers.nOuterDia = outer.nDiameter;
}

// Moves the design as to the smallest needed as above the current one. Only diameters from the
// minimum that leave an h0, and whose single-diameter list builds for nArea, count. If the section
// cannot take its moment at that as, a closest-spacing scheme is tried first. It returns FALSE
// when no diameter qualifies, which ends raising at this position.
BOOL CRectBoardCalculator::RaiseAs(int nPosition, int nArea, const SlabBarRules& rules) {
    const double dAs = GetDesignAs(nPosition);
    double dNext = 0;
    int nNextDia = 0;
    for (int nDia : g_nSlabBarDia) {
        const double dNeeded = GetNeededAs(nPosition, nDia);
        if (nDia < rules.nMinDia || dNeeded <= dAs + 1e-9 || dNeeded >= m_inputs.nThick) continue;
        // The smallest needed as is kept; an equal one keeps the earlier diameter.
        if (dNext > 0 && dNeeded >= dNext) continue;
        CBoardReinList list(nDia);
        list.SetMaxDia(nDia);
        if (list.Build(nArea) == 0) continue;
        dNext = dNeeded;
        nNextDia = nDia;
    }
    if (nNextDia == 0) return FALSE;
    const int nIndex = SlabAreaIndex(nPosition);
    if (m_moment.GetAreaAt(nIndex, dNext) < 0 && TakeCloseSpacing(nPosition, rules)) return TRUE;
    m_moment.m_dAs[nIndex] = dNext;
    m_moment.m_nAsDia[nIndex] = nNextDia;
    return TRUE;
}

// Among diameters that leave an h0 and whose as gives an area, takes the closest-spaced scheme
// with the least given area. It sets the position's as and spacing from that scheme, recording the
// diameter only where the as exceeds the typed one.
BOOL CRectBoardCalculator::TakeCloseSpacing(int nPosition, const SlabBarRules& rules) {
    const int nIndex = SlabAreaIndex(nPosition);
    BoardReinScheme least{0, 0, 0, m_strSteelBar};
    double dLeastAs = 0;
    for (int nDia : g_nSlabBarDia) {
        const double dAs = std::max(static_cast<double>(m_inputs.nAs), GetNeededAs(nPosition, nDia));
        if (nDia < rules.nMinDia || dAs >= m_inputs.nThick) continue;
        const int nArea = m_moment.GetAreaAt(nIndex, dAs);
        if (nArea < 0) continue;
        BoardReinScheme trial{0, 0, 0, m_strSteelBar};
        PickBars(trial, nArea, nDia, nDia, rules, SLAB_CLOSEST_SPACING);
        if (trial.nArea == 0 || (least.nArea > 0 && trial.nArea >= least.nArea)) continue;
        least = trial;
        dLeastAs = dAs;
    }
    if (least.nArea == 0) return FALSE;
    m_moment.m_dAs[nIndex] = dLeastAs;
    m_moment.m_nAsDia[nIndex] = dLeastAs > m_inputs.nAs + 1e-9 ? least.nDiameter : 0;
    m_nLeastSpacing[nIndex] = SLAB_CLOSEST_SPACING;
    return TRUE;
}

// A TRUE return asks DesignBars for another pass, because this position's as was raised.
BOOL CRectBoardCalculator::ChooseBars(int nPosition, const SlabBarRules& rules) {
    const int nArea = SlabAreaAt(m_nAreas, nPosition);
    BoardReinScheme& scheme = m_schemes[SlabSchemeIndex(nPosition)];
    PickScheme(scheme, nArea, nPosition, rules);
    // An edge that needs no bars (a free one) is not raised for bars it does not have.
    return nArea > 0 && scheme.nArea == 0 && RaiseAs(nPosition, nArea, rules);
}

// Resets the layers and limits, then repeats one pass until a pass raises nothing. Each pass runs
// the strength step and empties the schemes. It then finds the layers and chooses bars for each
// position except the inner layer, raising the as where no scheme fits. Last it lays the inner
// layer on the outer one.
int CRectBoardCalculator::DesignBars(const SlabBarRules& rules) {
    m_layers = SlabLayers{-1, -1, 0, 0};
    std::fill(std::begin(m_nLeastSpacing), std::end(m_nLeastSpacing), static_cast<int>(SLAB_USUAL_SPACING));
    std::fill(std::begin(m_nLargestDia), std::end(m_nLargestDia), 0);
    for (;;) {
        const int nStatus = CalStrength();
        if (nStatus != SLAB_DONE) return nStatus;
        ClearResults();
        m_layers = FindLayers();
        BOOL bRaised = FALSE;
        for (int nPosition = POS_XSPAN; nPosition <= POS_RIGHT; ++nPosition)
            if (nPosition != m_layers.nInner && ChooseBars(nPosition, rules)) bRaised = TRUE;
        if (m_layers.nInner >= 0 && SlabSchemeAt(m_schemes, m_layers.nOuter).nArea == 0) {
            // Without outer bars to lie on, the inner ones take a layer of their own.
            const int nInner = m_layers.nInner;
            m_layers = SlabLayers{-1, -1, 0, 0};
            if (ChooseBars(nInner, rules)) bRaised = TRUE;
        } else if (m_layers.nInner >= 0 && LayInnerBars(rules)) {
            bRaised = TRUE;
        }
        if (!bRaised) break;
    }
    // The settled two-layer design is then tried as a lighter closest-spaced pair.
    LightenCloseLayers(rules);
    return SLAB_DONE;
}

void CRectBoardCalculator::ClearResults() {
    // Each scheme becomes empty with the input grade, so PickBars' plain-to-ribbed switch starts
    // again from that grade.
    for (BoardReinScheme& scheme : m_schemes) scheme = BoardReinScheme{0, 0, 0, m_strSteelBar};
}

// Returns 0 without a finished strength step and -1 when the deflection step fails. The area and
// as come from the span bars along the deflection's span. For a cantilever they come from the
// first fixed edge with bars, searched in top, bottom, left, right order.
int CRectBoardCalculator::CalDeflection() {
    if (!m_bStrengthDone) return 0;
    m_bDeflectDone = 0;
    const int nX = m_schemes[SCHEME_XSPAN].nArea, nY = m_schemes[SCHEME_YSPAN].nArea;
    if (m_moment.GetMethod() == SLAB_STEP_CANTILEVER) {
        // The bars over the fixed edge carry the cantilever; a free edge's scheme is no support.
        const int nFixed[4][2] = {{EDGE_TOP, POS_TOP}, {EDGE_BOTTOM, POS_BOTTOM}, {EDGE_LEFT, POS_LEFT},
                                  {EDGE_RIGHT, POS_RIGHT}};
        int nEdges[8];
        GetSupports(nEdges);
        for (const auto& edge : nFixed)
            if (nEdges[edge[0]] == SLAB_FIXED && SlabSchemeAt(m_schemes, edge[1]).nArea > 0) {
                SetAs(SlabSchemeAt(m_schemes, edge[1]).nArea);
                SetBarsAs(GetBarsAs(edge[1]));
                break;
            }
    } else {
        const BOOL bAlongX = SpansAlongX();
        SetAs(bAlongX ? nX : nY);
        SetBarsAs(GetBarsAs(bAlongX ? POS_XSPAN : POS_YSPAN));
    }
    if (Calculate() != SLAB_DONE) return -1;
    m_dDeflection = m_dF;
    m_deflectMoments = m_serviceMoments;
    m_bDeflectDone = 1;
    return 1;
}

// Hands the crack step the final schemes, with each position's as and cover. A crack that is too
// wide passes through as its own status; any other failure gives -1.
int CRectBoardCalculator::CalCrack() {
    if (!m_bStrengthDone) return 0;
    m_bCrackDone = 0;
    m_crack.SetSchemes(m_schemes);
    double dAs[6], dCover[6];
    for (int nPosition = POS_XSPAN; nPosition <= POS_RIGHT; ++nPosition) {
        dAs[SlabSchemeIndex(nPosition)] = GetBarsAs(nPosition);
        dCover[SlabSchemeIndex(nPosition)] = GetBarsCover(nPosition);
    }
    m_crack.SetBarsAs(dAs, dCover);
    const int nStatus = m_crack.Calculate();
    if (nStatus == SLAB_CRACK_TOO_WIDE) return SLAB_CRACK_TOO_WIDE;
    if (nStatus != SLAB_DONE) return -1;
    m_crack.GetWidths(m_crackWidths);
    m_bCrackDone = 1;
    return 1;
}
