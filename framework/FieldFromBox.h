// The link between a box of a page and the parameter field it fills, for a stored value that the run
// could not read: the store took a default into the field and refuses the run, unless a value was
// given in its place. A value the engineer typed into the box is one, whatever it is, the default the
// box showed included. Pages of any base (the work dialog's pages and the child pages they hold) use it.
#pragma once

#include <cstddef>

#include "mfc/Afx.h"

// Field pField was filled from box pBox (null: nothing is noted): when the engineer typed into the
// box (a script's set, choose, cell or check line there) and the box still holds what was typed, the
// field stands typed into; a box whose value the page replaced since (it shows another field after a
// change of mode) holds none of the engineer's. The first button of a radio group stands for the
// group. A box that shows one field after another (the editor beside a list) counts only what was
// entered since it showed this field: nSince, the EnteredValueCount() taken then.
void NoteFieldFromBox(const CWnd* pBox, const void* pField, size_t nSince = 0);

// Field pField was filled from the cell (nColumn, nRow) of list pList (null: nothing is noted): as
// NoteFieldFromBox, where a script's cell line typed or chose a text in that cell. A list whose rows
// were renumbered counts only what was entered since: nSince, the EnteredValueCount() taken then.
void NoteFieldFromCell(const CWnd* pList, int nColumn, int nRow, const void* pField, size_t nSince = 0);

// The number that box pBox gives field dField, the box's number times dUnit (1000 for a box in kN of a
// field in N): what the person typed there; else, while the box's text is the field as the box rounds
// it to the decimals it shows, the field as it stands, so that reading a box nobody typed into loses
// no digit of a stored value (1e-9 shown as "0" stays 1e-9, 123.45678912 shown as "123.456789" stays
// itself); else the box's number (a value the page put there in the field's place).
double NumberFromBox(CWnd* pBox, double dField, double dUnit = 1);

// How many values the engineer has entered into boxes so far in the run; 0 without a script.
size_t EnteredValueCount();
