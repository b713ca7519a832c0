// Every number box of the flexural checks, in each state that enables it, given what no calculation
// may take (nan, inf, -inf, 1e400, -1, letters, nothing): each is refused with the box's range message
// and a number within its bounds comes back; the calculation that follows reads as numbers. A stored
// value that never passed its box is refused when "计算" is clicked.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "BadNumberSession.h"
#include "Printers.h"
#include "checks/flexural/DeepFlexNormalDlg.h"
#include "checks/flexural/DeepFlexNormalParam.h"
#include "checks/flexural/DeepFlexObliqueDlg.h"
#include "checks/flexural/DeepFlexObliqueParam.h"
#include "checks/flexural/FlexNormalDlg.h"
#include "checks/flexural/FlexNormalParam.h"
#include "checks/flexural/FlexObliqueDlg.h"
#include "checks/flexural/FlexObliqueParam.h"

namespace {

const double kLength = 10000, kSpan = 100000, kForce = 500000, kArea = 20000;

// A bound of a box, typed just beyond it and at it.
struct BoundCase {
    UINT nID;
    const char* pszBeyond;  // refused with the box's range message
    const char* pszAt;      // taken
    const char* pszMessage;
};

const char kImportanceMessage[] = "请输入一个在0.9与10之间的实数";
const char kCoverMessage[] = "请输入一个在0.000001与1000之间的实数";

// Each box typed beyond its bound is refused with its message and typed at it is taken: γo no less
// than 0.9 (safety class 3), as and as' above 0. The calculation that follows runs on the values taken.
template <class TPage, class TParam>
class BoundSession : public MemberSessionTest<TPage, TParam> {
protected:
    void TypeAtTheBounds(const std::vector<BoundCase>& cases, std::function<double(const TParam&)> go) {
        qelt::UserScript script;
        std::vector<CString> expected;
        for (const BoundCase& c : cases) {
            script.Set(c.nID, c.pszBeyond).Click(IDC_PROMPT_ACKNOWLEDGE).Set(c.nID, c.pszAt);
            expected.push_back(c.pszMessage);
        }
        script.Click(IDC_WORK_CALCULATE).Close();
        this->Run(script);
        EXPECT_EQ(this->Texts("prompt"), expected);
        EXPECT_DOUBLE_EQ(go(this->m_param), 0.9);
        EXPECT_GT(this->m_param.wordC.GetRowCount(), 0) << "nothing was calculated";
    }
};

using FlexNormalBounds = BoundSession<CStlcnFlexNormalDlg, CStlcnFlexNormalParam>;

TEST_F(FlexNormalBounds, ImportanceAndCoverAreRefusedBeyondTheirBounds) {
    TypeAtTheBounds({{IDC_FN_GO, "0.89", "0.9", kImportanceMessage}, {IDC_FN_AS_PL, "0", "35", kCoverMessage}},
                    [](const CStlcnFlexNormalParam& p) { return p.m_dGo; });
}

using FlexObliqueBounds = BoundSession<CStlcnFlexObliqueDlg, CStlcnFlexObliqueParam>;

TEST_F(FlexObliqueBounds, ImportanceAndCoverAreRefusedBeyondTheirBounds) {
    TypeAtTheBounds({{IDC_FO_GO, "0.89", "0.9", kImportanceMessage}, {IDC_FO_AS, "0", "40", kCoverMessage}},
                    [](const CStlcnFlexObliqueParam& p) { return p.m_dGo; });
}

using DeepNormalBounds = BoundSession<CStlcnDeepFlexNormalDlg, CStlcnDeepFlexNormalParam>;

TEST_F(DeepNormalBounds, ImportanceAndCoverAreRefusedBeyondTheirBounds) {
    TypeAtTheBounds({{IDC_DN_GO, "0.89", "0.9", kImportanceMessage}, {IDC_DN_AS, "0", "0.1h", kCoverMessage}},
                    [](const CStlcnDeepFlexNormalParam& p) { return p.m_dGo; });
}

using DeepObliqueBounds = BoundSession<CStlcnDeepFlexObliqueDlg, CStlcnDeepFlexObliqueParam>;

TEST_F(DeepObliqueBounds, ImportanceAndCoverAreRefusedBeyondTheirBounds) {
    TypeAtTheBounds({{IDC_DO_GO, "0.89", "0.9", kImportanceMessage}, {IDC_DO_AS, "0", "0.1h", kCoverMessage}},
                    [](const CStlcnDeepFlexObliqueParam& p) { return p.m_dGo; });
}

using FlexNormalBadNumbers = BadNumberSession<CStlcnFlexNormalDlg, CStlcnFlexNormalParam>;

TEST_F(FlexNormalBadNumbers, AreRefused) {
    const PageState states[] = {
        {"design, rectangle, single", [](qelt::UserScript&) {},
         {{IDC_FN_B, 1e-6, kLength}, {IDC_FN_H, 1e-6, kLength}, {IDC_FN_GO, 0.9, 10}, {IDC_FN_PMIN_PL, 0, 10},
          {IDC_FN_AS_PL, 1e-6, 1000}, {IDC_FN_M, 1e-6, kForce}}},
        {"design, T section", [](qelt::UserScript& s) { s.Choose(IDC_FN_SECTION, "T形"); },
         {{IDC_FN_BF, 1e-6, kLength}, {IDC_FN_HF, 1e-6, kLength}}},
        {"capacity, given compression steel",
         [](qelt::UserScript& s) {
             s.Choose(IDC_FN_SECTION, "矩形").Choose(IDC_FN_MATCHBAR, "双筋(已知受压钢筋)").Click(IDC_FN_CAPACITY);
         },
         {{IDC_FN_AS_PS, 1e-6, 1000}, {IDC_FN_PMIN_PS, 0, 10}, {IDC_FN_AREAS_PL, 1e-6, kArea},
          {IDC_FN_AREAS_PS, 1e-6, kArea}}},
    };
    for (const PageState& state : states) TypeBadNumbers(state);
}

TEST_F(FlexNormalBadNumbers, StoredValueIsRefusedBeforeTheCalculation) {
    m_param.m_dB = std::nan("");
    CalculateStoredValue("截面宽度b：存储的值“nan”不可用，应为0.000001与10000之间的数。");
    EXPECT_TRUE(std::isnan(m_param.m_dB));  // nothing was put in its place
}

using FlexObliqueBadNumbers = BadNumberSession<CStlcnFlexObliqueDlg, CStlcnFlexObliqueParam>;

TEST_F(FlexObliqueBadNumbers, AreRefused) {
    const PageState states[] = {
        {"design, rectangle, uniform load", [](qelt::UserScript&) {},
         {{IDC_FO_B, 1e-6, kLength}, {IDC_FO_H, 1e-6, kLength}, {IDC_FO_GO, 0.9, 10}, {IDC_FO_S, 1e-6, 1000},
          {IDC_FO_PMIN, 0, 10}, {IDC_FO_AS, 1e-6, 1000}, {IDC_FO_V, 1e-6, kForce}}},
        {"capacity, T section, concentrated load",
         [](qelt::UserScript& s) {
             s.Choose(IDC_FO_SECTION, "T形").Choose(IDC_FO_FTYPE, "集中荷载独立梁").Click(IDC_FO_CAPACITY);
         },
         {{IDC_FO_BF, 1e-6, kLength}, {IDC_FO_HF, 1e-6, kLength}, {IDC_FO_A, 1e-6, kLength},
          {IDC_FO_AREAS_SV, 1e-6, kArea}}},
    };
    for (const PageState& state : states) TypeBadNumbers(state);
}


using DeepNormalBadNumbers = BadNumberSession<CStlcnDeepFlexNormalDlg, CStlcnDeepFlexNormalParam>;

TEST_F(DeepNormalBadNumbers, AreRefused) {
    const PageState states[] = {
        {"design", [](qelt::UserScript&) {},
         {{IDC_DN_AS, 1e-6, 1000}, {IDC_DN_PMIN, 0, 10}, {IDC_DN_GO, 0.9, 10}, {IDC_DN_B, 1e-6, kLength},
          {IDC_DN_H, 1e-6, kLength}, {IDC_DN_LO, 1e-6, kSpan}, {IDC_DN_M, 1e-6, kForce}}},
        {"capacity", [](qelt::UserScript& s) { s.Click(IDC_DN_CAPACITY); }, {{IDC_DN_AREAS, 1e-6, kArea}}},
    };
    for (const PageState& state : states) TypeBadNumbers(state);
}

TEST_F(DeepNormalBadNumbers, StoredValueIsRefusedBeforeTheCalculation) {
    m_param.m_dLo = INFINITY;
    CalculateStoredValue("梁的计算跨度lo：存储的值“inf”不可用，应为0.000001与100000之间的数。");
}

using DeepObliqueBadNumbers = BadNumberSession<CStlcnDeepFlexObliqueDlg, CStlcnDeepFlexObliqueParam>;

TEST_F(DeepObliqueBadNumbers, AreRefused) {
    const PageState states[] = {
        {"find Ash, uniform load", [](qelt::UserScript&) {},
         {{IDC_DO_B, 1e-6, kLength}, {IDC_DO_H, 1e-6, kLength}, {IDC_DO_LO, 1e-6, kSpan}, {IDC_DO_GO, 0.9, 10},
          {IDC_DO_SV, 1e-6, 1000}, {IDC_DO_SH, 1e-6, 1000}, {IDC_DO_PMIN_SH, 0, 10}, {IDC_DO_PMIN_SV, 0, 10},
          {IDC_DO_AS, 1e-6, 1000}, {IDC_DO_V, 1e-6, kForce}, {IDC_DO_AREAS_SV, 1e-6, kArea}}},
        {"find V, concentrated load",
         [](qelt::UserScript& s) { s.Choose(IDC_DO_FTYPE, "集中荷载独立梁").Click(IDC_DO_FIND_V); },
         {{IDC_DO_A, 1e-6, kLength}, {IDC_DO_AREAS_SH, 1e-6, kArea}}},
    };
    for (const PageState& state : states) TypeBadNumbers(state);
}

TEST_F(DeepObliqueBadNumbers, StoredValueIsRefusedBeforeTheCalculation) {
    m_param.m_dGo = 0;
    CalculateStoredValue("结构重要性系数γo：存储的值“0”不可用，应为0.9与10之间的数。");
}

// A stored shear that no box takes is named by the calculation with its own box, also after valid
// values were typed into other boxes (each leaving its box), which never refuse it, and where the
// focus passed through the shear's own box untyped (lo is the box before it).
TEST_F(DeepObliqueBadNumbers, AStoredValueIsNamedWithItsOwnBoxNeverAnother) {
    const struct {
        double dStored;
        const char* pszShown;  // as the refusal names it
    } cases[] = {{std::nan(""), "nan"}, {0.0, "0"}, {1e308, "1e+305"}};
    const std::function<void(qelt::UserScript&)> typings[] = {
        [](qelt::UserScript& script) { script.Set(IDC_DO_SV, "200").Set(IDC_DO_SH, "200"); },
        [](qelt::UserScript& script) { script.Set(IDC_DO_LO, "3600"); },
    };
    for (const auto& c : cases)
        for (const auto& typeFirst : typings) {
            SCOPED_TRACE(c.pszShown);
            TempStore store;
            CStlcnDeepFlexObliqueParam param;
            param.m_dV = c.dStored;
            CalculateStoredValue(CString("剪力V：存储的值“") + c.pszShown + "”不可用，应为0.000001与500000之间的数。",
                                 param, typeFirst);
        }
}



// A stored γo just below 0.9, or a choice that no list or button of the page offers (a damaged or
// foreign store), is refused when "计算" is clicked, naming the control, the value and what it takes.
TEST_F(FlexNormalBadNumbers, StoredValuesNoControlTakesAreRefused) {
    CalculateStoredValues({
        {[](CStlcnFlexNormalParam& p) { p.m_dGo = 0.89; }, "结构重要性系数γo：存储的值“0.89”不可用，应为0.9与10之间的数。"},
        {[](CStlcnFlexNormalParam& p) { p.m_strSectionType = "X形"; },
         "截面类型：存储的值“X形”不可用，应为列表中的一项：矩形、T形。"},
        {[](CStlcnFlexNormalParam& p) { p.m_strCaltType = "X"; },
         "已知弯矩求配筋：存储的值“X”不可用，应为列表中的一项：已知弯矩求配筋、已知配筋求弯矩。"},
    });
}

TEST_F(FlexObliqueBadNumbers, StoredValuesNoControlTakesAreRefused) {
    CalculateStoredValues({
        {[](CStlcnFlexObliqueParam& p) { p.m_dS = -50; }, "箍筋间距s (mm)：存储的值“-50”不可用，应为0.000001与1000之间的数。"},
        {[](CStlcnFlexObliqueParam& p) { p.m_strFType = "X"; },
         "受弯类型：存储的值“X”不可用，应为列表中的一项：均布荷载一般梁、集中荷载独立梁。"},
    });
}

// Chosen on the page in their place, the stored texts are gone and the calculation runs.
TEST_F(FlexNormalBadNumbers, ChoicesMadeInPlaceOfTheStoredOnesRun) {
    m_param.m_strMatchBarType = "三筋";
    m_param.m_strCaltType = "X";
    qelt::UserScript script;
    script.Choose(IDC_FN_MATCHBAR, "单筋").Click(IDC_FN_DESIGN).Click(IDC_WORK_CALCULATE).Close();
    Run(script);
    EXPECT_EQ(Texts("prompt"), std::vector<CString>{});
    EXPECT_EQ(m_param.m_strMatchBarType, "单筋");
    EXPECT_GT(m_param.wordC.GetRowCount(), 0);
}

}  // namespace

