// The plate stair's calculation: geometry, span, loads on a strip 1 m wide, reactions and the largest
// moment of the simply supported strip, the bar areas, the bar-scheme options and the first choice
// of the six bars; with a report, the process lines of the full report.
#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "bending/SectionRules.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "stair/StairBarNotation.h"
#include "stair/StairBoardParam.h"

namespace {

// A shear V1 or V2 at or below this counts as changed sign inside that landing, so the largest
// moment is sought there rather than on the flight.
const double kZeroShear = 1e-6;

// The bar diameters (mm) of a grade's slab bars, from the first to the last: 6 to 20 for HPB235, 10
// to 25 for the ribbed grades, 6 to 25 for the others; 22 is followed by 25.
void GradeDiameters(const CString& strGrade, int& nFirst, int& nLast) {
    nFirst = 6, nLast = 25;
    if (strGrade == "HPB235") {
        nLast = 20;
    } else if (strGrade == "HRB335" || strGrade == "HRB400" || strGrade == "RRB400") {
        nFirst = 10;
    }
}

// Steps by 2 mm, except that 22 goes to 25, so the loops visit 6, 8, …, 20, 22, 25; from 25 it
// gives 27, which ends every loop that stops at 25.
int NextDiameter(int d) { return d == 22 ? 25 : d + 2; }

// The larger of the permanent-load and the variable-load combination; the second on a tie.
double DesignLoad(double dGk, double dQ, double dRg, double dRq, double& dByG, double& dByL) {
    // The first combination takes 1.35 on the permanent load and 0.7 times the variable factor on
    // the variable load; the second takes the given factors. For example, Gk 6, Q 3.5, γG 1.2 and
    // γQ 1.4 give 8.1 + 3.43 = 11.53 and 7.2 + 4.9 = 12.1, so 12.1 is returned.
    dByG = 1.35 * dGk + 0.7 * dRq * dQ;
    dByL = dRg * dGk + dRq * dQ;
    return dByG > dByL ? dByG : dByL;
}

}  // namespace

// Truncates toward zero, so 2.9 gives 2 and −2.9 gives −2; NaN, infinities and values beyond the
// int range give 0, so the cast never meets a value it cannot hold.
int StairTruncate(double dValue) {
    if (!std::isfinite(dValue) || dValue >= 2147483647.0 || dValue <= -2147483648.0) return 0;
    return static_cast<int>(dValue);
}

// 15 % of the main bars' area against 0.15 % of a 1000 mm strip of thickness dT, both in mm². For
// example, 500 mm² and dT 120 give 75 and 180, so 180.
double StairDistributionNeed(double dMainArea, double dT) {
    const double dByMain = 0.15 * dMainArea, dBySection = 0.0015 * 1000 * dT;
    return dByMain > dBySection ? dByMain : dBySection;
}

void StairDistributionBar(double dNeed, int& nDia, int& nSpace) {
    // The smallest area that reaches the need, among d6 to d12 at 250, 200, 150 or 100 mm; the
    // largest of them where none does.
    nDia = 12;
    // d12@100 stays when no combination reaches the need, as it is the largest area of the grid;
    // dBest of 0 marks that nothing has been found yet, and the strict < keeps the first found on
    // a tie (the smaller bar, then the wider spacing).
    nSpace = 100;
    double dBest = 0;
    for (int d : {6, 8, 10, 12}) {
        for (int s : {250, 200, 150, 100}) {
            const double dArea = StairBarArea(d, s);
            if (dArea >= dNeed && (dBest == 0 || dArea < dBest)) {
                dBest = dArea;
                nDia = d;
                nSpace = s;
            }
        }
    }
}

// Splits the span into the upper landing a3, the flight's horizontal length Lf and the lower
// landing a2, in metres, by stair kind; kind A and any unknown kind get the flight alone. The
// tread b is L1/(n − 1), or 0 for fewer than two steps. For example, kind A with L1 3.0 and b1 =
// b2 = 0.2 gives Lf 3.2; kind B with 11 steps has b 0.3, so Lf = 3.0 + 0.1 − 0.3 = 2.8.
StairBoardSpan StairBoardSpanOf(int nKind, double L1, double L2, double L3, double b1, double b2, int nSteps) {
    StairBoardSpan span;
    const double b = nSteps > 1 ? L1 / (nSteps - 1) : 0;
    switch (nKind) {
    case STAIR_KIND_B:
        span.Lf = L1 + b1 / 2 - b;
        break;
    case STAIR_KIND_C:
        span.a2 = L2 + b2 / 2;
        span.Lf = L1 + b1 / 2;
        break;
    case STAIR_KIND_D:
        span.a3 = L3 + b1 / 2;
        span.Lf = L1 + b2 / 2;
        break;
    case STAIR_KIND_E:
        span.a3 = L3 + b1 / 2;
        span.a2 = L2 + b2 / 2;
        span.Lf = L1;
        break;
    default:
        span.Lf = L1 + (b1 + b2) / 2;
        break;
    }
    return span;
}

void CStairBoardParam::WriteRow(CWordObject* pReport, LPCTSTR lpszText, int nColor) {
    StairWriteRow(pReport, lpszText, nColor);
}

void CStairBoardParam::WriteFormat(CWordObject* pReport, LPCTSTR lpszFormat, ...) {
    // Without a report nothing is formatted. The text is built in the member m_strText, so each
    // call overwrites the text of the one before.
    if (!pReport) return;
    va_list args;
    va_start(args, lpszFormat);
    m_strText.FormatV(lpszFormat, args);
    va_end(args);
    WriteRow(pReport, m_strText);
}

// Stored values reach the calculation only as the input page would have let them through.
int CStairBoardParam::Calculate() { return LimitsHold() ? CalStairBoard(NULL) : FALSE; }

// Runs the whole design; with pReport NULL the same steps run with no output. Returns TRUE once
// both faces have a bar scheme, and FALSE on over-reinforcement or where no scheme is found, which
// m_bNoBars tells apart.
int CStairBoardParam::CalStairBoard(CWordObject* pReport) {
    // Cleared first, so a flag left by an earlier run cannot stop the face loops below.
    m_bOverReinforced = 0;

    const double dFy = CQeltSteelBar::GetFy(M_STRSTEEL);
    const double dEs = CQeltSteelBar::GetEs(M_STRSTEEL);
    // Scaled by 1000, as the design below works in kN and m and turns its area from m² into mm²
    // only at the end.
    m_dFy = 1000 * dFy;
    m_dFc = 1000 * CQeltConcrete::GetFc(M_STRCONCRETE);
    m_dFt = 1000 * CQeltConcrete::GetFt(M_STRCONCRETE);
    m_dAlpha1Fc = CQeltConcrete::GetAlpha1(M_STRCONCRETE) * m_dFc;
    m_dFtk = CQeltConcrete::GetFtk(M_STRCONCRETE);
    m_dEc = CQeltConcrete::GetEc(M_STRCONCRETE);
    m_dEs5 = dEs * 1e-5;

    const int nKind = M_STAIR_KIND;
    // The inputs in mm become metres; L3 is the upper landing and L2 the lower one.
    const double t = 0.001 * M_T, L3 = 0.001 * UpperLanding(), L1 = 0.001 * M_LN, L2 = 0.001 * LowerLanding();
    const double b1 = 0.001 * M_FB1, b2 = 0.001 * M_FB2;
    const double q = M_P, qm = M_PM, qf = M_PF;

    // The riser is the total height over the N steps, and the tread is the flight over N − 1, as a
    // flight has one tread fewer than risers; dCos is the cosine of the slope.
    const double h = 0.001 * M_H / M_N;
    const double b = L1 / (M_N - 1);
    const double dCos = b / std::sqrt(b * b + h * h);

    const StairBoardSpan span = StairBoardSpanOf(nKind, L1, L2, L3, b1, b2, M_N);
    const double a3 = span.a3, Lf = span.Lf, a2 = span.a2;
    const double L0 = span.L0();
    m_dL0 = L0;

    // Loads per 1 m strip: the finish covers tread plus riser (1 + h/b); the self-weight at 25
    // kN/m³ is the inclined slab t/cosα plus the half-step triangle h/2; the plaster 20·0.02 = 0.4
    // is spread over the slope. For example, h 0.15, b 0.3 and t 0.12 give cosα 0.894 and gkt =
    // 25·(0.134 + 0.075) ≈ 5.23.
    const double gkm = (1 + h / b) * qm;
    const double gkt = 25 * (t / dCos + h / 2);
    const double gks = 0.4 / dCos;
    const double Pk = gkm + gkt + gks + qf;
    m_dGk = Pk;
    double PnG = 0, PnL = 0;
    const double Pn = DesignLoad(Pk, q, m_dRg, m_dRq, PnG, PnL);
    // A landing has no slope or steps, so its finish, self-weight and plaster act on its plan
    // length directly.
    const double PkL = qm + 25 * t + 0.4 + qf;
    double PlG = 0, PlL = 0;
    const double Pl = DesignLoad(PkL, q, m_dRg, m_dRq, PlG, PlL);

    WriteRow(pReport, "\t1. 楼梯几何参数：\n");
    WriteFormat(pReport, "\t\t踏步高度：h = %.4f m\n", h);
    WriteFormat(pReport, "\t\t踏步宽度：b = %.4f m\n", b);
    switch (nKind) {
    case STAIR_KIND_B:
        WriteFormat(pReport, "\t\t计算跨度：L~0~ = L~1~＋b~1~/2－b = %.3f＋%.3f/2－%.3f = %.3f m\n", L1, b1, b, L0);
        break;
    case STAIR_KIND_C:
        WriteFormat(pReport, "\t\t计算跨度：L~0~ = L~1~＋L~2~＋(b~1~＋b~2~)/2 = %.3f＋%.3f＋(%.3f＋%.3f)/2 = %.3f m\n", L1, L2,
                    b1, b2, L0);
        break;
    case STAIR_KIND_D:
        WriteFormat(pReport, "\t\t计算跨度：L~0~ = L~1~＋L~3~＋(b~1~＋b~2~)/2 = %.3f＋%.3f＋(%.3f＋%.3f)/2 = %.3f m\n", L1, L3,
                    b1, b2, L0);
        break;
    case STAIR_KIND_E:
        WriteFormat(pReport,
                    "\t\t计算跨度：L~0~ = L~1~＋L~2~＋L~3~＋(b~1~＋b~2~)/2 = %.3f＋%.3f＋%.3f＋(%.3f＋%.3f)/2 = %.3f m\n", L1,
                    L2, L3, b1, b2, L0);
        break;
    default:
        WriteFormat(pReport, "\t\t计算跨度：L~0~ = L~1~＋(b~1~＋b~2~)/2 = %.3f＋(%.3f＋%.3f)/2 = %.3f m\n", L1, b1, b2, L0);
        break;
    }
    WriteFormat(pReport, "\t\t梯段板与水平方向夹角余弦值：cosα = %.3f \n", dCos);
    WriteRow(pReport, "\t2. 荷载计算( 取 B = 1m 宽板带)：\n");
    WriteFormat(pReport, "\t(1) 梯段板：\n\t\t面层：g~km~ = (B＋B*h/b)*q~m~ = (1＋1*%.2f/%.2f)*%.2f = %.2f kN/m\n", h, b, qm, gkm);
    WriteFormat(pReport,
                "\t\t自重：g~kt~ = R~c~*B*(t/cosα＋h/2) = 25*1*(%.2f/%.3f＋%.2f/2) = %.2f kN/m\n"
                "\t\t抹灰：g~ks~ = R~S~*B*c/cosα = 20*1*0.02/%.3f = %.2f kN/m\n",
                t, dCos, h, gkt, dCos, gks);
    WriteFormat(pReport, "\t\t恒荷标准值：P~k~ = g~km~＋g~kt~＋g~ks~＋q~f~ = %.2f＋%.2f＋%.2f＋%.2f = %.2f kN/m\n", gkm, gkt, gks,
                qf, Pk);
    WriteFormat(pReport, "\t\t恒荷控制：\n\t\tP~n~(G) = 1.35*P~k~＋γ~Q~*0.7*B*q = 1.35*%.2f＋%.2lf*0.7*1*%.2f = %.2f kN/m\n", Pk,
                m_dRq, q, PnG);
    WriteFormat(pReport,
                "\t\t活荷控制：P~n~(L) = γ~G~*P~k~＋γ~Q~*B*q = %.2lf*%.2f＋%.2lf*1*%.2f = %.2f kN/m\n"
                "\t\t荷载设计值：P~n~ = max{ P~n~(G) , P~n~(L) } = %.2f kN/m\n",
                m_dRg, Pk, m_dRq, q, PnL, Pn);
    // The landing loads are written only for the kinds from C on, the ones with a landing.
    if (nKind >= STAIR_KIND_C) {
        WriteFormat(pReport, "\t(2) 平台板：\n\t\t面层：g~km~' = B*q~m~ = 1*%.2f = %.2f kN/m\n", qm, qm);
        WriteFormat(pReport,
                    "\t\t自重：g~kt~' = R~c~*B*t = 25*1*%.2f = %.2f kN/m\n"
                    "\t\t抹灰：g~ks~' = R~S~*B*c = 20*1*0.02 = %.2f kN/m\n",
                    t, 25 * t, 0.4);
        WriteFormat(pReport, "\t\t恒荷标准值：P~k~' = g~km~'＋g~kt~'＋g~ks~'＋q~f~ = %.2f＋%.2f＋%.2f＋%.2f = %.2f kN/m\n", qm,
                    25 * t, 0.4, qf, PkL);
        WriteFormat(pReport, "\t\t恒荷控制：\n\t\tP~l~(G) = 1.35*P~k~'＋γ~Q~*0.7*B*q = 1.35*%.2f＋%.2lf*0.7*1*%.2f = %.2f kN/m\n",
                    PkL, m_dRq, q, PlG);
        WriteFormat(pReport,
                    "\t\t活荷控制：P~l~(L) = γ~G~*P~k~'＋γ~Q~*B*q = %.2lf*%.2f＋%.2lf*1*%.2f = %.2f kN/m\n"
                    "\t\t荷载设计值：P~l~ = max{ P~l~(G) , P~l~(L) } = %.2f kN/m\n",
                    m_dRg, PkL, m_dRq, q, PlL, Pl);
    }

    // Reactions of the strip simply supported over L0: upper segment on the left.
    const double Rr = (Pl * a2 * (a3 + Lf + a2 / 2) + Pn * Lf * (a3 + Lf / 2) + Pl * a3 * a3 / 2) / L0;
    // Rr, above, takes moments about the upper support: the lower landing's resultant acts at a3 +
    // Lf + a2/2, the flight's at a3 + Lf/2 and the upper landing's at a3/2; Rl is the total load
    // less Rr. For example, Pn 12 over Lf 3.2 alone with L0 3.2 gives Rr = Rl = 19.2. V1 is the
    // shear where the flight begins and V2 the shear, from the right, where it ends; with no
    // landing they equal Rl and Rr.
    const double Rl = Pn * Lf + Pl * a2 + Pl * a3 - Rr;
    const double V1 = Rl - Pl * a3;
    const double V2 = Rr - Pl * a2;
    WriteRow(pReport, "\t3. 正截面受弯承载力计算：\n");
    WriteFormat(pReport, "\t\t左端支座反力: R~l~ = %.2f kN\n\t\t右端支座反力: R~r~ = %.2f kN\n", Rl, Rr);

    double dLmax = 0, dMmax = 0;
    // The shear falls to zero before the flight starts. As Rl − V1 is Pl·a3, the distance works
    // out to Rl/Pl, where Rl − Pl·x vanishes.
    if (V1 <= kZeroShear) {
        // Zero shear in the upper segment.
        dLmax = Rl * a3 / (Rl - V1);
        dMmax = Rl * dLmax - Pl * dLmax * dLmax / 2;
        WriteFormat(pReport,
                    "\t\t最大弯矩截面距左支座的距离: L~max~ = %.2f m\n"
                    "\t\t最大弯矩: M~max~ = R~l~*L~max~－(P~l~*L~max~$2$/2.0)\n",
                    dLmax);
        WriteFormat(pReport, "\t\t\t = %s*%s－(%s*%s$2$/2)\n\t\t\t = %.2f kN·m\n", (LPCTSTR)CWordObject::NumToStrLv(Rl, 2),
                    (LPCTSTR)CWordObject::NumToStrLv(dLmax, 2), (LPCTSTR)CWordObject::NumToStrLv(Pl, 2),
                    (LPCTSTR)CWordObject::NumToStrLv(dLmax, 2), dMmax);
    } else if (V2 <= kZeroShear) {
        // Zero shear in the lower segment, measured from the right support.
        dLmax = Rr * a2 / (Rr - V2);
        // The same at the lower landing, with the distance from the right support.
        dMmax = Rr * dLmax - Pl * dLmax * dLmax / 2;
        WriteFormat(pReport,
                    "\t\t最大弯矩截面距右支座的距离: L~max~ = %.2f m\n"
                    "\t\t最大弯矩: M~max~ = R~r~*L~max~－(P~l~*L~max~$2$/2.0)\n",
                    dLmax);
        WriteFormat(pReport, "\t\t\t = %s*%s－(%s*%s$2$/2)\n\t\t\t = %.2f kN·m\n", (LPCTSTR)CWordObject::NumToStrLv(Rr, 2),
                    (LPCTSTR)CWordObject::NumToStrLv(dLmax, 2), (LPCTSTR)CWordObject::NumToStrLv(Pl, 2),
                    (LPCTSTR)CWordObject::NumToStrLv(dLmax, 2), dMmax);
    } else {
        // On the flight the shear falls linearly from V1 to −V2 over Lf, so it is zero at
        // V1·Lf/(V1 + V2). For example, V1 = V2 = 19.2 with Lf 3.2 gives x 1.6 and Mmax = 19.2·1.6
        // − 12·1.6²/2 = 15.36, which is 12·3.2²/8.
        const double x = V1 * Lf / (V1 + V2);
        dLmax = a3 + x;
        dMmax = Rl * dLmax - (Pl * a3 * (x + a3 / 2) + Pn * x * x / 2);
        WriteFormat(pReport,
                    "\t\t最大弯矩截面距左支座的距离: L~max~ = %.2f m\n"
                    "\t\t最大弯矩截面距左边弯折处的距离: x = %.2f m\n",
                    dLmax, x);
        // The kinds up to C are reported without the upper landing's term; the moment itself is
        // computed the same way for every kind.
        if (nKind <= STAIR_KIND_C) {
            WriteFormat(pReport, "\t\tM~max~ = R~l~*L~max~－P~n~*x$2$/2\n\t\t\t = %s*%s－%s*%s$2$/2\n\t\t\t = %.2f kN·m\n",
                        (LPCTSTR)CWordObject::NumToStrLv(Rl, 2), (LPCTSTR)CWordObject::NumToStrLv(dLmax, 2),
                        (LPCTSTR)CWordObject::NumToStrLv(Pn, 2), (LPCTSTR)CWordObject::NumToStrLv(x, 2), dMmax);
        } else {
            WriteFormat(pReport,
                        "\t\tM~max~ = R~l~*L~max~－[P~l~*L~3~*(x＋L~3~/2)＋P~n~*x$2$/2]\n"
                        "\t\t\t = %s*%s－[%s*%s*(%s＋%s/2)＋%s*%s$2$/2]\n\t\t\t = %.2f kN·m\n",
                        (LPCTSTR)CWordObject::NumToStrLv(Rl, 2), (LPCTSTR)CWordObject::NumToStrLv(dLmax, 2),
                        (LPCTSTR)CWordObject::NumToStrLv(Pl, 2), (LPCTSTR)CWordObject::NumToStrLv(a3, 2),
                        (LPCTSTR)CWordObject::NumToStrLv(x, 2), (LPCTSTR)CWordObject::NumToStrLv(a3, 2),
                        (LPCTSTR)CWordObject::NumToStrLv(Pn, 2), (LPCTSTR)CWordObject::NumToStrLv(x, 2), dMmax);
        }
    }

    // For building type 1 the moment is taken as 0.8 times the span moment for the restrained
    // supports; m_dMmax is the moment every later design uses.
    const double k = M_BUILDING == 1 ? 0.8 : 1.0;
    m_dMmax = k * dMmax;
    if (M_BUILDING == 1)
        WriteFormat(pReport, "\t\t考虑支座嵌固折减后的最大弯矩: \n\t\tM~max~' = 0.8*M~max~ = %.2f*%.2f = %.2f kN·m\n", 0.8,
                    dMmax, m_dMmax);

    // Each face's bars at the typed as, or, where none keeps its cover there, at the as the next bar
    // able to give the area needs, the span's area designed again at that h0.
    m_dBarsAs[0] = m_dBarsAs[1] = M_AS;
    // A diameter of 0 means the typed as was kept, and WriteRaisedAs then writes nothing for that
    // face.
    m_nBarsAsDia[0] = m_nBarsAsDia[1] = 0;
    BOOL bSpanBars = FALSE, bSupportBars = FALSE;
    // Each pass designs the span at h0 = t − as and tries the schemes up to the largest bar whose
    // own as fits. Where none serves, RaiseBarsAs moves as to the next bar's need and the pass
    // repeats. As each raise strictly increases m_dBarsAs[0], the loop ends on over-reinforcement,
    // on a scheme, or when no bar is left.
    for (;;) {
        m_dAs1 = FaceArea(0, m_dBarsAs[0]);
        bSpanBars = !m_bOverReinforced && MakeBarOptions(1, m_dAs1, 1000, FittingDia(m_dBarsAs[0]));
        if (m_bOverReinforced || bSpanBars || !RaiseBarsAs(0, m_dAs1)) break;
    }
    // Failing that, the lightest scheme of any diameter is sought, each designed at the depth its
    // own bar leaves.
    if (!bSpanBars) bSpanBars = TakeLeastSteel(0);
    // The supports' bars: α·As, or where the ends are restrained the span's moment at their own h0.
    const BOOL bOwnDepth = M_BUILDING != 0;
    // Skipped entirely when the span over-reinforced. With restrained ends (M_BUILDING not 0) a
    // support as deeper than the span's is designed again at its own h0; otherwise the span's area
    // is copied, scaled by M_DSACLE for pinned ends.
    for (; !m_bOverReinforced;) {
        m_dAs23 = FaceArea(1, m_dBarsAs[1]);
        bSupportBars = !m_bOverReinforced && MakeBarOptions(2, m_dAs23, 1000, FittingDia(m_dBarsAs[1]));
        if (m_bOverReinforced || bSupportBars || !RaiseBarsAs(1, m_dAs23)) break;
    }
    // The support's fallback runs only once the span has bars, so a failed span leaves the support
    // without a scheme.
    if (bSpanBars && !bSupportBars) bSupportBars = TakeLeastSteel(1);
    // The span is designed once more at its settled as with the report, so the ξ, ρ and ρmin lines
    // shown belong to the chosen depth.
    if (!m_bOverReinforced) {
        WriteRaisedAs(pReport, 0);
        m_dAs1 = CalBarArea(m_dMmax, m_dFy, m_dAlpha1Fc, m_dFt, t, t - 0.001 * m_dBarsAs[0], 1.0, pReport);
    }
    // Written even after over-reinforcement, when the loops have left 0 here.
    WriteFormat(pReport, "\t\t纵筋(1号)计算面积：A~s~ = %.2f mm$2$\n", m_dAs1);
    WriteRaisedAs(pReport, 1);
    // The three report forms follow FaceArea's three cases.
    if (bOwnDepth && m_dBarsAs[1] > m_dBarsAs[0])
        WriteFormat(pReport, "\t\t支座负筋(2、3号)计算面积(M~max~在h~0~'处)：A~s~' = %.2f mm$2$\n", m_dAs23);
    else if (bOwnDepth)
        WriteFormat(pReport, "\t\t支座负筋(2、3号)计算面积：A~s~'=A~s~ = %.2f mm$2$\n", m_dAs23);
    else
        WriteFormat(pReport, "\t\t支座负筋(2、3号)计算面积：A~s~'=α*A~s~ = %.2f*%.2f = %.2f mm$2$\n", M_DSACLE, m_dAs1, m_dAs23);

    // Tells a missing scheme apart from over-reinforcement, which leaves m_bNoBars 0.
    m_bNoBars = !m_bOverReinforced && !(bSpanBars && bSupportBars);
    if (m_bOverReinforced || m_bNoBars) return FALSE;
    // The first choice is made only while bar 1 has no diameter or spacing, so an existing choice
    // survives a new calculation.
    if (m_nBarDia[0] == 0 || m_nBarSpace[0] == 0) ChooseFirstBars();
    return TRUE;
}

// Needs both option lists to hold an entry, as CalStairBoard ensures before calling. Bars 1 and 5
// take the span list's first scheme, bars 2, 3 and 6 the support list's, and bar 4 the
// distribution bar sized from bar 1's area.
void CStairBoardParam::ChooseFirstBars() {
    m_nBarDia[0] = m_nBarDia[4] = m_Options1.aDiaSpace[0][0];
    m_nBarSpace[0] = m_nBarSpace[4] = m_Options1.aDiaSpace[0][1];
    for (int i : {1, 2, 5}) {
        m_nBarDia[i] = m_Options23.aDiaSpace[0][0];
        m_nBarSpace[i] = m_Options23.aDiaSpace[0][1];
    }
    StairDistributionBar(StairDistributionNeed(BarArea(1), M_T), m_nBarDia[3], m_nBarSpace[3]);
}

// Works in kN and m: dM in kN·m, the strengths in kN/m² and the widths and depths in m; returns
// mm², or 0 with m_bOverReinforced set.
double CStairBoardParam::CalBarArea(double dM, double dFy, double dAlpha1Fc, double dFt, double dH, double dH0,
                                    double dB, CWordObject* pReport) {
    // ξb = β1/(1 + fy/(Es·εcu)) of the grades (GB 50010-2002 7.1.4); a moment that needs ξb or more
    // over-reinforces the section.
    const double dXib = CQeltConcrete::GetEb(M_STRSTEEL, M_STRCONCRETE);
    const qelt::bending::Design design =
        qelt::bending::DesignSingle(dM, {dB, dH0, 0}, {dFy, dFy, dAlpha1Fc, dXib});
    // The limit is the moment the section carries at ξb: α1fc·b·h0²·ξb(1 − 0.5ξb). For example, b
    // 1, h0 0.1, α1fc 14300 and ξb 0.55 give 14300·0.01·0.55·0.725 ≈ 57.0 kN·m.
    if (dM >= dAlpha1Fc * dB * dH0 * dH0 * dXib * (1 - 0.5 * dXib)) {
        m_bOverReinforced = 1;
        return 0;
    }
    m_bOverReinforced = 0;
    const double dXi = design.xi;
    double dArea = design.As;
    const double dRho = dArea / (dB * dH0);
    WriteRow(pReport, "\t\t相对受压区高度：");
    WriteFormat(pReport, "ζ= %.6f ", dXi);
    WriteRow(pReport, "\t\t配筋率：");
    WriteFormat(pReport, "ρ= %.6f\n", dRho);
    // The minimum ratio of a member in bending over its whole section (GB 50010-2002 9.5.1).
    const double dRhoMin = CQeltConcrete::GetFlexMinRatio(dFt, dFy);
    // The minimum is taken over the whole thickness dH, not h0; for example, ρmin 0.002 and t 0.12
    // give 0.00024 m², so 240 mm².
    if (dArea < dRhoMin * dB * dH) {
        dArea = dRhoMin * dB * dH;
        WriteFormat(pReport, "\t\tA~s~ < ρ~min~*b*t，ρ~min~ = max{0.2%%,45*f~t~/f~y~%%} = %.4f%%，取A~s~ = ρ~min~*b*t\n",
                    100 * dRhoMin);
    }
    return dArea * 1e6;
}

// The as a bar of nDia needs, shown in the report as max(d, cmin, c) + d/2, for this concrete and
// the cover m_dC.
double CStairBoardParam::NeededAs(int nDia) const {
    return CQeltConcrete::GetBarsAs(0, nDia, M_STRCONCRETE, TRUE, m_dC);
}

// The largest diameter whose needed as is within dAs (1e-9 lets equal values pass), or 0 where
// none is, which leaves MakeBarOptions no diameter.
int CStairBoardParam::FittingDia(double dAs) const {
    int nFirst = 0, nLast = 0, nFitting = 0;
    GradeDiameters(M_STRSTEEL, nFirst, nLast);
    for (int d = nFirst; d <= nLast; d = NextDiameter(d))
        if (NeededAs(d) <= dAs + 1e-9) nFitting = d;
    return nFitting;
}

// TRUE only where some diameter gives dA at 70 mm and each such diameter needs an as of at least
// M_T − 1; FALSE where none gives dA.
BOOL CStairBoardParam::IsCoverTooThick(double dA) const {
    int nFirst = 0, nLast = 0;
    GradeDiameters(M_STRSTEEL, nFirst, nLast);
    BOOL bGiven = FALSE;
    for (int d = nFirst; d <= nLast; d = NextDiameter(d)) {
        if (StairBarArea(d, 70) < dA) continue;
        if (NeededAs(d) <= M_T - 1) return FALSE;
        bGiven = TRUE;
    }
    return bGiven;
}

double CStairBoardParam::FaceArea(int nFace, double dAs) {
    const double t = 0.001 * M_T;
    // The span face, or a restrained support whose as is deeper than the span's, is designed at
    // its own h0 = t − as, with as turned from mm to m.
    if (nFace == 0 || (M_BUILDING != 0 && dAs > m_dBarsAs[0]))
        return CalBarArea(m_dMmax, m_dFy, m_dAlpha1Fc, m_dFt, t, t - 0.001 * dAs, 1.0, NULL);
    // From the span's area, which its own design carried.
    m_bOverReinforced = 0;
    return M_BUILDING != 0 ? m_dAs1 : M_DSACLE * m_dAs1;
}

// For each diameter, as is its own need or the typed as, whichever is larger, and the area is
// designed at that depth. Spacings from 200 down to 70 keep the least area that reaches the need;
// a tie keeps the first found. Where nothing is found the caller's flag is restored and FALSE
// returned; otherwise the face's state is set and the scheme heads its options.
BOOL CStairBoardParam::TakeLeastSteel(int nFace) {
    int nFirst = 0, nLast = 0;
    GradeDiameters(M_STRSTEEL, nFirst, nLast);
    const int bOverReinforced = m_bOverReinforced;
    int nDia = 0, nSpace = 0;
    double dAs = 0, dNeed = 0, dLeast = 0;
    for (int d = nFirst; d <= nLast; d = NextDiameter(d)) {
        const double dOwnAs = std::max(NeededAs(d), M_AS);
        // A bar that leaves the slab no effective depth is skipped.
        if (dOwnAs >= M_T) continue;
        const double dA = FaceArea(nFace, dOwnAs);
        // A depth that over-reinforces drops only this diameter; the flag is cleared once a scheme
        // is taken.
        if (m_bOverReinforced) continue;
        for (int s = 200; s >= 70; s -= 10) {
            const double dArea = StairBarArea(d, s);
            if (dArea < dA || (nDia != 0 && dArea >= dLeast)) continue;
            nDia = d, nSpace = s, dAs = dOwnAs, dNeed = dA, dLeast = dArea;
        }
    }
    if (nDia == 0) {
        m_bOverReinforced = bOverReinforced;
        return FALSE;
    }
    m_bOverReinforced = 0;
    m_dBarsAs[nFace] = dAs;
    // The diameter is kept only where as rose above the typed value, so that WriteRaisedAs reports
    // the raise.
    m_nBarsAsDia[nFace] = dAs > M_AS + 1e-9 ? nDia : 0;
    (nFace == 0 ? m_dAs1 : m_dAs23) = dNeed;
    MakeBarOptions(nFace + 1, dNeed, 1000, FittingDia(dAs));
    // The scheme taken heads the options, so that it is the first choice.
    StairBarOptionList& list = nFace == 0 ? m_Options1 : m_Options23;
    int nAt = 0;
    while (nAt < list.nCount && !(list.aDiaSpace[nAt][0] == nDia && list.aDiaSpace[nAt][1] == nSpace)) ++nAt;
    if (nAt == StairBarOptionList::MaxCount) nAt = StairBarOptionList::MaxCount - 1;
    if (nAt == list.nCount) ++list.nCount;
    for (int i = nAt; i > 0; --i) {
        list.aDiaSpace[i][0] = list.aDiaSpace[i - 1][0];
        list.aDiaSpace[i][1] = list.aDiaSpace[i - 1][1];
        list.aArea[i] = list.aArea[i - 1];
    }
    list.aDiaSpace[0][0] = nDia;
    list.aDiaSpace[0][1] = nSpace;
    list.aArea[0] = dLeast;
    return TRUE;
}

// Takes the first diameter whose needed as exceeds the face's present as, stays below M_T and
// gives dA at 100 mm, and only where none does at 70 mm; the nNextDia test ends both loops once
// one is found. FALSE leaves the face unchanged and ends the caller's loop.
BOOL CStairBoardParam::RaiseBarsAs(int nFace, double dA) {
    int nFirst = 0, nLast = 0, nNextDia = 0;
    GradeDiameters(M_STRSTEEL, nFirst, nLast);
    double dNext = 0;
    // A bar that gives dA at the usual closest spacing, 100 mm, or, where none does, at 70 mm (as the
    // options take them), and leaves the slab an h0.
    for (int nClosest : {100, 70}) {
        for (int d = nFirst; d <= nLast && nNextDia == 0; d = NextDiameter(d)) {
            const double dNeeded = NeededAs(d);
            if (dNeeded <= m_dBarsAs[nFace] + 1e-9 || dNeeded >= M_T || StairBarArea(d, nClosest) < dA) continue;
            dNext = dNeeded, nNextDia = d;
        }
    }
    if (nNextDia == 0) return FALSE;
    m_dBarsAs[nFace] = dNext;
    m_nBarsAsDia[nFace] = nNextDia;
    return TRUE;
}

void CStairBoardParam::WriteRaisedAs(CWordObject* pReport, int nFace) {
    const int nDia = m_nBarsAsDia[nFace];
    // Written only for a face whose as was raised above the typed value.
    if (nDia == 0) return;
    const CString strAs = ftos(m_dBarsAs[nFace]);
    const char* pszPrime = nFace == 0 ? "" : "'";
    CString strText;
    strText.Format("\t\t%s钢筋保护层(规范9.2.1)：a~s~%s = max(d,c~min~,c)+d/2 = max(%d,%s,%s)+%d/2 = %s mm > %s mm\n",
                   nFace == 0 ? "1号" : "2、3号", pszPrime, nDia,
                   (LPCTSTR)ftos(CQeltConcrete::GetBarCover(M_STRCONCRETE, TRUE)), (LPCTSTR)ftos(m_dC), nDia,
                   (LPCTSTR)strAs, (LPCTSTR)ftos(M_AS));
    strText.AppendFormat("\t\t所以a~s~%s加大为%s mm，h~0~%s = t－a~s~%s = %s－%s = %s mm\n", pszPrime, (LPCTSTR)strAs,
                         pszPrime, pszPrime, (LPCTSTR)ftos(M_T), (LPCTSTR)strAs, (LPCTSTR)ftos(M_T - m_dBarsAs[nFace]));
    WriteRow(pReport, strText);
}

// The area per width dW is πd²/4·dW/s; diameters run up to the smaller of the grade's last bar and
// nMaxDia, so nMaxDia 0 gives none. Entries go in diameter then spacing order, at most MaxCount.
// For example, dA 300 with d8 admits s 150 (335) and 160 (314) but not 170 (296).
BOOL CStairBoardParam::MakeBarOptions(int nList, double dA, double dW, int nMaxDia) {
    int nFirst = 0, nLast = 0;
    GradeDiameters(M_STRSTEEL, nFirst, nLast);
    nLast = nLast < nMaxDia ? nLast : nMaxDia;
    // The schemes that cover dA with at most half as much again, spaced nClosest to 200 mm.
    auto collect = [&](int nClosest) {
        StairBarOptionList list;
        for (int d = nFirst; d <= nLast; d = NextDiameter(d)) {
            for (int s = nClosest; s <= 200; s += 10) {
                const double dArea = M_PI / 4 * d * d * dW / s;
                if (dA <= dArea && dArea <= 1.5 * dA && list.nCount < StairBarOptionList::MaxCount) {
                    list.aDiaSpace[list.nCount][0] = d;
                    list.aDiaSpace[list.nCount][1] = s;
                    list.aArea[list.nCount] = dArea;
                    list.nCount++;
                }
            }
        }
        return list;
    };
    StairBarOptionList list = collect(100);
    // dW/200 bars, truncated, times π·12²/4; a width of 1000 gives 5 bars, so 565.5 mm².
    const double d12At200 = StairTruncate(0.005 * dW) * 113.09733552923255;
    if (list.nCount == 0 && d12At200 >= dA && nLast >= 12) {
        // A small area that no scheme meets within half as much again: d12@200.
        list.aDiaSpace[0][0] = 12;
        list.aDiaSpace[0][1] = 200;
        list.aArea[0] = d12At200;
        list.nCount = 1;
    }
    // A large area: closer spacings, down to 70 mm.
    if (list.nCount == 0) list = collect(70);
    (nList == 1 ? m_Options1 : m_Options23) = list;
    return list.nCount > 0;
}
