#include "slab/irregular/CmdLineEdit.h"

#include <cfloat>

#include "host/Numbers.h"

namespace {

// Key flags of a Space typed on the keyboard: the space bar's scan code and no other bit.
constexpr UINT kSpaceBarFlags = 0x39;
// Key flags of the Delete key: its scan code with the extended-key bit.
constexpr UINT kDeleteKeyFlags = 0x153;

// A number as the edit boxes read it (CheckDouble): "300", "3e2" and "300.00" are one value; any
// other text is none.
BOOL ReadNumber(const CString& text, double& value)
{
    return CheckDouble(text, value, DBL_MAX, -DBL_MAX);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCmdLineEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CCmdLineEdit::CCmdLineEdit() : m_dNumber(0.0), m_dLength(0.0), m_dAngle(0.0) {}

int CCmdLineEdit::ParsePoint(const CString& text, AcGePoint3d& point)
{
    const int comma = text.Find(',');
    if (comma <= 0)
        return 0;
    const CString before = text.Left(comma), after = text.Mid(comma + 1);
    if (after.Find(',') >= 0)
        return 0;
    double x = 0.0, y = 0.0;
    if (!ReadNumber(before, x) || !ReadNumber(after, y))
        return 0;
    point.set(x, y, 0.0);
    return 1;
}

int CCmdLineEdit::ParsePolar(const CString& text, double& length, double& angle)
{
    const CString entry = text.Mid(1);
    const int less = entry.Find('<');
    if (less <= 0)
        return 0;
    const CString before = entry.Left(less), after = entry.Mid(less + 1);
    if (after.Find(',') >= 0)
        return 0;
    double l = 0.0, a = 0.0;
    // A zero length is always an error.
    if (!ReadNumber(before, l) || !ReadNumber(after, a) || l == 0.0)
        return 0;
    length = l;
    angle = a;
    return 1;
}

int CCmdLineEdit::KeepCaretAfterPrompt()
{
    CString text;
    GetWindowText(text);
    const int prompt = text.Find(": ");
    const int limit = prompt + 2;
    int start = 0, end = 0;
    GetSel(start, end);
    if (start < limit)
        SetSel(limit, end > limit ? end : limit);
    return prompt;
}

CString CCmdLineEdit::Classify(const CString& entry)
{
    const char first = entry.GetLength() > 0 ? entry[0] : '\0';
    if (first == 'f')
        return "f";
    if (first == '@') {
        if (ParsePolar(entry, m_dLength, m_dAngle))
            return "AngleInput";
        if (ParsePoint(entry.Mid(1), m_ptInput))
            return "OppCoord";
        return "ErrKey";
    }
    if (entry.Find(',') < 0)
        return ReadNumber(entry, m_dNumber) ? "NumInput" : "ErrKey";
    return ParsePoint(entry, m_ptInput) ? "CoordInput" : "ErrKey";
}

void CCmdLineEdit::OnChar(UINT nChar, UINT, UINT nFlags)
{
    CString text;
    GetWindowText(text);
    const int prompt = text.Find(": ");
    if (nChar != ' ') {
        m_strKeyWord = "other";
        Default();
    } else if (text.GetLength() - prompt < 3) {
        // Nothing typed after the prompt.
        m_strKeyWord = "c";
        Default();
        return;
    } else {
        m_strKeyWord = Classify(text.Mid(prompt + 2));
        // The Space changes the text, and the panel acts on the key word at once.
        Default();
    }
    if (nFlags == kSpaceBarFlags)
        SetSel(prompt + 2, prompt + 2);
}

void CCmdLineEdit::OnKeyDown(UINT, UINT, UINT nFlags)
{
    Default();
    if (nFlags != kDeleteKeyFlags)
        KeepCaretAfterPrompt();
}

void CCmdLineEdit::OnLButtonDown(UINT, CPoint)
{
    Default();
    KeepCaretAfterPrompt();
}

void CCmdLineEdit::OnLButtonUp(UINT, CPoint)
{
    Default();
    KeepCaretAfterPrompt();
}

void CCmdLineEdit::OnMouseMove(UINT, CPoint)
{
    Default();
    KeepCaretAfterPrompt();
}

// No context menu on the command line.
void CCmdLineEdit::OnRButtonDown(UINT, CPoint) {}

BOOL CCmdLineEdit::PreTranslateMessage(MSG* pMsg)
{
    KeepCaretAfterPrompt();
    return CEdit::PreTranslateMessage(pMsg);
}
