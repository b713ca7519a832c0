#include "embed/PreComPage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "embed/EmbedAnchorRules.h"
#include "embed/EmbedCtrlReaders.h"
#include "embed/EmbedInputMessage.h"
#include "embed/EmbedMaterials.h"
#include "embed/PreComDlg.h"
#include "embed/PreComLists.h"
#include "embed/PreComStoredRules.h"
#include "framework/CheckPromptDlg.h"
#include "framework/FieldFromBox.h"
#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"
#include "mfc/user/UnheldValue.h"
#include "resources/EmbedResource.h"

IMPLEMENT_DYNAMIC(CPreComPage, CDialog)

BEGIN_MESSAGE_MAP(CPreComPage, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPreComPage::CPreComPage(UINT nIDTemplate) : CDialog(nIDTemplate, nullptr), m_nIDPage(nIDTemplate) {}

int CPreComPage::GetLoadCase() const {
    const CPreComDlg* pMain = dynamic_cast<const CPreComDlg*>(GetParent());
    return pMain ? pMain->m_nLoadCase : PRECOM_TENSION;
}

void CPreComPage::ShowCapacities(const CString& strN, const CString& strM, const CString& strV) {
    CWnd* pMain = GetParent();
    if (!pMain) return;
    pMain->SetDlgItemText(IDC_PRECOM_N, strN);
    pMain->SetDlgItemText(IDC_PRECOM_M, strM);
    pMain->SetDlgItemText(IDC_PRECOM_V, strV);
}

CString CPreComPage::FormatCapacity(double dValue) {
    CString strText;
    strText.Format("%.2lf", dValue);
    return strText;
}

BOOL CPreComPage::IsEnabled(UINT nID) const {
    const CWnd* pCtrl = GetDlgItem(nID);
    return pCtrl && pCtrl->IsWindowEnabled();
}

void CPreComPage::Enable(UINT nID, BOOL bEnable) {
    if (CWnd* pCtrl = GetDlgItem(nID)) pCtrl->EnableWindow(bEnable);
}

std::vector<EmbedIntLimit> CPreComPage::BoxLimits(UINT nID, std::initializer_list<EmbedIntLimit> limits) const {
    const STOREDRULE& rule = PreComBoxRule(m_nIDPage, nID);
    std::vector<EmbedIntLimit> rules = {EmbedLower(static_cast<int>(rule.dLower)), EmbedUpper(static_cast<int>(rule.dUpper))};
    const BOOL bOthersRefused = HoldsRefusedValue(nID);
    const CPreComDlg* pMain = dynamic_cast<const CPreComDlg*>(GetParent());
    const BOOL bCaseRefused = pMain && pMain->HoldsRefusedLoadCase();
    for (const EmbedIntLimit& limit : limits)
        if (limit.bOfCase ? !bCaseRefused : !bOthersRefused) rules.push_back(limit);
    return rules;
}

void CPreComPage::ReadInt(UINT nID, int& nStored, std::initializer_list<EmbedIntLimit> limits) {
    if (!IsEnabled(nID)) return LeaveUnread(nID);
    CString strText;
    GetDlgItemText(nID, strText);
    BOOL bRewrite = FALSE;
    const std::vector<EmbedIntLimit> rules = BoxLimits(nID, limits);
    LPCTSTR lpszRule = nullptr;
    const int nValue = CorrectIntInput(strText, nStored, rules, bRewrite, &lpszRule);
    int nLower = 0, nUpper = 0;
    GetIntRange(rules, nLower, nUpper);
    if (KeepStoredRefusal(nID, bRewrite, strText, StoredIntRangeBound(nLower, nUpper))) return;
    const CString strRange = GetIntRangeMessage(nLower, nUpper);
    if (bRewrite && KeepsRefusedStored(nID)) {
        CString strStored;
        strStored.Format("%d", nStored);
        RestoreRefusedStored(nID, strStored, StoredIntRangeBound(nLower, nUpper), strRange);
        return;
    }
    TakeInPlaceOfStored(nID);
    nStored = nValue;
    LinkBox(nID, &nStored);
    if (!bRewrite) return;
    ShowInt(nID, nStored);
    TellRefusal(this, nID, strRange);
    CString strNew;
    strNew.Format("%d", nStored);
    NoteChangedBox(nID, strText, strNew, lpszRule ? CString(lpszRule) : GetIntBoundText(nLower, nUpper));
}

void CPreComPage::ReadDouble(UINT nID, double& dStored, double dBound) {
    if (!IsEnabled(nID)) return LeaveUnread(nID);
    const STOREDRULE& rule = PreComBoxRule(m_nIDPage, nID);
    const double dMin = rule.dLower;
    const double dMax = HoldsRefusedValue(nID) ? rule.dUpper : std::min(rule.dUpper, dBound);
    CString strText;
    GetDlgItemText(nID, strText);
    BOOL bRewrite = FALSE;
    const double dValue = CorrectDoubleInput(strText, dStored, dMin, dMax, bRewrite);
    // The edit shows three decimals: the note names the stored number itself.
    if (KeepStoredRefusal(nID, bRewrite, StoredNumberText(dStored), StoredRangeBound(dMin, dMax))) return;
    const CString strRange = GetDoubleRangeMessage(dMin, dMax);
    if (bRewrite && KeepsRefusedStored(nID)) {
        RestoreRefusedStored(nID, StoredNumberText(dStored), StoredRangeBound(dMin, dMax), strRange);
        return;
    }
    TakeInPlaceOfStored(nID);
    // An edit nobody typed into that shows the stored number leaves it with every digit it has.
    if (bRewrite || NumberFromBox(GetDlgItem(nID), dStored) != dStored) dStored = dValue;
    LinkBox(nID, &dStored);
    if (!bRewrite) return;
    ShowLoad(nID, dStored);
    TellRefusal(this, nID, strRange);
    CString strNew;
    GetDlgItemText(nID, strNew);
    NoteChangedBox(nID, strText, strNew, GetDoubleBoundText(dMin, dMax));
}

// Only an edit that another input changed is noted: the one typed into was told at once.
void CPreComPage::NoteChangedBox(UINT nID, const CString& strOld, const CString& strNew, const CString& strRule) {
    if (m_bReadingStored || nID == GetEditedControl()) return;
    CString strLabel;
    if (const CWnd* pLabel = GetDlgItem(nID)->GetWindow(GW_HWNDPREV)) pLabel->GetWindowText(strLabel);
    const CString strColon("：");  // the load edits' labels end in one
    if (strLabel.Right(strColon.GetLength()) == strColon) strLabel = strLabel.Left(strLabel.GetLength() - strColon.GetLength());
    CString strLine;
    strLine.Format("%s由%s改为%s:%s", (LPCTSTR)strLabel, (LPCTSTR)strOld, (LPCTSTR)strNew, (LPCTSTR)strRule);
    m_arrChangedBoxes.Add(strLine);
}

void CPreComPage::TellChangedBoxes() {
    if (m_arrChangedBoxes.GetSize() == 0) return;
    CString strMessage = "以下数值随其它参数修改:";
    for (INT_PTR i = 0; i < m_arrChangedBoxes.GetSize(); ++i) strMessage += "\r\n" + m_arrChangedBoxes[i];
    m_arrChangedBoxes.RemoveAll();
    CCheckPromptDlg dlgPrompt;
    dlgPrompt.m_nMode = CHECK_PROMPT_NOTICE;
    dlgPrompt.m_strMessage = strMessage;
    dlgPrompt.DoModal();
}

BOOL CPreComPage::KeepStoredRefusal(UINT nID, BOOL bBeyond, const CString& strValue, const CString& strBound) {
    const HWND hEdit = GetDlgItem(nID)->m_hWnd;
    if (!m_bReadingStored && !qelt::UnheldValue(hEdit)) return FALSE;
    if (!bBeyond) {
        qelt::ForgetUnheldValue(hEdit);
        TakeInPlaceOfStored(nID);
        return FALSE;
    }
    qelt::NoteUnheldValue(hEdit, strValue, strBound);
    if (m_bReadingStored && !KeepsRefusedStored(nID)) m_refusedStored.push_back(nID);
    return TRUE;
}

void CPreComPage::LeaveUnread(UINT nID) {
    if (m_bReadingStored) qelt::ForgetUnheldValue(GetDlgItem(nID)->m_hWnd);
}

BOOL CPreComPage::KeepsRefusedStored(UINT nID) const {
    return std::find(m_refusedStored.begin(), m_refusedStored.end(), nID) != m_refusedStored.end();
}

void CPreComPage::TakeInPlaceOfStored(UINT nID) {
    m_refusedStored.erase(std::remove(m_refusedStored.begin(), m_refusedStored.end(), nID), m_refusedStored.end());
}

void CPreComPage::RestoreRefusedStored(UINT nID, const CString& strStored, const CString& strBound, const CString& strRange) {
    SetDlgItemText(nID, strStored);
    qelt::NoteUnheldValue(GetDlgItem(nID)->m_hWnd, strStored, strBound);
    TellRefusal(this, nID, strRange);
}

void CPreComPage::ShowInt(UINT nID, int nValue) {
    CString strValue;
    strValue.Format("%d", nValue);
    SetDlgItemText(nID, strValue);
}

void CPreComPage::ShowLoad(UINT nID, double dValue) {
    CString strValue;
    strValue.Format("%.3f", dValue);
    SetDlgItemText(nID, strValue);
}

void CPreComPage::ShowStored(std::initializer_list<std::pair<UINT, int>> values) {
    m_bShowingStored = TRUE;
    for (const auto& value : values) ShowInt(value.first, value.second);
    m_bShowingStored = FALSE;
}

void CPreComPage::ShowStoredLoads(UINT nIDN, UINT nIDM, UINT nIDV, const CPreComForces& forces) {
    const std::pair<UINT, double> loads[] = {{nIDN, forces.m_dForceN}, {nIDM, forces.m_dForceM}, {nIDV, forces.m_dForceV}};
    m_bShowingStored = TRUE;
    for (const auto& load : loads) ShowLoad(load.first, load.second);
    m_bShowingStored = FALSE;
}

// A person's change that moved other edits says so once it is handled.
BOOL CPreComPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_bShowingStored) return TRUE;
    // The edits that the handler writes notify in turn: the outermost command tells, once.
    ++m_nCommandDepth;
    const BOOL bHandled = CDialog::OnCommand(wParam, lParam);
    if (--m_nCommandDepth == 0) TellChangedBoxes();
    return bHandled;
}

void CPreComPage::ReadBarsAndPlate(CPreComAnchorGroup& g, UINT nIDB, UINT nIDLa, UINT nIDT, UINT nIDB1) {
    const int d = g.m_nSteelD;
    if (IsShearCase()) {
        ReadInt(nIDB, g.m_nSteelB, {EmbedShearSpacingUpper(), EmbedLower(6 * d, kEmbedRuleShearRowSpacing)});
        ReadInt(nIDLa, g.m_nAnchorLa, {EmbedLower(15 * d, kEmbedRuleShearAnchorage)});  // 10.9.8
        ReadInt(nIDT, g.m_nSlabT, {EmbedLower(GetMinPlateThickness(d), kEmbedRulePlateByBar)});
        ReadInt(nIDB1, g.m_nSteelB1, {EmbedShearRowLower(), EmbedShearSpacingUpper(), EmbedLower(6 * d, kEmbedRuleShearRowSpacing)});
        return;
    }
    const BOOL bShear = CarriesShear();
    if (bShear)
        ReadInt(nIDB, g.m_nSteelB, {EmbedLower(3 * d, kEmbedRuleBarSpacing), EmbedShearSpacingUpper()});
    else
        ReadInt(nIDB, g.m_nSteelB, {EmbedLower(3 * d, kEmbedRuleBarSpacing)});
    ReadInt(nIDLa, g.m_nAnchorLa,
            {EmbedLower(GetAnchorLength(d, g.m_nConLevel), kEmbedRuleTensionAnchorage),
             EmbedLower(15 * d, kEmbedRuleShearAnchorage)});
    ReadInt(nIDT, g.m_nSlabT,
            {EmbedLower(GetMinPlateThickness(d), kEmbedRulePlateByBar),
             EmbedLower(GetMinPlateThicknessForSpacing(g.m_nSteelB), kEmbedRulePlateBySpacing)});
    if (bShear)
        ReadInt(nIDB1, g.m_nSteelB1,
                {EmbedShearRowLower(), EmbedLower(6 * d, kEmbedRuleShearRowSpacing), EmbedShearSpacingUpper(), EmbedUpper(16 * g.m_nSlabT)});
    else
        ReadInt(nIDB1, g.m_nSteelB1, {EmbedLower(3 * d, kEmbedRuleBarSpacing), EmbedUpper(16 * g.m_nSlabT)});
}

void CPreComPage::ReadEdge(UINT nID, int& nStored, int t, int d) {
    ReadInt(nID, nStored, {EmbedUpper(12 * t), EmbedLower(2 * d, kEmbedRuleEdge)});
}

void CPreComPage::DrawSectionLoads(CEmbedPicture& pic, int xFace) const {
    const int xLoad = xFace - 3;
    switch (GetLoadCase()) {
    case PRECOM_TENSION:
        pic.Arrow(xLoad, 0, xLoad - 22, 0, "N");
        break;
    case PRECOM_SHEAR:
        pic.Arrow(xLoad - 6, -20, xLoad - 6, 20, "V");
        break;
    case PRECOM_BEND_SHEAR:
        pic.Arrow(xLoad - 20, -20, xLoad - 20, 20, "V");
        pic.Dimension(xLoad - 20, 24, xFace, 24, "e");
        break;
    case PRECOM_TENSION_BEND_SHEAR:
    case PRECOM_PRESS_BEND_SHEAR:
        if (GetLoadCase() == PRECOM_TENSION_BEND_SHEAR)
            pic.Arrow(xLoad, 0, xLoad - 22, 0, "N");
        else
            pic.Arrow(xLoad - 22, 0, xLoad, 0, "N");
        pic.Arrow(xLoad - 6, -20, xLoad - 6, 20, "V");
        pic.MomentArc(-pic.m_cx, -20, -40, 20, -56, "M");
        break;
    }
}

void CPreComPage::FillCombo(UINT nID, std::initializer_list<LPCTSTR> texts) {
    FillCombo(nID, texts.begin(), static_cast<int>(texts.size()));
}

void CPreComPage::FillCombo(UINT nID, const char* const* ppTexts, int nTexts) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (!pCombo) return;
    pCombo->ResetContent();
    for (int i = 0; i < nTexts; ++i) pCombo->AddString(ppTexts[i]);
}

void CPreComPage::FillCombo(UINT nID, const CStringArray& texts) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (!pCombo) return;
    pCombo->ResetContent();
    for (INT_PTR i = 0; i < texts.GetSize(); ++i) pCombo->AddString(texts[i]);
}

void CPreComPage::SelectText(UINT nID, const CString& strText) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (!pCombo) return;
    const int nIndex = pCombo->FindStringExact(-1, strText);
    pCombo->SetCurSel(nIndex);
    if (nIndex < 0) qelt::NoteUnheldValue(pCombo->m_hWnd, strText);
}

int CPreComPage::SelectedIndex(UINT nID) const {
    const CComboBox* pCombo = static_cast<const CComboBox*>(GetDlgItem(nID));
    return pCombo ? pCombo->GetCurSel() : CB_ERR;
}

CString CPreComPage::SelectedText(UINT nID) const {
    CString strText;
    const CComboBox* pCombo = static_cast<const CComboBox*>(GetDlgItem(nID));
    if (pCombo && pCombo->GetCurSel() >= 0) pCombo->GetLBText(pCombo->GetCurSel(), strText);
    return strText;
}

void CPreComPage::FillConcrete(UINT nID, int nConLevel) {
    FillCombo(nID, kEmbedConcreteLevels, EmbedListSize(kEmbedConcreteLevels));
    SelectIndex(nID, nConLevel);
}

void CPreComPage::ReadConcrete(UINT nID, int& nConLevel) {
    if (SelectedIndex(nID) < 0) return;
    nConLevel = SelectedIndex(nID);
    LinkBox(nID, &nConLevel);
}

void CPreComPage::FillBars(UINT nID, int nSteelD) {
    FillCombo(nID, {"I-8", "I-10", "II-12", "II-14", "II-16", "II-18", "II-20", "II-22", "II-25"});
    SelectText(nID, BarText(nSteelD));
}

void CPreComPage::ReadBar(UINT nID, int& nSteelD) {
    const int nIndex = SelectedIndex(nID);
    if (nIndex < 0) return;
    std::sscanf(SelectedText(nID), nIndex <= 1 ? "I-%d" : "II-%d", &nSteelD);
    LinkBox(nID, &nSteelD);
}

void CPreComPage::SelectLayout(UINT nID, int nRows, int nColumns) {
    SelectText(nID, LayoutText(nRows, nColumns));
}

void CPreComPage::ReadLayout(UINT nID, int& nRows, int& nColumns) {
    if (SelectedIndex(nID) < 0) return;
    std::sscanf(SelectedText(nID), "%dx%d", &nRows, &nColumns);
    LinkBox(nID, &nRows);
    LinkBox(nID, &nColumns);
}

void CPreComPage::FillWidths(UINT nID, int nSlabScale) {
    FillCombo(nID, kEmbedPlateWidths, EmbedListSize(kEmbedPlateWidths));
    SelectIndex(nID, nSlabScale);
}

void CPreComPage::FillFactorsK(UINT nID, const char* const* ppFactors, int nFactors, int nFactorK) {
    FillCombo(nID, ppFactors, nFactors);
    SelectIndex(nID, nFactorK);
}

void CPreComPage::SelectIndex(UINT nID, int nIndex) {
    // DDX_CBIndex notes an index the list does not hold, a negative one too.
    CDataExchange dx(this, FALSE);
    DDX_CBIndex(&dx, static_cast<int>(nID), nIndex);
}

void CPreComPage::ReadChoices(CPreComAnchorGroup& g, UINT nIDK, UINT nIDWidth) {
    if (SelectedIndex(nIDK) >= 0) {
        g.m_nFactorK = SelectedIndex(nIDK);
        LinkBox(nIDK, &g.m_nFactorK);
    }
    if (nIDWidth != 0 && SelectedIndex(nIDWidth) >= 0) {
        g.m_nSlabScale = SelectedIndex(nIDWidth);
        LinkBox(nIDWidth, &g.m_nSlabScale);
    }
}

void CPreComPage::FillDetailDiameters(UINT nID, int nSteelD) {
    FillCombo(nID, {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25"});
    CString strD;
    strD.Format("%d", nSteelD);
    SelectText(nID, strD);
}

void CPreComPage::ReadDetailDiameter(UINT nID, int& nSteelD) {
    if (SelectedIndex(nID) < 0) return;
    nSteelD = std::atoi(SelectedText(nID));
    LinkBox(nID, &nSteelD);
}

double CPreComPage::ReadFactorK(UINT nID) const {
    return std::atof(SelectedText(nID));
}

CString CPreComPage::BarText(int nSteelD) {
    CString strText;
    strText.Format(nSteelD <= 10 ? "I-%d" : "II-%d", nSteelD);
    return strText;
}

CString CPreComPage::LayoutText(int nRows, int nColumns) {
    CString strText;
    strText.Format("%dx%d", nRows, nColumns);
    return strText;
}

void CPreComPage::LinkBox(UINT nID, const void* pField) {
    const std::pair<UINT, const void*> link(nID, pField);
    if (std::find(m_linkedBoxes.begin(), m_linkedBoxes.end(), link) == m_linkedBoxes.end()) m_linkedBoxes.push_back(link);
}

void CPreComPage::NoteTypedFields() const {
    for (const auto& link : m_linkedBoxes) NoteFieldFromBox(GetDlgItem(link.first), link.second);
}

void CPreComPage::ReadStoredInputs() {
    EnableCaseBoxes();
    m_bReadingStored = TRUE;
    // A refusal noted or forgotten changes the limits that the other edits read by: read again until
    // the refusals stand, so that a stored value is refused by its own limits, not by those that a
    // refused value set another edit; at most once for each control.
    std::vector<HWND> refused = RefusedControls();
    int nControls = 0;
    for (const CWnd* pCtrl = GetWindow(GW_CHILD); pCtrl; pCtrl = pCtrl->GetWindow(GW_HWNDNEXT)) ++nControls;
    for (int nReading = 0; nReading <= nControls; ++nReading) {
        ReadInputs();
        const std::vector<HWND> now = RefusedControls();
        if (now == refused) break;
        refused = now;
    }
    m_bReadingStored = FALSE;
}

std::vector<HWND> CPreComPage::RefusedControls() const {
    std::vector<HWND> refused;
    for (const CWnd* pCtrl = GetWindow(GW_CHILD); pCtrl; pCtrl = pCtrl->GetWindow(GW_HWNDNEXT))
        if (qelt::UnheldValue(pCtrl->m_hWnd)) refused.push_back(pCtrl->m_hWnd);
    return refused;
}

void CPreComPage::ShowResults() {
    if (HoldsRefusedValue())
        ShowCapacities("--", "--", "--");
    else
        ShowPageResults();
}

void CPreComPage::DrawPictures() {
    if (HoldsRefusedValue()) return;
    DrawPlan();
    DrawSection();
}

BOOL CPreComPage::IsRefused(UINT nID) const {
    const CWnd* pCtrl = GetDlgItem(nID);
    return pCtrl && qelt::UnheldValue(pCtrl->m_hWnd).has_value();
}

BOOL CPreComPage::HoldsRefusedValue(UINT nIDBesides) const {
    for (const CWnd* pCtrl = GetWindow(GW_CHILD); pCtrl; pCtrl = pCtrl->GetWindow(GW_HWNDNEXT))
        if (pCtrl->GetDlgCtrlID() != static_cast<int>(nIDBesides) && qelt::UnheldValue(pCtrl->m_hWnd)) return TRUE;
    const CPreComDlg* pMain = dynamic_cast<const CPreComDlg*>(GetParent());
    return pMain && pMain->HoldsRefusedLoadCase();
}

void CPreComPage::ReadAndShow() {
    ReadInputs();
    ShowResults();
}

void CPreComPage::ReadDrawAndShow() {
    ReadInputs();
    DrawPictures();
    ShowResults();
}

void CPreComPage::OnPaint() {
    CPaintDC dc(this);
    DrawPictures();
}
