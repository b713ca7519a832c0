// The slab's brief report and the row writers of both reports.
#include <algorithm>
#include <utility>
#include <vector>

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

// The rows of a results block, each entry in its header's column: the first column (the block's title,
// the rows' names) at least nFirst wide, the others at least nWidth, and each two blanks wider than its
// longest entry (the GBK texts take a column a byte).
CString BlockRows(const std::vector<std::vector<CString>>& rows, int nFirst, int nWidth) {
    std::vector<int> widths;
    for (const auto& row : rows)
        for (size_t i = 0; i < row.size(); ++i) {
            if (widths.size() <= i) widths.push_back(i == 0 ? nFirst : nWidth);
            widths[i] = std::max(widths[i], row[i].GetLength() + 2);
        }
    CString strText;
    for (const auto& row : rows) {
        CString strRow;
        for (size_t i = 0; i < row.size(); ++i) {
            strRow += row[i];
            if (i + 1 < row.size()) strRow += CString(' ', widths[i] - row[i].GetLength());
        }
        strText += strRow + "\n";
    }
    return strText;
}

CString MomentText(double dMoment) {
    CString strText;
    strText.Format("%.3lf", dMoment * 0.000001);
    return strText;
}

CString IntText(int nValue) {
    CString strText;
    strText.Format("%d", nValue);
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

        // A cantilever's span column beside its distribution bars is its bottom face, without a
        // moment: a dash where it has no bars, its construction bars where the thickness asks for them.
        const BOOL bCantilever = m_moment.GetMethod() == SLAB_STEP_CANTILEVER && SlabFirstFixedEdge(in) >= 0;
        const int nAcross = bCantilever ? SlabDistributionPosition(SlabFirstFixedEdge(in)) : -1;
        const int nBottomFace = nAcross == POS_XSPAN ? POS_YSPAN : POS_XSPAN;
        CString strSpanAreas[2], strSpanBars[2], strSpanWidths[2];
        const double dSpanMoments[2] = {m.dMx, m.dMy};
        const double dSpanWidths[2] = {w[5], w[4]};
        for (int nPosition = POS_XSPAN; nPosition <= POS_YSPAN; ++nPosition) {
            if (bCantilever && nPosition == nBottomFace && SlabAreaAt(a, nPosition) <= 0) {
                strSpanAreas[nPosition] = strSpanBars[nPosition] = strSpanWidths[nPosition] = "-";
                continue;
            }
            strSpanAreas[nPosition] = IntText(SlabAreaAt(a, nPosition));
            strSpanBars[nPosition] = BarText(SlabSchemeAt(s, nPosition), in.szSteelBar);
            // A span that hogs has its bottom face in compression: no crack width there.
            strSpanWidths[nPosition] = WidthText(dSpanMoments[nPosition], dSpanWidths[nPosition]);
        }
        strText = "四.计算结果\n" + BlockRows({{"   (1)跨中:", "[水平]", "[竖向]"},
                                               {"      弯矩", MomentText(m.dMx), MomentText(m.dMy)},
                                               {"      计算面积", strSpanAreas[0], strSpanAreas[1]},
                                               {"      实配面积", strSpanBars[0], strSpanBars[1]},
                                               {"      裂缝宽度", strSpanWidths[0], strSpanWidths[1]}},
                                              20, 16);
        WriteReportText(pReport, strText);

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
            strAreas[i] = IntText(SlabAreaAt(a, nPosition));
            strBars[i] = BarText(SlabSchemeAt(s, nPosition), in.szSteelBar);
            strWidths[i].Format("%.4lf", w[i]);
        }
        strText = BlockRows({{"   (2)四边:", "[上]", "[下]", "[左]", "[右]"},
                             {"      弯矩", MomentText(m.dTop), MomentText(m.dBottom), MomentText(m.dLeft),
                              MomentText(m.dRight)},
                             {"      计算面积", strAreas[0], strAreas[1], strAreas[2], strAreas[3]},
                             {"      实配面积", strBars[0], strBars[1], strBars[2], strBars[3]},
                             {"      裂缝宽度", strWidths[0], strWidths[1], strWidths[2], strWidths[3]}},
                            20, 14);
        strText += "      (弯矩单位:kN*m  配筋面积:mm2  裂缝宽度:mm )\n";
        const CString strSurface = SurfaceOverrideNote();
        if (!strSurface.IsEmpty()) strText += "      裂缝宽度按" + CQeltSteelBar::GetSurface(in.szSteelBar) + "计算" + strSurface + "\n";
        if (bCantilever) {
            // The span column across the root holds the distribution bars over the top bars.
            strText += SlabFormat("      %s跨中一栏为悬臂板支座钢筋的分布钢筋(板顶，规范10.1.8): 计算面积%d，实配%s\n",
                                  nAcross == POS_XSPAN ? "水平" : "竖向", SlabAreaAt(a, nAcross),
                                  static_cast<LPCTSTR>(BarText(SlabSchemeAt(s, nAcross), in.szSteelBar)));
            if (SlabAreaAt(a, nBottomFace) > 0)
                strText += SlabFormat("      %s跨中一栏为悬臂板板底构造钢筋(板厚%d≥限值%d)\n",
                                      nBottomFace == POS_XSPAN ? "水平" : "竖向", in.nThick, in.nThickLim);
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
