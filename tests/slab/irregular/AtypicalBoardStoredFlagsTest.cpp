// The irregular slab's stored choices that its pages show as check boxes and radio buttons: a flag
// that is neither of the two a box or a pair of boxes takes is refused before anything is
// calculated, naming the control, the value and what it takes, and the store is left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "OddStore.h"

namespace {

class AtypicalBoardStoredFlags : public OddStoreCommand {
protected:
    AtypicalBoardStoredFlags() : OddStoreCommand("C:YXBJS1") {}
};

TEST_F(AtypicalBoardStoredFlags, AFlagThatIsNeitherChoiceIsRefused) {
    std::ifstream example(QELT_EXAMPLES "/yxbjs1.txt");
    const std::string script((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    using qelt::host::StoredValue;
    ExpectEachRefused(
        {{"CAtypicalBoardParam//m_bIsAutoCalSelfH", StoredValue::FromInt(9),
          u8"自动计算板自重：存储的值“9”不可用，应为0（不选）或1（选中）。"},
         {"CAtypicalBoardParam//m_nMassOrPart", StoredValue::FromInt(9),
          u8"集中荷载：存储的值“9”不可用，应为0（集中荷载）或1（局部荷载）。"},
         {"CAtypicalBoardParam//m_nLineOrTrap", StoredValue::FromInt(-1),
          u8"梯形荷载：存储的值“-1”不可用，应为0（梯形荷载）或1（线荷载）。"},
         {"CAtypicalBoardParam//m_nLoadType", StoredValue::FromInt(9), u8"恒载：存储的值“9”不可用，应为列表中的一项：恒载、活载。"},
         // Kinds no control gives: a hole that is no hole (read as a simply supported opening) and a
         // load neither dead nor live (printed as live, analysed as dead).
         {"CAtypicalBoardParam/m_HoleArray0/m_BoardType", StoredValue::FromInt(0),
          u8"洞口1的类型：存储的值“0”不可用，应为1（洞口）。"},
         {"CAtypicalBoardParam/m_BoardPoly/m_BoardType", StoredValue::FromInt(9),
          u8"板边的类型：存储的值“9”不可用，应为0（板边）。"},
         {"CAtypicalBoardParam/m_MassLoadArray0m_LaodType", StoredValue::FromInt(3),
          u8"集中荷载1的荷载类型：存储的值“3”不可用，应为5（恒载）或6（活载）。"}},
        "out/yxbjs1-full.txt", script);
}

}  // namespace
