// A stored number that no text gives (nan, an infinity) in a box of the pages' data exchange: the
// run without a script is refused by the input check, naming the box's label, the stored value and
// what the box takes, and changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "OddStore.h"

namespace {

std::string Example(const char* name) {
    std::ifstream file(std::filesystem::path(QELT_EXAMPLES) / name);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class PlateStairStore : public OddStoreCommand {
protected:
    PlateStairStore() : OddStoreCommand("C:BSHLTJS") {}
};

TEST_F(PlateStairStore, NumbersThatNoTextGivesAreRefusedByTheInputCheck) {
    ExpectEachRefused({{"CVuskParam//M_H", std::nan(""), u8"H：存储的值“nan”不可用，应为大于0且不大于10000的数。"},
                       {"CVuskParam//M_P", -HUGE_VAL, u8"可变荷载(kN/m*m)：存储的值“-inf”不可用，应为大于0且不大于10000的数。"},
                       {"CVuskParam//M_AS", HUGE_VAL, u8"as(mm)：存储的值“inf”不可用，应为大于0且不大于10000的数。"}},
                      "out/bshltjs-full.txt", Example("bshltjs.txt"));
}

class RectSlabStore : public OddStoreCommand {
protected:
    RectSlabStore() : OddStoreCommand("C:JXBJS") {}
};

TEST_F(RectSlabStore, NumbersThatNoTextGivesAreRefusedByTheInputCheck) {
    ExpectEachRefused({{"CRectBoardParam//Qgk", HUGE_VAL, u8"均布永久荷载标准值Qgk(kN/m2)：存储的值“inf”不可用，应为0与1000之间的数。"},
                       {"CRectBoardParam//BS", std::nan(""), u8"泊松比μ：存储的值“nan”不可用，应为0与0.3之间的数。"},
                       {"CRectBoardParam//Wq", -HUGE_VAL, u8"准永久值系数ψq：存储的值“-inf”不可用，应为0与1之间的数。"}},
                      "out/jxbjs-full.txt", Example("jxbjs.txt"));
}

// The span editor shows the last span of the three; a length that is no number stays out of its box
// and is named with its span, as a finite bad length is.
class ContinuousBeamSpanStore : public OddStoreCommand {
protected:
    ContinuousBeamSpanStore() : OddStoreCommand("C:LXLJS") {}
};

TEST_F(ContinuousBeamSpanStore, ALastSpanThatIsNoNumberIsRefusedByTheInputCheck) {
    ExpectEachRefused({{"CContinuousBeam/CContinuousBeam/m_dSpanLen_2", std::nan(""),
                        u8"第3跨跨度：存储的值“nan”不可用，应为1与1000之间的数。"}},
                      "out/lxljs-full.txt", Example("lxljs.txt"));
}

}  // namespace
