#include "framework/ParamExchange.h"

#include "host/Store.h"
#include "host/VuskSave.h"

CParamExchange::CParamExchange(LPCTSTR lpszPrefix, BOOL bSave)
    : m_bSave(bSave), m_strPrefix(lpszPrefix), m_bWriteOk(TRUE) {}

CString CParamExchange::MakeKey(LPCTSTR lpszKey) const { return m_strPrefix + lpszKey; }

void CParamExchange::Exchange(LPCTSTR lpszKey, CString& strValue) {
    if (m_bSave) {
        if (!CVuskSave::SetValue(MakeKey(lpszKey), strValue)) m_bWriteOk = FALSE;
    } else {
        CVuskSave::GetValue(MakeKey(lpszKey), strValue, CString(strValue));
    }
}

void CParamExchange::Exchange(LPCTSTR lpszKey, double& dValue) {
    if (m_bSave) {
        if (!CVuskSave::SetValue(MakeKey(lpszKey), dValue)) m_bWriteOk = FALSE;
    } else {
        CVuskSave::GetValue(MakeKey(lpszKey), dValue, dValue);
    }
}

void CParamExchange::Exchange(LPCTSTR lpszKey, int& nValue) {
    if (m_bSave) {
        if (!CVuskSave::SetValue(MakeKey(lpszKey), nValue)) m_bWriteOk = FALSE;
    } else {
        CVuskSave::GetValue(MakeKey(lpszKey), nValue, nValue);
    }
}

BOOL CParamExchange::IsStored(LPCTSTR lpszKey) const {
    return qelt::host::IsStoreOpen() &&
           qelt::host::ReadStoredValue(qelt::host::StoreSpace::Parameters, static_cast<LPCTSTR>(MakeKey(lpszKey))).has_value();
}

void CParamExchange::RefuseRead(LPCTSTR lpszKey, const void* pField) {
    const CString strKey = MakeKey(lpszKey);
    const auto space = qelt::host::StoreSpace::Parameters;
    qelt::host::NoteUnreadStoredValue(space, static_cast<LPCTSTR>(strKey));
    qelt::host::NoteDefaultTaken(space, static_cast<LPCTSTR>(strKey), qelt::host::StoredValue{}, pField);
}
