// What the slab's pages share about typed input: the reading of a typed number and the message of a
// refused entry with the focus back on its box; two small control helpers.
#pragma once

#include "mfc/Afx.h"

// Reads the number typed into box nID as the host reads numbers ("3", "3e0", "4e3", " 4000 "), a
// whole one for bWhole, which is put back as digits ("4e3" becomes "4000") for the page's data
// exchange to take. FALSE, the box untouched, for a text that is no such number.
BOOL SlabReadBoxNumber(CWnd* pPage, UINT nID, BOOL bWhole, double& dValue);
// The text a refused box gets back: its value in the page's format, or in full where that format would
// round it ("%.1lf" shows 0.45 as 0.5, which the page would then take as typed).
CString SlabRestoreText(LPCTSTR lpszFormat, double dValue);
// Shows the refusal and gives the box the focus; FALSE when the box is missing.
BOOL SlabShowInputError(CWnd* pPage, UINT nID, LPCTSTR lpszMessage);
// Selects in a combo box the first item from the top that begins with lpszText; the selection stays
// when none does.
void SlabSelectPrefix(CWnd* pPage, UINT nID, LPCTSTR lpszText);
// Enables or disables a control when it is there.
void SlabEnable(CWnd* pPage, UINT nID, BOOL bEnable);

// The refusal message of the basic and calculation-parameter pages.
#define SLAB_INPUT_ERROR "输入错误，请核查"
