// One pass over a parameter object's stored fields: each field is read from the host's store or
// written to it under the key prefix (the class name and "/") followed by the field's own key.
// Reading keeps a field as it is when the store does not hold its key; a value that the key's rule
// refuses (framework/StoredRule.h) is taken and noted as refused with its field (host/Store.h), for
// the work dialog's input check to name.
#pragma once

#include "host/StoredValue.h"
#include "mfc/base/String.h"
#include "win/WinTypes.h"

class CParamExchange {
public:
    CParamExchange(LPCTSTR lpszPrefix, BOOL bSave);

    void Exchange(LPCTSTR lpszKey, CString& strValue);
    void Exchange(LPCTSTR lpszKey, double& dValue);
    void Exchange(LPCTSTR lpszKey, int& nValue);

    // Whether the store holds a value under the key, of any kind; nothing is reported.
    BOOL IsStored(LPCTSTR lpszKey) const;
    // A value read under the key that its reader cannot take though it is of the kind asked (a count
    // beyond what its list may hold): refused as a stored value that could not be read (host/Store.h),
    // pField holding what the reader took in its place, until pField is typed into or its record is
    // deleted.
    void RefuseRead(LPCTSTR lpszKey, const void* pField);

    // FALSE once a value could not be written.
    BOOL IsWriteOk() const { return m_bWriteOk; }

    const BOOL m_bSave;

private:
    CString MakeKey(LPCTSTR lpszKey) const;
    // The value just read under the key into pField, judged by the key's rule.
    void JudgeStored(LPCTSTR lpszKey, qelt::host::ValueKind kind, const void* pField) const;

    CString m_strPrefix;
    BOOL m_bWriteOk;
};
