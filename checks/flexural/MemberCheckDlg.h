// CStlcnMemberDlg: what the input pages of the member checks share: the section slide (control
// 680, not selectable), the mode radio group, the concrete grades, the "计  算" button (224) shown only
// when the work dialog sits in the host's frame, the minimum-ratio combo boxes (in percent, or
// "自动计算" for the code's minimum), and F1 answered by the page with the command's help.
#pragma once

#include "framework/CaltPageDlg.h"
#include "host/SubStatic.h"
#include "mfc/Afx.h"

// The kinds of box that a page's range check tests.
enum {
    MEMBER_RANGE_NUMBER,   // an edit box or an editable combo box holding the field
    MEMBER_RANGE_PERCENT,  // a minimum-ratio combo box: skipped on "自动计算", tested in percent on a copy
    MEMBER_RANGE_KN,       // a force box in kN over a field in N
    MEMBER_RANGE_AS        // the as combo box: skipped on "0.1h" and "0.2h"
};

// One row of a page's range check: the box's kind, the field it fills and the field's stored key,
// whose rule (framework/StoredRule.h) gives the box and the bounds of the number in it.
struct MEMBERRANGE {
    int nKind;
    double* pValue;
    LPCTSTR lpszKey;
};

class CStlcnMemberDlg : public CCaltPageDlg {
    DECLARE_DYNAMIC(CStlcnMemberDlg)

public:
    CStlcnMemberDlg(UINT nIDTemplate, UINT nIDFirstModeRadio, CWnd* pParent);
    ~CStlcnMemberDlg() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The page base's initialisation, the command's control states, the grade lists, the "计  算"
    // button by the mode, then the slides.
    BOOL OnInitDialog() override;

    // The enable and visibility states of the controls when the page opens.
    virtual void InitControlState() = 0;
    // Fills the page's grade combo boxes (FillComboBox).
    virtual void FillGradeLists() = 0;

    // Inserts the texts into a combo box, each at the next index.
    void FillComboBox(UINT nID, const CStringArray& arrItems);
    void EnableControl(UINT nID, BOOL bEnable);
    void ShowControl(UINT nID, BOOL bShow);
    // The number in an edit box or a combo box into a field of the parameter object, as
    // TakeEditNumber takes it: a box that the engineer typed into replaces the field's stored value
    // (NoteFieldFromBox); one nobody typed into leaves it with every digit it has.
    void TakeEditDouble(UINT nID, double& dField) const;
    void TakeComboBoxNumber(UINT nID, double& dField) const;

    // A minimum-ratio combo box: "自动计算" sets the flag and takes the code's minimum, any other
    // text clears it and takes the number in percent as a fraction. Both fields are noted as
    // filled from the box.
    void GetRatioCombo(UINT nID, int& bAuto, double& dRatio, double dCodeMinimum) const;
    void SetRatioCombo(UINT nID, int bAuto, double dRatio);
    // The range check of a minimum-ratio combo box, in percent, unless it reads "自动计算".
    BOOL CheckRatioCombo(UINT nID, double dRatio, double dUpper, double dLower);

    // The as combo box of the deep members: "0.1h" and "0.2h" are those shares of the height dH (the
    // field as its box gave it), any other text a distance in mm; it shows them so when as is exactly
    // that.
    void TakeAsCombo(UINT nID, double dH, double& dAs) const;
    void SetAsCombo(UINT nID, double dAs, double dH);

    // A box that holds an input in one mode and a result in the other (ModeNumberText) into its field,
    // as ModeNumberFromBox gives it: a stored input with every digit, a result as the box rounds it.
    void TakeModeNumber(UINT nID, double& dField, double dUnit = 1) const;

    // A force box in kN over a field in N: as typed while it is an input, three decimals as a result
    // (ModeNumberText).
    void TakeForceEdit(UINT nID, double& dForce) const;
    void SetForceEdit(UINT nID, double dForce, BOOL bInput);

    // The formulas divide by the strengths: a grade that the host's tables do not hold adds the
    // error "请选择混凝土等级和钢筋种类。" (FALSE). A NULL second steel grade is not tested.
    BOOL CheckGrades(CStringArray& arrErrors, LPCTSTR lpszConcrete, LPCTSTR lpszSteel, LPCTSTR lpszSteel2 = NULL);

    // 10.7.3's as of a deep member with lo/h ≤ 2: a typed as other than 0.1h at mid-span (0.2h at a
    // support) is warned of, and a smaller one is said to be raised to it.
    static void AddDeepAsWarning(CStringArray& arrWarnings, double dLo, double dH, double dAs, BOOL bSupport);

    // The error of a design whose compression zone lies beyond ξb·ho.
    static const char kXiError[];

    // Runs the range check of every row, in order, whatever the earlier rows gave; TRUE when all
    // passed.
    BOOL CheckRanges(const MEMBERRANGE* pRanges, int nCount);
    template <int N>
    BOOL CheckRanges(const MEMBERRANGE (&ranges)[N]) {
        return CheckRanges(ranges, N);
    }

    // F1 on the page: the command's help through the parameter object, unless a page opens its own.
    virtual void OpenPageHelp();

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

    CSubStatic m_ctrlSlide;
    int m_nCaltType;  // index of the checked mode radio
    CStringArray m_arrConcreteGrade;
    // The grid of the slide control: one slide at a time unless a page says otherwise.
    int m_nSlideCols;
    int m_nSlideRows;

private:
    UINT m_nIDFirstModeRadio;
};
