// CPreComDlg: the embedded part's only page "基本参数" (dialog 119). The engineer picks an anchor type
// in the tree; its page is shown at the right and takes the type's inputs; the load-case buttons
// choose which capacities the N, M and V statics show. "绘图" stores every value of every page and
// the drawing options under "CPreCom" in the host's drawing-parameter store and sends "VuskYMJ\n".
// The page owns the record of all values and the eight type pages, created once when it is shown.
#pragma once

#include "embed/PreComParam.h"
#include "embed/PreComSub1Dlg.h"
#include "embed/PreComSub2Dlg.h"
#include "embed/PreComSub3Dlg.h"
#include "embed/PreComSub4Dlg.h"
#include "embed/PreComSub5Dlg.h"
#include "embed/PreComSub6Dlg.h"
#include "embed/PreComSub7Dlg.h"
#include "embed/PreComSub8Dlg.h"
#include "framework/CaltPageDlg.h"
#include "resources/EmbedResource.h"

class CPreComDlg : public CCaltPageDlg {
    DECLARE_DYNAMIC(CPreComDlg)

public:
    enum { IDD = IDD_PRECOM };

    explicit CPreComDlg(CWnd* pParent = NULL);
    ~CPreComDlg() override;

    // The type page 1..8; null for any other number.
    CPreComPage* GetPage(int nSub);

    CPreComSub1Dlg m_dlgSub1;
    CPreComSub2Dlg m_dlgSub2;
    CPreComSub3Dlg m_dlgSub3;
    CPreComSub4Dlg m_dlgSub4;
    CPreComSub5Dlg m_dlgSub5;
    CPreComSub6Dlg m_dlgSub6;
    CPreComSub7Dlg m_dlgSub7;
    CPreComSub8Dlg m_dlgSub8;
    CPreComParam m_record;
    CStatic m_ctrlV, m_ctrlM, m_ctrlN;
    CTreeCtrl m_ctrlTree;
    HICON m_hIcon = NULL;

    int m_nSubSelect = -1;  // the page shown, 1..8; 0 for none
    int m_nLoadCase = 0;    // 0 拉, 1 剪, 2 弯剪, 3 拉弯剪, 4 压弯剪
    size_t m_nEnteredAtPageShown = 0;  // EnteredValueCount() when the shown type was picked

    // Puts a valid scale and a non-empty name into the record, writing back what it replaced.
    void CheckDrawOptions();
    // The load case k (0..4): the visible page redraws its pictures and shows its capacities.
    void OnLoadCase(int nLoadCase);
    // The type's stored load case is none it offers (noted on the first case button).
    BOOL HoldsRefusedLoadCase() const;
    // A type's stored load case of another kind is named with the case box, the type's name where the
    // type is not shown, and the cases the type offers, as a case it does not offer is.
    CString UnreadValueRefusal(LPCTSTR lpszKey, LPCTSTR lpszValue) override;
    // Tells the store which fields of the record come from boxes the engineer typed into: the main
    // page's, the shown type's load case and every type page's (framework/FieldFromBox.h).
    void NoteTypedFields();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnLoadCaseButton(UINT nID);
    afx_msg void OnPlanCheck();
    afx_msg void OnSideCheck();
    afx_msg void OnDrawOptionKillFocus();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    void FillTree();
    void SelectPage(DWORD_PTR dwItemData);
    // The boxes of the type pages not shown are named with their type ("锚固长度 la（构造-钢板锚板）"):
    // the drawing refuses a stored value of any type, and the refusal tells which type to pick to reach
    // its box. The shown page's boxes keep their labels.
    void NameHiddenPagesBoxes();
    // At least one of 平面 and 侧面 stays checked: the box just cleared is checked again.
    void KeepOneView(int& bClicked);
    void SetDrawOptions();
    // The scale back to the stored one when it is not a whole number from 1 up.
    void CheckScale();
    // A check box that refused its stored state leaves that state in the record.
    void ExchangeCheck(CDataExchange* pDX, int nID, int& nValue);
    BOOL IsRefused(int nID) const;
    // The case buttons stand for the load case of the type shown since it was picked: a case checked
    // then is the type's (framework/FieldFromBox.h).
    void NoteLoadCaseTyped();
    // Notes on the case buttons a stored case nCase that the type does not offer, with those it does.
    void RefuseLoadCase(int nCase);
    // The page drawn can be drawn and no other type's stored load case is one that type does not
    // offer; else the refusal is shown and the drawing declined.
    BOOL CanDraw();
    // The key's box is on a type page and disabled: the type's load case does not read it.
    BOOL IsBoxOfNoInput(const CString& strKey);
    // The refusal of a load case strCase stored for a type: the case box (with the type's name where
    // the type is not the one shown) and the cases the type offers.
    CString LoadCaseRefusal(int nSub, const CString& strCase);
    // The refusal of the first type not shown whose stored load case it does not offer (the drawing
    // would store it again, unseen), naming the case box and the type; empty where there is none.
    CString GetHiddenLoadCaseRefusal();
};
