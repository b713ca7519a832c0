/*
 * Typed reads and writes of one store space by key. Each read falls back to the caller's default
 * when nothing usable is stored, and notes that the default was taken, pointing at where the value
 * landed. A null key is reported as misuse: a read then gives its default without noting it, and a
 * write fails. GetText fills a fixed char buffer and refuses a stored text that does not fit whole
 * rather than cutting it.
 */
#include "host/KeyedValues.h"

#include <cstring>
#include <string>

#include "host/Problem.h"
#include "mfc/base/Diagnostics.h"
#include "mfc/base/Encoding.h"

namespace qelt::host {
namespace {

// The longest start of text that fits in size - 1 bytes without splitting a two-byte GBK character.
std::string::size_type FittingLength(const std::string& text, int size) {
    // size - 1 leaves a byte for the terminating zero. A byte of 0x81 or above counts as two
    // unless it is the text's last. With size 4 and a one-byte character followed by two two-byte
    // ones, end goes 0, 1, 3 and stops there, since 5 would pass the limit.
    std::string::size_type limit = static_cast<std::string::size_type>(size - 1), end = 0;
    while (end < text.size()) {
        std::string::size_type width = static_cast<unsigned char>(text[end]) >= 0x81 && end + 1 < text.size() ? 2 : 1;
        if (end + width > limit) break;
        end += width;
    }
    return end;
}

}  // namespace

bool KeyedValues::KeyGiven(LPCTSTR key, const char* operation) const {
    if (key) return true;
    ReportMisuse("%s::%s with a null key", m_owner, operation);
    return false;
}

BOOL KeyedValues::Get(LPCTSTR key, int& value, int defaultValue) const {
    // A null key skips the store read, so the default is taken; the key test on the note below
    // keeps a null key out of NoteDefaultTaken.
    auto stored = KeyGiven(key, "GetValue") ? ReadStoredInt(m_space, key) : std::nullopt;
    value = stored ? *stored : defaultValue;
    if (!stored && key) NoteDefaultTaken(m_space, key, StoredValue::FromInt(defaultValue), &value);
    return stored.has_value();
}

BOOL KeyedValues::Get(LPCTSTR key, double& value, double defaultValue) const {
    auto stored = KeyGiven(key, "GetValue") ? ReadStoredDouble(m_space, key) : std::nullopt;
    value = stored ? *stored : defaultValue;
    if (!stored && key) NoteDefaultTaken(m_space, key, StoredValue::FromDouble(defaultValue), &value);
    return stored.has_value();
}

BOOL KeyedValues::Get(LPCTSTR key, CString& value, LPCTSTR defaultValue) const {
    auto stored = KeyGiven(key, "GetValue") ? ReadStoredText(m_space, key) : std::nullopt;
    // Copied before the assignment: the default may be the value's own text.
    std::string text = stored ? *stored : std::string(defaultValue ? defaultValue : "");
    value = CString(std::string_view(text));
    if (!stored && key) NoteDefaultTaken(m_space, key, StoredValue::FromText(text), &value);
    return stored.has_value();
}

BOOL KeyedValues::GetText(LPCTSTR key, char* buffer, int size, LPCTSTR defaultValue) const {
    if (!buffer || size < 1) {
        ReportMisuse("%s::GetValue with no room for a text", m_owner);
        return FALSE;
    }
    std::string fallback = defaultValue ? defaultValue : "";
    auto stored = KeyGiven(key, "GetValue") ? ReadStoredText(m_space, key) : std::nullopt;
    // A stored text of size bytes or more leaves no room for its terminating zero. It is dropped
    // whole and marked unread rather than cut, and the default fills the buffer instead.
    if (stored && stored->size() >= static_cast<std::string::size_type>(size)) {
        ReportProblem("\"%s\" holds a text of %zu bytes, longer than its buffer of %d; the default is used",
                      text::GbkToUtf8ForDisplay(key).c_str(), stored->size(), size);
        stored.reset();
        NoteUnreadStoredValue(m_space, key);
    }
    const std::string& text = stored ? *stored : fallback;
    // Only the default is cut, at a character boundary, to fit the buffer; a stored text reaching
    // here already fits.
    std::string::size_type length = stored ? text.size() : FittingLength(text, size);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    // The note points at the buffer and records the text as actually written there, which may be a
    // cut default.
    if (!stored && key) NoteDefaultTaken(m_space, key, StoredValue::FromText(std::string_view(buffer, length)), buffer);
    return stored.has_value();
}

BOOL KeyedValues::Set(LPCTSTR key, const int& value) const {
    return KeyGiven(key, "SetValue") && WriteStoredValue(m_space, key, StoredValue::FromInt(value), &value);
}

BOOL KeyedValues::Set(LPCTSTR key, const double& value) const {
    return KeyGiven(key, "SetValue") && WriteStoredValue(m_space, key, StoredValue::FromDouble(value), &value);
}

BOOL KeyedValues::Set(LPCTSTR key, LPCTSTR value) const {
    if (!KeyGiven(key, "SetValue")) return FALSE;
    // A null text is refused rather than written as an empty one.
    if (!value) {
        ReportMisuse("%s::SetValue with a null text", m_owner);
        return FALSE;
    }
    return WriteStoredValue(m_space, key, StoredValue::FromText(value), value);
}

BOOL KeyedValues::Set(LPCTSTR key, const CString& value) const {
    return KeyGiven(key, "SetValue") &&
           WriteStoredValue(m_space, key, StoredValue::FromText(static_cast<LPCTSTR>(value)), &value);
}

}  // namespace qelt::host
