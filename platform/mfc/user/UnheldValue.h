// The value a control was set to by the program and cannot hold (WindowRecord::unheldValue): the
// controls note it, the pages' data exchange reads it to refuse what the store gave them.
#pragma once

#include <optional>

#include "mfc/base/String.h"
#include "win/Windows.h"

namespace qelt {

// bound: what the control takes, for a control whose kind cannot tell (an edit box); else empty.
void NoteUnheldValue(HWND control, const CString& value, const CString& bound = CString());
void ForgetUnheldValue(HWND control);
// Nothing when the control holds what it was last given (or names no window).
std::optional<CString> UnheldValue(HWND control);
// What the note says the control takes; empty when it did not say.
CString UnheldBound(HWND control);

}  // namespace qelt
