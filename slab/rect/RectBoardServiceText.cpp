// Sections 七 (long-term deflection) and 八 (crack width) of the slab's full report, with the
// texts that retell the code formulas with the numbers.
#include <algorithm>
#include <cmath>

#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "slab/rect/BoardServiceability.h"
#include "slab/rect/RectBoardCalculator.h"
#include "slab/rect/SlabNumberText.h"
#include "slab/rect/SlabReportParts.h"
#include "slab/rect/SlabSteps.h"

namespace {

// Rounds half up by adding 0.5 and truncating, so 471.5 gives 472. A negative value is truncated
// toward zero after the shift, so -1.7 gives -1.
int Rounded(double dValue) { return static_cast<int>(dValue + 0.5); }

// Writes Es as a multiple of 10^5, with the exponent inside a $…$ pair as the formulas here wrap
// their powers. For example, 200000 becomes 2.0 before the ×10$5$ suffix.
CString EsText(double dEs) { return SlabFormat("%.1lf×10$5$", dEs * 0.00001); }

CString LoText(int nLo) {
    CString strLo;
    NumToTrimStr(nLo * 0.001, strLo);
    return strLo;
}

// The coefficient of a one-way strip by its two ends, and its divisor text.
struct StripFactor {
    // Factor applied to q·Lo² for the strip's midspan moment.
    double dK;
    LPCTSTR lpszFactor;  // "", "9*"
    // The number written after Lo$2$/ in the report, so the text reads factor(q)·Lo²/divisor.
    int nDivisor;
};

// Both ends fixed gives qL²/24, one fixed end gives the propped strip's 9qL²/128, and two simple
// ends give qL²/8. For example, a fixed and a simple end give dK = 9/128 ≈ 0.0703, written as
// 9*(…)*Lo$2$/128. Callers leave out strips with a free end.
StripFactor FactorOf(int nEnd0, int nEnd1) {
    const bool bFixed0 = nEnd0 == SLAB_FIXED, bFixed1 = nEnd1 == SLAB_FIXED;
    if (bFixed0 && bFixed1) return {1.0 / 24, "", 24};
    if (bFixed0 || bFixed1) return {9.0 / 128, "9*", 128};
    return {1.0 / 8, "", 8};
}

}  // namespace

// Chooses the Mk and Mq the deflection text uses, then passes them on. The cantilever and the
// one-way strip recompute both moments here. The table method keeps the stored m_dMk and m_dMq and
// only explains their coefficient.
void CRectBoardCalculator::WriteDeflectionSection(CWordObject* pReport) {
    const RectBoardInputs& in = m_inputs;
    const int nMethod = m_moment.GetMethod();
    // Span in millimetres, as the deflection calculation holds it.
    const int nLo = CRectBoardDeflectCal::GetSpan();
    const CString strLo = LoText(nLo);
    // Squared as a double because an int product of two spans over about 46 m would overflow.
    const double dLo2 = nLo * static_cast<double>(nLo);
    // These start from the stored moments. dCoef stays zero unless the table branch sets it, and
    // only the default deflection formula reads it.
    double dMk = m_dMk, dMq = m_dMq, dCoef = 0;
    // First step number of the text that follows. It is 3 after this section's two steps and 2
    // after the table branch's single step.
    int nNumber = 3;
    WriteReportText(pReport, "七、跨中挠度计算：\n     Mk --------  按荷载效应的标准组合计算的弯矩值\n"
                             "     Mq --------  按荷载效应的准永久组合计算的弯矩值\n");
    // Cantilever root moment qLo²/2, in N·mm because q is per metre-wide strip. For example, qgk 5
    // and qqk 2 with Lo 1500 give 7×2.25e6/2 = 7.875e6 N·mm, written as 7.875 kN*m.
    if (nMethod == SLAB_STEP_CANTILEVER) {
        dMk = (in.dQgk + in.dQqk) * dLo2 / 2;
        // The quasi-permanent moment takes only ψq of the live load.
        dMq = (in.dQgk + in.dWq * in.dQqk) * dLo2 / 2;
        CString strText = "   1.计算标准组合弯距值M~k~:\n     Mk = M~gk~+M~qk~ = (ｑgk+ｑqk)*Lo$2$/2\n";
        strText += SlabFormat("        = (%.3lf+%.3lf)*%s$2$/2\n", in.dQgk, in.dQqk, static_cast<LPCTSTR>(strLo));
        // 0.000001 turns N·mm into kN·m.
        strText += SlabFormat("        = %.3lf kN*m\n", dMk * 0.000001);
        strText += "   2.计算永久组合弯距值M~q~:\n     Mq = M~gk~+ψq*M~qk~ = (ｑgk+ψq*ｑqk)*Lo$2$/2\n";
        strText += SlabFormat("        = (%.3lf+%.3lf*%.3lf)*%s$2$/2\n", in.dQgk, in.dWq, in.dQqk,
                              static_cast<LPCTSTR>(strLo));
        strText += SlabFormat("        = %.3lf kN*m\n", dMq * 0.000001);
        WriteReportText(pReport, strText);
    } else if (nMethod == SLAB_STEP_TABLE) {
        // Only one step is written here, so the stiffness steps start at 2.
        nNumber = 2;
        // Coefficient for the default deflection formula f·q·Lo⁴/B.
        dCoef = GetCoef();
        WriteReportText(pReport, "   1.计算荷载效应\n");
        SlabTableNotes notes;
        m_moment.GetTableNotes(notes);
        // With a free edge the moment is the free edge's (or the centre's, where larger) along it.
        const int nCase = m_moment.GetCase();
        // Free-edge cases are the elastic table's cases 7 to 13. A plastic slab (kind 1) never
        // takes this path.
        const bool bFreeEdge = in.nBoardKind != 1 && nCase >= 7 && nCase <= 13;
        // q·Lo², used to turn a moment back into its coefficient. A zero or negative scale gives a
        // coefficient of 0 rather than a division.
        const double dScale = (in.dQgk + in.dQqk) * dLo2;
        // The plastic coefficient text is C·ζ where nHalfArea is set, otherwise ζ alone.
        const CString strPlastic = in.nHalfArea ? SlabFormat("%.4lf*%.4lf", notes.dC, notes.dZeta)
                                                : SlabFormat("%.4lf", notes.dZeta);
        // Picked in this order: a free edge back-computes the coefficient from dMk (for example
        // 4.2e6/90.72e6 = 0.0463). An elastic slab uses the table text for X or Y by m_bAlongX. A
        // plastic slab uses the strip coefficient, then the elastic one, each if positive, else
        // the plastic text.
        const CString strCoef = bFreeEdge            ? SlabFormat("%.4lf", dScale > 0 ? dMk / dScale : 0.0)
                                : in.nBoardKind != 1 ? CString(m_bAlongX ? notes.szMxText : notes.szMyText)
                                : m_dStripCoef > 0   ? SlabFormat("%.4lf", m_dStripCoef)
                                : m_dElasticCoef > 0 ? SlabFormat("%.4lf", m_dElasticCoef)
                                                     : strPlastic;
        CString strText = bFreeEdge ? CString(m_bAlongX ? "     自由边挠度最大，取平行于自由边的X向钢筋及其最大弯矩计算刚度\n"
                                                        : "     自由边挠度最大，取平行于自由边的Y向钢筋及其最大弯矩计算刚度\n")
                                    : CString();
        // Each elastic note is written when its coefficient is positive. The plastic text is shown
        // beside it for comparison.
        if (in.nBoardKind == 1 && m_dStripCoef > 0)
            strText += SlabFormat("     使用阶段板处于弹性状态，刚度按板带自身的跨中弯矩系数%.4lf计算(大于塑性跨中弯矩系数%s)\n",
                                  m_dStripCoef, static_cast<LPCTSTR>(strPlastic));
        if (in.nBoardKind == 1 && m_dElasticCoef > 0)
            strText += SlabFormat("     使用阶段板处于弹性状态，刚度按本板支撑条件及边长比的弹性跨中弯矩系数%.4lf计算(大于塑性跨中弯矩系数%s)\n",
                                  m_dElasticCoef, static_cast<LPCTSTR>(strPlastic));
        // The numbers shown come from the stored dMk and dMq, not from recomputing strCoef.
        strText += "     Mk = Mgk + Mqk\n";
        strText += SlabFormat("        = %s*(%.3lf+%.3lf)*%s$2$ = %.3lf kN*m\n", static_cast<LPCTSTR>(strCoef), in.dQgk,
                              in.dQqk, static_cast<LPCTSTR>(strLo), dMk * 0.000001);
        strText += "     Mq = Mgk+ψq*Mqk\n";
        strText += SlabFormat("        = %s*(%.3lf+%.3lf*%.3lf)*%s$2$ = %.3lf kN*m\n", static_cast<LPCTSTR>(strCoef),
                              in.dQgk, in.dWq, in.dQqk, static_cast<LPCTSTR>(strLo), dMq * 0.000001);
        WriteReportText(pReport, strText);
    } else {
        // With no span direction, or with a free end, nothing is written and the stored moments
        // pass through unchanged.
        const int nDirection = SlabSpanDirection(in, nMethod);
        const int nEnd0 = nDirection == SPAN_X ? in.nLeft : in.nBottom;
        const int nEnd1 = nDirection == SPAN_X ? in.nRight : in.nTop;
        // A strip with a free end has no moments here: the deflection calculation's own are used.
        if (nDirection != SPAN_NONE && nEnd0 != SLAB_FREE && nEnd1 != SLAB_FREE) {
            // Example: a fixed and a simple end, qgk 5, qqk 2, ψq 0.4, Lo 3000. Mk = 9/128×7×9e6 =
            // 4.430 kN·m and Mq = 9/128×5.8×9e6 = 3.670 kN·m.
            const StripFactor f = FactorOf(nEnd0, nEnd1);
            dMk = f.dK * (in.dQgk + in.dQqk) * dLo2;
            dMq = f.dK * (in.dQgk + in.dWq * in.dQqk) * dLo2;
            CString strText = "   1.计算标准组合弯距值M~k~:\n";
            strText += SlabFormat("     Mk = M~gk~+M~qk~ = %s(ｑgk+ｑqk)*Lo$2$/%d\n", f.lpszFactor, f.nDivisor);
            strText += SlabFormat("        = %s(%.3lf+%.3lf)*%s$2$/%d\n", f.lpszFactor, in.dQgk, in.dQqk,
                                  static_cast<LPCTSTR>(strLo), f.nDivisor);
            strText += SlabFormat("        = %.3lf kN*m\n", dMk * 0.000001);
            strText += "   2.计算永久组合弯距值Mq:\n";
            strText += SlabFormat("     Mq = M~gk~+ψq*M~qk~ = %s(ｑgk+ψq*ｑqk)*Lo$2$/%d\n", f.lpszFactor, f.nDivisor);
            strText += SlabFormat("        = %s(%.3lf+%.3lf*%.3lf)*%s$2$/%d\n", f.lpszFactor, in.dQgk, in.dWq, in.dQqk,
                                  static_cast<LPCTSTR>(strLo), f.nDivisor);
            strText += SlabFormat("        = %.3lf kN*m\n", dMq * 0.000001);
            WriteReportText(pReport, strText);
        }
    }
    // The bars' area in use, kept as a double so the shared text takes it by pointer.
    const double dAs = m_nAsUsed;
    const int nCase = m_nDeflectCase;
    // Addresses of locals; WriteDeflectionText reads them only during this call.
    WriteDeflectionText({pReport, &dMk, &dMq, &dAs, &nLo, &nCase, &nNumber, &dCoef});
}

// Writes steps n to n+3: short-term stiffness Bs, long-term stiffness B, the deflection, and its
// check against the limit. A null report returns before any value is computed.
void CRectBoardCalculator::WriteDeflectionText(DeflectionText text) {
    CWordObject* pReport = text.pReport;
    if (!pReport) return;
    const RectBoardInputs& in = m_inputs;
    const double dMk = *text.pMk, dMq = *text.pMq, dAs = *text.pAs;
    const int nLo = *text.pLo, nCase = *text.pCase, n = *text.pNumber;
    // nAs is only the rounded area the text shows; the formulas use dAs.
    const int nH = in.nThick, nAs = Rounded(dAs);
    // h0 of the bars of the deflecting strip.
    const double dH0 = in.nThick - m_dBarsAs;
    const CString strH0 = ftos(dH0);
    const double dFtk = m_dFtk, dEs = m_dEsX, dEc = m_dEc;

    // σsk in N/mm². For example, Mk 4.43e6, h0 100 and As 393 give 4.43e6/34191 ≈ 129.6.
    const double dSigma = dMk / (0.87 * dH0 * dAs);
    // Half the section of a 1000 mm strip; h 120 gives 60000 mm².
    const double dAte = 0.5 * 1000 * nH;
    // CalBoardPsi gives the raw and adjusted ρte and ψ. The text below writes the raw values with
    // notes on the limits 0.01, 0.2 and 1.0.
    const BoardPsi psi = CalBoardPsi(dAs, nH, dFtk, dSigma);
    const double dRhoTe = psi.dRhoTe, dPsiRaw = psi.dPsiRaw, dPsi = psi.dPsi;
    const double dAlphaE = dEs / dEc;
    // Ratio over the 1000 mm strip's effective section.
    const double dRho = dAs / (1000.0 * dH0);
    // γf' is 0 for the rectangle, so the denominator is 1.15ψ + 0.2 + 6αEρ.
    const double dBs = dEs * dAs * dH0 * dH0 / (1.15 * dPsi + 0.2 + 6 * dAlphaE * dRho);
    // θ is 2.0, so B = Mk/(Mq+Mk)·Bs. For example, Mk 4.43 and Mq 3.67 give 0.547·Bs.
    const double dB = dMk / (dMq * (2.0 - 1) + dMk) * dBs;
    // q in N/mm times Lo⁴ in mm⁴; divided by B in N·mm² this yields millimetres.
    const double dQl4 = (in.dQgk + in.dQqk) * std::pow(static_cast<double>(nLo), 4);
    const CString strEs = EsText(dEs), strEc = NumToStrExp(dEc, 2);
    // 1e-9 turns N·mm² into kN·m², since 1 kN·m² is 1e3 N × 1e6 mm².
    const CString strBs = NumToStrExp(dBs * 0.000000001, 3), strB = NumToStrExp(dB * 0.000000001, 3);
    const CString strLo = LoText(nLo);

    // The deflection of the case; the cantilever's is the one the deflection calculation gives.
    struct Formula {
        double dF;
        LPCTSTR lpszFormula;
        CString strNumbers;
    };
    // Each case fills the value, the symbolic formula and the formula with numbers together.
    Formula f;
    // Fixed-fixed uses qL⁴/384B, simple 5qL⁴/384B, fixed-simple 0.00542qL⁴/B, and cantilever
    // qL⁴/8B. Any other case uses the coefficient passed in.
    switch (nCase) {
    case DEFLECT_FIXED_FIXED:
        f = {dQl4 / (384 * dB), "     f~max~ = (q~gk~+q~qk~)*Lo$4$/(384*B)\n",
             SlabFormat("         = (%.3lf+%.3lf)*%s$4$/(384*%s)\n", in.dQgk, in.dQqk, static_cast<LPCTSTR>(strLo),
                        static_cast<LPCTSTR>(strB))};
        break;
    case DEFLECT_SIMPLE:
        f = {5 * dQl4 / (384 * dB), "     f~max~ = 5*(q~gk~+q~qk~)*Lo$4$/(384*B)\n",
             SlabFormat("         = 5*(%.3lf+%.3lf)*%s$4$/(384*%s)\n", in.dQgk, in.dQqk, static_cast<LPCTSTR>(strLo),
                        static_cast<LPCTSTR>(strB))};
        break;
    case DEFLECT_FIXED_SIMPLE:
        f = {0.00542 * dQl4 / dB, "     f~max~ = 0.00542*(q~gk~+q~qk~)*Lo$4$/B\n",
             SlabFormat("         = 0.00542*(%.3lf+%.3lf)*%s$4$/%s\n", in.dQgk, in.dQqk, static_cast<LPCTSTR>(strLo),
                        static_cast<LPCTSTR>(strB))};
        break;
    case DEFLECT_CANTILEVER:
        f = {dQl4 / (8 * dB), "     f~max~ = (q~gk~+q~qk~)*Lo$4$/(8*B)\n",
             SlabFormat("         = (%.3lf+%.3lf)*%s$4$/(8*%s)\n", in.dQgk, in.dQqk, static_cast<LPCTSTR>(strLo),
                        static_cast<LPCTSTR>(strB))};
        break;
    default:
        // *text.pCoef is the table coefficient. It is zero unless the table branch set it.
        f = {*text.pCoef * dQl4 / dB, "     f~max~ = f*(q~gk~+q~qk~)*Lo$4$/B\n",
             SlabFormat("         = %.5lf*(%.3lf+%.3lf)*%s$4$/%s\n", *text.pCoef, in.dQgk, in.dQqk,
                        static_cast<LPCTSTR>(strLo), static_cast<LPCTSTR>(strB))};
        break;
    }
    const double dDivisor = GetDeflectionDivisor(), dAllowed = GetAllowedDeflection();
    // The cantilever limit is printed as 2Lo/divisor, the others as Lo/divisor. The figure shown
    // is dAllowed either way; for example, Lo 3000 with divisor 200 prints 15.000mm.
    const CString strLimit =
        nCase == DEFLECT_CANTILEVER
            ? SlabFormat("     挠度限值fo=2Lo/%d=2*%d/%d=%.3lfmm\n", Rounded(dDivisor), nLo, Rounded(dDivisor), dAllowed)
            : SlabFormat("     挠度限值fo=Lo/%d=%d/%d=%.3lfmm\n", Rounded(dDivisor), nLo, Rounded(dDivisor), dAllowed);

    // Rows go out in several writes, so when one is refused the earlier blocks stay in the report.
    try {
        // Written as !(dMk > 0), so zero, negative and NaN moments all take the no-load text.
        if (!(dMk > 0)) {
            // Without load the slab does not bend: no stiffness to work out.
            CString strText = SlabFormat("   %d.计算受弯构件挠度\n     荷载标准值为零，fmax = 0.000mm\n", n);
            strText += SlabFormat("   %d.验算挠度\n", n + 1) + strLimit;
            strText += SlabFormat("     fmax=0.000mm≤fo=%.3lfmm，满足规范要求!\n", dAllowed);
            WriteReportText(pReport, strText);
            return;
        }
        CString strText = SlabFormat("   %d.计算受弯构件的短期刚度 Bs\n", n);
        strText += "     1) 计算按荷载荷载效应的标准组合作用下，构件纵向受拉钢筋应力\n";
        strText += "         σsk = Mk/(0.87*ho*As)  (混凝土规范式 8.1.3－3)\n";
        strText += SlabFormat("              = %s/(0.87*%s*%d) = %.3lf N/mm$2$\n",
                              static_cast<LPCTSTR>(NumToStrE6(dMk, 3)), static_cast<LPCTSTR>(strH0), nAs, dSigma);
        strText += "     2) 计算按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率\n";
        strText += SlabFormat("         矩形截面积: Ate = 0.5*b*h = 0.5*%d*%d= %dmm$2$\n", 1000, nH, Rounded(dAte));
        strText += "         ρte = As/Ate   (混凝土规范式 8.1.2－4)\n";
        // Percent of the raw ratio; the note below is added when it is under 1%.
        strText += SlabFormat("\t\t      = %d/%d = %.3lf%%\n", nAs, Rounded(dAte), 100 * psi.dRhoTeRaw);
        if (psi.dRhoTeRaw < 0.01)
            strText += SlabFormat("         因为ρte=%.3lf%% < 1%%,所以让ρte=1%%\n", 100 * psi.dRhoTeRaw);
        strText += "     3) 计算裂缝间纵向受拉钢筋应变不均匀系数ψ\n";
        WriteReportText(pReport, strText);

        strText = "         ψ = 1.1-0.65*ftk/(ρte*σsk)    (混凝土规范式 8.1.2－2)\n";
        // The adjusted ρte is the one printed here, not the raw one.
        strText += SlabFormat("            = 1.1-0.65*%.2f/(%.3lf%%*%.3lf) = %.3lf\n", dFtk, 100 * dRhoTe, dSigma,
                              dPsiRaw);
        // The notes restate the clamping of the raw ψ. The value used further on is dPsi.
        if (dPsiRaw < 0.2) strText += "         因为ψ不能小于最小值0.2，所以取ψ = 0.2\n";
        if (dPsiRaw > 1.0) strText += "         因为ψ不能大于最大值1.0，所以取ψ = 1.0\n";
        strText += "     4) 计算钢筋弹性模量与混凝土模量的比值 αE\n";
        strText += SlabFormat("         αE = Es/Ec = %s/%s = %.3lf\n", static_cast<LPCTSTR>(strEs),
                              static_cast<LPCTSTR>(strEc), dAlphaE);
        strText += "     5) 计算受压翼缘面积与腹板有效面积的比值 γf\n         矩形截面，γf=0\n";
        strText += "     6) 计算纵向受拉钢筋配筋率ρ\n";
        strText += SlabFormat("         ρ = As/(b*ho)= %d/(%d*%s) = %.3lf%%\n", nAs, 1000, static_cast<LPCTSTR>(strH0),
                              100 * dRho);
        strText += "     7) 计算受弯构件的短期刚度 Bs\n";
        strText += "         Bs = Es*As*ho$2$/[1.15ψ+0.2+6*αE*ρ/(1+ 3.5γf')](混凝土规范式8.2.3--1)\n";
        // The trailing 0.0 is the γf' of the rectangle.
        strText += SlabFormat("            = %s*%d*%s$2$/[1.15*%.3lf+0.2+6*%.3lf*%.3lf%%/(1+3.5*%.1lf)]\n",
                              static_cast<LPCTSTR>(strEs), nAs, static_cast<LPCTSTR>(strH0), dPsi, dAlphaE, 100 * dRho,
                              0.0);
        strText += SlabFormat("            = %s kN*m$2$\n", static_cast<LPCTSTR>(strBs));
        WriteReportText(pReport, strText);

        strText = SlabFormat("   %d.计算受弯构件的长期刚度B\n", n + 1);
        strText += "     1) 确定考虑荷载长期效应组合对挠度影响增大影响系数θ\n";
        strText += "         当ρ'=0时，θ=2.0  (混凝土规范第 8.2.5 条)\n";
        strText += "     2) 计算受弯构件的长期刚度 B\n";
        strText += "         B = Mk/(Mq*(θ-1)+Mk)*Bs (混凝土规范式 8.2.2)\n";
        // The 2.0 printed is the θ used in dB.
        strText += SlabFormat("           = %.3lf/(%.3lf*(%.1lf-1)+%.3lf)*%s\n", dMk * 0.000001, dMq * 0.000001, 2.0,
                              dMk * 0.000001, static_cast<LPCTSTR>(strBs));
        strText += SlabFormat("           = %s kN*m$2$\n", static_cast<LPCTSTR>(strB));
        strText += SlabFormat("   %d.计算受弯构件挠度\n", n + 2);
        WriteReportText(pReport, strText);

        strText = CString(f.lpszFormula) + f.strNumbers;
        strText += SlabFormat("            = %.3lfmm\n", f.dF);
        strText += SlabFormat("   %d.验算挠度\n", n + 3);
        strText += strLimit;
        // An exact tie with the limit passes; only a strictly larger deflection fails.
        strText += f.dF > dAllowed ? SlabFormat("     fmax=%.3lfmm>fo=%.3lfmm，不满足规范要求!\n", f.dF, dAllowed)
                                   : SlabFormat("     fmax=%.3lfmm≤fo=%.3lfmm，满足规范要求!\n", f.dF, dAllowed);
        WriteReportText(pReport, strText);
    } catch (...) {
        // A refused row ends the text; the rows written stay.
    }
}

// Takes the crack calculation's moments and writes one numbered block per position that has both a
// moment and bars. Each block has its load effect, then the crack steps.
void CRectBoardCalculator::WriteCrackSection(CWordObject* pReport) {
    const RectBoardInputs& in = m_inputs;
    const int nMethod = m_moment.GetMethod();
    // Kept in the member m_crackMoments; m is only a reference to it.
    m_crack.GetMoments(m_crackMoments);
    const SlabMoments& m = m_crackMoments;
    const int nLo = m_crack.GetSpan();
    const CString strLo = LoText(nLo);
    const double dQk = in.dQgk + in.dQqk;
    WriteReportText(pReport, "八、裂缝宽度验算:\n");
    // Zero, negative or NaN total load ends the section after one line.
    if (!(dQk > 0)) {
        WriteReportText(pReport, "     荷载标准值为零，不产生裂缝\n");
        return;
    }
    // Counts written blocks only, so headings stay consecutive when positions are skipped.
    int nBlock = 1;
    // One block: heading, load effect, then the crack text of the position's scheme.
    auto block = [&](int nPosition, LPCTSTR lpszHead, const CString& strFormula, LPCTSTR lpszResult) {
        const double dM = SlabMomentAt(m, nPosition);
        // The heading takes the block number and the counter moves on for the next block.
        CString strText = SlabFormat(lpszHead, nBlock++);
        strText += "     1) 计算荷载效应\n";
        strText += strFormula;
        strText += SlabFormat(lpszResult, dM * 0.000001);
        WriteReportText(pReport, strText);
        // Bars chosen for the position: their area is As and their diameter and spacing feed the
        // crack text.
        const BoardReinScheme& scheme = SlabSchemeAt(m_schemes, nPosition);
        const double dAs = scheme.nArea;
        // Step 1 is the load effect just written, so the crack steps start at 2.
        int nStep = 2;
        WriteCrackText(pReport, &dM, &dAs, &scheme.nDiameter, &scheme.nSpacing, nPosition, &nStep);
    };

    if (nMethod == SLAB_STEP_CANTILEVER) {
        // The cantilever's root is its first fixed edge. With none, or with less than 1 mm² of
        // bars there, only the section heading appears.
        const int nPosition = SlabFirstFixedEdge(in);
        if (nPosition < 0 || SlabSchemeAt(m_schemes, nPosition).nArea < 1) return;
        // Indexed by nPosition − POS_TOP, which needs the four edge positions consecutive in top,
        // bottom, left, right order.
        static const LPCTSTR kHeads[] = {"   %d.上端支座(悬臂根部)裂缝\n", "   %d.下端支座(悬臂根部)裂缝\n",
                                         "   %d.左端支座(悬臂根部)裂缝\n", "   %d.右端支座(悬臂根部)裂缝\n"};
        // Named and written in metres as the design step names and writes it.
        const bool bY = nPosition == POS_TOP || nPosition == POS_BOTTOM;
        block(nPosition, kHeads[nPosition - POS_TOP],
              CString(bY ? "         M$o$y = (ｑgk+ｑqk)*Lo$2$/2\n" : "         M$o$x = (ｑgk+ｑqk)*Lo$2$/2\n") +
                  SlabFormat("            = (%.3lf+%.3lf)*%s$2$/2\n", in.dQgk, in.dQqk, static_cast<LPCTSTR>(strLo)),
              "            = %.3lf kN*m\n");
        return;
    }

    if (nMethod == SLAB_STEP_TABLE) {
        // The shorter direction's span moment is written from ζ. The other is written as α times
        // it.
        const bool bPlastic = in.nBoardKind == 1, bLxShort = in.nLength < in.nWidth;
        SlabTableNotes notes;
        m_moment.GetTableNotes(notes);
        // Plastic span text: Cζ where nHalfArea is set, otherwise ζ.
        auto plasticSpan = [&](LPCTSTR lpszName) {
            if (in.nHalfArea)
                return SlabFormat("       %s = Cζ(ｑgk+ｑqk)*Lo$2$\n", lpszName) +
                       SlabFormat("          = %.4lf*%.4f*(%.3lf+%.3lf)*%s$2$\n", notes.dC, notes.dZeta, in.dQgk,
                                  in.dQqk, static_cast<LPCTSTR>(strLo));
            return SlabFormat("       %s = ζ(ｑgk+ｑqk)*Lo$2$\n", lpszName) +
                   SlabFormat("          = %.4lf*(%.3lf+%.3lf)*%s$2$\n", notes.dZeta, in.dQgk, in.dQqk,
                              static_cast<LPCTSTR>(strLo));
        };
        auto elasticSpan = [&](LPCTSTR lpszName, const CString& strCoef) {
            return SlabFormat("       %s = 表中系数(ｑgk+ｑqk)*Lo$2$\n", lpszName) +
                   SlabFormat("          = %s*(%.3lf+%.3lf)*%s$2$\n", static_cast<LPCTSTR>(strCoef), in.dQgk, in.dQqk,
                              static_cast<LPCTSTR>(strLo));
        };
        // α times the other direction's plastic span moment, in kN·m.
        auto alpha = [&](LPCTSTR lpszFormula, double dOther) {
            return CString(lpszFormula) + SlabFormat("          = %.4lf*%.3lf\n", notes.dAlpha, dOther * 0.000001);
        };
        // q·Lo² for back-computing coefficients; the cast keeps the product out of int range.
        const double dScale = dQk * nLo * static_cast<double>(nLo);
        // The plastic method's spans: its own moment, and the elastic table's where that is larger
        // (at service the slab is elastic, as the deflection takes it); its supports stay
        // redistributed, β times its own span moments.
        SlabMoments plastic, elastic;
        // Fills both the plastic moments and the elastic table's moments for the same slab.
        m_crack.GetPlasticMoments(plastic, elastic);
        // When the elastic moment is not larger (NaN included), only the plastic text is written.
        // Otherwise the max line is added with the elastic coefficient. For example, 3.6e6/90.72e6
        // gives 0.0397.
        auto serviceSpan = [&](LPCTSTR lpszName, const CString& strPlastic, double dPlastic, double dElastic) {
            if (!(dElastic > dPlastic)) return strPlastic;
            CString strText = strPlastic + SlabFormat("          = %.3lf kN*m\n", dPlastic * 0.000001);
            strText += "       使用阶段板处于弹性状态，跨中弯矩不小于本板支撑条件及边长比的弹性弯矩(同挠度计算):\n";
            strText += SlabFormat("       %s = max(%.3lf, %.4lf*(%.3lf+%.3lf)*%s$2$)\n", lpszName, dPlastic * 0.000001,
                                  dElastic / dScale, in.dQgk, in.dQqk, static_cast<LPCTSTR>(strLo));
            return strText;
        };
        // A plastic slab writes β times its own span moment: Mx for left and right, My for top and
        // bottom. An elastic slab writes the support moment's back-computed coefficient.
        auto support = [&](int nPosition, LPCTSTR lpszElastic) {
            const bool bX = nPosition == POS_LEFT || nPosition == POS_RIGHT;
            if (bPlastic)
                return CString(bX ? "       M$o$x = βMx\n" : "       M$o$y = βMy\n") +
                       SlabFormat("          = %s*%.3lf\n", static_cast<LPCTSTR>(ftos(in.dB)),
                                  (bX ? plastic.dMx : plastic.dMy) * 0.000001);
            return CString(lpszElastic) + SlabFormat("          = %.4lf*(%.3lf+%.3lf)*%s$2$\n",
                                                     SlabMomentAt(m, nPosition) / dScale, in.dQgk, in.dQqk,
                                                     static_cast<LPCTSTR>(strLo));
        };
        const LPCTSTR kResult = "          = %.3lf kN*m\n";
        // A position is written only with a positive moment and a positive bar area.
        auto written = [&](int nPosition) {
            return SlabMomentAt(m, nPosition) > 0 && SlabSchemeAt(m_schemes, nPosition).nArea > 0;
        };
        // With a free edge the bars parallel to it carry the larger of the centre and the free edge's
        // moment: the coefficient of the moment checked, and where it acts.
        SlabMomentList list;
        m_moment.GetMomentList(list);
        // The same free-edge test as the deflection section: an elastic slab in cases 7 to 13.
        const bool bFreeEdgeCase = !bPlastic && m_moment.GetCase() >= 7 && m_moment.GetCase() <= 13;
        // With a free edge the coefficient is back-computed from the moment checked; otherwise the
        // table's text is used.
        auto spanCoef = [&](int nPosition, const char* pszCoef) {
            return bFreeEdgeCase ? SlabFormat("%.4lf", SlabMomentAt(m, nPosition) / dScale) : CString(pszCoef);
        };
        // The free-edge heading appears only where the free edge's moment exceeds the centre's.
        const bool bFreeEdgeX = bFreeEdgeCase && list.Mox > list.Mx, bFreeEdgeY = bFreeEdgeCase && list.Moy > list.My;
        // Blocks follow the order X span, Y span, top, bottom, left, right; nBlock numbers only
        // those written.
        if (written(POS_XSPAN))
            block(POS_XSPAN, bFreeEdgeX ? "   %d.自由边X方向裂缝\n" : "   %d.跨中X方向裂缝\n",
                  !bPlastic ? elasticSpan("Mx", spanCoef(POS_XSPAN, notes.szMxText))
                            : serviceSpan("Mx", bLxShort ? plasticSpan("Mx") : alpha("       Mx = αMy\n", plastic.dMy),
                                          plastic.dMx, elastic.dMx),
                  kResult);
        if (written(POS_YSPAN))
            block(POS_YSPAN, bFreeEdgeY ? "   %d.自由边Y方向裂缝\n" : "   %d.跨中Y方向裂缝\n",
                  !bPlastic ? elasticSpan("My", spanCoef(POS_YSPAN, notes.szMyText))
                            : serviceSpan("My", bLxShort ? alpha("       My = αMx\n", plastic.dMx) : plasticSpan("My"),
                                          plastic.dMy, elastic.dMy),
                  kResult);
        if (written(POS_TOP))
            block(POS_TOP, "   %d.支座上方向裂缝\n", support(POS_TOP, "       M$o$y = 表中系数((ｑgk+ｑqk)*Lo$2$)\n"),
                  kResult);
        if (written(POS_BOTTOM))
            block(POS_BOTTOM, "   %d.支座下方向裂缝\n", support(POS_BOTTOM, "       M$o$y = 表中系数(ｑgk+ｑqk)*Lo$2$\n"),
                  kResult);
        if (written(POS_LEFT))
            block(POS_LEFT, "   %d.支座左方向裂缝\n", support(POS_LEFT, "       M$o$x = 表中系数(ｑgk+ｑqk)*Lo$2$\n"),
                  kResult);
        if (written(POS_RIGHT))
            block(POS_RIGHT, "   %d.支座右方向裂缝\n", support(POS_RIGHT, "       M$o$x = 表中系数(ｑgk+ｑqk)*Lo$2$\n"),
                  kResult);
        return;
    }

    // One-way slabs: the span, then the fixed ends across it.
    const int nDirection = SlabSpanDirection(in, nMethod);
    // No span direction or a free end leaves the section with its heading only.
    if (nDirection == SPAN_NONE) return;
    const bool bX = nDirection == SPAN_X;
    const int nEnd0 = bX ? in.nLeft : in.nBottom, nEnd1 = bX ? in.nRight : in.nTop;
    if (nEnd0 == SLAB_FREE || nEnd1 == SLAB_FREE) return;
    const LPCTSTR kResult = "            = %.3lf kN*m\n";
    auto formula = [&](LPCTSTR lpszName, LPCTSTR lpszFactor, int nDivisor) {
        return SlabFormat("         %s = %s(ｑgk+ｑqk)*Lo$2$/%d\n", lpszName, lpszFactor, nDivisor) +
               SlabFormat("            = %s(%.3lf+%.3lf)*%s$2$/%d\n", lpszFactor, in.dQgk, in.dQqk,
                          static_cast<LPCTSTR>(strLo), nDivisor);
    };
    // At least 1 mm² of bars is needed for a block.
    auto provided = [&](int nPosition) { return SlabSchemeAt(m_schemes, nPosition).nArea >= 1; };
    const StripFactor f = FactorOf(nEnd0, nEnd1);
    const int nSpanPos = bX ? POS_XSPAN : POS_YSPAN;
    if (provided(nSpanPos))
        block(nSpanPos, bX ? "   %d.跨中X方向裂缝\n" : "   %d.跨中Y方向裂缝\n", formula(bX ? "Mx" : "My", f.lpszFactor, f.nDivisor),
              kResult);
    const bool bFixed0 = nEnd0 == SLAB_FIXED, bFixed1 = nEnd1 == SLAB_FIXED;
    // Support moments use qL²/12 with both ends fixed and qL²/8 with one. For example, q 7 and Lo
    // 3000 give 5.25 and 7.875 kN·m.
    const int nDivisor = bFixed0 && bFixed1 ? 12 : 8;
    const LPCTSTR lpszSupport = bX ? "M$o$x" : "M$o$y";
    // Across x the left end comes first, across y the top.
    struct End {
        bool bFixed;
        int nPosition;
        LPCTSTR lpszHead;
    };
    // bFixed0 belongs to the left or bottom end and bFixed1 to the right or top end, matching
    // nEnd0 and nEnd1.
    const End left{bFixed0, POS_LEFT, "   %d.左端支座裂缝\n"}, right{bFixed1, POS_RIGHT, "   %d.右端支座裂缝\n"};
    const End top{bFixed1, POS_TOP, "   %d.上端支座裂缝\n"}, bottom{bFixed0, POS_BOTTOM, "   %d.下端支座裂缝\n"};
    const End ends[2] = {bX ? left : top, bX ? right : bottom};
    // Only fixed ends with bars get a support block.
    for (const auto& end : ends)
        if (end.bFixed && provided(end.nPosition))
            block(end.nPosition, end.lpszHead, formula(lpszSupport, "", nDivisor), kResult);
}

// Writes the crack steps from *pStep on, advancing it once per row, so the caller sees the next
// free number. It computes ωmax = 2.1ψσsk/Es·(1.9C + 0.08deq/ρte) and compares it with the page's
// limit.
void CRectBoardCalculator::WriteCrackText(CWordObject* pReport, const double* pMk, const double* pAs,
                                          const int* pDiameter, const int* pSpacing, int nPosition, int* pStep) {
    // A null report returns without advancing the step.
    if (!pReport) return;
    const RectBoardInputs& in = m_inputs;
    const double dMk = *pMk, dAs = *pAs;
    const int nD = *pDiameter, nSpacing = *pSpacing;
    const int nH = in.nThick, nAs = Rounded(dAs);
    // The bars' own as and cover: the page's c held to 9.2.1, or as − d/2 where the as was raised.
    const double dBarsAs = GetBarsAs(nPosition), dCover = GetBarsCover(nPosition);
    const double dH0 = nH - dBarsAs;
    const CString strH0 = ftos(dH0);
    // νi is 1.0 for ribbed bars and 0.7 for plain ones.
    const double dVi = BarsRibbed() ? 1.0 : 0.7;
    // The notes at 20 and 65 below test dCover; the formula uses dC from SlabCrackCover.
    const double dC = SlabCrackCover(dCover);
    // Integer bars per metre: spacing 150 gives 6. A zero spacing gives 0 instead of dividing.
    const int nN = nSpacing > 0 ? 1000 / nSpacing : 0;
    const double dSigma = dMk / (0.87 * dH0 * dAs);
    const double dAte = 0.5 * 1000 * nH;
    const double dFtk = m_crack.m_dFtk, dEs = m_crack.m_dEs;
    const BoardPsi psi = CalBoardPsi(dAs, nH, dFtk, dSigma);
    const double dRhoTeRaw = psi.dRhoTeRaw, dRhoTe = psi.dRhoTe, dPsiRaw = psi.dPsiRaw, dPsi = psi.dPsi;
    // n·d²/(n·νi·d) is d/νi whatever the count.
    const double dDeq = nD / dVi;
    // Example: ψ 0.6, σ 200, Es 2e5, C 20, deq 10, ρte 0.01 give 0.00126×(38+80) ≈ 0.1487 mm.
    const double dWidth = 2.1 * dPsi * dSigma / dEs * (1.9 * dC + 0.08 * dDeq / dRhoTe);
    try {
        WriteReportText(pReport, SlabFormat("     %d) %s为%s,所以取值v~i~=%.1lf%s\n", (*pStep)++, in.szSteelBar,
                                            static_cast<LPCTSTR>(CQeltSteelBar::GetSurface(in.szSteelBar)), dVi,
                                            static_cast<LPCTSTR>(SurfaceOverrideNote())));
        const CString strCover = ftos(dCover), strTableCover = ftos(CQeltConcrete::GetBarCover(in.szConcrete, TRUE));
        // A raised as gives C = as − d/2. Otherwise a cover differing from the page's c is
        // explained as max(c, cmin, d). An unchanged cover writes no row.
        if (dBarsAs > in.nAs)
            WriteReportText(pReport, SlabFormat("     %d) C = as-d/2 = %s-%d/2 = %smm\n", (*pStep)++,
                                                static_cast<LPCTSTR>(ftos(dBarsAs)), nD,
                                                static_cast<LPCTSTR>(strCover)));
        else if (dCover != in.nC)
            WriteReportText(pReport, SlabFormat("     %d) C = max(c,c~min~,d) = max(%d,%s,%d) = %smm\n", (*pStep)++,
                                                in.nC, static_cast<LPCTSTR>(strTableCover), nD,
                                                static_cast<LPCTSTR>(strCover)));
        if (dCover < 20) WriteReportText(pReport, SlabFormat("     %d) 因为C < 20，所以取C = 20\n", (*pStep)++));
        if (dCover > 65) WriteReportText(pReport, SlabFormat("     %d) 因为C > 65，所以取C = 65\n", (*pStep)++));

        CString strText = SlabFormat("     %d) 计算按荷载荷载效应的标准组合作用下，构件纵向受拉钢筋应力\n", (*pStep)++);
        strText += "         σsk=Mk/(0.87*ho*As)  (混凝土规范式 8.1.3－3)\n";
        strText += SlabFormat("             =%s/(0.87*%s*%d)\n", static_cast<LPCTSTR>(NumToStrE6(dMk, 3)),
                              static_cast<LPCTSTR>(strH0), nAs);
        strText += SlabFormat("             =%.3lfN/mm$2$\n", dSigma);
        strText += SlabFormat("     %d) 计算按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率\n", (*pStep)++);
        strText += SlabFormat("         矩形截面积，Ate=0.5*b*h=0.5*%d*%d=%d mm$2$\n", 1000, nH, Rounded(dAte));
        strText += "         ρte=As/Ate  (混凝土规范式 8.1.2－4)\n";
        // Four decimals here, where the deflection text gives the ratio in percent.
        strText += SlabFormat("            =%d/%d = %.4lf\n", nAs, Rounded(dAte), dRhoTeRaw);
        if (dRhoTeRaw < 0.01) strText += SlabFormat("         因为ρte=%.4lf < 0.01,所以让ρte=0.01\n", dRhoTeRaw);
        WriteReportText(pReport, strText);

        strText = SlabFormat("     %d) 计算裂缝间纵向受拉钢筋应变不均匀系数ψ\n", (*pStep)++);
        strText += "         ψ=1.1-0.65*ftk/(ρte*σsk)  (混凝土规范式 8.1.2－2)\n";
        strText += SlabFormat("           =1.1-0.65*%.3lf/(%.4lf*%.3lf)\n", dFtk, dRhoTe, dSigma);
        strText += SlabFormat("           =%.3lf\n", dPsiRaw);
        if (dPsiRaw < 0.2) strText += SlabFormat("         因为ψ=%.3lf < 0.2,所以让ψ=0.2\n", dPsiRaw);
        if (dPsiRaw > 1.0) strText += SlabFormat("         因为ψ=%.3lf > 1,所以让ψ=1.0\n", dPsiRaw);
        strText += SlabFormat("     %d) 计算单位面积钢筋根数n\n", (*pStep)++);
        strText += SlabFormat("         n=1000/dist = 1000/%d\n", nSpacing);
        strText += SlabFormat("          =%d\n", nN);
        strText += SlabFormat("     %d) 计算受拉区纵向钢筋的等效直径d~eq~\n", (*pStep)++);
        strText += "         d~eq~= (∑n~i~*d~i~$2$)/(∑n~i~*v~i~*d~i~)\n";
        // The rounded deq is shown, but the width uses the unrounded dDeq.
        strText += SlabFormat("            =%d*%d*%d/(%d*%.1lf*%d)=%d\n", nN, nD, nD, nN, dVi, nD, Rounded(dDeq));
        strText += SlabFormat("     %d) 计算最大裂缝宽度\n", (*pStep)++);
        strText += "         ωmax=αcr*ψ*σsk/Es*(1.9*C+0.08*Deq/ρte) (混凝土规范式 8.1.2－1)\n";
        strText += SlabFormat("              =%.1lf*%.3lf*%.3lf/%s*(1.9*%s+0.08*%d/%.4lf)\n", 2.1, dPsi, dSigma,
                              static_cast<LPCTSTR>(EsText(dEs)), static_cast<LPCTSTR>(ftos(dC)), Rounded(dDeq), dRhoTe);
        strText += SlabFormat("              =%.4lfmm", dWidth);
        // A width equal to the limit passes.
        strText += SlabFormat(dWidth <= in.dCrackWidth ? " ≤ %.2lf, 满足规范要求\n" : " > %.2lf, 不满足规范要求\n",
                              in.dCrackWidth);
        WriteReportText(pReport, strText);
    } catch (...) {
        // A refused row ends the text; the rows written stay.
    }
}
