#include "slab/rect/BoardRein.h"

#include <algorithm>
#include <cmath>

#include "host/QeltConcrete.h"
#include "win/WinTypes.h"

qelt::bending::Design SlabStripDesign(double dM, double dImpro, double dA1, double dFc, double dH0, double dFy,
                                      double dEb) {
    return qelt::bending::DesignSingle(dM * dImpro, {1000.0, dH0, 0.0}, {dFy, dFy, dA1 * dFc, dEb});
}

double CalBoardAs(const double& dM, const double& dImpro, const double& dA1, const double& dFc, const double& dH0,
                  const double& dFy, const double& dEb) {
    const qelt::bending::Design design = SlabStripDesign(std::fabs(dM), dImpro, dA1, dFc, dH0, dFy, dEb);
    return design.rule == qelt::bending::Rule::OverReinforced ? -1 : design.As;
}

namespace {

enum { AREA_TOP, AREA_LEFT, AREA_RIGHT, AREA_BOTTOM, AREA_X, AREA_Y };

class CStripDesign {
public:
    CStripDesign(double dP, int nThick, const double* pH0, double dEb, double dFc, double dFy, double dA1,
                 double dImpro)
        : m_dP(dP), m_nThick(nThick), m_pH0(pH0), m_dEb(dEb), m_dFc(dFc), m_dFy(dFy), m_dA1(dA1), m_dImpro(dImpro) {}

    double Minimum() const { return m_dP * 1000.0 * m_nThick; }

    // The area nArea for the moment at its bars' h0, at least the minimum (a slab without load takes
    // the minimum); FALSE when the section fails.
    BOOL Size(double dM, int nArea, double* pAreas) const {
        double& dArea = pAreas[nArea];
        const double dAs = CalBoardAs(dM, m_dImpro, m_dA1, m_dFc, m_pH0[nArea], m_dFy, m_dEb);
        if (dAs < 0) return FALSE;
        dArea = dAs / (1000.0 * m_nThick) <= m_dP ? Minimum() : dAs;
        return TRUE;
    }

    // A supported edge without a moment: the minimum, or with the one-third rule the larger of it
    // and a third of the span area across the edge; a free edge nothing.
    double Construction(int nCode, BOOL bThirdRule, double dSpanArea) const {
        if (nCode == SLAB_FREE) return 0.0;
        return bThirdRule ? std::max(Minimum(), dSpanArea / 3.0) : Minimum();
    }

private:
    double m_dP;
    int m_nThick;
    const double* m_pH0;
    double m_dEb, m_dFc, m_dFy, m_dA1, m_dImpro;
};

}  // namespace

int CalBoardRein(int nKind, int nAs1, int nAs2, double dP, int nThick, int bThickLim, int nThickLim, const double* pH0,
                 double dEb, double dFc, double dFy, double dA1, double dImpro, const int* pEdges,
                 const SlabMoments& moments, double* pAreas) {
    const CStripDesign design(dP, nThick, pH0, dEb, dFc, dFy, dA1, dImpro);
    const double dMin = design.Minimum();
    double dArea[6] = {0, 0, 0, 0, 0, 0};
    // The supports in the order top, bottom, left, right, each with its moment and the span area
    // across it.
    const int nSupports[4] = {AREA_TOP, AREA_BOTTOM, AREA_LEFT, AREA_RIGHT};
    const int nEdgeOf[4] = {EDGE_TOP, EDGE_BOTTOM, EDGE_LEFT, EDGE_RIGHT};
    const double dMoment[4] = {moments.dTop, moments.dBottom, moments.dLeft, moments.dRight};

    if (nKind == REIN_CANTILEVER) {
        int nFixed = 3;
        for (int i = 0; i < 3; ++i)
            if (pEdges[nEdgeOf[i]] == SLAB_FIXED) {
                nFixed = i;
                break;
            }
        if (!design.Size(dMoment[nFixed], nSupports[nFixed], dArea)) return 0;
        const int nAcross = SlabCantileverAcrossArea(pEdges);
        if (bThickLim && nThick >= nThickLim) dArea[nAcross == AREA_X ? AREA_Y : AREA_X] = dMin;
        // The distribution bars across the top bars at the root lie in the other direction.
        dArea[nAcross] = SlabDistributionArea(dArea[nSupports[nFixed]], nThick);
    } else if (nKind == REIN_TWO_WAY) {
        // A span that hogs has its bottom face in compression: the minimum there; the top bars over
        // the fixed edge run on over it.
        auto span = [&](double dM, int nArea) {
            if (dM >= 0) return design.Size(dM, nArea, dArea);
            dArea[nArea] = dMin;
            return TRUE;
        };
        if (!span(moments.dMx, AREA_X) || !span(moments.dMy, AREA_Y)) return 0;
        for (int i = 0; i < 4; ++i) {
            const double dSpanArea = i < 2 ? dArea[AREA_Y] : dArea[AREA_X];
            if (dMoment[i] > 0) {
                if (!design.Size(dMoment[i], nSupports[i], dArea)) return 0;
            } else {
                dArea[nSupports[i]] = design.Construction(pEdges[nEdgeOf[i]], nAs2 == 1, dSpanArea);
            }
        }
    } else {
        // A one-way strip: the span bars along it, distribution bars across it, free edges beside
        // it or not; the fallback strip keeps the minimum ratio across it where that is more.
        auto across = [&](double dMain) {
            const double dArea = SlabDistributionArea(dMain, nThick);
            return nKind == REIN_ONE_WAY ? dArea : std::max(dArea, dMin);
        };
        if (std::fabs(moments.dMx) > 0.0001) {
            if (!design.Size(moments.dMx, AREA_X, dArea)) return 0;
            dArea[AREA_Y] = across(dArea[AREA_X]);
        } else if (std::fabs(moments.dMy) > 0.0001) {
            if (!design.Size(moments.dMy, AREA_Y, dArea)) return 0;
            dArea[AREA_X] = across(dArea[AREA_Y]);
        } else {
            // No load: the minimum both ways.
            dArea[AREA_X] = dArea[AREA_Y] = dMin;
        }
        for (int i = 0; i < 4; ++i) {
            const double dSpanArea = i < 2 ? dArea[AREA_Y] : dArea[AREA_X];
            if (std::fabs(dMoment[i]) > 0.0001) {
                if (!design.Size(dMoment[i], nSupports[i], dArea)) return 0;
            } else {
                dArea[nSupports[i]] = design.Construction(pEdges[nEdgeOf[i]], nAs1 == 1, dSpanArea);
            }
        }
    }
    for (int i = 0; i < 6; ++i) pAreas[i] = dArea[i];
    return 1;
}

int SlabCantileverAcrossArea(const int* pEdges) {
    // Top bars along y from a fixed top or bottom edge, along x from a fixed side.
    return pEdges[EDGE_TOP] == SLAB_FIXED || pEdges[EDGE_BOTTOM] == SLAB_FIXED ? AREA_X : AREA_Y;
}

double SlabDistributionArea(double dMain, int nThick) { return std::max(0.15 * dMain, 0.0015 * 1000.0 * nThick); }

double SlabRibbedMinRatio(double dFt) { return CQeltConcrete::GetFlexMinRatio(dFt, 300.0); }

int SlabRibbedArea(int nPlainArea, double dFt, int nThick) {
    const int nMinimum = static_cast<int>(std::ceil(SlabRibbedMinRatio(dFt) * 1000.0 * nThick - 1e-9));
    return std::max(nPlainArea * 210 / 300, nMinimum);
}

int SlabRoundedArea(double dArea) { return static_cast<int>(std::floor(dArea + 0.5)); }
