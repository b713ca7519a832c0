// Serviceability of the continuous beam: the crack width of every support and mid-span with its own
// characteristic moments and bars, the deflection of every span with the long-term stiffness of its
// governing section, the limits they are held to, and the sections left without a design.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "beam/ContinuousBeam.h"
#include "beam/SectionBar.h"
#include "beam/TransformCal.h"
#include "host/QeltConcrete.h"
#include "host/Store.h"
#include "host/QeltSteelBar.h"

namespace {

// The equivalent diameter deq = Σ n d² / Σ n ν d (mm) of a bar scheme of 8.1.2: ν = 0.7 for plain
// bars (HPB235 and the cold-stretched bars drawn from it), 1.0 for ribbed ones.
double EquivalentDiameter(const CBarScheme& bars, LPCTSTR lpszGrade) {
    const double dNu = CQeltSteelBar::IsPlain(lpszGrade) ? 0.7 : 1.0;
    const double d1 = g_BarDiameters[bars.m_nDiaOne];
    const double d2 = bars.m_nNumTwo > 0 ? g_BarDiameters[bars.m_nDiaTwo] : 0;
    return (bars.m_nNumOne * d1 * d1 + bars.m_nNumTwo * d2 * d2) / (dNu * (bars.m_nNumOne * d1 + bars.m_nNumTwo * d2));
}

// The record a cantilever span's deflection is governed by: its root support's.
int RootRecord(const CContinuousBeam& beam, int i) { return i == 0 && beam.m_nLeftSupport == BEAM_END_FREE ? 2 : 2 * i; }

template <class TYPE, class ARG_TYPE>
void NoteLoadsMoved(const CArray<TYPE, ARG_TYPE>& from, const CArray<TYPE, ARG_TYPE>& to) {
    qelt::host::NoteFieldsMoved(from.GetData(), to.GetData(), sizeof(TYPE) * std::min(from.GetSize(), to.GetSize()));
}

// The load records of span to, copied from span from record by record, stand for them: a stored value
// of a record that could not be read stays with the record, so that deleting or retyping it lifts the
// refusal after the copy too.
void NoteRecordsMoved(const CSteelSpan& from, const CSteelSpan& to) {
    const int nRecords = std::min(from.m_SpanLoadArr.GetSize(), to.m_SpanLoadArr.GetSize());
    for (int r = 0; r < nRecords; ++r) {
        const CSteelSpanLoad& source = *from.m_SpanLoadArr[r];
        const CSteelSpanLoad& target = *to.m_SpanLoadArr[r];
        qelt::host::NoteFieldsMoved(&source, &target, sizeof source);
        NoteLoadsMoved(source.m_CenLoadArr, target.m_CenLoadArr);
        NoteLoadsMoved(source.m_CenMomArr, target.m_CenMomArr);
        NoteLoadsMoved(source.m_DisLoadArr, target.m_DisLoadArr);
        NoteLoadsMoved(source.m_TriLoadArr, target.m_TriLoadArr);
        NoteLoadsMoved(source.m_TraLoadArr, target.m_TraLoadArr);
        NoteLoadsMoved(source.m_AnyLoadArr, target.m_AnyLoadArr);
    }
}

}  // namespace

BOOL CContinuousBeam::IsCantileverSpan(int i) const {
    return (i == 0 && m_nLeftSupport == BEAM_END_FREE) || (i == getSpanNum() - 1 && m_nRightSupport == BEAM_END_FREE);
}

BOOL CContinuousBeam::IsFreeEnd(int nSupport) const {
    return (nSupport == 0 && m_nLeftSupport == BEAM_END_FREE) ||
           (nSupport == getSpanNum() && m_nRightSupport == BEAM_END_FREE);
}

double CContinuousBeam::GetBarsAs(const CBarScheme& bars) const {
    const int d = bars.m_nDiaOne >= 0 && bars.m_nDiaOne < 12 ? g_BarDiameters[bars.m_nDiaOne] : 0;
    return CQeltConcrete::GetBarsAs(m_ProtectAs, d, m_strConLevel, FALSE);
}

double CContinuousBeam::GetEffectiveDepth(double h, const CBarScheme& tension) const {
    return h - GetBarsAs(tension) - (tension.m_nNumTwo > 0 ? std::max(kSecondRowOffset, tension.GetCentroidOffset()) : 0);
}

double CContinuousBeam::GetShearDepth(int i) const {
    const CSteelSpan* pSpan = getSpan(i);
    if (!pSpan) return 0;
    const double h = pSpan->m_dSecHeight;
    double h0 = h - m_ProtectAs;
    auto take = [&](int r, BOOL bTop) {
        if (r >= m_ResultArr.GetSize()) return;
        const SectionResult& result = m_ResultArr[r];
        if (bTop ? result.m_bInitTopBar : result.m_bInitBotBar)
            h0 = std::min(h0, GetEffectiveDepth(h, bTop ? result.TopBar : result.BotBar));
    };
    take(2 * i + 1, FALSE);
    for (int nSupport : {i, i + 1})
        if (!IsFreeEnd(nSupport)) take(2 * nSupport, TRUE);
    return h0;
}

BOOL CContinuousBeam::GetRecordSpans(int r, const CSteelSpan*& pLeft, const CSteelSpan*& pRight) const {
    const int nSpans = getSpanNum();
    if (r < 0 || r > 2 * nSpans || nSpans == 0) return FALSE;
    pLeft = m_SpanArr[r % 2 ? r / 2 : std::max(r / 2 - 1, 0)];
    pRight = m_SpanArr[r % 2 ? r / 2 : std::min(r / 2, nSpans - 1)];
    return TRUE;
}

BOOL CContinuousBeam::GetRecordSection(int r, double& b, double& h) const {
    b = h = 0;
    const CSteelSpan *pLeft = nullptr, *pRight = nullptr;
    if (!GetRecordSpans(r, pLeft, pRight)) return FALSE;
    b = std::min(pLeft->m_dSecWidth, pRight->m_dSecWidth);
    h = std::min(pLeft->m_dSecHeight, pRight->m_dSecHeight);
    return TRUE;
}

double CContinuousBeam::GetRecordMinimumSection(int r) const {
    const CSteelSpan *pLeft = nullptr, *pRight = nullptr;
    if (!GetRecordSpans(r, pLeft, pRight)) return 0;
    return std::max(pLeft->m_dSecWidth * pLeft->m_dSecHeight, pRight->m_dSecWidth * pRight->m_dSecHeight);
}

void CContinuousBeam::GetRecordServiceMoments(int r, double& dSagging, double& dHogging) const {
    dSagging = dHogging = 0;
    const int nSpans = m_ServiceArr.GetSize();
    if (r < 0 || r > 2 * nSpans || nSpans != getSpanNum()) return;
    if (r % 2) {
        dSagging = m_ServiceArr[r / 2].dSagging;
        dHogging = m_ServiceArr[r / 2].dMidHogging;
        return;
    }
    // A support: the ends of the spans that meet there.
    const int k = r / 2;
    if (k > 0) {
        dSagging = m_ServiceArr[k - 1].dEndSagging[1];
        dHogging = m_ServiceArr[k - 1].dEndHogging[1];
    }
    if (k < nSpans) {
        dSagging = std::max(dSagging, m_ServiceArr[k].dEndSagging[0]);
        dHogging = std::max(dHogging, m_ServiceArr[k].dEndHogging[0]);
    }
}

BOOL CContinuousBeam::GetServiceMoment(int i, double& dMoment) const {
    dMoment = 0;
    const CSteelSpan* pSpan = getSpan(i);
    if (!pSpan || i >= m_ServiceArr.GetSize()) return FALSE;
    const SpanServiceMoments& service = m_ServiceArr[i];
    const double L = pSpan->m_dSpanLen, xn = service.dHoggingAt;
    const BOOL bHogging = service.dSagging < service.dHogging &&
                          ((L / 3 <= xn && xn <= 2 * L / 3) || service.dSagging == 0);
    dMoment = bHogging ? service.dHogging : service.dSagging;
    return bHogging;
}

BOOL CContinuousBeam::HasServiceBars(int r) const {
    auto both = [this](int k) {
        return k >= 0 && k < m_ResultArr.GetSize() && m_ResultArr[k].m_bInitTopBar && m_ResultArr[k].m_bInitBotBar &&
               m_ResultArr[k].TopBar.GetArea() > 0 && m_ResultArr[k].BotBar.GetArea() > 0;
    };
    if (!both(r)) return FALSE;
    return r % 2 == 0 || !IsCantileverSpan(r / 2) || both(RootRecord(*this, r / 2));
}

double CContinuousBeam::CalcRecordCrack(int r) {
    if (r < 0 || r >= m_ResultArr.GetSize()) return 0;
    SectionResult& result = m_ResultArr[r];
    result.Crack = 0;
    const CSteelSpan *pLeft = nullptr, *pRight = nullptr;
    if (!HasServiceBars(r) || !GetRecordSpans(r, pLeft, pRight)) return 0;
    double dSagging = 0, dHogging = 0;
    GetRecordServiceMoments(r, dSagging, dHogging);
    const struct {
        double M;
        const CBarScheme &tension, &compression;
    } sides[2] = {{dSagging, result.BotBar, result.TopBar}, {dHogging, result.TopBar, result.BotBar}};
    // A support's bars crack at the end of each span that meets there, on that span's own section: a
    // wider end spreads the same steel over more concrete (a smaller ρte), so neither the narrower
    // section nor the smaller width and height of both stands for it.
    for (const CSteelSpan* pSpan : {pLeft, pRight})
        for (const auto& side : sides) {
            if (!(side.M > 0)) continue;
            const double h = pSpan->m_dSecHeight;
            const CTransformCal cal(pSpan, pSpan->m_dSecWidth, h,
                                    GetEffectiveDepth(h, side.tension), side.M, side.tension.GetArea(),
                                    side.compression.GetArea(), this);
            // The cover of the outer row: as less half its bar.
            const double c = GetBarsAs(side.tension) - 0.5 * g_BarDiameters[side.tension.m_nDiaOne];
            result.Crack =
                std::max(result.Crack, cal.CalcCrackWidth(EquivalentDiameter(side.tension, m_strMainReinLv), c));
        }
    return result.Crack;
}

std::unique_ptr<CTransformCal> CContinuousBeam::MakeDeflectionCal(int i) {
    const int r = 2 * i + 1;
    CSteelSpan* pSpan = getSpan(i);
    if (!pSpan || r >= m_ResultArr.GetSize() || !HasServiceBars(r)) return nullptr;
    // The stiffness of the section of the largest moment: a cantilever's root (its own section, with
    // the support's bars and moment), otherwise the governing moment's mid-span section.
    const BOOL bCantilever = IsCantileverSpan(i);
    const int nGoverning = bCantilever ? RootRecord(*this, i) : r;
    double M = 0, dSagging = 0;
    const BOOL bHogging = bCantilever || GetServiceMoment(i, M);
    if (bCantilever) GetRecordServiceMoments(nGoverning, dSagging, M);
    const double b = pSpan->m_dSecWidth, h = pSpan->m_dSecHeight;
    const SectionResult& governing = m_ResultArr[nGoverning];
    const CBarScheme& tension = bHogging ? governing.TopBar : governing.BotBar;
    const CBarScheme& compression = bHogging ? governing.BotBar : governing.TopBar;
    return std::make_unique<CTransformCal>(pSpan, b, h, GetEffectiveDepth(h, tension), M, tension.GetArea(),
                                           compression.GetArea(), this);
}

double CContinuousBeam::CalcSpanDeflection(int i) {
    const int r = 2 * i + 1;
    if (r >= m_ResultArr.GetSize()) return 0;
    SectionResult& result = m_ResultArr[r];
    result.Deform = 0;
    result.DeformAt = -1;
    const std::unique_ptr<CTransformCal> pCal = MakeDeflectionCal(i);
    if (!pCal) return 0;
    const int nMode = !IsCantileverSpan(i)                           ? DEFLECT_MID_SPAN
                      : i == 0 && m_nLeftSupport == BEAM_END_FREE ? DEFLECT_FREE_LEFT
                                                                    : DEFLECT_FREE_RIGHT;
    result.Deform = pCal->CalcDeflection(nMode, &result.DeformAt);
    return result.Deform;
}

BOOL CContinuousBeam::AnalyseLongTermStiffness() {
    // B (N·mm²) as Ec·I with I in m⁴; a span without its bars keeps its Ec·I (it shows no deflection).
    for (int i = 0; i < getSpanNum(); ++i) {
        const std::unique_ptr<CTransformCal> pCal = MakeDeflectionCal(i);
        if (pCal && pCal->m_dB > 0) m_SpanArr[i]->m_dSectIx0 = pCal->m_dB / m_dElastModulus * 1e-12;
    }
    const double dDeadFactor = m_dConLoadScale, dLiveFactor = m_dVarLoadScale;
    m_dConLoadScale = m_dVarLoadScale = 1.0;
    const BOOL bAnalysed = CalBeamStruct();
    m_dConLoadScale = dDeadFactor;
    m_dVarLoadScale = dLiveFactor;
    return bAnalysed;
}

void CContinuousBeam::CheckServiceability() {
    // Without an analysis of this run (results read from the store) there are no characteristic
    // moments: the stored figures stay.
    if (m_ServiceArr.GetSize() != getSpanNum() || getSpanNum() == 0) return;
    for (int r = 0; r < m_ResultArr.GetSize(); ++r) CalcRecordCrack(r);
    // The self-weight is a dead case of the analysis: the deflections take it with its end rotations.
    const int nWeightCase = AddSelfWeightCase();
    // A span's ends turn as the whole beam does: a soft cracked span beside it turns a support (and
    // swings a cantilever) further. The end rotations come from the beam analysed with every span at
    // its long-term stiffness B; the design's analysis (envelopes, end forces) is put back after.
    const int nSpans = getSpanNum();
    std::vector<std::unique_ptr<CSteelSpan>> designed(nSpans);
    for (int i = 0; i < nSpans; ++i) {
        designed[i] = std::make_unique<CSteelSpan>();
        *designed[i] = *m_SpanArr[i];
        NoteRecordsMoved(*m_SpanArr[i], *designed[i]);
    }
    if (AnalyseLongTermStiffness())
        for (int i = 0; i < nSpans; ++i) CalcSpanDeflection(i);
    else
        for (int i = 0; i < nSpans && 2 * i + 1 < m_ResultArr.GetSize(); ++i) {
            m_ResultArr[2 * i + 1].Deform = 0;
            m_ResultArr[2 * i + 1].DeformAt = -1;
        }
    for (int i = 0; i < nSpans; ++i) {
        *m_SpanArr[i] = *designed[i];
        NoteRecordsMoved(*designed[i], *m_SpanArr[i]);
    }
    RemoveSelfWeightCase(nWeightCase);
}

void CContinuousBeam::GetDeflectionLimit(int i, double& l0, int& nDivisor) const {
    const CSteelSpan* pSpan = getSpan(i);
    l0 = pSpan ? pSpan->m_dSpanLen * (IsCantileverSpan(i) ? 2 : 1) : 0;
    nDivisor = l0 < 7 ? 200 : l0 <= 9 ? 250 : 300;
}

BOOL CContinuousBeam::IsDeflectionWithinLimit(int i) const {
    double l0 = 0;
    int nDivisor = 0;
    GetDeflectionLimit(i, l0, nDivisor);
    const int r = 2 * i + 1;
    return r < m_ResultArr.GetSize() && std::fabs(m_ResultArr[r].Deform) <= l0 / nDivisor;
}

BOOL CContinuousBeam::IsCrackWithinLimit(int r) const {
    return r >= 0 && r < m_ResultArr.GetSize() && m_ResultArr[r].Crack <= kCrackLimit;
}

CString CContinuousBeam::FindUndesignedSections() const {
    CString strSections;
    auto add = [&strSections](int r, LPCTSTR lpszWhat) {
        CString strSection;
        strSection.Format(r % 2 ? "%d跨中%s" : "%d支座%s", r % 2 ? r / 2 + 1 : r / 2, lpszWhat);
        strSections += (strSections.IsEmpty() ? "" : "、") + strSection;
    };
    for (int r = 0; r < m_ResultArr.GetSize(); ++r) {
        const SectionResult& result = m_ResultArr[r];
        if (!result.m_bInitTopBar) add(r, "上钢筋");
        if (!result.m_bInitBotBar) add(r, "下钢筋");
        if (r % 2 && !result.m_bInitStiBar) add(r, "箍筋");
    }
    return strSections;
}
