// The factors a page lets the engineer type, held against the least values of GB 50009-2001.
#include <gtest/gtest.h>

#include <cmath>

#include "Printers.h"
#include "framework/LoadFactorCode.h"

namespace {

TEST(LoadFactorCode, AFactorBelowTheCodesIsNamedWithTheCodesValue) {
    const struct {
        LoadFactorKind kind;
        double value, liveLoad;
        const char* warning;  // "" where the factor is the code's or above it
        const char* note;
    } cases[] = {
        {LOAD_FACTOR_DEAD, 1.2, 0, "", ""},
        {LOAD_FACTOR_DEAD, 1.35, 0, "", ""},
        {LOAD_FACTOR_DEAD, 1.0, 0, "恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。",
         "（小于GB 50009-2001第3.2.5条规定的1.2）"},
        {LOAD_FACTOR_DEAD, 1.19, 0, "恒载分项系数γG=1.19小于GB 50009-2001第3.2.5条规定的1.2。",
         "（小于GB 50009-2001第3.2.5条规定的1.2）"},
        {LOAD_FACTOR_LIVE, 1.4, 3.5, "", ""},
        {LOAD_FACTOR_LIVE, 1.35, 4.0, "活载分项系数γQ=1.35小于GB 50009-2001第3.2.5条规定的1.4。",
         "（小于GB 50009-2001第3.2.5条规定的1.4）"},
        // An industrial floor above 4 kN/m² may take 1.3, and the warning says why the value is 1.3.
        {LOAD_FACTOR_LIVE, 1.3, 4.01, "", ""},
        {LOAD_FACTOR_LIVE, 1.0, 5.0,
         "活载分项系数γQ=1.00小于GB 50009-2001第3.2.5条规定的1.3(活荷载标准值大于4kN/m2的工业房屋楼面)。",
         "（小于GB 50009-2001第3.2.5条规定的1.3(活荷载标准值大于4kN/m2的工业房屋楼面)）"},
        {LOAD_FACTOR_COMBINATION, 0.7, 0, "", ""},
        {LOAD_FACTOR_COMBINATION, 0.0, 0, "组合值系数ψc=0.00小于GB 50009-2001表4.1.1规定的0.7。",
         "（小于GB 50009-2001表4.1.1规定的0.7）"},
        {LOAD_FACTOR_QUASI_PERMANENT, 0.3, 0, "", ""},
        {LOAD_FACTOR_QUASI_PERMANENT, 0.01, 0, "准永久值系数ψq=0.01小于GB 50009-2001表4.1.1规定的0.3。",
         "（小于GB 50009-2001表4.1.1规定的0.3）"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLoadFactorCode::FormatWarning(c.kind, c.value, c.liveLoad), c.warning) << c.value;
        EXPECT_EQ(CLoadFactorCode::FormatReportNote(c.kind, c.value, c.liveLoad), c.note) << c.value;
        EXPECT_EQ(CLoadFactorCode::IsBelowCode(c.kind, c.value, c.liveLoad), *c.warning != 0) << c.value;
    }
}

// A stored real that is the code's value but for its last bits is the code's value; a value that is
// no number is never taken unasked.
TEST(LoadFactorCode, RoundOffIsNoFactorBelowTheCodeButNanIs) {
    EXPECT_FALSE(CLoadFactorCode::IsBelowCode(LOAD_FACTOR_DEAD, 1.2 - 1e-12));
    EXPECT_TRUE(CLoadFactorCode::IsBelowCode(LOAD_FACTOR_DEAD, std::nan("")));
}

TEST(LoadFactorCode, OnlyFactorsBelowTheCodeAddAWarning) {
    CStringArray arrWarnings;
    CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_DEAD, 1.2);
    CLoadFactorCode::AddWarning(arrWarnings, LOAD_FACTOR_LIVE, 1.0);
    ASSERT_EQ(arrWarnings.GetSize(), 1);
    EXPECT_EQ(arrWarnings[0], "活载分项系数γQ=1.00小于GB 50009-2001第3.2.5条规定的1.4。");
}

}  // namespace
