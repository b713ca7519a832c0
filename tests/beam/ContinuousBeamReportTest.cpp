// The continuous beam's short and full reports, row by row, on beams worked by hand, and the four
// kinds of report picture against references made once and looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Printers.h"
#include "ReferencePicture.h"
#include "ReportRows.h"
#include "beam/ContinuousBeam.h"
#include "host/WordRow.h"
#include "render/Render.h"
#include "sibling/BeamRecords.h"

namespace {

CSteelSpan* MakeSpan(double dLength) {
    CSteelSpan* pSpan = new CSteelSpan;
    pSpan->m_dSpanLen = dLength;
    pSpan->m_dSecWidth = 250;
    pSpan->m_dSecHeight = 500;
    return pSpan;
}

// A back buffer of its own, as a page would attach.
void AttachBuffer(CContinuousBeam& beam) {
    CBitmap bitmap;
    bitmap.CreateBitmap(600, 150, 1, 32, nullptr);
    beam.m_Graph = CgraphTrans(&bitmap);
}

// Two spans of 6 m, both ends simply supported, 10 kN/m dead and 10 kN/m live on both:
// q = 1.2·10 + 1.4·10 = 26 kN/m; support 1: M = −qL²/8 = −117, V = ∓5qL/8 = ∓97.5; ends
// V = 3qL/8 = 58.5; spans: M = 9qL²/128 = 65.81 at 3L/8 from the end support.
// The design (α1 fc = 14.3, fy 210): support 1 would need 1305.87 in one row (h0 465), more than
// four 20 mm bars give (larger bars would leave less than 25 mm of cover at as 35), so two rows at
// h0 440: αs = 0.16904, As = 117e6/(210·0.90677·440) = 1396.39 on 4d16+4d14 (the other side
// 0.3 As = 418.92); mid-spans 705.39, elsewhere the minimum 0.45·1.43/210·250·500 = 383.04; each
// area beside its design moment. Support 1's crack width on its 4d16+4d14 (1420.00) under
// Mk = 20·6²/8 = 90: σsk = 165.57, ρte = 0.02272, ψ = 0.7527, c = 35 − 8 = 27, plain bars deq =
// 1808/(0.7·120) = 21.52, w = 2.1 ψ σsk/Es (1.9 c + 0.08 deq/ρte) = 0.1584 mm; the end supports
// have no moment. The mid-spans' serviceability and the stirrups are set by the test; the stirrups'
// governing section, the end of the larger shear 5qL/8 = 97.5 kN, needs no more than the minimum
// ratio (0.7 ft b h0 = 110.1 kN at h0 440).
void MakeTwoSpans(CContinuousBeam& beam) {
    beam.AddSpan(MakeSpan(6));
    beam.AddSpan(MakeSpan(6));
    beam.AddComStyle(BEAM_CASE_LIVE);
    for (int c = 0; c < 2; ++c) {
        beam.SetCurrentCom(c);
        for (int i = 0; i < 2; ++i) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
    }
    ASSERT_EQ(1, beam.Calculate());
    for (int r : {1, 3}) {
        SectionResult& mid = beam.m_ResultArr[r];
        mid.Deform = 0.0025;
        // Off mid-span by more than 0.05 l in span 1, less in span 2: a distance, then 跨中.
        mid.DeformAt = r == 1 ? 2.53 : 3.2;
        mid.Crack = 0.15;
        mid.StiDia = 2;  // 6 mm
        mid.StiInt = 150;
        beam.m_StirrupSetArr[r / 2]->m_dAreaPerMetre = 350;
    }
}

const char kTwoSpanForces[] = u8R"("\t\t1.\t弯矩图"
<picture>
"\t\t2.\t剪力图\n"
<picture>
"\t\t3.\t截面内力及配筋\n"
"\t\t0支座:\t "
"正弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 负弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 剪力\t58.50 kN,\t\n"
"\t\t\t\t 控制组合: 1.20恒+1.40活\n"
"\t\t\t\t 上钢筋: 4d12,\t 实际面积: 452.39 mm$2$, 计算面积: 383.04 mm$2$ (M=0.00kN*m, as=35.00mm)\n"
"\t\t\t\t 下钢筋: 4d12,\t 实际面积: 452.39 mm$2$, 计算面积: 383.04 mm$2$ (M=0.00kN*m, as=35.00mm)\n"
"\t\t\t\t 裂缝  0.000mm,\t 限值 0.300mm,\t 满足\n"
"\t\t1跨中:\t "
"正弯矩\t65.81 kN*m,\t\t位置:   2.25m\n"
"\t\t\t\t 负弯矩\t 0.00 kN*m,\t\t位置:   2.00m\n"
"\t\t\t\t 剪力\t97.50 kN,\t\t位置:   6.00m\n"
"\t\t\t\t 控制组合: 1.20恒+1.40活\n"
"\t\t\t\t 挠度 2.50mm(↓),\t\t位置： 2.53m\n"
"\t\t\t\t 挠度限值 l0/200 = 30.00mm (l0 = 6.00m),\t 满足\n"
"\t\t\t\t 裂缝  0.150mm,\t 限值 0.300mm,\t 满足\n"
"\t\t\t\t 上钢筋: 4d12,\t 实际面积: 452.39 mm$2$, 计算面积: 383.04 mm$2$ (M=0.00kN*m, as=35.00mm)\n"
"\t\t\t\t 下钢筋: 4d16,\t 实际面积: 804.25 mm$2$, 计算面积: 705.39 mm$2$ (M=65.81kN*m, as=35.00mm)\n"
"\t\t\t\t 箍筋: d6@150,\t 实际面积: 376.99 mm$2$/m, 计算面积: 350.00 mm$2$/m\n"
"\t\t\t\t 箍筋控制截面: 右端, V=97.50kN, 1.20恒+1.40活 (工况1+2), 式7.5.4-1, fyv=210N/mm$2$, 最小配箍率0.24ft/fyv控制\n"
"\t\t1支座:\t "
"正弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 负弯矩\t117.00 kN*m,\t\n"
"\t\t\t\t 剪力左\t-97.50 kN,\t\n\t\t\t\t 剪力右\t97.50 kN,\t\n"
"\t\t\t\t 控制组合: 1.20恒+1.40活\n"
"\t\t\t\t 上钢筋: 4d16+4d14,\t 实际面积: 1420.00 mm$2$, 计算面积: 1396.39 mm$2$ (M=-117.00kN*m, as=52.35mm)\n"
"\t\t\t\t 下钢筋: 4d12,\t 实际面积: 452.39 mm$2$, 计算面积: 418.92 mm$2$ (M=0.00kN*m, as=35.00mm)\n"
"\t\t\t\t 裂缝  0.159mm,\t 限值 0.300mm,\t 满足\n"
"\t\t2跨中:\t "
"正弯矩\t65.81 kN*m,\t\t位置:   3.75m\n"
"\t\t\t\t 负弯矩\t 0.00 kN*m,\t\t位置:   2.00m\n"
"\t\t\t\t 剪力\t97.50 kN,\t\t位置:   0.00m\n"
"\t\t\t\t 控制组合: 1.20恒+1.40活\n"
"\t\t\t\t 挠度 2.50mm(↓),\t\t位置： 跨中\n"
"\t\t\t\t 挠度限值 l0/200 = 30.00mm (l0 = 6.00m),\t 满足\n"
"\t\t\t\t 裂缝  0.150mm,\t 限值 0.300mm,\t 满足\n"
"\t\t\t\t 上钢筋: 4d12,\t 实际面积: 452.39 mm$2$, 计算面积: 383.04 mm$2$ (M=0.00kN*m, as=35.00mm)\n"
"\t\t\t\t 下钢筋: 4d16,\t 实际面积: 804.25 mm$2$, 计算面积: 705.39 mm$2$ (M=65.81kN*m, as=35.00mm)\n"
"\t\t\t\t 箍筋: d6@150,\t 实际面积: 376.99 mm$2$/m, 计算面积: 350.00 mm$2$/m\n"
"\t\t\t\t 箍筋控制截面: 左端, V=97.50kN, 1.20恒+1.40活 (工况1+2), 式7.5.4-1, fyv=210N/mm$2$, 最小配箍率0.24ft/fyv控制\n"
"\t\t2支座:\t "
"正弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 负弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 剪力\t-58.50 kN,\t\n"
"\t\t\t\t 控制组合: 1.20恒+1.40活\n"
"\t\t\t\t 上钢筋: 4d12,\t 实际面积: 452.39 mm$2$, 计算面积: 383.04 mm$2$ (M=0.00kN*m, as=35.00mm)\n"
"\t\t\t\t 下钢筋: 4d12,\t 实际面积: 452.39 mm$2$, 计算面积: 383.04 mm$2$ (M=0.00kN*m, as=35.00mm)\n"
"\t\t\t\t 裂缝  0.000mm,\t 限值 0.300mm,\t 满足\n"
)";

TEST(ContinuousBeamReport, TwoSpansWholeReports) {
    CContinuousBeam beam;
    AttachBuffer(beam);
    MakeTwoSpans(beam);
    ASSERT_TRUE(beam.BuildWordS());
    ASSERT_TRUE(beam.BuildWordC());
    EXPECT_EQ(std::string(u8R"("连续梁计算\n"
"一、\t构件编号: LL-1\n"
"二、\t几何尺寸\n"
<picture>
"三、\t荷载数据\n"
" 荷载工况1 (恒载):\n"
<picture>
" 荷载工况2 (活载):\n"
<picture>
"四、\t内力及配筋\n"
)") + kTwoSpanForces,
              ReportRows(beam.wordS));
    EXPECT_EQ(std::string(u8R"("连续梁计算\n"
"一、\t几何数据及计算参数\n"
<picture>
"\t构件编号: LL-1\n\t混凝土： C30\t\t主筋： HPB235\t\t箍筋： HPB235\n"
"\t保护层厚度as(mm)： 35.00\t\t指定主筋强度： 无\n"
"\t跨中弯矩调整系数：  1.00\t\t支座弯矩调整系数：  1.00\n"
"\t(说明：弯矩调整系数只影响配筋)\n"
"\t自动计算梁自重： 否\n"
"\t恒载系数：  1.20\t\t活载系数：  1.40\n"
"\t(恒载效应对截面有利时，其分项系数取1.0)\n"
"二、\t荷载数据\n"
" 荷载工况1 (恒载):\n"
<picture>
" 荷载工况2 (活载):\n"
<picture>
"三、\t内力及配筋\n"
)") + kTwoSpanForces,
              ReportRows(beam.wordC));
    // The load pictures leave the last case current.
    EXPECT_EQ(1, beam.GetCurrentCom());
}

// A 2 m cantilever (free left end) with 20 kN dead at its tip, then a 6 m span simply supported at
// the right with 10 kN/m dead and 5 kN/m live. The cantilever carries dead load only: the
// permanent-governed combination gives support 1 M = −1.35·20·2 = −54 and its shear −27. The span
// under 1.2·10 + 1.4·5 = 19 kN/m (the page's combination; 1.35·10 + 0.98·5 = 18.4 with the root's
// −54 gives V = 64.2 and at most 58.0): M(x) = −48 + 65x − 9.5x², largest 63.18 at 3.42 (of the
// 0.01 m grid), V = 65 at the left, 65 − 19·6 = −49 at the right; each section names the combination
// of its values. The cantilever has no sagging moment (0, first at its start); in its middle third
// M = −27x reaches −36 at 1.33 m.
TEST(ContinuousBeamReport, CantileverSettingsAndMissingBars) {
    CContinuousBeam beam;
    AttachBuffer(beam);
    beam.strNumber = "KL-3";
    beam.m_strConLevel = "C25";
    beam.m_strMainReinLv = "HRB335";
    beam.m_strHoopReinLv = "HRB335";
    beam.m_ProtectAs = 40;
    beam.m_IntensionCheck = 1;
    beam.m_StlIntension = 300;
    beam.m_MidModulus = 0.9;
    beam.m_TipModulus = 1.1;
    beam.m_nLeftSupport = BEAM_END_FREE;
    beam.AddSpan(MakeSpan(2));
    beam.AddSpan(MakeSpan(6));
    beam.AddComStyle(BEAM_CASE_LIVE);
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{20, 0});
    beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
    beam.SetCurrentCom(1);
    beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, 5.0);
    ASSERT_EQ(1, beam.Calculate());
    // Bars as an engineer would pick them: 3D16 top, 2D14 bottom everywhere; none at the bottom of
    // the second span, whose serviceability then prints no figure.
    for (int r = 0; r < beam.m_ResultArr.GetSize(); ++r) {
        SectionResult& result = beam.m_ResultArr[r];
        result.m_bInitTopBar = result.m_bInitBotBar = 1;
        result.TopBar = {2, 0, 3, 0};
        result.BotBar = {1, 0, 2, 0};
        result.TopMainArea = 500;
        result.BotMainArea = 250;
    }
    // The checks with these bars: support 1 under Mk = 20 · 2 = 40 kN·m on 3D16 (603.19), h0 =
    // 500 − 40 = 460, C25 (ftk 1.78): σsk = 165.70, ρte = 0.01 (0.00965 below it), ψ = 0.402,
    // c = 40 − 8 = 32: w = 2.1 ψ σsk/Es (1.9 c + 0.08 · 16/ρte) = 0.132 mm. The cantilever's own
    // figures are then set by the test. Each required area is printed with its design moment, the
// factors applied: the cantilever's middle −36 · 0.9, support 1's −54 · 1.1.
    beam.CheckServiceability();
    SectionResult& cantilever = beam.m_ResultArr[1];
    cantilever.Deform = -0.00512;
    cantilever.DeformAt = 0;  // the free end
    cantilever.Crack = 0.21;
    cantilever.m_bInitStiBar = 0;
    SectionResult& span = beam.m_ResultArr[3];
    span.m_bInitBotBar = 0;
    span.m_bInitStiBar = 1;
    span.StiDia = 3;  // 8 mm
    span.StiInt = 200;
    beam.m_StirrupSetArr[1]->m_dAreaPerMetre = 300;
    beam.m_CalBeamWeightCheck = 1;  // printed only
    ASSERT_TRUE(beam.BuildWordC());
    EXPECT_EQ(std::string(u8R"("连续梁计算\n"
"一、\t几何数据及计算参数\n"
<picture>
"\t构件编号: KL-3\n\t混凝土： C25\t\t主筋： HRB335\t\t箍筋： HRB335\n"
"\t保护层厚度as(mm)： 40.00\t\t指定主筋强度：  300.00N/mm$2$\n"
"\t跨中弯矩调整系数：  0.90\t\t支座弯矩调整系数：  1.10\n"
"\t(说明：弯矩调整系数只影响配筋)\n"
"\t自动计算梁自重： 是\n"
"\t恒载系数：  1.20\t\t活载系数：  1.40\n"
"\t(恒载效应对截面有利时，其分项系数取1.0)\n"
"二、\t荷载数据\n"
" 荷载工况1 (恒载):\n"
<picture>
" 荷载工况2 (活载):\n"
<picture>
"三、\t内力及配筋\n"
"\t\t1.\t弯矩图"
<picture>
"\t\t2.\t剪力图\n"
<picture>
"\t\t3.\t截面内力及配筋\n"
"\t\t0支座:\t "
"正弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 负弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 剪力\t-27.00 kN,\t\n"
"\t\t\t\t 控制组合: 1.35恒+0.98活\n"
"\t\t\t\t 上钢筋: 3D16,\t 实际面积: 603.19 mm$2$, 构造配筋 (as=40.00mm)\n"
"\t\t\t\t 下钢筋: 2D14,\t 实际面积: 307.88 mm$2$, 构造配筋 (as=40.00mm)\n"
"\t\t1跨中:\t "
"正弯矩\t 0.00 kN*m,\t\t位置:   0.00m\n"
"\t\t\t\t 负弯矩\t36.00 kN*m,\t\t位置:   1.33m\n"
"\t\t\t\t 剪力\t27.00 kN,\t\t位置:   0.00m\n"
"\t\t\t\t 控制组合: 1.35恒+0.98活\n"
"\t\t\t\t 挠度 5.12mm(↑),\t\t位置： 0.00m\n"
"\t\t\t\t 挠度限值 l0/200 = 20.00mm (l0 = 4.00m),\t 满足\n"
"\t\t\t\t 裂缝  0.210mm,\t 限值 0.300mm,\t 满足\n"
"\t\t\t\t 上钢筋: 3D16,\t 实际面积: 603.19 mm$2$, 计算面积: 500.00 mm$2$ (M=-32.40kN*m, as=40.00mm)\n"
"\t\t\t\t 下钢筋: 2D14,\t 实际面积: 307.88 mm$2$, 计算面积: 250.00 mm$2$ (M=0.00kN*m, as=40.00mm)\n"
"\t\t\t\t 箍筋:   无钢筋方案\n"
"\t\t1支座:\t "
"正弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 负弯矩\t54.00 kN*m,\t\n"
"\t\t\t\t 剪力左\t-27.00 kN,\t\n\t\t\t\t 剪力右\t65.00 kN,\t\n"
"\t\t\t\t 控制组合: 负弯矩 1.35恒+0.98活, 剪力左 1.35恒+0.98活, 剪力右 1.20恒+1.40活\n"
"\t\t\t\t 上钢筋: 3D16,\t 实际面积: 603.19 mm$2$, 计算面积: 500.00 mm$2$ (M=-59.40kN*m, as=40.00mm)\n"
"\t\t\t\t 下钢筋: 2D14,\t 实际面积: 307.88 mm$2$, 计算面积: 250.00 mm$2$ (M=0.00kN*m, as=40.00mm)\n"
"\t\t\t\t 裂缝  0.132mm,\t 限值 0.300mm,\t 满足\n"
"\t\t2跨中:\t "
"正弯矩\t63.18 kN*m,\t\t位置:   3.42m\n"
"\t\t\t\t 负弯矩\t 0.00 kN*m,\t\t位置:   2.00m\n"
"\t\t\t\t 剪力\t65.00 kN,\t\t位置:   0.00m\n"
"\t\t\t\t 控制组合: 1.20恒+1.40活\n"
"\t\t\t\t 挠度 —\t(未配筋)\n"
"\t\t\t\t 裂缝 —\t(未配筋)\n"
"\t\t\t\t 上钢筋: 3D16,\t 实际面积: 603.19 mm$2$, 计算面积: 500.00 mm$2$ (M=0.00kN*m, as=40.00mm)\n"
"\t\t\t\t 下钢筋: 无钢筋方案\n"
"\t\t\t\t 箍筋: D8@200,\t 实际面积: 502.65 mm$2$/m, 计算面积: 300.00 mm$2$/m\n"
"\t\t\t\t 箍筋控制截面: 左端, V=65.00kN, 1.20恒+1.40活 (工况1+2), 式7.5.4-1, fyv=300N/mm$2$, 最小配箍率0.24ft/fyv控制\n"
"\t\t2支座:\t "
"正弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 负弯矩\t 0.00 kN*m,\t\n"
"\t\t\t\t 剪力\t-49.00 kN,\t\n"
"\t\t\t\t 控制组合: 1.20恒+1.40活\n"
"\t\t\t\t 上钢筋: 3D16,\t 实际面积: 603.19 mm$2$, 计算面积: 500.00 mm$2$ (M=0.00kN*m, as=40.00mm)\n"
"\t\t\t\t 下钢筋: 2D14,\t 实际面积: 307.88 mm$2$, 计算面积: 250.00 mm$2$ (M=0.00kN*m, as=40.00mm)\n"
"\t\t\t\t 裂缝  0.000mm,\t 限值 0.300mm,\t 满足\n"
)"),
              ReportRows(beam.wordC));
}

// Without a back buffer (no page has attached one) the reports have no picture rows and lose no text.
// Bars the engineer picks on the result page in place of the design's are checked as they lie
// under the design's moment, with the design's as and the bars' own rows, and a face that fails
// says so. One simple span, self-weight off, dead load only (1.35 governs):
// - 6 m, 300 × 500, C30, HRB400, 60 kN/m: the lists' 6f20+6f20 (3769.91, rows at 35 and 80, centroid
//   57.5) over 3f20 (942.48): x = 360·(3769.91 − 942.48)/(14.3·300) = 237.3 > ξb h0 =
//   0.51765·442.5 = 229.1 (ξb = 0.8/(1 + 360/(2·10⁵·0.0033))).
// - 4.94 m, 200 × 300, C50, HRB400, as 70, 24.68 kN/m (M = 1.35·24.68·4.94²/8 = 101.63): 2f25+2f25
//   (rows at 70 and 120, centroid 95) over 2f20 at 70: x = 360·(1963.50 − 628.32)/(23.1·200) = 104.0
//   < 2a′ = 140, so Mu = 360·1963.50·(205 − 70) = 95.43 kN·m (7.2.5) < 101.63.
// - The 6 m span with its top face left without bars, the bottom a single section (M = 1.35·60·6²/8 =
//   364.50): 6f20+6f20 alone, x = 360·3769.91/(14.3·300) = 316.4 > 229.1; 3f20+3f20 (1884.96, centroid
//   57.5), x = 158.18 and Mu = 360·1884.96·(442.5 − 79.09) = 246.60 kN·m < 364.50.
TEST(ContinuousBeamReport, ChosenBarsThatFailTheirMomentSaySo) {
    const struct {
        double L, b, h, as, q;
        const char *concrete;
        CBarScheme bottom, top;
        BOOL bTopBars;
        const char* row;
    } cases[] = {
        {6, 300, 500, 35, 60, "C30", {4, 4, 6, 6}, {4, 0, 3, 0}, TRUE,
         u8R"("\t\t\t\t 下钢筋受弯: x=237.3mm > ξb·h0=229.1mm (GB 50010-2002 7.2.1), 不满足\n")"},
        {4.94, 200, 300, 70, 24.68, "C50", {6, 6, 2, 2}, {4, 0, 2, 0}, TRUE,
         u8R"("\t\t\t\t 下钢筋受弯: Mu=95.43kN*m < M=101.63kN*m (GB 50010-2002 7.2.1、7.2.5), 不满足\n")"},
        {6, 300, 500, 35, 60, "C30", {4, 4, 6, 6}, {4, 0, 3, 0}, FALSE,
         u8R"("\t\t\t\t 下钢筋受弯: x=316.4mm > ξb·h0=229.1mm (GB 50010-2002 7.2.1), 不满足\n")"},
        {6, 300, 500, 35, 60, "C30", {4, 4, 3, 3}, {4, 0, 3, 0}, FALSE,
         u8R"("\t\t\t\t 下钢筋受弯: Mu=246.60kN*m < M=364.50kN*m (GB 50010-2002 7.2.1、7.2.5), 不满足\n")"},
    };
    for (const auto& c : cases) {
        CContinuousBeam beam;
        beam.m_strConLevel = c.concrete;
        beam.m_strMainReinLv = "HRB400";
        beam.m_ProtectAs = c.as;
        CSteelSpan* pSpan = MakeSpan(c.L);
        pSpan->m_dSecWidth = c.b;
        pSpan->m_dSecHeight = c.h;
        beam.AddSpan(pSpan);
        beam.SetCurrentCom(0);
        pSpan->AddSpanLoad(BEAM_LOAD_UNIFORM, c.q);
        ASSERT_EQ(1, beam.Calculate());
        // The design's own bars hold: no such row.
        ASSERT_TRUE(beam.BuildWordC());
        EXPECT_EQ(std::string::npos, ReportRows(beam.wordC).find(u8"受弯: ")) << c.row;
        SectionResult& mid = beam.m_ResultArr[1];
        mid.BotBar = c.bottom;
        mid.TopBar = c.top;
        mid.m_bInitTopBar = c.bTopBars;
        ASSERT_TRUE(beam.BuildWordC());
        EXPECT_NE(std::string::npos, ReportRows(beam.wordC).find(c.row)) << ReportRows(beam.wordC);
    }
}

TEST(ContinuousBeamReport, NoBufferNoPictures) {
    CContinuousBeam beam;
    MakeTwoSpans(beam);
    ASSERT_TRUE(beam.BuildWordS());
    EXPECT_EQ(std::string::npos, ReportRows(beam.wordS).find("<picture>"));
    EXPECT_NE(std::string::npos, ReportRows(beam.wordS).find(u8"\"\\t\\t\\t\\t 负弯矩\\t117.00 kN*m,\\t\\n\""));
}

// A combination names the live load only where a live case is in it. One span of 6 m, 10 kN/m
// dead, with or without 10 kN/m live in a case of its own: dead only, 1.35 G governs (V = 1.35 · 10
// · 3 = 40.5 kN at the ends); with the live case 1.2 G + 1.4 Q (V = 26 · 3 = 78 kN).
TEST(ContinuousBeamReport, ACombinationWithoutLiveLoadNamesTheDeadLoadOnly) {
    const struct {
        BOOL bLive;
        const char *pszCombination, *pszStirrups;
    } cases[] = {
        {FALSE, u8"控制组合: 1.35恒\\n", u8"V=40.50kN, 1.35恒 (工况1),"},
        {TRUE, u8"控制组合: 1.20恒+1.40活\\n", u8"V=78.00kN, 1.20恒+1.40活 (工况1+2),"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bLive);
        CContinuousBeam beam;
        beam.AddSpan(MakeSpan(6));
        if (c.bLive) beam.AddComStyle(BEAM_CASE_LIVE);
        for (int k = 0; k < (c.bLive ? 2 : 1); ++k) {
            beam.SetCurrentCom(k);
            beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
        }
        ASSERT_EQ(1, beam.Calculate());
        ASSERT_TRUE(beam.BuildWordC());
        ASSERT_TRUE(beam.BuildWordS());
        const std::string strFull = ReportRows(beam.wordC), strShort = ReportRows(beam.wordS);
        EXPECT_NE(std::string::npos, strFull.find(c.pszCombination)) << strFull;
        EXPECT_NE(std::string::npos, strShort.find(c.pszCombination)) << strShort;
        EXPECT_NE(std::string::npos, strFull.find(c.pszStirrups)) << strFull;
    }
}

std::vector<std::string> Pictures(const CWordObject& report) {
    std::vector<std::string> pictures;
    for (int r = 0; r < report.GetRowCount(); ++r)
        if (report.GetRow(r)->GetKind() == CWordRow::kindPicture) {
            const std::vector<unsigned char>& png = report.GetRow(r)->GetPng();
            pictures.emplace_back(png.begin(), png.end());
        }
    return pictures;
}

// The short report's pictures of a beam with a fixed left end and every load kind in its live
// case: geometry, the two load cases, moments and shears.
TEST(ContinuousBeamReport, PicturesMatchTheirReferences) {
    CContinuousBeam beam;
    AttachBuffer(beam);
    beam.AddSpan(MakeSpan(6));
    beam.AddSpan(MakeSpan(6));
    beam.AddComStyle(BEAM_CASE_LIVE);
    beam.m_nLeftSupport = BEAM_END_FIXED;
    beam.SetCurrentCom(0);
    for (int i = 0; i < 2; ++i) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
    beam.SetCurrentCom(1);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{30, 2});
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_MOMENT, NormalLoad{15, 4});
    beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_TRIANGLE, 8.0);
    beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_TRAPEZOID, NormalLoad{5, 1.5});
    beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_PARTIAL, AnyLoad{-5, 10, 1, 3});
    ASSERT_EQ(1, beam.Calculate());
    ASSERT_TRUE(beam.BuildWordS());
    const std::vector<std::string> pictures = Pictures(beam.wordS);
    const char* names[] = {"geometry", "dead-loads", "live-loads", "moments", "shears"};
    ASSERT_EQ(5u, pictures.size());
    for (size_t k = 0; k < pictures.size(); ++k)
        EXPECT_TRUE(qelt::test::MatchesReferencePicture(
            pictures[k], std::string(QELT_PICTURES) + "/continuous-beam-" + names[k] + ".png"));
}

// The input page's picture: black, the first span yellow, supports of a free left end and a fixed
// right end, and the current case's loads.
TEST(ContinuousBeamPicture, InputPictureMatchesItsReference) {
    CContinuousBeam beam;
    AttachBuffer(beam);
    beam.AddSpan(MakeSpan(2));
    beam.AddSpan(MakeSpan(6));
    beam.AddSpan(MakeSpan(5));
    beam.m_nLeftSupport = BEAM_END_FREE;
    beam.m_nRightSupport = BEAM_END_FIXED;
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{20, 0});
    beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
    beam.getSpan(2)->AddSpanLoad(BEAM_LOAD_TRAPEZOID, NormalLoad{8, 1.5});
    beam.m_nSelSpan = 0;
    beam.DrawInputBeam();
    EXPECT_EQ(0u, beam.m_Graph.GetBkColor());
    EXPECT_TRUE(qelt::test::MatchesReferencePicture(qelt::render::BitmapToPng(beam.m_Graph.ExportPic()),
                                                    std::string(QELT_PICTURES) + "/continuous-beam-input.png"));
}

}  // namespace
