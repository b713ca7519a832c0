// γo and βc print as the formulas use them in every member check: a typed γo of 1.05 is not "1.1",
// βc of C60 (1.0 − 0.2·10/30) is 0.933333, not "0.93".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MemberReports.h"
#include "Printers.h"
#include "checks/members/DiecuttingParam.h"
#include "checks/members/GeneralParam.h"
#include "checks/members/LocalPressParam.h"
#include "checks/members/PillarParam.h"

namespace {

void ExpectInFull(const BuiltReports& reports, const char* text) {
    EXPECT_NE(reports.full.find(text), std::string::npos) << reports.full;
}

TEST(FactorText, TypedImportanceFactorPrintsAsUsed) {
    const char* kGamma = u8"结构重要性系数: γo=1.05\\n";
    ExpectInFull(MemberReports<CStlcnGeneralParam>([](CStlcnGeneralParam& p) { p.m_dImportantCoef = 1.05; }),
                       kGamma);
    ExpectInFull(
        MemberReports<CStlcnDiecuttingParam>([](CStlcnDiecuttingParam& p) { p.m_dImportantCoefV = 1.05; }), kGamma);
    ExpectInFull(
        MemberReports<CStlcnLocalPressParam>([](CStlcnLocalPressParam& p) { p.m_dImportantCoefV = 1.05; }), kGamma);
    ExpectInFull(MemberReports<CStlcnPillarParam>([](CStlcnPillarParam& p) { p.m_dImportantModulus = 1.05; }),
                       kGamma);
}

struct FactorCase {
    double value;
    const char* text;
};

// One decimal for a tenth, every decimal the value holds otherwise.
const FactorCase kFactors[] = {{1.0, "1.0"}, {1.1, "1.1"}, {0.9, "0.9"}, {1.05, "1.05"}, {0.8, "0.8"},
                               {1.0 - 0.2 / 3, "0.933333"}, {1.0 - 0.2 / 6, "0.966667"}, {1.2346, "1.2346"}};

class FactorTextOf : public CStlcnPillarParam {
public:
    using CStlcnPillarParam::BetacText;
    using CStlcnPillarParam::FactorText;
};

TEST(FactorText, KeepsTheDecimalsTheValueHolds) {
    for (const FactorCase& c : kFactors) EXPECT_EQ(FactorTextOf::FactorText(c.value), CString(c.text)) << c.value;
    EXPECT_EQ(FactorTextOf::BetacText("C60"), CString("0.933333"));
    EXPECT_EQ(FactorTextOf::BetacText("C50"), CString("1.0"));
}

}  // namespace
