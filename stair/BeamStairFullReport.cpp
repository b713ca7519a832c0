// The beam stair's full calculation report: head, picture, basic data, the calculation process, the
// chosen bars and, with the serviceability option, the stair beam's deflection and crack width and
// the slab's checks.
#include <cmath>

#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "host/WordObject.h"
#include "resources/BeamStairResource.h"
#include "stair/BeamStairParam.h"
#include "stair/BeamStairReportRows.h"
#include "stair/StairLoadFactors.h"

namespace {

// Writes the beam stair's full calculation report into a CWordObject. BuildWordC checks the limits
// and then hands the member document wordC to WriteFullReport. WriteFullReport writes the head,
// the picture and the basic data, then works the loads out from the geometry members. It prints
// shear and flexure from results already held in members such as beamVmax, Mmax1 and XLSteelAs,
// and closes with WriteResultRows and WriteShortfallVerdict. The helpers for a raised a~s print
// only when the matching diameter member is nonzero. WriteServiceability runs only when
// m_bIsCalRAL is 1, and it sets m_bBeamCrackOK, m_bFlexOK and m_bCrackOK as it writes.
const char kNoBeamBars[] = "\t\t未选定钢筋①(直径或根数为0)，无法验算\n";

// Maps the restraint code 0 to 3 to its text and gives an empty string for any other value. Each
// text carries its own newline because the type lines that print it end at the %s.
const char* RestraintText(int nRestraint) {
    static const char* const kTexts[4] = {"两端铰支\n", "上端铰支下端固定\n", "上端固定下端铰支\n", "两端固定\n"};
    return nRestraint >= 0 && nRestraint <= 3 ? kTexts[nRestraint] : "";
}

}  // namespace

// Returns FALSE and leaves wordC untouched when LimitsHold fails. Otherwise it writes the whole
// report into wordC and returns TRUE.
int CBeamStairParam::BuildWordC() {
    if (!LimitsHold()) return FALSE;
    WriteFullReport(&wordC);
    return TRUE;
}

void CBeamStairParam::WriteFullReport(CWordObject* r) {
    // L0 is the beam span from BeamSpan. B0 is the slab span between the two stair beams, the
    // width less both beam widths. dCos is the slope cosine of the tread b and riser h: with b =
    // 270 and h = 150, sqrt(72900 + 22500) = 308.87, so cosα = 0.874.
    const double L0 = BeamSpan(), B0 = w - 2 * b3, dCos = b / std::sqrt(b * b + h * h);
    // Every type other than A has a platform, so only B, C and D print the platform loads further
    // down.
    const BOOL bPlatform = nStairType != BEAM_STAIR_A;

    r->WriteTitleInfo(strTitle);
    r->WriteSectionTitle("项目名称_____________日    期_____________");
    r->WriteSectionTitle("设 计 者_____________校 对 者_____________\n");
    CString strText;
    strText.Format("一、工程名称: %s", (LPCTSTR)strNumber);
    r->WriteSectionTitle(strText);

    r->WriteSectionTitle("二、示意图");
    // The picture is picked by nStairType itself, so the table must list the bitmaps in the order
    // of the type values. Any other value writes no picture.
    static const UINT kPictures[4] = {IDB_BEAM_STAIR_A, IDB_BEAM_STAIR_B, IDB_BEAM_STAIR_C, IDB_BEAM_STAIR_D};
    if (nStairType >= 0 && nStairType <= 3) r->WritePhotograph(GetResHandle(), kPictures[nStairType], 0, 0);

    r->WriteSectionTitle("三、基本资料");
    BeamStairWriteFormat(r, 0, "1．依据规范：\n");
    BeamStairWriteFormat(r, 0, "\t\t《建筑结构荷载规范》（GB 50009－2001）\n\t\t《混凝土结构设计规范》（GB 50010－2002）\n");
    BeamStairWriteFormat(r, 0, "2．几何参数：\n");
    const char* lpszRestraint = RestraintText(nRestrictionType);
    // Each type prints how its net span L~n~ is summed from the sloped length and its platforms.
    // An unknown type prints no span line.
    switch (nStairType) {
    case BEAM_STAIR_A:
        BeamStairWriteFormat(r, 0, "\t\t楼梯类型： 梁式楼梯（ ╱ 型）\t\t支座条件： %s", lpszRestraint);
        BeamStairWriteFormat(r, 0, "\t\t斜梯段水平长度： L~1~ = %.0f mm\n\t\t梯段净跨： L~n~ = L~1~ = %.0f mm\n", l1, L0);
        break;
    case BEAM_STAIR_B:
        BeamStairWriteFormat(r, 0, "\t\t楼梯类型： 梁式楼梯（ __╱ 型）\t\t支座条件： %s", lpszRestraint);
        BeamStairWriteFormat(r, 0,
                             "\t\t斜梯段水平长度： L~1~ = %.0f mm\t\t\t下平台长度： L~3~ = %.0f mm\n\t\t梯段净跨： L~n~ = "
                             "L~1~＋L~3~ = %.0f＋%.0f = %.0f mm\n",
                             l1, LowerPlatform(), l1, LowerPlatform(), L0);
        break;
    case BEAM_STAIR_C:
        BeamStairWriteFormat(r, 0, "\t\t楼梯类型： 梁式楼梯（ ╱￣ 型）\t\t支座条件： %s", lpszRestraint);
        BeamStairWriteFormat(r, 0,
                             "\t\t斜梯段水平长度： L~1~ = %.0f mm\t\t\t上平台长度： L~2~ = %.0f mm\n\t\t梯段净跨： L~n~ = "
                             "L~1~＋L~2~ = %.0f＋%.0f = %.0f mm\n",
                             l1, UpperPlatform(), l1, UpperPlatform(), L0);
        break;
    case BEAM_STAIR_D:
        BeamStairWriteFormat(r, 0, "\t\t楼梯类型： 梁式楼梯（ __╱￣ 型）\t\t支座条件： %s", lpszRestraint);
        BeamStairWriteFormat(r, 0,
                             "\t\t斜梯段水平长度： L~1~ = %.0f mm\t\t\t上平台长度： L~2~ = %.0f mm\n\t\t下平台长度： L~3~ = "
                             "%.0f mm\n\t\t梯段净跨：\tL~n~ = L~1~＋L~2~＋L~3~ = %.0f＋%.0f＋%.0f = %.0f mm\n",
                             l1, UpperPlatform(), LowerPlatform(), l1, UpperPlatform(), LowerPlatform(), L0);
        break;
    default:
        break;
    }
    // The stair height is printed as nSteps·h and is not a stored value.
    BeamStairWriteFormat(r, 0,
                         "\t\t楼梯高度：\tH = %.0fmm\t\t\t\t\t楼梯宽度：W = %.0f mm\n\t\t梯板厚：\tt = %.0f mm\t\t\t\t\t楼梯级"
                         "数：n = %d(阶)\n",
                         nSteps * h, w, t, nSteps);
    BeamStairWriteFormat(r, 0,
                         "\t\t踏步宽度：\tb = %.0f mm\t\t\t\t\t踏步高度：h = %.0f mm\n\t\t上平台楼梯梁宽度: b~1~ = %.0f "
                         "mm\t\t\t\t下平台楼梯梁宽度: b~2~ = %.0f mm\n",
                         b, h, b1, b2);
    BeamStairWriteFormat(r, 0, "\t\t楼梯梁高度：h~3~ = %.0f mm\t\t\t\t\t楼梯梁宽度： b~3~ = %.0f mm\n", h3, b3);
    if (nStairType > 0) BeamStairWriteFormat(r, 0, "\t\t水平段楼板厚度： h~4~ = %.0f mm\n", h4);
    BeamStairWriteFormat(r, 0, "3．荷载标准值：\n");
    BeamStairWriteFormat(r, 0,
                         "\t\t可变荷载：q = %.2lfkN/m$2$\t\t\t\t\t面层荷载：q~m~ = %.2lfkN/m$2$\n\t\t栏杆荷载：q~f~ = "
                         "%.2lfkN/m\n",
                         lv, lm, lx);
    BeamStairWriteFormat(r, 0,
                         "\t\t永久荷载分项系数: γ~G~ = %s\t\t\t\t\t可变荷载分项系数: γ~Q~ = %s\n\t\t准永久值系数: "
                         "ψ~q~ = %s\n",
                         (LPCTSTR)StairLoadFactorText(LOAD_FACTOR_DEAD, m_dRg, lv),
                         (LPCTSTR)StairLoadFactorText(LOAD_FACTOR_LIVE, m_dRq, lv),
                         (LPCTSTR)StairLoadFactorText(LOAD_FACTOR_QUASI_PERMANENT, m_dWq, lv));
    BeamStairWriteFormat(r, 0, "4．材料信息：\n");
    // All concrete and steel strengths are looked up from the grade strings, so they follow
    // whatever grade the user chose.
    const double fc = CQeltConcrete::GetFc(strConcreteLevel);
    const double ftk = CQeltConcrete::GetFtk(strConcreteLevel);
    const double ft = CQeltConcrete::GetFt(strConcreteLevel);
    const double Ec = CQeltConcrete::GetEc(strConcreteLevel);
    const double fy = CQeltSteelBar::GetFy(strSteelLevel);
    BeamStairWriteFormat(r, 0,
                         "\t\t混凝土强度等级: %s\t\t\t\t\t\tf~c~ = %.2f N/mm$2$\n\t\tf~tk~ = %.2f N/mm$2$\t\t\t\t\t\tf~t~ = "
                         "%.2f N/mm$2$\n",
                         (LPCTSTR)strConcreteLevel, fc, ftk, ft);
    BeamStairWriteFormat(r, 0, "\t\t梯梁纵筋强度等级: %s\t\t\t\t\tE~S~ = %.0lf N/mm$2$\n\t\tf~y~ = %.1f N/mm$2$\n",
                         (LPCTSTR)strSteelLevel, m_dEs, fy);
    BeamStairWriteFormat(r, 0, "\t\t受拉区纵向钢筋类别：%s\n",
                         (LPCTSTR)StairBarSurfaceText(strSteelLevel, m_strSteelStypeVor));
    // The remaining bars are fixed as HPB235 with f~yv~ = 210. The slab's minimum ratio below uses
    // that same 210 rather than fy.
    BeamStairWriteFormat(r, 0, "\t\t其余钢筋选用HPB235钢\t\t\t\t\t\tf~yv~ = 210.0 N/mm$2$\n");
    BeamStairWriteFormat(r, 0, "\t\t保护层厚度: c = %.0lf mm\n", m_dC);
    // GetBarCover takes TRUE for the slab and FALSE for the beam. The raised-a~s rows use it the
    // same way: TRUE for the tread and FALSE for the beam.
    BeamStairWriteFormat(r, 0, "\t\t环境类别一类，规范表9.2.1：梯段板c~min~ = %s mm，梯梁c~min~ = %s mm，且c≥d\n",
                         (LPCTSTR)ftos(CQeltConcrete::GetBarCover(strConcreteLevel, TRUE)),
                         (LPCTSTR)ftos(CQeltConcrete::GetBarCover(strConcreteLevel, FALSE)));
    BeamStairWriteFormat(r, 0, "\t\t顶棚厚度 c~1~ ＝ 20mm\t\t\t\t\t\t顶棚容重 R~s~ ＝20.0 kN/m$3$\n");
    // Ec is divided by 1e4 and Es multiplied by 1e-5 so that the numbers match the ×10$4$ and
    // ×10$5$ written after them.
    BeamStairWriteFormat(r, 0,
                         "\t\t混凝土容重 R~c~ ＝25.0 kN/m$3$\t\t\t\t\t混凝土弹性模量 E~c~ = %.2f×10$4$ N/mm$2$\n\t\t梯"
                         "段板钢筋(HPB235)弹性模量 E~s~ = %.1f×10$5$ N/mm$2$\n",
                         Ec / 1e4, CQeltSteelBar::GetEs("HPB235") * 1e-5);
    BeamStairWriteFormat(r, 0,
                         "\t\t梯段板纵向受力钢筋合力点至近边距离\t\ta~s1~ = %.0f mm\n\t\t梯梁纵向受力钢筋合力点至近边距离\t"
                         "\ta~s2~ = %.0f mm\n",
                         as1, as2);

    // 四: geometry and design loads.
    r->WriteSectionTitle("四、计算过程：");
    BeamStairWriteFormat(r, 0,
                         "\t说明：本计算书中所有的剪力、弯矩、挠度均由《建筑结构静力计算手册》中\n\t\t  单跨梁的内力及"
                         "变位计算公式所得。\n");
    BeamStairWriteFormat(r, 0, "1．楼梯几何参数：\n");
    BeamStairWriteFormat(r, 0,
                         "\t\t梯段倾角余弦值：cosα = b/sqrt(b$2$＋h$2$) = %.2f/sqrt(%.2f$2$＋%.2f$2$) =%.2f\n\t\t梯梁计算"
                         "跨度:\tL~0~ = L~n~ = %.0f mm\n",
                         b, b, h, dCos, L0);
    BeamStairWriteFormat(r, 0, "\t\t梯段板计算跨度:\tB~0~ = W－2*b~3~ = %.0f－2*%.0f =%.0f mm\n", w, b3, B0);
    // ht is a member printed here, not computed. The formula beside it is only text.
    BeamStairWriteFormat(r, 0, "\t\t梯段板平均厚度:\th~t~ = (h＋2t/cosα)/2 = (%.2f＋2*%.2f/%.2f)/2 = %.2f mm\n", h, t,
                         dCos, ht);
    BeamStairWriteFormat(r, 0, "2．荷载设计值：\n");
    // The loads are per tread strip, in kN/m. Self weight is 25 kN/m³·ht·b with mm² /1e6, so ht =
    // 180 and b = 270 give 1.215. The finish is lm·(b+h)/1000. The plaster is 20·0.02 = 0.4 kN/m²
    // over the sloped width b/cosα.
    const double gkb = 25 * ht * b / 1e6, gkm = lm * (b + h) / 1000, gks = 0.4 * b / (1000 * dCos);
    const double Pkb = gkb + gkm + gks;
    // Dead control takes 1.35·Pkb plus 0.7 of the live part, and live control takes γG·Pkb plus
    // the full live part. Take Pkb = 2.0, γQ = 1.4, q = 3.5 and b = 270: the live part is 1.323,
    // PbG = 3.626 and PbL (γG = 1.2) = 3.723. The larger, 3.723, is printed.
    const double PbG = 1.35 * Pkb + 0.7 * m_dRq * lv * b / 1000, PbL = m_dRg * Pkb + m_dRq * lv * b / 1000;
    BeamStairWriteFormat(r, 0,
                         "\t(1)  梯段板荷载设计值（取一个踏步宽板带）：\n\t\t自重：g~kb~ = R~c~*h~t~*b = 25.0*%.2f*%.2f = "
                         "%.2f kN/m\n",
                         ht / 1000, b / 1000, gkb);
    BeamStairWriteFormat(r, 0, "\t\t面层：g~km~ = q~m~*(h＋b) = %.2f*(%.2f＋%.2f) = %.2f kN/m\n", lm, h / 1000, b / 1000,
                         gkm);
    BeamStairWriteFormat(r, 0,
                         "\t\t抹灰：g~ks~ = R~s~*c~1~*b/cosα = 20.0*0.02*%.2f/%.2f = %.2f kN/m\n\t\t恒荷标准值：P~kb~ = "
                         "g~kb~＋g~km~＋g~ks~ = %.2f＋%.2f＋%.2f = %.2f kN/m\n",
                         b / 1000, dCos, gks, gkb, gkm, gks, Pkb);
    BeamStairWriteFormat(r, 0,
                         "\t\t恒荷控制：\n\t\tP~b~(G) = 1.35*P~kb~＋γ~Q~*0.7*b*q\n\t\t\t = 1.35*%.2f＋%.2lf*0.7*%.2f*%.2f "
                         "= %.2f kN/m\n",
                         Pkb, m_dRq, b / 1000, lv, PbG);
    BeamStairWriteFormat(r, 0,
                         "\t\t活荷控制：\n\t\tP~b~(L) = γ~G~*P~kb~＋γ~Q~*b*q = %.2lf*%.2f＋%.2lf*%.2f*%.2f = %.2f "
                         "kN/m\n\t\t荷载设计值：P~b~ = max{ P~b~(G) , P~b~(L) } = %.2f kN/m\n",
                         m_dRg, Pkb, m_dRq, b / 1000, lv, PbL, PbG > PbL ? PbG : PbL);
    // The beam's own weight is raised by 1.1 to cover finishes. It is divided by cosα because the
    // beam's sloped length is carried over its horizontal span.
    const double gkl = 1.1 * 25 * b3 * h3 / (1e6 * dCos);
    // Pkb/b turns the strip load into load per unit area, and w/2 gives each of the two beams half
    // the stair width. With Pkb = 2.0, w = 1200 and b = 270 this is 4.44 kN/m, before the beam
    // weight and the railing lx are added.
    const double Pkl = Pkb * w / (2 * b) + gkl + lx;
    // lv·w/2000 converts the half width from mm to m, so each beam takes q·W/2 of live load.
    const double PlG = 1.35 * Pkl + 0.7 * m_dRq * lv * w / 2000, PlL = m_dRg * Pkl + m_dRq * lv * w / 2000;
    BeamStairWriteFormat(r, 0, "\t(2)  斜梯段梯梁荷载设计值：\n\t\t自重放大系数（考虑面层）:λ~b~=1.1\n");
    BeamStairWriteFormat(r, 0, "\t\t自重：g~kl~ = λ~b~*R~c~*b~3~*h~3~/cosα = 1.1*25.0*%.2f*%.2f/%.2f = %.2f kN/m\n",
                         b3 / 1000, h3 / 1000, dCos, gkl);
    BeamStairWriteFormat(r, 0,
                         "\t\t恒荷标准值：\n\t\tP~kl~ = P~kb~/b*W/2＋g~kl~＋q~f~  = %.2f/%.2f*%.2f/2＋%.2f＋%.2f = %.2f "
                         "kN/m\n",
                         Pkb, b / 1000, w / 1000, gkl, lx, Pkl);
    BeamStairWriteFormat(r, 0,
                         "\t\t恒荷控制：\n\t\tP~l~(G) = 1.35*P~kl~＋γ~Q~*0.7*q*W/2\n\t\t\t = 1.35*%.2f＋%.2lf*0.7*%.2f*%.2f/2 "
                         "= %.2f kN/m\n",
                         Pkl, m_dRq, lv, w / 1000, PlG);
    BeamStairWriteFormat(r, 0,
                         "\t\t活荷控制：\n\t\tP~l~(L) = γ~G~*P~kl~＋γ~Q~*q*W/2 = %.2lf*%.2f＋%.2lf*%.2f*%.2f/2 = %.2f "
                         "kN/m\n\t\t荷载设计值：P~l~ = max{ P~l~(G) , P~l~(L) } = %.2f kN/m\n",
                         m_dRg, Pkl, m_dRq, lv, w / 1000, PlL, PlG > PlL ? PlG : PlL);
    // The platform is level and taken as a 1 m strip. Its loads use h4 and no cosα, and its finish
    // and plaster are simply lm and 0.4.
    if (bPlatform) {
        const double gkb2 = 25 * h4 / 1000, gkm2 = lm, gks2 = 0.4;
        const double Pkb2 = gkb2 + gkm2 + gks2;
        const double Pb2G = 1.35 * Pkb2 + 0.7 * m_dRq * lv, Pb2L = m_dRg * Pkb2 + m_dRq * lv;
        BeamStairWriteFormat(r, 0, "\t(3)  平台板荷载设计值（取 B = 1m 宽板带）：\n");
        BeamStairWriteFormat(r, 0,
                             "\t\t自重：g~kb~' = R~c~*h~4~*B = 25.0*%.2f*1.0 = %.2f kN/m\n\t\t面层：g~km~' = q~m~*B = "
                             "%.2f*1 = %.2f kN/m\n",
                             h4 / 1000, gkb2, lm, gkm2);
        BeamStairWriteFormat(r, 0,
                             "\t\t抹灰：g~ks~' = R~s~*c~1~*B = 20.0*0.02*1 = %.2f kN/m\n\t\t恒荷标准值：P~kb~' = "
                             "g~kb~'＋g~km~'＋g~ks~' = %.2f＋%.2f＋%.2f = %.2f kN/m\n",
                             gks2, gkb2, gkm2, gks2, Pkb2);
        BeamStairWriteFormat(r, 0,
                             "\t\t恒荷控制：\n\t\tP~b~(G)' = 1.35*P~kb~'＋γ~Q~*0.7*B*q\n\t\t\t = 1.35*%.2f＋%.2lf*0.7*1.0*%.2f "
                             "= %.2f kN/m\n",
                             Pkb2, m_dRq, lv, Pb2G);
        BeamStairWriteFormat(r, 0,
                             "\t\t活荷控制：\n\t\tP~b~(L)' = γ~G~*P~kb~'＋γ~Q~*B*q = %.2lf*%.2f＋%.2lf*1.0*%.2f = %.2f "
                             "kN/m\n\t\t荷载设计值：P~b~' = max{ P~b~(G)' , P~b~(L)' } = %.2f kN/m\n",
                             m_dRg, Pkb2, m_dRq, lv, Pb2L, Pb2G > Pb2L ? Pb2G : Pb2L);
        // On the platform the beam is level, so its weight has no cosα.
        const double gkl2 = 1.1 * 25 * b3 * h3 / 1e6;
        // Pkb2 is already per metre width, so w/2000 alone gives each beam half the platform
        // width.
        const double Pkl2 = Pkb2 * w / 2000 + gkl2 + lx;
        const double Pl2G = 1.35 * Pkl2 + 0.7 * m_dRq * lv * w / 2000, Pl2L = m_dRg * Pkl2 + m_dRq * lv * w / 2000;
        BeamStairWriteFormat(r, 0, "\t(4)  平台段梯梁荷载设计值：\n\t\t自重放大系数（考虑面层）:λ~b~=1.1\n");
        BeamStairWriteFormat(r, 0, "\t\t自重：g~kl~' = λ~b~*R~c~*b~3~*h~3~ = 1.1*25.0*%.2f*%.2f = %.2f kN/m\n", b3 / 1000,
                             h3 / 1000, gkl2);
        BeamStairWriteFormat(r, 0,
                             "\t\t恒荷标准值：\n\t\tP~kl~' = P~kb~'/B*W/2＋g~kl~'＋q~f~  = %.2f/1.0*%.2f/2＋%.2f＋%.2f = "
                             "%.2f kN/m\n",
                             Pkb2, w / 1000, gkl2, lx, Pkl2);
        BeamStairWriteFormat(r, 0,
                             "\t\t恒荷控制：\n\t\tP~l~(G)' = 1.35*P~kl~'＋γ~Q~*0.7*q*W/2\n\t\t\t = "
                             "1.35*%.2f＋%.2lf*0.7*%.2f*%.2f/2 = %.2f kN/m\n",
                             Pkl2, m_dRq, lv, w / 1000, Pl2G);
        BeamStairWriteFormat(r, 0,
                             "\t\t活荷控制：\n\t\tP~l~(L)' = γ~G~*P~kl~'＋γ~Q~*q*W/2 = %.2lf*%.2f＋%.2lf*%.2f*%.2f/2 = "
                             "%.2f kN/m\n\t\t荷载设计值：P~l~' = max{ P~l~(G)' , P~l~(L)' } = %.2f kN/m\n",
                             m_dRg, Pkl2, m_dRq, lv, w / 1000, Pl2L, Pl2G > Pl2L ? Pl2G : Pl2L);
    }

    // 四: shear of the stair beam, at the least h0 of its bars.
    const double h0 = ShearDepth();
    BeamStairWriteFormat(r, 0, "3．梯梁斜截面受剪承载力计算：\n");
    BeamStairWriteFormat(r, 0, "\t\tV~max~ = %.2f kN\n", beamVmax / 1000);
    // Vc is in N because ft is in N/mm² and b3 and h0 are in mm, the same unit as beamVmax, which
    // is printed /1000 as kN. For ft = 1.43, b3 = 200 and h0 = 365, Vc = 73073 N. Only when Vc
    // falls below beamVmax is the stirrup area XLGJSteelAs printed; otherwise the stirrups are
    // detailing only.
    const double Vc = 0.7 * ft * b3 * h0;
    if (Vc < beamVmax)
        BeamStairWriteFormat(r, 0, "\t\tA~sv~/~s~ = %.3f mm\n", XLGJSteelAs);
    else
        BeamStairWriteFormat(r, 0,
                             "\t\tV~max~≤0.7*f~t~*b~3~*(h~3~－a~s2~)\n\t\t\t= 0.7*%.2f*%.2f*(%.2f－%.2f)\n\t\t\t= %.2f "
                             "kN\n\t\t按构造配置箍筋。\n",
                             1000 * ft, b3 / 1000, h3 / 1000, (h3 - h0) / 1000, Vc / 1000);

    // 四: flexure.
    BeamStairWriteFormat(r, 0, "4．正截面受弯承载力计算：\n");
    // The area of the section that governs at the bars' as: the strip, or the tread's own rectangle
    // where it needs more; the minimum ratio on the tread's own section b·ht.
    const BeamStairTreadDesign tread = DesignTread(m_dTreadAs);
    // DesignTread gives both the strip and the rectangle design. The area comes from whichever
    // bRectangleGoverns picks, and its ratio is always taken on TreadArea.
    const double dSlabAs = tread.bRectangleGoverns ? tread.rectangle.As : tread.strip.As;
    const double dTread = TreadArea();
    const double dPb = PbG > PbL ? PbG : PbL;
    // The rectangle form prints h0 from the raised m_dTreadAs. The strip form prints the strip
    // depth and width instead and omits As. Mmax1 is in N·mm, hence the /1e6.
    if (tread.bRectangleGoverns)
        BeamStairWriteFormat(r, 0,
                             "\t(1)  梯段斜板计算：\n\t\t计算高度：h~t~ = h/2+t/cosα = %.2f mm    h~0~ = h~t~－a~s1~/cosα = "
                             "%.2f－%s/%.4f = %.2f mm\n\t\t计算宽度：b = %.2f mm\n\t\tM~max~ = P~b~*B~0~$2$/8 = "
                             "%.2f*%.2f$2$/8 = %.2f kN·m    A~s~ = %.2f mm$2$    ρ = A~s~/(b*h~t~) = %.4f%%\n",
                             ht, ht, (LPCTSTR)ftos(m_dTreadAs), dCos, tread.dRectangleH0, b, dPb, B0 / 1000, Mmax1 / 1e6,
                             dSlabAs, 100 * dSlabAs / dTread);
    else
        BeamStairWriteFormat(r, 0,
                             "\t(1)  梯段斜板计算：\n\t\t计算高度：H = (t+h*cosα)/2 = %.2f mm\n\t\t计算宽度：b~0~ = b/cosα = "
                             "%.2f mm\n\t\tM~max~ = P~b~*B~0~$2$/8 = %.2f*%.2f$2$/8 = %.2f kN·m    "
                             "ρ = A~s~/(b*h~t~) = %.4f%%\n",
                             TreadStripDepth(), TreadStripWidth(), dPb, B0 / 1000, Mmax1 / 1e6, 100 * dSlabAs / dTread);
    const double dSlabRhoMin = CQeltConcrete::GetFlexMinRatio(ft, 210);
    // The minimum-area line appears only when the governing area falls below ρ~min~ times the
    // tread section. TDBSteelAs is printed after it either way.
    if (dSlabAs < dSlabRhoMin * dTread)
        BeamStairWriteFormat(r, 0,
                             "\t\tρ＜ρ~min~ = max{0.002,(0.45*f~t~/f~yv~)} = %.4f%%    A~s~ = ρ~min~*b*h~t~ = "
                             "%.4f%%*%.2f*%.2f = %.2f mm$2$\n",
                             100 * dSlabRhoMin, 100 * dSlabRhoMin, b, ht, dSlabRhoMin * dTread);
    BeamStairWriteFormat(r, 0, "\t\t纵筋⑥/⑦计算面积：A~s~ = %.2f mm$2$\n", TDBSteelAs);
    WriteRaisedTreadAs(r);

    BeamStairWriteFormat(r, 0, "\t(2)  梯梁计算：\n\t\tM~max~ =  %.2f kN·m    ρ = A~s~/(b~3~*h~3~) = %.4f%%\n", Mmax2,
                         100 * XLRho);
    // The beam's minimum ratio uses the beam bars' fy and is compared with XLRho, the ratio on
    // b3·h3.
    const double dRhoMin = CQeltConcrete::GetFlexMinRatio(ft, fy);
    if (dRhoMin > XLRho)
        BeamStairWriteFormat(r, 0,
                             "\t\tρ＜ρ~min~ = max{0.002,(0.45*f~t~/f~y~)} = %.4f%%    A~s~ = ρ~min~*b~3~*h~3~ = "
                             "%.4f%%*%.0f*%.0f = %.2f mm$2$\n",
                             100 * dRhoMin, 100 * dRhoMin, b3, h3, dRhoMin * b3 * h3);
    BeamStairWriteFormat(r, 0, "\t\t纵筋①计算面积：A~s~ = %.2f mm$2$\n", XLSteelAs);
    WriteRaisedBeamAs(r, BEAM_FACE_SPAN);

    // Entry 0 is the left, upper support with bars ②, and entry 1 is the right, lower one with
    // bars ⑤. The loop's nSide must keep that order, since it also picks IsFixedEnd and the face
    // for WriteRaisedBeamAs.
    const struct {
        const char* head;
        const char* moment;
        double M, rho;
        const char* area;
        double As;
    } supports[2] = {
        {"\t\t左支座：\n", "\t\tM~左~ = %.2f kN·m    ρ = A~s~/(b~3~*h~3~) = %.4f%%\n", MmaxL, LXLZHZRho,
         "钢筋②计算面积：A~s~ = %.2f mm$2$\n", LXLZHZSteelAs},
        {"\t\t右支座：\n", "\t\tM~右~ = %.2f kN·m    ρ = A~s~/(b~3~*h~3~) = %.4f%%\n", MmaxR, RXLZHZRho,
         "钢筋⑤计算面积：A~s~ = %.2f mm$2$\n", RXLZHZSteelAs},
    };
    for (int nSide = 0; nSide < 2; nSide++) {
        const auto& support = supports[nSide];
        BeamStairWriteFormat(r, 0, support.head);
        if (IsFixedEnd(nSide)) {
            BeamStairWriteFormat(r, 0, support.moment, support.M / 1e6, 100 * support.rho);
            // The printed rule is max{ρ~min~·b3·h3, 0.25·A~s①~}. With ρ~min~ = 0.002, b3 = 200, h3
            // = 400 and XLSteelAs = 800, that is max{160, 200} = 200 mm², and the line appears
            // when the support's own area is below it.
            const double dMinArea = SupportMinArea(nSide, ft, fy);
            if (support.rho * b3 * h3 < dMinArea)
                BeamStairWriteFormat(r, 0,
                                     "\t\tρ~min~ = max{0.002,(0.45*f~t~/f~y~)} = %.4f%%\n\t\tA~s~＜A~s,min~ = "
                                     "max{ρ~min~*b~3~*h~3~ , 0.25*A~s①~} = max{%.2f , %.2f} = %.2f mm$2$\n",
                                     100 * dRhoMin, dRhoMin * b3 * h3, 0.25 * XLSteelAs, dMinArea);
            // The area format has no leading tabs, so each branch supplies the lead-in. A fixed
            // end gets an indent, and a pinned end gets the detailing note on the same line.
            BeamStairWriteFormat(r, 0, "\t\t");
        } else {
            BeamStairWriteFormat(r, 0, "\t\t按构造配筋。");
        }
        BeamStairWriteFormat(r, 0, support.area, support.As);
        WriteRaisedBeamAs(r, nSide == 0 ? BEAM_FACE_UPPER : BEAM_FACE_LOWER);
    }

    WriteResultRows(r, "五、计算结果：");
    WriteShortfallVerdict(r);
    // The serviceability part, and with it the three check flags it sets, is only written when
    // m_bIsCalRAL is 1.
    if (m_bIsCalRAL == 1) WriteServiceability(r);
}

void CBeamStairParam::WriteResultRows(CWordObject* r, LPCTSTR lpszTitle) {
    // The ratios on the h0 of the bars chosen.
    const double h01 = h3 - BeamBarsAs(BEAM_FACE_SPAN, shpbar1_Dia);
    const double h02 = h3 - BeamBarsAs(BEAM_FACE_UPPER, shpbar2_Dia);
    r->WriteSectionTitle(lpszTitle);
    BeamStairWriteFormat(r, 0, "1．纵筋①计算结果：\n");
    BeamStairWriteFormat(r, 0, "\t\t计算面积：%.2f mm$2$\n", XLSteelAs);
    WriteResultAs(r, 1);
    BeamStairWriteFormat(r, 0, BeamStairSchemeFormat(strSteelLevel, FALSE, TRUE), shpbar1_Int, shpbar1_Dia,
                         SchemeArea(1));
    BeamStairWriteFormat(r, 0, "\t\t实际配筋率：ρ = %.4f%%\n", 100 * SchemeArea(1) / (h01 * b3));
    WriteShortfall(r, 1);
    WriteOffCover(r, 1);
    BeamStairWriteFormat(r, 0, "2．钢筋②计算结果：\n");
    BeamStairWriteFormat(r, 0, "\t\t计算面积：%.2f mm$2$\n", LXLZHZSteelAs);
    WriteResultAs(r, 2);
    BeamStairWriteFormat(r, 0, BeamStairSchemeFormat(strSteelLevel, TRUE, TRUE), shpbar2_Int, shpbar2_Dia,
                         SchemeArea(2));
    BeamStairWriteFormat(r, 0, "\t\t实际配筋率：ρ = %.4f%%\n", 100 * SchemeArea(2) / (h02 * b3));
    WriteShortfall(r, 2);
    WriteOffCover(r, 2);
    BeamStairWriteFormat(r, 0, "3．箍筋③计算结果：\n");
    // Stirrups are printed as two-legged, 2d, with no calculated area beside them.
    BeamStairWriteFormat(r, 0, "\t\t采用方案：2d%d@%d\n", shpbar3_Dia, shpbar3_Int);
    WriteShortfall(r, 3);
    // The item numbers continue from 4. Bars ④ appear only for types C and D, so for type B bars ⑤
    // are item 4 and ⑥/⑦ item 5, while for type C they are items 5 and 6.
    int nNext = 4;
    if (nStairType == BEAM_STAIR_C || nStairType == BEAM_STAIR_D) {
        BeamStairWriteFormat(r, 0, "%d．钢筋④计算结果：\n", nNext++);
        // Bars ④ have no calculated area, so this format is asked for without the area and gets
        // only spacing and diameter.
        BeamStairWriteFormat(r, 0, BeamStairSchemeFormat(strSteelLevel, TRUE, FALSE), shpbar4_Int, shpbar4_Dia);
        WriteOffCover(r, 4);
    }
    BeamStairWriteFormat(r, 0, "%d．钢筋⑤计算结果：\n", nNext++);
    BeamStairWriteFormat(r, 0, "\t\t计算面积：%.2f mm$2$\n", RXLZHZSteelAs);
    WriteResultAs(r, 5);
    BeamStairWriteFormat(r, 0, BeamStairSchemeFormat(strSteelLevel, TRUE, TRUE), shpbar5_Int, shpbar5_Dia,
                         SchemeArea(5));
    WriteShortfall(r, 5);
    WriteOffCover(r, 5);
    BeamStairWriteFormat(r, 0, "%d．纵筋⑥/⑦计算结果：\n", nNext);
    BeamStairWriteFormat(r, 0, "\t\t计算面积：A~s~ = %.2f mm$2$\n", TDBSteelAs);
    WriteResultAs(r, 6);
    BeamStairWriteFormat(r, 0, "\t\t采用方案：d%d@%d\n\t\t实配面积：A~g~ = %.0fmm$2$\n", shpbar6_Dia, shpbar6_Int,
                         SchemeArea(6));
    WriteShortfall(r, 6);
    WriteOffCover(r, 6);
}

void CBeamStairParam::WriteShortfall(CWordObject* r, int nScheme) const {
    // The row is written only when IsSchemeShort reports the chosen area below the calculated one.
    if (IsSchemeShort(nScheme)) StairWriteRow(r, "\t\t实配面积小于计算面积\n", 6);
}

void CBeamStairParam::WriteOffCover(CWordObject* r, int nScheme) const {
    if (!IsSchemeOffCover(nScheme)) return;
    // The table is indexed by nScheme − 1. Scheme 3, the stirrups, holds 0, and no shown call
    // passes 3 here.
    const int aDia[6] = {shpbar1_Dia, shpbar2_Dia, 0, shpbar4_Dia, shpbar5_Dia, shpbar6_Dia};
    const int nDia = aDia[nScheme - 1];
    // Scheme 2 reads the upper face, 5 the lower, and every other beam scheme the span face.
    // Scheme 6 reads the tread's a~s1~ and its needed value instead.
    const int nFace = nScheme == 2 ? BEAM_FACE_UPPER : nScheme == 5 ? BEAM_FACE_LOWER : BEAM_FACE_SPAN;
    const double dNeeded = nScheme == 6 ? TreadNeededAs(nDia) : BeamNeededAs(nDia);
    const double dAs = nScheme == 6 ? m_dTreadAs : m_dBeamAs[nFace];
    CString strText;
    strText.Format("\t\t直径%d钢筋保护层(规范9.2.1)需a~s~≥%s mm，大于计算所取a~s~ = %s mm\n", nDia,
                   (LPCTSTR)ftos(dNeeded), (LPCTSTR)ftos(dAs));
    StairWriteRow(r, strText, 6);
}

void CBeamStairParam::WriteRaisedBeamAs(CWordObject* r, int nFace) const {
    // A zero diameter means a~s~ on this face was not raised, so nothing is written.
    const int nDia = m_nBeamAsDia[nFace];
    if (nDia == 0) return;
    // The names are indexed by the face value, matching the span face to ①, the upper to ② and the
    // lower to ⑤ as the callers pass them.
    static const char* const kBars[3] = {"纵筋①", "钢筋②", "钢筋⑤"};
    const CString strAs = ftos(m_dBeamAs[nFace]);
    CString strText;
    // Worked through the printed rule, a 25 bar with c~min~ = 25 gives 25 + 12.5 = 37.5 mm.
    // Against a~s2~ = 35 and h3 = 400, the row reports h0 = 362.5.
    strText.Format("\t\t%s保护层(规范9.2.1)：a~s2~ = max(d,c~min~)+d/2 = max(%d,%s)+%d/2 = %s mm > %s mm\n"
                   "\t\t所以a~s2~加大为%s mm，h~0~ = h~3~－a~s2~ = %s－%s = %s mm\n",
                   kBars[nFace], nDia, (LPCTSTR)ftos(CQeltConcrete::GetBarCover(strConcreteLevel, FALSE)), nDia,
                   (LPCTSTR)strAs, (LPCTSTR)ftos(as2), (LPCTSTR)strAs, (LPCTSTR)ftos(h3), (LPCTSTR)strAs,
                   (LPCTSTR)ftos(h3 - m_dBeamAs[nFace]));
    StairWriteRow(r, strText);
}

void CBeamStairParam::WriteResultAs(CWordObject* r, int nScheme) const {
    CString strText;
    if (nScheme == 6) {
        // The tread row appears only when m_nTreadAsDia is nonzero, meaning a~s1~ was raised.
        if (m_nTreadAsDia == 0) return;
        strText.Format("\t\ta~s1~ = %s mm(钢筋保护层规范9.2.1，a~s1~由%s mm加大)\n", (LPCTSTR)ftos(m_dTreadAs),
                       (LPCTSTR)ftos(as1));
    } else {
        // This uses the same scheme-to-face mapping as WriteOffCover, and it skips the row when
        // that face's a~s~ was not raised.
        const int nFace = nScheme == 2 ? BEAM_FACE_UPPER : nScheme == 5 ? BEAM_FACE_LOWER : BEAM_FACE_SPAN;
        if (m_nBeamAsDia[nFace] == 0) return;
        strText.Format("\t\ta~s2~ = %s mm，h~0~ = %s mm(钢筋保护层规范9.2.1，a~s2~由%s mm加大)\n",
                       (LPCTSTR)ftos(m_dBeamAs[nFace]), (LPCTSTR)ftos(h3 - m_dBeamAs[nFace]), (LPCTSTR)ftos(as2));
    }
    StairWriteRow(r, strText);
}

void CBeamStairParam::WriteRaisedTreadAs(CWordObject* r) const {
    if (m_nTreadAsDia == 0) return;
    const int nDia = m_nTreadAsDia;
    CString strText;
    // Unlike the beam, the tread's rule also takes the user cover c. For d = 10, c~min~ = 15 and c
    // = 20 it gives 20 + 5 = 25 mm.
    strText.Format("\t\t纵筋⑥/⑦保护层(规范9.2.1)：a~s1~ = max(d,c~min~,c)+d/2 = max(%d,%s,%s)+%d/2 = %s mm > %s mm，"
                   "所以a~s1~加大为%s mm\n",
                   nDia, (LPCTSTR)ftos(CQeltConcrete::GetBarCover(strConcreteLevel, TRUE)), (LPCTSTR)ftos(m_dC), nDia,
                   (LPCTSTR)ftos(m_dTreadAs), (LPCTSTR)ftos(as1), (LPCTSTR)ftos(m_dTreadAs));
    StairWriteRow(r, strText);
}

// The serviceability verdicts do not speak for bars that fall short of their area or need more than
// their as: both reports end their results with these verdicts.
void CBeamStairParam::WriteShortfallVerdict(CWordObject* r) const {
    // Each verdict is written once for all schemes, separately from the per-scheme rows that
    // WriteShortfall and WriteOffCover give.
    if (HasShortSchemes()) StairWriteRow(r, "\t\t实配面积小于计算面积，不满足规范要求!\n", 6);
    if (HasSchemesOffCover()) StairWriteRow(r, "\t\t钢筋保护层不满足规范9.2.1，不满足规范要求!\n", 6);
}

void CBeamStairParam::WriteServiceability(CWordObject* r) {
    // The service loads start from the characteristic beam loads in Loads(), gk2 for the slope and
    // gk4 for the platform, not from the values recomputed in the report.
    const BeamStairLoads ld = Loads();
    const double L0 = BeamSpan();
    const BOOL bPlatform = nStairType != BEAM_STAIR_A;
    const double Pkl = ld.gk2, Pkl2 = ld.gk4;
    // q2 is one beam's live load: lv = 3.5 and w = 1200 give 2.1 kN/m, so Qk = Pkl + 2.1. With ψq
    // = 0.5, Qq = Pkl + 1.05.
    const double q2 = lv * w / 2000;
    const double Qk = Pkl + q2, Qq = Pkl + m_dWq * q2;
    // Without a platform the platform loads are 0, and CalSpanMoment gets them that way for type
    // A.
    const double Qk2 = bPlatform ? Pkl2 + q2 : 0, Qq2 = bPlatform ? Pkl2 + m_dWq * q2 : 0;
    const CString strPsiQ = ftos(m_dWq);
    const double Mk = CalSpanMoment(Qk, Qk2), Mq = CalSpanMoment(Qq, Qq2);

    r->WriteSectionTitle("六、跨中挠度验算：");
    BeamStairWriteFormat(r, 0,
                         "\t\tM~k~ --------  按荷载效应的标准组合计算的弯矩值\n\t\tM~q~ --------  按荷载效应的准永久组合计"
                         "算的弯矩值\n");
    BeamStairWriteFormat(r, 0,
                         "\t\t取准永久值系数 ψ~q~ = %s\n\t\t梯段梯梁标准荷载：Q~k~ =P~kl~＋q*W/2=%.2f＋%.2f*%.2f/2=%.2f "
                         "kN/m\n",
                         (LPCTSTR)strPsiQ, Pkl, lv, w / 1000, Qk);
    BeamStairWriteFormat(r, 0, "\t\t梯段梯梁准永久荷载：Q~q~ =P~kl~＋ψ~q~*q*W/2=%.2f＋%s*%.2f*%.2f/2=%.2f kN/m\n", Pkl,
                         (LPCTSTR)strPsiQ, lv, w / 1000, Qq);
    if (bPlatform) {
        BeamStairWriteFormat(r, 0, "\t\t平台梯梁标准荷载：Q~k~' =P~kl~'＋q*W/2=%.2f＋%.2f*%.2f/2=%.2f kN/m\n", Pkl2, lv,
                             w / 1000, Qk2);
        BeamStairWriteFormat(r, 0, "\t\t平台梯梁准永久荷载：Q~q~' =P~kl~'＋ψ~q~*q*W/2=%.2f＋%s*%.2f*%.2f/2=%.2f kN/m\n",
                             Pkl2, (LPCTSTR)strPsiQ, lv, w / 1000, Qq2);
    }
    BeamStairWriteFormat(r, 0, "\t(1)  挠度验算参数：\n\t\tM~k~ = %.2f kN·m\n\t\tM~q~ = %.2f kN·m\n", Mk, Mq);
    // EvaluateBeam works out the stiffness and crack values from Mk and Mq. It comes back invalid
    // when bars ① are missing.
    const BeamStairBeamCheck c = EvaluateBeam(Mk, Mq);
    // When invalid, the message is written under both the deflection and the crack headings so
    // that the section numbering stays intact. The beam crack flag is cleared.
    if (!c.bValid) {
        // Without bars ① there is no stiffness and no crack width to print.
        StairWriteRow(r, kNoBeamBars, 6);
        m_bBeamCrackOK = 0;
        r->WriteSectionTitle("七、梯梁裂缝宽度验算:");
        StairWriteRow(r, kNoBeamBars, 6);
    } else {
        BeamStairWriteFormat(r, 0,
                             "\t(2)  短期刚度B~s~与长期刚度B：\n\t\t按《混凝土结构设计规范》(GB 50010--2002)下列公式计算："
                             "\n\t\tψ ＝ 1.1－0.65*f~tk~/(ρ~te~*σ~sk~)\t\t\t\t\t\t\t\t(8.1.2－2)\n");
        BeamStairWriteFormat(r, 0,
                             "\t\tσ~sk~ = M~k~/(0.87*h~0~*A~S~)\t\t\t\t\t\t\t\t\t\t(8.1.3－3)\n\t\tρ~te~ = "
                             "(A~s~＋A~p~)/A~te~ \t\t\t\t\t\t\t\t\t\t\t(8.1.2－4)\n");
        BeamStairWriteFormat(r, 0,
                             "\t\tB~s~ = E~s~*A~s~*h~0~$2$/[1.15ψ＋0.2＋6*α~E~*ρ/(1＋3.5γ~f~')]\t\t\t(8.2.3－1)\n\t\tB = "
                             "M~k~/[M~q~*(θ－1)＋M~k~]*B~s~\t\t\t\t\t\t\t\t(8.2.2)\n");
        BeamStairWriteFormat(r, 0,
                             "\t\tσ~sk~ = M~k~/(0.87*h~0~*A~g~) = %.2f*10$6$/(0.87*%s*%.0f)  = %.2f N/mm$2$\n"
                             "\t\tρ~te~ = "
                             "A~g~/(0.5h~3~*b~3~) = %.0f/(0.5*%.0f*%.0f) = %.2f%% \n",
                             Mk, (LPCTSTR)ftos(c.dH0), c.dA1, c.dSigmaSk, c.dA1, h3, b3, 100 * c.dRhoTeRaw);
        // The raw ρ~te~ is printed first. ψ then uses the floored c.dRhoTe, so this note explains
        // why the two differ.
        if (c.dRhoTeRaw < 0.01) BeamStairWriteFormat(r, 0, "\t\tρ~te~ < 1%%，取ρ~te~ ＝1 %%\n");
        BeamStairWriteFormat(r, 0, "\t\tψ = 1.1－0.65*f~tk~/(ρ~te~*σ~sk~) = 1.1－0.65*%.2f/(%.2f%%*%.2f) = %.2f\n",
                             m_dFtk, 100 * c.dRhoTe, c.dSigmaSk, c.dPsiRaw);
        // ψ is printed raw and then clamped to 0.2 to 1.0. Bs uses the clamped c.dPsi.
        if (c.dPsiRaw < 0.2)
            BeamStairWriteFormat(r, 0, "\t\t当 ψ＜0.2 时，取ψ ＝ 0.2\n");
        else if (c.dPsiRaw > 1.0)
            BeamStairWriteFormat(r, 0, "\t\t当 ψ>1.0 时，取ψ ＝ 1.0\n");
        BeamStairWriteFormat(r, 0,
                             "\t\t钢筋弹性模量与混凝土模量的比值α~E~ = E~s~/E~c~ = %.2f\n\t\t受拉翼缘面积与腹板有效面积的"
                             "比值：γ~f~'＝ 0\n",
                             c.dAlphaE);
        BeamStairWriteFormat(r, 0, "\t\t纵向受拉钢筋配筋率 ρ = %.4f%%\n", 100 * c.dRho);
        // Es/1000 and h0/1000 put the printed terms in kN and m. Bs is held in N·mm², so /1e9
        // gives kN·m².
        BeamStairWriteFormat(r, 0,
                             "\t\tB~s~ = E~s~*A~g~*h~0~$2$/[1.15ψ＋0.2＋6*α~E~*ρ/(1＋3.5γ~f'~')]\n\t\t  = "
                             "%.0f*%.0f*%.2f$2$/[1.15*%.2f＋0.2＋6*%.2f*%.4f%%/(1＋3.5*0)]\n\t\t  = %.2f kN·m$2$\n",
                             m_dEs / 1000, c.dA1, c.dH0 / 1000, c.dPsi, c.dAlphaE, 100 * c.dRho, c.dBs / 1e9);
        // θ is fixed at 2.0 for no compression steel, so B = Mk/(Mq + Mk)·Bs. Mk = 40 and Mq = 30
        // give B = 0.571·Bs.
        BeamStairWriteFormat(r, 0,
                             "\t\t荷载长期作用对挠度增大的影响系数θ：当 ρ' = 0 时，θ = 2.0\n\t\tB = "
                             "M~k~/[M~q~*(θ－1)＋M~k~]*B~s~\n\t\t  = %.2f/[%.2f*(2－1)＋%.2f]*%.2f\n\t\t  = %.2f kN·m$2$\n",
                             Mk, Mq, Mk, c.dBs / 1e9, c.dB / 1e9);
        CString strLimit;
        strLimit.Format("1/%.0lf", BeamDeflectionDivisor(L0));
        // A zero or negative deflection prints a ratio of 0 instead of dividing L0 by it.
        if (XLKZHWY > 0)
            BeamStairWriteFormat(r, 0, "\t(3)  最大挠度：f = %.2f mm\n\t\t梯梁计算长度L~0~ = %.2fm\n\t\tf/L~0~ = 1/%.0f",
                                 XLKZHWY, L0 / 1000, L0 / XLKZHWY);
        else
            BeamStairWriteFormat(r, 0, "\t(3)  最大挠度：f = %.2f mm\n\t\t梯梁计算长度L~0~ = %.2fm\n\t\tf/L~0~ = 0",
                                 XLKZHWY, L0 / 1000);
        // The verdict is read from bPassed and compares with a limit of
        // 1/BeamDeflectionDivisor(L0). Neither is computed here.
        BeamStairWriteFormat(r, 0, bPassed == 1 ? " ≤ %s，满足要求。\n" : " ＞ %s，不满足要求！\n", (LPCTSTR)strLimit);

        r->WriteSectionTitle("七、梯梁裂缝宽度验算:");
        // Mid-span with bars ①, then each fixed end with its top bars (8.1.2 wherever the beam cracks).
        const BOOL bFixedEnds = IsFixedEnd(0) || IsFixedEnd(1);
        if (bFixedEnds) BeamStairWriteFormat(r, 0, "\t(1)  跨中（钢筋①）：\n");
        // The overall crack result starts from mid-span. Any fixed end that fails, or that has no
        // bars, turns it FALSE.
        BOOL bCrackOK = WriteBeamCrack(r, c, Mk, shpbar1_Dia);
        static const char* const kEndHeads[2] = {"\t(%d)  上端固定支座（钢筋②）：\n", "\t(%d)  下端固定支座（钢筋⑤）：\n"};
        static const char* const kNoEndBars[2] = {"\t\t未选定钢筋②(直径或根数为0)，无法验算\n",
                                                  "\t\t未选定钢筋⑤(直径或根数为0)，无法验算\n"};
        int nBlock = 2;
        for (int nSide = 0; nSide < 2; nSide++) {
            if (!IsFixedEnd(nSide)) continue;
            BeamStairWriteFormat(r, 0, kEndHeads[nSide], nBlock++);
            const BeamStairBeamCheck end = EvaluateFixedEnd(nSide);
            if (!end.bValid) {
                StairWriteRow(r, kNoEndBars[nSide], 6);
                bCrackOK = FALSE;
                continue;
            }
            const int nDia = nSide == 0 ? shpbar2_Dia : shpbar5_Dia;
            if (!WriteBeamCrack(r, end, FixedEndMoment(nSide), nDia)) bCrackOK = FALSE;
        }
        m_bBeamCrackOK = bCrackOK ? 1 : 0;
    }

    r->WriteSectionTitle("八、跨中挠度计算: ");
    // The slab's deflection and crack checks write their own text and return the flags kept in
    // m_bFlexOK and m_bCrackOK.
    m_bFlexOK = CalSlabFlexibility(r);
    r->WriteSectionTitle("九、裂缝宽度验算: ");
    m_bCrackOK = CalSlabCrackWidth(r);
}

BOOL CBeamStairParam::WriteBeamCrack(CWordObject* r, const BeamStairBeamCheck& c, double dMk, int nDia) const {
    // The whole working is built in one string and written as one row. The verdict follows as its
    // own line, with style 0 on a pass and 6 on a fail.
    CString s;
    s += "\t1.计算荷载效应\n";
    s.AppendFormat("\t\tMk = %.2lf\n", dMk);
    // C is the bar's a~s~ less half its diameter, so a~s~ = 35 with d = 20 gives 25 mm. When
    // StairCrackCover changes that value, the adjusted text is added, and c.dCover is what the
    // ω~max~ line uses.
    const double dCover = c.dBarsAs - nDia / 2.0;
    s.AppendFormat("\t2.C = a~s2~－d/2 = %s－%d/2 = %s mm\n", (LPCTSTR)ftos(c.dBarsAs), nDia, (LPCTSTR)ftos(dCover));
    if (StairCrackCover(dCover) != dCover) s.AppendFormat("\t\t%s mm\n", (LPCTSTR)StairCrackCoverText(dCover));
    s += "\t3.计算按荷载荷载效应的标准组合作用下，构件纵向受拉钢筋应力\n";
    s += "\t\tσ~s~~k~ = Mk/(0.87*h~0~*As)  (混凝土规范式 8.1.3－3)\n";
    s.AppendFormat("\t\t    = %.2lf×10$6$/(0.87*%s*%.0lf)\n", dMk, (LPCTSTR)ftos(c.dH0), c.dA1);
    s.AppendFormat("\t\t    = %.3lf N/mm$2$\n", c.dSigmaSk);
    s += "\t4.计算按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率\n";
    s.AppendFormat("\t\t矩形截面积: A~t~~e~ = 0.5*b3*h3 = 0.5*%.0lf*%.0lf= %.0lf mm$2$\n", b3, h3, 0.5 * b3 * h3);
    s += "\t\tρ~t~~e~ = As/A~t~~e~   (混凝土规范式 8.1.2－4)\n";
    s.AppendFormat("\t\t    = %.0lf/%.0lf\n", c.dA1, 0.5 * b3 * h3);
    s.AppendFormat("\t\t    = %.3lf%%\n", 100 * c.dRhoTeRaw);
    // This appends the 1% floor note when the raw ρ~te~ is below it, matching the floored value
    // used from here on.
    StairAddRhoTeFloor(s, c.dRhoTeRaw, "\t\t");
    s += "\t5.计算裂缝间纵向受拉钢筋应变不均匀系数ψ\n";
    s += "\t\tψ = 1.1-0.65*f~t~~k~/(ρ~t~~e~*σ~s~~k~)    (混凝土规范式 8.1.2－2)\n";
    s.AppendFormat("\t\t   = 1.1-0.65*%.2lf/(%.3lf%%*%.3lf)\n", m_dFtk, 100 * c.dRhoTe, c.dSigmaSk);
    s.AppendFormat("\t\t   = %.3lf\n", c.dPsiRaw);
    // This appends the bound note when ψ falls outside 0.2 to 1.0. The ω~max~ line uses the
    // clamped c.dPsi.
    StairAddPsiBound(s, c.dPsiRaw, "\t\t   ");
    s += "\t6.计算最大裂缝宽度\n";
    s.AppendFormat("\t\td~eq~ = d/ν~i~ = %d/%.1lf = %.2lf mm (%s)\n", nDia, c.dNuI, c.dDeq,
                   (LPCTSTR)CQeltSteelBar::GetSurface(strSteelLevel));
    s += "\t\tω~max~ =α~cr~*ψ*σ~sk~/E~S~*(1.9*C+0.08*d~eq~/ρ~te~) (混凝土规范式 8.1.2－1)\n";
    // α~cr~ is printed as a fixed 2.1. ω~max~ itself is taken from c.dWmax, not worked out here.
    s.AppendFormat("\t\t     = %.1lf*%.3lf*%.3lf/%.1lf×10$5$*(1.9*%.0lf+0.08*%.2lf/%.3lf%%)\n", 2.1, c.dPsi,
                   c.dSigmaSk, m_dEs * 1e-5, c.dCover, c.dDeq, 100 * c.dRhoTe);
    s.AppendFormat("\t\t     = %.4lf mm\n", c.dWmax);
    StairWriteRow(r, s);
    // A width exactly equal to m_dCrackWidth passes.
    const BOOL bOK = c.dWmax <= m_dCrackWidth;
    if (bOK)
        BeamStairWriteFormat(r, 0, "\t\t     ≤ %.2lf mm,满足规范要求\n", m_dCrackWidth);
    else
        BeamStairWriteFormat(r, 6, "\t\t     ＞ %.2lf mm,不满足规范要求\n", m_dCrackWidth);
    return bOK;
}
