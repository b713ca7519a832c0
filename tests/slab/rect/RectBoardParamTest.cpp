// The slab's parameter object: defaults, stored keys, the calculation driver's decision paths and
// messages, and the list entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Printers.h"
#include "ReportRows.h"
#include "TempStore.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "host/VuskMainInfo.h"
#include "host/VuskSave.h"
#include "mfc/person/InteractionLog.h"
#include "mfc/person/UserScript.h"
#include "slab/rect/BoardRein.h"
#include "slab/rect/RectBoardParam.h"
#include "slab/rect/SlabReportParts.h"
#include "slab/rect/SlabSteps.h"

namespace {

// The texts of the message boxes and prompts shown since the log was last cleared.
std::vector<CString> TextsShown() {
    std::vector<CString> texts;
    for (const qelt::InteractionEntry& entry : qelt::InteractionLog::Instance().Entries())
        if (entry.kind != "read") texts.push_back(entry.text);
    return texts;
}

TEST(RectBoardParam, Defaults) {
    CRectBoardParam p;
    EXPECT_EQ(p.m_nLength, 6000);
    EXPECT_EQ(p.m_nWidth, 4200);
    EXPECT_EQ(p.m_nThick, 100);
    EXPECT_EQ(p.m_nAs, 20);
    EXPECT_EQ(p.m_nC, 10);
    EXPECT_STREQ(p.m_szConcrete, "C20");
    EXPECT_STREQ(p.m_szSteelBar, "HRB335");
    EXPECT_DOUBLE_EQ(p.m_dFc, 9.6);
    EXPECT_DOUBLE_EQ(p.m_dFt, 1.10);
    EXPECT_DOUBLE_EQ(p.m_dFy, 300);
    EXPECT_DOUBLE_EQ(p.m_dA1, 1.0);
    // ξb = 0.8 / (1 + 300 / (2.0e5 · 0.0033)) for HRB335 and C20.
    EXPECT_NEAR(p.m_dEb, 0.8 / (1 + 300 / (2.0e5 * 0.0033)), 1e-12);
    EXPECT_DOUBLE_EQ(p.m_dP, 0.002);
    EXPECT_DOUBLE_EQ(p.m_dImpro, 1.0);
    EXPECT_DOUBLE_EQ(p.m_dRg, 1.2);
    EXPECT_DOUBLE_EQ(p.m_dRq, 1.4);
    EXPECT_DOUBLE_EQ(p.m_dQgk, 7.0);
    EXPECT_DOUBLE_EQ(p.m_dQqk, 4.0);
    EXPECT_DOUBLE_EQ(p.m_dWq, 1.0);
    EXPECT_DOUBLE_EQ(p.m_dBS, 0.2);
    EXPECT_DOUBLE_EQ(p.m_dB, 1.8);
    EXPECT_DOUBLE_EQ(p.m_dCrackWidth, 0.3);
    EXPECT_DOUBLE_EQ(p.m_dFleLim1, 200);
    EXPECT_DOUBLE_EQ(p.m_dFleLim2, 250);
    EXPECT_DOUBLE_EQ(p.m_dFleLim3, 300);
    EXPECT_DOUBLE_EQ(p.m_dUserValue, 2.0);
    EXPECT_EQ(p.m_nSteelLimDia, 8);
    EXPECT_EQ(p.m_nSteelSel, 12);
    EXPECT_EQ(p.m_bCalculated, 0);
}

// Every key written comes back to its own member; the posts are not swapped between the stored order
// (TopLeft, BottomLeft, TopRight, BottomRight) and the calculator's (top-left, top-right …).
TEST(RectBoardParam, StoredValuesComeBackToTheirOwnMembers) {
    TempStore store;
    CRectBoardParam written;
    written.m_nTop = 1;
    written.m_nRight = 2;
    written.m_nLeft = 2;  // free edges beside every corner: each offers a post
    written.m_nTopLeft = 0;
    written.m_nBottomLeft = 1;
    written.m_nTopRight = 0;
    written.m_nBottomRight = 1;
    written.m_nLength = 3300;
    written.m_nThick = 120;
    std::strcpy(written.m_szConcrete, "C30");
    std::strcpy(written.m_szSteelBar, "HPB235");
    written.m_dQqk = 2.5;
    written.m_nBoardKind = 1;
    written.m_dB = 1.5;
    written.m_nSteelSel = 14;
    written.m_dFleLim3 = 400;
    written.m_nSteelLimDia = 10;
    ASSERT_TRUE(written.WriteParam("CRectBoardParam/"));

    int nValue = -1;
    EXPECT_TRUE(CVuskSave::GetValue("CRectBoardParam//BottomLeft", nValue, 0));
    EXPECT_EQ(nValue, 1);
    EXPECT_TRUE(CVuskSave::GetValue("CRectBoardParam//TopRight", nValue, 0));
    EXPECT_EQ(nValue, 0);

    CRectBoardParam read;
    read.ReadParam("CRectBoardParam/");
    EXPECT_EQ(read.m_nTop, 1);
    EXPECT_EQ(read.m_nRight, 2);
    EXPECT_EQ(read.m_nBottomLeft, 1);
    EXPECT_EQ(read.m_nTopRight, 0);
    EXPECT_EQ(read.m_nBottomRight, 1);
    EXPECT_EQ(read.m_nLength, 3300);
    EXPECT_EQ(read.m_nThick, 120);
    EXPECT_STREQ(read.m_szConcrete, "C30");
    EXPECT_STREQ(read.m_szSteelBar, "HPB235");
    EXPECT_DOUBLE_EQ(read.m_dQqk, 2.5);
    EXPECT_EQ(read.m_nBoardKind, 1);
    EXPECT_DOUBLE_EQ(read.m_dB, 1.5);
    EXPECT_EQ(read.m_nSteelSel, 14);
    EXPECT_DOUBLE_EQ(read.m_dFleLim3, 400);
    EXPECT_EQ(read.m_nSteelLimDia, 10);

    const RectBoardInputs in = read.MakeInputs();
    EXPECT_EQ(in.nTopLeft, 0);
    EXPECT_EQ(in.nTopRight, 0);
    EXPECT_EQ(in.nBottomLeft, 1);
    EXPECT_EQ(in.nBottomRight, 1);
}

// An empty store keeps every member, except the switch diameter, which takes 12.
TEST(RectBoardParam, EmptyStoreKeepsTheMembersAndSetsTheSwitchDiameter) {
    TempStore store;
    CRectBoardParam p;
    p.m_nLength = 5100;
    p.m_nSteelSel = 20;
    std::strcpy(p.m_szConcrete, "C25");
    p.ReadParam("CRectBoardParam/");
    EXPECT_EQ(p.m_nLength, 5100);
    EXPECT_STREQ(p.m_szConcrete, "C25");
    EXPECT_EQ(p.m_nSteelSel, 12);
}

// A stored grade text longer than the buffer is cut, not written past it.
TEST(RectBoardParam, LongStoredGradeIsCut) {
    TempStore store;
    ASSERT_TRUE(CVuskSave::SetValue("CRectBoardParam//Concrete", CString("C20XXXXXXXXXXXXXXX")));
    CRectBoardParam p;
    p.ReadParam("CRectBoardParam/");
    EXPECT_STREQ(p.m_szConcrete, "C20XXXXXX");
}

// ρlim = max(0.2 %, 45 ft/fy %): C20 and HRB335 give 0.2 %, C30 and HPB235 45 · 1.43 / 210 = 0.30643 %,
// taken rounded up to 0.3065 %, the figure the question names; C30 and HRB335 0.2145 %, which typed
// asks nothing. Going on below it calculates with the limit (9.5.1 is a floor under the ratio given).
TEST(RectBoardParam, MinimumRatioPrompt) {
    const struct {
        const char* concrete;
        const char* steel;
        double dP;
        int answer;  // 0: no prompt expected
        const char* message;
        int calculated;
        double used;  // the ratio calculated with
    } cases[] = {
        {"C20", "HRB335", 0.0025, 0, "", 1, 0.0025},
        {"C20", "HRB335", 0.002, 0, "", 1, 0.002},
        {"C20", "HRB335", 0.0019, IDYES, "最小配筋率的值不应小于0.200%", 0, 0},
        {"C20", "HRB335", 0.0019, IDNO, "最小配筋率的值不应小于0.200%", 1, 0.002},
        {"C30", "HPB235", 0.003, IDYES, "最小配筋率的值不应小于0.3065%", 0, 0},
        {"C30", "HPB235", 0.003064, IDNO, "最小配筋率的值不应小于0.3065%", 1, 0.003065},
        {"C30", "HPB235", 0.3065 * 0.01, 0, "", 1, 0.003065},
        {"C30", "HRB335", 0.214 * 0.01, IDNO, "最小配筋率的值不应小于0.2145%", 1, 0.002145},
        {"C30", "HRB335", 0.2145 * 0.01, 0, "", 1, 0.2145 * 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.concrete << " " << c.steel << " " << c.dP);
        CRectBoardParam p;
        std::strcpy(p.m_szConcrete, c.concrete);
        std::strcpy(p.m_szSteelBar, c.steel);
        p.m_dFt = CQeltConcrete::GetFt(c.concrete);
        p.m_dFy = CQeltSteelBar::GetFy(c.steel);
        p.m_dP = c.dP;
        qelt::InteractionLog::Instance().Clear();
        qelt::UserScript script;
        if (c.answer) script.Answer(c.answer);
        qelt::ScopedUserScript scope(script);
        p.CalBoard();
        EXPECT_FALSE(script.Failed()) << script.Error();
        const std::vector<CString> shown = TextsShown();
        if (c.answer) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], CString(c.message) + "\r\n是否返回修改");
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_EQ(p.m_bCalculated, c.calculated);
        if (c.calculated) {
            EXPECT_NEAR(p.GetCalc()->GetInputs().dP, c.used, 1e-15);
        }
    }
}

// GB 50010-2002 10.1.2 makes a slab whose long span is at most twice its short one two-way: a limit
// given below 2 is taken as 2. 6300 × 4000 (ratio 1.575) under the limit 1.5 takes the table, as
// the default limit does; a limit above 2 is kept.
TEST(RectBoardParam, OneWayLimitIsAtLeastTwo) {
    const struct {
        double given, used;
    } cases[] = {{1.5, 2.0}, {2.0, 2.0}, {2.5, 2.5}};
    for (const auto& c : cases) {
        CRectBoardParam p;
        p.m_nLength = 6300;
        p.m_nWidth = 4000;
        p.m_dUserValue = c.given;
        p.CalBoard();
        ASSERT_EQ(p.m_bCalculated, 1) << c.given;
        EXPECT_DOUBLE_EQ(p.GetCalc()->GetInputs().dUserValue, c.used);
        EXPECT_EQ(p.GetCalc()->m_moment.GetMethod(), SLAB_STEP_TABLE) << c.given;
    }
}

// The default slab, four fixed edges, Lx 6000 and Ly 4200 (ratio 0.70), q = 1.2·7 + 1.4·4 = 14 kN/m²:
// the short-span and short-direction support moments from the handbook's row 0.70 (0.0321, 0.0113,
// −0.0735) with μ = 0.2; the bars picked cover the required areas.
TEST(RectBoardParam, DefaultSlabGetsItsMomentsAndBars) {
    CRectBoardParam p;
    p.CalBoard();
    ASSERT_EQ(p.m_bCalculated, 1);
    SlabMomentList list;
    p.GetCalc()->GetMomentList(list);
    const double dQl2 = 14.0 * 4200.0 * 4200.0;
    EXPECT_NEAR(list.My, (0.0321 + 0.2 * 0.0113) * dQl2, 0.001 * dQl2);

    int nAreas[6];
    p.GetCalc()->GetAreas(nAreas);
    const BoardReinScheme* pSchemes = p.GetCalc()->GetSchemes();
    const int nOrder[6] = {SCHEME_TOP, SCHEME_LEFT, SCHEME_RIGHT, SCHEME_BOTTOM, SCHEME_XSPAN, SCHEME_YSPAN};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const BoardReinScheme& s = pSchemes[nOrder[i]];
        EXPECT_GE(s.nDiameter, 8);
        EXPECT_GE(s.nArea, nAreas[i]);
        EXPECT_EQ(s.strGrade, CString("HRB335"));
    }
}

// HPB235 bars from 10 mm up turned into HRB335 carry as much force, 210/300 of the plain area, and at
// least the ribbed grade's own minimum of 9.5.1. C20 (ft 1.10), 4000 × 4000 simply supported, h 250,
// gk 2, qk 1: the plain bars take their minimum 0.45·1.10/210 = 0.2357 % of 250 000 = 589 mm²
// (d10@130), which as HRB335 is 589·210/300 = 412 but at least 0.2 % of 250 000 = 500 mm² (d8@100,
// 503, the y bars, outer of equal spans). The x bars on them take the bars of each diameter at its own
// as: d8, plain below the switch, give no 589; d10 as HRB335 500 (d10@150, 523); d12 500 (d12@200, 565).
// Both reports name the grade of those bars.
TEST(RectBoardParam, RibbedBarsInPlaceOfPlainOnesKeepTheirOwnMinimum) {
    CRectBoardParam p;
    p.m_nTop = p.m_nBottom = p.m_nLeft = p.m_nRight = SLAB_SIMPLE;
    p.m_nLength = p.m_nWidth = 4000;
    p.m_nThick = 250;
    std::strcpy(p.m_szConcrete, "C20");
    std::strcpy(p.m_szSteelBar, "HPB235");
    p.m_nKindSteel = 0;
    p.m_dQgk = 2;
    p.m_dQqk = 1;
    p.m_bSteelSel = 1;
    p.m_nSteelSel = 10;
    p.CalBoard();
    ASSERT_EQ(p.m_bCalculated, 1);
    int nAreas[6];
    p.GetCalc()->GetAreas(nAreas);
    EXPECT_EQ(nAreas[5], 589);
    EXPECT_EQ(nAreas[4], 589);
    const BoardReinScheme& s = p.GetCalc()->GetSchemes()[SCHEME_YSPAN];
    EXPECT_EQ(s.strGrade, CString("HRB335"));
    EXPECT_GE(s.nArea, 500);
    EXPECT_EQ(s.nArea, 503);
    const BoardReinScheme& x = p.GetCalc()->GetSchemes()[SCHEME_XSPAN];
    EXPECT_EQ(x.strGrade, CString("HRB335"));
    EXPECT_EQ(x.nDiameter, 10);
    EXPECT_EQ(x.nArea, 523);
    ASSERT_EQ(p.BuildWordS(), 1);
    EXPECT_NE(ReportRows(p.wordS).find("d10@150(523,HRB335)  d8@100(503,HRB335)"), std::string::npos)
        << ReportRows(p.wordS);
    ASSERT_EQ(p.BuildWordC(), 1);
    EXPECT_NE(ReportRows(p.wordC).find(u8"钢筋转为HRB335: 计算面积 = max{589*210/300, 0.200%*1000*250} = 500 mm"),
              std::string::npos)
        << ReportRows(p.wordC);
    // Where the force governs the minimum stays below it: 700 plain, 490 ribbed over 240 at h 120.
    EXPECT_EQ(SlabRibbedArea(700, 1.10, 120), 490);
    EXPECT_EQ(SlabRibbedArea(589, 1.10, 250), 500);
    // C30 (ft 1.43): 0.45·1.43/300 = 0.2145 % of 250 000 = 536.25, rounded up.
    EXPECT_EQ(SlabRibbedArea(589, 1.43, 250), 537);
}

// Bars chosen below their need fail in both reports. The example panel (4800 × 3600, h 120, C30,
// HRB400, top and left fixed, q = 1.2·4.5 + 1.4·2.5 = 8.9 kN/m²): the top support's largest hogging,
// off the middle of the edge toward the simply supported one (0.0953 by a plate; mid-edge 0.0938),
// 0.0953·8.9·3.6² = 10.992 kN·m needs αs 0.07687, ξ 0.08008, As = 14.3·1000·100·ξ/360 = 318 mm²;
// d8@150 (335) gives it, d8@160 (314) does not.
TEST(RectBoardParam, BarsChosenBelowTheirNeedFail) {
    const struct {
        int spacing, area;
        bool short_;
    } cases[] = {{150, 335, false}, {160, 314, true}};
    for (const auto& c : cases) {
        CRectBoardParam p;
        p.m_nLength = 4800, p.m_nWidth = 3600, p.m_nThick = 120, p.m_nAs = 20, p.m_nC = 15;
        p.m_nTop = p.m_nLeft = SLAB_FIXED;
        p.m_nBottom = p.m_nRight = SLAB_SIMPLE;
        std::strcpy(p.m_szConcrete, "C30");
        std::strcpy(p.m_szSteelBar, "HRB400");
        p.m_nKindSteel = 1;
        p.m_dQgk = 4.5, p.m_dQqk = 2.5;
        p.CalBoard();
        ASSERT_EQ(p.m_bCalculated, 1);
        int nAreas[6];
        p.GetCalc()->GetAreas(nAreas);
        ASSERT_EQ(nAreas[0], 318);
        p.GetCalc()->GetSchemes()[SCHEME_TOP] = BoardReinScheme{8, c.spacing, c.area, "HRB400"};
        ASSERT_EQ(p.BuildWordS(), 1);
        ASSERT_EQ(p.BuildWordC(), 1);
        const std::string strShort = ReportRows(p.wordS), strFull = ReportRows(p.wordC);
        const char* pszVerdict = u8"实配面积小于计算面积，不满足规范要求";
        EXPECT_EQ(strShort.find(pszVerdict) != std::string::npos, c.short_) << strShort;
        // The verdict follows the scheme's line.
        const std::string strLine = std::string(u8"采取方案d8@") + std::to_string(c.spacing) + u8", 实配面积" +
                                    std::to_string(c.area) + " mm$2$\\n     " + pszVerdict;
        EXPECT_EQ(strFull.find(strLine) != std::string::npos, c.short_) << strFull;
    }
}

// Statuses that stop the calculation: their message, and no result left for the reports and the list.
TEST(RectBoardParam, StoppingStatusesShowTheirMessageAndLeaveNoResult) {
    const struct {
        const char* name;
        void (*set)(CRectBoardParam&);
        const char* message;
    } cases[] = {
        {"over-reinforced", [](CRectBoardParam& p) { p.m_nThick = 40; p.m_dQgk = 60; },
         "板超筋，请加大板厚或者提高混凝土强度"},
        // A strip 2400 across, q = 1.2·15 + 1.4·10 = 32, My = 23.04 kN·m: at the typed as 20 (h0 80) ξ = 0.5
        // under ξb 0.55, but its 1280 mm² need d14 (d12@100 gives 1131), at as 20 + 7 = 27 for C20's cover
        // of 20 mm (table 9.2.1), where αs = 23.04e6/(9.6·1000·73²) = 0.4504 and ξ = 0.685.
        {"over-reinforced at the as its bars need",
         [](CRectBoardParam& p) {
             p.m_nTop = p.m_nBottom = p.m_nLeft = p.m_nRight = SLAB_SIMPLE;
             p.m_nWidth = 2400;
             p.m_dQgk = 15, p.m_dQqk = 10;
         },
         "板超筋，请加大板厚或者提高混凝土强度"},
        // Supports no table has: the refusal says what is missing and what to run instead; a slab on a
        // single simply supported edge or on none is no supported slab.
        {"all edges free",
         [](CRectBoardParam& p) { p.m_nTop = p.m_nBottom = p.m_nLeft = p.m_nRight = SLAB_FREE; },
         "均布荷载下四边支撑类型不符合要求：板四边自由，无支承，不能承受荷载，不是受支承的板"},
        {"one simply supported edge",
         [](CRectBoardParam& p) {
             p.m_nTop = p.m_nLeft = p.m_nRight = SLAB_FREE;
             p.m_nBottom = SLAB_SIMPLE;
         },
         "均布荷载下四边支撑类型不符合要求：板仅一边简支，不能承受荷载，不是受支承的板"},
        {"a free edge between a fixed and a simply supported edge",
         [](CRectBoardParam& p) {
             p.m_nLength = 5000, p.m_nWidth = 4200, p.m_nThick = 130;
             p.m_nTop = p.m_nRight = SLAB_FIXED;
             p.m_nBottom = SLAB_SIMPLE;
             p.m_nLeft = SLAB_FREE;
         },
         "均布荷载下四边支撑类型不符合要求：左边自由，其两侧的上边固定、下边简支，支承不同，计算表格中无此支承情况；"
         "可改用C:YXBJS1(任意边界的板)计算"},
        {"two free edges meeting without a post",
         [](CRectBoardParam& p) {
             p.m_nTop = p.m_nRight = SLAB_FREE;
             p.m_nBottom = p.m_nLeft = SLAB_FIXED;
         },
         "均布荷载下四边支撑类型不符合要求：上边与右边两自由边相交，交角处无柱，计算表格中无此支承情况；"
         "可改用C:YXBJS1(任意边界的板)计算"},
        // A plastic slab with a free edge: where the elastic tables hold its edges and side ratio (a free
        // edge between alike edges, within 0.3 … 2.0; a cantilever) the elastic method is named too.
        {"plastic, a free edge between fixed ones",
         [](CRectBoardParam& p) {
             p.m_nBoardKind = 1;
             p.m_nTop = SLAB_FREE;
         },
         "均布荷载下四边支撑类型不符合要求：塑性板的计算表格不含自由边，计算表格中无此支承情况；"
         "可改用C:YXBJS1(任意边界的板)计算或改按弹性板计算"},
        {"plastic cantilever",
         [](CRectBoardParam& p) {
             p.m_nBoardKind = 1;
             p.m_nBottom = p.m_nLeft = p.m_nRight = SLAB_FREE;
         },
         "均布荷载下四边支撑类型不符合要求：塑性板的计算表格不含自由边，计算表格中无此支承情况；"
         "可改用C:YXBJS1(任意边界的板)计算或改按弹性板计算"},
        {"plastic, a free edge between a fixed and a simply supported edge",
         [](CRectBoardParam& p) {
             p.m_nBoardKind = 1;
             p.m_nTop = SLAB_FREE;
             p.m_nRight = SLAB_SIMPLE;
         },
         "均布荷载下四边支撑类型不符合要求：塑性板的计算表格不含自由边，计算表格中无此支承情况；"
         "可改用C:YXBJS1(任意边界的板)计算"},
        // Ly/Lx = 1300/6000 = 0.217 below the elastic free-edge table's 0.3.
        {"plastic, a free edge past the elastic table's ratios",
         [](CRectBoardParam& p) {
             p.m_nBoardKind = 1;
             p.m_nTop = SLAB_FREE;
             p.m_nWidth = 1300;
         },
         "均布荷载下四边支撑类型不符合要求：塑性板的计算表格不含自由边，计算表格中无此支承情况；"
         "可改用C:YXBJS1(任意边界的板)计算"},
        // Supports of a table case (free top and left meeting at a post, the others simply supported)
        // whose side ratio 2600/5400 = 0.481 lies below the table's 0.5: the ratio is named, not the
        // supports.
        {"side ratio outside the table",
         [](CRectBoardParam& p) {
             p.m_nTop = p.m_nLeft = SLAB_FREE;
             p.m_nBottom = p.m_nRight = SLAB_SIMPLE;
             p.m_nTopLeft = 1;
             p.m_nLength = 5400, p.m_nWidth = 2600;
         },
         "板边长比Ly/Lx=2600/5400=0.481超出本支撑条件弹性系数表的范围[0.5,1.0]"},
        {"plastic past a side ratio of 2",
         [](CRectBoardParam& p) {
             p.m_nBoardKind = 1;
             p.m_nLength = 6600, p.m_nWidth = 3000;
         },
         "塑性板按长边与短边之比1≤n≤2计算，n超出此范围；请改用弹性板，按单向板设计"},
        // μ of an elastic slab and β of a plastic one are the input check's, as every stored value is;
        // a value that is no number is outside the range as well, not a report of nan.
        {"Poisson's ratio", [](CRectBoardParam& p) { p.m_dBS = 0.5; }, "1.  泊松比μ：存储的值“0.5”不可用，应为0与0.3之间的数。\r\n\r\n请返回修改!"},
        {"beta", [](CRectBoardParam& p) { p.m_nBoardKind = 1; p.m_dB = 3.0; }, "1.  塑性板β：存储的值“3”不可用，应为1.2与2之间的数。\r\n\r\n请返回修改!"},
        {"Poisson's ratio NaN", [](CRectBoardParam& p) { p.m_dBS = std::nan(""); },
         "1.  泊松比μ：存储的值“nan”不可用，应为0与0.3之间的数。\r\n\r\n请返回修改!"},
        {"beta NaN", [](CRectBoardParam& p) { p.m_nBoardKind = 1; p.m_dB = std::nan(""); },
         "1.  塑性板β：存储的值“nan”不可用，应为1.2与2之间的数。\r\n\r\n请返回修改!"},
        // β is not read by an elastic slab, μ not by a plastic one.
        {"beta of an elastic slab with its ratio outside",
         [](CRectBoardParam& p) {
             p.m_dB = 3.0;
             p.m_dBS = 0.5;
         },
         "1.  泊松比μ：存储的值“0.5”不可用，应为0与0.3之间的数。\r\n\r\n请返回修改!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRectBoardParam p;
        p.CalBoard();  // a good run first: its results must not show under the new input
        ASSERT_EQ(p.m_bCalculated, 1);
        c.set(p);
        qelt::InteractionLog::Instance().Clear();
        qelt::UserScript script;
        script.Answer(IDOK);
        qelt::ScopedUserScript scope(script);
        p.CalBoard();
        const std::vector<CString> shown = TextsShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], CString(c.message));
        EXPECT_EQ(p.m_bCalculated, 0);
        p.GetListData();
        EXPECT_EQ(g_VuskMainInfo.GetCurCmdEntry().strResultInfo, CString(""));
    }
}

// The brief report: eight rows after a calculation; none before one, after a stopped one, or when a
// crack is wider than the limit (which the full report's prompt tells, built before it).
TEST(RectBoardParam, BriefReportFollowsTheCalculation) {
    const struct {
        const char* name;
        void (*set)(CRectBoardParam&);
        int rows;
        const char* prompt;
    } cases[] = {
        {"default slab", [](CRectBoardParam& p) { p.CalBoard(); }, 8, NULL},
        {"no calculation", [](CRectBoardParam&) {}, 0, NULL},
        {"stopped", [](CRectBoardParam& p) { p.CalBoard(); p.m_dBS = 0.5; p.CalBoard(); }, 0, NULL},
        {"crack too wide", [](CRectBoardParam& p) { p.m_dCrackWidth = 0.01; p.CalBoard(); }, 0, NULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRectBoardParam p;
        qelt::UserScript script;
        if (c.prompt) script.Answer(IDOK);
        qelt::ScopedUserScript scope(script);
        c.set(p);
        qelt::InteractionLog::Instance().Clear();
        EXPECT_EQ(p.BuildWordS(), 1);
        EXPECT_EQ(p.wordS.GetRowCount(), c.rows);
        const std::vector<CString> shown = TextsShown();
        if (c.prompt) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], CString(c.prompt));
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

// A plastic slab's hinges must rotate until the mechanism forms: ξ ≤ 0.35 at each span and fixed
// edge (GB 50010-2002 5.3.3). 3300 × 6600 × 110, fixed all round, β 2.0, C20, HPB235, c 20, gk 8,
// qk 16 (q = 1.2·8 + 1.4·16 = 32): the long left and right edges carry 21.780 kN·m/m, for which d16
// keeps its cover at as = 20 + 16/2 = 28, h0 82: αs = 21.78e6/(9.6·1000·82²) = 0.3374, ξ = 1 −
// √(1 − 2αs) = 0.430. "是" goes back without a result, "否" goes on and both reports name the hinge.
TEST(RectBoardParam, PlasticHingesBeyondXiOfPoint35AreAskedAbout) {
    for (int nAnswer : {IDYES, IDNO}) {
        SCOPED_TRACE(nAnswer);
        CRectBoardParam p;
        p.m_nBoardKind = 1;
        p.m_nLength = 3300, p.m_nWidth = 6600, p.m_nThick = 110;
        p.m_dB = 2.0;
        std::strcpy(p.m_szSteelBar, "HPB235");
        p.m_dP = 0.003;  // above HPB235's least ratio, which would ask first
        p.m_nC = 20;
        p.m_dQgk = 8, p.m_dQqk = 16;
        qelt::InteractionLog::Instance().Clear();
        qelt::UserScript script;
        script.Answer(nAnswer);
        qelt::ScopedUserScript scope(script);
        p.CalBoard();
        EXPECT_FALSE(script.Failed()) << script.Error();
        const std::vector<CString> shown = TextsShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], CString("左边支座塑性铰截面 ξ = 0.430 > 0.35 (规范5.3.3)，转动能力不足，不满足要求\r\n"
                                    "右边支座塑性铰截面 ξ = 0.430 > 0.35 (规范5.3.3)，转动能力不足，不满足要求\r\n"
                                    "建议加大板厚或改按弹性板计算\r\n\r\n是否返回修改"));
        EXPECT_EQ(p.m_bCalculated, nAnswer == IDNO ? 1 : 0);
        if (nAnswer == IDYES) continue;
        const double dH0 = 110 - 28, dAlphaS = 21.78e6 / (9.6 * 1000 * dH0 * dH0);
        EXPECT_NEAR(p.GetCalc()->GetSectionXi(POS_LEFT), 1 - std::sqrt(1 - 2 * dAlphaS), 2e-4);
        EXPECT_LE(p.GetCalc()->GetSectionXi(POS_XSPAN), 0.35);
        ASSERT_EQ(p.BuildWordS(), 1);
        EXPECT_NE(ReportRows(p.wordS).find(u8"      左边支座塑性铰截面 ξ = 0.430 > 0.35"), std::string::npos);
        p.wordC.InitData();
        ASSERT_EQ(p.BuildWordC(), 1);
        EXPECT_NE(ReportRows(p.wordC).find(u8"       ξ = 0.430 > 0.35，塑性铰截面转动能力不足(规范5.3.3)，不满足要求"),
                  std::string::npos);
    }
}

// GB 50010-2002 10.1.8: a one-way slab's distribution bars give max(15 % of its span bars, 0.15 %·b·h),
// between two free edges as well. Fixed at top and bottom, free at the sides, q 14: 2800 × 3400 × 120
// spans y with My = 14·3.4²/24 = 6.74 kN·m (about 250 mm², 15 % of it below 0.15 %·1000·120 = 180);
// 4700 × 6400 × 210: My = 23.9 kN·m (about 440 mm²) against 0.15 %·1000·210 = 315.
TEST(RectBoardParam, OneWaySlabBetweenFreeEdgesGetsDistributionBars) {
    const struct {
        int nLength, nWidth, nThick, nArea;
    } cases[] = {{2800, 3400, 120, 180}, {4700, 6400, 210, 315}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nThick);
        CRectBoardParam p;
        p.m_nTop = p.m_nBottom = SLAB_FIXED;
        p.m_nLeft = p.m_nRight = SLAB_FREE;
        p.m_nLength = c.nLength, p.m_nWidth = c.nWidth, p.m_nThick = c.nThick;
        p.CalBoard();
        ASSERT_EQ(p.m_bCalculated, 1);
        int nAreas[6];
        p.GetCalc()->GetAreas(nAreas);
        EXPECT_EQ(nAreas[4], c.nArea);
        EXPECT_GE(p.GetCalc()->GetSchemes()[SCHEME_XSPAN].nArea, c.nArea);
        p.wordC.InitData();
        ASSERT_EQ(p.BuildWordC(), 1);
        EXPECT_NE(ReportRows(p.wordC).find(u8"计算横跨分布钢筋面积"), std::string::npos);
    }
}

// HRB335 bars are ribbed (νi 1.0, table 8.1.2-2) whatever the page's 钢筋类别 says: the default slab
// with 光面钢筋 takes the ribbed bars' span crack widths 0.1903 and 0.1763 mm (0.2348 and 0.2237 at
// νi 0.7), and both reports say which kind it took.
TEST(RectBoardParam, RibbedGradeIsRibbedWhateverThePageSays) {
    CRectBoardParam p;
    p.m_nKindSteel = 0;
    p.CalBoard();
    ASSERT_EQ(p.m_bCalculated, 1);
    ASSERT_EQ(p.BuildWordS(), 1);
    ASSERT_TRUE(p.GetCalc()->BarsRibbed());
    EXPECT_NEAR(p.GetCalc()->m_crackWidths[5], 0.1903, 5e-5);
    EXPECT_NEAR(p.GetCalc()->m_crackWidths[4], 0.1763, 5e-5);
    const std::string note = u8"(按钢筋等级HRB335取带肋钢筋，不取所选的光面钢筋，规范表8.1.2-2)";
    EXPECT_NE(ReportRows(p.wordS).find(u8"      裂缝宽度按带肋钢筋计算" + note), std::string::npos);
    p.wordC.InitData();
    ASSERT_EQ(p.BuildWordC(), 1);
    EXPECT_NE(ReportRows(p.wordC).find(u8"HRB335为带肋钢筋,所以取值v~i~=1.0" + note),
              std::string::npos);
}

// At service a plastic slab is elastic: its deflection takes the stiffness at no less than its
// strip's own span moment nor the elastic table's for its edges and ratio. 6900 × 3700 × 90, the left
// edge simply supported, the others fixed, β 1.87, C30, HPB235: the strip across the short span is
// fixed at both ends, (7 + 4)·3.7²/24 = 6.2746 kN·m; the elastic table gives (0.0402 + 0.2·0.0090)
// ·(7 + 4)·3.7² = 0.0420·150.59 = 6.325 kN·m (a plate 0.0410), which governs; Mq the same (ψq 1.0).
TEST(RectBoardParam, PlasticDeflectionTakesTheElasticServiceMoment) {
    CRectBoardParam p;
    p.m_nBoardKind = 1;
    p.m_nLeft = SLAB_SIMPLE;
    p.m_nLength = 6900, p.m_nWidth = 3700, p.m_nThick = 90;
    p.m_dB = 1.87;
    std::strcpy(p.m_szConcrete, "C30");
    std::strcpy(p.m_szSteelBar, "HPB235");
    p.m_dP = 0.0031;
    p.CalBoard();
    ASSERT_EQ(p.m_bCalculated, 1);
    p.wordC.InitData();
    ASSERT_EQ(p.BuildWordC(), 1);
    const CRectBoardCalculator& calc = *p.GetCalc();
    SlabMoments m{};
    calc.m_moment.GetMoments(m);
    EXPECT_LT(m.dMy, (1.2 * 7 + 1.4 * 4) * 3700.0 * 3700 / 24);  // the plastic span moment, below the strip's
    const double dQl2 = 11 * 3700.0 * 3700;
    EXPECT_GT(calc.m_dMk, dQl2 / 24);
    EXPECT_NEAR(calc.m_dMk, 0.0420 * dQl2, 0.0001 * dQl2);
    EXPECT_DOUBLE_EQ(calc.m_dMq, calc.m_dMk);
    const std::string rows = ReportRows(p.wordC);
    EXPECT_NE(rows.find(u8"刚度按本板支撑条件及边长比的弹性跨中弯矩系数0.0420计算"), std::string::npos) << rows;
    EXPECT_NE(rows.find(u8"= 0.0420*(7.000+4.000)*3.7"), std::string::npos) << rows;
    // The y span's crack takes the same moment; the short report says so.
    p.wordS.InitData();
    p.BuildWordS();
    const std::string brief = ReportRows(p.wordS);
    EXPECT_NE(brief.find(u8"Y向跨中裂缝宽度按使用阶段的弹性弯矩6.33"), std::string::npos) << brief;
}

// A plastic slab's spans are crack-checked at service, where it is elastic, at no less than the elastic
// table's span moments for its edges and ratio; its fixed edges at the redistributed ones. 4800 × 6000
// × 120, the left edge simply supported, the others fixed, C20, HRB335, gk 7, qk 4 (case 6 at 0.8,
// ν 0.2): Mx = (0.0312 + 0.2·0.0223)·11·4.8² = 9.038 kN·m on d8@140 at h0 96: σ 301.42, ψ 0.768,
// w 0.2479; My = (0.0223 + 0.2·0.0312)·11·4.8² = 7.233 on d8@200 at h0 88, c 28: σ 376.40, ψ 0.834,
// w 0.3863 > 0.30, where the plastic 4.637 gave 0.2035: the slab no longer passes. The top edge
// stays at 1.8·4.637 = 8.347. The elastic moments take the concrete's ν 0.2 whatever the elastic page's
// hidden μ box keeps (0, or 0.5 beyond its range, gave a lower floor or none).
TEST(RectBoardParam, PlasticSpansCrackAtTheElasticServiceMoment) {
    TempStore store;
    for (double dKeptPoisson : {0.2, 0.0, 0.5}) {
        SCOPED_TRACE(dKeptPoisson);
        CRectBoardParam p;
        p.m_nBoardKind = 1;
        p.m_nLeft = SLAB_SIMPLE;
        p.m_nLength = 4800, p.m_nWidth = 6000, p.m_nThick = 120;
        p.m_dB = 1.8;
        p.m_dBS = dKeptPoisson;
        p.CalBoard();
        ASSERT_EQ(p.m_bCalculated, 1);
        EXPECT_EQ(p.GetCalc()->CalCrack(), SLAB_CRACK_TOO_WIDE);
        const CRectBoardCrackCal& crack = p.GetCalc()->m_crack;
        SlabMoments m{};
        crack.GetMoments(m);
        const double dQl2 = 11 * 4800.0 * 4800;
        EXPECT_NEAR(m.dMx, (0.0312 + 0.2 * 0.0223) * dQl2, 1);
        EXPECT_NEAR(m.dMy, (0.0223 + 0.2 * 0.0312) * dQl2, 1);
        EXPECT_NEAR(m.dTop, 1.8 * 0.64 * 7.245e6, 0.002e6);
        EXPECT_NEAR(crack.m_dWidths[5], 0.2479, 0.0001);  // x span
        EXPECT_NEAR(crack.m_dWidths[4], 0.3863, 0.0001);  // y span, above 0.30
    }
}

// A fixed edge that meets a free edge is designed for its largest hogging, next to the free edge, and
// its crack width is checked there. 6000 × 4500 × 160, the top edge free, the others fixed, C30,
// HRB400, ν 0.2, gk 5.2, qk 3.5: near the free edge the slab spans between the side edges as a strip
// fixed at both ends; a plate gives 0.0894·q·a² = 0.0894·11.14·6² = 35.85 kN·m/m there (q = 1.2·5.2 +
// 1.4·3.5), where the mid-edge moment is 21.014. At service (q 8.7) the same coefficient.
TEST(RectBoardParam, FixedEdgesMeetingAFreeEdgeTakeTheirLargestHogging) {
    CRectBoardParam p;
    p.m_nTop = SLAB_FREE;
    p.m_nLength = 6000, p.m_nWidth = 4500, p.m_nThick = 160;
    p.m_nAs = 20, p.m_nC = 15;
    std::strcpy(p.m_szConcrete, "C30");
    std::strcpy(p.m_szSteelBar, "HRB400");
    p.m_nKindSteel = 1;
    p.m_dQgk = 5.2, p.m_dQqk = 3.5, p.m_dWq = 0.5;
    p.CalBoard();
    ASSERT_EQ(p.m_bCalculated, 1);
    ASSERT_EQ(p.BuildWordS(), 1);
    const CRectBoardCalculator& calc = *p.GetCalc();
    const double dPlate = 0.0894 * (1.2 * 5.2 + 1.4 * 3.5) * 36e6;
    for (double dMoment : {calc.m_moments.dLeft, calc.m_moments.dRight}) {
        EXPECT_GE(dMoment, dPlate * 0.999);
        EXPECT_LE(dMoment, dPlate * 1.01);
    }
    SlabMoments service{};
    calc.m_crack.GetMoments(service);
    EXPECT_NEAR(service.dLeft / ((5.2 + 3.5) * 36e6), calc.m_moments.dLeft / ((1.2 * 5.2 + 1.4 * 3.5) * 36e6), 1e-9);
    int nAreas[6];
    calc.GetAreas(nAreas);
    EXPECT_GE(nAreas[1], 764);  // the plate's moment at h0 140 needs 764 mm²/m
    EXPECT_GT(calc.m_crackWidths[2], 0);
    const std::string brief = ReportRows(p.wordS);
    EXPECT_NE(brief.find(u8"      左边支座按沿该边的最大负弯矩"), std::string::npos) << brief;
    EXPECT_NE(brief.find(u8"      右边支座按沿该边的最大负弯矩"), std::string::npos) << brief;
    p.wordC.InitData();
    ASSERT_EQ(p.BuildWordC(), 1);
    EXPECT_NE(ReportRows(p.wordC).find(u8"该固定边与自由边相交，取沿该边的最大负弯矩(位于自由边附近)"), std::string::npos);
}

TEST(RectBoardParam, ListEntry) {
    CRectBoardParam p;
    p.strNumber = "LB-3";
    p.GetListData();
    const CVuskCmdEntry& e = g_VuskMainInfo.GetCurCmdEntry();
    EXPECT_EQ(e.strType, CString("矩形板计算"));
    EXPECT_EQ(e.strNumber, CString("LB-3"));
    EXPECT_EQ(e.strDimInfo, CString("板计算类型:弹性板\nh=100mm Lx=6000mm\nLy=4200mm ρmin=0.200%\nμ=0.2 γo=1.0\n"
                                    "混凝土等级=C20\n钢筋等级= HRB335\n钢筋类别=带肋钢筋\nas=20mm c=10mm"));
    EXPECT_EQ(e.strLoadInfo, CString("Qgk=7.0kN/m2\nQqk=4.0kN/m2\nγG=1.2\nγQ=1.4\nψq=1.0"));
    EXPECT_EQ(e.strResultInfo, CString(""));
    EXPECT_EQ(e.nBPrint, 1);

    p.m_nBoardKind = 1;
    p.m_nKindSteel = 1;
    p.CalBoard();
    p.GetListData();
    EXPECT_EQ(e.strDimInfo, CString("板计算类型:塑性板\nh=100mm Lx=6000mm\nLy=4200mm ρmin=0.200%\nβ=1.8 γo=1.0\n"
                                    "混凝土等级=C20\n钢筋等级= HRB335\n钢筋类别=带肋钢筋\nas=20mm c=10mm"));
    // Only the moments that are not zero, each on its own line, in kN·m.
    SlabMomentList list;
    p.GetCalc()->GetMomentList(list);
    CString strExpected;
    if (list.Mx != 0) strExpected.AppendFormat("Mx=%.3lfkN*m\n", list.Mx * 1e-6);
    if (list.My != 0) strExpected.AppendFormat("My=%.3lfkN*m\n", list.My * 1e-6);
    EXPECT_NE(list.Mx, 0);
    EXPECT_EQ(e.strResultInfo.Left(strExpected.GetLength()), strExpected);
}

}  // namespace

namespace {

// A strip simply supported on its top and bottom edges, free at the sides: Ly = 3000, q = 14 kN/m²,
// M = q·Ly²/8 = 15.75 kN·m per metre. At the typed as 20 (h0 80) αs = M / (fc·b·h0²) = 0.25635,
// ξ = 1 − √(1 − 2αs) = 0.30193, As = fc·b·h0·ξ / fy = 772.9 mm², but C20 asks 20 mm of cover (table
// 9.2.1), which no bar keeps at 20: d10 (as 25, h0 75) gives As 850.8 beyond its 785, so d12 at as 26,
// h0 74: αs = 0.29960, ξ = 0.36692, As = 868.9 mm², d12@130 (870).
TEST(RectBoardParam, SimplySupportedStripBriefReport) {
    CRectBoardParam p;
    p.m_nTop = p.m_nBottom = SLAB_SIMPLE;
    p.m_nLeft = p.m_nRight = SLAB_FREE;
    p.m_nWidth = 3000;
    p.CalBoard();
    ASSERT_EQ(p.m_bCalculated, 1);
    ASSERT_EQ(p.BuildWordS(), 1);
    const std::string rows = ReportRows(p.wordS);
    EXPECT_NE(rows.find(u8"   简支/简支/自由/自由\\n"), std::string::npos) << rows;
    EXPECT_NE(rows.find(u8"      弯矩          0.000           15.750\\n"), std::string::npos) << rows;
    int nAreas[6];
    p.GetCalc()->GetAreas(nAreas);
    EXPECT_EQ(nAreas[5], 869);
    EXPECT_NE(rows.find(u8"      Y向跨中钢筋d12保护层(规范9.2.1): as由20mm加大为26mm，ho = 74mm\\n"), std::string::npos) << rows;
    EXPECT_NE(rows.find(u8"d12@130(870)"), std::string::npos) << rows;
}

}  // namespace
