// What the input check asks the engineer about before a calculation ("是否返回修改"): load factors
// below GB 50009-2001 3.2.5's, spans that are deep flexural members (l/h < 5), and moment
// adjustment factors beyond what redistribution allows:
// a support reduced by more than 25 %, or a span designed for less than equilibrium leaves it,
// Mspan ≥ 1.02·M0 − (Ml + Mr)/2 with the adjusted design moments and M0 the span's own largest
// moment simply supported under the same combination.
#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/ContinuousBeam.h"
#include "framework/LoadFactorCode.h"
#include "host/QeltConcrete.h"

namespace {

// The least support factor: a reduction of 25 % at most.
const double kLeastSupportFactor = 0.75;
// The span's share of its simply supported moment that equilibrium leaves it beyond the supports'.
const double kEquilibriumFactor = 1.02;

}  // namespace

const char* const CContinuousBeam::kDeepSpanWarning = "跨高比(l/h)小于5，应该按深受弯构件计算。";

BOOL CContinuousBeam::IsDeepFlexural(double dLength, double dHeight) { return dLength * 1000 / dHeight < 5; }

void CContinuousBeam::SetSectionStiffness() {
    m_dElastModulus = CQeltConcrete::GetEc(m_strConLevel);
    for (int i = 0; i < getSpanNum(); ++i) {
        CSteelSpan& span = *m_SpanArr[i];
        span.m_dSectIx0 = (span.m_dSecHeight / 1000) * (span.m_dSecHeight / 1000) * (span.m_dSecHeight / 1000) *
                          span.m_dSecWidth / 12000;
    }
}

double CContinuousBeam::GetSimplySupportedMoment(int i) const {
    const CSteelSpan& span = *m_SpanArr[i];
    const int nCases = GetComNum();
    std::vector<double> moments(static_cast<size_t>(nCases) * BEAM_ENVELOPE_POINTS);
    for (int c = 0; c < nCases; ++c) span.GetCaseSimpleMoments(c, &moments[static_cast<size_t>(c) * BEAM_ENVELOPE_POINTS]);
    double M0 = 0;
    for (BOOL bPermanent : {FALSE, TRUE}) {
        double dDead = m_dConLoadScale, dLive = m_dVarLoadScale;
        if (bPermanent) GetPermanentFactors(dDead, dLive);
        for (int j = 0; j < BEAM_ENVELOPE_POINTS; ++j) {
            // The dead cases are one permanent load, at 1.0 where their sum relieves the span.
            double G = 0, Q = 0;
            for (int c = 0; c < nCases; ++c) {
                const double m = moments[static_cast<size_t>(c) * BEAM_ENVELOPE_POINTS + j];
                if (m_ComStyleArr[c] == BEAM_CASE_DEAD) G += m;
                else Q += std::max(dLive * m, 0.0);
            }
            M0 = std::max(M0, (G > 0 ? dDead : std::min(dDead, 1.0)) * G + Q);
        }
    }
    return M0;
}

void CContinuousBeam::FindDesignWarnings(CStringArray& arrWarnings) {
    // The beam carries line and point loads, no area load: γQ 1.4.
    CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_DEAD, m_dConLoadScale);
    CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_LIVE, m_dVarLoadScale);
    for (int i = 0; i < getSpanNum(); ++i) {
        const CSteelSpan& span = *m_SpanArr[i];
        if (IsCantileverSpan(i) || !IsDeepFlexural(span.m_dSpanLen, span.m_dSecHeight)) continue;
        CString strWarning;
        strWarning.Format("第%d跨%s", i + 1, kDeepSpanWarning);
        arrWarnings.Add(strWarning);
    }
    if (m_TipModulus < kLeastSupportFactor) {
        CString strWarning;
        strWarning.Format("支座弯矩调整系数%.2f小于%.2f，支座弯矩调幅超过25%%。", m_TipModulus, kLeastSupportFactor);
        arrWarnings.Add(strWarning);
    }
    // Factors of 1 or more reduce nothing: the envelope's moments keep equilibrium.
    if ((m_MidModulus >= 1 && m_TipModulus >= 1) || !CheckStruct()) return;
    SetSectionStiffness();
    const int nWeightCase = AddSelfWeightCase();
    if (AnalyseDesignCombinations()) {
        for (int i = 0; i < getSpanNum(); ++i) {
            if (IsCantileverSpan(i)) continue;
            const CSteelSpan& span = *m_SpanArr[i];
            double dPos = 0;
            const double dSpan = m_MidModulus * GetSpanSagging(span, dPos).m_dValue;
            const double Ml = m_TipModulus * std::max(-span.getNegMoment(0), 0.0);
            const double Mr = m_TipModulus * std::max(-span.getNegMoment(BEAM_ENVELOPE_POINTS - 1), 0.0);
            // A span whose own factor reduces nothing and with no support moment at its ends has
            // nothing redistributed: it is designed for its whole M0.
            if (m_MidModulus >= 1 && Ml == 0 && Mr == 0) continue;
            const double M0 = GetSimplySupportedMoment(i);
            const double dLeast = kEquilibriumFactor * M0 - (Ml + Mr) / 2;
            if (dSpan >= dLeast - 1e-9 * M0) continue;
            CString strWarning;
            strWarning.Format("第%d跨跨中设计弯矩%.2fkN·m小于平衡所需的1.02M0-(Ml+Mr)/2=%.2fkN·m(M0=%.2fkN·m)。",
                              i + 1, dSpan, dLeast, M0);
            arrWarnings.Add(strWarning);
        }
    }
    RemoveSelfWeightCase(nWeightCase);
}
