/*
 * Works out a rectangular slab's long-term deflection from the characteristic and quasi-permanent
 * moments. FindBasis does the choosing: it picks the slab step the same way the crack calculator
 * does. From a table case, a cantilever or a one-way strip it then finds the deflecting strip's
 * Mk, Mq, span, direction and formula. Calculate copies that basis into the members the getters
 * read. When Mk is positive and a bar area is set, it passes them to CalBoardDeflection with the
 * Es of the bars in the deflecting direction. SpansAlongX reruns FindBasis by itself, so it does
 * not depend on Calculate having been called.
 */
#include "slab/rect/RectBoardDeflectCal.h"

#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "slab/rect/BoardServiceability.h"
#include "slab/rect/RectBoardMomentCal.h"
#include "slab/rect/SlabSteps.h"

CRectBoardDeflectCal::CRectBoardDeflectCal()
    : m_dFtk(0), m_dEc(0), m_dEsX(0), m_dEsY(0), m_nAsUsed(0), m_dBarsAs(0), m_dQgk(0), m_dQqk(0), m_dWq(0),
      m_dBS(0), m_dB(0), m_dUserValue(0), m_nBoardKind(0), m_nHalfArea(0), m_nSpan(0), m_dFleLim1(0), m_dFleLim2(0),
      m_dFleLim3(0), m_nDeflectCase(0), m_dDeflectCoef(1.0), m_dF(0), m_dMk(0), m_dMq(0), m_dStripCoef(0), m_dElasticCoef(0),
      m_bAlongX(FALSE), m_serviceMoments{} {}

CRectBoardDeflectCal::CRectBoardDeflectCal(
    const int& nTop, const int& nLeft, const int& nRight, const int& nBottom, const int& nTopLeft,
    const int& nTopRight, const int& nBottomLeft, const int& nBottomRight, const int& nLength, const int& nWidth,
    const int& nThick, const int& nAs, const char* pszConcrete, const char* pszSteelX, const char* pszSteelY,
    const int& nAsUsed, const double& dQgk, const double& dQqk, const double& dBS, const double& dB,
    const int& nBoardKind, const double& dFleLim1, const double& dFleLim2, const double& dFleLim3,
    const double& dUserValue, const int& nHalfArea, const double& dWq)
    : CRectBoardCal(nTop, nLeft, nRight, nBottom, nTopLeft, nTopRight, nBottomLeft, nBottomRight, nLength, nWidth,
                    nThick, nAs),
      m_dFtk(0), m_dEc(0), m_dEsX(0), m_dEsY(0), m_nAsUsed(nAsUsed), m_dBarsAs(nAs), m_dQgk(dQgk), m_dQqk(dQqk),
      m_dWq(dWq), m_dBS(dBS), m_dB(dB), m_dUserValue(dUserValue), m_nBoardKind(nBoardKind), m_nHalfArea(nHalfArea),
      m_nSpan(0), m_dFleLim1(dFleLim1), m_dFleLim2(dFleLim2), m_dFleLim3(dFleLim3), m_nDeflectCase(0),
      m_dDeflectCoef(1.0), m_dF(0), m_dMk(0), m_dMq(0), m_dStripCoef(0), m_dElasticCoef(0), m_bAlongX(FALSE), m_serviceMoments{} {
    // All three names are needed; otherwise ftk, Ec and both Es stay 0.
    if (pszConcrete && pszSteelX && pszSteelY) {
        m_dFtk = CQeltConcrete::GetFtk(pszConcrete);
        m_dEc = CQeltConcrete::GetEc(pszConcrete);
        m_dEsX = CQeltSteelBar::GetEs(pszSteelX);
        m_dEsY = CQeltSteelBar::GetEs(pszSteelY);
    }
}

namespace {

// The formula and span coefficient of a strip by its ends.
void StripCase(const SlabStrip& strip, int& nCase, double& dG) {
    // dG is the largest span moment coefficient of q·l² for a uniformly loaded strip: 1/24 with
    // both ends fixed, 9/128 with one end fixed, and 1/8 when neither end is fixed.
    const bool bFixed0 = strip.nEnd0 == SLAB_FIXED, bFixed1 = strip.nEnd1 == SLAB_FIXED;
    if (bFixed0 && bFixed1) {
        nCase = DEFLECT_FIXED_FIXED, dG = 1.0 / 24;
    } else if (bFixed0 || bFixed1) {
        nCase = DEFLECT_FIXED_SIMPLE, dG = 9.0 / 128;
    } else {
        nCase = DEFLECT_SIMPLE, dG = 1.0 / 8;
    }
}

}  // namespace

// Fills pEdges with the eight supports from the base class. The cantilever's fixed edge is not
// needed here and is dropped.
int CRectBoardDeflectCal::ChooseStep(int* pEdges, SlabStrip& strip, int& nCase) const {
    GetSupports(pEdges);
    const SlabStepRules rules = {false, m_nBoardKind, m_dUserValue};
    int nFixedEdge = -1;
    return ChooseSlabStep(pEdges, m_nLength, m_nWidth, rules, strip, nFixedEdge, nCase);
}

BOOL CRectBoardDeflectCal::SpansAlongX() const {
    Basis basis{};
    // When no basis can be found, the direction falls back to the shorter side: x when m_nLength <
    // m_nWidth.
    return FindBasis(basis) == SLAB_DONE ? basis.bAlongX : m_nLength < m_nWidth;
}

int CRectBoardDeflectCal::FindBasis(Basis& basis) const {
    // dQq is the quasi-permanent load, with m_dWq scaling the variable part. For example, Qgk 4,
    // Qqk 2 and Wq 0.4 give dQk 6 and dQq 4.8.
    const double dQk = m_dQgk + m_dQqk, dQq = m_dQgk + m_dWq * m_dQqk;
    int nEdges[8];
    SlabStrip strip{};
    int nCase = -1;
    const int nStep = ChooseStep(nEdges, strip, nCase);
    if (nStep == SLAB_STEP_NONE) return SLAB_UNSUPPORTED;
    // The basis is cleared only once a step exists, so dCoef, dStripCoef and dElasticCoef start at
    // 0 for every path below.
    basis = Basis{};
    if (nStep == SLAB_STEP_TABLE) {
        double dCoef[10] = {};
        SlabMomentList list{};
        const int nLookup = LookupSlabCase(nCase, m_nLength, m_nWidth, nEdges, dQk, m_dBS, m_dB, m_nHalfArea, dCoef,
                                           basis.moments, list, basis.nSpan);
        if (nLookup == 0) return SLAB_RATIO_OUTSIDE;
        if (nLookup == 2) return SLAB_PARAMETER_OUTSIDE;
        // A table slab deflects along its shorter span unless a free edge decides otherwise below.
        const bool bLxShort = m_nLength < m_nWidth;
        basis.bAlongX = bLxShort;
        // Copied before the raise so the plastic span moment can still be compared with the raised
        // one afterwards.
        const SlabMoments plastic = basis.moments;
        if (nCase >= 14) {
            SlabMoments elastic{};
            // Raises basis.moments' spans where the elastic table's are larger; plastic keeps the
            // values from before the raise.
            RaiseToElasticSpans(nEdges, m_nLength, m_nWidth, dQk, basis.moments, elastic);
        }
        if (nCase >= 7 && nCase <= 13) {
            // A free edge deflects most, bending along itself under the largest moment of the slab,
            // which the bars along it carry: the larger of its own and the centre's, as designed.
            DesignFreeEdges(nCase, list, dQk * basis.nSpan * static_cast<double>(basis.nSpan), basis.moments);
            // x governs only when the list has an x free-edge moment and either there is no y one
            // or the designed Mx is at least My.
            basis.bAlongX = list.Mox != 0.0 && (list.Moy == 0.0 || basis.moments.dMx >= basis.moments.dMy);
        }
        basis.dMk = basis.bAlongX ? basis.moments.dMx : basis.moments.dMy;
        // Mq follows Mk in the ratio of the loads: with dQk 6 and dQq 4.8, Mk 10 gives Mq 8. A
        // zero characteristic load gives 0 instead of dividing by zero.
        basis.dMq = dQk > 0 ? basis.dMk * dQq / dQk : 0.0;
        if (nCase < 14) {
            basis.nCase = DEFLECT_TABLE;
            // Elastic table cases deflect with the table's own coefficient, the fourth of the
            // looked-up coefficients.
            basis.dCoef = dCoef[3];
        } else {
            // The plastic tables give no deflection: the short strip between its end supports. At
            // service the slab is elastic, so the stiffness (GB 50010-2002 8.2.2) is taken at no less
            // than the elastic table's span moment (raised above) nor the strip's own: the plastic
            // span moment lies below them.
            const double dScale = dQk * basis.nSpan * static_cast<double>(basis.nSpan);
            // The coefficient is recorded only when the elastic raise lifted Mk above the plastic
            // span moment. For example, Mk 900 on q·l² 30000 gives 0.03.
            if (basis.dMk > (bLxShort ? plastic.dMx : plastic.dMy) && dScale > 0) basis.dElasticCoef = basis.dMk / dScale;
            double dG;
            // The strip runs between the left and right supports when x is short, otherwise
            // between the bottom and top supports.
            StripCase(bLxShort ? SlabStrip{true, nEdges[EDGE_LEFT], nEdges[EDGE_RIGHT], 0}
                               : SlabStrip{false, nEdges[EDGE_BOTTOM], nEdges[EDGE_TOP], 0},
                      basis.nCase, dG);
            const double dStripMk = dG * dQk * basis.nSpan * static_cast<double>(basis.nSpan);
            // When the strip's own moment is larger it governs: the elastic coefficient is
            // cleared, and Mq is taken straight from dQq rather than scaled from Mk.
            if (dStripMk > basis.dMk) {
                basis.dStripCoef = dG;
                basis.dElasticCoef = 0;
                basis.dMk = dStripMk;
                basis.dMq = dG * dQq * basis.nSpan * static_cast<double>(basis.nSpan);
            }
        }
        return SLAB_DONE;
    }
    double dG;
    if (nStep == SLAB_STEP_CANTILEVER) {
        // A cantilever uses q·l²/2, with its span and direction taken from the strip that
        // ChooseSlabStep filled.
        basis.nCase = DEFLECT_CANTILEVER, dG = 0.5;
    } else {
        StripCase(strip, basis.nCase, dG);
    }
    basis.bAlongX = strip.bAlongX;
    basis.nSpan = strip.nSpan;
    // The span is squared in double so that large spans cannot overflow int.
    const double dL02 = strip.nSpan * static_cast<double>(strip.nSpan);
    basis.dMk = dQk * dG * dL02;
    basis.dMq = dQq * dG * dL02;
    return SLAB_DONE;
}

int CRectBoardDeflectCal::Calculate() {
    Basis basis{};
    const int nStatus = FindBasis(basis);
    // On a failed basis the members, including m_dF, keep their values from the previous call.
    if (nStatus != SLAB_DONE) return nStatus;
    m_serviceMoments = basis.moments;
    m_bAlongX = basis.bAlongX;
    m_nSpan = basis.nSpan;
    m_nDeflectCase = basis.nCase;
    m_dDeflectCoef = basis.dCoef;
    m_dMk = basis.dMk;
    m_dMq = basis.dMq;
    m_dStripCoef = basis.dStripCoef;
    m_dElasticCoef = basis.dElasticCoef;
    // This check comes before the bar-area check, so a slab without load succeeds even when no
    // area is set.
    if (m_dMk <= 0.0) {
        // No load, no deflection.
        m_dF = 0.0;
        return SLAB_DONE;
    }
    // Without a bar area m_dF is not worked out and keeps its last value.
    if (m_nAsUsed <= 0) return SLAB_OVER_REINFORCED;
    // The Es passed is that of the bars carrying the deflecting strip, chosen by the direction
    // from the basis.
    m_dF = CalBoardDeflection(m_nDeflectCase, m_nSpan, m_nThick, m_dBarsAs, m_nAsUsed, m_dMk, m_dMq, m_dFtk,
                              m_bAlongX ? m_dEsX : m_dEsY, m_dEc, m_dQgk, m_dQqk, m_dDeflectCoef);
    return SLAB_DONE;
}
