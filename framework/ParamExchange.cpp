/*
 * Reads a parameter object's fields from the host store or writes them to it, one key at a time.
 * Each key is the prefix joined with the field's key. On save, the first failed write clears the
 * write flag, and nothing sets it back. On load, each stored value that the reader took is then
 * checked against its key's rule, and any refusal is noted.
 */
#include "framework/ParamExchange.h"

#include <optional>

#include "framework/StoredRule.h"
#include "host/Store.h"
#include "host/VuskSave.h"

CParamExchange::CParamExchange(LPCTSTR lpszPrefix, BOOL bSave)
    : m_bSave(bSave), m_strPrefix(lpszPrefix), m_bWriteOk(TRUE) {}

// For example, prefix "CFoo/" and key "Span" give "CFoo/Span".
CString CParamExchange::MakeKey(LPCTSTR lpszKey) const { return m_strPrefix + lpszKey; }

void CParamExchange::Exchange(LPCTSTR lpszKey, CString& strValue) {
    if (m_bSave) {
        if (!CVuskSave::SetValue(MakeKey(lpszKey), strValue)) m_bWriteOk = FALSE;
    } else {
        // The field's current value is passed as the default, as a separate copy, so a missing key
        // leaves the field unchanged.
        CVuskSave::GetValue(MakeKey(lpszKey), strValue, CString(strValue));
        // JudgeStored runs after the read, so it checks the value now in the field.
        JudgeStored(lpszKey, qelt::host::ValueKind::Text, &strValue);
    }
}

void CParamExchange::Exchange(LPCTSTR lpszKey, double& dValue) {
    if (m_bSave) {
        if (!CVuskSave::SetValue(MakeKey(lpszKey), dValue)) m_bWriteOk = FALSE;
    } else {
        CVuskSave::GetValue(MakeKey(lpszKey), dValue, dValue);
        JudgeStored(lpszKey, qelt::host::ValueKind::Double, &dValue);
    }
}

void CParamExchange::Exchange(LPCTSTR lpszKey, int& nValue) {
    if (m_bSave) {
        if (!CVuskSave::SetValue(MakeKey(lpszKey), nValue)) m_bWriteOk = FALSE;
    } else {
        CVuskSave::GetValue(MakeKey(lpszKey), nValue, nValue);
        JudgeStored(lpszKey, qelt::host::ValueKind::Int, &nValue);
    }
}

// Returns FALSE whenever the store is closed, before any read is tried.
BOOL CParamExchange::IsStored(LPCTSTR lpszKey) const {
    return qelt::host::IsStoreOpen() &&
           qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(MakeKey(lpszKey))).has_value();
}

void CParamExchange::RefuseRead(LPCTSTR lpszKey, const void* pField) {
    const CString strKey = MakeKey(lpszKey);
    const auto space = qelt::host::StoreSpace::Parameters;
    qelt::host::NoteUnreadStoredValue(space, static_cast<LPCTSTR>(strKey));
    // The empty StoredValue marks that pField holds the reader's default, not a stored value.
    qelt::host::NoteDefaultTaken(space, static_cast<LPCTSTR>(strKey), qelt::host::StoredValue{}, pField);
}

void CParamExchange::JudgeStored(LPCTSTR lpszKey, qelt::host::ValueKind kind, const void* pField) const {
    const CString strKey = MakeKey(lpszKey);
    const STOREDRULE* pRule = FindStoredRule(strKey);
    // A value that only some settings read (a platform that one shape has) is judged whatever the stored
    // setting: the input check names it while the setting chosen in the run reads it.
    if (!pRule || !qelt::host::IsStoreOpen()) return;
    const auto space = qelt::host::StoreSpace::Parameters;
    if (pRule->nSort == STORED_RESULT) {
        // Worked out anew by the calculation, whatever the store held.
        qelt::host::ForgetUnreadStoredValue(space, static_cast<LPCTSTR>(strKey));
        return;
    }
    // A value of another kind, or bytes that do not fit theirs, are the reader's to refuse
    // (NoteUnreadStoredValue).
    const std::optional<qelt::host::StoredValue> stored = qelt::host::ReadStoredValue(space, static_cast<LPCTSTR>(strKey));
    // A missing key, or a value of another kind, is left for the reader to report.
    if (!stored || stored->kind != kind) return;
    const bool bDecodes = kind == qelt::host::ValueKind::Text     ? stored->ToText().has_value()
                          : kind == qelt::host::ValueKind::Double ? stored->ToDouble().has_value()
                                                                  : stored->ToInt().has_value();
    if (!bDecodes) return;
    const CString strRefusal = CheckStoredValue(*pRule, *stored, strKey);
    // An empty refusal means the rule accepts the value, so nothing is noted.
    if (!strRefusal.IsEmpty())
        qelt::host::NoteRefusedStoredValue(space, static_cast<LPCTSTR>(strKey), *stored, pField,
                                           static_cast<LPCTSTR>(strRefusal));
}
