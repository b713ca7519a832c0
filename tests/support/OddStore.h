// A value put into a command's store as a damaged file or another program may have left it: one that
// no page would have taken (nan, an infinity, 1e308, a choice that no list offers).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "CommandRun.h"
#include "host/Store.h"

inline void PutStoredValue(const std::filesystem::path& store, const char* pszKey, const qelt::host::StoredValue& value,
                           qelt::host::StoreSpace space = qelt::host::StoreSpace::Parameters) {
    ASSERT_EQ(qelt::host::OpenStore(store.string()), "");
    EXPECT_TRUE(qelt::host::WriteStoredValue(space, pszKey, value));
    qelt::host::CloseStore();
}

// A stored key with a value no page would take, and the message that refuses it (UTF-8).
struct OddStoredValue {
    OddStoredValue(const char* pszKey, double dValue, const char* pszMessage)
        : key(pszKey), value(qelt::host::StoredValue::FromDouble(dValue)), message(pszMessage) {}
    OddStoredValue(const char* pszKey, qelt::host::StoredValue storedValue, const char* pszMessage)
        : key(pszKey), value(std::move(storedValue)), message(pszMessage) {}
    const char* key;
    qelt::host::StoredValue value;
    const char* message;
};

// A command run on a store that holds one odd value at a time, after a good first run (its script).
class OddStoreCommand : public CommandRun {
protected:
    using CommandRun::CommandRun;

    // Each value is refused with its message, told once, before anything is calculated (exit 4): the
    // report of the first run stays, and the store file is left byte for byte as the value made it.
    // The runs have no script, and nothing names a line of one.
    void ExpectEachRefused(std::initializer_list<OddStoredValue> values, const std::string& report,
                           const std::string& firstScript = "") {
        ASSERT_EQ(Run(firstScript), 0) << Read("stderr");
        namespace fs = std::filesystem;
        fs::copy_file(m_dir / "store.db", m_dir / "first.db");
        const std::string before = Read(report);
        for (const OddStoredValue& odd : values) {
            SCOPED_TRACE(odd.key);
            fs::copy_file(m_dir / "first.db", m_dir / "store.db", fs::copy_options::overwrite_existing);
            PutStoredValue(m_dir / "store.db", odd.key, odd.value, m_space);
            const std::string stored = Read("store.db");
            EXPECT_EQ(Run(""), 4);
            const std::string told = Read("stderr");
            const size_t at = told.find(odd.message);
            EXPECT_NE(at, std::string::npos) << told;
            if (at != std::string::npos) {
                EXPECT_EQ(told.find(odd.message, at + 1), std::string::npos) << told;
            }
            EXPECT_EQ(told.find(": line "), std::string::npos) << told;
            EXPECT_EQ(Read(report), before);
            EXPECT_TRUE(Read("store.db") == stored);
        }
    }

    // Where the command keeps its values: the parameters, or the drawing parameters (CYorFile).
    qelt::host::StoreSpace m_space = qelt::host::StoreSpace::Parameters;
};
