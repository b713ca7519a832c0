// CPreComSub3Dlg: page 3 "直锚筋", an anchor plate with straight anchor bars in a rectangular layout,
// designed for all five load cases.
#pragma once

#include "embed/EmbedStraightAnchorCalc.h"
#include "embed/PreComPage.h"
#include "resources/EmbedResource.h"

class CPreComSub3Dlg : public CPreComPage {
    DECLARE_DYNAMIC(CPreComSub3Dlg)

public:
    enum { IDD = IDD_PRECOM_SUB3 };
    CPreComSub3Dlg();

    void ReadInputs() override;
    void ShowPageResults() override;
    void EnableCaseBoxes() override;

    // The nine capacities from the record and the two unstored lists (width and K).
    void Calculate();
    void DrawPlan() override;
    void DrawSection() override;

    CEmbedStraightResults m_results;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnBarChange();
    afx_msg void OnLayoutChange();
    afx_msg void OnInputChange();
    DECLARE_MESSAGE_MAP()

private:
    CPreComSub3& Group() { return m_pParam->m_Sub3; }
    LPCTSTR PressMomentRuleText() const;
};
