// Main-bar design of the continuous beam's sections, against areas and schemes worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Printers.h"
#include "ReportRows.h"
#include "beam/ContinuousBeam.h"
#include "beam/SectionBar.h"
#include "sibling/BeamRecords.h"

namespace {

// 300 × 500, as 35, C30 (α1 fc = 14.3), HRB335 (fy 300, Es 2.0e5): h0 = 465, ρmin = 0.45 · 1.43/300,
// ξb = 0.8/(1 + 300/(2.0e5 · 0.0033)) = 0.550, αs,max = ξb (1 − 0.5 ξb) = 0.39875.
CSectionBar MakeBar(int b = 300) { return CSectionBar(500, b, "C30", "HRB335", 35, 0, 0); }

const double kAsMin = 0.45 * 1.43 / 300 * 300 * 500;  // 321.75

TEST(SectionBar, RequiredAreas) {
    struct Case {
        const char* pszName;
        double M;  // N·mm
        double dAs, dAsPrime;
    } cases[] = {
        // αs = M/(α1 fc b h0²) = 0.16171, γs = 0.91127: single reinforcement; the other side 0.3 As.
        {"single", 150e6, 1179.962, 0.3 * 1179.962},
        // No moment: the minimum at both sides.
        {"zero", 0, kAsMin, kAsMin},
        // αs = 0.22639, γs = 0.86987.
        {"larger", 210e6, 1730.572, 0.3 * 1730.572},
    };
    CSectionBar bar = MakeBar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        double dAs = 0, dAsPrime = 0;
        bar.CalcAs(c.M, TRUE, TRUE, dAs, dAsPrime);
        EXPECT_NEAR(c.dAs, dAs, 0.01 * c.dAs / 100 + 0.01);
        EXPECT_NEAR(c.dAsPrime, dAsPrime, 0.01 * c.dAsPrime / 100 + 0.01);
    }
}

// The minimum ratio 45 ft/fy takes the bars' own strength where it lies below the grade's: 300 × 500,
// C30, HRB335 (300) at an own 150 N/mm² gives 0.45 · 1.43/150 · 300 · 500 = 643.5 mm², not 321.75;
// an own 400 keeps the grade's 321.75.
TEST(SectionBar, MinimumRatioWithTheBarsOwnStrength) {
    const struct {
        double fy, dAsMin;
    } cases[] = {{150, 643.5}, {400, kAsMin}};
    for (const auto& c : cases) {
        double dAs = 0, dAsPrime = 0;
        CSectionBar(500, 300, "C30", "HRB335", 35, 1, c.fy).CalcAs(0, TRUE, TRUE, dAs, dAsPrime);
        EXPECT_NEAR(c.dAsMin, dAs, 1e-9) << c.fy;
        EXPECT_NEAR(c.dAsMin, dAsPrime, 1e-9) << c.fy;
    }
}

// M = 450 kN·m: αs = 0.48508 beyond αs,max = 0.39875, so As′ = (M − αs,max α1 fc b h0²)/(f′y (h0 − 35))
// = 621.07 and As = (ξb α1 fc b h0 + f′y As′)/fy = 4278.29.
TEST(SectionBar, DoubleReinforcement) {
    const double fc = 14.3, h0 = 465, M = 450e6;
    const double dAsPrime = (M - 0.39875 * fc * 300 * h0 * h0) / (300 * (h0 - 35));
    const double dAs = 0.55 * fc * 300 * h0 / 300 + dAsPrime;
    double dGotAs = 0, dGotPrime = 0;
    MakeBar().CalcAs(M, TRUE, TRUE, dGotAs, dGotPrime);
    EXPECT_NEAR(dAs, dGotAs, 1e-6);
    EXPECT_NEAR(4278.29, dGotAs, 0.01);
    // As′ = 621.07 falls below 0.3 As and is raised to it.
    EXPECT_NEAR(0.3 * dAs, dGotPrime, 1e-6);
    EXPECT_LT(dAsPrime, 0.3 * dAs);
}

// Bars in a row with their centres as from the sides and 10.2.1's clear spacing: max(d, 25) at the
// bottom, max(1.5d, 30) at the top; at most 6 (5 below 300 wide, 4 of 16 mm and less).
TEST(SectionBar, BarsPerRow) {
    struct Case {
        int b, d;
        BOOL bTop;
        double as;
        int n;
    } cases[] = {
        {300, 20, FALSE, 35, 6},  // ⌊230/45⌋ + 1
        {250, 20, FALSE, 35, 5},  // narrower than 300: at most 5
        {300, 16, FALSE, 35, 4},  // 16 mm and less: at most 4
        {300, 20, TRUE, 35, 5},   // ⌊230/50⌋ + 1
        {300, 25, TRUE, 37.5, 4},  // 1.5d = 37.5: ⌊225/62.5⌋ + 1 (30 mm would give 5)
        {250, 25, TRUE, 38, 3},   // ⌊174/62.5⌋ + 1: four would be 33 mm apart
        {300, 40, FALSE, 60, 3},  // ⌊180/80⌋ + 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " " << c.d << " " << c.bTop);
        EXPECT_EQ(c.n, MakeBar(c.b).BarsPerRow(c.d, c.bTop, c.as));
    }
}

CString Texts(const PtrVectorList<CBarScheme*>& list) {
    CString strTexts;
    for (auto* node = list.m_Head.m_pNext; node; node = node->m_pNext) strTexts += node->m_Value->GetText("HRB335") + " ";
    return strTexts;
}

// M = 150 kN·m: bottom As = 1180.0 in one row at 25 mm clear; a count must lie in (As, 1.25 As] =
// (1180.0, 1474.95]: 5 of 18 mm (1272), 4 of 20 (1257); bars of 22 mm and more would leave less
// than c = 25 mm of cover at as 35 (35 − 11 = 24). Top 0.3 As = 354.0 at 30 mm: 2 of 16 (402) comes
// first.
TEST(SectionBar, OneMomentDesignListsSmallestFirst) {
    SectionDesign design;
    MakeBar().DesignBothSigns(design, 150, 0);
    EXPECT_EQ(SECTION_ONE_ROW, design.m_nBotCode);
    EXPECT_EQ(SECTION_ONE_ROW, design.m_nTopCode);
    EXPECT_NEAR(1179.962, design.m_dBotArea, 0.01);
    EXPECT_NEAR(353.988, design.m_dTopArea, 0.01);
    EXPECT_EQ(35, design.m_dBotAs);
    EXPECT_EQ(CString("5D18 4D20 "), Texts(design.m_BotList));
    EXPECT_EQ(CString("2D16 "), Texts(design.m_TopList).Left(5));
    // At as 60 (h0 = 440, As = 1262.9, up to 1578.6) bars up to 40 mm keep their cover.
    CSectionBar(500, 300, "C30", "HRB335", 60, 0, 0).DesignBothSigns(design, 150, 0);
    EXPECT_EQ(60, design.m_dBotAs);
    EXPECT_EQ(CString("5D18 5D20 4D22 3D25 2D30 "), Texts(design.m_BotList));
}

// At as 60, where every bar keeps its cover: more than a full row can give (3 of 36 mm: 3054; 3 of
// 40: 3770) and more than two full rows (2 × 3 of 40 mm: 7540): no scheme; nor at any as.
TEST(SectionBar, AnAreaBeyondEveryRowIsTooSmall) {
    PtrVectorList<CBarScheme*> oneRow, twoRows;
    CSectionBar bar = MakeBar();
    EXPECT_EQ(SECTION_TOO_SMALL, bar.ListSingleRow(FALSE, 3800, 60, oneRow));
    EXPECT_EQ(SECTION_TOO_SMALL, bar.ListTwoRows(FALSE, 7600, 60, twoRows));
    EXPECT_EQ(0, oneRow.GetCount() + twoRows.GetCount());
    SectionDesign design;
    bar.DesignBothSigns(design, 1000, 0);
    EXPECT_EQ(SECTION_TOO_SMALL, design.m_nBotCode);
    EXPECT_EQ(0, design.m_BotList.GetCount());
}

// Two equal spans of 6 m, simply supported ends, 40 kN/m dead load: support moment
// −1.35 · 40 · 6²/8 = −243 kN·m (dead load alone: the permanent-governed combination); with the
// support factor 0.8 the design takes −194.4 kN·m: one row would need 1581.66 (αs = 0.20957), more
// than 5 of 20 mm give (1570.8; larger bars would leave less than 25 mm of cover at as 35), so two
// rows at h0 = 440: αs = 0.23407, γs = 0.86465, top As = 1703.27, the first scheme 5 of 18 mm over
// 4 of 12 (1724.7, their centroid 10.5 mm in from the first row's), bottom 0.3 As = 510.98.
TEST(ContinuousBeamDesign, SupportMomentScaledByTheFactor) {
    CContinuousBeam beam;
    for (int i = 0; i < 2; ++i) {
        CSteelSpan* pSpan = new CSteelSpan;
        pSpan->m_dSpanLen = 6;
        pSpan->m_dSecWidth = 300;
        pSpan->m_dSecHeight = 500;
        beam.AddSpan(pSpan);
    }
    beam.SetCurrentCom(0);
    for (int i = 0; i < 2; ++i) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 40.0);
    beam.m_strMainReinLv = "HRB335";
    beam.m_strHoopReinLv = "HRB400";
    beam.m_TipModulus = 0.8;
    ASSERT_EQ(1, beam.Calculate());
    EXPECT_NEAR(-243, beam.getSpan(0)->getNegMoment(600), 1e-6);
    ASSERT_EQ(5, beam.m_ResultArr.GetSize());
    ASSERT_EQ(3, beam.m_TipDesignArr.GetSize());
    ASSERT_EQ(2, beam.m_MidDesignArr.GetSize());
    const SectionResult& support = beam.m_ResultArr[2];
    EXPECT_EQ(1, support.m_bInitTopBar);
    EXPECT_NEAR(1703.27, support.TopMainArea, 0.01);
    EXPECT_EQ(CString("5D18+4D12"), support.TopBar.GetText("HRB335"));
    EXPECT_EQ(1, support.m_bInitBotBar);
    EXPECT_NEAR(0.3 * 1703.27, support.BotMainArea, 0.01);
    // The simply supported ends have no moment: the minimum area at both sides.
    for (int r : {0, 4}) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(kAsMin, beam.m_ResultArr[r].TopMainArea, 1e-9);
        EXPECT_NEAR(kAsMin, beam.m_ResultArr[r].BotMainArea, 1e-9);
    }
    for (int r = 0; r < 5; ++r) EXPECT_EQ(CString("HRB400"), beam.m_ResultArr[r].StiGrade);
}

CSteelSpan* NewSpan(double L, double b, double h) {
    CSteelSpan* pSpan = new CSteelSpan;
    pSpan->m_dSpanLen = L;
    pSpan->m_dSecWidth = b;
    pSpan->m_dSecHeight = h;
    return pSpan;
}

// Two spans of 6 m, 300 × 500 and 300 × 800, 40 kN/m dead on both: support 1 carries
// −1.35 · 40 · 6²/8 = −243 kN·m whatever the spans' stiffnesses (equal spans, equal loads). It is
// designed with the shallower face: C30, HRB400; one row at h0 = 465 would need 1717.91 mm², more
// than 5 of 20 mm (the largest bars with 25 mm of cover at as 35) give, so two rows at h0 = 440:
// αs = 243e6/(14.3 · 300 · 440²) = 0.29258, γs = 0.82204, As = 243e6/(360 · 440 · 0.82204) =
// 1866.20 mm² (the 800-deep section would need about 1150). A narrower second span (250 × 800)
// gives the support its width as well.
TEST(ContinuousBeamDesign, ASupportTakesTheLessFavourableSection) {
    struct Case {
        double b2, h2;
        double b, h;  // the support's section
        double dTopArea;
    } cases[] = {{300, 800, 300, 500, 1866.20}, {250, 800, 250, 500, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b2);
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.AddSpan(NewSpan(6, 300, 500));
        beam.AddSpan(NewSpan(6, c.b2, c.h2));
        beam.SetCurrentCom(0);
        for (int i = 0; i < 2; ++i) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 40.0);
        beam.Calculate();
        EXPECT_NEAR(-243, beam.getSpan(0)->getNegMoment(600), 1e-6);
        double b = 0, h = 0;
        ASSERT_TRUE(beam.GetRecordSection(2, b, h));
        EXPECT_EQ(c.b, b);
        EXPECT_EQ(c.h, h);
        // The mid-spans and the end supports keep their own spans' sections.
        ASSERT_TRUE(beam.GetRecordSection(3, b, h));
        EXPECT_EQ(c.b2, b);
        EXPECT_EQ(c.h2, h);
        ASSERT_TRUE(beam.GetRecordSection(4, b, h));
        EXPECT_EQ(c.h2, h);
        ASSERT_TRUE(beam.GetRecordSection(0, b, h));
        EXPECT_EQ(500, h);
        if (c.dTopArea > 0) {
            EXPECT_NEAR(c.dTopArea, beam.m_ResultArr[2].TopMainArea, 0.01);
            EXPECT_GE(beam.m_ResultArr[2].TopBar.GetArea(), c.dTopArea);
        }
    }
}

// The support's bars run into both spans: 9.5.1's least ratio on the larger of them. Two spans of 6 m,
// 300 × 500 and 200 × 800, C30, HRB335 (ρmin = 0.45 · 1.43/300 = 0.2145 %), 5 kN/m dead on both:
// support 1 carries 1.35 · 5 · 6²/8 = 30.375 kN·m, which the 200 × 500 section it is designed with
// needs 223.37 mm² for (h0 465, αs = 0.04913); the 200 × 800 span beside it needs
// 0.2145 % · 200 · 800 = 343.20 mm² at least (its own 300 × 500 neighbour 321.75).
TEST(ContinuousBeamDesign, ASupportTakesTheLeastRatioOfTheLargerSection) {
    CContinuousBeam beam;
    beam.m_strMainReinLv = "HRB335";
    beam.AddSpan(NewSpan(6, 300, 500));
    beam.AddSpan(NewSpan(6, 200, 800));
    beam.SetCurrentCom(0);
    for (int i = 0; i < 2; ++i) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 5.0);
    beam.Calculate();
    EXPECT_NEAR(-30.375, beam.getSpan(0)->getNegMoment(600), 1e-6);
    EXPECT_NEAR(200 * 800, beam.GetRecordMinimumSection(2), 1e-9);
    EXPECT_NEAR(343.20, beam.m_ResultArr[2].TopMainArea, 0.01);
    EXPECT_NEAR(343.20, beam.m_ResultArr[2].BotMainArea, 0.01);
    // Each end support and mid-span on its own span's section.
    EXPECT_NEAR(321.75, beam.m_ResultArr[0].TopMainArea, 0.01);
    EXPECT_NEAR(343.20, beam.m_ResultArr[3].BotMainArea, 0.01);
    EXPECT_NEAR(343.20, beam.m_ResultArr[4].TopMainArea, 0.01);
}

TEST(ContinuousBeamDesign, OneSpanGivesThreeRecords) {
    CContinuousBeam beam;
    CSteelSpan* pSpan = new CSteelSpan;
    pSpan->m_dSpanLen = 4;
    pSpan->m_dSecWidth = 250;
    pSpan->m_dSecHeight = 400;
    beam.AddSpan(pSpan);
    ASSERT_EQ(1, beam.Calculate());
    EXPECT_EQ(3, beam.m_ResultArr.GetSize());
    EXPECT_EQ(2, beam.m_TipDesignArr.GetSize());
    EXPECT_EQ(1, beam.m_MidDesignArr.GetSize());
    ASSERT_EQ(1, beam.Calculate());
    EXPECT_EQ(3, beam.m_ResultArr.GetSize());
}


// One simply supported 6 m span of 300 × 600 (C30, HPB235, as 35) with 100 kN of dead load at
// 1.2 m: P = 1.35 · 100 = 135 kN (dead load alone: the permanent-governed combination) gives its
// largest moment under the load, P a b / L = 135 · 1.2 · 4.8 / 6 = 129.6 kN·m, outside the middle
// third. The mid-span bars are designed for it:
// αs = M/(α1 fc b h0²) with α1 fc = 14.3, h0 = 565; As = M/(fy h0 γs), γs = (1 + √(1 − 2αs))/2.
TEST(ContinuousBeamDesign, MidSpanBarsTakeTheLargestSaggingMomentOfTheSpan) {
    CContinuousBeam beam;
    beam.AddSpan(NewSpan(6, 300, 600));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{100, 1.2});
    ASSERT_EQ(1, beam.Calculate());
    double dPos = 0;
    EXPECT_NEAR(129.6, CContinuousBeam::GetSpanSagging(*beam.getSpan(0), dPos).m_dValue, 1e-9);
    EXPECT_NEAR(1.2, dPos, 1e-12);
    const double M = 129.6e6, fc = 14.3, h0 = 565, alpha = M / (fc * 300 * h0 * h0);
    const double As = M / (210 * h0 * 0.5 * (1 + std::sqrt(1 - 2 * alpha)));  // 1149.53
    ASSERT_EQ(3, beam.m_ResultArr.GetSize());
    EXPECT_NEAR(As, beam.m_ResultArr[1].BotMainArea, 1e-6);
    EXPECT_NEAR(1149.53, beam.m_ResultArr[1].BotMainArea, 0.01);
    ASSERT_TRUE(beam.BuildWordC());
    EXPECT_NE(std::string::npos, ReportRows(beam.wordC).find(u8R"("正弯矩\t129.60 kN*m,\t\t位置:   1.20m\n")"));
}


// A dead 112.6 kN between two envelope points (2.03 m of a 4.15 m span, 300 × 600) is read under itself,
// 1.35·P = 152.01 kN. One span: P·a·b/L = 152.01·2.03·2.12/4.15 = 157.64 kN·m. Spans 4.0 and 4.15 with the
// load on the second: the three-moment equation gives the support M_B = −P·a·b·(L2 + b)/(2·L2·(L1 + L2))
// = −60.64, and under the load P·a·b/L2 + M_B·b/L2 = 157.64 − 30.98 = 126.66 kN·m.
TEST(ContinuousBeamDesign, APointLoadBetweenPointsIsReadUnderItself) {
    const struct {
        std::vector<double> spans;
        double dSagging, dSupport;
    } cases[] = {{{4.15}, 157.636, 0}, {{4.0, 4.15}, 126.660, -60.637}};
    for (const auto& c : cases) {
        CContinuousBeam beam;
        for (double L : c.spans) beam.AddSpan(NewSpan(L, 300, 600));
        beam.SetCurrentCom(0);
        const int nLoaded = static_cast<int>(c.spans.size()) - 1;
        beam.getSpan(nLoaded)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{112.6, 2.03});
        ASSERT_EQ(1, beam.Calculate());
        const CSteelSpan& span = *beam.getSpan(nLoaded);
        double dPos = 0;
        EXPECT_NEAR(c.dSagging, CContinuousBeam::GetSpanSagging(span, dPos).m_dValue, 1e-3);
        EXPECT_DOUBLE_EQ(2.03, dPos);
        EXPECT_NEAR(c.dSupport, span.getNegMoment(0), 1e-3);
        ASSERT_TRUE(beam.BuildWordC());
        char szMoment[32];
        std::snprintf(szMoment, sizeof szMoment, "%.2f", c.dSagging);
        const std::string row = std::string(u8R"("正弯矩\t)") + szMoment + u8R"( kN*m,\t\t位置:   2.03m\n")";
        EXPECT_NE(std::string::npos, ReportRows(beam.wordC).find(row)) << row;
    }
}

// The stirrups' governing section names the combination of the envelope its shear comes from: dead 10 kN/m
// and 100 kN at 5 m on a 6 m span govern at the right end with the negative shear 1.35·(30 + 100·5/6) =
// 153.00 kN, which the permanent-governed combination gives (dead load alone), not the page's 1.20.
TEST(ContinuousBeamDesign, StirrupSectionNamesTheCombinationOfItsShear) {
    CContinuousBeam beam;
    beam.AddSpan(NewSpan(6, 300, 600));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{100, 5});
    ASSERT_EQ(1, beam.Calculate());
    ASSERT_TRUE(beam.BuildWordC());
    const std::string rows = ReportRows(beam.wordC);
    EXPECT_NE(std::string::npos, rows.find(u8"箍筋控制截面: 右端, V=153.00kN, 1.35恒 (工况1)")) << rows;
}

}  // namespace

namespace {

// Both basic combinations of GB 50009-2001 3.2.3 on one simply supported span of 6 m (300 × 600,
// C30, HRB400), dead G and live Q kN/m: the page's 1.2 G + 1.4 Q and 1.35 G + 0.7 · 1.4 Q, the larger
// governs the mid-span moment qL²/8 and the report names it. They meet at Q/G = 0.15/0.42: G 28, Q 10
// give 47.6 kN/m both (the page's named); G 28.1 tips it to 1.35 G.
TEST(ContinuousBeamDesign, BothBasicCombinations) {
    struct Case {
        double G, Q;
        double M;  // kN·m
        const char* pszName;
    } cases[] = {
        {40, 5, (1.35 * 40 + 0.98 * 5) * 4.5, u8"1.35恒+0.98活"},  // 265.05, not 247.5
        {10, 10, (1.2 * 10 + 1.4 * 10) * 4.5, u8"1.20恒+1.40活"},
        {28, 10, 47.6 * 4.5, u8"1.20恒+1.40活"},
        {28.1, 10, (1.35 * 28.1 + 9.8) * 4.5, u8"1.35恒+0.98活"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.G);
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.AddSpan(NewSpan(6, 300, 600));
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.G);
        beam.SetCurrentCom(1);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.Q);
        ASSERT_EQ(1, beam.Calculate());
        double dPos = 0;
        EXPECT_NEAR(c.M, CContinuousBeam::GetSpanSagging(*beam.getSpan(0), dPos).m_dValue, 1e-9);
        // The shears at the ends follow the same combination: qL/2; every section names it.
        EXPECT_NEAR(c.M / 4.5 * 3, beam.getSpan(0)->getPosShear(0), 1e-9);
        ASSERT_TRUE(beam.BuildWordC());
        const std::string strRows = ReportRows(beam.wordC);
        const std::string strLine = std::string(u8"\\t\\t\\t\\t 控制组合: ") + c.pszName + "\\n";
        EXPECT_EQ(3u, [&] {
            size_t n = 0;
            for (size_t k = strRows.find(strLine); k != std::string::npos; k = strRows.find(strLine, k + 1)) ++n;
            return n;
        }());
    }
}

}  // namespace

// 7.5.4's concentrated-load formula where forces give 75 % or more of the shear at the support, λ
// = a/h0 from the force's distance (1.5 … 3), whatever distributed load the span carries besides.
// One span of 6 m, 250 × 550, C30, HRB400, self weight on (3.4375 kN/m), dead 180 kN at 2 m, live
// 100 kN at 4 m: M = 407.90 kN·m takes two rows of bars (5f20 + 5f20: 36 mm bars would leave 17 mm
// of cover at as 35), h0 = 490. At the left support G = 130.31, Q = 33.33 kN, the forces 93.9 % of
// the shear; 1.35 G + 0.98 Q = 208.59 kN governs (1.2 G + 1.4 Q = 203.04 would give 1229.6), λ =
// 2000/490 → 3: Asv/s = (V − 1.75/(λ + 1) ft b h0)/(fyv h0) = 1282.3 mm²/m.
TEST(ContinuousBeamDesign, ForcesGivingMostOfTheShearTakeTheConcentratedFormula) {
    CContinuousBeam beam;
    beam.m_strMainReinLv = "HRB400";
    beam.m_CalBeamWeightCheck = 1;
    beam.AddSpan(NewSpan(6, 250, 550));
    beam.AddComStyle(BEAM_CASE_LIVE);
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{180, 2});
    beam.SetCurrentCom(1);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{100, 4});
    ASSERT_EQ(1, beam.Calculate());
    ASSERT_EQ(490, beam.GetShearDepth(0));
    const double G = 120 + 3.4375 * 3, Q = 100.0 / 3, V = 1.35 * G + 0.98 * Q;
    EXPECT_NEAR(V, beam.getSpan(0)->getPosShear(0), 1e-9);
    EXPECT_NEAR((1000 * V - 1.75 / 4 * 1.43 * 250 * 490) / (210 * 490) * 1000, beam.m_ResultArr[1].StiArea, 1e-6);
    EXPECT_NEAR(1282.3, beam.m_ResultArr[1].StiArea, 0.05);
}

// The 75 % limit and λ from the distance on one dead-loaded span of 6 m, 300 × 500 (h0 465), C30,
// HRB400 (factor 1.35): a force P at a and a uniform q. P 120 at 1.5 m with q 10 gives the left
// end 0.75 · 120 of 120 kN: exactly 75 %, the concentrated formula with λ = 1500/465 → 3; q 10.1 tips
// it to the distributed formula (V = 162.4 kN, below the minimum ratio). P 240 at 0.93 m: λ = 2.
TEST(ContinuousBeamDesign, TheSeventyFivePercentLimitAndTheShearSpanRatio) {
    const double kFt = 1.43, b = 300, h0 = 465, dMinimum = 0.24 * kFt * b / 210 * 1000;
    struct Case {
        double P, a, q;
        double dArea;  // mm²/m
    } cases[] = {
        {120, 1.5, 10, (1.35 * 120e3 - 1.75 / 4 * kFt * b * h0) / (210 * h0) * 1000},
        {120, 1.5, 10.1, dMinimum},
        {240, 0.93, 0, (1.35 * 240e3 * 5.07 / 6 - 1.75 / 3 * kFt * b * h0) / (210 * h0) * 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.P << " at " << c.a << ", q " << c.q);
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.AddSpan(NewSpan(6, b, 500));
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{c.P, c.a});
        if (c.q > 0) beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.q);
        ASSERT_EQ(1, beam.Calculate());
        ASSERT_EQ(h0, beam.GetShearDepth(0));
        EXPECT_NEAR(c.dArea, beam.m_ResultArr[1].StiArea, 1e-6);
    }
}

namespace {

// Whether each row of a face's bars keeps 10.2.1's clear spacing in width b with the outer centres
// as from the sides (top max(1.5d, 30), bottom max(d, 25)) and the first row 9.2.1's cover.
bool BarsFit(const CBarScheme& bars, double b, double as, bool bTop) {
    const int d1 = g_BarDiameters[bars.m_nDiaOne], d2 = g_BarDiameters[bars.m_nDiaTwo];
    auto row = [&](int n, int d) {
        const double dClear = n > 1 ? (b - 2 * as) / (n - 1) - d : 1e9;
        return dClear >= (bTop ? std::max(1.5 * d, 30.0) : std::max(d, 25)) - 1e-9;
    };
    return as - d1 / 2.0 >= std::max(d1, 25) - 1e-9 && row(bars.m_nNumOne, d1) &&
           (bars.m_nNumTwo == 0 || row(bars.m_nNumTwo, d2));
}

// Two spans of 6 m, 250 × 600, C30, HRB400, as 38, dead 32 and live 20 kN/m on each: support 1
// carries (1.2 · 32 + 1.4 · 20) · 6²/8 = 298.8 kN·m. One row needs 1751.80 mm² (h0 = 562): three
// 25 mm bars are all that keep 1.5d = 37.5 mm between them (four would be 33 mm apart), 1472.6;
// four 22 mm give 1520.5. Two rows at h0 = 537: αs = 0.28984, γs = 0.82416, As = 1875.39, the first
// scheme 4f18 over 4f18 (2035.8; smaller bars do not reach the area in two rows of four).
TEST(ContinuousBeamDesign, TopBarsKeepTheirClearSpacing) {
    CContinuousBeam beam;
    beam.m_strMainReinLv = "HRB400";
    beam.m_ProtectAs = 38;
    beam.AddSpan(NewSpan(6, 250, 600));
    beam.AddSpan(NewSpan(6, 250, 600));
    beam.AddComStyle(BEAM_CASE_LIVE);
    for (int c = 0; c < 2; ++c) {
        beam.SetCurrentCom(c);
        for (int i = 0; i < 2; ++i) beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, c ? 20.0 : 32.0);
    }
    ASSERT_EQ(1, beam.Calculate());
    EXPECT_NEAR(-298.8, beam.getSpan(0)->getNegMoment(600), 1e-9);
    const SectionResult& support = beam.m_ResultArr[2];
    EXPECT_NEAR(1875.39, support.TopMainArea, 0.01);
    EXPECT_EQ(CString("4f18+4f18"), support.TopBar.GetText("HRB400"));
    for (int r = 0; r < beam.m_ResultArr.GetSize(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(BarsFit(beam.m_ResultArr[r].TopBar, 250, 38, true));
        EXPECT_TRUE(BarsFit(beam.m_ResultArr[r].BotBar, 250, 38, false));
    }
}

// Where no bars keep their cover at the typed as, the face takes the as the bars need: one span of
// 6 m, 300 × 600, C30, HRB400, as 35, dead 95 kN/m: M = 1.35 · 95 · 4.5 = 577.125 kN·m beyond
// αs,max, so As = (ξb α1 fc b h0 + fy As′)/fy with As′ = (M − αs,max α1 fc b h0²)/(fy (h0 − 35)).
// In two rows at as 35 (h0 540) it is 3865.5, more than twelve 20 mm bars give (3769.9); at the
// as 36 of 22 mm bars 3870.2, more than ten of them (3801.3); at the 37.5 of 25 mm bars (h0 = 537.5)
// 3877.30, which 5f25 over 5f20 (4025.2) supply. The report prints where the bars lie beside the
// area, with the design moment: the second row 12.5 + 25 + 10 below the first, the centroid
// 1570.80 · 47.5/4025.22 = 18.54 below it, 56.04 from the face.
TEST(ContinuousBeamDesign, AFaceTakesTheAsItsBarsNeed) {
    CContinuousBeam beam;
    beam.m_strMainReinLv = "HRB400";
    beam.AddSpan(NewSpan(6, 300, 600));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 95.0);
    ASSERT_EQ(1, beam.Calculate());
    const double fc = 14.3, xib = 0.8 / (1 + 360 / (2e5 * 0.0033)), am = xib * (1 - 0.5 * xib);
    const double M = 577.125e6, h0 = 537.5;
    const double AsPrime = (M - am * fc * 300 * h0 * h0) / (360 * (h0 - 35));
    const double As = (xib * fc * 300 * h0 + 360 * AsPrime) / 360;
    const SectionResult& mid = beam.m_ResultArr[1];
    EXPECT_NEAR(As, mid.BotMainArea, 1e-6);
    EXPECT_NEAR(3877.30, mid.BotMainArea, 0.01);
    EXPECT_EQ(CString("5f25+5f20"), mid.BotBar.GetText("HRB400"));
    EXPECT_EQ(37.5, beam.m_MidDesignArr[0]->m_dBotAs);
    EXPECT_EQ(35, beam.m_MidDesignArr[0]->m_dTopAs);
    EXPECT_TRUE(BarsFit(mid.BotBar, 300, 37.5, false));
    EXPECT_EQ(h0 + 25, 600 - beam.GetBarsAs(mid.BotBar));
    ASSERT_TRUE(beam.BuildWordC());
    EXPECT_NE(std::string::npos,
              ReportRows(beam.wordC).find(u8R"(计算面积: 3877.30 mm$2$ (M=577.12kN*m, as=56.04mm)\n")"));
}

}  // namespace

namespace {

// 7.5.4's formula under every arrangement the envelope considers, each with its own share of the
// forces at the support and its own formula; the one that needs most governs and is named. Simply
// supported spans of 300 × 600, C30, HRB400 bars, HPB235 stirrups (fyv 210), dead and live forces
// P at the same places and dead q (kN/m):
// - 4 m, dead P 110 at 1 m and 3 m and q 26, live P 50 at both: the largest shear 1.35G + 0.98Q =
//   267.7 kN takes 7.5.4-1 (forces 73.9 %, 660.97 mm²/m); 1.2G + 1.4Q = 264.4 kN has forces
//   202/264.4 = 76.4 %, so 7.5.4-2 with λ = 1000/565 = 1.77: (V − 1.75/(λ + 1) ft b h0)/(fyv h0) =
//   937.75 mm²/m governs.
// - the same with dead P 100 and q 22, live case A P 50 at both, live case B q 6: A + B under
//   1.2/1.4 (259.6 kN, forces 73.2 %) needs 606.36 by 7.5.4-1; A alone under 1.35G + 0.98Q (243.4
//   kN, forces 184/243.4 = 75.6 %) needs 760.76 by 7.5.4-2 (A alone under 1.2/1.4, 242.8 kN at
//   78.3 %, 755.70).
// - 6 m with the self-weight (4.5 kN/m), dead P 150 at 1.2 m and 4.8 m and q 21, live P 80 at both:
//   the mid-span's 491.99 kN·m takes two rows of bars (h0 = 540); 1.35G + 0.98Q = 384.18 kN has
//   forces 73.1 % (1566.23 by 7.5.4-1), 1.2G + 1.4Q = 383.80 kN 76.1 %: λ = 1200/540 = 2.22,
//   2275.00 mm²/m.
TEST(ContinuousBeamDesign, StirrupsTakeTheArrangementThatNeedsMost) {
    struct Case {
        const char* pszName;
        double L, a, Pdead, q, Plive, qLive;
        int bWeight;
        double h0, dArea;
        BOOL bPermanent;
        DWORD dwCases;
        double dShare, dLambda;
        const char* pszRow;
    } cases[] = {
        {"4 m", 4, 1, 110, 26, 50, 0, 0, 565, 937.75, FALSE, 3, 202 / 264.4, 1000 / 565.0,
         u8"箍筋控制截面: 左端, V=264.40kN, 1.20恒+1.40活 (工况1+2), 集中荷载占76.4%, λ=1.77, 式7.5.4-2, fyv=210N"},
        {"4 m, two live cases", 4, 1, 100, 22, 50, 6, 0, 565, 760.76, TRUE, 3, 184 / 243.4, 1000 / 565.0,
         u8"箍筋控制截面: 左端, V=243.40kN, 1.35恒+0.98活 (工况1+2), 集中荷载占75.6%, λ=1.77, 式7.5.4-2, fyv=210N"},
        // The self-weight is the calculation's third case, dead, and no case of the beam's.
        {"6 m", 6, 1.2, 150, 21, 80, 0, 1, 540, 2275.00, FALSE, 7, 292 / 383.8, 1200 / 540.0,
         u8"箍筋控制截面: 左端, V=383.80kN, 1.20恒+1.40活 (工况1+2), 集中荷载占76.1%, λ=2.22, 式7.5.4-2, fyv=210N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.m_CalBeamWeightCheck = c.bWeight;
        beam.AddSpan(NewSpan(c.L, 300, 600));
        beam.AddComStyle(BEAM_CASE_LIVE);
        if (c.qLive > 0) beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(0);
        for (double x : {c.a, c.L - c.a}) beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{c.Pdead, x});
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.q);
        beam.SetCurrentCom(1);
        for (double x : {c.a, c.L - c.a}) beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{c.Plive, x});
        if (c.qLive > 0) {
            beam.SetCurrentCom(2);
            beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.qLive);
        }
        ASSERT_EQ(1, beam.Calculate());
        ASSERT_EQ(c.h0, beam.GetShearDepth(0));
        EXPECT_NEAR(c.dArea, beam.m_ResultArr[1].StiArea, 0.005);
        const ShearSection& governing = beam.m_StirrupSetArr[0]->m_Governing;
        EXPECT_TRUE(governing.bConcentrated);
        EXPECT_EQ(c.bPermanent, governing.bPermanent);
        EXPECT_EQ(c.dwCases, governing.dwCases);
        EXPECT_NEAR(c.dShare, governing.dShare, 1e-9);
        EXPECT_NEAR(c.dLambda, governing.dLambda, 1e-9);
        EXPECT_FALSE(beam.m_StirrupSetArr[0]->m_bMinimum);
        ASSERT_TRUE(beam.BuildWordC());
        EXPECT_NE(std::string::npos, ReportRows(beam.wordC).find(c.pszRow));
        ASSERT_TRUE(beam.BuildWordS());
        EXPECT_NE(std::string::npos, ReportRows(beam.wordS).find(c.pszRow));
    }
}

}  // namespace

namespace {

// The dead load is one permanent load at one factor for each effect, however it is typed: the same
// loads in one dead case or in a dead case for each span design alike. Two spans of 6 m (250 × 500,
// C30, HRB400), dead 20 kN/m on both, live 10 kN/m on each span alone (1.2/1.4): span 1's sagging
// 1.2 M_G + 1.4 M_Q1 = 108.36 kN·m at 2.39 m, where span 2's dead load at 1.0 on its own would
// give 111.97; the support 1.2 · 90 + 1.4 · 45 = 171.00 kN·m. Then 300 × 600 with dead P 150 at
// 1.2 m and q 5 on span 1, dead q 30 on span 2 and live P 80 at 1.2 m on span 1: at the left end
// G = 112.8 + 13.125 − 11.25 = 114.675 kN (three-moment equation), Q = 60.16, so the stirrups'
// arrangement is 1.2 G + 1.4 Q = 221.834 kN (224.084 with span 2's dead load at 1.0).
TEST(ContinuousBeamDesign, TheDeadLoadIsOneLoadHoweverItIsTyped) {
    for (BOOL bSplit : {FALSE, TRUE}) {
        SCOPED_TRACE(bSplit);
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.AddSpan(NewSpan(6, 250, 500));
        beam.AddSpan(NewSpan(6, 250, 500));
        if (bSplit) beam.AddComStyle(BEAM_CASE_DEAD);
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.AddComStyle(BEAM_CASE_LIVE);
        const int nLive = bSplit ? 2 : 1;
        for (int i = 0; i < 2; ++i) {
            beam.SetCurrentCom(bSplit ? i : 0);
            beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 20.0);
            beam.SetCurrentCom(nLive + i);
            beam.getSpan(i)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
        }
        ASSERT_EQ(1, beam.Calculate());
        double dPos = 0;
        EXPECT_NEAR(108.3626, CContinuousBeam::GetSpanSagging(*beam.getSpan(0), dPos).m_dValue, 1e-9);
        EXPECT_NEAR(-171.0, beam.getSpan(0)->getNegMoment(BEAM_ENVELOPE_POINTS - 1), 1e-9);
    }
    for (BOOL bSplit : {FALSE, TRUE}) {
        SCOPED_TRACE(bSplit);
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.AddSpan(NewSpan(6, 300, 600));
        beam.AddSpan(NewSpan(6, 300, 600));
        if (bSplit) beam.AddComStyle(BEAM_CASE_DEAD);
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{150, 1.2});
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 5.0);
        beam.SetCurrentCom(bSplit ? 1 : 0);
        beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, 30.0);
        beam.SetCurrentCom(bSplit ? 2 : 1);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{80, 1.2});
        ASSERT_EQ(1, beam.Calculate());
        const double V = 1.2 * 114.675 + 1.4 * 60.16;
        EXPECT_NEAR(V, beam.getSpan(0)->getPosShear(0), 1e-9);
        const ShearSection& governing = beam.m_StirrupSetArr[0]->m_Governing;
        ASSERT_TRUE(governing.bConcentrated);
        EXPECT_NEAR(V, governing.V, 1e-9);
        EXPECT_NEAR((1.2 * 112.8 + 1.4 * 60.16) / V, governing.dShare, 1e-9);
    }
}

}  // namespace

namespace {

// 10.2.11: where a section has compression bars by calculation the stirrups keep 15d of those bars.
// One span of 12 m, 200 × 600, C25 (α1 fc 11.9, ft 1.27), HRB400 bars and stirrups (fyv 360),
// dead q only (1.35): the bottom bars take two rows (h0 540), so αs,max = 0.38367 gives
// Mb = 0.38367 · 11.9 · 200 · 540² = 266.27 kN·m. V ≤ 0.7 ft b h0 = 96.0 kN keeps table 10.2.10 at
// 350, and the minimum ratio 0.24 ft/fyv = 0.16933 mm²/mm gives f6@300. q 10.9 (M = 264.87) needs no
// compression bars and keeps f6@300; q 11.2 (M = 272.16) needs As′ = 32.4 mm² by calculation, the
// top bars 3f16 hold the stirrups to 15 · 16 = 240 mm: f6@240.
TEST(ContinuousBeamDesign, CompressionBarsByCalculationHoldTheStirrupSpacing) {
    struct Case {
        double q;
        BOOL bCompression;
        int nSpacing;
    } cases[] = {{10.9, FALSE, 300}, {11.2, TRUE, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        CContinuousBeam beam;
        beam.m_strConLevel = "C25";
        beam.m_strMainReinLv = "HRB400";
        beam.m_strHoopReinLv = "HRB400";
        beam.AddSpan(NewSpan(12, 200, 600));
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.q);
        ASSERT_EQ(1, beam.Calculate());
        ASSERT_EQ(540, beam.GetShearDepth(0));
        EXPECT_EQ(c.bCompression, beam.m_MidDesignArr[0]->m_bTopCompression);
        EXPECT_FALSE(beam.m_MidDesignArr[0]->m_bBotCompression);
        const SectionResult& mid = beam.m_ResultArr[1];
        EXPECT_EQ("3f16", std::string(mid.TopBar.GetText("HRB400")));
        EXPECT_EQ(2, mid.StiDia);
        EXPECT_EQ(c.nSpacing, mid.StiInt);
        EXPECT_NEAR(1000 * 0.24 * 1.27 * 200 / 360, mid.StiArea, 1e-9);
        int nMaxSpacing = 0, nMinDiameter = 0;
        beam.GetStirrupBounds(0, nMaxSpacing, nMinDiameter);
        EXPECT_EQ(c.bCompression ? 240 : 350, nMaxSpacing);
        EXPECT_EQ(6, nMinDiameter);
    }
}

// 冷拉钢筋 are designed as HPB235, the bar they are drawn from (fy = f′y = 210, Es 2.1e5, plain). One
// span of 6.3 m, 300 × 650, C35 (α1 fc 16.7), dead 36 kN/m: M = 1.35 · 36 · 6.3²/8 = 241.12 kN·m.
// One row at h0 615 would need 2003.78 mm², more than 6 of 20 mm give (1885.0; 22 mm needs as 36),
// so two rows at h0 590: αs = 0.13826, As = 2103.19 mm² on 6R18+4R14 (2142.57), where fy 250 gave
// 1683.17. The crack width and deflection are those of the same bars in HPB235.
TEST(ContinuousBeamDesign, ColdStretchedBarsAreDesignedAsHpb235) {
    SectionResult results[2];
    const char* grades[2] = {"冷拉钢筋", "HPB235"};
    for (int g = 0; g < 2; ++g) {
        CContinuousBeam beam;
        beam.AddSpan(NewSpan(6.3, 300, 650));
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 36.0);
        beam.m_strConLevel = "C35";
        beam.m_strMainReinLv = grades[g];
        beam.m_strHoopReinLv = grades[g];
        ASSERT_EQ(1, beam.Calculate());
        EXPECT_NEAR(241.12, beam.m_MidDesignArr[0]->m_dSagging, 0.005);
        results[g] = beam.m_ResultArr[1];
        // Both reports say so: the full one below the grades, the short one above the sections.
        ASSERT_TRUE(beam.BuildWordS());
        ASSERT_TRUE(beam.BuildWordC());
        const std::string strNote =
            u8R"("\t(冷拉钢筋按HPB235计算：fy=f′y=210N/mm$2$，Es=2.1×10$5$N/mm$2$，光面钢筋；GB 50010-2002表4.2.3-1无冷拉钢筋)\n")";
        const std::string strFull = ReportRows(beam.wordC), strShort = ReportRows(beam.wordS);
        EXPECT_EQ(g == 0, strFull.find(u8"箍筋： " + std::string(g == 0 ? u8"冷拉钢筋" : "HPB235") + "\\n\"\n" + strNote) !=
                              std::string::npos)
            << strFull;
        EXPECT_EQ(g == 0, strShort.find(u8"四、\\t内力及配筋\\n\"\n" + strNote) != std::string::npos) << strShort;
    }
    EXPECT_NEAR(2103.19, results[0].BotMainArea, 0.01);
    EXPECT_EQ(CString("6R18+4R14"), results[0].BotBar.GetText("冷拉钢筋"));
    EXPECT_EQ(CString("6d18+4d14"), results[1].BotBar.GetText("HPB235"));
    EXPECT_GT(results[0].Crack, 0);
    EXPECT_EQ(results[1].Crack, results[0].Crack);
    EXPECT_EQ(results[1].Deform, results[0].Deform);
    EXPECT_EQ(results[1].StiInt, results[0].StiInt);
    EXPECT_EQ(results[1].StiArea, results[0].StiArea);
}

// A cantilever of 1.6 m, 300 × 300, beside a span of 4.69 m, 200 × 550, C20 (α1 fc 9.6, cover 30:
// every bar needs as ≥ 36, above the typed 35), HRB335, dead 10 kN/m on the span and q on the
// cantilever. Support 1 takes b 200 and h 300: M = −1.35 q 1.6²/2; one row of at most four 12 mm bars
// (452.4) is short, so the top takes two rows at h0 = 300 − 36 − 25 = 239 (αs,max 0.39875 with
// ξb 0.550 beyond q 26: compression bars As′ = (M − αs,max α1 fc b h0²)/(300 (239 − 36))), the
// bottom 0.3 As, at least 0.2 % of the 200 × 550 span its bars run into (220). From q 24 the bottom lies above 2D12 (226.19) and 1.25 As below 3D12 (339.29):
// nothing within 25 % above it, where it was refused; it takes 3D12, the next count above As.
TEST(ContinuousBeamDesign, AFeasibleSectionIsNeverRefusedForWantOfAScheme) {
    const struct {
        double q;
        const char *pszTop, *pszBottom;
        double dTop, dBottom;
    } cases[] = {
        {22, "4D12+3D12", "2D12", 682.45, 220.00},  // ξ 0.44616: within the window, as before
        {24, "4D12+3D12", "3D12", 774.48, 232.34},  // ξ 0.50633
        {25, "4D12+4D12", "3D12", 824.99, 247.50},  // ξ 0.53935
        {26, "4D12+4D12", "3D12", 860.92, 258.28},  // As′ 19.64
        {26.5, "4D12+4D12", "3D12", 875.11, 262.53},  // As′ 33.83
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        CContinuousBeam beam;
        beam.m_nLeftSupport = BEAM_END_FREE;
        beam.AddSpan(NewSpan(1.6, 300, 300));
        beam.AddSpan(NewSpan(4.69, 200, 550));
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.q);
        beam.getSpan(1)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
        beam.m_strConLevel = "C20";
        beam.m_strMainReinLv = "HRB335";
        ASSERT_EQ(1, beam.Calculate());
        EXPECT_NEAR(-1.35 * c.q * 1.6 * 1.6 / 2, beam.m_TipDesignArr[1]->m_dHogging, 1e-9);
        const SectionResult& support = beam.m_ResultArr[2];
        EXPECT_EQ(CString(c.pszTop), support.TopBar.GetText("HRB335"));
        EXPECT_NEAR(c.dTop, support.TopMainArea, 0.005);
        EXPECT_EQ(CString(c.pszBottom), support.BotBar.GetText("HRB335"));
        EXPECT_NEAR(c.dBottom, support.BotMainArea, 0.005);
        EXPECT_EQ(36, beam.m_TipDesignArr[1]->m_dBotAs);
        EXPECT_EQ(36, beam.m_TipDesignArr[1]->m_dTopAs);
    }
}

}  // namespace

// The moment (N·mm) that bars carry with the tension bars' real centroid: a first row at as, a
// second row max(25, d) clear below it; the compression bars counted only where x ≥ 2a′ (else
// Mu = fy As (h0 − a′), GB 50010-2002 7.2.5), x never above ξb h0.
double CarriedMoment(const CBarScheme& tension, double as, const CBarScheme& compression, double asPrime, double b,
                     double h, double alpha1fc, double fy, double xib) {
    const double d1 = g_BarDiameters[tension.m_nDiaOne], d2 = g_BarDiameters[tension.m_nDiaTwo];
    const double a1 = tension.m_nNumOne * M_PI * d1 * d1 / 4, a2 = tension.m_nNumTwo * M_PI * d2 * d2 / 4;
    const double h0 = h - as - a2 * (0.5 * d1 + std::max({25.0, d1, d2}) + 0.5 * d2) / (a1 + a2);
    const double c1 = g_BarDiameters[compression.m_nDiaOne], c2 = g_BarDiameters[compression.m_nDiaTwo];
    const double e1 = compression.m_nNumOne * M_PI * c1 * c1 / 4, e2 = compression.m_nNumTwo * M_PI * c2 * c2 / 4;
    const double aPrime = asPrime + e2 * (0.5 * c1 + std::max({25.0, c1, c2}) + 0.5 * c2) / (e1 + e2);
    const double x = std::min((fy * (a1 + a2) - fy * (e1 + e2)) / (alpha1fc * b), xib * h0);
    if (x < 2 * aPrime) return fy * (a1 + a2) * (h0 - aPrime);
    return alpha1fc * b * x * (h0 - x / 2) + fy * (e1 + e2) * (h0 - aPrime);
}

// A narrow web whose two faces need their as raised apart. 150 × 250, C20 (α1 fc 9.6, cover 30),
// bars at fy = f′y = 210 (HPB235, and 冷拉钢筋 designed as it): ξb = 0.8/(1 + 210/(2.1e5 · 0.0033))
// = 0.61395, αs,max = 0.42548. A hogging moment needs two rows of 25 mm bars on top (only two fit a
// row: 2 · 42.5 + 25 + 37.5 = 147.5) and compression bars of 22 or 25 mm below, so the top's as
// must rise to 42.5 while the bottom's stops at 41 or 42.5; raising both faces together in steps
// passed that pair and the section was refused.
TEST(ContinuousBeamDesign, NarrowWebFacesTakeTheirOwnAs) {
    const double xib = 0.8 / (1 + 210 / (2.1e5 * 0.0033));
    const struct {
        const char* pszGrade;
        double M;  // hogging, kN·m
        BOOL bDesigned;
        const char *pszTop, *pszBottom;
        double as, dTop, dBottom;  // both faces' as, required top and bottom areas
    } cases[] = {
        // One span of 4.43 m, both ends fixed, dead 18.3 kN/m: M = 1.35 · 18.3 · 4.43²/12 = 40.40.
        // Both faces at as 41, the top in two rows: h0 = 250 − 41 − 25 = 184, As′ = (M − 0.42548 ·
        // 9.6 · 150 · 184²)/(210 · (184 − 41)) = 654.66 on 2R22 (760.27), As = (0.61395 · 9.6 · 150 ·
        // 184 + 210 As′)/210 = 1429.29 on 2R22+2R22 (1520.53, centroid 23.5 below the first row).
        {"冷拉钢筋", 1.35 * 18.3 * 4.43 * 4.43 / 12, TRUE, "2R22+2R22", "2R22", 41, 1429.29, 654.66},
        // At as 41 As′ 751.2 and As 1525.8 lie above 2d22 and 2d22+2d22; at 42.5 (h0 182.5):
        // As′ = 778.69 takes 2d25 (981.75, the next size above), As = 1547.00 2d25+2d20 (1610.62).
        {"HPB235", 43.3, TRUE, "2d25+2d20", "2d25", 42.5, 1547.00, 778.69},
        // Beyond every bar: two rows of 2 × 25 on top with 2 × 30 below carry at most
        // 0.42548 · 9.6 · 150 · 176.25² + 210 · 1413.7 · (176.25 − 45) = 57.99 kN·m.
        {"HPB235", 60, FALSE, "", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszGrade << " " << c.M);
        SectionDesign design;
        CSectionBar(250, 150, "C20", c.pszGrade, 35, 0, 0).DesignBothSigns(design, 0, -c.M);
        const CBarScheme* pTop = SectionDesign::FirstScheme(design.m_TopList);
        const CBarScheme* pBottom = SectionDesign::FirstScheme(design.m_BotList);
        ASSERT_EQ(c.bDesigned, pTop && pBottom);
        if (!c.bDesigned) continue;
        EXPECT_GE(CarriedMoment(*pTop, design.m_dTopAs, *pBottom, design.m_dBotAs, 150, 250, 9.6, 210, xib), c.M * 1e6);
        EXPECT_EQ(CString(c.pszTop), pTop->GetText(c.pszGrade));
        EXPECT_EQ(CString(c.pszBottom), pBottom->GetText(c.pszGrade));
        EXPECT_EQ(c.as, design.m_dTopAs);
        EXPECT_EQ(c.as, design.m_dBotAs);
        EXPECT_NEAR(c.dTop, design.m_dTopArea, 0.005);
        EXPECT_NEAR(c.dBottom, design.m_dBotArea, 0.005);
    }
}

// Tension bars beyond every scheme of the lists trade for compression bars. 200 wide, C35 (α1 fc
// 16.7), cold-stretched bars at fy = f′y = 210 (ξb 0.61395), both faces at the typed as 35. A hogging
// moment whose single reinforcement needs more than any top scheme takes the top scheme needing the
// least compression bars, x solved from α1 fc b x (x/2 − a′) = fy As (h0 − a′) − M; where the
// compression bars so asked for, taken kSecondRowOffset in, fall short, the pair of schemes weighed
// with both faces' real centroids carries it.
TEST(ContinuousBeamDesign, TensionBarsBeyondTheListsTradeForCompressionBars) {
    const double xib = 0.8 / (1 + 210 / (2.1e5 * 0.0033));
    const struct {
        int h;
        double M;  // hogging, kN·m
        BOOL bDesigned;
        const char *pszTop, *pszBottom;
        double dTop, dBottom;  // required areas
        double dTopAs, dBotAs;  // 0: not looked at
    } cases[] = {
        // h 450: the top's as raised to 37.5 by 25 mm bars; two rows of three 25 mm bars (2945.24)
        // are the lists' largest.
        // One span of 3.74 m, fixed at the left, dead 38.7 and live 42.6 kN/m: M = (1.2 · 38.7 + 1.4 ·
        // 42.6) · 3.74²/8 = 185.48; single reinforcement at h0 387.5 needs 2983 mm². 3R25+3R22
        // (2613.02, centroid 21.2 in, h0 387.5): R = 210 · 2613.02 · 352.5 − M = 7.95e6, x = 35 +
        // √(35² + 2R/3340) = 112.38, As′ = (210 · 2613.02 − 3340 x)/210 = 825.67 (0.3 As 783.91);
        // it carries 3340 x (h0 − x/2) + 210 As′ (h0 − 35) = 185.48 with 4R18 (1017.88) more.
        {450, (1.2 * 38.7 + 1.4 * 42.6) * 3.74 * 3.74 / 8, TRUE, "3R25+3R22", "4R18", 2613.02, 825.67, 0, 0},
        // A second row further in than the lists' 25 mm: its real centroid sets h0. 2R36+2R32
        // (3644.25) at as 54 (cover d), the second row 18 + 36 + 16 = 70 below, centroid 30.90 in:
        // h0 365.10; a′ 36 (22 mm bars): R = 25.86e6, x = 165.5 ≤ ξb h0 224.2, As′ 1012.0 below
        // 0.3 As = 1093.27, which 3R22 (1140.40) covers: x 157.4, Mu 229.4.
        {450, 226, TRUE, "2R36+2R32", "3R22", 3644.25, 1093.27, 0, 0},
        // Beyond every bar: two rows of two 36 mm bars on top over compression bars of the best
        // layout carry 262.18 at most.
        {450, 270, FALSE, "", "", 0, 0, 0, 0},
        // h 300, the 133.24 of a 6.49 m span fixed at both ends. 2R36+2R36 on top: as 54 (cover d),
        // the second row 18 + 36 + 18 below, centroid 36 in: h0 = 210. 3R28+3R12 below: as 42, the
        // second row 14 + 28 + 6 below, centroid 339.29 · 48/2186.55 = 7.45 in: a′ = 49.45. x = 210 ·
        // (4071.50 − 2186.55)/3340 = 118.52 (2a′ 98.9 ≤ x ≤ ξb h0 128.93): Mu = 3340 x (h0 − x/2) +
        // 210 · 2186.55 · (h0 − a′) = 133.39 kN·m; with a′ taken 25 in from as 42, fy As (h0 − a′) =
        // 122.27 falls short, and the section was refused. The bottom needs R = 210 · 4071.50 · (h0 −
        // a′) − M = 4.034e6, x = a′ + √(a′² + 2R/3340) = 119.17, As′ = (210 · 4071.50 − 3340 x)/210 =
        // 2176.16. No pair of schemes carries more than 133.93 (3R28+3R14 below).
        {300, 133.24, TRUE, "2R36+2R36", "3R28+3R12", 4071.50, 2176.16, 54, 42},
        {300, 134, FALSE, "", "", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.M);
        SectionDesign design;
        CSectionBar(c.h, 200, "C35", "冷拉钢筋", 35, 0, 0).DesignBothSigns(design, 0, -c.M);
        const CBarScheme* pTop = SectionDesign::FirstScheme(design.m_TopList);
        const CBarScheme* pBottom = SectionDesign::FirstScheme(design.m_BotList);
        ASSERT_EQ(c.bDesigned, pTop && pBottom && design.m_nTopCode >= 0 && design.m_nBotCode >= 0);
        if (!c.bDesigned) continue;
        EXPECT_GE(CarriedMoment(*pTop, design.m_dTopAs, *pBottom, design.m_dBotAs, 200, c.h, 16.7, 210, xib), c.M * 1e6);
        EXPECT_TRUE(design.m_bBotCompression);
        EXPECT_EQ(CString(c.pszTop), pTop->GetText("冷拉钢筋"));
        EXPECT_EQ(CString(c.pszBottom), pBottom->GetText("冷拉钢筋"));
        if (c.dTopAs > 0) {
            EXPECT_EQ(c.dTopAs, design.m_dTopAs);
        }
        if (c.dBotAs > 0) {
            EXPECT_EQ(c.dBotAs, design.m_dBotAs);
        }
        EXPECT_NEAR(c.dTop, design.m_dTopArea, 0.005);
        EXPECT_NEAR(c.dBottom, design.m_dBotArea, 0.005);
    }
}

// A second row further in than the lists take sets the h0 the stirrups, cracks and deflection use.
// One span of 3.74 m, fixed at the left, 200 × 450, C35, cold-stretched bars, dead q with M = 1.35 q
// 3.74²/8 = 226 kN·m at the fixed end: 2R36+2R32 on top (above) with its centroid 30.90 below the
// first row's centre at as 54: h0 = 450 − 54 − 30.90 = 365.10, less than the mid-span bars'.
TEST(ContinuousBeamDesign, ASecondRowBeyondTheListsSetsTheEffectiveDepth) {
    CContinuousBeam beam;
    beam.m_strConLevel = "C35";
    beam.m_strMainReinLv = "冷拉钢筋";
    beam.m_nLeftSupport = BEAM_END_FIXED;
    beam.AddSpan(NewSpan(3.74, 200, 450));
    beam.SetCurrentCom(0);
    beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, 226 * 8 / (1.35 * 3.74 * 3.74));
    ASSERT_EQ(1, beam.Calculate());
    EXPECT_EQ("2R36+2R32", std::string(beam.m_ResultArr[0].TopBar.GetText("冷拉钢筋")));
    EXPECT_NEAR(365.10, beam.GetShearDepth(0), 0.005);
}


namespace {

// A face's bars as they lie: their area and their centroid from the face, the first row at as and a
// second row max(25, d1, d2) clear below it.
struct LaidBars {
    double A, c;
};

LaidBars Lay(const CBarScheme& bars, double as) {
    const double d1 = g_BarDiameters[bars.m_nDiaOne], d2 = g_BarDiameters[bars.m_nDiaTwo];
    const double a1 = bars.m_nNumOne * M_PI * d1 * d1 / 4, a2 = bars.m_nNumTwo * M_PI * d2 * d2 / 4;
    return {a1 + a2, as + a2 * (0.5 * d1 + std::max({25.0, d1, d2}) + 0.5 * d2) / (a1 + a2)};
}

// One simple span under a dead load alone (self-weight off): its mid-span faces checked as their
// bars lie, by GB 50010-2002 7.2.1 and 7.2.5 with f′y = fy: x = fy (As − A′s)/(α1 fc b) within
// ξb h0, and the moment carried: α1 fc b x (h0 − x/2) + fy A′s (h0 − a′) where x ≥ 2a′, else
// fy As (h0 − a′), or the tension bars alone where they carry more.
TEST(ContinuousBeamDesign, MidSpanBarsCarryTheirMomentAsTheyLie) {
    const struct {
        const char* pszName;
        double L, b, h, q, as;
        const char *pszConcrete, *pszSteel;
        double alpha1fc, fy, xib;
        double M;  // 1.35 q L²/8, kN·m
        double dTopArea;  // the compression bars' required area; 0: not looked at
    } cases[] = {
        // The lists gave 2f40+2f28 over 3f18+3f14, x 237.4 > ξb h0 215.2: the top needs
        // 3744.78 − 19.1 · 200 · 0.51765 · 415.66/360 = 1461.61 mm².
        {"C40 200 x 500", 6.95, 200, 500, 50.092, 35, "C40", "HRB400", 19.1, 360, 0.8 / (1 + 360 / 660.0), 408.30, 1461.61},
        // 冷拉钢筋 designed as HPB235: ξb = 0.8/(1 + 210/693).
        {"C30 200 x 350 cold-stretched", 5.14, 200, 350, 32.154, 35, "C30", "冷拉钢筋", 14.3, 210, 0.8 / (1 + 210 / 693.0), 143.35, 0},
        {"C40 200 x 275", 3.92, 200, 275, 56.895, 35, "C40", "HRB400", 19.1, 360, 0.8 / (1 + 360 / 660.0), 147.53, 0},
        // 2a′ = 140 > ξb h0 = 106.1: the compression bars never reach f′y.
        {"C50 200 x 300 as 70", 4.94, 200, 300, 24.68, 70, "C50", "HRB400", 23.1, 360, 0.8 / (1 + 360 / 660.0), 101.63, 0},
        // C60: α1 fc = 0.98 · 27.5, ξb = 0.78/(1 + 360/(2e5 · 0.0032)).
        {"C60 300 x 300 as 80", 4.58, 300, 300, 47.637, 80, "C60", "HRB400", 26.95, 360, 0.78 / 1.5625, 168.62, 0},
        {"C60 200 x 275", 3.13, 200, 275, 109.694, 35, "C60", "HRB400", 26.95, 360, 0.78 / 1.5625, 181.35, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CContinuousBeam beam;
        beam.m_strConLevel = c.pszConcrete;
        beam.m_strMainReinLv = c.pszSteel;
        beam.m_strHoopReinLv = "HRB400";  // the C60 200 x 275 web needs them for its shear
        beam.m_ProtectAs = c.as;
        beam.AddSpan(NewSpan(c.L, c.b, c.h));
        beam.SetCurrentCom(0);
        beam.getSpan(0)->AddSpanLoad(BEAM_LOAD_UNIFORM, c.q);
        ASSERT_EQ(1, beam.Calculate());
        const SectionDesign& design = *beam.m_MidDesignArr[0];
        EXPECT_NEAR(c.M, design.m_dSagging, 0.005);
        const SectionResult& mid = beam.m_ResultArr[1];
        ASSERT_TRUE(mid.m_bInitBotBar && mid.m_bInitTopBar);
        const LaidBars tension = Lay(mid.BotBar, design.m_dBotAs), compression = Lay(mid.TopBar, design.m_dTopAs);
        EXPECT_TRUE(BarsFit(mid.BotBar, c.b, design.m_dBotAs, false));
        EXPECT_TRUE(BarsFit(mid.TopBar, c.b, design.m_dTopAs, true));
        const double h0 = c.h - tension.c, a1fcb = c.alpha1fc * c.b;
        const double x = c.fy * (tension.A - compression.A) / a1fcb;
        EXPECT_LE(x, c.xib * h0);
        const double xAlone = c.fy * tension.A / a1fcb;
        const double dAlone = xAlone <= c.xib * h0 ? a1fcb * xAlone * (h0 - xAlone / 2) : 0;
        const double dCarried =
            x >= 2 * compression.c ? a1fcb * x * (h0 - x / 2) + c.fy * compression.A * (h0 - compression.c)
                                   : c.fy * tension.A * (h0 - compression.c);
        EXPECT_GE(std::max(dAlone, dCarried), c.M * 1e6);
        // The printed required areas are what the bars supply at least.
        EXPECT_LE(mid.BotMainArea, tension.A);
        EXPECT_LE(mid.TopMainArea, compression.A);
        if (c.dTopArea > 0) {
            EXPECT_NEAR(c.dTopArea, mid.TopMainArea, 0.005);
        }
    }
}

}  // namespace
