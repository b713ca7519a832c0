// The continuous beam's short report (BuildWordS) and full calculation report (BuildWordC): the
// geometry picture, the loads of every case, the envelopes and, per section, the forces, the bars,
// the serviceability of the spans and their stirrups. The moments printed are the analysis' own,
// without the moment adjustment factors.
#include <algorithm>
#include <cmath>

#include "beam/ContinuousBeam.h"
#include "beam/DesignGrade.h"
#include "beam/LimitFigure.h"
#include "beam/SectionBar.h"
#include "framework/LoadFactorCode.h"
#include "mfc/gdi/GdiObjects.h"
#include "sibling/BeamRecords.h"

namespace {

void WriteLine(CWordObject& word, LPCTSTR lpszText) { word.WriteText(lpszText, 0, 0, 0, 0, 0, 10.5, "宋体"); }

template <typename... Args>
CString Formatted(LPCTSTR lpszFormat, Args... args) {
    CString strText;
    strText.Format(lpszFormat, args...);
    return strText;
}

// The shear of the larger magnitude of the two envelopes at point j, the positive one on a tie.
double GoverningShear(const CSteelSpan& span, int j) {
    const double dPositive = span.getPosShear(j), dNegative = span.getNegShear(j);
    return std::fabs(dNegative) > std::fabs(dPositive) ? dNegative : dPositive;
}

// That the bars of a grade the code no longer holds were designed with another's values.
void WriteGradeNote(CWordObject& word, const CContinuousBeam& beam) {
    const CString strNote = DesignGradeNote(beam.m_strMainReinLv, beam.m_strHoopReinLv);
    if (!strNote.IsEmpty()) WriteLine(word, strNote);
}

// The page's factors that the combinations named use and that lie below GB 50009-2001 3.2.5's, each
// with its note: " 恒载系数（小于GB 50009-2001第3.2.5条规定的1.2）". The permanent-governed
// combination takes 1.35 for the dead load, the page's factor only for the live load.
CString FactorNotes(const CContinuousBeam& beam, BOOL bVariableNamed) {
    CString strNotes;
    if (bVariableNamed && CLoadFactorCode::IsBelowCode(LOAD_FACTOR_DEAD, beam.m_dConLoadScale))
        strNotes += " 恒载系数" + CLoadFactorCode::FormatReportNote(LOAD_FACTOR_DEAD, beam.m_dConLoadScale);
    if (CLoadFactorCode::IsBelowCode(LOAD_FACTOR_LIVE, beam.m_dVarLoadScale))
        strNotes += " 活载系数" + CLoadFactorCode::FormatReportNote(LOAD_FACTOR_LIVE, beam.m_dVarLoadScale);
    return strNotes;
}

// The line naming the basic combination that gives a section's design values: one name when one
// combination gives them all, otherwise each value's. Nothing without a calculation of this run.
class CombinationNames {
public:
    explicit CombinationNames(const CContinuousBeam& beam) : m_beam(beam), m_nPermanent(0), m_nCount(0) {}

    // A value of 0 (no effect of that sign) comes from neither combination and is left out.
    void Add(LPCTSTR lpszValue, double dValue, int nSpan, int nEnvelope, int nPoint) {
        if (dValue == 0) return;
        const BOOL bPermanent = m_beam.IsPermanentGoverning(nSpan, nEnvelope, nPoint);
        m_strEach += Formatted(m_nCount ? ", %s %s" : "%s %s", lpszValue, (LPCTSTR)m_beam.GetCombinationName(bPermanent, AllCases()));
        m_nPermanent += bPermanent ? 1 : 0;
        ++m_nCount;
    }
    void Write(CWordObject& word) const {
        if (m_beam.m_CombinationArr.GetSize() != m_beam.getSpanNum() || m_nCount == 0) return;
        const CString strNames = m_nPermanent == 0         ? m_beam.GetCombinationName(FALSE, AllCases())
                                 : m_nPermanent == m_nCount ? m_beam.GetCombinationName(TRUE, AllCases())
                                                            : m_strEach;
        WriteLine(word, "\t\t\t\t 控制组合: " + strNames + FactorNotes(m_beam, m_nPermanent < m_nCount) + "\n");
    }

private:
    // The beam's load cases: a section's envelope names the live load where the beam has any.
    static DWORD AllCases() { return ~static_cast<DWORD>(0); }

    const CContinuousBeam& m_beam;
    CString m_strEach;
    int m_nPermanent, m_nCount;
};

// The value with its sign changed; a zero stays +0, so that it never prints as "-0.00".
double Negated(double dValue) { return 0.0 - dValue; }

// The design of slot i of an array, or null when the array does not reach that far.
SectionDesign* DesignAt(PtrVector<SectionDesign*>& designs, int i) {
    return i >= 0 && i < designs.GetSize() ? designs[i] : nullptr;
}

// The verdict of a check.
LPCTSTR Verdict(BOOL bPasses) { return bPasses ? "满足" : "不满足"; }

}  // namespace

// The picture drawn last into the transform, as a picture row; nothing while there is no buffer.
void CContinuousBeam::WritePicture(CWordObject& word) {
    CBitmap* pBitmap = nullptr;
    if (m_Graph.ExportBitmap(pBitmap)) word.WritePhotograph(static_cast<HBITMAP>(pBitmap->GetSafeHandle()), 0, 0);
    delete pBitmap;
}

void CContinuousBeam::WriteGeometryPicture(CWordObject& word) {
    DrawBeam(1);
    DrawDimensions();
    WritePicture(word);
}

int CContinuousBeam::BuildWordS() {
    wordS.WriteTitleInfo("连续梁计算");
    wordS.WriteSectionTitle(Formatted("一、\t构件编号: %s", (LPCTSTR)strNumber));
    wordS.WriteSectionTitle("二、\t几何尺寸");
    WriteGeometryPicture(wordS);
    wordS.WriteSectionTitle("三、\t荷载数据");
    WriteLoadCases(wordS);
    wordS.WriteSectionTitle("四、\t内力及配筋");
    WriteGradeNote(wordS, *this);
    WriteForceSection(wordS);
    return TRUE;
}

int CContinuousBeam::BuildWordC() {
    wordC.WriteTitleInfo("连续梁计算");
    wordC.WriteSectionTitle("一、\t几何数据及计算参数");
    WriteGeometryPicture(wordC);
    const CString strNumberLine = Formatted("\t构件编号: %s\n", (LPCTSTR)strNumber);
    WriteLine(wordC, Formatted("%s\t混凝土： %s\t\t", (LPCTSTR)strNumberLine, (LPCTSTR)m_strConLevel) + "主筋： " +
                         m_strMainReinLv + "\t\t箍筋： " + m_strHoopReinLv + "\n");
    WriteGradeNote(wordC, *this);
    WriteLine(wordC, Formatted("\t保护层厚度as(mm)： %5.2f\t\t", m_ProtectAs) +
                         (m_IntensionCheck ? Formatted("指定主筋强度： %7.2fN/mm$2$\n", m_StlIntension)
                                           : CString("指定主筋强度： 无\n")));
    WriteLine(wordC, Formatted("\t跨中弯矩调整系数： %5.2f\t\t", m_MidModulus) +
                         Formatted("支座弯矩调整系数： %5.2f\n", m_TipModulus));
    WriteLine(wordC, "\t(说明：弯矩调整系数只影响配筋)\n");
    WriteLine(wordC, m_CalBeamWeightCheck ? "\t自动计算梁自重： 是\n" : "\t自动计算梁自重： 否\n");
    WriteLine(wordC, Formatted("\t恒载系数： %5.2f", m_dConLoadScale) +
                         CLoadFactorCode::FormatReportNote(LOAD_FACTOR_DEAD, m_dConLoadScale) +
                         Formatted("\t\t活载系数： %5.2f", m_dVarLoadScale) +
                         CLoadFactorCode::FormatReportNote(LOAD_FACTOR_LIVE, m_dVarLoadScale) + "\n");
    WriteLine(wordC, "\t(恒载效应对截面有利时，其分项系数取1.0)\n");
    wordC.WriteSectionTitle("二、\t荷载数据");
    WriteLoadCases(wordC);
    wordC.WriteSectionTitle("三、\t内力及配筋");
    WriteForceSection(wordC);
    return TRUE;
}

void CContinuousBeam::WriteLoadCases(CWordObject& word) {
    for (int c = 0; c < GetComNum(); ++c) {
        WriteLine(word, Formatted(" 荷载工况%d", c + 1) +
                            (m_ComStyleArr[c] == BEAM_CASE_DEAD ? " (恒载):\n" : " (活载):\n"));
        DrawBeam(1);
        SetCurrentCom(c);
        const CFloatRect world = m_Graph.GetWorldRect();
        const double dLoad = std::fabs(getMaxLoadValue());
        m_dScaleY = dLoad <= 0.0001 ? 1.0 : (std::fabs(world.bottom - world.top) / 2 - 300) / dLoad;
        DrawBeamLoads(m_ptOrigin);
        WritePicture(word);
    }
}

void CContinuousBeam::WriteForceSection(CWordObject& word) {
    WriteLine(word, "\t\t1.\t弯矩图");
    DrawBeam(1);
    DrawMomentEnvelope(m_ptOrigin);
    WritePicture(word);
    WriteLine(word, "\t\t2.\t剪力图\n");
    DrawBeam(1);
    DrawShearEnvelope(m_ptOrigin);
    WritePicture(word);
    WriteLine(word, "\t\t3.\t截面内力及配筋\n");
    WriteSections(word);
}

void CContinuousBeam::WriteSections(CWordObject& word) {
    const int nSpans = getSpanNum();
    for (int i = 0; i < nSpans; ++i) {
        WriteSectionPara(i, SECTION_SUPPORT, word);
        WriteSectionPara(i, SECTION_MID_SPAN, word);
    }
    WriteSectionPara(nSpans, SECTION_SUPPORT, word);
}

void CContinuousBeam::WriteSectionPara(int i, int nKind, CWordObject& word) {
    if (nKind == SECTION_SUPPORT) {
        WriteLine(word, Formatted("\t\t%d支座:\t ", i));
        WriteSectionForces(i, nKind, word);
        WriteSectionBars(DesignAt(m_TipDesignArr, i), 2 * i, word);
        // A free end has no moment to crack it.
        if (!IsFreeEnd(i)) WriteCrack(2 * i, word);
    } else if (nKind == SECTION_MID_SPAN) {
        WriteLine(word, Formatted("\t\t%d跨中:\t ", i + 1));
        WriteSectionForces(i, nKind, word);
        WriteServiceability(i, word);
        WriteSectionBars(DesignAt(m_MidDesignArr, i), 2 * i + 1, word);
        WriteStirrups(i, word);
    } else {
        ReportAssert("ContinuousBeam", 826);
    }
}

void CContinuousBeam::WriteSectionForces(int i, int nKind, CWordObject& word) {
    const int nSpans = getSpanNum();
    if (nSpans == 0) return;
    if (nKind == SECTION_SUPPORT) {
        const int s = i < nSpans ? i : nSpans - 1;
        const CSteelSpan& span = *m_SpanArr[s];
        const int j = i < nSpans ? 0 : BEAM_ENVELOPE_POINTS - 1;
        WriteLine(word, Formatted("正弯矩\t%5.2f kN*m,\t", span.getPosMoment(j)) + "\n");
        WriteLine(word, Formatted("\t\t\t\t 负弯矩\t%5.2f kN*m,\t", Negated(span.getNegMoment(j))) + "\n");
        CombinationNames names(*this);
        names.Add("正弯矩", span.getPosMoment(j), s, COMBINATION_SAGGING, j);
        names.Add("负弯矩", span.getNegMoment(j), s, COMBINATION_HOGGING, j);
        if (i > 0 && i < nSpans) {
            const CSteelSpan& left = *m_SpanArr[i - 1];
            const int k = BEAM_ENVELOPE_POINTS - 1;
            WriteLine(word, Formatted("\t\t\t\t 剪力左\t%5.2f kN,\t", GoverningShear(left, k)) + "\n" +
                                Formatted("\t\t\t\t 剪力右\t%5.2f kN,\t", GoverningShear(span, j)) + "\n");
            names.Add("剪力左", GoverningShear(left, k), i - 1, CContinuousBeam::GoverningShearEnvelope(left, k), k);
            names.Add("剪力右", GoverningShear(span, j), s, CContinuousBeam::GoverningShearEnvelope(span, j), j);
        } else {
            WriteLine(word, Formatted("\t\t\t\t 剪力\t%5.2f kN,\t", GoverningShear(span, j)) + "\n");
            names.Add("剪力", GoverningShear(span, j), s, CContinuousBeam::GoverningShearEnvelope(span, j), j);
        }
        names.Write(word);
        return;
    }
    const CSteelSpan& span = *m_SpanArr[i];
    double dSaggingAt, dHogging, dHoggingAt, dShear, dShearAt;
    const double dSagging = GetSpanSagging(span, dSaggingAt).m_dValue;
    span.GetCenMaxNegMom(dHogging, dHoggingAt);
    span.GetMaxShear(dShear, dShearAt);
    const LPCTSTR lpszAt = "\t位置:  %5.2fm\n";
    WriteLine(word, Formatted("正弯矩\t%5.2f kN*m,\t", dSagging) + Formatted(lpszAt, dSaggingAt));
    WriteLine(word, Formatted("\t\t\t\t 负弯矩\t%5.2f kN*m,\t", Negated(dHogging)) + Formatted(lpszAt, dHoggingAt));
    WriteLine(word, Formatted("\t\t\t\t 剪力\t%5.2f kN,\t", dShear) + Formatted(lpszAt, dShearAt));
    CombinationNames names(*this);
    names.Add("正弯矩", dSagging, i, COMBINATION_SAGGING, span.PointAt(dSaggingAt));
    names.Add("负弯矩", dHogging, i, COMBINATION_HOGGING, span.PointAt(dHoggingAt));
    const int nShearAt = span.PointAt(dShearAt);
    names.Add("剪力", dShear, i, CContinuousBeam::GoverningShearEnvelope(span, nShearAt), nShearAt);
    names.Write(word);
}

// Deflection of span i with its limit and where it lies (m from the span's left end, 跨中 within
// 0.05 l of mid-span), and the crack width of its mid-span. A span without its bars has neither
// figure; a deflection read from a store that kept no place shows none.
void CContinuousBeam::WriteServiceability(int i, CWordObject& word) {
    const int r = 2 * i + 1;
    if (r >= m_ResultArr.GetSize() || !HasServiceBars(r)) {
        WriteLine(word, "\t\t\t\t 挠度 —\t(未配筋)\n");
        WriteCrack(r, word);
        return;
    }
    const SectionResult& result = m_ResultArr[r];
    const double L = m_SpanArr[i]->m_dSpanLen;
    const CString strPlace = result.DeformAt < 0                                ? CString()
                             : std::fabs(result.DeformAt - 0.5 * L) <= 0.05 * L ? CString(",\t\t位置： 跨中")
                                                                                : Formatted(",\t\t位置： %.2fm", result.DeformAt);
    double l0 = 0;
    int nDivisor = 0;
    GetDeflectionLimit(i, l0, nDivisor);
    const double dLimit = 1000 * l0 / nDivisor;
    const CString strDeform = Formatted(result.Deform < 0 ? "%.2fmm(↑" : "%.2fmm(↓",
                                        FigureBesideLimit(std::fabs(result.Deform) * 1000, dLimit, 2));
    WriteLine(word, CString("\t\t\t\t 挠度 ") + strDeform + ")" + strPlace + "\n");
    WriteLine(word, Formatted("\t\t\t\t 挠度限值 l0/%d = %.2fmm (l0 = %.2fm),\t %s\n", nDivisor, PrintedLimit(dLimit, 2), l0,
                              Verdict(IsDeflectionWithinLimit(i))));
    WriteCrack(r, word);
}

void CContinuousBeam::WriteCrack(int r, CWordObject& word) {
    if (r >= m_ResultArr.GetSize() || !HasServiceBars(r)) {
        WriteLine(word, "\t\t\t\t 裂缝 —\t(未配筋)\n");
        return;
    }
    WriteLine(word, Formatted("\t\t\t\t 裂缝  %.3fmm,\t 限值 %.3fmm,\t %s\n",
                              FigureBesideLimit(m_ResultArr[r].Crack, kCrackLimit, 3), PrintedLimit(kCrackLimit, 3),
                              Verdict(IsCrackWithinLimit(r))));
}

void CContinuousBeam::WriteStirrups(int i, CWordObject& word) {
    const int r = 2 * i + 1;
    const StirrupOptionSet* pSet = i < m_StirrupSetArr.GetSize() ? m_StirrupSetArr[i] : nullptr;
    if (r >= m_ResultArr.GetSize() || !m_ResultArr[r].m_bInitStiBar) {
        // Why there is none: a section too small for the span's shear is the engineer's to enlarge.
        const BOOL bTooSmall = pSet && pSet->m_nCode == STIRRUP_TOO_SMALL;
        WriteLine(word, CString("\t\t\t\t 箍筋: ") + (bTooSmall ? "  无钢筋方案(截面尺寸不足，请加大截面)\n" : "  无钢筋方案\n"));
        return;
    }
    const SectionResult& result = m_ResultArr[r];
    StirrupOption option;
    option.m_nSpacing = result.StiInt;
    option.m_nDiaIndex = result.StiDia;
    option.m_strGrade = result.StiGrade;
    const double d = StirrupDiameter(result.StiDia);
    const double dActual = result.StiInt > 0 ? 2 * 250 * M_PI * d * d / result.StiInt : 0;
    const double dRequired = pSet ? pSet->m_dAreaPerMetre : result.StiArea;
    WriteLine(word, CString("\t\t\t\t 箍筋: ") + option.GetText() + Formatted(",\t 实际面积: %1.2f mm$2$/m", dActual) +
                        Formatted(", 计算面积: %1.2f mm$2$/m\n", dRequired));
    if (pSet && pSet->m_dFyv > 0) WriteStirrupSection(i, *pSet, word);
}

// The section whose need governs the span's stirrups, with its shear, the arrangement and the
// formula that give it, and whether the minimum ratio lifted the area above it.
void CContinuousBeam::WriteStirrupSection(int i, const StirrupOptionSet& set, CWordObject& word) {
    const ShearSection& section = set.m_Governing;
    const double L = m_SpanArr[i]->m_dSpanLen, dTolerance = 1e-9 * L;
    const CString strPlace = section.dPos <= dTolerance       ? CString("左端")
                             : section.dPos >= L - dTolerance ? CString("右端")
                                                              : Formatted("距左端%.2fm", section.dPos);
    CString strLine = Formatted("\t\t\t\t 箍筋控制截面: %s, V=%.2fkN, ", (LPCTSTR)strPlace, section.V) +
                      GetCombinationName(section.bPermanent, section.dwCases) + " (工况" +
                      GetCaseListText(section.dwCases, GetComNum()) + "), ";
    strLine += section.bConcentrated
                   ? Formatted("集中荷载占%.1f%%, λ=%.2f, 式7.5.4-2", 100 * section.dShare,
                               std::min(std::max(section.dLambda, 1.5), 3.0))
                   : CString("式7.5.4-1");
    strLine += Formatted(", fyv=%.0fN/mm$2$", set.m_dFyv);
    if (set.m_bMinimum) strLine += ", 最小配箍率0.24ft/fyv控制";
    WriteLine(word, strLine + "\n");
}

void CContinuousBeam::WriteSectionBars(const SectionDesign* pDesign, int k, CWordObject& word) {
    // Without any design (no calculation gave results) the rows say so without a report.
    if (!pDesign && m_TipDesignArr.GetSize() > 0) ReportAssert("ContinuousBeam", 935);
    WriteBarsLine("\t\t\t\t 上钢筋: ", k, TRUE, word);
    WriteBarsLine("\t\t\t\t 下钢筋: ", k, FALSE, word);
    if (pDesign && !(k % 2 == 0 && IsFreeEnd(k / 2))) WriteFlexureCheck(*pDesign, k, word);
}

double CContinuousBeam::GetBarsCentroid(int k, BOOL bTop) {
    const SectionResult& result = m_ResultArr[k];
    const CBarScheme& bars = bTop ? result.TopBar : result.BotBar;
    // Bars lie at the as of the design they were taken from, which a later redesign of the section
    // for a face's rows does not move; a stored record's bars at the section's design's as.
    const double dHeldAs = bTop ? result.TopBarAs : result.BotBarAs;
    if (dHeldAs > 0) return dHeldAs + bars.GetCentroidOffset();
    const SectionDesign* pDesign = DesignAt(k % 2 ? m_MidDesignArr : m_TipDesignArr, k / 2);
    return (pDesign ? (bTop ? pDesign->m_dTopAs : pDesign->m_dBotAs) : GetBarsAs(bars)) + bars.GetCentroidOffset();
}

void CContinuousBeam::WriteFlexureCheck(const SectionDesign& design, int k, CWordObject& word) {
    double b = 0, h = 0;
    if (k >= m_ResultArr.GetSize() || !GetRecordSection(k, b, h)) return;
    const SectionResult& result = m_ResultArr[k];
    const CSectionBar bar(static_cast<int>(h), static_cast<int>(b), m_strConLevel, m_strMainReinLv, m_ProtectAs,
                          m_IntensionCheck, m_StlIntension);
    // The design's moments by the face in tension (kN·m): sagging on the bottom bars.
    const double M1 = design.m_dSagging, M2 = design.m_dHogging;
    const double dSagging = std::max(M1 >= 0 ? M1 : 0.0, M2 > 0 ? M2 : 0.0);
    const double dHogging = std::max(M1 < 0 ? -M1 : 0.0, M2 <= 0 ? -M2 : 0.0);
    for (const BOOL bTop : {TRUE, FALSE}) {
        const double M = bTop ? dHogging : dSagging;
        const BOOL bTension = bTop ? result.m_bInitTopBar : result.m_bInitBotBar;
        if (!(M > 0) || !bTension) continue;
        // A face without bars leaves the other a single section.
        const BOOL bCompression = bTop ? result.m_bInitBotBar : result.m_bInitTopBar;
        const CBarScheme& tension = bTop ? result.TopBar : result.BotBar;
        const CBarScheme& compression = bTop ? result.BotBar : result.TopBar;
        const CSectionBar::FaceCapacity face =
            bar.CheckFace(tension.GetArea(), GetBarsCentroid(k, bTop), bCompression ? compression.GetArea() : 0.0,
                          bCompression ? GetBarsCentroid(k, !bTop) : 0.0);
        if (face.Mu >= M * 1e6) continue;
        const CString strLabel = bTop ? "\t\t\t\t 上钢筋受弯: " : "\t\t\t\t 下钢筋受弯: ";
        WriteLine(word, strLabel + (face.x > face.xLimit
                                        ? Formatted("x=%.1fmm > ξb·h0=%.1fmm (GB 50010-2002 7.2.1), 不满足\n", face.x, face.xLimit)
                                        : Formatted("Mu=%.2fkN*m < M=%.2fkN*m (GB 50010-2002 7.2.1、7.2.5), 不满足\n",
                                                    face.Mu * 1e-6, M)));
    }
}

void CContinuousBeam::WriteBarsLine(LPCTSTR lpszLabel, int k, BOOL bTop, CWordObject& word) {
    const BOOL bSet = k < m_ResultArr.GetSize() && (bTop ? m_ResultArr[k].m_bInitTopBar : m_ResultArr[k].m_bInitBotBar);
    if (!bSet) {
        WriteLine(word, CString(lpszLabel) + "无钢筋方案\n");
        return;
    }
    const SectionResult& result = m_ResultArr[k];
    const CBarScheme& bars = bTop ? result.TopBar : result.BotBar;
    const SectionDesign* pDesign = DesignAt(k % 2 ? m_MidDesignArr : m_TipDesignArr, k / 2);
    const double as = GetBarsCentroid(k, bTop);
    // A free end's bars are detailing: no area is required there. Beside a required area, the
    // design moment it is for (the adjustment factor applied).
    CString strRequired;
    if (IsFreeEnd(k / 2) && k % 2 == 0) {
        strRequired = Formatted(", 构造配筋 (as=%.2fmm)", as);
    } else {
        strRequired = Formatted(", 计算面积: %1.2f mm$2$ (", bTop ? result.TopMainArea : result.BotMainArea);
        if (pDesign)
            strRequired += Formatted("M=%.2fkN*m, ", 0.0 + (bTop ? pDesign->m_dHogging : pDesign->m_dSagging));
        strRequired += Formatted("as=%.2fmm)", as);
    }
    strRequired += "\n";
    WriteLine(word, CString(lpszLabel) + bars.GetText(m_strMainReinLv) +
                        Formatted(",\t 实际面积: %1.2f mm$2$", bars.GetArea()) + strRequired);
}
