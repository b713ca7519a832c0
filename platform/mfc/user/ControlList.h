// The script's "controls": what a person sees of the top dialog, for writing scripts. Each control
// that a script can reach (visible, with an id), in the dialog and the pages it holds, as one line
// "ID<tab>KIND<tab>"LABEL"<tab>"VALUE"<tab>enabled|disabled": KIND is edit, button, check box, radio
// button, combo box, drop-down list, list box, list view, tab control, tree, rich edit, text,
// picture or the window class; LABEL the control's own text for a button, the titles of a tab
// control's tabs ("|" between them), none for a text or a picture, else the name the program gave
// it or the text beside it to the left or just above; VALUE what it holds (an edit's or a text's text, "on" or "off", the chosen
// item or tab, a list view's row count, a tree's selection, a rich edit's length).
#pragma once

#include <vector>

#include "mfc/base/String.h"
#include "win/Windows.h"

namespace qelt {

// The label of a control as the list names it: the name the program gave it, a button's own text,
// else the text beside it to the left or just above; empty when there is none.
CString ControlLabel(HWND control);
// A window beside a control, as the search for the control's label sees it: where it lies (pixels) and
// whether it is a shown text.
struct LabelCandidate {
    RECT place;
    bool isText;
};
// The control's label among the shown windows beside it (group boxes left out): the one nearest to it
// on its left on its line, else the one just above it, when that window is a text (another control
// there means the text beside is not its label). Its index, or -1.
int NearestLabel(const RECT& control, const std::vector<LabelCandidate>& candidates);
// Names a control that no text beside it names (an edit box beside the check box that enables it).
void SetControlLabel(HWND control, const CString& label);
// The name that SetControlLabel gave the control; empty when none.
CString ControlGivenLabel(HWND control);

// The lines of the dialog's controls (GBK), in the order of the windows.
CString ListControls(HWND dialog);

// Adds the dialog's controls to the interaction log (an entry of kind "controls").
void LogControls(HWND dialog);

}  // namespace qelt
