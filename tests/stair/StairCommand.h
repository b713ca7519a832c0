// A stair command run by the host program, on its defaults, with a value typed into a box of 基本参数.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "OddStore.h"

// A value typed into a box (a script's set line) and how the run that calculates then ends: its exit
// code and the refusal's words (UTF-8), NULL where the value is taken.
struct TypedAtBound {
    const char *box, *typed;
    int exit;
    const char* words;
};

class StairCommand : public OddStoreCommand {
protected:
    using OddStoreCommand::OddStoreCommand;

    // Each value typed on the defaults, then 计算: the run ends with the case's exit code. A refusal
    // holds the case's words, names no stored value and no second line, and leaves the store byte for
    // byte; a value taken is refused by no box.
    void ExpectEachTyped(std::initializer_list<TypedAtBound> cases) {
        namespace fs = std::filesystem;
        ASSERT_EQ(Run(""), 0) << Read("stderr");
        fs::copy_file(m_dir / "store.db", m_dir / "first.db");
        const std::string first = Read("first.db");
        for (const TypedAtBound& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
            EXPECT_EQ(Run(std::string("set ") + c.box + " " + c.typed + "\nclick 553\n"), c.exit) << Read("stderr");
            const std::string told = Read("stderr");
            EXPECT_EQ(told.find(u8"存储的值"), std::string::npos) << told;
            if (!c.words) {
                EXPECT_EQ(told.find(u8"输入的值"), std::string::npos) << told;
                continue;
            }
            EXPECT_NE(told.find(c.words), std::string::npos) << told;
            EXPECT_EQ(told.find("2.  "), std::string::npos) << told;
            EXPECT_TRUE(Read("store.db") == first);
        }
    }
};
