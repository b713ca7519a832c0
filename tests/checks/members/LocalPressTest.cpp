// The local compression check: its calculation against values worked by hand from GB 50010-2002 7.8
// (Al and Ab by shape, βl = √(Ab/Al), ρv of meshes (n1·As1·L1 + n2·As2·L2)/(Acor·s) or of a spiral
// 4Ass1/(dcor·s), Acor at most Ab, βcor = √(Acor/Al), α by grade, 1.35βc·βl·fc·Aln and
// 0.9(βc·βl·fc + 2α·ρv·βcor·fy)·Aln), its stored keys, list entry and whole reports.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "MemberReports.h"
#include "Printers.h"
#include "checks/members/LocalPressParam.h"
#include "host/Help.h"
#include "host/VuskMainInfo.h"
#include "host/VuskSave.h"
#include "TempStore.h"

namespace {

struct ShapeCase {
    const char* shape;
    double al, ab, betaL;
};

const ShapeCase kShapes[] = {
    {"三边临空", 90000, 90000, 1},
    {"两边临空", 90000, 90000, 1},
    {"对边临空", 90000, 270000, std::sqrt(3.0)},
    {"一边临空", 90000, 270000, std::sqrt(3.0)},
    {"四边矩形", 90000, 810000, 3},
    {"四边圆形", 22500 * M_PI, 202500 * M_PI, 3},
};

TEST(LocalPressCalc, AreasByShape) {
    for (const ShapeCase& c : kShapes) {
        CStlcnLocalPressParam p;
        p.m_strPressedAreaType = c.shape;
        p.Calculate();
        EXPECT_NEAR(p.m_dAl, c.al, 1e-6) << c.shape;
        EXPECT_NEAR(p.m_dAb, c.ab, 1e-6) << c.shape;
        EXPECT_NEAR(p.m_dBl, c.betaL, 1e-12) << c.shape;
        EXPECT_NEAR(p.m_dAln, c.al, 1e-6) << c.shape;  // Aln follows Al
    }
}

// 四边矩形: Ab = (a + 2b)·3b extends by the short side, whichever box holds it. 400 × 200 either way:
// Ab = (400 + 400)·600 = 480000, Al = 80000, βl = √6 = 2.449; section limit (C30, βc 1.0)
// 1.35·2.449·14.3·80000 = 3782.6 kN (not the 5981.6 of b = 400 as the extension).
TEST(LocalPressCalc, RectangleBaseExtendsByTheShortSide) {
    const double kSides[][2] = {{400, 200}, {200, 400}};
    for (const auto& sides : kSides) {
        CStlcnLocalPressParam p;
        p.m_strPressedAreaType = "四边矩形";
        p.m_dSectionHeight = sides[0];
        p.m_dSectionWidth = sides[1];
        p.Calculate();
        EXPECT_NEAR(p.m_dAb, 480000, 1e-6) << sides[0];
        EXPECT_NEAR(p.m_dBl, std::sqrt(6.0), 1e-12) << sides[0];
        EXPECT_NEAR(p.CalSectionLimit(), 1.35 * std::sqrt(6.0) * 14.3 * 80000 / 1000, 1e-9) << sides[0];
    }
}

TEST(LocalPressCalc, AlphaByGrade) {
    const struct {
        const char* grade;
        double alpha;
    } cases[] = {{"C30", 1.0}, {"C50", 1.0}, {"C60", 0.95}, {"C70", 0.9}, {"C80", 0.85}};
    for (const auto& c : cases) {
        CStlcnLocalPressParam p;
        p.m_strConcreteGrade = c.grade;
        p.GetLocalPressAlpha();
        EXPECT_NEAR(p.m_dAlpha, c.alpha, 1e-12) << c.grade;
    }
}

struct CheckCase {
    const char* name;
    std::function<void(CStlcnLocalPressParam&)> setup;
    double rhoV, acor, betaCor, limit, capacity;
    const char* result;
};

// C30: fc 14.3, βc 1.0; HPB235: fy 210.
const CheckCase kChecks[] = {
    // Meshes 8 × d8 each way over 500 × 500, s = 50: Acor = 492², ρv = 2·8·16π·500/(492²·50) = 0.03322;
    // βcor = √(242064/90000) = 1.64.
    {"defaults", [](CStlcnLocalPressParam&) {}, 16 * 16 * M_PI * 500 / (242064.0 * 50), 242064, 1.64, 5212.35,
     0.9 * (3 * 14.3 + 2 * 16 * 16 * M_PI * 500 / (242064.0 * 50) * 1.64 * 210) * 90000 / 1000,
     "局部受压区的截面尺寸符合规范要求\r\n局部受压承载力满足规范要求"},
    // A spiral with π/4·1100² > Ab: Acor = Ab and βcor = βl; ρv = 4·16π/(1100·50).
    {"spiral core beyond Ab",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_dCoreDiameter = 1100;
     },
     4 * 16 * M_PI / 55000, 810000, 3, 5212.35, 0.9 * (3 * 14.3 + 2 * 4 * 16 * M_PI / 55000 * 3 * 210) * 90000 / 1000,
     "局部受压区的截面尺寸符合规范要求\r\n局部受压承载力满足规范要求"},
    // Fl at the section limit passes; the capacity check follows whatever the limit says.
    {"force at the section limit",
     [](CStlcnLocalPressParam& p) {
         p.m_strPressedAreaType = "三边临空";
         p.m_dPressForce = 1.35 * 14.3 * 90000 / 1000;
     },
     16 * 16 * M_PI * 500 / (242064.0 * 50), 90000, 1, 1737.45,
     0.9 * (14.3 + 2 * 16 * 16 * M_PI * 500 / (242064.0 * 50) * 210) * 90000 / 1000,
     "局部受压区的截面尺寸符合规范要求\r\n局部受压承载力满足规范要求"},
    // Fl just past the section limit 1.35·3·14.3·90000/1000 = 5212.35 but within the capacity
    // 0.9·(42.9 + 2·0.03322·1.64·210)·90 = 5328.7: the section fails 7.8.1, so no capacity is credited.
    {"force just past the section limit, within the capacity",
     [](CStlcnLocalPressParam& p) { p.m_dPressForce = 5212.36; },
     16 * 16 * M_PI * 500 / (242064.0 * 50), 242064, 1.64, 5212.35,
     0.9 * (3 * 14.3 + 2 * 16 * 16 * M_PI * 500 / (242064.0 * 50) * 1.64 * 210) * 90000 / 1000,
     "局部受压区的截面尺寸不符合规范要求\r\n局部受压承载力不满足规范要求"},
    // A given Aln of 50000 with γo 1.1 and Fl 3000: 3300 > 1.35·3·14.3·50000/1000 = 2895.75, and above
    // the capacity 0.9·(42.9 + 2·0.0332·1.64·210)·50 = 2960.3.
    {"given Aln fails the section limit",
     [](CStlcnLocalPressParam& p) {
         p.m_bIsAutoCaltAln = 0;
         p.m_dAln = 50000;
         p.m_dImportantCoefV = 1.1;
         p.m_dPressForce = 3000;
     },
     16 * 16 * M_PI * 500 / (242064.0 * 50), 242064, 1.64, 2895.75,
     0.9 * (3 * 14.3 + 2 * 16 * 16 * M_PI * 500 / (242064.0 * 50) * 1.64 * 210) * 50000 / 1000,
     "局部受压区的截面尺寸不符合规范要求\r\n局部受压承载力不满足规范要求"},
};

TEST(LocalPressCalc, Checks) {
    for (const CheckCase& c : kChecks) {
        SCOPED_TRACE(c.name);
        CStlcnLocalPressParam p;
        c.setup(p);
        EXPECT_EQ(p.Calculate(), 1);
        EXPECT_NEAR(p.m_dPv, c.rhoV, 1e-12);
        EXPECT_NEAR(p.m_dAcor, c.acor, 1e-6);
        EXPECT_NEAR(p.m_dBcor, c.betaCor, 1e-12);
        EXPECT_NEAR(p.CalSectionLimit(), c.limit, 1e-9);
        EXPECT_NEAR(p.CalCapacity(), c.capacity, 1e-9);
        EXPECT_EQ(p.m_strResult, CString(c.result));
    }
}

// Hand values of 7.8.2 and 7.8.3 at the bounds the page lets through (HPB235, fy 210).
struct CreditCase {
    const char* name;
    std::function<void(CStlcnLocalPressParam&)> setup;
    double ab, betaL, limit, capacity;
};

// A mesh of n bars of d8 each way over L × L.
void SetMesh(CStlcnLocalPressParam& p, double dLength, double dCount) {
    p.m_dLengthL1 = p.m_dLengthL2 = dLength;
    p.m_dSteelCountToL1 = p.m_dSteelCountToL2 = dCount;
}

// The plate 250 × 250 of examples/jbshy.txt, C40 (fc 19.1): Al 62500, Ab 562500, βl 3.
void SetExamplePlate(CStlcnLocalPressParam& p) {
    p.m_strConcreteGrade = "C40";
    p.m_dSectionHeight = p.m_dSectionWidth = 250;
    SetMesh(p, 400, 6);
}

const CreditCase kCredits[] = {
    // Mesh 5 φ8 each way over 310 × 310 under a 300 plate (C30): Acor = 302² = 91204 just above Al,
    // βcor 1.00667, ρv = 2·5·50.27·310/(91204·50) = 0.03417: 0.9(3·14.3 + 2·0.03417·1.00667·210)·90 = 4645.1.
    {"core just above Al",
     [](CStlcnLocalPressParam& p) {
         SetMesh(p, 310, 5);
         p.m_dPressForce = 4000;
     },
     810000, 3, 5212.35, 4645.12},
    // 一边临空, 600 along the edge, 200 across it: Ab = (600 + 2·200)·200 = 200000, βl = √(5/3) = 1.291,
    // 1.35·1.291·14.3·120000 = 2990.7 kN; mesh 5 φ8, 700 × 300, s 50: Acor 692·292 = 202064 capped at
    // Ab. In full, ρv = 5·50.27·1000/(202064·50) = 0.02488 would give
    // 0.9(1.291·14.3 + 2·0.02488·1.291·210)·120 = 3450.5; but the steel per unit length is 5·As/300 one way
    // and 5·As/700 the other (ratio 2.33), so n1·As1·L1 is taken as 1.5·5·50.27·300 = 113097:
    // ρv = (113097 + 75398)/(202064·50) = 0.018657, 0.9(18.461 + 2·0.018657·1.291·210)·120 = 3086.4.
    {"free edge, long side along it",
     [](CStlcnLocalPressParam& p) {
         p.m_strPressedAreaType = "一边临空";
         p.m_dSectionHeight = 600;
         p.m_dSectionWidth = 200;
         p.m_dLengthL1 = 700;
         p.m_dLengthL2 = 300;
         p.m_dSteelCountToL1 = p.m_dSteelCountToL2 = 5;
     },
     200000, std::sqrt(5.0 / 3), 2990.72, 3086.36},
    // 对边临空, 200 along the walls and 600 across: Ab = (200 + 2·200)·600 = 360000 = 3ab, βl = √3.
    {"opposite free edges, short side along them",
     [](CStlcnLocalPressParam& p) {
         p.m_strPressedAreaType = "对边临空";
         p.m_dSectionHeight = 200;
         p.m_dSectionWidth = 600;
     },
     360000, std::sqrt(3.0), 1.35 * std::sqrt(3.0) * 14.3 * 120, 0},
    // 10 φ12 one way and 4 φ6 the other: ratio 10, the stronger taken as 1.5·4·28.27·400 = 67858;
    // Acor 394·388 = 152872, ρv = (67858 + 45239)/(152872·50) = 0.014797, βcor 1.564:
    // 0.9(3·19.1 + 2·0.014797·1.564·210)·62.5 = 3769.8 (5628.6 in full).
    {"mesh ratio above 1.5",
     [](CStlcnLocalPressParam& p) {
         SetExamplePlate(p);
         p.m_dSteelCountToL1 = 10;
         p.m_dSteelDiameterToL1 = 12;
         p.m_dSteelCountToL2 = 4;
         p.m_dSteelDiameterToL2 = 6;
     },
     562500, 3, 4834.69, 3769.83},
    // The same mesh of the example at a spacing of 20 mm taken as 30: ρv = 12·50.27·400/(392²·30) =
    // 0.05234, βcor 1.568: 0.9(57.3 + 2·0.05234·1.568·210)·62.5 = 5161.9 (6131.3 at 20).
    {"spacing below 30",
     [](CStlcnLocalPressParam& p) {
         SetExamplePlate(p);
         p.m_dSteelInterval = 20;
     },
     562500, 3, 4834.69, 5161.94},
    {"spacing of 30 as typed",
     [](CStlcnLocalPressParam& p) {
         SetExamplePlate(p);
         p.m_dSteelInterval = 30;
     },
     562500, 3, 4834.69, 5161.94},
    // A spiral pitch of 25 taken as 30: ρv = 4·50.27/(450·30) = 0.014894, βcor = √(159043/90000) = 1.3293:
    // 0.9(3·14.3 + 2·0.014894·1.3293·210)·90 = 4148.44.
    {"spiral pitch below 30",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_dSteelInterval = 25;
     },
     810000, 3, 5212.35, 4148.44},
};

TEST(LocalPressCalc, CreditsWithin782And783) {
    for (const CreditCase& c : kCredits) {
        SCOPED_TRACE(c.name);
        CStlcnLocalPressParam p;
        c.setup(p);
        p.Calculate();
        EXPECT_NEAR(p.m_dAb, c.ab, 1e-6);
        EXPECT_NEAR(p.m_dBl, c.betaL, 1e-12);
        EXPECT_NEAR(p.CalSectionLimit(), c.limit, 0.01);
        if (c.capacity > 0) {
            EXPECT_NEAR(p.CalCapacity(), c.capacity, 0.01);
        }
    }
}

// The mesh ratio at 1.5 is credited in full: n1·As1·L1 = 1.5·n2·As2·L2 with 6 bars against 4 (d8, 400).
TEST(LocalPressCalc, MeshRatioAtItsBoundIsCreditedInFull) {
    CStlcnLocalPressParam p;
    SetExamplePlate(p);
    p.m_dSteelCountToL2 = 4;
    p.Calculate();
    EXPECT_NEAR(p.MeshSteelRatio(), 1.5, 1e-12);
    EXPECT_NEAR(p.m_dPv, 10 * 16 * M_PI * 400 / (392.0 * 392 * 50), 1e-12);
}

// What the calculation took is printed: the base area at a free edge with its sides, the spacing
// raised to 30.
TEST(LocalPressReportLines, PrintWhatWasTaken) {
    CStlcnLocalPressParam p;
    p.m_strPressedAreaType = "一边临空";
    p.m_dSectionHeight = 600;
    p.m_dSectionWidth = 200;
    p.m_dSteelInterval = 20;
    p.Calculate();
    p.GetProcessText();
    CString strLines;
    for (int i = 0; i < p.m_arrProcessText.GetSize(); i++) strLines += p.m_arrProcessText[i] + "\n";
    EXPECT_GE(strLines.Find("Ab=(a+2*min(a,b))*b=(600+2*200)*200=200000mm$2$"), 0);
    EXPECT_GE(strLines.Find("      s=20mm<30mm,取s=30mm\t【7.8.3】"), 0);
    EXPECT_GE(strLines.Find("/(242064*30)"), 0);  // ρv with s = 30
}

// A section beyond 7.8.1's limit reads 不满足 under 7.8.3 too, though γo·Fl lies within the capacity.
TEST(LocalPressReportLines, SectionBeyondItsLimitFailsTheCapacity) {
    CStlcnLocalPressParam p;
    p.m_dPressForce = 5212.36;
    p.Calculate();
    p.GetProcessText();
    CString strLines;
    for (int i = 0; i < p.m_arrProcessText.GetSize(); i++) strLines += p.m_arrProcessText[i] + "\n";
    EXPECT_GE(strLines.Find("=5212.360kN>1.35*βc*βl*fc*Aln=5212.350kN\n      局部受压区的截面尺寸不符合规范要求"), 0);
    EXPECT_GE(strLines.Find("=5212.360kN≤0.9*(βc*βl*fc+2*α*ρv*βcor*fy)*Aln=5328."), 0);
    EXPECT_GE(strLines.Find("      局部受压区的截面尺寸不符合规范要求,间接钢筋不能提高其承载力,局部受压承载力不满足规范要求"), 0);
    EXPECT_LT(strLines.Find("局部受压承载力满足"), 0);
}

TEST(LocalPressParam, DefaultsAndKeys) {
    TempStore store;
    CStlcnLocalPressParam p;
    EXPECT_STREQ(p.GetRuntimeClass()->m_lpszClassName, "CStlcnLocalPressParam");
    EXPECT_EQ(p.strTitle, CString("局部受压承载力验算"));
    p.ReadParam("CStlcnLocalPressParam/");
    EXPECT_EQ(p.strNumber, CString("B-1"));
    EXPECT_EQ(p.m_bIsAutoCaltAln, 1);
    EXPECT_EQ(p.m_dCoreDiameter, 450);

    CStlcnLocalPressParam w;
    w.strNumber = "JB-2";
    w.m_strSteelType = "螺旋式";
    w.m_strPressedAreaType = "四边圆形";
    w.m_dImportantCoefV = 0.9;
    w.m_strConcreteGrade = "C60";
    w.m_strSteelBarGrade = "HRB335";
    w.m_dSteelInterval = 60;
    w.m_dSectionHeight = 310;
    w.m_dSectionWidth = 320;
    w.m_dSectionDiameter = 330;  // the local area's d and the spiral's dcor stay apart
    w.m_dCoreDiameter = 440;
    w.m_dLengthL1 = 510;
    w.m_dLengthL2 = 520;
    w.m_dSteelCountToL1 = 7;
    w.m_dSteelCountToL2 = 9;
    w.m_dSteelDiameterToL1 = 10;
    w.m_dSteelDiameterToL2 = 12;
    w.m_dSteelDiameter = 14;
    w.m_dPressForce = 1500;
    w.m_bIsAutoCaltAln = 0;
    w.m_dAln = 70000;
    w.Calculate();
    EXPECT_TRUE(w.WriteParam("CStlcnLocalPressParam/"));
    CStlcnLocalPressParam r;
    EXPECT_TRUE(r.ReadParam("CStlcnLocalPressParam/"));
    EXPECT_EQ(r.strNumber, w.strNumber);
    EXPECT_EQ(r.m_strSteelType, w.m_strSteelType);
    EXPECT_EQ(r.m_strPressedAreaType, w.m_strPressedAreaType);
    EXPECT_EQ(r.m_dImportantCoefV, w.m_dImportantCoefV);
    EXPECT_EQ(r.m_strConcreteGrade, w.m_strConcreteGrade);
    EXPECT_EQ(r.m_strSteelBarGrade, w.m_strSteelBarGrade);
    EXPECT_EQ(r.m_dSteelInterval, w.m_dSteelInterval);
    EXPECT_EQ(r.m_dSectionHeight, w.m_dSectionHeight);
    EXPECT_EQ(r.m_dSectionWidth, w.m_dSectionWidth);
    EXPECT_EQ(r.m_dSectionDiameter, 330);
    EXPECT_EQ(r.m_dCoreDiameter, 440);
    EXPECT_EQ(r.m_dAln, w.m_dAln);
    EXPECT_EQ(r.m_dLengthL1, w.m_dLengthL1);
    EXPECT_EQ(r.m_dLengthL2, w.m_dLengthL2);
    EXPECT_EQ(r.m_dSteelCountToL1, w.m_dSteelCountToL1);
    EXPECT_EQ(r.m_dSteelCountToL2, w.m_dSteelCountToL2);
    EXPECT_EQ(r.m_dSteelDiameterToL1, w.m_dSteelDiameterToL1);
    EXPECT_EQ(r.m_dSteelDiameterToL2, w.m_dSteelDiameterToL2);
    EXPECT_EQ(r.m_dSteelDiameter, w.m_dSteelDiameter);
    EXPECT_EQ(r.m_dPressForce, w.m_dPressForce);
    EXPECT_EQ(r.m_dFc, w.m_dFc);
    EXPECT_EQ(r.m_dFy, w.m_dFy);
    EXPECT_EQ(r.m_dAb, w.m_dAb);
    EXPECT_EQ(r.m_dAl, w.m_dAl);
    EXPECT_EQ(r.m_dBl, w.m_dBl);
    EXPECT_EQ(r.m_dBc, w.m_dBc);
    EXPECT_EQ(r.m_strWordNoteA, w.m_strWordNoteA);
    EXPECT_EQ(r.m_strWordNoteF, w.m_strWordNoteF);
    EXPECT_EQ(r.m_dPv, w.m_dPv);
    EXPECT_EQ(r.m_dAs1, w.m_dAs1);
    EXPECT_EQ(r.m_dAs2, w.m_dAs2);
    EXPECT_EQ(r.m_dAss1, w.m_dAss1);
    EXPECT_EQ(r.m_dAcor, w.m_dAcor);
    EXPECT_EQ(r.m_dBcor, w.m_dBcor);
    EXPECT_EQ(r.m_dAlpha, w.m_dAlpha);
    EXPECT_EQ(r.m_bIsAutoCaltAln, 0);
    EXPECT_EQ(r.m_strResult, CString(""));
    CString strNote;
    EXPECT_TRUE(CVuskSave::GetValue("CStlcnLocalPressParam//trWordNoteA", strNote, ""));
    EXPECT_EQ(strNote, w.m_strWordNoteA);

    qelt::host::ClearHelpRequests();
    r.OnHelpInfo(nullptr);
    ASSERT_EQ(qelt::host::HelpRequests().size(), 1u);
    EXPECT_EQ(qelt::host::HelpRequests()[0].topic, "JBSHY");
}

struct ListCase {
    const char* shape;
    const char* form;
    const char* dims;
};

const ListCase kListCases[] = {
    {"四边圆形", "方格网式", "d=300mm\nAln=70685.834706mm^2\nL1=500mm\nn1=8\nd1=8mm\nL2=500mm\nn2=8\nd2=8mm\n"},
    {"四边圆形", "螺旋式", "d=300mm\nAln=70685.834706mm^2\ndcor=450mm\nd1=8mm\n"},
    {"四边矩形", "方格网式", "a=300mm\nb=300mm\nAln=90000mm^2\nL1=500mm\nn1=8\nd1=8mm\nL2=500mm\nn2=8\nd2=8mm\n"},
    {"一边临空", "螺旋式", "a=300mm\nb=300mm\nAln=90000mm^2\ndcor=450mm\nd1=8mm\n"},
};

TEST(LocalPressParam, ListEntryByShapeAndForm) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(std::string(c.shape) + c.form);
        CStlcnLocalPressParam p;
        p.m_strPressedAreaType = c.shape;
        p.m_strSteelType = c.form;
        p.Calculate();
        p.GetListData();
        const CVuskCmdEntry& entry = g_VuskMainInfo.GetCurCmdEntry();
        EXPECT_EQ(entry.strType, CString("局部受压承载力验算"));
        EXPECT_EQ(entry.strDimInfo, CString(c.dims));
        EXPECT_EQ(entry.strLoadInfo, CString("Fl=2000.000kN"));
        EXPECT_EQ(entry.strResultInfo, p.m_strResult);
    }
}

using ReportCase = MemberReportCase<CStlcnLocalPressParam>;

const ReportCase kReportCases[] = {
    {"local_mesh", [](CStlcnLocalPressParam&) {}},
    {"local_spiral_circle",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_strPressedAreaType = "四边圆形";
         p.m_dCoreDiameter = 1000;
         p.m_strConcreteGrade = "C60";
         p.m_dPressForce = 3000;
     }},
    // A spiral under a rectangular area: the short report names a and b, not the circle's d.
    {"local_spiral_rect",
     [](CStlcnLocalPressParam& p) {
         p.m_strSteelType = "螺旋式";
         p.m_strPressedAreaType = "一边临空";
         p.m_bIsAutoCaltAln = 0;
         p.m_dAln = 80000;
         p.m_dPressForce = 6000;
         p.m_dImportantCoefV = 1.1;
     }},
    // 四边矩形 with a 200, b 400 typed: the report prints a 400 and b 200 as used, Ab = (400 + 2·200)·3·200.
    {"local_mesh_sides_swapped",
     [](CStlcnLocalPressParam& p) {
         p.m_strPressedAreaType = "四边矩形";
         p.m_dSectionHeight = 200;
         p.m_dSectionWidth = 400;
     }},
    {"local_mesh_corner",
     [](CStlcnLocalPressParam& p) {
         p.m_strPressedAreaType = "三边临空";
         p.m_strSteelBarGrade = "HRB335";
         p.m_dSectionHeight = 200;
         p.m_dSectionWidth = 250;
         p.m_dLengthL1 = 300;
         p.m_dLengthL2 = 400;
         p.m_dSteelDiameterToL1 = 10;
         p.m_dSteelCountToL2 = 6;
     }},
};

class LocalPressReport : public testing::TestWithParam<ReportCase> {};

TEST_P(LocalPressReport, MatchesTheExpectedRows) {
    ExpectReportsAsIn("checks/members", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalPressReport, testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
