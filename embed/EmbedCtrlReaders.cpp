#include "embed/EmbedCtrlReaders.h"

#include <cstdlib>

#include "host/Numbers.h"

BOOL GetCtrlInt(CString strText, int& nValue, int nMax, int nMin) {
    strText.Trim();
    if (strText.IsEmpty()) return FALSE;
    strText.TrimLeft('0');
    const int nRead = std::atoi(strText);
    CString strRendered;
    strRendered.Format("%d", nRead);
    if (!strText.IsEmpty() && strRendered != strText) return FALSE;
    if (nRead < nMin || nRead > nMax) return FALSE;
    nValue = nRead;
    return TRUE;
}

BOOL GetCtrlDouble(CString strText, double& dValue, double dMax, double dMin) {
    return CheckDouble(strText, dValue, dMax, dMin);
}
