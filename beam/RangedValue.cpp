#include "beam/RangedValue.h"

#include "host/CheckEditValue.h"
#include "host/Numbers.h"
#include "mfc/user/UnheldValue.h"

BOOL TakeRangedValue(CVuskDlg& page, UINT nID, double& dValue, double dLower, double dUpper) {
    // A stored value the box cannot hold is left to the input check, which names it; so is what a box
    // that the focus only passed through holds (nothing typed since the page filled it).
    if (CWnd* pBox = page.GetDlgItem(nID); pBox && (qelt::UnheldValue(pBox->m_hWnd) || !pBox->SendMessage(EM_GETMODIFY)))
        return FALSE;
    double dTyped = 0;
    // The host's range check tells the person why and puts a bound in the box; the box then gets
    // its own last value back instead, which is no value of the person's.
    if (CheckEditValue(&page, nID, dLower, dUpper, 0) && CheckDouble(page.GetEditText(nID), dTyped, dUpper, dLower)) {
        dValue = dTyped;
        return TRUE;
    }
    page.SetEditText(nID, dValue);
    return FALSE;
}
