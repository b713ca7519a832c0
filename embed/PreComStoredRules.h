// The stored-value rules of the embedded parts (framework/StoredRule.h), registered at start-up; the
// pages take each box's own range from its row.
#pragma once

#include "mfc/Afx.h"

struct STOREDRULE;

void RegisterPreComStoredRules();

// The row of the box nControl of page template nDialog (an edit's whole number or a load in kN); a
// box without one is reported as a misuse and gets a row that takes nothing.
const STOREDRULE& PreComBoxRule(UINT nDialog, UINT nControl);
