/*
 * Works out a rectangular slab's design moments and turns them into six bar areas. Calculate picks
 * a step from the supports and side lengths, then fills m_moments and the printed list m_list. It
 * also records the method, span and table case, and calls Reinforce, which designs the areas
 * through CalBoardRein at the bar depths in m_dAs. DesignAreas keeps the areas before the factors,
 * then applies the factors and rounds. GetAreaAt reruns that design at other as values and leaves
 * the stored results as they are, so it relies on an earlier Calculate.
 */
#include "slab/rect/RectBoardMomentCal.h"

#include <cmath>

#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "slab/rect/BoardRein.h"
#include "slab/rect/SlabDesignLoad.h"
#include "slab/rect/SlabSteps.h"

CRectBoardMomentCal::CRectBoardMomentCal()
    : m_dUserValue(0), m_dFc(0), m_dFt(0), m_dFy(0), m_dP(0), m_dImpro(0), m_dRg(0), m_dRq(0), m_dQgk(0), m_dQqk(0),
      m_nThickLim(0), m_bThickLim(0), m_nBoardKind(0), m_dBS(0), m_dEb(0), m_dA1(0), m_dB(0), m_nAs1(0), m_nAs2(0),
      m_nMagnify1(0), m_dMagnifyValue1(1), m_nMagnify2(0), m_dMagnifyValue2(1), m_nHalfArea(0), m_nMethod(0),
      m_nReinKind(0), m_nCase(0), m_nSpan(0), m_nAreas{}, m_dDesignAreas{}, m_dAs{}, m_nAsDia{}, m_moments{},
      m_list{} {}

CRectBoardMomentCal::CRectBoardMomentCal(
    const int& nTop, const int& nLeft, const int& nRight, const int& nBottom, const int& nTopLeft,
    const int& nTopRight, const int& nBottomLeft, const int& nBottomRight, const int& nLength, const int& nWidth,
    const int& nThick, const int& nAs, const int& nBoardKind, const char* pszConcrete, const char* pszSteelBar,
    const double& dP, const double& dImpro, const double& dQgk, const double& dQqk, const double& dBS,
    const int& nMagnify1, const int& nMagnify2, const double& dMagnifyValue1, const double& dMagnifyValue2,
    const double& dRg, const double& dRq, const int& nHalfArea, const int& bThickLim, const int& nThickLim,
    const double& dUserValue, const int& nAs1, const int& nAs2, const double& dB)
    : CRectBoardCal(nTop, nLeft, nRight, nBottom, nTopLeft, nTopRight, nBottomLeft, nBottomRight, nLength, nWidth,
                    nThick, nAs),
      m_dUserValue(dUserValue), m_dFc(0), m_dFt(0), m_dFy(0), m_dP(dP), m_dImpro(dImpro), m_dRg(dRg), m_dRq(dRq),
      m_dQgk(dQgk), m_dQqk(dQqk), m_nThickLim(nThickLim), m_bThickLim(bThickLim), m_nBoardKind(nBoardKind),
      m_dBS(dBS), m_dEb(0), m_dA1(0), m_dB(dB), m_nAs1(nAs1), m_nAs2(nAs2), m_nMagnify1(nMagnify1),
      m_dMagnifyValue1(dMagnifyValue1), m_nMagnify2(nMagnify2), m_dMagnifyValue2(dMagnifyValue2),
      m_nHalfArea(nHalfArea), m_nMethod(0), m_nReinKind(0), m_nCase(0), m_nSpan(0), m_nAreas{}, m_dDesignAreas{},
      m_dAs{}, m_nAsDia{}, m_moments{}, m_list{} {
    // Every area starts at the typed as; m_nAsDia may later call for a larger one.
    for (double& dAs : m_dAs) dAs = nAs;
    // Without both grade texts, fc, ft, Eb, α1 and fy stay 0.
    if (pszConcrete && pszSteelBar) {
        m_dFc = CQeltConcrete::GetFc(pszConcrete);
        m_dFt = CQeltConcrete::GetFt(pszConcrete);
        m_dEb = CQeltConcrete::GetEb(pszSteelBar, pszConcrete);
        m_dA1 = CQeltConcrete::GetAlpha1(pszConcrete);
        m_dFy = CQeltSteelBar::GetFy(pszSteelBar);
    }
}

void CRectBoardMomentCal::GetAreas(int* pAreas) const {
    for (int i = 0; i < 6; ++i) pAreas[i] = m_nAreas[i];
}

void CRectBoardMomentCal::GetTableNotes(SlabTableNotes& notes) const { notes = GetSlabTableNotes(); }

void CRectBoardMomentCal::ApplyMagnify(double* pAreas) const {
    // A cantilever's distribution bars lie in the top face with the top bars they distribute: they
    // take the supports' factor, so that they stay 15 % of those bars as placed.
    int nEdges[8];
    GetSupports(nEdges);
    // -1 matches no index, so outside a cantilever only the four supports count as top face.
    const int nTopAcross = m_nReinKind == REIN_CANTILEVER ? SlabCantileverAcrossArea(nEdges) : -1;
    for (int i = 0; i < 6; ++i) {
        const bool bTopFace = i < 4 || i == nTopAcross;
        if (bTopFace ? m_nMagnify2 : m_nMagnify1) pAreas[i] *= bTopFace ? m_dMagnifyValue2 : m_dMagnifyValue1;
    }
}

int CRectBoardMomentCal::DesignAreas(const double* pAs, double* pDesignAreas, int* pAreas) const {
    int nEdges[8];
    GetSupports(nEdges);
    double dH0[6], dAreas[6];
    // Effective depth h0 per area: for example, a thickness of 100 with as 20 gives 80.
    for (int i = 0; i < 6; ++i) dH0[i] = m_nThick - pAs[i];
    const int nResult = CalBoardRein(m_nReinKind, m_nAs1, m_nAs2, m_dP, m_nThick, m_bThickLim, m_nThickLim, dH0, m_dEb,
                                     m_dFc, m_dFy, m_dA1, m_dImpro, nEdges, m_moments, dAreas);
    // On failure the outputs keep whatever they held before the call.
    if (!nResult) return nResult;
    // Stored before ApplyMagnify changes dAreas in place.
    for (int i = 0; i < 6; ++i) pDesignAreas[i] = dAreas[i];
    ApplyMagnify(dAreas);
    for (int i = 0; i < 6; ++i) pAreas[i] = SlabRoundedArea(dAreas[i]);
    return nResult;
}

int CRectBoardMomentCal::Reinforce(int nKind) {
    // Set first, because ApplyMagnify, through DesignAreas and any later GetAreaAt, reads the
    // kind.
    m_nReinKind = nKind;
    return DesignAreas(m_dAs, m_dDesignAreas, m_nAreas);
}

int CRectBoardMomentCal::GetAreaAt(int nIndex, double dAs) const { return GetAreaAt(nIndex, dAs, nIndex, dAs); }

int CRectBoardMomentCal::GetAreaAt(int nIndex, double dAs, int nOtherIndex, double dOtherAs) const {
    double dAsAll[6], dDesignAreas[6];
    int nAreas[6];
    // A local copy, so the stored as values and areas are not changed.
    for (int i = 0; i < 6; ++i) dAsAll[i] = m_dAs[i];
    dAsAll[nOtherIndex] = dOtherAs;
    // Written after the other index, so when both indices are equal, as in the one-index overload,
    // dAs is the value used.
    dAsAll[nIndex] = dAs;
    return DesignAreas(dAsAll, dDesignAreas, nAreas) ? nAreas[nIndex] : -1;
}

void CRectBoardMomentCal::CopyResults() {
    // Only moments above 0.0001 in size are copied; the rest keep the zeros of the list reset in
    // Calculate.
    if (std::fabs(m_moments.dMx) > 0.0001) m_list.Mx = m_moments.dMx;
    if (std::fabs(m_moments.dMy) > 0.0001) m_list.My = m_moments.dMy;
    if (std::fabs(m_moments.dTop) > 0.0001) m_list.M0y = m_moments.dTop;
    // When both top and bottom are nonzero, bottom overwrites top; likewise right overwrites left
    // below.
    if (std::fabs(m_moments.dBottom) > 0.0001) m_list.M0y = m_moments.dBottom;
    if (std::fabs(m_moments.dLeft) > 0.0001) m_list.M0x = m_moments.dLeft;
    if (std::fabs(m_moments.dRight) > 0.0001) m_list.M0x = m_moments.dRight;
}

int CRectBoardMomentCal::Calculate() {
    // Cleared first, so no entry from an earlier run survives a step that does not set it.
    m_list = SlabMomentList{};
    m_nPostCount = CountPosts();
    const double dQ = GetSlabDesignLoad(m_dRg, m_dRq, m_dQgk, m_dQqk).dQ;
    int nEdges[8];
    GetSupports(nEdges);
    const SlabStepRules rules = {true, m_nBoardKind, m_dUserValue};
    SlabStrip strip{};
    int nFixedEdge = -1, nCase = -1;
    const int nStep = ChooseSlabStep(nEdges, m_nLength, m_nWidth, rules, strip, nFixedEdge, nCase);
    switch (nStep) {
    case SLAB_STEP_NONE:
        return SLAB_UNSUPPORTED;
    case SLAB_STEP_CANTILEVER: {
        m_moments = SlabMoments{};
        // Ordered top, left, right, bottom, the order in which nFixedEdge indexes the edges.
        double* pSupport[4] = {&m_moments.dTop, &m_moments.dLeft, &m_moments.dRight, &m_moments.dBottom};
        *pSupport[nFixedEdge] = dQ * strip.nSpan * static_cast<double>(strip.nSpan) / 2;
        m_nSpan = strip.nSpan;
        CopyResults();
        // -1 marks the cantilever step; the table step stores 1, and the strip steps store their
        // step value.
        m_nMethod = -1;
        return Reinforce(REIN_CANTILEVER);
    }
    case SLAB_STEP_TABLE: {
        m_nCase = nCase;
        double dCoef[10] = {};
        const int nLookup = LookupSlabCase(nCase, m_nLength, m_nWidth, nEdges, dQ, m_dBS, m_dB, m_nHalfArea, dCoef,
                                           m_moments, m_list, m_nSpan);
        // A lookup result of 0 means the side ratio lies outside the table; 2 means μ or β is out
        // of range.
        if (nLookup == 0) return SLAB_RATIO_OUTSIDE;
        if (nLookup == 2) return SLAB_PARAMETER_OUTSIDE;
        // Cases from 14 on hand back α, ζ and C, which go into the table notes, with the moments
        // taken as they are.
        if (nCase >= 14) {
            SlabTableNotes& notes = GetSlabTableNotes();
            notes.dAlpha = dCoef[0];
            notes.dZeta = dCoef[1];
            notes.dC = dCoef[2];
            m_list.Mx = m_moments.dMx;
            m_list.My = m_moments.dMy;
            // Takes the top moment when it is positive, otherwise the bottom one.
            m_list.M0y = m_moments.dTop > 0 ? m_moments.dTop : m_moments.dBottom;
            m_list.M0x = m_moments.dLeft > 0 ? m_moments.dLeft : m_moments.dRight;
        } else {
            // q·l²; for example, dQ 0.01 and a span of 4200 give 176,400.
            const double dScale = dQ * m_nSpan * static_cast<double>(m_nSpan);
            DesignFreeEdges(nCase, m_list, dScale, m_moments);
            double* pValues[10] = {&m_list.Mx,  &m_list.My,  &m_list.Mxmax, &m_list.Mymax, &m_list.M0x,
                                   &m_list.M0y, &m_list.Mox, &m_list.Moy,   &m_list.M0xz,  &m_list.M0yz};
            // Runs after DesignFreeEdges, multiplying all ten list entries by q·l².
            for (double* pValue : pValues) *pValue *= dScale;
        }
        m_nMethod = 1;
        return Reinforce(REIN_TWO_WAY);
    }
    default: {
        StripMoments(strip, dQ, m_moments);
        m_nSpan = strip.nSpan;
        CopyResults();
        m_nMethod = nStep;
        // The fallback strip step gets its own design kind; every other strip step is designed as
        // one-way.
        return Reinforce(nStep == SLAB_STEP_FALLBACK_STRIP ? REIN_FALLBACK_STRIP : REIN_ONE_WAY);
    }
    }
}
