/*
 * Works out the slab's crack widths under the characteristic load Qgk + Qqk. The constructor
 * passes the geometry to the base calculator and gives every one of the six bar areas nAs. It
 * reads ftk and Es only when both material names are given. SetSchemes and SetBarsAs can then
 * replace the schemes, areas and covers. Calculate chooses the slab step and builds the moments
 * for a cantilever, a table case or a one-way strip. It hands those moments, with the six schemes,
 * areas and covers, to CalBoardCrackWidth, which fills m_dWidths for GetWidths. The plastic and
 * elastic span moments are kept only for table cases 14 and above.
 */
#include "slab/rect/RectBoardCrackCal.h"

#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "slab/rect/BoardServiceability.h"
#include "slab/rect/RectBoardMomentCal.h"
#include "slab/rect/SlabSteps.h"

CRectBoardCrackCal::CRectBoardCrackCal()
    : m_dBS(0), m_dB(0), m_nBoardKind(0), m_nHalfArea(0), m_dEs(0), m_dFtk(0), m_nKindSteel(0), m_dBarsAs{},
      m_dBarsCover{}, m_dQgk(0), m_dQqk(0), m_dUserValue(0), m_dCrackLimit(0), m_nSpan(0), m_schemes{}, m_dWidths{},
      m_crackMoments{}, m_plasticMoments{}, m_elasticSpans{} {}

CRectBoardCrackCal::CRectBoardCrackCal(
    const int& nTop, const int& nLeft, const int& nRight, const int& nBottom, const int& nTopLeft,
    const int& nTopRight, const int& nBottomLeft, const int& nBottomRight, const int& nLength, const int& nWidth,
    const int& nThick, const int& nAs, const BoardReinScheme* pSchemes, const char* pszConcrete,
    const char* pszSteelBar, const int& nKindSteel, const double& dQgk, const double& dQqk,
    const double& dBS, const double& dB, const int& nBoardKind, const int& nHalfArea, const double& dUserValue,
    const double& dCrackLimit)
    : CRectBoardCal(nTop, nLeft, nRight, nBottom, nTopLeft, nTopRight, nBottomLeft, nBottomRight, nLength, nWidth,
                    nThick, nAs),
      m_dBS(dBS), m_dB(dB), m_nBoardKind(nBoardKind), m_nHalfArea(nHalfArea), m_dEs(0), m_dFtk(0),
      m_nKindSteel(nKindSteel), m_dBarsAs{}, m_dBarsCover{}, m_dQgk(dQgk), m_dQqk(dQqk), m_dUserValue(dUserValue),
      m_dCrackLimit(dCrackLimit), m_nSpan(0), m_schemes{}, m_dWidths{}, m_crackMoments{}, m_plasticMoments{},
      m_elasticSpans{} {
    // A null pointer leaves the schemes as the initialiser list zeroed them.
    SetSchemes(pSchemes);
    // Each of the six areas starts at the same nAs and the covers stay zero until SetBarsAs
    // replaces both.
    for (double& dAs : m_dBarsAs) dAs = nAs;
    // If either name is missing, ftk and Es both stay 0, and the crack widths are then worked with
    // zero material values.
    if (pszConcrete && pszSteelBar) {
        m_dFtk = CQeltConcrete::GetFtk(pszConcrete);
        m_dEs = CQeltSteelBar::GetEs(pszSteelBar);
    }
}

void CRectBoardCrackCal::GetWidths(double* pWidths) const {
    // pWidths must hold six values, in the order the header gives: top, bottom, left, right
    // support, y span, x span.
    for (int i = 0; i < 6; ++i) pWidths[i] = m_dWidths[i];
}

void CRectBoardCrackCal::SetSchemes(const BoardReinScheme* pSchemes) {
    if (!pSchemes) return;
    for (int i = 0; i < 6; ++i) m_schemes[i] = pSchemes[i];
}

// Both arrays must hold six entries in the order of the schemes; unlike SetSchemes there is no
// null check.
void CRectBoardCrackCal::SetBarsAs(const double* pAs, const double* pCover) {
    for (int i = 0; i < 6; ++i) {
        m_dBarsAs[i] = pAs[i];
        m_dBarsCover[i] = pCover[i];
    }
}

int CRectBoardCrackCal::Calculate() {
    const double dQ = m_dQgk + m_dQqk;
    int nEdges[8];
    GetSupports(nEdges);
    const SlabStepRules rules = {false, m_nBoardKind, m_dUserValue};
    SlabStrip strip{};
    int nFixedEdge = -1, nCase = -1;
    // nFixedEdge is filled only for a cantilever and indexes the top, left, right, bottom order
    // used below; nCase is filled only for a table step.
    const int nStep = ChooseSlabStep(nEdges, m_nLength, m_nWidth, rules, strip, nFixedEdge, nCase);
    // Returning here leaves every member from the previous call untouched, because the reset below
    // has not run yet.
    if (nStep == SLAB_STEP_NONE) return SLAB_UNSUPPORTED;
    // Both are cleared on each supported call, so only a table case of 14 or more reports nonzero
    // plastic and elastic moments.
    m_plasticMoments = m_elasticSpans = SlabMoments{};
    if (nStep == SLAB_STEP_CANTILEVER) {
        m_crackMoments = SlabMoments{};
        // Only the fixed edge's support moment is set, as q·l²/2. For example, dQ = 5 and span
        // 1200 give 5·1200·1200/2 = 3,600,000. Converting the span to double keeps the square out
        // of int arithmetic.
        double* pSupport[4] = {&m_crackMoments.dTop, &m_crackMoments.dLeft, &m_crackMoments.dRight,
                               &m_crackMoments.dBottom};
        *pSupport[nFixedEdge] = dQ * strip.nSpan * static_cast<double>(strip.nSpan) / 2;
        m_nSpan = strip.nSpan;
    } else if (nStep == SLAB_STEP_TABLE) {
        double dCoef[10] = {};
        SlabMomentList list{};
        // LookupSlabCase returns 0 when the side ratio is outside its tables and 2 when a
        // parameter is outside them. Any other value fills m_crackMoments, the free-edge list and
        // m_nSpan.
        const int nLookup = LookupSlabCase(nCase, m_nLength, m_nWidth, nEdges, dQ, m_dBS, m_dB, m_nHalfArea, dCoef,
                                           m_crackMoments, list, m_nSpan);
        if (nLookup == 0) return SLAB_RATIO_OUTSIDE;
        if (nLookup == 2) return SLAB_PARAMETER_OUTSIDE;
        // Free-edge moments from the list are set against the scale q·l² of the span just looked
        // up.
        DesignFreeEdges(nCase, list, dQ * m_nSpan * static_cast<double>(m_nSpan), m_crackMoments);
        if (nCase >= 14) {
            // The spans are checked at the service moment the deflection takes, the supports at the
            // redistributed ones.
            m_plasticMoments = m_crackMoments;
            // The plastic copy must be taken before this call, because the call raises
            // m_crackMoments' spans to the elastic table's where those are larger and records them
            // in m_elasticSpans.
            RaiseToElasticSpans(nEdges, m_nLength, m_nWidth, dQ, m_crackMoments, m_elasticSpans);
        }
    } else {
        StripMoments(strip, dQ, m_crackMoments);
        m_nSpan = strip.nSpan;
    }
    // A nonzero result means every width is within m_dCrackLimit. A zero result gives
    // SLAB_CRACK_TOO_WIDE, but m_dWidths still holds the widths for reporting.
    const int nResult = CalBoardCrackWidth(m_nThick, m_nKindSteel, m_dFtk, m_dEs, m_dBarsAs, m_dBarsCover,
                                           m_crackMoments, m_schemes, m_dWidths, m_dCrackLimit);
    return nResult ? SLAB_DONE : SLAB_CRACK_TOO_WIDE;
}
