// The rule of one stored value: what the control that shows it takes when a person types it. Each
// command keeps its keys' rules in one table, registered at start-up; every way into a calculation
// judges a stored value by its key's rule as the parameter object reads it (CParamExchange), and a
// page's own range check of a typed value takes its bounds from the same row.
#pragma once

#include "host/StoredValue.h"
#include "mfc/Afx.h"

enum StoredSort {
    STORED_NUMBER,  // a real number in [dLower, dUpper] as the box shows it (stored × dScale)
    STORED_WHOLE,   // a whole number in [dLower, dUpper] (a count of bars, a number of steps), int or double
    STORED_FLAG,    // 0 or 1 (a check box; a 自动计算/给定值 choice)
    STORED_CHOICE,  // one of the choices (a stored text) or an index 0 … count − 1 (a stored int)
    STORED_COUNT,   // how many records a list holds, within [dLower, dUpper]; beyond it unreadable (exit 3)
    STORED_TEXT,    // any text (a member's name), up to dUpper bytes (0: any length)
    STORED_RESULT,  // a result that no box shows: worked out anew, never refused
};

// Members left out of a row's initialiser take these defaults.
struct STOREDRULE {
    LPCTSTR lpszKey;   // the key as stored, class prefix included; '#' stands for a record's number
    StoredSort nSort;
    UINT nDialog = 0;  // the dialog template and the control that show the value: the refusal takes
    UINT nControl = 0; //   the control's label from the template (no label text written twice)
    double dLower = 0, dUpper = 0;
    double dScale = 1; // 1; 100 where the box shows a ratio in %; 0.001 where it shows kN of N …
    // STORED_CHOICE: the texts of the list (NULL: the list that the template gives the control, or the
    // texts of the radio group that starts with it); STORED_FLAG: the names of 0 and 1 where they are not
    // 不选 and 选中 ({"给定值", "自动计算"}); STORED_WHOLE: the names of dLower … dUpper where each
    // stands for a choice ({"恒载", "活载"} of 5 and 6), which its refusal names.
    const char* const* ppChoices = NULL;
    int nChoices = 0;
    // STORED_CHOICE whose list the program fills (the material grades): fills arrChoices; NULL where
    // ppChoices holds the list.
    void (*pfnChoices)(CStringArray& arrChoices) = NULL;
    // The label where the template holds none for the control (a list's column, a box that the
    // program names): each "%d" in it takes one of the key's numbers as people count (+ 1), in turn.
    LPCTSTR lpszLabel = NULL;
    // STORED_NUMBER: the bounds that the box does not take themselves ("大于0且不大于10000").
    UINT nOpenBounds = 0;
    // The key of a stored whole number that names a record in place of the key's second number (a
    // span's load record is named by its case, "第1跨工况2的q"); its '#'s take the key's numbers.
    LPCTSTR lpszNamingKey = NULL;
    // A value that only some settings read (a platform's length, of the shapes that have one): the
    // row applies where the setting stored under lpszWhereKey, as the page shows it in the run, is one
    // of nWhereValues' bits.
    LPCTSTR lpszWhereKey = NULL;
    unsigned nWhereValues = 0;
};

enum {
    STORED_ABOVE_LOWER = 1,  // the lower bound itself is refused
    STORED_BELOW_UPPER = 2,  // the upper bound itself is refused
};

// A command's table, registered with its command at start-up (a second registration of the command
// replaces the first), so that a key's rule is found without a page. The table outlives the program.
void RegisterStoredRules(LPCTSTR lpszCommand, const STOREDRULE* pRules, int nCount);
// The table of a command, or NULL (nCount 0) when none is registered.
const STOREDRULE* StoredRulesOf(LPCTSTR lpszCommand, int& nCount);
// The rule of a stored key (a record's number matched by '#'), or NULL: a key no rule knows.
const STOREDRULE* FindStoredRule(LPCTSTR lpszKey);
// The rule of that sort whose value control nControl of dialog template nDialog shows, or NULL (the
// flag of a combo box that shows its 1 as a text in place of the number).
const STOREDRULE* FindStoredRuleOfControl(UINT nDialog, UINT nControl, StoredSort nSort);
// The rule of a key that the program's own table holds (a page's range check takes its bounds from
// it); a key without one is reported as a misuse and gets a rule that takes nothing.
const STOREDRULE& StoredRuleOf(LPCTSTR lpszKey);

// Whether the row applies to the setting as it stands in the run, which the control of lpszWhereKey's
// row on pPage shows (a list's item, a check box's state, a radio group's or a selector's choice; a
// whole number chosen from a list counts from its rule's lower bound). A row without a setting
// applies, and so does one whose setting the page does not show or shows as none of its values.
BOOL StoredRuleAppliesOnPage(const STOREDRULE& rule, CWnd* pPage);

// Whether a number as the box shows it lies within the rule's bounds, and those bounds as a refusal
// names them ("180与350之间的数", "大于0且不大于10000的数", a whole number's "3与100之间的整数").
BOOL StoredRuleHolds(const STOREDRULE& rule, double dShown);
CString StoredRuleBound(const STOREDRULE& rule);

// The texts a STORED_CHOICE takes (a page fills its list from them).
void StoredRuleChoices(const STOREDRULE& rule, CStringArray& arrChoices);

// The refusal of a stored value by its rule (StoredValueMessage's words: the control's label, the
// value, what the control takes), or "" where the rule takes it; an array is judged element by
// element. A value of another kind than the rule reads is refused too, though the reader of the
// store refuses it first (exit 3). lpszKey gives the record's number to a label that names it.
CString CheckStoredValue(const STOREDRULE& rule, const qelt::host::StoredValue& value, LPCTSTR lpszKey = NULL,
                         LPCTSTR lpszLabel = NULL);

// The refusal of a value stored under the key that its reader could not take (of another kind, its
// bytes cut short, a text too long for its field), naming the control of the key's rule and the value;
// "" for a result that no box shows (worked out anew) and for a key that no rule knows. A label given
// (the name that the page gave the control) takes the place of the rule's.
CString CheckUnreadStoredValue(LPCTSTR lpszKey, const qelt::host::StoredValue& value, LPCTSTR lpszLabel = NULL);

// A value of another kind as a refusal names it, its kind and its value ("text abc").
CString DescribedStoredValue(const qelt::host::StoredValue& value);

// The label of the control that shows a rule's value (lpszLabel, else the template's text beside the
// control, else a button's own text); "" when none is found.
CString StoredRuleLabel(const STOREDRULE& rule, LPCTSTR lpszKey = NULL);
