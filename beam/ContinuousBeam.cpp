// Defaults, stored keys, calculation and list entry of the continuous beam.
#include "beam/ContinuousBeam.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "beam/SectionBar.h"
#include "beam/StirrupCfg.h"
#include "beam/TransformCal.h"
#include "framework/ParamExchange.h"
#include "host/Help.h"
#include "host/Store.h"
#include "host/VuskSave.h"
#include "mfc/user/MessageBox.h"
#include "sibling/BeamRecords.h"
#include "sibling/SteelSpanLoad.h"

IMPLEMENT_DYNAMIC(CContinuousBeam, CVuskParam)

namespace {

CString IndexedKey(LPCTSTR lpszBase, int nIndex, LPCTSTR lpszTail = "") {
    CString strKey;
    strKey.Format("%s%d%s", lpszBase, nIndex, lpszTail);
    return strKey;
}

// The keys of a load record's arrays, one per load kind.
const LPCTSTR kLoadArrayKeys[] = {"_m_CenLoadArr", "_m_CenMomArr", "_m_DisLoadArr", "_m_TriLoadArr", "_m_TraLoadArr", "_m_AnyLoadArr"};

// A count under lpszKey of the list at pList, written as it is. A read count is the elements that
// the list is read with: as far as they are stored (elementStored(k) for element k), up to nMax. One
// that is outside 0 .. nMax or names elements the store does not hold is told, naming the key, the
// count and its bounds, and refused as a stored value that could not be read, as one of another kind
// is: on the list, until its record is deleted (or, for pList a list of the whole member, the
// defaults are restored).
template <class Stored>
int ExchangeBoundedCount(CParamExchange& px, LPCTSTR lpszKey, int nCount, int nMax, const void* pList,
                         Stored elementStored) {
    if (px.m_bSave) {
        px.Exchange(lpszKey, nCount);
        return nCount;
    }
    nCount = 0;
    px.Exchange(lpszKey, nCount);
    qelt::host::NoteFieldMoved(&nCount, pList);
    const int nLimit = nCount >= 0 && nCount <= nMax ? nCount : nMax;
    int nStored = 0;
    while (nStored < nLimit && elementStored(nStored)) ++nStored;
    if (nStored == nCount) return nCount;
    CString strMessage;
    if (nCount < 0 || nCount > nMax)
        strMessage.Format("保存的连续梁参数有误：%s 为 %d，应在 0 到 %d 之间。", lpszKey, nCount, nMax);
    else
        strMessage.Format("保存的连续梁参数有误：%s 为 %d，但只保存了 %d 项。", lpszKey, nCount, nStored);
    AfxMessageBox(strMessage, MB_OK | MB_ICONSTOP);
    px.RefuseRead(lpszKey, pList);
    return nStored;
}

// The element count of an array under strKey + "_Num": written from the array, read into it (as
// many elements as ExchangeBoundedCount gives, each starting at elementDefault; element k is stored
// when one of its keys, strKey_k followed by one of the tails, is).
template <class TYPE, class ARG_TYPE>
void ExchangeCount(CParamExchange& px, const CString& strKey, CArray<TYPE, ARG_TYPE>& arr, TYPE elementDefault,
                   std::initializer_list<LPCTSTR> tails) {
    const int nCount = ExchangeBoundedCount(px, strKey + "_Num", arr.GetSize(), BEAM_MAX_LOADS_PER_KIND, &arr, [&](int k) {
        return std::any_of(tails.begin(), tails.end(),
                           [&](LPCTSTR lpszTail) { return px.IsStored(IndexedKey(strKey + "_", k, lpszTail)); });
    });
    if (px.m_bSave) return;
    arr.RemoveAll();
    for (int k = 0; k < nCount; ++k) arr.Add(elementDefault);
}

void ExchangeNormalLoads(CParamExchange& px, const CString& strKey, CArray<NormalLoad, NormalLoad&>& arr) {
    ExchangeCount(px, strKey, arr, NormalLoad{10, 0}, {"_m_dLoadValue", "_m_dPosA"});
    for (int k = 0; k < arr.GetSize(); ++k) {
        px.Exchange(IndexedKey(strKey + "_", k, "_m_dLoadValue"), arr[k].m_dLoadValue);
        px.Exchange(IndexedKey(strKey + "_", k, "_m_dPosA"), arr[k].m_dPosA);
    }
}

void ExchangeLineLoads(CParamExchange& px, const CString& strKey, CArray<double, double>& arr) {
    ExchangeCount(px, strKey, arr, 10.0, {""});
    for (int k = 0; k < arr.GetSize(); ++k) px.Exchange(IndexedKey(strKey + "_", k), arr[k]);
}

void ExchangeAnyLoads(CParamExchange& px, const CString& strKey, CArray<AnyLoad, AnyLoad&>& arr) {
    ExchangeCount(px, strKey, arr, AnyLoad{10, 0, 0, 0}, {"_m_dLoadValue1", "_m_dLoadValue2", "_m_dPosA", "_m_dPosC"});
    for (int k = 0; k < arr.GetSize(); ++k) {
        const CString strElement = IndexedKey(strKey + "_", k);
        px.Exchange(strElement + "_m_dLoadValue1", arr[k].m_dLoadValue1);
        px.Exchange(strElement + "_m_dLoadValue2", arr[k].m_dLoadValue2);
        px.Exchange(strElement + "_m_dPosA", arr[k].m_dPosA);
        px.Exchange(strElement + "_m_dPosC", arr[k].m_dPosC);
    }
}

// Whether the store holds any key of span i: a count above the spans stored names spans that are
// not there.
BOOL IsSpanStored(const CParamExchange& px, const CString& strPrefix, int i) {
    return px.IsStored(IndexedKey(strPrefix + "m_dSpanLen_", i)) || px.IsStored(IndexedKey(strPrefix + "m_dSectIx0_", i)) ||
           px.IsStored(IndexedKey("m_dSecWidth", i)) || px.IsStored(IndexedKey("m_dSecHeight", i)) ||
           px.IsStored(IndexedKey("_Span", i, "_m_SpanLoadArr_Num"));
}

// Whether the store holds the case index or a load count of the record under strRecord.
BOOL IsRecordStored(const CParamExchange& px, const CString& strRecord) {
    return px.IsStored(strRecord + "_m_nComIndex") ||
           std::any_of(std::begin(kLoadArrayKeys), std::end(kLoadArrayKeys),
                       [&](LPCTSTR lpszArray) { return px.IsStored(strRecord + lpszArray + "_Num"); });
}

// Appends the loads of one kind of another record, as far as an array may hold them
// (BEAM_MAX_LOADS_PER_KIND); FALSE when some were left out. A stored value that could not be read keeps its
// refusal on the load it went with, one of a load left out and the array's own on arrInto.
template <class TYPE, class ARG_TYPE>
BOOL TakeLoads(CArray<TYPE, ARG_TYPE>& arrInto, const CArray<TYPE, ARG_TYPE>& arrFrom) {
    qelt::host::NoteFieldMoved(&arrFrom, &arrInto);
    const int nBefore = arrInto.GetSize();
    const int nTaken = std::min(arrFrom.GetSize(), std::max(BEAM_MAX_LOADS_PER_KIND - nBefore, 0));
    for (int k = 0; k < nTaken; ++k) {
        TYPE load = arrFrom[k];
        arrInto.Add(load);
    }
    qelt::host::NoteFieldsMoved(arrFrom.GetData(), arrInto.GetData() + nBefore, sizeof(TYPE) * nTaken);
    const int nLeft = arrFrom.GetSize() - nTaken;
    if (nLeft == 0) return TRUE;
    qelt::host::NoteFieldsGathered(arrFrom.GetData() + nTaken, sizeof(TYPE) * nLeft, &arrInto);
    return FALSE;
}

// Takes the loads of a second record of one case into its first, as the page keeps one record a
// case (a store the page did not write may hold more). An unreadable case index of the second record
// stays refused with the first. Loads that an array of the first cannot hold any more are told and
// left out, and the span's record count under strSpan is refused until the first record is deleted.
void MergeCaseRecords(CParamExchange& px, const CString& strSpan, CSteelSpan& span, int i) {
    for (int j = 0; j < span.m_SpanLoadArr.GetSize(); ++j) {
        CSteelSpanLoad& first = *span.m_SpanLoadArr[j];
        BOOL bAllTaken = TRUE;
        for (int k = j + 1; k < span.m_SpanLoadArr.GetSize();) {
            CSteelSpanLoad* pOther = span.m_SpanLoadArr[k];
            if (pOther->m_nComIndex != first.m_nComIndex) {
                ++k;
                continue;
            }
            bAllTaken &= TakeLoads(first.m_CenLoadArr, pOther->m_CenLoadArr);
            bAllTaken &= TakeLoads(first.m_CenMomArr, pOther->m_CenMomArr);
            bAllTaken &= TakeLoads(first.m_DisLoadArr, pOther->m_DisLoadArr);
            bAllTaken &= TakeLoads(first.m_TriLoadArr, pOther->m_TriLoadArr);
            bAllTaken &= TakeLoads(first.m_TraLoadArr, pOther->m_TraLoadArr);
            bAllTaken &= TakeLoads(first.m_AnyLoadArr, pOther->m_AnyLoadArr);
            qelt::host::NoteFieldMoved(&pOther->m_nComIndex, &first.m_nComIndex);
            span.m_SpanLoadArr.RemoveAt(k);
            delete pOther;
        }
        if (bAllTaken) continue;
        CString strMessage;
        strMessage.Format("保存的连续梁参数有误：第%d跨工况%d的同类荷载超过 %d 个。", i + 1, first.m_nComIndex + 1,
                          BEAM_MAX_LOADS_PER_KIND);
        AfxMessageBox(strMessage, MB_OK | MB_ICONSTOP);
        px.RefuseRead(strSpan + "_Num", &first);
    }
}

void ExchangeScheme(CParamExchange& px, const CString& strKey, CBarScheme& scheme) {
    px.Exchange(strKey + "MBarKOne", scheme.m_nDiaOne);
    px.Exchange(strKey + "MBarNOne", scheme.m_nNumOne);
    px.Exchange(strKey + "MBarKTwo", scheme.m_nDiaTwo);
    px.Exchange(strKey + "MBarNTwo", scheme.m_nNumTwo);
}

LPCTSTR SupportName(int nSupport) {
    return nSupport == BEAM_END_SIMPLE ? "简支" : nSupport == BEAM_END_FIXED ? "固支" : "悬挑";
}

}  // namespace

CContinuousBeam::CContinuousBeam()
    : m_ProtectAs(35),
      m_MidModulus(1),
      m_TipModulus(1),
      m_CrackCheck(0),
      m_dCrackLimit(50),
      m_DeformCheck(0),
      m_IntensionCheck(0),
      m_StlIntension(210),
      m_CalBeamWeightCheck(0),
      m_nSelSpan(0),
      m_dScaleX(0),
      m_dScaleY(0),
      m_dScaleV(0),
      m_ptOrigin(0, 0) {
    InitDefaultParam();
}

CContinuousBeam::~CContinuousBeam() = default;

void CContinuousBeam::InitDefaultParam() {
    CVuskParam::InitDefaultParam();
    strTitle = "连续梁计算";
    strNumber = "LL-1";
    Reset();
    // The member's spans and cases are discarded: a refused count of theirs goes with them when the
    // engineer restores the defaults.
    qelt::host::NoteFieldsEnded(&m_SpanArr, sizeof m_SpanArr);
    qelt::host::NoteFieldsEnded(&m_ComStyleArr, sizeof m_ComStyleArr);
    AddComStyle(BEAM_CASE_DEAD);
    SetCurrentCom(0);
    m_nLeftSupport = BEAM_END_SIMPLE;
    m_nRightSupport = BEAM_END_SIMPLE;
    m_dConLoadScale = 1.2;
    m_dVarLoadScale = 1.4;
    m_strConLevel = "C30";
    m_strMainReinLv = "HPB235";
    m_strHoopReinLv = "HPB235";
    m_ProtectAs = 35;
    m_MidModulus = 1;
    m_TipModulus = 1;
    m_CrackCheck = 0;
    m_dCrackLimit = 50;
    m_DeformCheck = 0;
    m_IntensionCheck = 0;
    m_StlIntension = 210;
    m_CalBeamWeightCheck = 0;
}

void CContinuousBeam::ExchangeSettings(CParamExchange& px) {
    px.Exchange("m_nLeftSupport", m_nLeftSupport);
    px.Exchange("m_nRightSupport", m_nRightSupport);
    px.Exchange("m_strConLevel", m_strConLevel);
    px.Exchange("m_strMainReinLv", m_strMainReinLv);
    px.Exchange("m_strHoopReinLv", m_strHoopReinLv);
    px.Exchange("m_TipModulus", m_TipModulus);
    px.Exchange("m_MidModulus", m_MidModulus);
    px.Exchange("m_ProtectAs", m_ProtectAs);
    px.Exchange("m_CalBeamWeightCheck", m_CalBeamWeightCheck);
    px.Exchange("m_CrackCheck", m_CrackCheck);
    px.Exchange("m_IntensionCheck", m_IntensionCheck);
    px.Exchange("m_StlIntension", m_StlIntension);
    px.Exchange("m_dVarLoadScale", m_dVarLoadScale);
    px.Exchange("m_dConLoadScale", m_dConLoadScale);
}

void CContinuousBeam::ExchangeSpan(CParamExchange& px, const CString& strPrefix, int i, CSteelSpan& span) {
    px.Exchange(IndexedKey(strPrefix + "m_dSpanLen_", i), span.m_dSpanLen);
    px.Exchange(IndexedKey(strPrefix + "m_dSectIx0_", i), span.m_dSectIx0);
    px.Exchange(IndexedKey("m_dSecWidth", i), span.m_dSecWidth);
    px.Exchange(IndexedKey("m_dSecHeight", i), span.m_dSecHeight);
    const CString strSpan = IndexedKey("_Span", i, "_m_SpanLoadArr");
    // At most one record per load case.
    const int nRecords =
        ExchangeBoundedCount(px, strSpan + "_Num", span.m_SpanLoadArr.GetSize(), BEAM_MAX_CASES, &span.m_SpanLoadArr,
                             [&](int j) { return IsRecordStored(px, IndexedKey(strSpan + "_", j)); });
    for (int j = 0; j < nRecords; ++j) {
        if (!px.m_bSave) span.m_SpanLoadArr.Add(new CSteelSpanLoad);
        CSteelSpanLoad& load = *span.m_SpanLoadArr[j];
        const CString strRecord = IndexedKey(strSpan + "_", j);
        px.Exchange(strRecord + "_m_nComIndex", load.m_nComIndex);
        ExchangeNormalLoads(px, strRecord + "_m_CenLoadArr", load.m_CenLoadArr);
        ExchangeNormalLoads(px, strRecord + "_m_CenMomArr", load.m_CenMomArr);
        ExchangeLineLoads(px, strRecord + "_m_DisLoadArr", load.m_DisLoadArr);
        ExchangeLineLoads(px, strRecord + "_m_TriLoadArr", load.m_TriLoadArr);
        ExchangeNormalLoads(px, strRecord + "_m_TraLoadArr", load.m_TraLoadArr);
        ExchangeAnyLoads(px, strRecord + "_m_AnyLoadArr", load.m_AnyLoadArr);
    }
    if (!px.m_bSave) MergeCaseRecords(px, strSpan, span, i);
}

void CContinuousBeam::ExchangeResult(CParamExchange& px, int r, SectionResult& result) {
    const CString strResult = IndexedKey("_Result_", r);
    px.Exchange(strResult + "m_bInitBotBar", result.m_bInitBotBar);
    ExchangeScheme(px, strResult + "Bot", result.BotBar);
    px.Exchange(strResult + "BotMainArea", result.BotMainArea);
    px.Exchange(strResult + "m_bInitTopBar", result.m_bInitTopBar);
    ExchangeScheme(px, strResult + "Top", result.TopBar);
    px.Exchange(strResult + "TopMainArea", result.TopMainArea);
    px.Exchange(strResult + "m_bInitStiBar", result.m_bInitStiBar);
    px.Exchange(strResult + "StiDia", result.StiDia);
    px.Exchange(strResult + "StiInt", result.StiInt);
    px.Exchange(strResult + "StiArea", result.StiArea);
    px.Exchange(strResult + "Deform", result.Deform);
    px.Exchange(strResult + "DeformAt", result.DeformAt);
    px.Exchange(strResult + "Crack", result.Crack);
}

void CContinuousBeam::ExchangeParams(CParamExchange& px, const CString& strPrefix) {
    if (px.m_bSave) px.Exchange("/strNumber", strNumber);
    ExchangeSettings(px);

    // The spans and the cases are lists of the whole member: a count of theirs refused stays so until
    // the defaults are restored (InitDefaultParam).
    const int nSpans = ExchangeBoundedCount(px, "m_nSpanNum", getSpanNum(), BEAM_MAX_SPANS, &m_SpanArr,
                                            [&](int i) { return IsSpanStored(px, strPrefix, i); });
    for (int i = 0; i < nSpans; ++i) {
        if (!px.m_bSave) {
            CSteelSpan* pSpan = new CSteelSpan;
            pSpan->m_dSpanLen = 6;
            pSpan->m_dSectIx0 = 1000;
            pSpan->m_dSecWidth = 300;
            pSpan->m_dSecHeight = 500;
            m_SpanArr.Add(pSpan);
        }
        ExchangeSpan(px, strPrefix, i, *m_SpanArr[i]);
    }

    const int nCases = ExchangeBoundedCount(px, "ComNum", GetComNum(), BEAM_MAX_CASES, &m_ComStyleArr,
                                            [&](int c) { return px.IsStored(IndexedKey("_COM_", c)); });
    for (int c = 0; c < nCases; ++c) {
        int nKind = px.m_bSave ? m_ComStyleArr[c] : BEAM_CASE_DEAD;
        px.Exchange(IndexedKey("_COM_", c), nKind);
        if (px.m_bSave) continue;
        AddComStyle(nKind);
        // A kind that could not be read stays refused on the case, where its radio button lifts it.
        qelt::host::NoteFieldMoved(&nKind, &m_ComStyleArr[GetComNum() - 1]);
    }

    // The results are worked out anew by a calculation (DesignSpans), which lifts a refused count.
    const int nResults = ExchangeBoundedCount(px, "ResultNum", m_ResultArr.GetSize(), 2 * BEAM_MAX_SPANS + 1, &m_ResultArr,
                                              [&](int r) { return px.IsStored(IndexedKey("_Result_", r, "m_bInitBotBar")); });
    if (!px.m_bSave) {
        m_ResultArr.RemoveAll();
        SectionResult fresh;
        // A record read without its stirrup keys: 6 mm stirrups at 1000 mm.
        fresh.StiDia = 2;
        fresh.StiInt = 1000;
        for (int r = 0; r < nResults; ++r) m_ResultArr.Add(fresh);
    }
    for (int r = 0; r < nResults; ++r) ExchangeResult(px, r, m_ResultArr[r]);
}

BOOL CContinuousBeam::ReadParam(const CString& strPrefix) {
    const BOOL bResult = CVuskParam::ReadParam(strPrefix);
    CParamExchange px(strPrefix, FALSE);
    px.Exchange("/strNumber", strNumber);
    Reset();
    ExchangeParams(px, strPrefix);
    return bResult;
}

BOOL CContinuousBeam::WriteParam(const CString& strPrefix) {
    const BOOL bResult = CVuskParam::WriteParam(strPrefix);
    CParamExchange px(strPrefix, TRUE);
    ExchangeParams(px, strPrefix);
    return bResult && px.IsWriteOk();
}

int CContinuousBeam::Calculate() {
    if (!CheckStruct()) return 0;
    const int nSpans = getSpanNum();
    SetSectionStiffness();
    const int nWeightCase = AddSelfWeightCase();
    // The characteristic envelope first (every factor 1), for the crack widths and deflections;
    // then the design envelope with the load factors.
    const double dDeadFactor = m_dConLoadScale, dLiveFactor = m_dVarLoadScale;
    m_dConLoadScale = m_dVarLoadScale = 1.0;
    BOOL bAnalysed = CalBeamStruct();
    m_ServiceArr.SetSize(bAnalysed ? nSpans : 0);
    for (int i = 0; bAnalysed && i < nSpans; ++i) {
        const CSteelSpan& span = *m_SpanArr[i];
        SpanServiceMoments& service = m_ServiceArr[i];
        span.GetMaxPosMoment(service.dSagging, service.dSaggingAt);
        span.GetMaxNegMoment(service.dHogging, service.dHoggingAt);
        double dPos = 0;
        span.GetCenMaxNegMom(service.dMidHogging, dPos);
        service.dMidHogging = std::fabs(service.dMidHogging);
        for (int e = 0; e < 2; ++e) {
            const int j = e == 0 ? 0 : BEAM_ENVELOPE_POINTS - 1;
            service.dEndSagging[e] = std::max(span.getPosMoment(j), 0.0);
            service.dEndHogging[e] = std::max(-span.getNegMoment(j), 0.0);
        }
    }
    m_dConLoadScale = dDeadFactor;
    m_dVarLoadScale = dLiveFactor;
    if (!bAnalysed || !AnalyseDesignCombinations()) {
        // A load off its span: no results rather than numbers of a beam that was not analysed.
        RemoveSelfWeightCase(nWeightCase);
        m_ResultArr.RemoveAll();
        m_ServiceArr.RemoveAll();
        m_CombinationArr.RemoveAll();
        m_TipDesignArr.SetSize(0);
        m_MidDesignArr.SetSize(0);
        m_StirrupSetArr.SetSize(0);
        return 0;
    }
    DesignSections();
    // The serviceability checks add the self-weight themselves, as the result page's do.
    RemoveSelfWeightCase(nWeightCase);
    CheckServiceability();
    const CString strUndesigned = FindUndesignedSections();
    if (strUndesigned.IsEmpty()) return 1;
    AfxMessageBox("连续梁配筋未完成：" + strUndesigned + "无钢筋方案，请加大截面或修改荷载。", MB_OK | MB_ICONSTOP);
    return 0;
}

int CContinuousBeam::AddSelfWeightCase() {
    if (!m_CalBeamWeightCheck) return -1;
    const int nCurrent = GetCurrentCom(), nCase = GetComNum();
    AddComStyle(BEAM_CASE_DEAD);
    SetCurrentCom(nCase);
    for (int i = 0; i < getSpanNum(); ++i) {
        CSteelSpan& span = *m_SpanArr[i];
        span.AddSpanLoad(BEAM_LOAD_UNIFORM, kConcreteWeight * 1e-6 * span.m_dSecWidth * span.m_dSecHeight);
    }
    SetCurrentCom(nCurrent);
    return nCase;
}

void CContinuousBeam::RemoveSelfWeightCase(int nCase) {
    if (nCase < 0) return;
    const int nCurrent = GetCurrentCom();
    RemoveComStyle(nCase);
    SetCurrentCom(nCurrent);
}

int CContinuousBeam::FindSpanWithLoadOutside() const {
    for (int i = 0; i < getSpanNum(); ++i) {
        const CSteelSpan& span = *m_SpanArr[i];
        const double L = span.m_dSpanLen, tolerance = 1e-9 * std::fabs(L);
        auto on = [&](double x, double upper) { return x >= -tolerance && x <= upper + tolerance; };
        for (int r = 0; r < span.m_SpanLoadArr.GetSize(); ++r) {
            const CSteelSpanLoad& loads = *span.m_SpanLoadArr[r];
            for (int k = 0; k < loads.m_CenLoadArr.GetSize(); ++k)
                if (!on(loads.m_CenLoadArr[k].m_dPosA, L)) return i;
            for (int k = 0; k < loads.m_CenMomArr.GetSize(); ++k)
                if (!on(loads.m_CenMomArr[k].m_dPosA, L)) return i;
            for (int k = 0; k < loads.m_TraLoadArr.GetSize(); ++k)
                if (!on(loads.m_TraLoadArr[k].m_dPosA, L / 2)) return i;
            for (int k = 0; k < loads.m_AnyLoadArr.GetSize(); ++k) {
                const AnyLoad& load = loads.m_AnyLoadArr[k];
                if (!on(load.m_dPosA, L) || !on(load.m_dPosC, L) || !on(load.m_dPosA + load.m_dPosC, L)) return i;
            }
        }
    }
    return -1;
}

void CContinuousBeam::GetListData() {
    strCmdType = strTitle;
    strDimInfo.Format("跨数：%d\n总长：%.3fm\n左端支座约束：%s\n右端支座约束：%s", getSpanNum(), getBeamlength(),
                      SupportName(m_nLeftSupport), SupportName(m_nRightSupport));
    strLoadInfo.Format("工况数：%d\n恒载系数：%.2f\n活载系数：%.2f", GetComNum(), m_dConLoadScale, m_dVarLoadScale);
    strResultInfo.Empty();
    CVuskParam::GetListData();
}

BOOL CContinuousBeam::OnHelpInfo(HELPINFO*) {
    AdsHelp("Qelt", "LXLJS", 0);
    return TRUE;
}

void CContinuousBeam::DesignSections() {
    const int nSpans = getSpanNum();
    m_TipDesignArr.SetSize(nSpans > 0 ? nSpans + 1 : 0);
    m_MidDesignArr.SetSize(nSpans);
    m_StirrupSetArr.SetSize(nSpans);
    DesignSpans();
    for (int r = 0; r < m_ResultArr.GetSize(); ++r) m_ResultArr[r].StiGrade = m_strHoopReinLv;
}

void CContinuousBeam::DesignSection(int r, double M1, double M2, SectionDesign*& pSlot) {
    double b = 0, h = 0;
    GetRecordSection(r, b, h);
    CSectionBar bar(static_cast<int>(h), static_cast<int>(b), m_strConLevel, m_strMainReinLv, m_ProtectAs,
                    m_IntensionCheck, m_StlIntension);
    bar.SetMinimumSection(GetRecordMinimumSection(r));
    if (pSlot) {
        ReportAssert("ContinuousBeam", 155);
        delete pSlot;
    }
    pSlot = new SectionDesign;
    bar.DesignBothSigns(*pSlot, M1, M2);
}

void CContinuousBeam::DesignStirrups(int i, const CSteelBeam& pointLoads) {
    const CSteelSpan& span = *m_SpanArr[i];
    CalValue V;
    double dPos = 0;
    span.GetMaxShear(V, dPos);
    const double h0 = GetShearDepth(i);
    CStirrupCfg cfg(m_strConLevel, &span, h0, CStirrupCfg::DesignStrength(m_strHoopReinLv), 2, V.m_dValue);
    const int nPoint = span.PointAt(dPos);
    cfg.DescribeGoverningShear(
        dPos, IsPermanentGoverning(i, GoverningShearEnvelope(span, nPoint), nPoint),
        V.m_dwComMask);
    HoldStirrupsToCompressionBars(i, cfg);
    AddShearSections(i, h0, pointLoads, cfg);
    StirrupOptionSet*& pSlot = m_StirrupSetArr[i];
    delete pSlot;
    pSlot = new StirrupOptionSet;
    cfg.Calc(*pSlot);
}

void CContinuousBeam::GetStirrupBounds(int i, int& nMaxSpacing, int& nMinDiameter) const {
    const CSteelSpan& span = *m_SpanArr[i];
    double V = 0, dPos = 0;
    span.GetMaxShear(V, dPos);
    CStirrupCfg cfg(m_strConLevel, &span, GetShearDepth(i), CStirrupCfg::DesignStrength(m_strHoopReinLv), 2, V);
    HoldStirrupsToCompressionBars(i, cfg);
    nMaxSpacing = cfg.MaxSpacing(V);
    nMinDiameter = StirrupDiameter(cfg.MinDiameterIndex());
}

void CContinuousBeam::HoldStirrupsToCompressionBars(int i, CStirrupCfg& cfg) const {
    int nMaxSpacing = 0;
    double dMinDiameter = 0;
    auto hold = [&](const SectionDesign* pDesign, int r) {
        if (!pDesign || r >= m_ResultArr.GetSize()) return;
        const SectionResult& result = m_ResultArr[r];
        for (BOOL bTop : {FALSE, TRUE}) {
            if (!(bTop ? pDesign->m_bTopCompression : pDesign->m_bBotCompression)) continue;
            if (!(bTop ? result.m_bInitTopBar : result.m_bInitBotBar)) continue;
            const CBarScheme& bars = bTop ? result.TopBar : result.BotBar;
            if (bars.GetArea() <= 0) continue;
            const struct {
                int n, d;
            } rows[2] = {{bars.m_nNumOne, g_BarDiameters[bars.m_nDiaOne]}, {bars.m_nNumTwo, g_BarDiameters[bars.m_nDiaTwo]}};
            for (const auto& row : rows) {
                if (row.n <= 0) continue;
                const int nSpacing = std::min(row.n > 5 && row.d > 18 ? 10 * row.d : 15 * row.d, 400);
                nMaxSpacing = nMaxSpacing > 0 ? std::min(nMaxSpacing, nSpacing) : nSpacing;
                dMinDiameter = std::max(dMinDiameter, row.d / 4.0);
            }
        }
    };
    for (int nSupport : {i, i + 1})
        hold(nSupport < m_TipDesignArr.GetSize() ? m_TipDesignArr.m_pData[nSupport] : nullptr, 2 * nSupport);
    hold(i < m_MidDesignArr.GetSize() ? m_MidDesignArr.m_pData[i] : nullptr, 2 * i + 1);
    if (nMaxSpacing > 0) cfg.HoldToCompressionBars(nMaxSpacing, dMinDiameter);
}

SectionResult& CContinuousBeam::AddResult(const SectionDesign& design) {
    SectionResult result;
    if (const CBarScheme* pTop = SectionDesign::FirstScheme(design.m_TopList)) {
        result.SetBars(TRUE, *pTop, design.m_dTopAs);
        result.TopMainArea = design.m_dTopArea;
    }
    if (const CBarScheme* pBottom = SectionDesign::FirstScheme(design.m_BotList)) {
        result.SetBars(FALSE, *pBottom, design.m_dBotAs);
        result.BotMainArea = design.m_dBotArea;
    }
    return m_ResultArr[m_ResultArr.Add(result)];
}

void CContinuousBeam::DesignSupport(int nSupport) {
    const int nSpans = getSpanNum();
    const CSteelSpan& span = *m_SpanArr[nSupport < nSpans ? nSupport : nSpans - 1];
    const int j = nSupport < nSpans ? 0 : BEAM_ENVELOPE_POINTS - 1;
    DesignSection(2 * nSupport, span.getPosMoment(j) * m_TipModulus, span.getNegMoment(j) * m_TipModulus,
                  m_TipDesignArr[nSupport]);
    SectionResult& result = AddResult(*m_TipDesignArr[nSupport]);
    // A free end carries no moment: its bars are detailing, with no area required.
    if (IsFreeEnd(nSupport)) result.TopMainArea = result.BotMainArea = 0;
}

void CContinuousBeam::DesignSpans() {
    {
        // The results are worked out anew: one that the store could not give feeds nothing.
        qelt::host::RecordDeletion replaced;
        m_ResultArr.RemoveAll();
        qelt::host::NoteFieldsEnded(&m_ResultArr, sizeof m_ResultArr);
    }
    const int nSpans = getSpanNum();
    for (int i = 0; i < nSpans; ++i) {
        const CSteelSpan& span = *m_SpanArr[i];
        DesignSupport(i);
        double dHogging, dPos;
        const double dSagging = GetSpanSagging(span, dPos).m_dValue;
        span.GetCenMaxNegMom(dHogging, dPos);
        DesignSection(2 * i + 1, dSagging * m_MidModulus, dHogging * m_MidModulus, m_MidDesignArr[i]);
        AddResult(*m_MidDesignArr[i]);
    }
    if (nSpans > 0) DesignSupport(nSpans);
    // The stirrups once every bar is chosen: their h0 is that of the bars.
    CSteelBeam pointLoads;
    if (nSpans > 0) AnalysePointLoads(pointLoads);
    for (int i = 0; i < nSpans; ++i) {
        DesignStirrups(i, pointLoads);
        SectionResult& mid = m_ResultArr[2 * i + 1];
        const StirrupOptionSet& stirrups = *m_StirrupSetArr[i];
        if (const auto* pNode = stirrups.m_Options.m_Head.m_pNext) {
            mid.m_bInitStiBar = 1;
            mid.StiInt = pNode->m_Value->m_nSpacing;
            mid.StiDia = pNode->m_Value->m_nDiaIndex;
            mid.StiArea = stirrups.m_dAreaPerMetre;
        }
    }
}

CalValue CContinuousBeam::GetSpanSagging(const CSteelSpan& span, double& dPos) {
    CalValue value{0, 0};
    span.GetMaxPosMoment(value.m_dValue, dPos);
    if (span.IsEmptyEnvelop() || !(span.m_dSpanLen > 0)) return value;
    return span.m_PosMomEnv[span.PointAt(dPos)];
}
