// CStlcnCheckDlg: what the input pages of the torsion, punching, local and axial compression checks
// share: the section slide (control 680, not selectable) with the command's slides, the concrete and
// steel grade lists of the host, the "计  算" button (224) shown only when the work dialog sits in
// the host's frame, and F1 on the page answered as handled (help opens from the work dialog).
// Values move between the controls and the parameter object only through GetData and SetData.
#pragma once

#include <initializer_list>

#include "framework/CaltPageDlg.h"
#include "host/SubStatic.h"
#include "mfc/Afx.h"

class CStlcnCheckDlg : public CCaltPageDlg {
    DECLARE_DYNAMIC(CStlcnCheckDlg)

public:
    CStlcnCheckDlg(UINT nIDTemplate, CWnd* pParent);
    ~CStlcnCheckDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The page base's initialisation, the command's lists, the "计  算" button by the mode, the slides.
    BOOL OnInitDialog() override;

    // Empties and fills the page's fixed lists, in the command's order.
    virtual void FillLists() = 0;
    // The names of the command's slides, index 0 first.
    virtual void GetSlideNames(CStringArray& arrSlides) const = 0;

    // Empties a combo box and adds the texts in order.
    void FillComboBox(UINT nID, const CStringArray& arrItems);
    void FillComboBox(UINT nID, std::initializer_list<LPCTSTR> items);
    // The structure-importance combo box (328): "0.9", "1.0", "1.1".
    void FillImportanceList();
    void EnableControl(UINT nID, BOOL bEnable);
    void ShowControl(UINT nID, BOOL bShow);
    BOOL IsControlEnabled(UINT nID) const;
    // A control's window text as a number (0 for a text that is not one).
    double GetTextDouble(UINT nID) const;
    CString GetText(UINT nID) const;
    // GetText and the number in the box (as TakeEditNumber takes it) into a field of the parameter
    // object; a box that the engineer typed into replaces the field's stored value (NoteFieldFromBox),
    // one nobody typed into leaves a number with every digit it has.
    void TakeText(UINT nID, CString& strField) const;
    void TakeTextDouble(UINT nID, double& dField) const;
    // A box that holds an input in one mode and a result in the other into its field, as
    // ModeNumberFromBox gives it: a stored input with every digit, a result as the box rounds it.
    void TakeModeNumber(UINT nID, double& dField) const;
    // The counterpart of ShowFlaggedCombo: the box reading lpszFlagText sets nFlag to 1 and keeps
    // dValue; any other text sets nFlag to 0 and dValue to its number (NumberFromBox). Both fields
    // are noted as filled from the box.
    void TakeFlaggedCombo(UINT nID, LPCTSTR lpszFlagText, int& nFlag, double& dValue) const;
    BOOL IsChecked(UINT nID) const;
    // The check box's state as given: 0 or 1, or (a stored flag) any other value, which the box
    // cannot hold and notes.
    void SetChecked(UINT nID, int nCheck);

    // The range check of the box that shows the stored key's value, within its rule's bounds
    // (framework/StoredRule.h): a real number (CCaltPageDlg::CheckEditDouble with the host's number
    // format) or a whole one (CheckEditCount).
    BOOL CheckRange(LPCTSTR lpszKey, double& dValue);
    BOOL CheckCount(LPCTSTR lpszKey, double& dValue);

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

    CSubStatic m_ctrlSlide;
    CStringArray m_arrConcreteGrade;
    CStringArray m_arrSteelGrade;
};
