// The design envelopes of the continuous beam from both basic combinations of GB 50009-2001 3.2.3:
// the variable-governed one with the page's factors γG·G + γQ·Q, and the permanent-governed one
// 1.35·G + 0.7·γQ·Q. At every point of every envelope the larger magnitude governs; which one it is
// is kept for the report.
#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/ContinuousBeam.h"

namespace {

// The dead-load factor and the live loads' combination value factor ψc of the permanent-governed
// combination.
const double kPermanentDeadFactor = 1.35;
// With the page's γQ at 1.4 the permanent-governed live factor becomes 0.7 × 1.4 = 0.98.
const double kPermanentLiveShare = 0.7;

// The four design envelopes of a span in the order of SpanCombinations::m_bPermanent.
void DesignEnvelopes(const CSteelSpan& span, CalValue* envelopes[COMBINATION_ENVELOPES]) {
    // The pointers alias the span's own envelope arrays, so writing through them changes the
    // envelopes the design later reads.
    envelopes[COMBINATION_SAGGING] = span.m_PosMomEnv;
    envelopes[COMBINATION_HOGGING] = span.m_NegMomEnv;
    envelopes[COMBINATION_POSITIVE_SHEAR] = span.m_PosShearEnv;
    envelopes[COMBINATION_NEGATIVE_SHEAR] = span.m_NegShearEnv;
}

}  // namespace

void CContinuousBeam::GetPermanentFactors(double& dDead, double& dLive) const {
    dDead = kPermanentDeadFactor;
    dLive = kPermanentLiveShare * m_dVarLoadScale;
}

CString CContinuousBeam::GetCombinationName(BOOL bPermanent, DWORD dwCases) const {
    double dDead = m_dConLoadScale, dLive = m_dVarLoadScale;
    if (bPermanent) GetPermanentFactors(dDead, dLive);
    BOOL bLive = FALSE;
    // Bounded by the stored case kinds, so m_ComStyleArr is never read past its end; one live case
    // in dwCases is enough to add the live term.
    for (int c = 0; c < std::min(static_cast<int>(m_ComStyleArr.GetSize()), static_cast<int>(BEAM_MAX_CASES)); ++c)
        bLive = bLive || ((dwCases & (static_cast<DWORD>(1) << c)) && m_ComStyleArr[c] == BEAM_CASE_LIVE);
    CString strName;
    if (bLive)
        strName.Format("%.2f恒+%.2f活", dDead, dLive);
    else
        strName.Format("%.2f恒", dDead);
    return strName;
}

CString CContinuousBeam::GetCaseListText(DWORD dwCases, int nCases) {
    CString strCases;
    // Bits at or beyond nCases are ignored; e.g. dwCases 0b1011 with nCases 4 gives "1+2+4".
    for (int k = 1; k <= std::min(nCases, static_cast<int>(BEAM_MAX_CASES)); ++k) {
        if (!(dwCases & (static_cast<DWORD>(1) << (k - 1)))) continue;
        CString strCase;
        strCase.Format(strCases.IsEmpty() ? "%d" : "+%d", k);
        strCases += strCase;
    }
    return strCases;
}

int CContinuousBeam::GoverningShearEnvelope(const CSteelSpan& span, int nPoint) {
    // On equal magnitudes the positive envelope is chosen.
    return std::fabs(span.getNegShear(nPoint)) > std::fabs(span.getPosShear(nPoint)) ? COMBINATION_NEGATIVE_SHEAR
                                                                                      : COMBINATION_POSITIVE_SHEAR;
}

BOOL CContinuousBeam::IsPermanentGoverning(int i, int nEnvelope, int nPoint) const {
    // Any index out of range gives FALSE, and so does every call while m_CombinationArr is empty.
    return i >= 0 && i < m_CombinationArr.GetSize() && nEnvelope >= 0 && nEnvelope < COMBINATION_ENVELOPES &&
           nPoint >= 0 && nPoint < BEAM_ENVELOPE_POINTS && m_CombinationArr[i].m_bPermanent[nEnvelope][nPoint];
}

BOOL CContinuousBeam::AnalyseDesignCombinations() {
    const int nSpans = getSpanNum();
    const double dDead = m_dConLoadScale, dLive = m_dVarLoadScale;
    // CalBeamStruct reads the factors from these members, so the permanent ones are put there for
    // the first analysis and the page's are restored before the second.
    GetPermanentFactors(m_dConLoadScale, m_dVarLoadScale);
    BOOL bAnalysed = CalBeamStruct();
    std::vector<CalValue> permanent;
    for (int i = 0; bAnalysed && i < nSpans; ++i) {
        CalValue* envelopes[COMBINATION_ENVELOPES];
        DesignEnvelopes(*m_SpanArr[i], envelopes);
        for (const CalValue* pEnvelope : envelopes)
            permanent.insert(permanent.end(), pEnvelope, pEnvelope + BEAM_ENVELOPE_POINTS);
    }
    m_dConLoadScale = dDead;
    m_dVarLoadScale = dLive;
    // When the first analysis fails the second is skipped, but the page's factors have already
    // been restored.
    bAnalysed = bAnalysed && CalBeamStruct();
    // Emptied on failure, so IsPermanentGoverning answers FALSE everywhere.
    m_CombinationArr.SetSize(bAnalysed ? nSpans : 0);
    if (!bAnalysed) return FALSE;
    const CalValue* pPermanent = permanent.data();
    for (int i = 0; i < nSpans; ++i) {
        CalValue* envelopes[COMBINATION_ENVELOPES];
        DesignEnvelopes(*m_SpanArr[i], envelopes);
        SpanCombinations& combinations = m_CombinationArr[i];
        for (int e = 0; e < COMBINATION_ENVELOPES; ++e) {
            // pPermanent walks the flat vector in the order it was filled.
            for (int j = 0; j < BEAM_ENVELOPE_POINTS; ++j, ++pPermanent) {
                // Strictly larger: on equal magnitudes the page's combination stays, with flag 0.
                // Copying the whole value also brings over the permanent result's own cases and
                // position.
                const BOOL bPermanent = std::fabs(pPermanent->m_dValue) > std::fabs(envelopes[e][j].m_dValue);
                combinations.m_bPermanent[e][j] = static_cast<BYTE>(bPermanent);
                if (bPermanent) envelopes[e][j] = *pPermanent;
            }
        }
    }
    return TRUE;
}
