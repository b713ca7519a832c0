/*
 * Implements CVuskSave's reads and writes in the Parameters space of the store. Scalars and texts
 * go through kParameters. Int and double arrays go straight to the store's typed reads and to
 * WriteStoredValue, each write in its own transaction unless a StoreBatch is open.
 */
#include "host/VuskSave.h"

#include "host/KeyedValues.h"
#include "mfc/base/Diagnostics.h"

namespace {

using qelt::host::StoreSpace;
using qelt::host::StoredValue;

const qelt::host::KeyedValues kParameters(StoreSpace::Parameters, "CVuskSave");

template <typename T>
BOOL CopyStored(LPCTSTR lpszKey, std::vector<T>& values,
                std::optional<std::vector<T>> (*read)(StoreSpace, std::string_view)) {
    // The key is checked before the read because building a std::string_view from a null pointer
    // is undefined.
    if (!lpszKey) {
        qelt::ReportMisuse("CVuskSave::GetValue with a null key");
        return FALSE;
    }
    auto stored = read(StoreSpace::Parameters, lpszKey);
    if (!stored) return FALSE;
    // values is replaced only on success; when the key is absent, the read fails or the value is
    // of another kind, the caller's vector stays as it was.
    values = std::move(*stored);
    return TRUE;
}

BOOL Store(LPCTSTR lpszKey, int nCount, const StoredValue& value) {
    if (!lpszKey || nCount < 0) {
        qelt::ReportMisuse("CVuskSave::SetValue of an array with a null key or a negative size");
        return FALSE;
    }
    // No field is passed, so these array writes never stand in for an unread value's default.
    return qelt::host::WriteStoredValue(StoreSpace::Parameters, lpszKey, value);
}

}  // namespace

BOOL CVuskSave::GetValue(LPCTSTR lpszKey, int& nValue, int nDefault) { return kParameters.Get(lpszKey, nValue, nDefault); }

BOOL CVuskSave::GetValue(LPCTSTR lpszKey, double& dValue, double dDefault) {
    return kParameters.Get(lpszKey, dValue, dDefault);
}

BOOL CVuskSave::GetValue(LPCTSTR lpszKey, CString& strValue, LPCTSTR lpszDefault) {
    return kParameters.Get(lpszKey, strValue, lpszDefault);
}

BOOL CVuskSave::GetText(LPCTSTR lpszKey, char* pBuffer, int nSize, LPCTSTR lpszDefault) {
    return kParameters.GetText(lpszKey, pBuffer, nSize, lpszDefault);
}

BOOL CVuskSave::SetValue(LPCTSTR lpszKey, const int& nValue) { return kParameters.Set(lpszKey, nValue); }

BOOL CVuskSave::SetValue(LPCTSTR lpszKey, const double& dValue) { return kParameters.Set(lpszKey, dValue); }

BOOL CVuskSave::SetValue(LPCTSTR lpszKey, LPCTSTR lpszValue) { return kParameters.Set(lpszKey, lpszValue); }

BOOL CVuskSave::SetValue(LPCTSTR lpszKey, const CString& strValue) { return kParameters.Set(lpszKey, strValue); }

BOOL CVuskSave::GetInts(LPCTSTR lpszKey, std::vector<int>& values) {
    return CopyStored<int>(lpszKey, values, &qelt::host::ReadStoredInts);
}

BOOL CVuskSave::GetDoubles(LPCTSTR lpszKey, std::vector<double>& values) {
    return CopyStored<double>(lpszKey, values, &qelt::host::ReadStoredDoubles);
}

BOOL CVuskSave::SetInts(LPCTSTR lpszKey, const int* pValues, int nCount) {
    // The count is clamped to 0 because the value is built before Store refuses a negative count;
    // -3 thus builds an empty array that is never written.
    return Store(lpszKey, nCount, StoredValue::FromInts(pValues, nCount < 0 ? 0 : static_cast<std::size_t>(nCount)));
}

BOOL CVuskSave::SetDoubles(LPCTSTR lpszKey, const double* pValues, int nCount) {
    return Store(lpszKey, nCount,
                 StoredValue::FromDoubles(pValues, nCount < 0 ? 0 : static_cast<std::size_t>(nCount)));
}
