// The slab's full calculation report: the frame with the schematic, the input and section 六, the
// reinforcement blocks of every slab case. Sections 七 and 八 are in RectBoardServiceText.cpp.
#include <memory>

#include "framework/LoadFactorCode.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "slab/rect/BoardRein.h"
#include "slab/rect/BoardSketch.h"
#include "slab/rect/RectBoardCalculator.h"
#include "slab/rect/SlabDesignLoad.h"
#include "slab/rect/SlabNumberText.h"
#include "slab/rect/SlabReportParts.h"
#include "slab/rect/SlabSteps.h"

namespace {

const LPCTSTR kOverflow = "     计算钢筋面积超出一般选筋范围，请用户自行选择配筋方案\n";
// Used by distribution bars and one-way strip schemes; kOverflow is used by the cantilever,
// two-way and remaining support schemes.
const LPCTSTR kOverflowOneWay = "     计算钢筋面积超出一般选筋范围，请用户自行选择配筋方案\n。";
// Takes the bar text and its area, for example "d10@150" with 524.
const LPCTSTR kSchemeLine = "     采取方案%s, 实配面积%d mm$2$\n";
const LPCTSTR kShortLine = "     实配面积小于计算面积，不满足规范要求\n";
// Y-span variant that one-way y strips use unless the bottom edge is fixed.
const LPCTSTR kSchemeLineY = "     Y向底板采取方案%s, 实配面积%d mm$2$\n";

// Rows of section 六: a scheme line waits and opens the row of the next block's lines.
class CDesignRows {
public:
    // A scheme line is held in m_strPending and sent in the same WriteReportText call as the next
    // Write. Design and Distribution flush it first, because the calculator writes their text
    // itself.
    CDesignRows(CRectBoardCalculator& calc, CWordObject* pReport) : m_calc(calc), m_pReport(pReport) {}

    void Write(const CString& strText) {
        // The held text goes first and is cleared, so it is written once.
        m_calc.WriteReportText(m_pReport, m_strPending + strText);
        m_strPending.Empty();
    }
    void Flush() {
        // Sends the held text alone; callers use it at the end of a section so the last scheme
        // line is not lost.
        if (!m_strPending.IsEmpty()) Write(CString());
    }
    void Hold(const CString& strText) {
        // A line that is already held is written before the new one replaces it.
        Flush();
        m_strPending = strText;
    }
    // The design text of a position, after what waits.
    void Design(int nCode, int nPosition, int& nStep) {
        Flush();
        // The step counter is passed by address together with the code and position.
        m_calc.WriteReinLimitText(m_pReport, &nCode, &nPosition, &nStep);
    }
    // The distribution bars across the main bars at nPosition and their scheme, after what waits.
    void Distribution(int nCode, int nPosition, int& nStep) {
        Flush();
        // The distribution scheme follows only when WriteDistributionText returns nonzero; its
        // position comes from SlabDistributionPosition.
        if (m_calc.WriteDistributionText(m_pReport, nCode, nPosition, &nStep))
            Scheme(SlabDistributionPosition(nPosition), kSchemeLine, kOverflowOneWay);
    }
    void Scheme(int nPosition, LPCTSTR lpszLine, LPCTSTR lpszOverflow) {
        const BoardReinScheme& scheme = SlabSchemeAt(m_calc.m_schemes, nPosition);
        // Area 0 means no bars were picked: the held text is the thick-cover text or the overflow
        // text, and the short note follows when it applies.
        if (scheme.nArea == 0) {
            Hold(m_calc.IsCoverTooThick(nPosition) ? m_calc.CoverTooThickText("     ") : CString(lpszOverflow));
            if (m_calc.IsSchemeShort(nPosition)) m_strPending += kShortLine;
            return;
        }
        // For example, diameter 10 and spacing 150 give "d10@150".
        const CString strBar = SlabFormat("d%d@%d", scheme.nDiameter, scheme.nSpacing);
        Hold(SlabFormat(lpszLine, static_cast<LPCTSTR>(strBar), scheme.nArea));
        const RectBoardInputs& in = m_calc.GetInputs();
        // A scheme grade that differs from the input steel adds the grade-change line, with the
        // calculated area, the ribbed minimum ratio for this ft, the thickness and the area the
        // scheme must give.
        if (!scheme.strGrade.IsEmpty() && scheme.strGrade != in.szSteelBar) {
            // Ribbed bars in place of plain ones: the area they must give, as the bars were picked.
            const double dFt = CQeltConcrete::GetFt(in.szConcrete);
            m_strPending += SlabFormat("     钢筋转为%s: 计算面积 = max{%d*210/300, %s%%*1000*%d} = %d mm$2$\n",
                                       static_cast<LPCTSTR>(scheme.strGrade), SlabAreaAt(m_calc.m_nAreas, nPosition),
                                       static_cast<LPCTSTR>(SlabRatioText(SlabRibbedMinRatio(dFt))), in.nThick,
                                       m_calc.GetSchemeNeed(nPosition));
        }
        if (m_calc.IsSchemeShort(nPosition)) m_strPending += kShortLine;
        // The cover note is added after the short note, in the same held row.
        m_strPending += m_calc.OffCoverText(nPosition, "     ");
    }

private:
    CRectBoardCalculator& m_calc;
    CWordObject* m_pReport;
    CString m_strPending;
};

// The governing combination of the design load (SlabDesignLoad.h) in a formula: its terms, and its
// numbers with loads and factors of nDecimals decimals.
CString LoadTerms(const RectBoardInputs& in) {
    // Both the term text and the values follow bPermanent, so a formula and its numbers always
    // show the same combination.
    return GetSlabDesignLoad(in.dRg, in.dRq, in.dQgk, in.dQqk).bPermanent ? "(1.35*ｑgk+0.7*γQ*ｑqk)"
                                                                          : "(γG*ｑgk+γQ*ｑqk)";
}
CString LoadValues(const RectBoardInputs& in, int nDecimals = 3) {
    // The permanent case writes 1.35 as a number, so the permanent factor γG is not shown.
    if (GetSlabDesignLoad(in.dRg, in.dRq, in.dQgk, in.dQqk).bPermanent)
        return SlabFormat("(%.*lf*%.*lf+0.7*%.*lf*%.*lf)", nDecimals, 1.35, nDecimals, in.dQgk, nDecimals, in.dRq,
                          nDecimals, in.dQqk);
    return SlabFormat("(%.*lf*%.*lf+%.*lf*%.*lf)", nDecimals, in.dRg, nDecimals, in.dQgk, nDecimals, in.dRq, nDecimals,
                      in.dQqk);
}

// The numbers of a design moment: the governing combination (%s) and Lo in m (%s).
CString LoadNumbers(LPCTSTR lpszFormat, const RectBoardInputs& in, const CString& strLo, int nDecimals = 3) {
    // The format takes the values first and then Lo, with two %s in that order.
    return SlabFormat(lpszFormat, static_cast<LPCTSTR>(LoadValues(in, nDecimals)), static_cast<LPCTSTR>(strLo));
}

// Both combinations of GB 50009-2001 3.2.3 with their values, and the one that governs.
CString CombinationLines(const RectBoardInputs& in) {
    const SlabDesignLoad load = GetSlabDesignLoad(in.dRg, in.dRq, in.dQgk, in.dQqk);
    CString strText = SlabFormat("     由可变荷载效应控制的组合: γG*ｑgk+γQ*ｑqk = %.3lf*%.3lf+%.3lf*%.3lf = %.3lfkN/m$2$\n",
                                 in.dRg, in.dQgk, in.dRq, in.dQqk, load.dVariable);
    strText += SlabFormat("     由永久荷载效应控制的组合: 1.35*ｑgk+0.7*γQ*ｑqk = 1.35*%.3lf+0.7*%.3lf*%.3lf = %.3lfkN/m$2$\n",
                          in.dQgk, in.dRq, in.dQqk, load.dPermanent);
    strText += load.bPermanent ? "     取较大者: 由永久荷载效应控制的组合(荷载规范 3.2.3)\n"
                               : "     取较大者: 由可变荷载效应控制的组合(荷载规范 3.2.3)\n";
    return strText;
}

}  // namespace

int CRectBoardCalculator::WriteFullReport(CWordObject* pReport, const CString& strNumber) {
    // The report is written only after the strength, deflection and crack calculations are all
    // done; 0 means nothing was written.
    if (!(m_bStrengthDone && m_bDeflectDone && m_bCrackDone)) return 0;
    const RectBoardInputs& in = m_inputs;
    // A slab narrower than it is long gets the wider picture, 270 by 170; otherwise 250 by 230.
    const RECT rcPicture = in.nWidth < in.nLength ? RECT{0, 0, 270, 170} : RECT{0, 0, 250, 230};
    const int nBackground = 0xFFFFFF, nInk = 0;
    std::unique_ptr<CBitmap> pPicture(CreateBoardSketchBitmap(
        &rcPicture, &in.nTop, &in.nBottom, &in.nLeft, &in.nRight, &in.nTopLeft, &in.nTopRight, &in.nBottomLeft,
        &in.nBottomRight, &nBackground, &nInk, &nInk, &nInk, &nInk));
    // A failed sketch writes nothing and returns 0.
    if (!pPicture) return 0;

    try {
        WriteReportTitle(pReport, strNumber + "矩形板计算\n");
        WriteReportText(pReport, "项目名称_____________日  期_____________\n设 计 者_____________校对者_____________\n");
        WriteReportText(pReport, SlabFormat("一、构件编号: %s\n二、示意图\n\n", static_cast<LPCTSTR>(strNumber)));
        HBITMAP hPicture = static_cast<HBITMAP>(*pPicture);
        WriteReportPicture(pReport, hPicture);
        // The bitmap is freed once it has been written, before the text that follows.
        pPicture.reset();

        WriteReportText(pReport, "\n三、依据规范\n   《建筑结构荷载规范》   GB50009-2001\n"
                                 "   《混凝土结构设计规范》 GB50010-2002\n四、计算信息\n   1.几何参数\n");
        WriteReportText(pReport, SlabFormat("     计算跨度: Lx = %d mm; Ly = %d mm\n     板厚: h = %d mm\n", in.nLength,
                                            in.nWidth, in.nThick));
        const double dEc = CQeltConcrete::GetEc(in.szConcrete), dEs = CQeltSteelBar::GetEs(in.szSteelBar);
        WriteReportText(pReport, SlabFormat("   2.材料信息\n     混凝土等级:  %s  fc=%.1lfN/mm$2$  ft=%.2lfN/mm$2$  "
                                            "ftk=%.2lfN/mm$2$  Ec=%sN/mm$2$\n     钢筋种类:  %s",
                                            in.szConcrete, CQeltConcrete::GetFc(in.szConcrete),
                                            CQeltConcrete::GetFt(in.szConcrete), CQeltConcrete::GetFtk(in.szConcrete),
                                            static_cast<LPCTSTR>(NumToStrExp(dEc, 2)), in.szSteelBar));
        WriteReportText(pReport,
                        SlabFormat("  fy = %d N/mm$2$  Es = %s N/mm$2$\n     最小配筋率: ρ= %s%%\n"
                                   "     纵向受拉钢筋合力点至近边距离: as = % dmm\n"
                                   "     保护层厚度: c = % dmm (环境类别一类，规范表9.2.1: c~min~ = %smm，且c≥d)\n"
                                   "   3.荷载信息(均布荷载)\n     永久荷载分项系数: γ~G~ = %.3lf%s\n"
                                   "     可变荷载分项系数: γ~Q~ = %.3lf%s\n     准永久值系数: ψq = %.3lf\n"
                                   "     永久荷载标准值: ｑgk = %.3lfkN/m$2$\n     可变荷载标准值: ｑqk = %.3lfkN/m$2$\n",
                                   static_cast<int>(CQeltSteelBar::GetFy(in.szSteelBar) + 0.5),
                                   static_cast<LPCTSTR>(NumToStrExp(dEs, 1)), static_cast<LPCTSTR>(SlabRatioText(in.dP)), in.nAs, in.nC,
                                   static_cast<LPCTSTR>(ftos(CQeltConcrete::GetBarCover(in.szConcrete, TRUE))), in.dRg,
                                   static_cast<LPCTSTR>(CLoadFactorCode::FormatReportNote(LOAD_FACTOR_DEAD, in.dRg, in.dQqk)),
                                   in.dRq,
                                   static_cast<LPCTSTR>(CLoadFactorCode::FormatReportNote(LOAD_FACTOR_LIVE, in.dRq, in.dQqk)),
                                   in.dWq, in.dQgk, in.dQqk) +
                            CombinationLines(in));
        WriteReportText(pReport, CString("   4.计算方法:") + (in.nBoardKind == 1 ? "塑性板\n" : "弹性板\n") +
                                     "   5.边界条件(上端/下端/左端/右端):" + SlabEdgeWords(in));
        const int nLo = m_moment.GetSpan();
        CString strText = SlabFormat("   6.设计参数\n     结构重要性系数: γo = %.2lf\n", in.dImpro);
        // Kind 1 prints β from dB; any other kind prints μ from dBS, the fields the dialog stores
        // them in.
        strText += in.nBoardKind == 1 ? SlabFormat("     塑性板β = %.3lf\n", in.dB)
                                      : SlabFormat("     泊松比:μ = %.3lf\n", in.dBS);
        strText += SlabFormat("五、计算参数:\n   1.计算板的跨度: Lo = %d mm\n   2.计算板的有效高度: ho = h-as=%d-%d=%d mm\n",
                              nLo, in.nThick, in.nAs, in.nThick - in.nAs);
        WriteReportText(pReport, strText);
        // The design, deflection and crack sections follow in that order; any exception in them
        // returns 0, after some text may have been written.
        WriteReportText(pReport, "六、配筋计算");
        WriteDesignSection(pReport);
        WriteDeflectionSection(pReport);
        WriteCrackSection(pReport);
    } catch (...) {
        return 0;
    }
    return 1;
}

// Chooses one of three layouts by the moment method: a cantilever, the two-way table, or one-way
// strips (free, ratio or fallback).
void CRectBoardCalculator::WriteDesignSection(CWordObject* pReport) {
    const RectBoardInputs& in = m_inputs;
    const int nMethod = m_moment.GetMethod();
    const int nLo = m_moment.GetSpan();
    CString strLo;
    // Lo is shown in metres with trailing zeros trimmed; 3600 mm gives "3.6".
    NumToTrimStr(nLo * 0.001, strLo);
    SlabTableNotes notes;
    m_moment.GetTableNotes(notes);
    const SlabMoments& m = m_moments;
    CDesignRows rows(*this, pReport);
    // Converts a moment from N*mm to kN*m: 12,500,000 gives 12.500.
    auto result = [](LPCTSTR lpszFormat, double dMoment) { return SlabFormat(lpszFormat, dMoment * 0.000001); };

    if (nMethod == SLAB_STEP_CANTILEVER) {
        rows.Write("(悬臂板计算):\n");
        const int nPosition = SlabFirstFixedEdge(in);
        // Without a fixed edge, only the method line is written.
        if (nPosition < 0) return;
        static const LPCTSTR kSteps[] = {"     1) 确定上端端支座弯距\n", "     1) 确定下端端支座弯距\n",
                                         "     1) 确定左端端支座弯距\n", "     1) 确定右端端支座弯距\n"};
        const bool bY = nPosition == POS_TOP || nPosition == POS_BOTTOM;
        // kSteps, like kHeads below, is in the order top, bottom, left, right starting from
        // POS_TOP.
        rows.Write(CString(bY ? "   1.Y向支座钢筋\n" : "   1.X向支座钢筋\n") + kSteps[nPosition - POS_TOP]);
        CString strText = SlabFormat(bY ? "       M$o$y = %s*Lo$2$/2\n" : "       M$o$x = %s*Lo$2$/2\n",
                                     static_cast<LPCTSTR>(LoadTerms(in)));
        strText += LoadNumbers("           = %s*%s$2$/2\n", in, strLo);
        strText += result("           = %.3lf kN*m\n", SlabMomentAt(m, nPosition));
        rows.Write(strText);
        // Step 1 is the moment written above, so the design continues from 2.
        int nStep = 2;
        rows.Design(SLAB_CODE_CANTILEVER, nPosition, nStep);
        rows.Scheme(nPosition, kSchemeLine, kOverflow);
        rows.Distribution(SLAB_CODE_CANTILEVER, nPosition, nStep);
        rows.Flush();
        return;
    }

    if (nMethod == SLAB_STEP_TABLE) {
        const bool bPlastic = in.nBoardKind == 1;
        const bool bLxShort = in.nLength < in.nWidth;
        // The long span over the short, at most the one-way limit.
        const bool bLxLong = in.nLength >= in.nWidth;
        // For example, length 6000 and width 3000 give lx/ly = 6000/3000 = 2.000, which is
        // compared with dUserValue.
        const int nLong = bLxLong ? in.nLength : in.nWidth, nShort = bLxLong ? in.nWidth : in.nLength;
        const double dLongOverShort = static_cast<double>(nLong) / nShort;
        CString strCase = SlabFormat(bLxLong ? "(lx/ly=%d/%d=%.3lf" : "(ly/lx=%d/%d=%.3lf", nLong, nShort, dLongOverShort);
        // A slab with a free edge past the one-way limit: the strip would miss the free edge's moments.
        strCase += dLongOverShort > in.dUserValue
                       ? SlabFormat(">%.3lf，但板有自由边，按双向板计算):\n", in.dUserValue)
                       : SlabFormat("≤%.3lf 所以按双向板计算):\n", in.dUserValue);
        const double dQ = GetSlabDesignLoad(in.dRg, in.dRq, in.dQgk, in.dQqk).dQ;
        const CString strTerms = LoadTerms(in), strValues = LoadValues(in);
        // q*Lo²: dividing a moment by it gives the table coefficient shown in the formulas.
        const double dScale = dQ * nLo * static_cast<double>(nLo);
        // The formula and numbers of a span moment of the plastic method by its table.
        auto plasticSpan = [&](LPCTSTR lpszName) {
            CString strText;
            // nHalfArea adds the C factor in front of ζ.
            if (in.nHalfArea) {
                strText = SlabFormat("       %s = Cζ(%s*Lo$2$)\n", lpszName, static_cast<LPCTSTR>(strTerms));
                strText += SlabFormat("          = %.4lf*%.4f*%s*%s$2$\n", notes.dC, notes.dZeta,
                                      static_cast<LPCTSTR>(strValues), static_cast<LPCTSTR>(strLo));
            } else {
                strText = SlabFormat("       %s = ζ(%s*Lo$2$)\n", lpszName, static_cast<LPCTSTR>(strTerms));
                strText += SlabFormat("          = %.4lf*%s*%s$2$\n", notes.dZeta, static_cast<LPCTSTR>(strValues),
                                      static_cast<LPCTSTR>(strLo));
            }
            return strText;
        };
        // A direction whose largest moment lies away from the table's point is designed for it.
        auto largestNote = [&](LPCTSTR lpszName, double dLargest) {
            // lpszName[1] is 'x' or 'y', taken from "Mx" or "My".
            return dLargest > 0 ? SlabFormat("       板内%s向最大弯矩不在板中心，取板内最大值设计:\n", lpszName[1] == 'x' ? "X" : "Y")
                                : CString();
        };
        auto elasticSpan = [&](LPCTSTR lpszName, const char* pszCoef, double dLargest) {
            CString strText = largestNote(lpszName, dLargest);
            strText += SlabFormat("       %s = 表中系数%s*Lo$2$\n", lpszName, static_cast<LPCTSTR>(strTerms));
            strText += SlabFormat("          = %s*%s*%s$2$\n", pszCoef, static_cast<LPCTSTR>(strValues),
                                  static_cast<LPCTSTR>(strLo));
            return strText;
        };
        // A span parallel to a free edge: the centre and the free edge's moment, the larger designed.
        SlabMomentList list;
        m_moment.GetMomentList(list);
        auto freeEdgeSpan = [&](LPCTSTR lpszName, double dCentre, double dFreeEdge, double dLargest) {
            CString strText = SlabFormat("       跨中%s = 表中系数%s*Lo$2$\n", lpszName, static_cast<LPCTSTR>(strTerms));
            // dCentre and dFreeEdge are moments and are shown as coefficients through dScale;
            // dLargest is a coefficient and is turned into a moment by multiplying with dScale.
            strText += SlabFormat("          = %.4lf*%s*%s$2$ = %.3lf kN*m\n", dCentre / dScale,
                                  static_cast<LPCTSTR>(strValues), static_cast<LPCTSTR>(strLo), dCentre * 0.000001);
            // lpszName + 1 drops the M, so "Mx" gives "Mox".
            strText += SlabFormat("       自由边Mo%s = 表中系数%s*Lo$2$\n", lpszName + 1, static_cast<LPCTSTR>(strTerms));
            strText += SlabFormat("          = %.4lf*%s*%s$2$ = %.3lf kN*m\n", dFreeEdge / dScale,
                                  static_cast<LPCTSTR>(strValues), static_cast<LPCTSTR>(strLo), dFreeEdge * 0.000001);
            if (dLargest > 0) {
                strText += largestNote(lpszName, dLargest);
                strText += SlabFormat("       板内%s = %.4lf*%s*%s$2$ = %.3lf kN*m\n", lpszName, dLargest,
                                      static_cast<LPCTSTR>(strValues), static_cast<LPCTSTR>(strLo), dLargest * dScale * 0.000001);
                strText += SlabFormat("       平行于自由边的钢筋按三者最大值计算:\n       %s = max(%.3lf, %.3lf, %.3lf)\n",
                                      lpszName, dCentre * 0.000001, dFreeEdge * 0.000001, dLargest * dScale * 0.000001);
                return strText;
            }
            strText += SlabFormat("       平行于自由边的钢筋按二者较大值计算:\n       %s = max(%.3lf, %.3lf)\n", lpszName,
                                  dCentre * 0.000001, dFreeEdge * 0.000001);
            return strText;
        };
        // The free-edge layout applies only to elastic slabs whose table gives a nonzero free-edge
        // moment.
        const bool bFreeX = !bPlastic && list.Mox != 0.0, bFreeY = !bPlastic && list.Moy != 0.0;
        int nBlock = 1, nStep = 1;
        // X span, written with the case row.
        rows.Write(strCase + SlabFormat("   %d.X向底板钢筋\n", nBlock++) + SlabFormat("     %d) 确定X向板底弯矩\n", nStep++));
        // Order of choice: free edge, then elastic, then plastic. In a plastic slab the shorter
        // span is taken from its table and the other as α times it.
        CString strText = bFreeX      ? freeEdgeSpan("Mx", list.Mx, list.Mox, notes.dLargestX)
                          : !bPlastic ? elasticSpan("Mx", notes.szMxText, notes.dLargestX)
                          : bLxShort ? plasticSpan("Mx")
                                     : SlabFormat("       Mx = αMy\n          = %.4lf*%.3lf\n", notes.dAlpha, m.dMy * 0.000001);
        rows.Write(strText + result("          = %.3lf kN*m\n", m.dMx));
        rows.Design(SLAB_CODE_TWO_WAY, POS_XSPAN, nStep);
        rows.Scheme(POS_XSPAN, kSchemeLine, kOverflow);
        // Y span.
        nStep = 1;
        rows.Write(SlabFormat("   %d.Y向底板钢筋\n", nBlock++) + SlabFormat("     %d) 确定Y向板底弯矩\n", nStep++));
        strText = bFreeY      ? freeEdgeSpan("My", list.My, list.Moy, notes.dLargestY)
                  : !bPlastic ? elasticSpan("My", notes.szMyText, notes.dLargestY)
                  : bLxShort ? SlabFormat("       My = αMx\n          = %.4lf*%.3lf\n", notes.dAlpha, m.dMx * 0.000001)
                             : plasticSpan("My");
        rows.Write(strText + result("          = %.3lf kN*m\n", m.dMy));
        rows.Design(SLAB_CODE_TWO_WAY, POS_YSPAN, nStep);
        rows.Scheme(POS_YSPAN, kSchemeLine, kOverflow);
        // Supports with a moment, and every support of the plastic method.
        const struct {
            int nPosition;
            LPCTSTR lpszHead, lpszStep, lpszName;
        } supports[] = {{POS_LEFT, "   %d.X向支座左边钢筋\n", "     %d) 确定左边支座弯矩\n", "M$o$x"},
                        {POS_RIGHT, "   %d.X向支座右边钢筋\n", "     %d) 确定右边支座弯矩\n", "M$o$x"},
                        {POS_TOP, "   %d.Y向上边支座钢筋\n", "     %d) 确定上边支座弯矩\n", "M$o$y"},
                        {POS_BOTTOM, "   %d.Y向下边支座钢筋\n", "     %d) 确定下边支座弯矩\n", "M$o$y"}};
        for (const auto& s : supports) {
            const double dM = SlabMomentAt(m, s.nPosition);
            // Elastic slabs write only supports with a positive moment; plastic slabs write all
            // four heads.
            if (!(dM > 0 || bPlastic)) continue;
            nStep = 1;
            strText = SlabFormat(s.lpszHead, nBlock++) + SlabFormat(s.lpszStep, nStep++);
            if (bPlastic) {
                const bool bX = s.nPosition == POS_LEFT || s.nPosition == POS_RIGHT;
                const double dSpan = (bX ? m.dMx : m.dMy) * 0.000001;
                strText += SlabFormat(bX ? "       M$o$x = βMx\n" : "       M$o$y = βMy\n");
                // A fixed support gets β times the span moment; any other edge is printed as
                // 0.000.
                strText += SlabEdgeAt(in, s.nPosition) == SLAB_FIXED
                               ? SlabFormat("          = %s*%.3lf\n", static_cast<LPCTSTR>(ftos(in.dB)), dSpan)
                               : SlabFormat("          = %.1lf*%.3lf = 0.000\n", 0.0, dSpan);
            } else {
                if (SlabIsFixedSideOfFreeEdge(in, m_moment.GetCase(), s.nPosition))
                    strText += "       该固定边与自由边相交，取沿该边的最大负弯矩(位于自由边附近)\n";
                strText += SlabFormat("       %s = 表中系数%s*Lo$2$\n", s.lpszName, static_cast<LPCTSTR>(strTerms));
                strText += SlabFormat("          = %.4lf*%s*%s$2$\n", dM / dScale, static_cast<LPCTSTR>(strValues),
                                      static_cast<LPCTSTR>(strLo));
            }
            rows.Write(strText);
            // A support with no moment ends after its formula, with no result, design or scheme.
            if (!(dM > 0)) continue;
            rows.Write(result("          = %.3lf kN*m\n", dM));
            rows.Design(SLAB_CODE_TWO_WAY, s.nPosition, nStep);
            rows.Scheme(s.nPosition, kSchemeLine, kOverflow);
        }
        rows.Flush();
        return;
    }

    // One-way slabs.
    const int nCode = nMethod == SLAB_STEP_FALLBACK_STRIP ? SLAB_CODE_FALLBACK : SLAB_CODE_ONE_WAY;
    if (nMethod == SLAB_STEP_FREE_STRIP) {
        rows.Write("(对边支撑单向板计算):\n");
    } else if (nMethod == SLAB_STEP_RATIO_STRIP) {
        CString strCase = in.nWidth < in.nLength
                              ? SlabFormat("(lx/ly=%d/%d=%.3lf>%.3lf", in.nLength, in.nWidth,
                                           static_cast<double>(in.nLength) / in.nWidth, in.dUserValue)
                              : SlabFormat("(ly/lx=%d/%d=%.3lf>%.3lf", in.nWidth, in.nLength,
                                           static_cast<double>(in.nWidth) / in.nLength, in.dUserValue);
        rows.Write(strCase + ",所以选择多边支撑单向板计算):\n");
    } else {
        rows.Write("(用户按双向板计算，因为查表失败，故按单向板计算):\n");
    }

    // Indexed by POS_* values, so every position must be below 6; the loop at the end skips
    // positions marked here.
    bool bHasBlock[6] = {};
    int nBlock = 1;
    const int nDirection = SlabSpanDirection(in, nMethod);
    if (nDirection != SPAN_NONE) {
        const bool bX = nDirection == SPAN_X;
        const int nSpanPos = bX ? POS_XSPAN : POS_YSPAN;
        // The two ends: left and right across x, bottom and top across y.
        const int nEnd0 = bX ? in.nLeft : in.nBottom, nEnd1 = bX ? in.nRight : in.nTop;
        const int nPos0 = bX ? POS_LEFT : POS_BOTTOM, nPos1 = bX ? POS_RIGHT : POS_TOP;
        const LPCTSTR lpszSpan = bX ? "Mx" : "My";
        const LPCTSTR lpszSupport = bX ? "M$o$x" : "M$o$y";
        int nStep = 1;
        rows.Write(bX ? SlabFormat("   %d.X向底板配筋\n", nBlock) + SlabFormat("     %d) 确定X向底板弯距\n", nStep++)
                      : SlabFormat("   %d.Y向底板配筋\n", nBlock) + CString("     1) 确定底板Y向弯距\n"));
        ++nBlock;
        nStep = 2;
        bHasBlock[nSpanPos] = true;
        // A strip with a free end writes only its head; its moment, design and supports are
        // skipped.
        const bool bFree = nEnd0 == SLAB_FREE || nEnd1 == SLAB_FREE;
        if (!bFree) {
            const bool bFixed0 = nEnd0 == SLAB_FIXED, bFixed1 = nEnd1 == SLAB_FIXED;
            CString strText;
            // Both ends pinned give q*Lo²/8; one fixed end gives 9*q*Lo²/128; both fixed give
            // q*Lo²/24 at the span and /12 at each support. For example, q = 10 kN/m² and Lo = 3 m
            // give 11.25 kN*m for /8.
            if (!bFixed0 && !bFixed1) {
                strText = SlabFormat("        %s = %s*Lo$2$/8\n", lpszSpan, static_cast<LPCTSTR>(LoadTerms(in)));
                // The numbers of an x span are written with 2 decimals, those of a y span with 3.
                strText += LoadNumbers("       = %s*%s$2$/8\n", in, strLo, bX ? 2 : 3);
                strText += result("       = %.3lf kN*m\n", SlabMomentAt(m, nSpanPos));
            } else if (bFixed0 != bFixed1) {
                strText = SlabFormat("       %s = 9*%s*Lo$2$/128\n", lpszSpan, static_cast<LPCTSTR>(LoadTerms(in)));
                strText += LoadNumbers("          = 9*%s*%s$2$/128\n", in, strLo);
                strText += result("          = %.3lf kN*m\n", SlabMomentAt(m, nSpanPos));
            } else {
                strText = SlabFormat("       %s = %s*Lo$2$/24\n", lpszSpan, static_cast<LPCTSTR>(LoadTerms(in)));
                strText += LoadNumbers("          = %s*%s$2$/24\n", in, strLo);
                strText += result("          = %.3lf kN*m\n", SlabMomentAt(m, nSpanPos));
            }
            rows.Write(strText);
            rows.Design(nCode, nSpanPos, nStep);
            // The y span's own scheme line, except where its bottom edge is fixed.
            rows.Scheme(nSpanPos, !bX && !bFixed0 ? kSchemeLineY : kSchemeLine, kOverflowOneWay);
            rows.Distribution(nCode, nSpanPos, nStep);

            // The support blocks at the fixed ends.
            auto supportBlock = [&](LPCTSTR lpszHead, LPCTSTR lpszStep, int nPosition, int nDivisor) {
                // Each support block numbers its own steps, with the moment as step 1 and the
                // design from step 2.
                CString strBlock = SlabFormat(lpszHead, nBlock++) + SlabFormat(lpszStep, 1);
                strBlock += SlabFormat("       %s = %s*Lo$2$/%d\n", lpszSupport, static_cast<LPCTSTR>(LoadTerms(in)),
                                       nDivisor);
                strBlock += SlabFormat("           = %s*%s$2$/%d\n", static_cast<LPCTSTR>(LoadValues(in)),
                                       static_cast<LPCTSTR>(strLo), nDivisor);
                strBlock += result("           = %.3lf kN*m\n", SlabMomentAt(m, nPosition));
                rows.Write(strBlock);
                int nSupportStep = 2;
                rows.Design(nCode, nPosition, nSupportStep);
                rows.Scheme(nPosition, kSchemeLine, kOverflowOneWay);
                bHasBlock[nPosition] = true;
            };
            LPCTSTR lpszStep0 = bX ? "     %d) 确定左端支座弯距\n" : "     %d) 确定下端支座弯距\n";
            LPCTSTR lpszStep1 = bX ? "     %d) 确定右端支座弯距\n" : "     %d) 确定上端支座弯距\n";
            if (bFixed0 && bFixed1) {
                // Across y the top comes first.
                if (bX) {
                    supportBlock("   %d.X向左端支座钢筋\n", lpszStep0, nPos0, 12);
                    supportBlock("   %d.X向右端支座钢筋\n", lpszStep1, nPos1, 12);
                } else {
                    supportBlock("   %d.Y向上端支座钢筋\n", "     1) 确定上端支座弯距\n", nPos1, 12);
                    supportBlock("   %d.Y向下端支座钢筋\n", lpszStep0, nPos0, 12);
                }
            } else if (bFixed0 || bFixed1) {
                // A single fixed end uses q*Lo²/8 for its support moment.
                supportBlock(bX ? "   %d.X向支座钢筋\n" : "   %d.Y向支座钢筋\n", bFixed0 ? lpszStep0 : lpszStep1,
                             bFixed0 ? nPos0 : nPos1, 8);
            }
        }
    }

    // The supports without a block of their own.
    for (int nPosition : {POS_TOP, POS_BOTTOM, POS_LEFT, POS_RIGHT}) {
        if (bHasBlock[nPosition] || SlabAreaAt(m_nAreas, nPosition) < 1) continue;
        // For a free strip, these supports get no head or design; only a fixed edge's scheme is
        // held.
        if (nMethod != SLAB_STEP_FREE_STRIP) {
            static const LPCTSTR kHeads[] = {"   %d.上边支座配筋\n", "   %d.下边支座配筋\n", "   %d.左边支座配筋\n",
                                             "   %d.右边支座配筋\n"};
            rows.Write(SlabFormat(kHeads[nPosition - POS_TOP], nBlock++));
            int nStep = 1;
            rows.Design(nCode, nPosition, nStep);
        }
        if (SlabEdgeAt(in, nPosition) == SLAB_FIXED) rows.Scheme(nPosition, kSchemeLine, kOverflow);
    }
    // Sends the last held scheme line.
    rows.Flush();
}
