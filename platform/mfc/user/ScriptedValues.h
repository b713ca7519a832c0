// Watching the values that the user script enters and the actions it takes, for a script that stops at refused values
// (mfc/person/UserScript.h says what counts as a refusal).
#pragma once

#include <cstddef>

#include "mfc/person/UserScript.h"

namespace qelt {

// One action of the script, watched: made before the action is applied, under way until it goes.
class ValueWatch {
public:
    explicit ValueWatch(const UserAction& action);
    ~ValueWatch();
    ValueWatch(const ValueWatch&) = delete;
    ValueWatch& operator=(const ValueWatch&) = delete;

    // After the action was applied to control (the control it aimed at; for typed text, keys and
    // the pointer the one that had the focus before; null for actions without one): fails the
    // script, ending every modal loop, when the page refused the value that the action entered, or
    // showed a notice while an action that enters no value worked it.
    void Check(UserScript& script, HWND control) const;

private:
    UserAction m_action;
    size_t m_logStart;
};

// Whether a notice (a message box or prompt with the one button "确定") shown now refuses the
// installed script's action under way: the script stops at refused values, has not failed, and no
// calculation shows it. Such a notice takes no line of the script: whatever follows, the run ends
// at the action under way.
bool NoticeRefusesActionUnderWay();

// The focus leaving a control, for the scope of its kill-focus handling: a value that the installed
// script entered there while it kept the focus is refused when the handling showed a notice or
// changed it.
class LeavingControl {
public:
    explicit LeavingControl(HWND control);
    ~LeavingControl();
    LeavingControl(const LeavingControl&) = delete;
    LeavingControl& operator=(const LeavingControl&) = delete;

private:
    HWND m_control;
    size_t m_logStart;
};

// Whether the installed script entered a value into control, after the first `since` values of the
// run, that the control still holds: a value that the page has put another in the place of since (a
// box that shows another field after a change of mode, a radio button unchecked) is no longer the
// engineer's.
bool HoldsEnteredValue(HWND control, size_t since = 0);

// A row of list view control was inserted at row, or deleted: a cell value that the installed script
// entered goes with its row, so that it is checked on its record wherever the record moved; one of
// a deleted row is checked no more.
void NoteListRowInserted(HWND control, int row);
void NoteListRowDeleted(HWND control, int row);

// A data exchange that failed on control: a value that the installed script entered there and that
// the control still holds is refused.
void NoteExchangeRefusal(HWND control);

}  // namespace qelt
