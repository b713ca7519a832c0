// The drawing panel's prompt and history, and the entries typed on its command line.
#include <cmath>

#include "framework/InputValidator.h"
#include "slab/irregular/AtypicalBoardDrawDlg.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardInputRanges.h"

namespace {

// Pending prompt codes of UpdatePrompt.
enum {
    // Codes left in m_nPromptCode for the next UpdatePrompt call. Each case there writes its line
    // into the history and sets the code back to 0.
    PROMPT_POINT = 1,
    PROMPT_POINT_OR_KEY = 2,
    PROMPT_POINT_OR_LENGTH = 3,
    PROMPT_REFERENCE = 4,
    PROMPT_END = 5,
    PROMPT_CANCELLED = 6
};

// Written as the command line in place of a next-point prompt while a reference point is in use:
// PROMPT_REFERENCE, or PROMPT_POINT_OR_LENGTH with m_bRefActive set.
const char* const kLocatePrompt = " 再点取定位点: ";
const char* const kNotAnEntry = "输入的不是点或长度：请输入 x,y、@dx,dy、@长度<角度 或长度(mm)";
const char* const kNoStartPoint = "长度或相对坐标需要先有一个点";
const char* const kPointerOutside = "输入点之前请先将光标移入绘图区";

// These are the four key words that carry a number, point, polar or relative entry; each one ends
// up as a click at the last mouse position.
BOOL IsTypedEntry(const CString& key)
{
    return key == "NumInput" || key == "CoordInput" || key == "AngleInput" || key == "OppCoord";
}

BOOL WithinCoordinateRange(double value)
{
    return std::fabs(value) <= kBoardCoordinateLimit;  // also FALSE for not-a-number
}

}  // namespace

CString CAtypicalBoardDrawDlg::FirstPointPrompt() const
{
    static const char* const kPrompts[] = {" 请指定板边的第一点",   " 请指定洞口的第一点",
                                           " 请指定集中荷载的点",   " 请指定局部荷载的第一点",
                                           " 请指定线荷载的第一点", " 请指定梯形荷载的第一点"};
    const int target = m_pParam->m_nBoardType;
    // A draw target outside 0..BOARD_TRAP_LOAD gets an empty prompt rather than an index past the
    // table.
    return target >= 0 && target <= BOARD_TRAP_LOAD ? kPrompts[target] : "";
}

void CAtypicalBoardDrawDlg::UpdatePrompt()
{
    const CBoardData& data = m_pParam->m_BoardData;
    auto append = [this](const CString& text) { m_strHistory += "\r\n" + text; };
    // The finished command-line text goes to the history first, and a cancelled line is marked as
    // such. With an empty line the cancelled code is not reset, and since the switch has no case
    // for it, it stays pending for a later call.
    if (!m_strCmd.IsEmpty()) {
        if (m_nPromptCode == PROMPT_CANCELLED) {
            append(m_strCmd + "*取消*");
            m_nPromptCode = 0;
        } else {
            append(m_strCmd);
        }
    }
    BOOL locate = FALSE;
    switch (m_nPromptCode) {
    case PROMPT_POINT:
        append(" 请输入点: ");
        m_nPromptCode = 0;
        break;
    case PROMPT_POINT_OR_KEY:
        append(" 需要点或选项关键字: ");
        m_nPromptCode = 0;
        break;
    case PROMPT_POINT_OR_LENGTH:
        append(" 需要点或长度: ");
        m_nPromptCode = 0;
        locate = m_bRefActive;
        break;
    case PROMPT_REFERENCE:
        append(" 选择取参照点: ");
        m_nPromptCode = 0;
        locate = TRUE;
        break;
    // Ending clears an active reference point first. Only without one does a shape in progress get
    // finished, and RightButtonRoutine then takes over the prompt, which is why the command line
    // is not rewritten here.
    case PROMPT_END:
        m_nPromptCode = 0;
        if (m_bRefActive) {
            m_bRefActive = 0;
        } else if (data.m_WorkPoly.GetCount() > 0) {
            RightButtonRoutine();
            return;
        }
        break;
    }
    if (locate) {
        m_strCmd = kLocatePrompt;
    } else if (m_nPickCount == 0) {
        // The reference option is offered only when a work polyline, a hole or a finished outline
        // exists to pick from; this is the same test OnCmdLineChange makes before running the
        // reference dialog.
        const BOOL nothingToRefer = data.m_WorkPoly.GetCount() == 0 && data.m_HoleArray.GetSize() == 0 && data.m_HasBoard == 0;
        m_strCmd = FirstPointPrompt() + (nothingToRefer ? ": " : "/-F 参照点: ");
    } else {
        m_strCmd = m_nMode == DRAW_ARC_THROUGH ? " 点取圆弧上任意一点/-F 参照点: " : " 下一点/-F 参照点: ";
    }
    WriteControls();
    ScrollHistoryToEnd();
}

BOOL CAtypicalBoardDrawDlg::TypedClick()
{
    if (!m_bMouseKnown)
        return FALSE;
    // 0x0001 is MK_LBUTTON. SendMessage runs the click handler before it returns, so the entry
    // members set by the Input methods are already in place when the handler reads them.
    SendMessage(WM_LBUTTONDOWN, 0x0001, MAKELPARAM(m_ptMouse.x, m_ptMouse.y));
    return TRUE;
}

void CAtypicalBoardDrawDlg::InputLength(double dLength)
{
    m_dTypedLength = dLength;
    m_bTypedLength = 1;
    TypedClick();
}

void CAtypicalBoardDrawDlg::InputPoint(AcGePoint3d point)
{
    m_ptTyped = point;
    // m_nTypedKind marks which typed entry is pending: 1 is an absolute x,y, 2 is a polar length
    // and angle, and 3 is an @dx,dy offset set in OnCmdLineChange.
    m_nTypedKind = 1;
    TypedClick();
}

void CAtypicalBoardDrawDlg::InputPolar(double dLength, double dAngle)
{
    m_dPolarLength = dLength;
    m_dPolarAngle = dAngle;
    m_nTypedKind = 2;
    TypedClick();
}

void CAtypicalBoardDrawDlg::OnCmdLineChange()
{
    // Without this guard, UpdatePrompt writing a fresh prompt through WriteControls would re-enter
    // this handler.
    if (m_bWritingControls)
        return;
    // The key word is taken at once, so that the prompt written below does not act on it again.
    CString key = m_editCmd.m_strKeyWord;
    m_editCmd.m_strKeyWord.Empty();
    // Reads the command line into m_strCmd. A prompt that ends in a colon gets a trailing space,
    // so typed text stays apart from it.
    UpdateData(TRUE);
    const int colon = m_strCmd.Find(':');
    if (colon >= 0 && colon == m_strCmd.GetLength() - 1) {
        m_strCmd += " ";
        WriteControls();
    }
    const CBoardData& data = m_pParam->m_BoardData;
    // A text that is no entry, a length or an offset without a point to start from, and a typed
    // point before the pointer was in the drawing area (whose last position the typed click takes)
    // are told and taken for nothing.
    const char* notice = nullptr;
    // ErrKey is tested first, so an unreadable text is reported as such even when there is also no
    // start point.
    if (key == "ErrKey")
        notice = kNotAnEntry;
    else if ((key == "NumInput" || key == "AngleInput" || key == "OppCoord") && data.m_WorkPoly.GetCount() == 0 && !m_bRefActive)
        notice = kNoStartPoint;
    else if (IsTypedEntry(key) && !m_bMouseKnown)
        notice = kPointerOutside;
    // Any notice turns the entry into ErrKey, so the branches below only re-prompt and feed
    // nothing to a shape.
    if (notice) {
        MessageBox(notice, kBoardCheckCaption, MB_OK | MB_ICONWARNING);
        key = "ErrKey";
    }
    // A typed coordinate or length beyond the slab's range is refused before it reaches a shape.
    const BOOL inRange = key == "NumInput"     ? WithinCoordinateRange(m_editCmd.m_dNumber)
                         : key == "AngleInput" ? WithinCoordinateRange(m_editCmd.m_dLength)
                         : key == "CoordInput" || key == "OppCoord"
                             ? WithinCoordinateRange(m_editCmd.m_ptInput.x) && WithinCoordinateRange(m_editCmd.m_ptInput.y)
                             : TRUE;
    if (!inRange) {
        MessageBox("坐标或长度的" + RangeMessage(-kBoardCoordinateLimit, kBoardCoordinateLimit), kBoardCheckCaption,
                   MB_OK | MB_ICONWARNING);
        key = "ErrKey";
    }
    // In the middle of a shape, a bad entry asks again for a point or key word, or for a point or
    // length when a reference point is active. At the first point, "f" also gets this prompt
    // before its own branch below.
    if (m_nPickCount > 0) {
        if (key == "ErrKey") {
            m_nPromptCode = m_bRefActive ? PROMPT_POINT_OR_LENGTH : PROMPT_POINT_OR_KEY;
            UpdatePrompt();
        }
    } else if (key == "ErrKey" || key == "f") {
        m_nPromptCode = m_bRefActive ? PROMPT_POINT_OR_LENGTH : PROMPT_POINT;
        UpdatePrompt();
    }
    if (key == "c") {
        m_nPromptCode = PROMPT_END;
        UpdatePrompt();
    } else if (key == "f") {
        // With nothing to refer to, or with a reference point already active, "f" only asks for a
        // point or length.
        const BOOL somethingToRefer = data.m_WorkPoly.GetCount() > 0 || data.m_HoleArray.GetSize() > 0 || data.m_HasBoard == 1;
        if (somethingToRefer && !m_bRefActive) {
            ScrollHistoryToEnd();
            // A cancelled dialog leaves m_bRefActive unchanged and writes no prompt.
            if (PickReferencePoint(m_ptRef)) {
                m_bRefActive = 1;
                m_nPromptCode = PROMPT_REFERENCE;
                UpdatePrompt();
            }
        } else {
            m_nPromptCode = PROMPT_POINT_OR_LENGTH;
            UpdatePrompt();
        }
    } else if (key == "NumInput") {
        InputLength(m_editCmd.m_dNumber);
    } else if (key == "CoordInput") {
        InputPoint(m_editCmd.m_ptInput);
    } else if (key == "AngleInput") {
        InputPolar(m_editCmd.m_dLength, m_editCmd.m_dAngle);
    } else if (key == "OppCoord") {
        m_ptTyped = m_editCmd.m_ptInput;
        m_nTypedKind = 3;
        TypedClick();
    } else {
        ScrollHistoryToEnd();
    }
}
