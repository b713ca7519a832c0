// The slab's brief report and the row writers of both reports.
#include <utility>

#include "framework/LoadFactorCode.h"
#include "host/Numbers.h"
#include "host/QeltSteelBar.h"
#include "slab/rect/BoardServiceability.h"
#include "slab/rect/RectBoardCalculator.h"
#include "slab/rect/SlabReportParts.h"
#include "slab/rect/SlabSteps.h"

namespace {

double DeflectionL0(int nCase, int nSpan) { return (nCase == DEFLECT_CANTILEVER ? 2.0 : 1.0) * nSpan; }

LPCTSTR PostWord(int nPost) { return nPost ? "有" : "否"; }

// Ribbed bars in place of plain ones name their grade.
CString BarText(const BoardReinScheme& scheme, const char* pszGrade) {
    CString strText;
    if (scheme.strGrade.IsEmpty() || scheme.strGrade == pszGrade)
        strText.Format("d%d@%d(%d)", scheme.nDiameter, scheme.nSpacing, scheme.nArea);
    else
        strText.Format("d%d@%d(%d,%s)", scheme.nDiameter, scheme.nSpacing, scheme.nArea,
                       static_cast<LPCTSTR>(scheme.strGrade));
    return strText;
}

// A span's crack width, or a dash where its design moment hogs and the bottom face is in compression.
CString WidthText(double dMoment, double dWidth) {
    CString strText;
    if (dMoment < 0) return "-";
    strText.Format("%.4lf", dWidth);
    return strText;
}

}  // namespace

void CRectBoardCalculator::WriteReportTitle(CWordObject* pReport, const CString& strTitle) {
    if (!pReport || pReport->WriteTitleInfo(strTitle) == 0) throw 0;
}

void CRectBoardCalculator::WriteReportText(CWordObject* pReport, const CString& strText) {
    if (!pReport || pReport->WriteText(strText, 0, 0, 0, 0, 0, 10.5, "宋体") == 0) throw 0;
}

double CRectBoardCalculator::GetDeflectionDivisor() const {
    const double dL0 = DeflectionL0(GetCase(), GetSpan());
    if (dL0 < 7000) return m_dFleLim1;
    if (dL0 <= 9000) return m_dFleLim2;
    return m_dFleLim3;
}

double CRectBoardCalculator::GetAllowedDeflection() const {
    return DeflectionL0(GetCase(), GetSpan()) / GetDeflectionDivisor();
}

int CRectBoardCalculator::WriteBriefReport(CWordObject* pReport, const CString& strNumber) {
    // Without both checks there is no deflection or crack width to state.
    if (!(m_bStrengthDone && m_bDeflectDone && m_bCrackDone)) return 0;
    const RectBoardInputs& in = m_inputs;
    const SlabMoments& m = m_moments;
    // Areas: top, left, right, bottom support, x span, y span; widths: top, bottom, left, right
    // support, y span, x span.
    const int* a = m_nAreas;
    const double* w = m_crackWidths;
    const BoardReinScheme* s = m_schemes;
    try {
        WriteReportTitle(pReport, "矩形板计算\n");
        WriteReportText(pReport, "一.构件编号：" + strNumber + "\n");
        CString strText, strLine;
        strText.Format("二.尺寸参数：\n   Lx = %d\n   Ly = %d\n   h = %d\n", in.nLength, in.nWidth, in.nThick);
        WriteReportText(pReport, strText);
        strText.Format("   四边支撑条件(上端/下端/左端/右端):\n   %s   角柱 左下:%s 右下:%s 左上:%s 右上:%s\n",
                       static_cast<LPCTSTR>(SlabEdgeWords(in)), PostWord(in.nBottomLeft), PostWord(in.nBottomRight), PostWord(in.nTopLeft),
                       PostWord(in.nTopRight));
        WriteReportText(pReport, strText);
        strText.Format("三.荷载参数\n   ｑgk = %.3lfkN/m$2$\n   ｑqk = %.3lfkN/m$2$\n", in.dQgk, in.dQqk);
        // A partial factor below GB 50009-2001 3.2.5's, taken as the engineer typed it.
        const struct {
            LoadFactorKind nKind;
            LPCTSTR lpszName;
            double dValue;
        } factors[] = {{LOAD_FACTOR_DEAD, "γG", in.dRg}, {LOAD_FACTOR_LIVE, "γQ", in.dRq}};
        for (const auto& factor : factors) {
            if (CLoadFactorCode::IsBelowCode(factor.nKind, factor.dValue, in.dQqk))
                strText += SlabFormat("   %s = %.3lf%s\n", factor.lpszName, factor.dValue,
                                      static_cast<LPCTSTR>(CLoadFactorCode::FormatReportNote(factor.nKind, factor.dValue, in.dQqk)));
        }
        WriteReportText(pReport, strText);

        strText = "四.荷载参数\n   (1)跨中:          [水平]          [竖向]\n";
        strLine.Format("      弯矩            %.3lf          %.3lf\n", m.dMx * 0.000001, m.dMy * 0.000001);
        strText += strLine;
        strLine.Format("      计算面积        %d            %d\n", a[4], a[5]);
        strText += strLine;
        strLine.Format("      实配面积        %s\t  %s\n",
                       static_cast<LPCTSTR>(BarText(s[SCHEME_XSPAN], in.szSteelBar)),
                       static_cast<LPCTSTR>(BarText(s[SCHEME_YSPAN], in.szSteelBar)));
        strText += strLine;
        // A span that hogs has its bottom face in compression: no crack width there.
        strLine.Format("      裂缝宽度        %s         %s\n", static_cast<LPCTSTR>(WidthText(m.dMx, w[5])),
                       static_cast<LPCTSTR>(WidthText(m.dMy, w[4])));
        strText += strLine;
        WriteReportText(pReport, strText);

        strText = "   (2)四边:          [上]          [下]          [左]          [右]\n";
        strLine.Format("      弯矩           %.3lf        %.3lf        %.3lf        %.3lf\n", m.dTop * 0.000001,
                       m.dBottom * 0.000001, m.dLeft * 0.000001, m.dRight * 0.000001);
        strText += strLine;
        // A free edge has no bars: its columns hold a dash.
        CString strAreas[4], strBars[4], strWidths[4];
        const int nEdgePositions[4] = {POS_TOP, POS_BOTTOM, POS_LEFT, POS_RIGHT};
        for (int i = 0; i < 4; ++i) {
            const int nPosition = nEdgePositions[i];
            const int nCode = SlabEdgeAt(in, nPosition);
            if (nCode != SLAB_FIXED && nCode != SLAB_SIMPLE) {
                strAreas[i] = strBars[i] = strWidths[i] = "-";
                continue;
            }
            strAreas[i].Format("%d", SlabAreaAt(a, nPosition));
            strBars[i] = BarText(SlabSchemeAt(s, nPosition), in.szSteelBar);
            strWidths[i].Format("%.4lf", w[i]);
        }
        strLine.Format("      计算面积        %s           %s          %s           %s\n", static_cast<LPCTSTR>(strAreas[0]),
                       static_cast<LPCTSTR>(strAreas[1]), static_cast<LPCTSTR>(strAreas[2]),
                       static_cast<LPCTSTR>(strAreas[3]));
        strText += strLine;
        strLine.Format("      实配面积        %s  %s %s  %s\n", static_cast<LPCTSTR>(strBars[0]),
                       static_cast<LPCTSTR>(strBars[1]), static_cast<LPCTSTR>(strBars[2]),
                       static_cast<LPCTSTR>(strBars[3]));
        strText += strLine;
        strLine.Format("      裂缝宽度        %s        %s       %s        %s\n", static_cast<LPCTSTR>(strWidths[0]),
                       static_cast<LPCTSTR>(strWidths[1]), static_cast<LPCTSTR>(strWidths[2]),
                       static_cast<LPCTSTR>(strWidths[3]));
        strText += strLine;
        strText += "      (弯矩单位:kN*m  配筋面积:mm2  裂缝宽度:mm )\n";
        const CString strSurface = SurfaceOverrideNote();
        if (!strSurface.IsEmpty()) strText += "      裂缝宽度按" + CQeltSteelBar::GetSurface(in.szSteelBar) + "计算" + strSurface + "\n";
        if (m_moment.GetMethod() == SLAB_STEP_CANTILEVER && SlabFirstFixedEdge(in) >= 0) {
            // The span column across the root holds the distribution bars over the top bars.
            const int nAcross = SlabDistributionPosition(SlabFirstFixedEdge(in));
            strText += SlabFormat("      %s跨中一栏为悬臂板支座钢筋的分布钢筋(板顶，规范10.1.8): 计算面积%d，实配%s\n",
                                  nAcross == POS_XSPAN ? "水平" : "竖向", SlabAreaAt(a, nAcross),
                                  static_cast<LPCTSTR>(BarText(SlabSchemeAt(s, nAcross), in.szSteelBar)));
        }
        if (HasShortSchemes()) strText += "      实配面积小于计算面积，不满足规范要求\n";
        for (const auto& span : {std::make_pair("X向", m.dMx), std::make_pair("Y向", m.dMy)})
            if (span.second < 0)
                strText += SlabFormat("      %s跨中弯矩为负，板底受压，板底按最小配筋率配筋；固定边支座的板面钢筋应伸过跨中负弯矩区，"
                                      "不按常规截断点切断\n", span.first);
        strText += HingeXiText("      ");
        // A plastic slab's span cracks at service are worked at its elastic moment where that is larger.
        SlabMoments plastic, elastic;
        m_crack.GetPlasticMoments(plastic, elastic);
        const struct {
            LPCTSTR lpszName;
            double dPlastic, dElastic;
        } spans[] = {{"X向", plastic.dMx, elastic.dMx}, {"Y向", plastic.dMy, elastic.dMy}};
        for (const auto& span : spans)
            if (span.dElastic > span.dPlastic)
                strText += SlabFormat("      %s跨中裂缝宽度按使用阶段的弹性弯矩%.3lf计算(大于塑性弯矩%.3lf)\n", span.lpszName,
                                      span.dElastic * 0.000001, span.dPlastic * 0.000001);
        static const LPCTSTR kSides[4] = {"上边", "下边", "左边", "右边"};
        for (int nPosition = POS_TOP; nPosition <= POS_RIGHT; ++nPosition)
            if (in.nBoardKind == 0 && SlabIsFixedSideOfFreeEdge(in, m_moment.GetCase(), nPosition))
                strText += SlabFormat("      %s支座按沿该边的最大负弯矩%.3lf设计(位于自由边附近)\n", kSides[nPosition - POS_TOP],
                                      SlabMomentAt(m, nPosition) * 0.000001);
        // The as raised for the bars' cover, the layers of the bottom bars, bars chosen that need more
        // than the design's, and a cover that leaves no room for bars.
        BOOL bCoverTooThick = FALSE;
        static const LPCTSTR kNames[6] = {"      X向跨中", "      Y向跨中", "      上边支座", "      下边支座",
                                          "      左边支座", "      右边支座"};
        for (int nPosition = POS_XSPAN; nPosition <= POS_RIGHT; ++nPosition) {
            const int nDia = GetAsDia(nPosition);
            if (nDia > 0 && nPosition != m_layers.nInner)
                strText += SlabFormat("%s钢筋d%d保护层(规范9.2.1): as由%dmm加大为%smm，ho = %smm\n", kNames[nPosition], nDia,
                                      in.nAs, static_cast<LPCTSTR>(ftos(GetDesignAs(nPosition))),
                                      static_cast<LPCTSTR>(ftos(in.nThick - GetDesignAs(nPosition))));
            strText += LayerBriefText(nPosition, kNames[nPosition]);
            strText += OffCoverText(nPosition, kNames[nPosition]);
            bCoverTooThick = bCoverTooThick || IsCoverTooThick(nPosition);
        }
        if (bCoverTooThick) strText += CoverTooThickText("      ");
        WriteReportText(pReport, strText);

        const double dAllowed = GetAllowedDeflection();
        strText.Format(m_dDeflection <= dAllowed ? "   (3)挠度验算\n      挠度 fmax = %.3lfmm <= %.3lf, 满足规范要求"
                                                 : "   (3)挠度验算\n      挠度 fmax = %.3lfmm > %.3lf, 不满足规范要求",
                       m_dDeflection, dAllowed);
        WriteReportText(pReport, strText);
    } catch (...) {
        return 0;
    }
    return 1;
}
