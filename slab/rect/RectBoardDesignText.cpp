// The design texts of the full report: the flexural design of one moment and the whole design text
// of one position (minimum ratio, amplification, distribution and construction bars).
#include <algorithm>
#include <cmath>

#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "slab/rect/BoardRein.h"
#include "slab/rect/RectBoardCalculator.h"
#include "slab/rect/SlabNumberText.h"
#include "slab/rect/SlabReportParts.h"

namespace {

// How the minimum-ratio check of a position fails and which line says so.
struct MinRatioRule {
    // RuleOf picks one of these per code and position. The strict and non-strict tests differ only
    // when ρ equals ρmin exactly.
    bool bFailsAtEqual;      // ρ ≤ ρmin fails (else ρ < ρmin)
    LPCTSTR lpszFailLine;    // "ρ<ρmin …" with its blanks
    LPCTSTR lpszTakenLine;   // "所以取面积为 …"
};

// kFailThree and kFailTwo differ only in the spaces before the verdict, and kTaken and kTakenTight
// only in the space before mm; the report layout depends on which is used.
const LPCTSTR kFailThree = "       ρ<ρmin = %s%%   不满足最小配筋要求\n";
const LPCTSTR kFailTwo = "       ρ<ρmin = %s%%  不满足最小配筋要求\n";
const LPCTSTR kTaken = "       所以取面积为As = ρmin*b*h = %s%%*%d*%d = %d mm$2$\n";
const LPCTSTR kTakenTight = "       所以取面积为As = ρmin*b*h = %s%%*%d*%d = %dmm$2$\n";

// The default amplification line for supports; callers can pass another line through AmplifyText's
// lpszSupportLine.
const LPCTSTR kSupportFactorLine = "       用户选择了支座放大系数，系数值为:%.2lf\n";

// The user's amplification of an area (bottom bars or supports): the lines, and the area times the
// factor; nothing where the factor is off.
CString AmplifyText(const RectBoardInputs& in, double& dAs, bool bBottom, LPCTSTR lpszSupportLine) {
    // nMagnify1 with dMagnifyValue1 governs bottom bars; nMagnify2 with dMagnifyValue2 governs
    // supports and top faces.
    const int bOn = bBottom ? in.nMagnify1 : in.nMagnify2;
    if (!bOn) return CString();
    const double dFactor = bBottom ? in.dMagnifyValue1 : in.dMagnifyValue2;
    CString strText = SlabFormat(bBottom ? "       用户选择了底板放大系数，系数值为:%.2lf\n" : lpszSupportLine, dFactor);
    // Both areas are shown rounded, but the product is taken on the unrounded area. dAs is
    // multiplied only after the text, so the caller's area leaves carrying the factor. For
    // example, 400 and 1.10 read "400*1.10 = 440" and dAs becomes 440.
    strText += SlabFormat("       所以最后面积As = %d*%.2lf = %d mm$2$\n", SlabRoundedArea(dAs), dFactor,
                          SlabRoundedArea(dAs * dFactor));
    dAs *= dFactor;
    return strText;
}

// The direction of a span position, as the reports name it ("X", "Y") and as a subscript ("x", "y").
LPCTSTR SpanWord(int nPosition) { return nPosition == POS_XSPAN ? "X" : "Y"; }
LPCTSTR SpanIndex(int nPosition) { return nPosition == POS_XSPAN ? "x" : "y"; }

// The formula of the inner layer's as dAs (mm) for bars of nDia and its numbers: on the outer bars'
// as and diameters, or, where the bars' own cover asks more (a bar thicker than the outer bars' cover
// and diameter together), the larger of that and max(d, table 9.2.1's c, the page's c) + d/2.
struct InnerAsText {
    CString strFormula, strNumbers;
};
// The plain formula is used when dAs does not exceed the outer as plus half the two diameters. For
// example, outer as 25, outer d 10 and inner d 8 give 34: dAs 34 shows the plain form, dAs 40 the
// max form. The 1e-9 absorbs rounding in the stored as.
InnerAsText InnerAs(const SlabLayers& layers, int nDia, double dAs, const CString& strCover, int nC) {
    const CString strOuterAs = ftos(layers.dOuterAs);
    const LPCTSTR lpszInner = SpanIndex(layers.nInner), lpszOuter = SpanIndex(layers.nOuter);
    const CString strFormula = SlabFormat("as~%s~+(d~%s~+d~%s~)/2", lpszOuter, lpszOuter, lpszInner);
    const CString strNumbers = SlabFormat("%s+(%d+%d)/2", static_cast<LPCTSTR>(strOuterAs), layers.nOuterDia, nDia);
    if (dAs <= layers.dOuterAs + 0.5 * (layers.nOuterDia + nDia) + 1e-9) return {strFormula, strNumbers};
    return {SlabFormat("max(%s, max(d,c~min~,c)+d/2)", static_cast<LPCTSTR>(strFormula)),
            SlabFormat("max(%s, max(%d,%s,%d)+%d/2)", static_cast<LPCTSTR>(strNumbers), nDia,
                       static_cast<LPCTSTR>(strCover), nC, nDia)};
}

// Two-way: the right support fails at equality and the left support uses the tight area line.
// Cantilever: the left support fails only below ρmin with the two-space line, and other positions
// fail at equality. Every other code fails only below, with the three-space line.
MinRatioRule RuleOf(int nCode, int nPosition) {
    switch (nCode) {
    case SLAB_CODE_TWO_WAY:
        if (nPosition == POS_RIGHT) return {true, kFailTwo, kTaken};
        return {false, kFailTwo, nPosition == POS_LEFT ? kTakenTight : kTaken};
    case SLAB_CODE_CANTILEVER:
        if (nPosition == POS_LEFT) return {false, kFailTwo, kTaken};
        return {true, kFailThree, kTaken};
    default: return {false, kFailThree, kTaken};
    }
}

}  // namespace

// Gives an inner layer's placement, a cover raise when the scheme has a diameter, and an outer
// layer's placement. A position in neither layer with no diameter gives an empty string. h0 is
// always the thickness less the design as.
CString CRectBoardCalculator::RaisedAsText(int nPosition) const {
    const RectBoardInputs& in = m_inputs;
    const SlabLayers& layers = m_layers;
    const int nDia = GetAsDia(nPosition);
    const double dAs = GetDesignAs(nPosition);
    const CString strAs = ftos(dAs), strH0 = ftos(in.nThick - dAs);
    const CString strCover = ftos(CQeltConcrete::GetBarCover(in.szConcrete, TRUE));
    // An inner position returns here, so it never gets the cover-raise lines even when its
    // diameter raised the as.
    if (nPosition == layers.nInner && nDia > 0) {
        const InnerAsText text = InnerAs(layers, nDia, dAs, strCover, in.nC);
        return SlabFormat("       %s向钢筋在内层，置于%s向钢筋d%d之上: as = %s = %s = %smm\n"
                          "       ho = h-as = %d-%s = %smm\n",
                          SpanWord(nPosition), SpanWord(layers.nOuter), layers.nOuterDia,
                          static_cast<LPCTSTR>(text.strFormula), static_cast<LPCTSTR>(text.strNumbers),
                          static_cast<LPCTSTR>(strAs), in.nThick, static_cast<LPCTSTR>(strAs),
                          static_cast<LPCTSTR>(strH0));
    }
    CString strText;
    // The raise lines depend only on a diameter being set; they print the design as against in.nAs
    // without comparing the two.
    if (nDia > 0) {
        strText = SlabFormat("       钢筋d%d保护层(规范9.2.1): as = max(d,c~min~,c)+d/2 = max(%d,%s,%d)+%d/2 = %smm > "
                             "%dmm\n",
                             nDia, nDia, static_cast<LPCTSTR>(strCover), in.nC, nDia, static_cast<LPCTSTR>(strAs),
                             in.nAs);
        strText += SlabFormat("       所以as加大为%smm，ho = h-as = %d-%s = %smm\n", static_cast<LPCTSTR>(strAs),
                              in.nThick, static_cast<LPCTSTR>(strAs), static_cast<LPCTSTR>(strH0));
    }
    // Only the outer layer gets the placement line below.
    if (nPosition != layers.nOuter) return strText;
    // The outer layer, with its as and h0 where no raise above has told them.
    strText += SlabFormat("       %s向钢筋在外层，%s向钢筋置于其上", SpanWord(nPosition), SpanWord(layers.nInner));
    // With a diameter, the as and h0 were already given in the raise lines above, so the line just
    // ends.
    strText += nDia > 0 ? CString("\n")
                        : SlabFormat(": as = %smm，ho = h-as = %d-%s = %smm\n", static_cast<LPCTSTR>(strAs), in.nThick,
                                     static_cast<LPCTSTR>(strAs), static_cast<LPCTSTR>(strH0));
    return strText;
}

// A one-line layer note: the outer layer always, the inner only when its scheme has a diameter,
// any other position nothing.
CString CRectBoardCalculator::LayerBriefText(int nPosition, LPCTSTR lpszName) const {
    const SlabLayers& layers = m_layers;
    const double dAs = GetDesignAs(nPosition);
    const CString strAs = ftos(dAs), strH0 = ftos(m_inputs.nThick - dAs);
    if (nPosition == layers.nOuter)
        return SlabFormat("%s钢筋在外层: as = %smm，ho = %smm\n", lpszName, static_cast<LPCTSTR>(strAs),
                          static_cast<LPCTSTR>(strH0));
    const int nDia = GetAsDia(nPosition);
    if (nPosition != layers.nInner || nDia == 0) return CString();
    const CString strCover = ftos(CQeltConcrete::GetBarCover(m_inputs.szConcrete, TRUE));
    const InnerAsText text = InnerAs(layers, nDia, dAs, strCover, m_inputs.nC);
    return SlabFormat("%s钢筋在内层(置于%s向钢筋d%d之上): as = %s = %smm，ho = %smm\n", lpszName,
                      SpanWord(layers.nOuter), layers.nOuterDia, static_cast<LPCTSTR>(text.strNumbers),
                      static_cast<LPCTSTR>(strAs), static_cast<LPCTSTR>(strH0));
}

CString CRectBoardCalculator::CoverTooThickText(LPCTSTR lpszLead) const {
    return SlabFormat("%s钢筋保护层(规范9.2.1，c = %dmm)之下板厚h = %dmm放不下钢筋，请减小保护层厚度或加大板厚\n", lpszLead,
                      m_inputs.nC, m_inputs.nThick);
}

// Empty unless the scheme's bars need more as than the design took. For the inner layer the need
// is set against the outer bars' diameter.
CString CRectBoardCalculator::OffCoverText(int nPosition, LPCTSTR lpszLead) const {
    if (!IsSchemeOffCover(nPosition)) return CString();
    const int nDia = SlabSchemeAt(m_schemes, nPosition).nDiameter;
    const CString strNeeded = ftos(GetNeededAs(nPosition, nDia)), strAs = ftos(GetDesignAs(nPosition));
    if (nPosition == m_layers.nInner)
        return SlabFormat("%s钢筋d%d在内层，置于%s向钢筋d%d之上需as≥%smm，大于计算所取as = %smm，不满足规范要求\n", lpszLead,
                          nDia, SpanWord(m_layers.nOuter), SlabSchemeAt(m_schemes, m_layers.nOuter).nDiameter,
                          static_cast<LPCTSTR>(strNeeded), static_cast<LPCTSTR>(strAs));
    return SlabFormat("%s钢筋d%d保护层(规范9.2.1)需as≥%smm，大于计算所取as = %smm，不满足规范要求\n", lpszLead, nDia,
                      static_cast<LPCTSTR>(strNeeded), static_cast<LPCTSTR>(strAs));
}

// Returns -1 for a null report or an over-reinforced section, 0 when the report refuses the text,
// and otherwise the designed As. Each successful call advances *pStep by three.
double CRectBoardCalculator::WriteFlexureText(CWordObject* pReport, const double* pMoment, const double* pImpro,
                                              const double* pA1, const double* pFc, const double* pH0,
                                              const double* pFy, const double* pEb, int* pStep) {
    if (!pReport) return -1;
    const double dM = *pMoment, dH0 = *pH0;
    const qelt::bending::Design design = SlabStripDesign(dM, *pImpro, *pA1, *pFc, dH0, *pFy, *pEb);
    // A section the concrete cannot carry (ξ beyond ξb) has no area to report.
    if (design.rule == qelt::bending::Rule::OverReinforced) return -1;
    const double dAlphaS = design.alphaS, dXi = design.xi, dAs = design.As;
    // The αs label is chosen by comparing the moment's value with the stored moments. A value
    // equal to dMx reads as Mx even if it came from another position. Left and right support
    // values read as the x support moment, and anything else as y.
    LPCTSTR lpszAlphaS = dM == m_moments.dMx   ? "       αs = γo*Mx/(α1*fc*b*ho*ho)\n"
                         : dM == m_moments.dMy ? "       αs = γo*My/(α1*fc*b*ho*ho)\n"
                         : (dM == m_moments.dLeft || dM == m_moments.dRight)
                             ? "       αs = γo*M$o$x/(α1*fc*b*ho*ho)\n"
                             : "       αs = γo*M$o$y/(α1*fc*b*ho*ho)\n";
    CString strText = SlabFormat("     %d) 确定计算系数\n", (*pStep)++);
    strText += lpszAlphaS;
    const CString strH0 = ftos(dH0);
    // b is the 1000 mm strip width, and the moment is shown through NumToStrE6.
    strText += SlabFormat("          = %.2lf*%s/(%.2lf*%.1lf*%d*%s*%s)\n", *pImpro,
                          static_cast<LPCTSTR>(NumToStrE6(dM, 3)), *pA1, *pFc, 1000, static_cast<LPCTSTR>(strH0),
                          static_cast<LPCTSTR>(strH0));
    strText += SlabFormat("          = %.3lf\n", dAlphaS);
    strText += SlabFormat("     %d) 计算相对受压区高度\n", (*pStep)++);
    strText += "       ξ = 1-sqrt(1-2*αs) = ";
    strText += SlabFormat("1-sqrt(1-2*%.3lf) = %.3lf\n", dAlphaS, dXi);
    // For board kind 1 a ξ above kHingeXi adds a failing note, but the area is still worked out
    // and returned.
    if (m_inputs.nBoardKind == 1 && dXi > kHingeXi)
        strText += SlabFormat("       ξ = %.3lf > %.2lf，塑性铰截面转动能力不足(规范5.3.3)，不满足要求\n", dXi, kHingeXi);
    strText += SlabFormat("     %d) 计算受拉钢筋面积\n", (*pStep)++);
    strText += "       As = α1*fc*b*ho*ξ/fy = ";
    strText += SlabFormat("%.3lf*%.1lf*%d*%s*%.3lf/%.0lf\n", *pA1, *pFc, 1000, static_cast<LPCTSTR>(strH0), dXi, *pFy);
    strText += SlabFormat("          = %dmm$2$\n", SlabRoundedArea(dAs));
    try {
        WriteReportText(pReport, strText);
    } catch (...) {
        // The text is lost, but 0 is not below zero, so callers that test for a negative area go
        // on with an area of 0.
        return 0;
    }
    return dAs;
}

void CRectBoardCalculator::WriteReinLimitText(CWordObject* pReport, const int* pCode, const int* pPosition,
                                              int* pStep) {
    if (!pReport) return;
    const RectBoardInputs& in = m_inputs;
    const CRectBoardMomentCal& mc = m_moment;
    const int nCode = *pCode;
    // A cantilever is designed at its first fixed edge whatever *pPosition says; a slab without a
    // fixed edge writes nothing.
    const int nPosition = nCode == SLAB_CODE_CANTILEVER ? SlabFirstFixedEdge(in) : *pPosition;
    if (nPosition < 0) return;
    const int nH = in.nThick;
    const double dH0 = in.nThick - GetDesignAs(nPosition);
    const double dRhoMin = in.dP;
    const CString strRhoMin = SlabRatioText(in.dP);
    // The minimum area ρmin·b·h with b = 1000: ρmin 0.002 and h 120 give 240 mm².
    const double dMinArea = dRhoMin * 1000 * nH;
    const bool bSpan = nPosition == POS_XSPAN || nPosition == POS_YSPAN;
    const double dM = SlabMomentAt(m_moments, nPosition);

    // The minimum-ratio check of an area: the lines, and the area taken.
    auto minRatio = [&](double& dAs) {
        const MinRatioRule rule = RuleOf(nCode, nPosition);
        const double dRho = dAs / (1000.0 * nH);
        CString strText = SlabFormat("     %d) 验算最小配筋率\n", (*pStep)++);
        strText += SlabFormat("       ρ = As/(b*h) = %d/(%d*%d) = %.3lf%%\n", SlabRoundedArea(dAs), 1000, nH,
                              100 * dRho);
        if (rule.bFailsAtEqual ? dRho <= dRhoMin : dRho < dRhoMin) {
            strText += SlabFormat(rule.lpszFailLine, static_cast<LPCTSTR>(strRhoMin));
            strText += SlabFormat(rule.lpszTakenLine, static_cast<LPCTSTR>(strRhoMin), 1000, nH, SlabRoundedArea(dMinArea));
            dAs = dMinArea;
        } else {
            strText += SlabFormat("       ρ≥ρmin = %s%%   满足最小配筋要求\n", static_cast<LPCTSTR>(strRhoMin));
        }
        return strText;
    };
    auto amplify = [&](double& dAs, bool bBottom, LPCTSTR lpszSupportLine) {
        return AmplifyText(in, dAs, bBottom, lpszSupportLine);
    };
    // Local copies, because WriteFlexureText takes every value by pointer.
    double dImpro = mc.m_dImpro, dA1 = mc.m_dA1, dFc = mc.m_dFc, dFy = mc.m_dFy, dEb = mc.m_dEb;
    // The as raised for the bars' cover before the design at its h0.
    auto flexure = [&]() {
        const CString strRaised = RaisedAsText(nPosition);
        if (!strRaised.IsEmpty()) WriteReportText(pReport, strRaised);
        return WriteFlexureText(pReport, &dM, &dImpro, &dA1, &dFc, &dH0, &dFy, &dEb, pStep);
    };

    try {
        // A hogging two-way span has no flexural design: the bottom face takes the minimum area,
        // amplified by the bottom factor.
        if (nCode == SLAB_CODE_TWO_WAY && bSpan && dM < 0) {
            // The span hogs: its bottom face is in compression and takes the minimum.
            CString strText = RaisedAsText(nPosition);
            strText += SlabFormat("     %d) %s向跨中弯矩为负(%.3lf kN*m)，跨中板面受拉、板底受压\n", (*pStep)++,
                                         SpanWord(nPosition), dM * 0.000001);
            strText += "       固定边支座的板面钢筋应伸过跨中负弯矩区，不按常规截断点切断\n";
            strText += SlabFormat("       板底钢筋按最小配筋率: As = ρmin*b*h = %s%%*%d*%d = %d mm$2$\n", static_cast<LPCTSTR>(strRhoMin), 1000,
                                  nH, SlabRoundedArea(dMinArea));
            double dAs = dMinArea;
            strText += amplify(dAs, true, kSupportFactorLine);
            WriteReportText(pReport, strText);
            return;
        }
        // Spans take the bottom factor and supports the support factor.
        if (nCode == SLAB_CODE_TWO_WAY) {
            double dAs = flexure();
            if (dAs < 0) return;
            CString strText = minRatio(dAs);
            strText += amplify(dAs, bSpan, kSupportFactorLine);
            WriteReportText(pReport, strText);
            return;
        }
        // The cantilever's top bars take the support factor. Construction bottom bars follow only
        // when the thickness check is on and h reaches its limit.
        if (nCode == SLAB_CODE_CANTILEVER) {
            double dAs = flexure();
            if (dAs < 0) return;
            CString strText = minRatio(dAs);
            strText += amplify(dAs, false, kSupportFactorLine);
            if (in.bThickLim && nH >= in.nThickLim) {
                const bool bY = nPosition == POS_TOP || nPosition == POS_BOTTOM;
                strText += SlabFormat(bY ? "     %d) 构造Y向底板钢筋\n" : "     %d) 构造X向底板钢筋\n", (*pStep)++);
                strText += SlabFormat(nPosition == POS_TOP
                                          ? "       当悬臂板时，底板相应方向布置构造钢筋，板厚值%d板厚限值%d\n"
                                          : "       当悬臂板时，底板相应方向布置构造钢筋，%d板厚限值%d\n",
                                      nH, in.nThickLim);
                // Only the bottom position prints the construction area unrounded; the amplified
                // dBottom is shown in the text and not kept.
                if (nPosition == POS_BOTTOM)
                    strText += SlabFormat("       所以构造底板钢筋面积As = ρmin*b*h = %s%%*%d*%d = %.2lf\n",
                                          static_cast<LPCTSTR>(strRhoMin), 1000, nH, dMinArea);
                else
                    strText += SlabFormat("       所以构造底板钢筋面积As = ρmin*b*h = %s%%*%d*%d = %d mm$2$\n",
                                          static_cast<LPCTSTR>(strRhoMin), 1000, nH, SlabRoundedArea(dMinArea));
                double dBottom = dMinArea;
                strText += amplify(dBottom, true, kSupportFactorLine);
            }
            WriteReportText(pReport, strText);
            return;
        }

        // One-way slabs (codes 0 and 3): the span bars here, their distribution bars after the
        // span's scheme (WriteDistributionText).
        if (std::fabs(dM) > 0.0001) {
            double dAs = flexure();
            if (dAs < 0) return;
            // The x span writes the ratio check and its amplification as separate rows, the second
            // only with the bottom factor on.
            if (nPosition == POS_XSPAN) {
                WriteReportText(pReport, minRatio(dAs));
                if (in.nMagnify1) WriteReportText(pReport, amplify(dAs, true, kSupportFactorLine));
                return;
            }
            CString strText = minRatio(dAs);
            strText += amplify(dAs, bSpan, kSupportFactorLine);
            WriteReportText(pReport, strText);
            return;
        }
        // Zero-moment spans and free edges need no bars here.
        if (bSpan || SlabEdgeAt(in, nPosition) == SLAB_FREE) return;

        // A support without moment: construction bars of ρmin, at least a third of the span across.
        struct Construction {
            LPCTSTR lpszStep, lpszArea, lpszChoice, lpszDirection, lpszThird, lpszFactor;
            double dBase;
        };
        const LPCTSTR kAreaLine = "       钢筋面积As = ρmin*b*h = %s%%*%d*%d = %d\n";
        const LPCTSTR kYDirection = "       方向纵向钢筋截面面积的三分之一,所以:\n";
        const LPCTSTR kYThird = "       面积s = 纵跨板底钢筋面积/3 = %d mm$2$\n";
        const LPCTSTR kXDirection = "       方向横跨方向钢筋截面面积的三分之一,所以:\n";
        const LPCTSTR kXThird = "       面积s = 横跨跨板底钢筋面积/3 = %d mm$2$\n";
        // The third is of the span area as designed, before its factor, as the calculation takes it.
        const double dAreaX = mc.m_dDesignAreas[4], dAreaY = mc.m_dDesignAreas[5];
        const Construction c =
            nPosition == POS_TOP
                ? Construction{"     %d) 构造上边钢筋面积\n",
                               "       构造钢筋面积As = ρmin*b*h = %s%%*%d*%d = %d mm$2$\n",
                               "       用户选择了单向板上部板边构造钢筋截面面积不宜小于板跨中相应\n", kYDirection, kYThird,
                               kSupportFactorLine, dAreaY}
            : nPosition == POS_BOTTOM
                ? Construction{"     %d) 构造下边钢筋面积\n", kAreaLine,
                               "       用户选择了单向板下部板边构造钢筋截面面积不宜小于板跨中相应\n", kYDirection, kYThird,
                               "       用选择了支座放大系数，系数值为:%.2lf\n", dAreaY}
            : nPosition == POS_LEFT
                ? Construction{"     %d) 构造左边钢筋面积\n", kAreaLine,
                               "       用户选择了单向板左部板边构造钢筋截面面积不宜小于板跨中相应\n", kXDirection, kXThird,
                               kSupportFactorLine, dAreaX}
                : Construction{"     %d) 构造右边钢筋面积\n", kAreaLine,
                               "       用户选择了单向板右部板边构造钢筋截面面积不宜小于板跨中相应\n", kXDirection, kXThird,
                               kSupportFactorLine, dAreaX};
        CString strText = SlabFormat(c.lpszStep, (*pStep)++);
        strText += RaisedAsText(nPosition);
        strText += SlabFormat(c.lpszArea, static_cast<LPCTSTR>(strRhoMin), 1000, nH, SlabRoundedArea(dMinArea));
        double dAs = dMinArea;
        // With nAs1 on, the area is the larger of a third of the span area and the minimum: a span
        // area of 900 and a minimum of 240 give 300.
        if (in.nAs1) {
            const double dThird = c.dBase / 3;
            dAs = std::max(dThird, dMinArea);
            strText += c.lpszChoice;
            strText += c.lpszDirection;
            strText += SlabFormat(c.lpszThird, SlabRoundedArea(dThird));
            strText += SlabFormat("       我们去其中两个值较大者，所以构造钢筋面积为%d mm$2$\n", SlabRoundedArea(dAs));
        }
        // Construction bars take the support factor, through the position's own factor line.
        strText += amplify(dAs, false, c.lpszFactor);
        WriteReportText(pReport, strText);
    } catch (...) {
        // A refused row ends the text; the rows written stay.
    }
}

// Returns FALSE for a null report or a refused write, and TRUE otherwise.
BOOL CRectBoardCalculator::WriteDistributionText(CWordObject* pReport, int nCode, int nPosition, int* pStep) {
    if (!pReport) return FALSE;
    const RectBoardInputs& in = m_inputs;
    const bool bX = nPosition == POS_XSPAN;
    const int nH = in.nThick;
    const CString strRhoMin = SlabRatioText(in.dP);
    const double dMinArea = in.dP * 1000 * nH;
    // 15 % of the main area as designed, at least its minimum and before its factor.
    const double dMain = m_moment.m_dDesignAreas[SlabAreaIndex(nPosition)];
    CString strText;
    double dDist;
    // The fallback code shows the minimum area and adds the 15 % line only when that gives more.
    if (nCode == SLAB_CODE_FALLBACK) {
        strText = SlabFormat(bX ? "     %d) 构造纵跨底板构造钢筋\n" : "     %d) 构造横跨底板构造钢筋\n", (*pStep)++);
        strText += SlabFormat("       钢筋面积As = ρmin*b*h = %s%%*%d*%d = %d mm$2$\n", static_cast<LPCTSTR>(strRhoMin), 1000, nH,
                              SlabRoundedArea(dMinArea));
        // The calculation's area: 10.1.8's 15 % of the span bars where that is more.
        dDist = std::max(dMinArea, SlabDistributionArea(dMain, nH));
        if (dDist > dMinArea)
            strText += SlabFormat("       不宜小于受力钢筋面积的15%%(规范10.1.8): As1 = As*0.15 = %.2lf*0.15 = %d mm$2$，取较大值\n",
                                  dMain, SlabRoundedArea(dDist));
    } else if (nCode == SLAB_CODE_CANTILEVER || bX) {
        // The cantilever's top bars and the longitudinal span's bottom bars: the same two minima, in
        // unrounded figures; the cantilever's line names its spacing limit.
        const bool bCantilever = nCode == SLAB_CODE_CANTILEVER;
        strText = SlabFormat(bCantilever ? "     %d) 计算悬臂板支座钢筋的分布钢筋面积(板顶，规范10.1.8)\n"
                                         : "     %d) 计算纵跨分布钢筋面积\n",
                             (*pStep)++);
        strText += bCantilever ? "       不宜小于支座受力钢筋面积的15%,所以面积为:\n"
                               : "       不宜小于横跨板底钢筋面积的15%,所以面积为:\n";
        strText += SlabFormat("       As1 = As*0.15 = %.2lf*0.15 = %.2lfmm$2$\n", dMain, 0.15 * dMain);
        strText += "       不宜小于该方向截面面积的0.15%,所以面积为:\n";
        strText += SlabFormat("       As1 = h*b*0.0015 = %d*%d*0.0015 = %.2lfmm$2$\n", nH, 1000, 1.5 * nH);
        dDist = SlabDistributionArea(dMain, nH);
        strText += SlabFormat(bCantilever ? "       取二者中较大值，间距不大于250mm，所以分布钢筋面积As = %d mm$2$\n"
                                          : "       取二者中较大值，所以分布钢筋面积As = %dmm$2$\n",
                              SlabRoundedArea(dDist));
    } else {
        strText = SlabFormat("     %d) 计算横跨分布钢筋面积\n", (*pStep)++);
        strText += "       不宜小于纵跨板底钢筋面积的15%,所以面积为:\n";
        strText += SlabFormat("       As1 = As*0.15 = %.2lf*0.15 = %d mm$2$\n", dMain, SlabRoundedArea(0.15 * dMain));
        strText += "       不宜小于该方向截面面积的0.15%,所以面积为:\n";
        strText += SlabFormat("       As1 = h*b*0.0015 = %d*%d*0.0015 = %d mm$2$\n", nH, 1000,
                              SlabRoundedArea(1.5 * nH));
        dDist = SlabDistributionArea(dMain, nH);
        strText += SlabFormat("       取二者中较大值，所以分布钢筋面积As = %d mm$2$\n", SlabRoundedArea(dDist));
    }
    // A cantilever's distribution bars lie in the top face: the supports' factor, as their top bars.
    if (dDist > 0) strText += AmplifyText(in, dDist, nCode != SLAB_CODE_CANTILEVER, kSupportFactorLine);
    // Ends with the layer of the position the distribution bars occupy, which
    // SlabDistributionPosition gives for the span.
    strText += RaisedAsText(SlabDistributionPosition(nPosition));
    try {
        WriteReportText(pReport, strText);
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
