// CBeamStairBasicDlg: the beam stair's input page "基本参数" (dialog 32): the shape on a slide
// selector, the end restraint, the geometry, materials, loads and factors, the cover and bar
// distances, the serviceability limits and switch. Values go straight between the controls and
// the parameter object; the whole input is checked (with a first run of the stair beam's forces)
// before a calculation: a number outside its range, or a text that is no number, stops the
// calculation, named with what its box takes.
#pragma once

#include "framework/CaltPageDlg.h"
#include "host/SubStatic.h"
#include "mfc/comctl/ToolTipCtrl.h"
#include "resources/BeamStairResource.h"

class CBeamStairParam;

class CBeamStairBasicDlg : public CCaltPageDlg {
    DECLARE_DYNAMIC(CBeamStairBasicDlg)

public:
    enum { IDD = IDD_BEAM_STAIR_INPUT };

    explicit CBeamStairBasicDlg(CWnd* pParent = NULL);
    ~CBeamStairBasicDlg() override;

    void GetData(CVuskParam* pParam) override;
    void SetData(CVuskParam* pParam) override;
    BOOL CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray& arrErrors) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL DestroyWindow() override;

    int m_nShape;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg LRESULT OnSelectShape(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

    // Enables L2, L3 and h4 by the shape; each box keeps the value it shows.
    void ApplyPlatformRule();
    void EnableControl(UINT nID, BOOL bEnable);
    BOOL IsEnabled(UINT nID) const;
    void FillGradeList(UINT nID, const CStringArray& arrGrades);
    // The input tests, each adding the first failure's message; FALSE when one failed: a number
    // edit whose text is no number, a value outside its range (errors).
    // CheckChoices adds a refusal for each stored choice that the page does not offer: a shape, a
    // support condition, a grade or a bar kind.
    BOOL CheckChoices(const CBeamStairParam& p, CStringArray& arrErrors) const;
    BOOL CheckTexts(const CBeamStairParam& p, CStringArray& arrErrors) const;
    BOOL CheckRanges(const CBeamStairParam& p, CStringArray& arrErrors) const;
    // Adds the warning of the first landing beam too shallow for the flight it carries.
    void AddDepthWarning(const CBeamStairParam& p, CStringArray& arrWarnings) const;

    CSubStatic m_ctrlSelector;
    CToolTipCtrl m_ctrlTip;
    CStringArray m_arrConcrete;
    CStringArray m_arrSteel;
};
