// A stored load factor below GB 50009-2001's is asked about before the slab is calculated: "是"
// returns to the page with nothing calculated, "否" calculates with it, and both reports name it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "OddStore.h"

namespace {

// Fixture whose every Run goes to the command given to the base constructor, with the store at
// m_dir / "store.db".
class AtypicalBoardFactorRun : public OddStoreCommand {
protected:
    AtypicalBoardFactorRun() : OddStoreCommand("C:YXBJS1") {}
};

TEST_F(AtypicalBoardFactorRun, AFactorBelowTheCodesIsAskedAndNamed) {
    std::ifstream example(QELT_EXAMPLES "/yxbjs1.txt");
    const std::string script((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    // Running the example script first builds the slab and a full report, which becomes the
    // baseline for the refused run.
    ASSERT_EQ(Run(script), 0) << Read("stderr");
    const std::string before = Read("out/yxbjs1-full.txt");
    using qelt::host::StoredValue;
    // Each stored factor is set below its limit (1.0 < 1.2, 0.0 < 0.7, 0.85 < 1.0, 0.2 < 0.3, 0.8
    // < 1.0), one per message checked below.
    PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_param.m_dEverLoadCoef", StoredValue::FromDouble(1.0));
    PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_param.m_dLoadZuHe", StoredValue::FromDouble(0.0));
    PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_param.m_dPlusReinCoef", StoredValue::FromDouble(0.85));
    PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_param.m_dPreEverCoef", StoredValue::FromDouble(0.2));
    PutStoredValue(m_dir / "store.db", "CAtypicalBoardParam//m_param.m_dNaoDu", StoredValue::FromDouble(0.8));

    // Answering yes ends the run with code 4 and leaves the question, listing every low factor, on
    // stderr.
    EXPECT_EQ(Run("click 553\nanswer yes\n"), 4);
    const std::string asked = Read("stderr");
    for (const char* line : {u8"恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。",
                             u8"组合值系数ψc=0.00小于GB 50009-2001表4.1.1规定的0.7。", u8"正筋放大系数=0.85小于1.0",
                             u8"准永久值系数ψq=0.20小于GB 50009-2001表4.1.1规定的0.3。", u8"θ的调整系数=0.80小于1.0"})
        EXPECT_NE(asked.find(line), std::string::npos) << line << "\n" << asked;
    // An unchanged full report shows that the yes answer calculated nothing.
    EXPECT_EQ(Read("out/yxbjs1-full.txt"), before);

    ASSERT_EQ(Run("click 553\nanswer no\n"), 0) << Read("stderr");
    for (const char* report : {"out/yxbjs1-full.txt", "out/yxbjs1-short.txt"}) {
        SCOPED_TRACE(report);
        const std::string text = Read(report);
        EXPECT_NE(text.find(u8"恒载分项系数:    \t\t1.00（小于GB 50009-2001第3.2.5条规定的1.2）"), std::string::npos);
        EXPECT_NE(text.find(u8"活载组合系数:    \t\t0.00（小于GB 50009-2001表4.1.1规定的0.7）"), std::string::npos);
        // Rows whose factor meets its limit end right after the value with no note; here 1.40, and
        // 1.00 for the negative bars.
        EXPECT_NE(text.find(u8"活载分项系数:    \t\t1.40\n"), std::string::npos);
        EXPECT_NE(text.find(u8"正筋(板底)面积放大系数:  \t\t0.85（小于1.0"), std::string::npos);
        EXPECT_NE(text.find(u8"负筋(板面)面积放大系数:  \t\t1.00\n"), std::string::npos);
        EXPECT_NE(text.find(u8"活载准永久值系数:\t\t0.20（小于GB 50009-2001表4.1.1规定的0.3）"), std::string::npos);
        // θ is 2.0 × the stored adjustment 0.8 = 1.60, and its note compares it with 2.0.
        EXPECT_NE(text.find(u8"挠度增大系数θ:\t\t1.60（小于不计受压钢筋时混凝土规范8.2.5的θ=2.0）"), std::string::npos);
    }
}

}  // namespace
