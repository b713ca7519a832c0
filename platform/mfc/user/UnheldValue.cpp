#include "mfc/user/UnheldValue.h"

#include "mfc/user/WindowRecord.h"

namespace qelt {

void NoteUnheldValue(HWND control, const CString& value, const CString& bound) {
    if (WindowRecord* window = RequireWindow(control, "NoteUnheldValue")) {
        window->unheldValue = value;
        window->unheldBound = bound;
    }
}

void ForgetUnheldValue(HWND control) {
    if (WindowRecord* window = LookupWindow(control)) window->unheldValue.reset();
}

std::optional<CString> UnheldValue(HWND control) {
    WindowRecord* window = LookupWindow(control);
    return window ? window->unheldValue : std::nullopt;
}

CString UnheldBound(HWND control) {
    WindowRecord* window = LookupWindow(control);
    return window && window->unheldValue ? window->unheldBound : CString();
}

}  // namespace qelt
