// Every number box of the torsion, punching, local and axial compression checks, in each state that
// enables it, given what no calculation may take (nan, inf, -inf, 1e400, -1, letters, nothing; a box
// that takes digits only nothing and too many): each is refused with the box's range message and a
// number within its bounds comes back; the calculation that follows reads as numbers. A stored value
// that never passed its box is refused when "计算" is clicked.
#include <gtest/gtest.h>

#include <cmath>

#include "BadNumberSession.h"
#include "Printers.h"
#include "checks/members/DiecuttingDlg.h"
#include "checks/members/DiecuttingParam.h"
#include "checks/members/GeneralDlg.h"
#include "checks/members/GeneralParam.h"
#include "checks/members/LocalPressDlg.h"
#include "checks/members/LocalPressParam.h"
#include "checks/members/PillarDlg.h"
#include "checks/members/PillarParam.h"
#include "resources/MembersResource.h"

namespace {

// These bounds are shared by most boxes below. The local pressure box IDC_LP_FL also uses kLength,
// which matches the "0.000001与10000" range in that page's stored-value message.
const double kLength = 10000, kForce = 500000, kArea = 20000;

using GeneralBadNumbers = BadNumberSession<CStlcnGeneralDlg, CStlcnGeneralParam>;

// Each PageState holds a name, a script that puts the page into that state, and its boxes as
// {control, lowest, highest}. A trailing true marks the boxes that take digits only; per the
// opening comment, these are tried only with nothing and with too many.
TEST_F(GeneralBadNumbers, AreRefused) {
    // The states run in order on one page, and each script starts from where the last one left it.
    // The T-section state does not click IDC_GN_CAPACITY again, so it relies on the capacity mode
    // the state before it chose.
    const PageState states[] = {
        {"design, rectangle", [](qelt::UserScript&) {},
         {{IDC_GN_B, 1e-6, kLength}, {IDC_GN_H, 1e-6, kLength}, {IDC_CHECK_GO, 0.9, 10}, {IDC_GN_ZETA, 0.6, 1.7},
          {IDC_GN_HOOP_COUNT, 1, 20, true}, {IDC_GN_HOOP_INTERVAL, 1e-6, 1000}, {IDC_GN_AS, 1e-6, 1000},
          {IDC_GN_COVER, 0, 1000}, {IDC_GN_PSVMIN, 0, 10}, {IDC_GN_PTLMIN, 0, 10}, {IDC_GN_T, 1e-6, kForce}}},
        {"capacity, rectangle", [](qelt::UserScript& s) { s.Click(IDC_GN_CAPACITY); },
         {{IDC_GN_RECT_AST1, 1e-6, kArea}, {IDC_GN_RECT_ASTL, 1e-6, kArea}}},
        {"capacity, T section", [](qelt::UserScript& s) { s.Choose(IDC_GN_SECTION, "T形"); },
         {{IDC_GN_BF, 1e-6, kLength}, {IDC_GN_HF, 1e-6, kLength}, {IDC_GN_WEB_AST1, 1e-6, kArea},
          {IDC_GN_WEB_ASTL, 1e-6, kArea}, {IDC_GN_FLANGE_AST1, 1e-6, kArea}, {IDC_GN_FLANGE_ASTL, 1e-6, kArea}}},
    };
    // Each state's script runs first, so its boxes are enabled before the bad numbers are typed
    // into them.
    for (const PageState& state : states) TypeBadNumbers(state);
}

// A stored count, γo, mode or ratio flag that the page's boxes and buttons would not take.
TEST_F(GeneralBadNumbers, StoredValuesNoControlTakesAreRefused) {
    // Each entry changes one stored field and gives the exact message expected on "计算". The
    // message quotes the stored value as printed (NaN as "nan") and the range or list the control
    // would have enforced.
    CalculateStoredValues({
        {[](CStlcnGeneralParam& p) { p.m_dHoopSteelCount = 0; }, "箍筋肢数n：存储的值“0”不可用，应为1与20之间的整数。"},
        {[](CStlcnGeneralParam& p) { p.m_dImportantCoef = std::nan(""); },
         "结构重要性系数γo：存储的值“nan”不可用，应为0.9与10之间的数。"},
        {[](CStlcnGeneralParam& p) { p.m_strCaltType = "X"; },
         "已知扭矩求配筋计算：存储的值“X”不可用，应为列表中的一项：已知扭矩求配筋计算、已知配筋求扭矩计算。"},
        {[](CStlcnGeneralParam& p) { p.m_bIsAutoCaltPsv = 9; },
         "ρsv,min (%)：存储的值“9”不可用，应为1（自动计算）或0（给定值）。"},
    });
}

using DiecuttingBadNumbers = BadNumberSession<CStlcnDiecuttingDlg, CStlcnDiecuttingParam>;

// The second state does not choose IDC_DC_TYPE again, so it relies on the "配筋" the first state
// set. Without it, the bent-bar boxes IDC_DC_ALPHA and IDC_DC_ASBU would stay disabled.
TEST_F(DiecuttingBadNumbers, AreRefused) {
    // IDC_DC_ALPHA's top, 90 − 1e-6, is the 89.999999 quoted in the session prompt of
    // DiecuttingPageTest.
    const PageState states[] = {
        {"stirrups, local load, rectangle",
         [](qelt::UserScript& s) {
             s.Choose(IDC_DC_TYPE, "配筋").Choose(IDC_DC_STYLE, "箍筋").Choose(IDC_DC_BOARD_FORCE, "局部荷载作用");
         },
         {{IDC_DC_A, 1e-6, kLength}, {IDC_DC_B, 1e-6, kLength}, {IDC_DC_H, 1e-6, kLength}, {IDC_DC_HO, 1e-6, kLength},
          {IDC_CHECK_GO, 0.9, 10}, {IDC_DC_ASVU, 1e-6, kArea}, {IDC_DC_FL, 1e-6, kForce}}},
        {"bent bars, reaction, circle",
         [](qelt::UserScript& s) {
             s.Choose(IDC_DC_STYLE, "弯起钢筋").Choose(IDC_DC_BOARD_FORCE, "集中反力作用").Choose(IDC_DC_SECTION, "圆形");
         },
         {{IDC_DC_D, 1e-6, kLength}, {IDC_DC_ALPHA, 1e-6, 90 - 1e-6}, {IDC_DC_ASBU, 1e-6, kArea}, {IDC_DC_N, 1e-6, kForce},
          {IDC_DC_Q, 1e-6, kForce}}},
    };
    for (const PageState& state : states) TypeBadNumbers(state);
}

TEST_F(DiecuttingBadNumbers, StoredValuesNoControlTakesAreRefused) {
    CalculateStoredValues({
        {[](CStlcnDiecuttingParam& p) { p.m_dFl = std::nan(""); },
         "局部荷载设计值Fl(kN)：存储的值“nan”不可用，应为0.000001与500000之间的数。"},
        {[](CStlcnDiecuttingParam& p) {
             // The type is made reinforced first; with the default type the page keeps
             // IDC_DC_STYLE disabled (see DiecuttingPageTest), so the bad style is tested in a
             // state that uses it.
             p.m_strDieCuttingType = "配筋";
             p.m_strSteelStyle = "X";
         },
         "配筋形式：存储的值“X”不可用，应为列表中的一项：箍筋、弯起钢筋。"},
    });
}

using LocalPressBadNumbers = BadNumberSession<CStlcnLocalPressDlg, CStlcnLocalPressParam>;

TEST_F(LocalPressBadNumbers, AreRefused) {
    const PageState states[] = {
        {"meshes, four sides rectangular",
         [](qelt::UserScript& s) { s.Choose(IDC_LP_STEEL_TYPE, "方格网式").Choose(IDC_LP_AREA_TYPE, "四边矩形"); },
         {{IDC_CHECK_GO, 0.9, 10}, {IDC_LP_INTERVAL, 1e-6, 1000}, {IDC_LP_L1, 1e-6, kLength},
          {IDC_LP_N1, 0, 100, true}, {IDC_LP_D1, 1e-6, 200}, {IDC_LP_L2, 1e-6, kLength}, {IDC_LP_N2, 0, 100, true},
          {IDC_LP_D2, 1e-6, 200}, {IDC_LP_A, 1e-6, kLength}, {IDC_LP_B, 1e-6, kLength},
          {IDC_LP_ALN, 1e-6, 1000000}, {IDC_LP_FL, 1e-6, kLength}}},
        {"spiral, four sides circular",
         // Aln back to Al: the circle's Al is below the 90000 the first state left in the box.
         [](qelt::UserScript& s) {
             s.Choose(IDC_LP_STEEL_TYPE, "螺旋式").Choose(IDC_LP_AREA_TYPE, "四边圆形").Set(IDC_LP_ALN, "Al");
         },
         {{IDC_LP_DCOR, 1e-6, kLength}, {IDC_LP_SPIRAL_D, 1e-6, 200}, {IDC_LP_D, 1e-6, kLength}}},
    };
    for (const PageState& state : states) TypeBadNumbers(state);
}

TEST_F(LocalPressBadNumbers, StoredValuesNoControlTakesAreRefused) {
    // 1e308 is finite yet above the 10000 limit, and it is quoted as "1e+308". 2.5 lies inside
    // 0–100 but is refused because the count must be a whole number.
    CalculateStoredValues({
        {[](CStlcnLocalPressParam& p) { p.m_dPressForce = 1e308; },
         "局部压力设计值Fl(kN)：存储的值“1e+308”不可用，应为0.000001与10000之间的数。"},
        {[](CStlcnLocalPressParam& p) { p.m_dSteelCountToL1 = 2.5; },
         "方格网沿L1方向的钢筋根数n1：存储的值“2.5”不可用，应为0与100之间的整数。"},
    });
}

using PillarBadNumbers = BadNumberSession<CStlcnPillarDlg, CStlcnPillarParam>;

// The second state clicks capacity and then chooses the circle; only then are IDC_PL_D and
// IDC_PL_AS the boxes in play.
TEST_F(PillarBadNumbers, AreRefused) {
    const PageState states[] = {
        {"design, rectangle", [](qelt::UserScript&) {},
         {{IDC_PL_B, 1e-6, kLength}, {IDC_PL_H, 1e-6, kLength}, {IDC_PL_LO, 1e-6, 100000}, {IDC_CHECK_GO, 0.9, 10},
          {IDC_PL_PGMIN, 0, 10}, {IDC_PL_N, 1e-6, kForce}}},
        {"capacity, circle", [](qelt::UserScript& s) { s.Click(IDC_PL_CAPACITY).Choose(IDC_PL_SECTION, "圆形"); },
         {{IDC_PL_D, 1e-6, kLength}, {IDC_PL_AS, 1e-6, kArea}}},
    };
    for (const PageState& state : states) TypeBadNumbers(state);
}

// −5000 is refused by the lower bound alone. A flag of 9 is refused because it is neither 0 nor 1.
TEST_F(PillarBadNumbers, StoredValuesNoControlTakesAreRefused) {
    CalculateStoredValues({
        {[](CStlcnPillarParam& p) { p.m_dCaltLength = -5000; },
         "构件的计算长度 lo：存储的值“-5000”不可用，应为0.000001与100000之间的数。"},
        {[](CStlcnPillarParam& p) { p.m_strCaltType = "X"; },
         "已知压力求配筋计算：存储的值“X”不可用，应为列表中的一项：已知压力求配筋计算、已知配筋求压力计算。"},
        {[](CStlcnPillarParam& p) { p.m_bIsMultCoef = 9; },
         "当截面长边小于300mm时,考虑混凝土的强度设计值乘0.8：存储的值“9”不可用，应为0（不选）或1（选中）。"},
    });
}

}  // namespace

