// The sections a continuous-beam span's stirrups are checked at (7.5.4): each end with its design
// shear, and the end side of every further concentrated load with the shear there; by the formula
// for concentrated loads where they give 75 % or more of that shear, with λ = a/h0 (a: the load's
// distance from the end), otherwise by the one for distributed loads. The concentrated loads' part
// of an end's shear comes from an analysis of the beam under its forces alone, for the cases and the
// combination that give the end's design shear.
#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/ContinuousBeam.h"
#include "beam/StirrupCfg.h"
#include "sibling/SteelSpanLoad.h"

namespace {

// Where forces give this share of a section's shear or more; the tolerance keeps rounding from
// moving a section that lies at the limit.
const double kConcentratedShare = 0.75 - 1e-9;

// A force of the governing arrangement on the span: its distance from the end (m) and its factored
// value (kN, downwards positive).
struct EndForce {
    double a;
    double P;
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
    const double L = span.m_dSpanLen, dStep = L / (BEAM_ENVELOPE_POINTS - 1);
    for (int e = 0; e < 2; ++e) {
        const int j = e ? BEAM_ENVELOPE_POINTS - 1 : 0;
        const BOOL bNegative = std::fabs(span.getNegShear(j)) > std::fabs(span.getPosShear(j));
        const CalValue* pEnvelope = bNegative ? span.m_NegShearEnv : span.m_PosShearEnv;
        if (!pEnvelope || pEnvelope[j].m_dValue == 0) continue;
        const double dSign = pEnvelope[j].m_dValue < 0 ? -1 : 1;
        double dDead = m_dConLoadScale, dLive = m_dVarLoadScale;
        if (IsPermanentGoverning(i, bNegative ? COMBINATION_NEGATIVE_SHEAR : COMBINATION_POSITIVE_SHEAR, j))
            GetPermanentFactors(dDead, dLive);
        // The forces' part of the end's shear, in its sense, and the forces of its arrangement.
        double dForceShear = 0;
        std::vector<EndForce> forces;
        for (int c = 0; c < GetComNum(); ++c) {
            if (!(pEnvelope[j].m_dwComMask >> c & 1)) continue;
            const double dFactor = m_ComStyleArr[c] == BEAM_CASE_DEAD ? dDead : dLive;
            if (pPoints && c < pPoints->m_ForceValueArr.GetSize()) {
                const SteelCalForceValue& ends = pPoints->m_ForceValueArr[c];
                dForceShear += dFactor * dSign * (e ? ends.m_dShearRight : ends.m_dShearLeft);
            }
            for (int r = 0; r < span.m_SpanLoadArr.GetSize(); ++r) {
                const CSteelSpanLoad& load = *span.m_SpanLoadArr[r];
                if (load.m_nComIndex != c) continue;
                for (int k = 0; k < load.m_CenLoadArr.GetSize(); ++k) {
                    const NormalLoad& force = load.m_CenLoadArr[k];
                    forces.push_back(EndForce{e ? L - force.m_dPosA : force.m_dPosA, dFactor * force.m_dLoadValue});
                }
                break;
            }
        }
        std::sort(forces.begin(), forces.end(), [](const EndForce& x, const EndForce& y) { return x.a < y.a; });
        // The end: λ from the nearest force.
        const double V = std::fabs(pEnvelope[j].m_dValue);
        const BOOL bConcentrated = !forces.empty() && dForceShear >= kConcentratedShare * V;
        cfg.AddSection(ShearSection{V, bConcentrated, bConcentrated ? 1000 * forces[0].a / h0 : 0});
        // The end side of each further force, with the design shear of the envelope's point next to it.
        for (size_t k = 1; k < forces.size(); ++k) {
            dForceShear -= forces[k - 1].P;
            if (forces[k].a == forces[k - 1].a) continue;
            const long nNearest = std::lround(forces[k].a / dStep) - 1;
            const int p = static_cast<int>(std::min<long>(std::max<long>(nNearest, 0), BEAM_ENVELOPE_POINTS - 1));
            const double Vk = dSign * pEnvelope[e ? BEAM_ENVELOPE_POINTS - 1 - p : p].m_dValue;
            if (!(Vk > 0)) break;
            const BOOL bForces = dForceShear >= kConcentratedShare * Vk;
            cfg.AddSection(ShearSection{Vk, bForces, bForces ? 1000 * forces[k].a / h0 : 0});
        }
    }
}
