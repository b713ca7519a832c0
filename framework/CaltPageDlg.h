// CCaltPageDlg: the base of every page that the work dialog shows as a tab. The work dialog drives
// a page through six operations: take the page's values into the parameter object (GetData), show
// the object on the page (SetData), test the input (CheckData), bring the page up to date when it
// is shown (Refresh), react to an edit (OnDataChange) and calculate (Calculate).
//
// Only the current tab's page has a window, created and destroyed at every change of tab, so a
// page keeps what matters in the parameter object, never in its controls. A page's window is a
// child of the work dialog's tab control; the page reaches the work dialog as its parent's parent.
#pragma once

#include "host/VuskDlg.h"
#include "host/VuskParam.h"
#include "mfc/Afx.h"

class CCaltWorkDlg;

// Page kinds, from the tab title.
enum {
    CALT_PAGE_INPUT = 0,    // "基本参数" and every title not listed here
    CALT_PAGE_RESULT = 1,   // "计算结果"
    CALT_PAGE_REPORT = 2,   // "计算书"
    CALT_PAGE_PREVIEW = 3   // "绘图预览"
};

class CCaltPageDlg : public CVuskDlg {
    DECLARE_DYNAMIC(CCaltPageDlg)

public:
    explicit CCaltPageDlg(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    ~CCaltPageDlg() override;

    // Takes the page's values into the parameter object; nothing in the base.
    virtual void GetData(CVuskParam* pParam);
    // Shows the parameter object's values on the page; nothing in the base.
    virtual void SetData(CVuskParam* pParam);
    // Appends one text per problem to the warnings or the errors (a text may hold line breaks).
    // Errors stop the calculation, warnings ask. The base finds nothing and returns TRUE.
    virtual BOOL CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors);
    // Brings the page up to date when it is shown, given the kind of the page that was left.
    virtual void Refresh(int nLeftKind);
    // An edited control lost the focus; FALSE keeps the engineer on this tab. TRUE in the base.
    virtual BOOL OnDataChange();
    // The parameter object's calculation, through the work dialog; 0 without one.
    virtual int Calculate();
    // The refusal of a value under lpszKey that the store could not read (its kind and value as
    // lpszValue names them, "text abc"), where the page names it otherwise than its rule does (one box
    // that stands for the values of several records); "" in the base, leaving it to the rule.
    virtual CString UnreadValueRefusal(LPCTSTR lpszKey, LPCTSTR lpszValue);

    // The work dialog's parameter object; NULL outside a work dialog.
    CVuskParam* GetParam() const;
    // The work dialog's mode; 1 (a popup) outside a work dialog.
    int GetDlgMode() const;
    // GetData and SetData with the work dialog's parameter object; nothing outside a work dialog.
    void UpdateParam();
    void UpdatePage();
    // The work dialog's input test; TRUE outside a work dialog.
    BOOL CheckInput(BOOL bShowPrompt);
    int GetPageKind() const;

    // The range check of an edit box holding a real number. A number within the bounds is taken
    // into dValue (TRUE). Anything else is refused (FALSE): the box gets the old value back,
    // clamped into the bounds and written with nDecimals decimals (ftos for a negative count), the
    // engineer is told "请输入一个在%s与%s之间的实数" and the box is selected for retyping. A
    // disabled or hidden box, any box while the host skips edit checks, and a box that does not hold
    // what the person typed as the focus leaves it (or the page is left) are not tested (TRUE).
    BOOL CheckEditDouble(UINT nID, double& dValue, const double& dUpper, const double& dLower,
                         const int& nDecimals);
    // CheckEditDouble for a box that takes a whole number (a count of bars): a fraction is refused
    // as a number outside the bounds is.
    BOOL CheckEditCount(UINT nID, double& dValue, const double& dUpper, const double& dLower);
    // The range checks of OnDataChange once more before the input test, so that a value that reached
    // its box without the box being left (a stored one) is tested too. Each box refused adds one error
    // naming its label, its value and what it takes, and keeps its value; no notice is shown. FALSE
    // when a box was refused.
    BOOL CheckRangesBeforeCalculation(CStringArray& arrErrors);
    // OnDataChange as the page is left for another tab: its range checks test only the boxes that
    // hold what the person typed; the rest is for the input check that follows.
    BOOL AcceptsLeaving();

    // Notes on control nID a stored value that it cannot hold (mfc/user/UnheldValue.h), so that the
    // calculation refuses it; strBound says what the control takes where its kind cannot tell.
    void NoteStoredValue(UINT nID, const CString& strValue, const CString& strBound = CString());
    void NoteStoredValue(UINT nID, int nValue, const CString& strBound = CString());
    // The index of a stored choice among its texts, or -1 when it is none of them: then the first
    // radio button of the choice, nIDFirst, is noted as given a value it cannot hold (the calculation
    // refuses it, naming the text). Call it once the choice's buttons are set.
    int ShowStoredChoice(UINT nIDFirst, const CString& strStored, const char* const* ppChoices, int nCount);

    // Field pField of the parameter object was filled from box nID: when the engineer typed into
    // the box (a script's set or choose line there), a stored value under the field's key that the
    // run could not read stands replaced, whatever was typed, the default the box showed included.
    // The first button of a radio group stands for the group (framework/FieldFromBox.h).
    void NoteFieldFromBox(UINT nID, const void* pField) const;
    // Field pField was filled from the cell (nColumn, nRow) of list nID: as NoteFieldFromBox, where a
    // script's cell line typed or chose a text in that cell (since nSince: ::NoteFieldFromCell).
    void NoteFieldFromCell(UINT nID, int nColumn, int nRow, const void* pField, size_t nSince = 0) const;
    // A dialog member that the page exchanges with box nID (DDX) into the parameter object's field,
    // noted as NoteFieldFromBox says.
    template <class Field, class Member>
    void TakeExchanged(UINT nID, Field& field, const Member& member) const
    {
        field = member;
        NoteFieldFromBox(nID, &field);
    }
    // A number box's value into a field (the box's number times dUnit), as NumberFromBox gives it: a
    // box nobody typed into leaves the field as stored. Noted as NoteFieldFromBox says.
    void TakeEditNumber(UINT nID, double& dField, double dUnit = 1) const;
    // Whether the control holds a stored value that it could not show (a list's text it does not
    // offer, a flag out of 0 and 1; NoteStoredValue): a reader leaves such a field as stored, for the
    // input check to refuse while the control is an input, and as no input otherwise.
    BOOL HoldsStoredValue(UINT nID) const;
    // An edit box's or a combo box's text into a field, noted as NoteFieldFromBox says; a combo box
    // that holds a stored value (HoldsStoredValue) leaves the field as it is.
    void TakeEditText(UINT nID, CString& strField) const;
    void TakeComboBoxText(UINT nID, CString& strField) const;

    // An editable combo box that shows a fixed text for a stored flag of 1 ("自动计算", "Al") and a
    // number for 0; a flag of any other value shows the number and is noted as one the box cannot hold.
    void ShowFlaggedCombo(UINT nID, int nFlag, LPCTSTR lpszFlagText, const CString& strNumber);

    // The shared handlers of the member-check pages: EN_KILLFOCUS / CBN_KILLFOCUS of their boxes,
    // and BN_CLICKED of their own "计  算" button.
    afx_msg void OnEditKillFocus();
    afx_msg void OnCalculate();

    CString m_strTitle;  // the tab title, given by CCaltWorkDlg::AddPage; decides the kind

    // Whether the box (an edit box, an editable combo box, a check box or a radio button) holds what
    // the person typed or chose since the page last filled it: only such a box is tested as the focus
    // leaves it, a stored value being the input check's to name with its own box.
    static BOOL HoldsTypedText(CWnd* pBox);

protected:
    // Whether the input test under way is that of a change of tabs to another input page, which
    // calculates nothing.
    BOOL ChangesToInputPage() const;
    void PreSubclassWindow() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()

private:
    CCaltWorkDlg* GetWorkDlg() const;
    BOOL CheckEditNumber(UINT nID, double& dValue, const double& dUpper, const double& dLower,
                         const int& nDecimals, BOOL bWhole);

    CStringArray* m_pRangeRefusals;  // the errors of CheckRangesBeforeCalculation while it runs
    BOOL m_bLeavingPage;             // AcceptsLeaving is under way
};

// The kind of a page by its tab title.
int CaltPageKindOfTitle(const CString& strTitle);
