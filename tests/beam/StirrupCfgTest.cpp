// Stirrups of a continuous-beam span, against spacings worked by hand (C30: fc 14.3, ft 1.43,
// βc 1.0; fyv 210, two legs, h0 = h − 35).
#include <gtest/gtest.h>

#include <cmath>

#include "Printers.h"
#include "beam/ContinuousBeam.h"
#include "beam/StirrupCfg.h"
#include "sibling/BeamRecords.h"

namespace {

const double kFc = 14.3, kFt = 1.43;

CString OptionTexts(const StirrupOptionSet& set) {
    CString strTexts;
    for (auto* node = set.m_Options.m_Head.m_pNext; node; node = node->m_pNext) {
        if (!strTexts.IsEmpty()) strTexts += " ";
        strTexts += node->m_Value->GetText();
    }
    return strTexts;
}

struct SpanCase {
    const char* pszName;
    double b, h;
    int nLoadKind;  // -1: no load
    double V;       // kN
    int nCode;
    double dAreaPerMetre;
    const char* pszOptions;
};

TEST(StirrupCfg, OptionsByLoadAndSection) {
    const double Vc500 = 0.7 * kFt * 300 * 465;            // 139.64 kN
    const double Vc250 = 0.7 * kFt * 300 * 215;
    const double dMinimum = 0.24 * kFt * 300 / 210 * 1000;  // 0.24 ft/fyv · b: 490.29 mm²/m
    const SpanCase cases[] = {
        // Asv/s = (V − 0.7 ft b h0)/(1.25 fyv h0) = 0.5: 6 mm (56.5 mm²) from 98.3 to 113 mm, 8 mm
        // from 174.8 to 201 within the largest 200 (V > 0.7 ft b h0); 10 mm would need 273 mm.
        {"uniform", 300, 500, BEAM_LOAD_UNIFORM, (Vc500 + 0.5 * 1.25 * 210 * 465) / 1000, STIRRUP_CALCULATED,
         500, "#6@100 #6@110 #8@180 #8@190 #8@200"},
        // A section under a force, its shear span ratio 3: (V − 1.75/(3 + 1) ft b h0)/(fyv h0) = 1154.4.
        {"force", 300, 500, BEAM_LOAD_FORCE, 200, STIRRUP_CALCULATED,
         (200000 - 0.4375 * kFt * 300 * 465) / (210 * 465) * 1000, nullptr},
        // A shear the concrete carries: detailing at the minimum ratio.
        {"below the concrete's share", 300, 500, BEAM_LOAD_UNIFORM, 0.99 * Vc500 / 1000, STIRRUP_DETAILING, dMinimum,
         nullptr},
        // No load: detailing at the minimum ratio; 6 mm at 100.3 … 115.3, 8 mm 178.3 … 205.0, 10 mm
        // 278.6 … 320.4 within the largest 300.
        {"no load", 300, 500, -1, 0, STIRRUP_DETAILING, dMinimum,
         "#6@110 #8@180 #8@190 #8@200 #10@280 #10@290 #10@300"},
        // h = 250 starts at 6 mm as every beam up to 800 mm deep (10.2.11): 6 mm 110; 8 mm 180 … 200
        // within the largest 200; 10 mm from 278.6 is beyond it.
        {"low", 300, 250, -1, 0, STIRRUP_DETAILING, dMinimum, "#6@110 #8@180 #8@190 #8@200"},
        // h = 800, the deepest beam with 6 mm stirrups: 6 mm 100.3 … 115.3, 8 mm 178.3 … 205.0,
        // 10 mm 278.6 … 320.4 within the largest 350 (V ≤ 0.7 ft b h0).
        {"800 deep", 300, 800, -1, 0, STIRRUP_DETAILING, dMinimum,
         "#6@110 #8@180 #8@190 #8@200 #10@280 #10@290 #10@300 #10@310 #10@320"},
        // 400 × 500 (section limit at Asv/s = 3.92): only 10 mm stirrups reach 50 mm at Asv/s = 3.0
        // (6 mm 18.8, 8 mm 33.5, 10 mm 52.4); at 3.2 not even they (49.1): no stirrups one can build.
        {"one buildable option", 400, 500, BEAM_LOAD_UNIFORM, (Vc500 * 4 / 3 + 3.0 * 1.25 * 210 * 465) / 1000,
         STIRRUP_CALCULATED, 3000, "#10@50"},
        {"none at 50 mm or more", 400, 500, BEAM_LOAD_UNIFORM, (Vc500 * 4 / 3 + 3.2 * 1.25 * 210 * 465) / 1000,
         STIRRUP_TOO_SMALL, 3200, ""},
        // h = 900 starts at 8 mm; 10 mm from 278.6 to 320.4.
        {"deep", 300, 900, -1, 0, STIRRUP_DETAILING, dMinimum,
         "#8@180 #8@190 #8@200 #10@280 #10@290 #10@300 #10@310 #10@320"},
        // 150 × 900, no load: 8 mm from 356.6 to 410.1 apart, 10 mm from 557.2; beyond 800 mm deep
        // the largest spacing is 400 (V ≤ 0.7 ft b h0), so 8 mm up to 400 and no more.
        {"deep and narrow", 150, 900, -1, 0, STIRRUP_DETAILING, 0.24 * kFt * 150 / 210 * 1000,
         "#8@360 #8@370 #8@380 #8@390 #8@400"},
        // At the section limit 0.25 βc fc b h0 (hw/b = 0.72): Asv/s = 2.942; 6 mm would be 19.2 mm
        // apart and 8 mm 34.2, closer than one can build (50): left out; 10 mm 53.4 (one option at 50).
        {"limit", 300, 250, BEAM_LOAD_UNIFORM, 0.25 * kFc * 300 * 215 / 1000, STIRRUP_CALCULATED,
         (0.25 * kFc * 300 * 215 - Vc250) / (1.25 * 210 * 215) * 1000, "#10@50"},
        // Beyond the limit: too small, no options.
        {"too small", 300, 500, BEAM_LOAD_UNIFORM, 0.26 * kFc * 300 * 465 / 1000, STIRRUP_TOO_SMALL, 0, ""},
        // A web deeper than 4 b: 200 × 1000, hw/b = 965/200 = 4.825, limit (0.25 − 0.025 · 0.825) βc fc b h0
        // = 0.229375 · 14.3 · 200 · 965 = 633.07 kN; 640 kN is beyond it, 0.25 βc fc b h0 = 690 kN
        // would have passed.
        {"deep web", 200, 1000, BEAM_LOAD_UNIFORM, 640, STIRRUP_TOO_SMALL, 0, ""},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CSteelSpan span;
        span.m_dSpanLen = 6;
        span.m_dSecWidth = c.b;
        span.m_dSecHeight = c.h;
        if (c.nLoadKind == BEAM_LOAD_UNIFORM) span.AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
        if (c.nLoadKind == BEAM_LOAD_FORCE) span.AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{10, 2});
        StirrupOptionSet set;
        CStirrupCfg cfg("C30", &span, c.h - 35, 210, 2, c.V);
        if (c.nLoadKind == BEAM_LOAD_FORCE) cfg.AddSection(ShearSection{c.V, TRUE, 3, 0, 1, FALSE, 0});
        cfg.Calc(set);
        EXPECT_EQ(c.nCode, set.m_nCode);
        EXPECT_NEAR(c.dAreaPerMetre, set.m_dAreaPerMetre, 1e-6 * c.dAreaPerMetre);
        if (c.pszOptions) {
            // The limit case lists more than its first option: only that one is compared.
            const CString strTexts = OptionTexts(set);
            if (std::string(c.pszName) == "limit")
                EXPECT_EQ(CString(c.pszOptions), strTexts.Left(6));
            else
                EXPECT_EQ(CString(c.pszOptions), strTexts);
        }
        for (auto* node = set.m_Options.m_Head.m_pNext; node; node = node->m_pNext) EXPECT_GT(node->m_Value->m_nSpacing, 0);
    }
}

// Table 10.2.10's largest spacing at each bound of the height, for a shear the concrete carries
// (V ≤ 0.7 ft b h0) and one it does not.
TEST(StirrupCfg, LargestSpacingOfEveryHeight) {
    struct Case {
        double h;
        int nLow, nHigh;
    } cases[] = {{250, 200, 150}, {300, 200, 150}, {301, 300, 200}, {500, 300, 200},
                 {501, 350, 250}, {800, 350, 250}, {801, 400, 300}, {1500, 400, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        CSteelSpan span;
        span.m_dSpanLen = 6;
        span.m_dSecWidth = 300;
        span.m_dSecHeight = c.h;
        const double h0 = c.h - 35, Vc = 0.7 * kFt * 300 * h0 / 1000;
        CStirrupCfg cfg("C30", &span, h0, 210, 2, 0);
        StirrupOptionSet set;
        cfg.Calc(set);
        EXPECT_EQ(c.nLow, cfg.MaxSpacing(Vc));
        EXPECT_EQ(c.nHigh, cfg.MaxSpacing(1.001 * Vc));
    }
}

// fyv of table 4.2.3-1 by the stirrups' grade; 冷拉钢筋 keeps the 210 of the cold-drawn bars.
TEST(StirrupCfg, DesignStrengthByGrade) {
    const struct {
        const char* pszGrade;
        double fyv;
    } cases[] = {{"HPB235", 210}, {"HRB335", 300}, {"HRB400", 360}, {"RRB400", 360}, {"冷拉钢筋", 210}};
    for (const auto& c : cases) EXPECT_EQ(c.fyv, CStirrupCfg::DesignStrength(c.pszGrade)) << c.pszGrade;
}

// A simply supported span of 3.6 m, 300 × 600, C30, HRB400 bars (5f20 in one row: h0 = 565), dead
// 75 and live 50 kN/m: V = (1.2 · 75 + 1.4 · 50) · 1.8 = 288 kN by 7.5.4-1, Asv/s = (V − 0.7 ft b h0)/
// (1.25 fyv h0) with the stirrups' own fyv: 797.85 mm²/m (HPB235), 558.49 (HRB335), 465.41
// (HRB400). Dead 50, live 29 (V = 181.08 kN): the minimum 0.24 ft/fyv · b governs, 490.29 and
// 343.2.
TEST(StirrupCfg, TheStirrupsTakeTheStrengthOfTheirGrade) {
    struct Case {
        const char* pszGrade;
        double G, Q;
        double dArea;
    } cases[] = {{"HPB235", 75, 50, 797.85}, {"HRB335", 75, 50, 558.49}, {"HRB400", 75, 50, 465.41},
                 {"HPB235", 50, 29, 490.29}, {"HRB335", 50, 29, 343.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszGrade << " " << c.G);
        CContinuousBeam beam;
        beam.m_strMainReinLv = "HRB400";
        beam.m_strHoopReinLv = c.pszGrade;
        CSteelSpan* pSpan = new CSteelSpan;
        pSpan->m_dSpanLen = 3.6;
        pSpan->m_dSecWidth = 300;
        pSpan->m_dSecHeight = 600;
        beam.AddSpan(pSpan);
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(0);
        pSpan->AddSpanLoad(BEAM_LOAD_UNIFORM, c.G);
        beam.SetCurrentCom(1);
        pSpan->AddSpanLoad(BEAM_LOAD_UNIFORM, c.Q);
        ASSERT_EQ(1, beam.Calculate());
        ASSERT_EQ(565, beam.GetShearDepth(0));
        EXPECT_NEAR(c.dArea, beam.m_ResultArr[1].StiArea, 0.005);
    }
}

TEST(StirrupCfg, OptionTextByGrade) {
    struct Case {
        const char* pszGrade;
        int nIndex;
        const char* pszText;
    } cases[] = {
        {"", 3, "#8@150"},        {"HPB235", 0, "d4@150"},  {"HRB335", 1, "D5@150"}, {"HRB400", 2, "f6@150"},
        {"RRB400", 4, "F10@150"}, {"冷拉钢筋", 3, "R8@150"}, {"Q345", 3, "Q3458@150"},
    };
    for (const Case& c : cases) {
        StirrupOption option{150, c.nIndex, c.pszGrade};
        EXPECT_EQ(CString(c.pszText), option.GetText());
    }
}

// Two spans of 6 m, 300 × 500, HPB235, under 40 kN/m dead load (the permanent-governed
// combination): support 1's −243 kN·m takes 5d22+5d20 in two rows at the as 36 of 22 mm bars (two
// rows of five 20 mm bars give 3141.6 mm², less than the 3199 needed at as 35), so h0 = 500 − 36 −
// 25 = 439. The governing shear 5/8 · 1.35 · 40 · 6 = 202.5 kN needs (202500 − 0.7 · 1.43 · 300 ·
// 439)/(1.25 · 210 · 439) = 613.24 mm²/m, above the minimum ratio's 490.29: 6 mm stirrups from 80.2
// to 92.2 mm, the first at 90, as an index.
TEST(StirrupCfg, MidSpanRecordsTakeTheFirstOption) {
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
    ASSERT_EQ(1, beam.Calculate());
    for (int r : {1, 3}) {
        SCOPED_TRACE(r);
        const SectionResult& mid = beam.m_ResultArr[r];
        EXPECT_EQ(1, mid.m_bInitStiBar);
        EXPECT_EQ(2, mid.StiDia);
        EXPECT_EQ(90, mid.StiInt);
        EXPECT_NEAR((202500 - 0.7 * kFt * 300 * 439) / (1.25 * 210 * 439) * 1000, mid.StiArea, 1e-6);
    }
    EXPECT_EQ(CString("5d22+5d20"), beam.m_ResultArr[2].TopBar.GetText("HPB235"));
    for (int r : {0, 2, 4}) EXPECT_EQ(0, beam.m_ResultArr[r].m_bInitStiBar);
    EXPECT_EQ(STIRRUP_CALCULATED, beam.m_StirrupSetArr[0]->m_nCode);
}

// One simply supported span of 5 m, 250 × 500, C40 (ft 1.71), HRB400, 80 kN/m dead (factor 1.35 of
// the permanent-governed combination): V = 1.35 · 80 · 5/2 = 270 kN. M = 337.5 kN·m takes two rows
// of bars at the bottom (one row would need 2539.6 mm², five 20 mm bars give 1570.8), so h0 =
// 500 − 35 − 25 = 440: Asv/s = (270000 − 0.7 · 1.71 · 250 · 440)/(1.25 · 210 · 440) = 1197.66 mm²/m.
TEST(StirrupCfg, SpanShearByTheGeneralFormula) {
    CContinuousBeam beam;
    CSteelSpan* pSpan = new CSteelSpan;
    pSpan->m_dSpanLen = 5;
    pSpan->m_dSecWidth = 250;
    pSpan->m_dSecHeight = 500;
    beam.AddSpan(pSpan);
    beam.SetCurrentCom(0);
    pSpan->AddSpanLoad(BEAM_LOAD_UNIFORM, 80.0);
    beam.m_strConLevel = "C40";
    beam.m_strMainReinLv = "HRB400";
    ASSERT_EQ(1, beam.Calculate());
    ASSERT_EQ(3, beam.m_ResultArr.GetSize());
    EXPECT_EQ(2, beam.m_ResultArr[1].BotBar.m_nNumTwo > 0 ? 2 : 1);
    EXPECT_NEAR(1197.66, beam.m_StirrupSetArr[0]->m_dAreaPerMetre, 0.01);
    EXPECT_NEAR(1197.66, beam.m_ResultArr[1].StiArea, 0.01);
}

}  // namespace

// 10.2.11's bounds of compression bars by calculation on top of the table's: 3f28 give 15 · 28 = 420,
// held to 400 and to table 10.2.10's 350 (h 600, V ≤ 0.7 ft b h0), and a least diameter of 28/4 =
// 7 mm, so 8 mm; 6f20 in a row give 10 · 20 = 200 and 5 mm, so 6 mm.
TEST(StirrupCfg, CompressionBarsBoundSpacingAndDiameter) {
    struct Case {
        int nSpacing;
        double dDiameter;
        int nMaxSpacing, nMinDiameter;
    } cases[] = {{0, 0, 350, 6}, {400, 7, 350, 8}, {200, 5, 200, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSpacing);
        CSteelSpan span;
        span.m_dSpanLen = 6;
        span.m_dSecWidth = 300;
        span.m_dSecHeight = 600;
        CStirrupCfg cfg("C30", &span, 565, 210, 2, 0);
        if (c.nSpacing > 0) cfg.HoldToCompressionBars(c.nSpacing, c.dDiameter);
        EXPECT_EQ(c.nMaxSpacing, cfg.MaxSpacing(0));
        EXPECT_EQ(c.nMinDiameter, StirrupDiameter(cfg.MinDiameterIndex()));
    }
}
