// The sections a continuous-beam span's stirrups are checked at by 7.5.4's formula for concentrated
// loads. It applies under an arrangement (either basic combination, each live case present or
// absent) whose forces give 75 % or more of the shear at the support; of those arrangements the one
// that needs most governs. Under it the end is checked with λ = a/h0 from the nearest force of the
// arrangement, and the end side of each further force with the distance of that force. Each case's
// shear at a section and its forces' part come from the analysis of the beam and of the beam under
// its forces alone. An end is checked in the sense its loads give it (positive at the left end,
// negative at the right), which is also the sense of every section on its side: the loads between
// add to the end's shear. The formula for distributed loads, which any arrangement may take, is
// the span's largest shear's (CStirrupCfg::Calc).
#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/ContinuousBeam.h"
#include "beam/ShearArrangement.h"
#include "beam/StirrupCfg.h"
#include "sibling/SteelSpanLoad.h"

namespace {

// Where forces give this share of the support's shear or more; the arrangement's own tolerance
// keeps rounding from moving one that lies at the limit.
const double kConcentratedShare = 0.75;

// A force of a load case on the span, by its distance (m) from the end the section is checked for.
struct CaseForce {
    double a;
    int nCase;
};

}  // namespace

void CContinuousBeam::AnalysePointLoads(CSteelBeam& pointLoads) const {
    pointLoads = static_cast<const CSteelBeam&>(*this);
    for (int i = 0; i < pointLoads.getSpanNum(); ++i) {
        CSteelSpan& span = *pointLoads.getSpan(i);
        for (int r = 0; r < span.m_SpanLoadArr.GetSize(); ++r) {
            CSteelSpanLoad& load = *span.m_SpanLoadArr[r];
            load.m_CenMomArr.RemoveAll();
            load.m_DisLoadArr.RemoveAll();
            load.m_TriLoadArr.RemoveAll();
            load.m_TraLoadArr.RemoveAll();
            load.m_AnyLoadArr.RemoveAll();
        }
    }
    pointLoads.CalBeamStruct();
}

void CContinuousBeam::AddShearSections(int i, double h0, const CSteelBeam& pointLoads, CStirrupCfg& cfg) const {
    const CSteelSpan& span = *m_SpanArr[i];
    const CSteelSpan* pPoints = pointLoads.getSpan(i);
    const int nCases = GetComNum();
    if (!pPoints || nCases == 0) return;
    const double L = span.m_dSpanLen, dTolerance = 1e-9 * L;
    DWORD dwDead = 0;
    for (int c = 0; c < nCases; ++c) dwDead |= m_ComStyleArr[c] == BEAM_CASE_DEAD ? DWORD(1) << c : 0;
    // A section that needs no more than the span's largest shear by the formula for distributed
    // loads cannot govern.
    double dBest = cfg.RequiredAsv(cfg.GoverningSection());
    for (int e = 0; e < 2; ++e) {
        const double dSense = e ? -1.0 : 1.0;
        // The forces inside the span by their distance from this end; one at a support goes into it.
        std::vector<CaseForce> forces;
        for (int r = 0; r < span.m_SpanLoadArr.GetSize(); ++r) {
            const CSteelSpanLoad& load = *span.m_SpanLoadArr[r];
            if (load.m_nComIndex < 0 || load.m_nComIndex >= nCases) continue;
            for (int k = 0; k < load.m_CenLoadArr.GetSize(); ++k) {
                const double x = load.m_CenLoadArr[k].m_dPosA;
                if (x > dTolerance && x < L - dTolerance) forces.push_back({e ? L - x : x, load.m_nComIndex});
            }
        }
        if (forces.empty()) continue;
        std::sort(forces.begin(), forces.end(), [](const CaseForce& p, const CaseForce& q) {
            return p.a < q.a || (p.a == q.a && p.nCase < q.nCase);
        });
        forces.erase(std::unique(forces.begin(), forces.end(),
                                 [](const CaseForce& p, const CaseForce& q) { return p.a == q.a && p.nCase == q.nCase; }),
                     forces.end());
        // Each case's shear at the support and its forces' part there, in the end's sense.
        const double xEnd = e ? L : 0;
        std::vector<double> vEnd(nCases), fEnd(nCases);
        for (int c = 0; c < nCases; ++c) {
            vEnd[c] = dSense * span.GetCaseShear(c, xEnd, !e);
            fEnd[c] = dSense * pPoints->GetCaseShear(c, xEnd, !e);
        }
        // The end (a = 0) and the end side of each force.
        std::vector<double> sections{0};
        for (const CaseForce& force : forces)
            if (force.a > sections.back()) sections.push_back(force.a);
        for (double a : sections) {
            const double x = e ? L - a : a;
            std::vector<double> v(nCases);
            double vDead = 0;
            for (int c = 0; c < nCases; ++c) {
                v[c] = a == 0 ? vEnd[c] : dSense * span.GetCaseShear(c, x, e);
                vDead += dwDead >> c & 1 ? v[c] : 0;
            }
            for (const CaseForce& nearest : forces) {
                // Beside a force, that force gives λ; an end takes its nearest force of the
                // arrangement, so the cases with a force nearer than this one are left out, which a
                // dead case and this force's own cannot be.
                if (a > 0 && nearest.a != a) continue;
                DWORD dwLeftOut = 0;
                BOOL bPossible = TRUE;
                for (const CaseForce& force : forces) {
                    if (a > 0 || force.a >= nearest.a - dTolerance) continue;
                    if (dwDead >> force.nCase & 1 || force.nCase == nearest.nCase) bPossible = FALSE;
                    dwLeftOut |= DWORD(1) << force.nCase;
                }
                if (!bPossible) continue;
                const DWORD dwPresent = dwDead | DWORD(1) << nearest.nCase;
                const double dLambda = 1000 * nearest.a / h0;
                for (BOOL bPermanent : {FALSE, TRUE}) {
                    double dDead = m_dConLoadScale, dLive = m_dVarLoadScale;
                    if (bPermanent) GetPermanentFactors(dDead, dLive);
                    // The dead cases are one permanent load: at 1.0 where their sum relieves the
                    // section's shear (GB 50009 3.2.5).
                    if (!(vDead > 0)) dDead = std::min(dDead, 1.0);
                    auto factor = [&](int c) { return dwDead >> c & 1 ? dDead : dLive; };
                    double V0 = 0, G0 = 0, dUpper = 0;
                    std::vector<ShearCase> optional;
                    for (int c = 0; c < nCases; ++c) {
                        const DWORD dwBit = DWORD(1) << c;
                        const ShearCase item{factor(c) * v[c], factor(c) * (fEnd[c] - kConcentratedShare * vEnd[c]), dwBit};
                        if (dwPresent & dwBit) {
                            V0 += item.v;
                            G0 += item.g;
                        } else if (!(dwLeftOut & dwBit)) {
                            optional.push_back(item);
                            dUpper += std::max(item.v, 0.0);
                        }
                    }
                    // No arrangement needs more than this one's largest shear would.
                    if (cfg.RequiredAsv(ShearSection{V0 + dUpper, TRUE, dLambda, x, 1, bPermanent, 0}) <= dBest) continue;
                    ShearSection section{0, TRUE, dLambda, x, 0, bPermanent, 0};
                    if (!LargestShearKeepingShare(V0, G0, optional, section.V, section.dwCases)) continue;
                    section.dwCases |= dwPresent;
                    double VEnd = 0, FEnd = 0;
                    for (int c = 0; c < nCases; ++c) {
                        if (!(section.dwCases >> c & 1)) continue;
                        VEnd += factor(c) * vEnd[c];
                        FEnd += factor(c) * fEnd[c];
                    }
                    // Loads acting upwards between the end and the section could leave the support
                    // without shear of this sense, and so without a share to hold to 7.5.4-2.
                    if (!(VEnd > 0)) continue;
                    section.dShare = FEnd / VEnd;
                    dBest = std::max(dBest, cfg.RequiredAsv(section));
                    cfg.AddSection(section);
                }
            }
        }
    }
}
