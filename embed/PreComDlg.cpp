#include "embed/PreComDlg.h"

#include "embed/EmbedCtrlReaders.h"
#include "embed/EmbedInputCorrection.h"
#include "embed/EmbedInputMessage.h"
#include "embed/PreComStoredRules.h"
#include "framework/CheckPromptDlg.h"
#include "framework/FieldFromBox.h"
#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"
#include "host/CommandReports.h"
#include "host/VuskMainInfo.h"
#include "mfc/user/ControlList.h"
#include "mfc/user/UnheldValue.h"

IMPLEMENT_DYNAMIC(CPreComDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CPreComDlg, CCaltPageDlg)
    ON_NOTIFY(TVN_SELCHANGED, IDC_PRECOM_TREE, OnSelChangedTree)
    ON_WM_SHOWWINDOW()
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PRECOM_TENSION, IDC_PRECOM_PRESS_BEND_SHEAR, OnLoadCaseButton)
    ON_BN_CLICKED(IDC_PRECOM_PLAN, OnPlanCheck)
    ON_BN_CLICKED(IDC_PRECOM_SIDE, OnSideCheck)
    ON_EN_KILLFOCUS(IDC_PRECOM_SCALE, OnDrawOptionKillFocus)
    ON_EN_KILLFOCUS(IDC_PRECOM_NAME, OnDrawOptionKillFocus)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

// The load-case buttons in case order.
const UINT kLoadCaseButtons[] = {IDC_PRECOM_TENSION, IDC_PRECOM_SHEAR, IDC_PRECOM_BEND_SHEAR,
                                 IDC_PRECOM_TENSION_BEND_SHEAR, IDC_PRECOM_PRESS_BEND_SHEAR};

// What drawing needs: the name, the scale and "绘图".
const UINT kDrawControls[] = {IDC_PRECOM_NAME, IDC_PRECOM_SCALE, IDOK};

// Item data of the tree: the group of detailing types, and each anchor type.
enum { kItemGroup = 0, kItemPlate = 101, kItemAngleDetail = 102, kItemStraight = 11, kItemAngle = 12,
       kItemBent = 22, kItemShearKey = 23, kItemEndPlate = 32, kItemRing = 6 };

// Per type: item data, page, load cases enabled (bits by case) and the case checked, -1 for none.
struct TypeRow {
    DWORD_PTR dwItemData;
    int nSub;
    unsigned nCases;
    int nChecked;
};

const TypeRow kTypes[] = {
    {kItemPlate, 1, 0, -1},
    {kItemAngleDetail, 2, 0, -1},
    {kItemStraight, 3, 0x1F, 0},
    {kItemAngle, 4, (1u << 0) | (1u << 1) | (1u << 3), 0},
    {kItemBent, 5, 1u << 1, 1},
    {kItemShearKey, 6, 1u << 1, 1},
    {kItemEndPlate, 7, (1u << 0) | (1u << 3), 0},
    {kItemRing, 8, 1u << 0, 0},
};

// The tree's items in order: the group of detailing types (its children below it) and each type.
struct TreeItem {
    LPCTSTR lpszText;
    DWORD_PTR dwData;
    BOOL bChild;
};

const TreeItem kTreeItems[] = {{"构造预埋件 ", kItemGroup, FALSE}, {"构造-钢板锚板", kItemPlate, TRUE},
                               {"构造-角钢锚板", kItemAngleDetail, TRUE}, {"直锚筋", kItemStraight, FALSE},
                               {"角钢锚筋", kItemAngle, FALSE}, {"直锚筋+弯折锚筋", kItemBent, FALSE},
                               {"直锚筋+抗剪钢板", kItemShearKey, FALSE}, {"直锚筋+端板", kItemEndPlate, FALSE},
                               {"吊环", kItemRing, FALSE}};

// The drawing scale's row of the stored-value rules.
const STOREDRULE& ScaleRule() {
    return PreComBoxRule(IDD_PRECOM, IDC_PRECOM_SCALE);
}

// The item text of a type.
LPCTSTR TypeName(DWORD_PTR dwItemData) {
    for (const TreeItem& item : kTreeItems)
        if (item.dwData == dwItemData) return item.lpszText;
    return "";
}

// The type offers load case nCase (0..4).
BOOL OffersCase(const TypeRow& type, int nCase) {
    return nCase >= 0 && nCase < 5 && (type.nCases & (1u << nCase));
}

}  // namespace

CPreComDlg::CPreComDlg(CWnd* pParent) : CCaltPageDlg(IDD, pParent) {}

CPreComDlg::~CPreComDlg() = default;

CPreComPage* CPreComDlg::GetPage(int nSub) {
    CPreComPage* pages[] = {&m_dlgSub1, &m_dlgSub2, &m_dlgSub3, &m_dlgSub4,
                            &m_dlgSub5, &m_dlgSub6, &m_dlgSub7, &m_dlgSub8};
    return nSub >= 1 && nSub <= 8 ? pages[nSub - 1] : nullptr;
}

void CPreComDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRECOM_V, m_ctrlV);
    DDX_Control(pDX, IDC_PRECOM_M, m_ctrlM);
    DDX_Control(pDX, IDC_PRECOM_N, m_ctrlN);
    DDX_Control(pDX, IDC_PRECOM_TREE, m_ctrlTree);
    ExchangeCheck(pDX, IDC_PRECOM_PLAN, m_record.m_bIsLeft);
    ExchangeCheck(pDX, IDC_PRECOM_SIDE, m_record.m_bIsRight);
    ExchangeCheck(pDX, IDC_PRECOM_DIM, m_record.m_bIsDim);
}

void CPreComDlg::ExchangeCheck(CDataExchange* pDX, int nID, int& nValue) {
    int nShown = nValue;
    DDX_Check(pDX, nID, nShown);
    if (!pDX->m_bSaveAndValidate || !IsRefused(nID)) nValue = nShown;
}

BOOL CPreComDlg::IsRefused(int nID) const {
    const CWnd* pCtrl = GetDlgItem(nID);
    return pCtrl && qelt::UnheldValue(pCtrl->m_hWnd).has_value();
}

BOOL CPreComDlg::HoldsRefusedLoadCase() const {
    return IsRefused(IDC_PRECOM_CASES);
}

BOOL CPreComDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    for (int nSub = 1; nSub <= 8; ++nSub) GetPage(nSub)->SetData(&m_record);
    m_record.LoadDrawParam();
    UpdateData(FALSE);
    SetDrawOptions();
    m_nSubSelect = m_record.m_nSubSelect;
    for (UINT nID : {IDC_PRECOM_N, IDC_PRECOM_M, IDC_PRECOM_V}) SetDlgItemText(nID, "--");
    const STOREDRULE& scale = ScaleRule();
    if (m_record.m_nDraw < scale.dLower || m_record.m_nDraw > scale.dUpper) {
        CString strScale;
        strScale.Format("%d", m_record.m_nDraw);
        qelt::NoteUnheldValue(GetDlgItem(IDC_PRECOM_SCALE)->m_hWnd, strScale,
                              StoredIntRangeBound(static_cast<int>(scale.dLower), static_cast<int>(scale.dUpper)));
    }
    CheckDrawOptions();
    return TRUE;
}

void CPreComDlg::SetDrawOptions() {
    CString strScale;
    strScale.Format("%d", m_record.m_nDraw);
    SetDlgItemText(IDC_PRECOM_SCALE, strScale);
    SetDlgItemText(IDC_PRECOM_NAME, m_record.m_strName);
}

void CPreComDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CCaltPageDlg::OnShowWindow(bShow, nStatus);
    // The type pages and the tree are built at the first showing of the window, never again.
    if (!bShow || m_dlgSub1.GetSafeHwnd()) return;
    // The type pages right of the tree, all hidden until the tree picks one.
    CRect rcPage(125, 0, 125, 0);
    MapDialogRect(&rcPage);
    const UINT ids[] = {IDD_PRECOM_SUB1, IDD_PRECOM_SUB2, IDD_PRECOM_SUB3, IDD_PRECOM_SUB4,
                        IDD_PRECOM_SUB5, IDD_PRECOM_SUB6, IDD_PRECOM_SUB7, IDD_PRECOM_SUB8};
    for (int nSub = 1; nSub <= 8; ++nSub) {
        CPreComPage* pPage = GetPage(nSub);
        pPage->Create(ids[nSub - 1], this);
        pPage->SetWindowPos(NULL, rcPage.left, rcPage.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        pPage->ShowWindow(SW_HIDE);
    }
    if (CWnd* pDraw = GetDlgItem(IDOK)) pDraw->SetFocus();
    if (CPreComPage* pPage = GetPage(m_nSubSelect)) {
        pPage->ShowWindow(SW_SHOW);
        pPage->ShowResults();
    }
    FillTree();
    NameHiddenPagesBoxes();
}

void CPreComDlg::FillTree() {
    HTREEITEM hGroup = NULL;
    HTREEITEM hBySub[9] = {};
    for (const TreeItem& item : kTreeItems) {
        HTREEITEM hItem = m_ctrlTree.InsertItem(item.lpszText, item.bChild ? hGroup : TVI_ROOT);
        m_ctrlTree.SetItemData(hItem, item.dwData);
        if (item.dwData == kItemGroup) hGroup = hItem;
        for (const TypeRow& type : kTypes)
            if (type.dwItemData == item.dwData) hBySub[type.nSub] = hItem;
        if (item.dwData == kItemAngleDetail) m_ctrlTree.Expand(hGroup, TVE_EXPAND);
    }
    if (m_nSubSelect >= 1 && m_nSubSelect <= 8) {
        m_ctrlTree.Select(hBySub[m_nSubSelect], TVGN_CARET);
        return;
    }
    // A stored type that no item stands for selects none.
    CStringArray arrTypes;
    for (const TreeItem& item : kTreeItems)
        if (item.dwData != kItemGroup) arrTypes.Add(item.lpszText);
    CString strSub;
    strSub.Format("%d", m_nSubSelect);
    qelt::NoteUnheldValue(m_ctrlTree.m_hWnd, strSub, StoredItemsBound(arrTypes));
}

void CPreComDlg::OnSelChangedTree(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const NMTREEVIEW* pView = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    if (!pView->itemNew.hItem) return;
    // The type picked takes the place of a stored one that no item stood for.
    qelt::ForgetUnheldValue(m_ctrlTree.m_hWnd);
    SelectPage(m_ctrlTree.GetItemData(pView->itemNew.hItem));
    NameHiddenPagesBoxes();
}

void CPreComDlg::NameHiddenPagesBoxes() {
    for (const TypeRow& type : kTypes) {
        const CPreComPage* pPage = GetPage(type.nSub);
        if (!pPage->GetSafeHwnd()) continue;
        const BOOL bShown = type.nSub == m_nSubSelect && (pPage->GetStyle() & WS_VISIBLE);
        for (const CWnd* pBox = pPage->GetWindow(GW_CHILD); pBox; pBox = pBox->GetWindow(GW_HWNDNEXT)) {
            qelt::SetControlLabel(pBox->m_hWnd, "");
            CString strLabel = qelt::ControlLabel(pBox->m_hWnd);
            if (bShown || strLabel.IsEmpty()) continue;
            // The label's own colon gives way to the type's name after it.
            if (strLabel.Right(2) == "：") strLabel = strLabel.Left(strLabel.GetLength() - 2);
            strLabel.TrimRight(":= ");
            CString strNamed;
            strNamed.Format("%s（%s）", (LPCTSTR)strLabel, TypeName(type.dwItemData));
            qelt::SetControlLabel(pBox->m_hWnd, strNamed);
        }
    }
}

void CPreComDlg::SelectPage(DWORD_PTR dwItemData) {
    NoteLoadCaseTyped();
    m_nEnteredAtPageShown = EnteredValueCount();
    GetDlgItem(IDC_PRECOM_PLAN)->EnableWindow(TRUE);
    GetDlgItem(IDC_PRECOM_SIDE)->EnableWindow(TRUE);
    for (UINT nID : kLoadCaseButtons) {
        CheckDlgButton(nID, BST_UNCHECKED);
        GetDlgItem(nID)->EnableWindow(FALSE);
    }
    for (UINT nID : {IDC_PRECOM_N, IDC_PRECOM_M, IDC_PRECOM_V}) SetDlgItemText(nID, "--");
    for (int nSub = 1; nSub <= 8; ++nSub)
        if (GetPage(nSub)->GetSafeHwnd()) GetPage(nSub)->ShowWindow(SW_HIDE);
    for (UINT nID : kDrawControls) GetDlgItem(nID)->EnableWindow(TRUE);

    if (dwItemData == kItemGroup) {
        for (UINT nID : kDrawControls) GetDlgItem(nID)->EnableWindow(FALSE);
        return;
    }
    const TypeRow* pType = nullptr;
    for (const TypeRow& type : kTypes)
        if (type.dwItemData == dwItemData) pType = &type;
    if (!pType) {
        m_nSubSelect = 0;
        return;
    }
    m_nSubSelect = pType->nSub;
    if (CPreComPage* pPage = GetPage(m_nSubSelect))
        if (pPage->GetSafeHwnd()) pPage->ShowWindow(SW_SHOW);
    for (int nCase = 0; nCase < 5; ++nCase)
        if (pType->nCases & (1u << nCase)) GetDlgItem(kLoadCaseButtons[nCase])->EnableWindow(TRUE);
    if (pType->nChecked < 0) {
        if (CPreComPage* pPage = GetPage(m_nSubSelect)) pPage->ShowResults();
        return;
    }
    // The case last chosen on the page; the type's own for a page that keeps none.
    const CPreComAnchorGroup* pGroup = m_record.GetAnchorGroup(m_nSubSelect);
    const int nCase = pGroup ? pGroup->m_nLoadCase : pType->nChecked;
    if (OffersCase(*pType, nCase)) {
        CheckDlgButton(kLoadCaseButtons[nCase], BST_CHECKED);
        OnLoadCase(nCase);
    } else {
        // A stored case that the type does not offer checks no button and stays in the record; the
        // page reads its limits by the type's own case meanwhile.
        m_nLoadCase = pType->nChecked;
        RefuseLoadCase(nCase);
    }
    if (dwItemData == kItemRing) {
        GetDlgItem(IDC_PRECOM_PLAN)->EnableWindow(FALSE);
        GetDlgItem(IDC_PRECOM_SIDE)->EnableWindow(FALSE);
        m_dlgSub8.ShowResults();
    }
}

void CPreComDlg::RefuseLoadCase(int nCase) {
    CStringArray arrCases;
    for (UINT nID : kLoadCaseButtons) {
        if (!GetDlgItem(nID)->IsWindowEnabled()) continue;
        CString strCase;
        GetDlgItemText(nID, strCase);
        arrCases.Add(strCase);
    }
    CString strCase;
    strCase.Format("%d", nCase);
    // Noted on the group box around the case buttons, which names them.
    qelt::NoteUnheldValue(GetDlgItem(IDC_PRECOM_CASES)->m_hWnd, strCase, StoredItemsBound(arrCases));
}

void CPreComDlg::OnLoadCaseButton(UINT nID) {
    // The case chosen takes the place of a stored one that the type did not offer.
    qelt::ForgetUnheldValue(GetDlgItem(IDC_PRECOM_CASES)->m_hWnd);
    for (int nCase = 0; nCase < 5; ++nCase)
        if (kLoadCaseButtons[nCase] == nID) OnLoadCase(nCase);
}

void CPreComDlg::OnLoadCase(int nLoadCase) {
    m_ctrlTree.SetFocus();
    m_nLoadCase = nLoadCase;
    if (CPreComAnchorGroup* pGroup = m_record.GetAnchorGroup(m_nSubSelect)) pGroup->m_nLoadCase = nLoadCase;
    // Pages 3 to 7 draw loads and show capacities by case; the detailing pages and the ring do not.
    if (m_nSubSelect < 3 || m_nSubSelect > 7) return;
    CPreComPage* pPage = GetPage(m_nSubSelect);
    if (!pPage->GetSafeHwnd() || !(pPage->GetStyle() & WS_VISIBLE)) return;
    // The case has limits of its own: a value that another case allowed and this one does not is
    // noted on its control and refused, never calculated with nor silently replaced.
    pPage->ReadStoredInputs();
    pPage->DrawPictures();
    pPage->ShowResults();
}

void CPreComDlg::KeepOneView(int& bClicked) {
    UpdateData(TRUE);
    if (m_record.m_bIsLeft || m_record.m_bIsRight) return;
    bClicked = 1;
    UpdateData(FALSE);
    SetDrawOptions();
}

void CPreComDlg::OnPlanCheck() {
    KeepOneView(m_record.m_bIsLeft);
}

void CPreComDlg::OnSideCheck() {
    KeepOneView(m_record.m_bIsRight);
}

void CPreComDlg::OnDrawOptionKillFocus() {
    CheckDrawOptions();
}

void CPreComDlg::CheckDrawOptions() {
    if (!UpdateData(TRUE)) return;
    if (!IsRefused(IDC_PRECOM_SCALE)) CheckScale();
    CString strName;
    GetDlgItemText(IDC_PRECOM_NAME, strName);
    strName.Trim();
    if (strName.IsEmpty()) {
        strName = m_record.m_strName;
        SetDlgItemText(IDC_PRECOM_NAME, strName);
    }
    m_record.m_strName = strName;
}

void CPreComDlg::CheckScale() {
    CString strScale;
    GetDlgItemText(IDC_PRECOM_SCALE, strScale);
    const int nLower = static_cast<int>(ScaleRule().dLower), nUpper = static_cast<int>(ScaleRule().dUpper);
    int nScale = m_record.m_nDraw;
    BOOL bRefused = !GetCtrlInt(strScale, nScale, nUpper, EMBED_INT_MIN);
    if (bRefused) nScale = m_record.m_nDraw;
    if (nScale < nLower) {
        nScale = m_record.m_nDraw > nLower ? m_record.m_nDraw : nLower;
        bRefused = TRUE;
    }
    m_record.m_nDraw = nScale;
    if (bRefused) {
        strScale.Format("%d", nScale);
        SetDlgItemText(IDC_PRECOM_SCALE, strScale);
        TellRefusal(this, IDC_PRECOM_SCALE, GetIntRangeMessage(nLower, nUpper));
    }
}

void CPreComDlg::NoteLoadCaseTyped() {
    if (const CPreComAnchorGroup* pGroup = m_record.GetAnchorGroup(m_nSubSelect))
        ::NoteFieldFromBox(GetDlgItem(kLoadCaseButtons[0]), &pGroup->m_nLoadCase, m_nEnteredAtPageShown);
}

void CPreComDlg::NoteTypedFields() {
    const struct {
        UINT nID;
        const void* pField;
    } boxes[] = {{IDC_PRECOM_NAME, &m_record.m_strName}, {IDC_PRECOM_SCALE, &m_record.m_nDraw},
                 {IDC_PRECOM_PLAN, &m_record.m_bIsLeft}, {IDC_PRECOM_SIDE, &m_record.m_bIsRight},
                 {IDC_PRECOM_DIM, &m_record.m_bIsDim}};
    for (const auto& box : boxes) NoteFieldFromBox(box.nID, box.pField);
    NoteLoadCaseTyped();
    for (int nSub = 1; nSub <= 8; ++nSub)
        if (GetPage(nSub)->GetSafeHwnd()) GetPage(nSub)->NoteTypedFields();
}

void CPreComDlg::OnOK() {
    CheckDrawOptions();
    NoteTypedFields();
    // The drawing takes every value of every page: in the work dialog it is first calculated, which
    // refuses a stored value that a control could not hold, and then nothing is drawn or stored.
    if (GetParam() && !Calculate()) return;
    if (!CanDraw()) return;
    m_record.m_nSubSelect = m_nSubSelect;
    m_record.SaveDrawParam([this](const CString& strKey) { return !IsBoxOfNoInput(strKey); });
    g_VuskMainInfo.SendAcadCommand("VuskYMJ\n", NULL);
    CCaltPageDlg::OnOK();
}

BOOL CPreComDlg::IsBoxOfNoInput(const CString& strKey) {
    const STOREDRULE* pRule = FindStoredRule(strKey);
    for (int nSub = 1; pRule && nSub <= 8; ++nSub) {
        const CPreComPage* pPage = GetPage(nSub);
        if (!pPage->GetSafeHwnd() || pPage->m_nIDHelp != pRule->nDialog) continue;
        const CWnd* pBox = pPage->GetDlgItem(static_cast<int>(pRule->nControl));
        return pBox && !pBox->IsWindowEnabled();
    }
    return FALSE;
}

CString CPreComDlg::LoadCaseRefusal(int nSub, const CString& strCase) {
    const TypeRow& type = kTypes[nSub - 1];
    CStringArray arrCases;
    for (int nCase = 0; nCase < 5; ++nCase) {
        if (!OffersCase(type, nCase)) continue;
        CString strText;
        GetDlgItemText(kLoadCaseButtons[nCase], strText);
        arrCases.Add(strText);
    }
    CString strLabel;
    GetDlgItemText(IDC_PRECOM_CASES, strLabel);
    if (nSub != m_nSubSelect) strLabel.AppendFormat("（%s）", TypeName(type.dwItemData));
    return StoredValueMessage(strLabel, strCase, StoredItemsBound(arrCases));
}

CString CPreComDlg::UnreadValueRefusal(LPCTSTR lpszKey, LPCTSTR lpszValue) {
    for (const TypeRow& type : kTypes) {
        CString strKey;
        strKey.Format("CPreComD_mSub%d/m_nLoadCase", type.nSub);
        if (type.nCases && strKey == lpszKey) return LoadCaseRefusal(type.nSub, lpszValue);
    }
    return CString();
}

CString CPreComDlg::GetHiddenLoadCaseRefusal() {
    for (const TypeRow& type : kTypes) {
        const CPreComAnchorGroup* pGroup = type.nSub == m_nSubSelect ? nullptr : m_record.GetAnchorGroup(type.nSub);
        if (!pGroup || OffersCase(type, pGroup->m_nLoadCase)) continue;
        CString strCase;
        strCase.Format("%d", pGroup->m_nLoadCase);
        return LoadCaseRefusal(type.nSub, strCase);
    }
    return CString();
}

BOOL CPreComDlg::CanDraw() {
    const CPreComPage* pPage = GetPage(m_nSubSelect);
    CString strRefusal = pPage ? pPage->GetDrawingRefusal() : CString();
    if (strRefusal.IsEmpty()) strRefusal = GetHiddenLoadCaseRefusal();
    if (strRefusal.IsEmpty()) return TRUE;
    qelt::host::CalculationStepScope step;  // the refusal is the drawing's own outcome
    CCheckPromptDlg dlgPrompt;
    dlgPrompt.m_nMode = CHECK_PROMPT_ERRORS;
    dlgPrompt.m_strMessage = strRefusal;
    dlgPrompt.DoModal();
    step.Note(qelt::host::CalculationStep::DrawingDeclined);
    return FALSE;
}

void CPreComDlg::OnCancel() {}

BOOL CPreComDlg::OnHelpInfo(HELPINFO*) {
    return TRUE;
}
