/*
 * Implements the "Button" window class: a window procedure keeps each button's check state, pushed
 * state and images in its own fields and answers BM_ messages plus mouse, focus, paint and
 * dialog-code messages. The CButton methods only send those messages to it. Mouse clicks, BM_CLICK
 * and scripted user actions all end in Activate, which flips automatic check boxes and radio
 * buttons and then sends BN_CLICKED to the parent. Every type test reads the low style bits
 * afresh, so a BM_SETSTYLE changes how later messages are handled.
 */
#include "mfc/stdctrl/Button.h"

#include "mfc/stdctrl/ButtonPaint.h"

#include "mfc/user/DialogManager.h"
#include "mfc/user/UnheldValue.h"
#include "mfc/user/WindowClass.h"

namespace {

// The button kind is the part of the style selected by BS_TYPEMASK; flags such as BS_NOTIFY lie
// outside it and never change the kind.
UINT TypeOf(const qelt::WindowRecord& window) { return window.style & BS_TYPEMASK; }

bool IsCheckBox(UINT type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}
bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
// Owner-drawn buttons count as push buttons, so they get the push-button dialog code.
bool IsPush(UINT type) { return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW; }

class ButtonProcedure : public qelt::WindowProcedure {
public:
    bool Handle(qelt::WindowRecord& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        const UINT type = TypeOf(window);
        result = 0;
        switch (message) {
        case BM_GETCHECK:
            // Push buttons and group boxes always report BST_UNCHECKED, whatever m_check holds.
            result = IsCheckBox(type) || IsRadio(type) ? m_check : BST_UNCHECKED;
            return true;
        case BM_SETCHECK:
            if (IsCheckBox(type) || IsRadio(type)) {
                const bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
                // nMost is BST_INDETERMINATE (2) for the three-state kinds and BST_CHECKED (1)
                // otherwise; e.g. wParam 2 on a BS_AUTOCHECKBOX stores BST_CHECKED and notes "2".
                const WPARAM nMost = threeState ? BST_INDETERMINATE : BST_CHECKED;
                // A check box holds checked or not (or indeterminate with three states); any other
                // state (a stored -1 or 98765) shows as checked, and is noted.
                m_check = wParam <= nMost ? static_cast<UINT>(wParam) : BST_CHECKED;
                // Only check boxes note an out-of-range value; a radio button, and a check box
                // given a valid state, drop any earlier note instead.
                if (IsCheckBox(type) && wParam > nMost) {
                    CString value;
                    value.Format("%d", static_cast<int>(wParam));
                    qelt::NoteUnheldValue(window.handle, value);
                } else {
                    window.unheldValue.reset();
                }
                // The checked radio button of a group is the one Tab stops at.
                if (IsRadio(type)) {
                    if (m_check) window.style |= WS_TABSTOP;
                    else window.style &= ~static_cast<DWORD>(WS_TABSTOP);
                }
                ::InvalidateRect(window.handle, nullptr, TRUE);
            }
            return true;
        case BM_GETSTATE:
            // Combines the check bits with BST_PUSHED while pressed and BST_FOCUS while the button
            // owns the keyboard focus.
            result = m_check | (m_pushed ? BST_PUSHED : 0) | (::GetFocus() == window.handle ? BST_FOCUS : 0);
            return true;
        case BM_SETSTATE:
            m_pushed = wParam != 0;
            ::InvalidateRect(window.handle, nullptr, TRUE);
            return true;
        case BM_SETSTYLE:
            // The high word keeps the window styles; only the low word (the button style and kind)
            // is replaced, and a nonzero lParam asks for a redraw.
            window.style = (window.style & 0xFFFF0000u) | LOWORD(wParam);
            if (lParam) ::InvalidateRect(window.handle, nullptr, TRUE);
            return true;
        case BM_CLICK:
            // A disabled button ignores BM_CLICK; SetFocus sends focus messages whose handlers may
            // destroy the button, hence the IsWindow check.
            if (::IsWindowEnabled(window.handle)) {
                ::SetFocus(window.handle);
                if (::IsWindow(window.handle)) Activate(window);
            }
            return true;
        case WM_LBUTTONDOWN:
            // Pressed: the button takes the focus and shows itself pushed until the release.
            m_pushed = true;
            ::SetFocus(window.handle);
            return true;
        case WM_LBUTTONUP: {
            // Released over the button after a press on it: a click, even for a disabled button
            // (only the person's mouse never reaches one; messages sent to it still act).
            const bool wasPushed = m_pushed;
            m_pushed = false;
            CRect client;
            ::GetClientRect(window.handle, &client);
            // The point is client-relative; a release after no press here, or outside the client
            // rectangle, clicks nothing.
            if (wasPushed && client.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) Activate(window);
            return true;
        }
        case BM_SETIMAGE: {
            // Any image type but IMAGE_ICON uses the bitmap slot; the old handle is the result,
            // and nothing is redrawn.
            HANDLE& slot = wParam == IMAGE_ICON ? m_icon : m_bitmap;
            result = reinterpret_cast<LRESULT>(slot);
            slot = reinterpret_cast<HANDLE>(lParam);
            return true;
        }
        case BM_GETIMAGE:
            result = reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? m_icon : m_bitmap);
            return true;
        case WM_GETDLGCODE:
            result = type == BS_DEFPUSHBUTTON  ? DLGC_BUTTON | DLGC_DEFPUSHBUTTON
                     : IsPush(type)            ? DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON
                     : IsRadio(type)           ? DLGC_BUTTON | DLGC_RADIOBUTTON
                     : type == BS_GROUPBOX     ? DLGC_STATIC
                                               : DLGC_BUTTON;
            return true;
        case WM_PAINT:
            qelt::PaintButton(window.handle);
            return true;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            ::InvalidateRect(window.handle, nullptr, TRUE);
            // Redrawn for the focus look; the parent hears BN_SETFOCUS or BN_KILLFOCUS only with
            // BS_NOTIFY.
            if (window.style & BS_NOTIFY) qelt::NotifyParent(window, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
            return true;
        default:
            return false;
        }
    }

    // What a click does after the button has the focus: automatic buttons change their state,
    // then the parent hears BN_CLICKED.
    void Activate(qelt::WindowRecord& window) {
        HWND self = window.handle;
        window.unheldValue.reset();
        switch (TypeOf(window)) {
        case BS_AUTOCHECKBOX:
            m_check = m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
            break;
        case BS_AUTO3STATE:
            // Cycles unchecked (0), checked (1), indeterminate (2), back to 0.
            m_check = (m_check + 1) % 3;
            break;
        case BS_AUTORADIOBUTTON:
            // Other radio buttons of the same class in the group are unchecked by message, so each
            // also redraws and loses its tab stop; other controls are left alone.
            for (HWND member : qelt::GroupOf(self)) {
                qelt::WindowRecord* other = qelt::LookupWindow(member);
                if (member != self && other && other->className == window.className && IsRadio(TypeOf(*other))) {
                    ::SendMessage(member, BM_SETCHECK, BST_UNCHECKED, 0);
                }
            }
            m_check = BST_CHECKED;
            break;
        default:
            break;
        }
        // The messages sent to the group, and the parent's handlers, may destroy this window, so
        // each step checks it first.
        if (::IsWindow(self)) ::InvalidateRect(self, nullptr, TRUE);
        if (::IsWindow(self)) qelt::NotifyParent(window, BN_CLICKED);
    }

    qelt::ActionOutcome ApplyUserAction(qelt::WindowRecord& window, const qelt::UserAction& action) override {
        const UINT type = TypeOf(window);
        const std::string name = qelt::ControlName(window);
        if (action.kind == qelt::UserAction::Kind::Check) {
            if (!IsCheckBox(type) && !IsRadio(type)) return qelt::ActionOutcome::Refused(name + " is not a check box");
            const bool wanted = action.number != 0;
            if (IsRadio(type) && !wanted && m_check == BST_CHECKED) {
                return qelt::ActionOutcome::Refused(name + " is unchecked by choosing another radio button of its group");
            }
            // Already as wanted: Applied without a click or BN_CLICKED. Otherwise the click does
            // the change; for non-automatic kinds Activate changes no state and only sends
            // BN_CLICKED.
            if ((m_check == BST_CHECKED) == wanted) return qelt::ActionOutcome::Applied();
        } else if (action.kind != qelt::UserAction::Kind::Click) {
            return qelt::ActionOutcome::NotApplicable();
        }
        if (type == BS_GROUPBOX) return qelt::ActionOutcome::Refused(name + " is a group box");
        // A focus outcome other than Applied is returned unchanged, and the button is not
        // activated.
        qelt::ActionOutcome focus = qelt::TakeFocusAsClick(window);
        if (focus.kind != qelt::ActionOutcome::Kind::Applied) return focus;
        Activate(window);
        return qelt::ActionOutcome::Applied();
    }

private:
    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE; BM_SETCHECK keeps check boxes and radio
    // buttons within their range.
    UINT m_check = BST_UNCHECKED;
    bool m_pushed = false;
    HANDLE m_bitmap = nullptr;
    HANDLE m_icon = nullptr;
};

// Registers the name "Button", the one CButton::Create passes, with factories for the procedure
// and the CButton wrapper.
const qelt::WindowClassRegistration kButtonClass("Button", &qelt::MakeProcedure<ButtonProcedure>,
                                                 &qelt::MakeWrapper<CButton>);

}  // namespace

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

// Each accessor goes through a message, so it reads or sets the procedure's state, exactly as a
// raw SendMessage would.
int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight)); }
// Read from the style without a message: the low word, the part BM_SETSTYLE replaces.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }

HBITMAP CButton::SetBitmap(HBITMAP hBitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}
HBITMAP CButton::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(BM_GETIMAGE, IMAGE_BITMAP)); }
HICON CButton::SetIcon(HICON hIcon) {
    return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
}
HICON CButton::GetIcon() const { return reinterpret_cast<HICON>(SendMessage(BM_GETIMAGE, IMAGE_ICON)); }
