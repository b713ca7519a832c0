// The values that a page's controls were given from the parameter object and cannot hold: a text
// that a drop-down list lacks, an index beyond its items, a check state other than checked or not,
// a choice beyond a radio group. No person could have entered such a value, so it can only have
// come from the store; each is refused by the work dialog before it calculates from it.
#pragma once

#include "mfc/Afx.h"

// Appends one refusal per such control among the window's descendants (StoredValueMessage: the
// control's label, the value, what the control takes), but for the controls whose ids pNamed holds
// (their stored values refused already by their rules).
void AddUnheldValueRefusals(CWnd* pWnd, CStringArray& arrRefusals, const CDWordArray* pNamed = NULL);
