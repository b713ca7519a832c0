// The continuous beam's result page: forces, serviceability, bar and stirrup editing, redesign.
#include "beam/BeamComOutputDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "beam/BarText.h"
#include "beam/LimitFigure.h"
#include "beam/SectionBar.h"
#include "mfc/gdi/DC.h"
#include "mfc/stdctrl/ComboBox.h"

// The eight bar boxes go to two handlers, one per face. Each layer radio range passes the clicked
// button's id, which OnBotLayer and OnTopLayer turn into 0 (one row) or 1 (two rows).
IMPLEMENT_DYNAMIC(CBeamComOutputDlg, CBeamOutputDlg)

BEGIN_MESSAGE_MAP(CBeamComOutputDlg, CBeamOutputDlg)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_CO_SELECT, OnApply)
    ON_BN_CLICKED(IDC_CO_DRAW, OnDrawSection)
    ON_WM_HELPINFO()
    ON_CBN_SELCHANGE(IDC_CO_BOT_COUNT1, OnBotBarsChanged)
    ON_CBN_SELCHANGE(IDC_CO_BOT_DIA1, OnBotBarsChanged)
    ON_CBN_SELCHANGE(IDC_CO_BOT_COUNT2, OnBotBarsChanged)
    ON_CBN_SELCHANGE(IDC_CO_BOT_DIA2, OnBotBarsChanged)
    ON_CBN_SELCHANGE(IDC_CO_TOP_COUNT1, OnTopBarsChanged)
    ON_CBN_SELCHANGE(IDC_CO_TOP_DIA1, OnTopBarsChanged)
    ON_CBN_SELCHANGE(IDC_CO_TOP_COUNT2, OnTopBarsChanged)
    ON_CBN_SELCHANGE(IDC_CO_TOP_DIA2, OnTopBarsChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CO_SECTIONS, OnSectionChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CO_BOT_SCHEMES, OnBotSchemeChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CO_TOP_SCHEMES, OnTopSchemeChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CO_STIRRUPS, OnStirrupChanged)
    ON_CBN_SELCHANGE(IDC_CO_STIR_DIA, OnStirrupEdited)
    ON_EN_CHANGE(IDC_CO_STIR_SPACING, OnStirrupEdited)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CO_BOT_TWO_ROWS, IDC_CO_BOT_ONE_ROW, OnBotLayer)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CO_TOP_TWO_ROWS, IDC_CO_TOP_ONE_ROW, OnTopLayer)
END_MESSAGE_MAP()

namespace {

// The stirrup diameters the diameter box offers: the stirrup table's from 6 mm on.
const int kStirrupChoices[6] = {6, 8, 10, 12, 14, 16};
// Must equal the number of entries in kStirrupChoices, because PositionOf searches only this many.
const int kStirrupChoiceCount = 6;

// Linear search that returns the first index holding d, or -1 when d is absent. For example, d =
// 10 gives 2 and d = 20 gives -1. Callers pass the result to SetCurSel, where -1 leaves the box
// with no selection.
int PositionOf(const int* values, int nCount, int d) {
    for (int k = 0; k < nCount; ++k)
        if (values[k] == d) return k;
    return -1;
}

// atoi reads the leading integer, so "8根" gives 8 and an empty or non-numeric text gives 0. The
// callers refuse a 0 through their d < 6 and d < nMinDiameter tests.
int NumberIn(const CString& strText) { return std::atoi(strText); }

}  // namespace

// m_nStirDiaIndex of -1 is the "no item" index for DDX_CBIndex. m_nCurRow of -1 means no section
// row is shown, so the first selection in OnSectionChanged always counts as a change.
CBeamComOutputDlg::CBeamComOutputDlg(CWnd* pParent)
    : CBeamOutputDlg(IDD, pParent), m_nStirDiaIndex(-1), m_nStirSpacing(0) {
    m_nCurRow = -1;
}

CBeamComOutputDlg::~CBeamComOutputDlg() = default;

// Exchanges the force texts, the stirrup diameter index and spacing, the required areas and the
// two layer radio groups. The layer values are read elsewhere as 0 for one row and 1 for two rows.
void CBeamComOutputDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CO_MOM_VAL1, m_strMomVal1);
    DDX_Text(pDX, IDC_CO_MOM_POS1, m_strMomPos1);
    DDX_Text(pDX, IDC_CO_MOM_COMBO1, m_strMomCombo1);
    DDX_Text(pDX, IDC_CO_MOM_VAL2, m_strMomVal2);
    DDX_Text(pDX, IDC_CO_SHEAR_VAL, m_strShearVal);
    DDX_Text(pDX, IDC_CO_SHEAR_COMBO, m_strShearCombo);
    DDX_Text(pDX, IDC_CO_SHEAR_POS, m_strShearPos);
    DDX_CBIndex(pDX, IDC_CO_STIR_DIA, m_nStirDiaIndex);
    DDX_Text(pDX, IDC_CO_STIR_SPACING, m_nStirSpacing);
    DDX_Text(pDX, IDC_CO_MOM_COMBO2, m_strMomCombo2);
    DDX_Control(pDX, IDC_CO_SELECT, m_btnSelect);
    DDX_Text(pDX, IDC_CO_TOP_AREA, m_strTopArea);
    DDX_Text(pDX, IDC_CO_BOT_AREA, m_strBotArea);
    DDX_Text(pDX, IDC_CO_STIR_AREA, m_strStirArea);
    DDX_Radio(pDX, IDC_CO_TOP_ONE_ROW, m_nTopLayer);
    DDX_Radio(pDX, IDC_CO_BOT_ONE_ROW, m_nBotLayer);
}

// The count boxes list 1根 to 9根, so a count n sits at index n - 1, which ShowBarBoxes and
// BarsChanged rely on. The diameter boxes follow g_BarDiameters in order, so BarDiameterIndex
// gives the box index. The stirrup box follows kStirrupChoices, matching PositionOf.
BOOL CBeamComOutputDlg::OnInitDialog() {
    CBeamOutputDlg::OnInitDialog();
    for (UINT nID : {IDC_CO_BOT_COUNT1, IDC_CO_BOT_COUNT2, IDC_CO_TOP_COUNT1, IDC_CO_TOP_COUNT2}) {
        CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
        for (int n = 1; n <= 9; ++n) {
            CString strCount;
            strCount.Format("%d根", n);
            pCombo->AddString(strCount);
        }
    }
    for (UINT nID : {IDC_CO_BOT_DIA1, IDC_CO_BOT_DIA2, IDC_CO_TOP_DIA1, IDC_CO_TOP_DIA2}) {
        CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
        for (int d : g_BarDiameters) {
            CString strDiameter;
            strDiameter.Format("%d", d);
            pCombo->AddString(strDiameter);
        }
    }
    CComboBox* pStirrup = static_cast<CComboBox*>(GetDlgItem(IDC_CO_STIR_DIA));
    for (int d : kStirrupChoices) {
        CString strDiameter;
        strDiameter.Format("%d", d);
        pStirrup->AddString(strDiameter);
    }
    // The picture is attached only when a beam is set; OnPaint attaches it again before every
    // draw.
    if (m_pBeam) m_pBeam->AttachPicture(GetDlgItem(IDC_CO_PICTURE));
    m_nCurRow = -1;
    return TRUE;
}

// The CPaintDC is built before any early return, so the paint region is validated even when
// nothing is drawn.
void CBeamComOutputDlg::OnPaint() {
    CPaintDC dc(this);
    // The input check may have shown the input page since this page opened, which took the buffer.
    if (!m_pBeam || !m_pBeam->AttachPicture(GetDlgItem(IDC_CO_PICTURE))) return;
    // Draws into the beam's graph buffer first, then shows that bitmap in the picture control.
    m_pBeam->DrawBeam(0);
    m_pBeam->m_Graph.ViewBitMap();
}

// Returning TRUE marks F1 as handled, so no help request goes to the parent.
BOOL CBeamComOutputDlg::OnHelpInfo(HELPINFO*) { return TRUE; }

// Adds column 4 (deflection) and column 5 (crack) after the base columns; ShowServiceability
// writes these two columns.
void CBeamComOutputDlg::InsertSectionColumns() {
    CBeamOutputDlg::InsertSectionColumns();
    m_lstSection.InsertColumn(" 挠度 ", 4, -1, LVCF_TEXT | LVCF_WIDTH, LVCFMT_LEFT);
    m_lstSection.InsertColumn("裂缝", 5, -1, LVCF_TEXT | LVCF_WIDTH, LVCFMT_LEFT);
}

// Value and position are shown to two decimals. The combination text lists the cases set in the
// value's m_dwComMask, out of nCases.
void CBeamComOutputDlg::ShowForceValue(const CalValue& value, double dPos, int nCases, CString& strValue,
                                       CString& strPos, CString& strCombo) {
    strValue.Format("%1.2f", value.m_dValue);
    strPos.Format("%1.2f", dPos);
    strCombo = CContinuousBeam::GetCaseListText(value.m_dwComMask, nCases);
}

// An nIndex past the last span falls back to the last span and to its final envelope point. With 3
// spans and nIndex = 3, it uses span 2 and point BEAM_ENVELOPE_POINTS - 1; otherwise it uses point
// 0. A span with an empty envelope leaves every text unchanged.
void CBeamComOutputDlg::ShowSectionForces(int bMidSpan, int nIndex) {
    const int n = SpanCount();
    const CSteelSpan* pSpan = n ? m_pBeam->getSpan(nIndex < n ? nIndex : n - 1) : nullptr;
    if (!pSpan || pSpan->IsEmptyEnvelop()) return;
    const int nCases = m_pBeam->GetComNum();
    CalValue shear;
    double x = 0;
    pSpan->GetMaxShear(shear, x);
    ShowForceValue(shear, x, nCases, m_strShearVal, m_strShearPos, m_strShearCombo);
    // At a support, both moment slots show the end's hogging and sagging envelope values. The
    // position and shear texts are cleared, since only the mid-span view shows them.
    if (!bMidSpan) {
        const int j = nIndex < n ? 0 : BEAM_ENVELOPE_POINTS - 1;
        ShowForceValue(pSpan->m_NegMomEnv[j], 0, nCases, m_strMomVal1, m_strMomPos1, m_strMomCombo1);
        ShowForceValue(pSpan->m_PosMomEnv[j], 0, nCases, m_strMomVal2, m_strMomPos2, m_strMomCombo2);
        m_strMomPos1.Empty();
        m_strMomPos2.Empty();
        m_strShearVal.Empty();
        m_strShearPos.Empty();
        m_strShearCombo.Empty();
        return;
    }
    CalValue sagging, hogging;
    double xs = 0, xh = 0;
    // In the mid-span view the second slot takes the largest hogging moment inside the span, and
    // the first slot takes the span's sagging moment with its position.
    pSpan->GetCenMaxNegMom(hogging, xh);
    ShowForceValue(hogging, xh, nCases, m_strMomVal2, m_strMomPos2, m_strMomCombo2);
    sagging = CContinuousBeam::GetSpanSagging(*pSpan, xs);
    ShowForceValue(sagging, xs, nCases, m_strMomVal1, m_strMomPos1, m_strMomCombo1);
    // A shear below 1e-6 in size is treated as zero, and the shear position then reads 无危险截面.
    if (std::fabs(shear.m_dValue) < 1e-6) m_strShearPos = "无危险截面";
}

// Column 3 gets stirrup text only when the record's stirrups were set (m_bInitStiBar); otherwise
// the row is left as the base filled it.
void CBeamComOutputDlg::FillSpanRow(int, int nRow) {
    if (!HasRecord(nRow)) return;
    const SectionResult& result = m_pBeam->m_ResultArr[nRow];
    if (result.m_bInitStiBar) SetStirrupText(result, nRow, 3);
}

// The base fills the rows first; then each row's deflection and crack columns are written. This
// step needs a beam and a created list window.
void CBeamComOutputDlg::SetData(CVuskParam* pParam) {
    CBeamOutputDlg::SetData(pParam);
    if (!m_pBeam || !m_lstSection.GetSafeHwnd()) return;
    for (int r = 0; r < m_lstSection.GetItemCount(); ++r) ShowServiceability(r);
}

// Rows come in pairs per span: row nRow belongs to span nRow / 2, and only odd rows show a
// deflection. For example, row 5 is span 2's deflection row. Without service bars both cells read
// "—".
void CBeamComOutputDlg::ShowServiceability(int nRow) {
    if (!HasRecord(nRow)) return;
    const SectionResult& result = m_pBeam->m_ResultArr[nRow];
    const BOOL bChecked = m_pBeam->HasServiceBars(nRow);
    CString strDeform, strCrack = "—";
    if (nRow % 2) {
        strDeform = "—";
        if (bChecked) {
            double l0 = 0;
            int nDivisor = 0;
            // The deflection and the limit l0 / nDivisor are both scaled by 1000 before display. A
            // negative deflection gets the upward arrow, a positive one the downward arrow.
            m_pBeam->GetDeflectionLimit(nRow / 2, l0, nDivisor);
            strDeform.Format(result.Deform < 0 ? "%.2f↑" : "%.2f↓",
                             FigureBesideLimit(std::fabs(result.Deform) * 1000, 1000 * l0 / nDivisor, 2));
            // When the limit is exceeded, 不满足 is appended to the figure rather than shown in place
            // of it.
            if (!m_pBeam->IsDeflectionWithinLimit(nRow / 2)) strDeform += " 不满足";
        }
    }
    // A free end has no moment to crack it.
    if (m_pBeam->IsFreeEnd(nRow / 2) && nRow % 2 == 0)
        strCrack.Empty();
    else if (bChecked) {
        // The crack width is shown to three places next to kCrackLimit, and 不满足 is appended when
        // IsCrackWithinLimit fails for this row.
        strCrack.Format("%.3f", FigureBesideLimit(result.Crack, kCrackLimit, 3));
        if (!m_pBeam->IsCrackWithinLimit(nRow)) strCrack += " 不满足";
    }
    m_lstSection.SetItemText(nRow, 4, strDeform);
    m_lstSection.SetItemText(nRow, 5, strCrack);
}

// Returns null when no row is current or the row has no result record, and every editing handler
// stops on that null.
SectionResult* CBeamComOutputDlg::CurrentRecord() {
    return HasRecord(m_nCurRow) ? &m_pBeam->m_ResultArr[m_nCurRow] : nullptr;
}

// A count of 0 selects index -1, which leaves the box empty; a diameter not in the table does the
// same through BarDiameterIndex.
void CBeamComOutputDlg::ShowBarBoxes(BOOL bTop, int n1, int d1, int n2, int d2) {
    const int ids[4] = {bTop ? IDC_CO_TOP_COUNT1 : IDC_CO_BOT_COUNT1, bTop ? IDC_CO_TOP_COUNT2 : IDC_CO_BOT_COUNT2,
                        bTop ? IDC_CO_TOP_DIA1 : IDC_CO_BOT_DIA1, bTop ? IDC_CO_TOP_DIA2 : IDC_CO_BOT_DIA2};
    static_cast<CComboBox*>(GetDlgItem(ids[0]))->SetCurSel(n1 - 1);
    static_cast<CComboBox*>(GetDlgItem(ids[1]))->SetCurSel(n2 - 1);
    static_cast<CComboBox*>(GetDlgItem(ids[2]))->SetCurSel(BarDiameterIndex(d1));
    static_cast<CComboBox*>(GetDlgItem(ids[3]))->SetCurSel(BarDiameterIndex(d2));
}

// m_bBusy blocks re-entry while the boxes are being written. Selecting the row already shown, or a
// row past m_RowChoices, does nothing.
void CBeamComOutputDlg::OnSectionChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    const int f = m_lstSection.GetSelectedItem();
    if (m_bBusy || f < 0 || f == m_nCurRow || !m_pBeam || f >= m_RowChoices.GetSize()) return;
    m_bBusy = true;
    m_nCurRow = f;
    // Column 1 holds the bottom bars, column 2 the top bars and column 3 the stirrups. A '+' in a
    // bar text means two groups, so that face's layer choice becomes 1.
    const CString B = m_lstSection.GetItemText(f, 1), T = m_lstSection.GetItemText(f, 2),
                  S = m_lstSection.GetItemText(f, 3);
    m_RowChoices[f].m_nBotLayer = B.Find('+') >= 0 ? 1 : 0;
    m_RowChoices[f].m_nTopLayer = T.Find('+') >= 0 ? 1 : 0;
    ShowSectionRow(f, S);
    int n1b = 0, d1b = 0, n2b = 0, d2b = 0, n1t = 0, d1t = 0, n2t = 0, d2t = 0, d = 0, s = 0;
    ReadBarText(B, m_pBeam->m_strMainReinLv, n1b, d1b, n2b, d2b);
    ReadBarText(T, m_pBeam->m_strMainReinLv, n1t, d1t, n2t, d2t);
    ReadStirrupText(S, m_pBeam->m_strHoopReinLv, d, s);
    ShowBarBoxes(FALSE, n1b, d1b, n2b, d2b);
    ShowBarBoxes(TRUE, n1t, d1t, n2t, d2t);
    // The stirrup box shows the parsed diameter only when kStirrupChoices offers it.
    // m_nStirDiaIndex changes only then, and UpdateData(FALSE) below writes that index back.
    const int nStirPos = PositionOf(kStirrupChoices, kStirrupChoiceCount, d);
    static_cast<CComboBox*>(GetDlgItem(IDC_CO_STIR_DIA))->SetCurSel(nStirPos);
    if (nStirPos >= 0) m_nStirDiaIndex = nStirPos;
    for (UINT nID : {IDC_CO_BOT_COUNT1, IDC_CO_BOT_DIA1, IDC_CO_TOP_COUNT1, IDC_CO_TOP_DIA1})
        GetDlgItem(nID)->EnableWindow(TRUE);
    // Second-group boxes are enabled only when the text has a second group; stirrup boxes only
    // when a diameter was read.
    GetDlgItem(IDC_CO_BOT_COUNT2)->EnableWindow(n2b >= 1);
    GetDlgItem(IDC_CO_BOT_DIA2)->EnableWindow(n2b >= 1);
    GetDlgItem(IDC_CO_TOP_COUNT2)->EnableWindow(n2t >= 1);
    GetDlgItem(IDC_CO_TOP_DIA2)->EnableWindow(n2t >= 1);
    GetDlgItem(IDC_CO_STIR_SPACING)->EnableWindow(d >= 1);
    GetDlgItem(IDC_CO_STIR_DIA)->EnableWindow(d >= 1);
    m_nStirSpacing = s;
    // The row's current bars are offered in each scheme list, so the shown bars can be picked as a
    // scheme.
    AddUserScheme(m_lstBotScheme, n1b, d1b, n2b, d2b);
    AddUserScheme(m_lstTopScheme, n1t, d1t, n2t, d2t);
    UpdateData(FALSE);
    m_bBusy = false;
}

// Takes the face's as from the design slot of the row; a row without a slot uses the beam's
// m_ProtectAs.
double CBeamComOutputDlg::DesignedAs(int nRow, BOOL bTop) {
    const SectionDesign* pDesign = DesignSlot(nRow);
    return pDesign ? (bTop ? pDesign->m_dTopAs : pDesign->m_dBotAs) : m_pBeam->m_ProtectAs;
}

void CBeamComOutputDlg::TakeBars(SectionResult& record, int nRow, BOOL bTop, const CString& strBars) {
    record.SetBars(bTop, ParseBarIndexes(strBars), DesignedAs(nRow, bTop));
}

// A diameter the table lacks becomes index 0, while the counts are kept as read.
CBarScheme CBeamComOutputDlg::ParseBarIndexes(const CString& strBars) const {
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    ReadBarText(strBars, m_pBeam->m_strMainReinLv, n1, d1, n2, d2);
    const int k1 = BarDiameterIndex(d1), k2 = BarDiameterIndex(d2);
    return CBarScheme{k1 >= 0 ? k1 : 0, k2 >= 0 ? k2 : 0, n1, n2};
}

// The face's init flag is cleared after the base apply. It stays cleared when no scheme is
// selected; otherwise the selected text is shown in the boxes and stored through TakeBars.
void CBeamComOutputDlg::SchemeChanged(BOOL bTop) {
    if (m_bBusy) return;
    SectionResult* pRecord = CurrentRecord();
    if (!pRecord) return;
    ApplySelection();
    (bTop ? pRecord->m_bInitTopBar : pRecord->m_bInitBotBar) = 0;
    CListCtrlEx& list = bTop ? m_lstTopScheme : m_lstBotScheme;
    const int nSelected = list.GetSelectedItem();
    if (nSelected < 0) return;
    const CString X = list.GetItemText(nSelected, 0);
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    ReadBarText(X, m_pBeam->m_strMainReinLv, n1, d1, n2, d2);
    ShowBarBoxes(bTop, n1, d1, n2, d2);
    TakeBars(*pRecord, m_nCurRow, bTop, X);
}

void CBeamComOutputDlg::OnBotSchemeChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    SchemeChanged(FALSE);
}

void CBeamComOutputDlg::OnTopSchemeChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    SchemeChanged(TRUE);
}

// m_bInitStiBar is set back to 1 only when the selected text parses and its diameter is in the
// stirrup table; any earlier return leaves it at 0.
void CBeamComOutputDlg::OnStirrupChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (m_bBusy) return;
    SectionResult* pRecord = CurrentRecord();
    if (!pRecord) return;
    pRecord->m_bInitStiBar = 0;
    ApplySelection();
    const int nSelected = m_lstStirrup.GetSelectedItem();
    if (nSelected < 0) return;
    int d = 0, s = 0;
    if (!ReadStirrupText(m_lstStirrup.GetItemText(nSelected, 0), m_pBeam->m_strHoopReinLv, d, s)) return;
    // The record keeps the diameter's index, as every reader of the results takes it.
    const int nIndex = StirrupDiameterIndex(d);
    if (nIndex < 0) return;
    pRecord->m_bInitStiBar = 1;
    pRecord->StiInt = s;
    pRecord->StiDia = nIndex;
    pRecord->StiGrade = m_pBeam->m_strHoopReinLv;
    // The combo index comes from the dialog's own six choices, while the record stores the stirrup
    // table's index computed above.
    const int nPos = PositionOf(kStirrupChoices, kStirrupChoiceCount, d);
    static_cast<CComboBox*>(GetDlgItem(IDC_CO_STIR_DIA))->SetCurSel(nPos);
    if (nPos >= 0) m_nStirDiaIndex = nPos;
    m_nStirSpacing = s;
    // Writing the spacing box is the page's own change, not the engineer's edit.
    m_bBusy = true;
    UpdateData(FALSE);
    m_bBusy = false;
}

// Needs the row's section and at least one bar in the first group. A scheme that does not fit the
// section at the as the face was designed with is not added.
void CBeamComOutputDlg::AddUserScheme(CListCtrlEx& list, int n1, int d1, int n2, int d2) {
    double b = 0, h = 0;
    if (!m_pBeam->GetRecordSection(m_nCurRow, b, h) || n1 < 1) return;
    // The bars fit the section the design used at the as it designed the face for, as the
    // design's own schemes do.
    const BOOL bTop = &list == &m_lstTopScheme;
    const double as = DesignedAs(m_nCurRow, bTop);
    const CSectionBar bar(static_cast<int>(h), static_cast<int>(b), m_pBeam->m_strConLevel, m_pBeam->m_strMainReinLv,
                          m_pBeam->m_ProtectAs, m_pBeam->m_IntensionCheck, m_pBeam->m_StlIntension);
    const int k1 = BarDiameterIndex(d1), k2 = n2 >= 1 ? BarDiameterIndex(d2) : 0;
    if (k1 < 0 || k2 < 0 || !bar.SchemeFits(CBarScheme{k1, k2, n1, n2 >= 1 ? n2 : 0}, bTop, as)) return;
    const CString X = n2 < 1 ? MakeBarText(m_pBeam->m_strMainReinLv, n1, d1, 0, 0)
                             : MakeBarText(m_pBeam->m_strMainReinLv, n1, d1, n2, d2);
    const CString Y = n2 >= 1 ? MakeBarText(m_pBeam->m_strMainReinLv, n2, d2, n1, d1) : CString("ABC1D3E5F");
    int nFound = -1;
    // Looks for the scheme's text in either group order (X, and Y with the groups swapped when
    // there are two), and selects the first match.
    for (int r = 0; r < list.GetItemCount() && nFound < 0; ++r) {
        const CString strText = list.GetItemText(r, 0);
        if (strText == X || strText == Y) nFound = r;
    }
    if (nFound >= 0) {
        list.SelectItem(nFound);
        list.EnsureVisible(nFound, FALSE);
    }
    // Total bar area in mm². For example, 3 bars of 20 mm and no second group gives π / 4 · 3 ·
    // 400 = 942.48. When it is below the required area in the area box, the method stops after
    // selecting.
    const double C = M_PI / 4 * (n1 * d1 * d1 + (n2 >= 1 ? n2 * d2 * d2 : 0));
    const double A = std::atof(GetEditText(&list == &m_lstBotScheme ? IDC_CO_BOT_AREA : IDC_CO_TOP_AREA));
    if (C < A) return;
    if (nFound < 0) {
        const int nLast = list.GetItemCount() - 1;
        const double F = nLast >= 0 ? std::atof(list.GetItemText(nLast, 1)) : 0;
        CString strArea;
        strArea.Format("%.2f", C);
        // A new row is appended when the list is empty or its last row's area is under 1.25 times
        // the required area; otherwise the last row is overwritten. For example, with A = 900, a
        // last row of 1200 is not under 1125, so it is replaced.
        const int nRow = F < 1.25 * A || nLast < 0 ? nLast + 1 : nLast;
        if (nRow > nLast)
            list.SetItem(nRow, 0, X, -1);
        else
            list.SetItemText(nRow, 0, X);
        list.SetItemText(nRow, 1, strArea);
        list.SelectItem(nRow);
        list.EnsureVisible(nRow, FALSE);
    }
    // The base apply is called directly, and UpdateServiceability follows once, instead of going
    // through this class's ApplySelection, which would run it again.
    CBeamOutputDlg::ApplySelection();
    UpdateServiceability(m_lstSection.GetSelectedItem());
}

// The first count comes from the box index plus one, and the first diameter must be at least 6. A
// second group is read only when the face's layer is two rows.
void CBeamComOutputDlg::BarsChanged(BOOL bTop) {
    SectionResult* pRecord = CurrentRecord();
    if (!pRecord) return;
    CComboBox* pCount1 = static_cast<CComboBox*>(GetDlgItem(bTop ? IDC_CO_TOP_COUNT1 : IDC_CO_BOT_COUNT1));
    CComboBox* pCount2 = static_cast<CComboBox*>(GetDlgItem(bTop ? IDC_CO_TOP_COUNT2 : IDC_CO_BOT_COUNT2));
    if (pCount1->GetCurSel() < 0) return;
    const int n1 = pCount1->GetCurSel() + 1;
    const int d1 = NumberIn(GetComboBoxText(bTop ? IDC_CO_TOP_DIA1 : IDC_CO_BOT_DIA1));
    if (d1 < 6) return;
    double C = M_PI / 4 * n1 * d1 * d1;
    int n2 = 0, d2 = 0;
    if ((bTop ? m_nTopLayer : m_nBotLayer) != 0) {
        if (pCount2->GetCurSel() < 0) return;
        n2 = pCount2->GetCurSel() + 1;
        d2 = NumberIn(GetComboBoxText(bTop ? IDC_CO_TOP_DIA2 : IDC_CO_BOT_DIA2));
        if (d2 < 6) return;
        C += M_PI / 4 * n2 * d2 * d2;
    }
    const double A = std::atof(GetEditText(bTop ? IDC_CO_TOP_AREA : IDC_CO_BOT_AREA));
    // The boxes must give strictly more area than the required area shown; equal or less changes
    // nothing.
    if (!(C > A)) return;
    AddUserScheme(bTop ? m_lstTopScheme : m_lstBotScheme, n1, d1, n2, d2);
    // The bars are read back from the section list after AddUserScheme, whose apply may have
    // rewritten that column.
    TakeBars(*pRecord, m_nCurRow, bTop, m_lstSection.GetItemText(m_nCurRow, bTop ? 2 : 1));
}

void CBeamComOutputDlg::OnBotBarsChanged() { BarsChanged(FALSE); }

void CBeamComOutputDlg::OnTopBarsChanged() { BarsChanged(TRUE); }

void CBeamComOutputDlg::OnStirrupEdited() {
    if (m_bBusy || !m_pBeam) return;
    CComboBox* pDiameter = static_cast<CComboBox*>(GetDlgItem(IDC_CO_STIR_DIA));
    if (pDiameter->GetCurSel() < 0) return;
    const int d = NumberIn(GetComboBoxText(IDC_CO_STIR_DIA));
    const int s = NumberIn(GetEditText(IDC_CO_STIR_SPACING));
    // Stirrups one can build, within 10.2.10's spacing and 10.2.11's diameter for the span.
    int nMaxSpacing = 0, nMinDiameter = 0;
    // Stirrups are edited only on odd (mid-span) rows that belong to an existing span; the bounds
    // come from that span.
    if (m_nCurRow < 0 || m_nCurRow % 2 == 0 || m_nCurRow / 2 >= SpanCount()) return;
    m_pBeam->GetStirrupBounds(m_nCurRow / 2, nMaxSpacing, nMinDiameter);
    // The spacing must lie between 50 and the span's largest spacing, and the diameter must be at
    // least the span's smallest diameter.
    if (d < nMinDiameter || s < 50 || s > nMaxSpacing) return;
    // π / 2 · d² is twice one bar's area π · d² / 4, taken per s mm and scaled to 1000 mm. For
    // example, d = 8 and s = 200 give 64 · 1.5708 / 200 · 1000 = 502.65.
    const double A = d * d * 1.5707963267948966 / s * 1000;
    const int Q = static_cast<int>(std::atof(GetEditText(IDC_CO_STIR_AREA)));
    const CString X = MakeStirrupText(m_pBeam->m_strHoopReinLv, d, s);
    // A stirrup already listed is only selected, with no area test.
    for (int r = 0; r < m_lstStirrup.GetItemCount(); ++r)
        if (m_lstStirrup.GetItemText(r, 0) == X) {
            m_lstStirrup.SelectItem(r);
            m_lstStirrup.EnsureVisible(r, FALSE);
            UpdateServiceability(m_lstSection.GetSelectedItem());
            return;
        }
    // A new stirrup needs at least 1.15 times the required area; for Q = 400 that is 460. The
    // append-or-replace step below uses the same 1.15 factor on the last row.
    if (A < 1.15 * Q) return;
    const int nLast = m_lstStirrup.GetItemCount() - 1;
    const double F = nLast >= 0 ? std::atof(m_lstStirrup.GetItemText(nLast, 1)) : 0;
    CString strArea;
    strArea.Format("%.2f", A);
    const int nRow = F < 1.15 * Q || nLast < 0 ? nLast + 1 : nLast;
    if (nRow > nLast)
        m_lstStirrup.SetItem(nRow, 0, X, -1);
    else
        m_lstStirrup.SetItemText(nRow, 0, X);
    m_lstStirrup.SetItemText(nRow, 1, strArea);
    m_lstStirrup.SelectItem(nRow);
    m_lstStirrup.EnsureVisible(nRow, FALSE);
    CBeamOutputDlg::ApplySelection();
    UpdateServiceability(m_lstSection.GetSelectedItem());
}

// m_bBusy is set for the whole change, so the radio, box and list updates it makes do not re-enter
// the handlers. Choosing the current layer, or having no valid row, changes nothing.
void CBeamComOutputDlg::LayerChanged(BOOL bTop, int nLayer) {
    if (m_bBusy) return;
    m_bBusy = true;
    int& nCurrent = bTop ? m_nTopLayer : m_nBotLayer;
    if (nLayer == nCurrent || m_nCurRow < 0 || m_nCurRow >= m_RowChoices.GetSize()) {
        if (m_nCurRow < 0) ReportAssert("BeamComOutput", bTop ? 1743 : 1583);
        m_bBusy = false;
        return;
    }
    nCurrent = nLayer;
    (bTop ? m_RowChoices[m_nCurRow].m_nTopLayer : m_RowChoices[m_nCurRow].m_nBotLayer) = nLayer;
    GetDlgItem(bTop ? IDC_CO_TOP_COUNT2 : IDC_CO_BOT_COUNT2)->EnableWindow(nLayer == 1);
    GetDlgItem(bTop ? IDC_CO_TOP_DIA2 : IDC_CO_BOT_DIA2)->EnableWindow(nLayer == 1);
    RedesignSection();
    const CString X = m_lstSection.GetItemText(m_nCurRow, bTop ? 2 : 1);
    const BOOL bTwoGroups = X.Find('+') >= 0;
    // Boxes and schemes are refreshed from the redesigned text only when its group count matches
    // the chosen layer: a '+' for two rows, none for one row.
    if (bTwoGroups == (nLayer == 1)) {
        int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
        ReadBarText(X, m_pBeam->m_strMainReinLv, n1, d1, n2, d2);
        ShowBarBoxes(bTop, n1, d1, n2, d2);
        GetDlgItem(bTop ? IDC_CO_TOP_COUNT1 : IDC_CO_BOT_COUNT1)->EnableWindow(TRUE);
        GetDlgItem(bTop ? IDC_CO_TOP_DIA1 : IDC_CO_BOT_DIA1)->EnableWindow(TRUE);
        GetDlgItem(bTop ? IDC_CO_TOP_COUNT2 : IDC_CO_BOT_COUNT2)->EnableWindow(n2 >= 1);
        GetDlgItem(bTop ? IDC_CO_TOP_DIA2 : IDC_CO_BOT_DIA2)->EnableWindow(n2 >= 1);
        AddUserScheme(bTop ? m_lstTopScheme : m_lstBotScheme, n1, d1, n2, d2);
        UpdateData(FALSE);
    }
    m_bBusy = false;
}

void CBeamComOutputDlg::OnBotLayer(UINT nID) { LayerChanged(FALSE, nID == IDC_CO_BOT_TWO_ROWS ? 1 : 0); }

void CBeamComOutputDlg::OnTopLayer(UINT nID) { LayerChanged(TRUE, nID == IDC_CO_TOP_TWO_ROWS ? 1 : 0); }

// Redesigns the current row into m_pSpareDesign, so the row's own design slot is only read. A row
// without a slot leaves everything unchanged.
void CBeamComOutputDlg::RedesignSection() {
    if (!m_pSpareDesign) {
        ReportAssert("BeamComOutput", 241);
        return;
    }
    const SectionDesign* pDesign = DesignSlot(m_nCurRow);
    if (!pDesign) return;
    m_pSpareDesign->m_BotList.RemoveAll();
    m_pSpareDesign->m_TopList.RemoveAll();
    m_bRedesigned = 1;
    // The design moments of the calculation, its factors applied.
    const double M1 = pDesign->m_dSagging, M2 = pDesign->m_dHogging;
    double b = 0, h = 0;
    m_pBeam->GetRecordSection(m_nCurRow, b, h);
    CSectionBar bar(static_cast<int>(h), static_cast<int>(b), m_pBeam->m_strConLevel, m_pBeam->m_strMainReinLv,
                    m_pBeam->m_ProtectAs, m_pBeam->m_IntensionCheck, m_pBeam->m_StlIntension);
    bar.SetMinimumSection(m_pBeam->GetRecordMinimumSection(m_nCurRow));
    bar.DesignWithRows(*m_pSpareDesign, M1, M2, m_nBotLayer == 0, m_nTopLayer == 0);
    // The scheme lists and group captions are cleared before ShowSectionDesign fills them from the
    // spare design, and only then is the design committed.
    m_lstBotScheme.DeleteAllItems();
    m_lstTopScheme.DeleteAllItems();
    m_strBotCaption = "下钢筋方案:";
    m_strTopCaption = "上钢筋方案:";
    ShowSectionDesign(m_pSpareDesign);
    UpdateGroupCaptions(m_nCurRow);
    CommitSectionDesign();
    UpdateData(FALSE);
}

// After the base applies the chosen schemes, the selected row's bars go into its record and the
// serviceability columns are redone.
void CBeamComOutputDlg::ApplySelection() {
    CBeamOutputDlg::ApplySelection();
    UpdateServiceability(m_lstSection.GetSelectedItem());
}

void CBeamComOutputDlg::OnApply() { ApplySelection(); }

// An empty bar text clears that face's init flag; otherwise the text's bars are stored. The
// beam-wide check then runs, and every row's columns are rewritten, not only nRow's.
void CBeamComOutputDlg::UpdateServiceability(int nRow) {
    if (!HasRecord(nRow)) return;
    SectionResult& record = m_pBeam->m_ResultArr[nRow];
    for (BOOL bTop : {FALSE, TRUE}) {
        const CString strBars = m_lstSection.GetItemText(nRow, bTop ? 2 : 1);
        if (strBars.IsEmpty())
            (bTop ? record.m_bInitTopBar : record.m_bInitBotBar) = 0;
        else
            TakeBars(record, nRow, bTop, strBars);
    }
    m_pBeam->CheckServiceability();
    for (int r = 0; r < m_lstSection.GetItemCount(); ++r) ShowServiceability(r);
}

void CBeamComOutputDlg::OnDrawSection() { DrawSection(); }
