/*
 * Result page of the beam stair: it lists the candidate bar schemes the parameter object worked
 * out for each bar, and lets the engineer take a row or set the diameter and the count or spacing
 * in the combo boxes. kBars ties each bar to its list, its two combos and the static that shows
 * its provided area, so one set of handlers serves all six bars. SetData must run first: it builds
 * the candidates when no bars were chosen, fills the lists and takes the working copy m_copy. Bars
 * ①, ②, ⑤ and ⑥ of the copy follow each change, so the four serviceability verdicts are worked out
 * again and painted red when they fail. GetData writes the combos back into the parameters, and
 * CheckData turns bar spacing, shortfalls and cover into warnings.
 */
#include "stair/BeamStairResultDlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/Numbers.h"
#include "mfc/gdi/GdiApi.h"
#include "mfc/stdctrl/ComboBox.h"
#include "mfc/user/DataExchange.h"
#include "stair/StairBarNotation.h"
#include "stair/StairBoardParam.h"

// The controls of one bar: its candidate list, its two scheme lists and its actual-area static.
struct BeamStairBarControls {
    // The kind decides a row's text, the way ParseRow reads it back (codes 0, 1, 2) and the area
    // formula: a count of beam bars, two-leg stirrups by spacing, or slab bars by spacing over the
    // tread strip.
    enum Kind { Beam, Stirrup, Slab };
    // nSecond is the count combo of a beam bar and the spacing combo otherwise; bars ① and ④ share
    // IDC_BS_LIST1 and IDC_BS_HAVE1.
    UINT nList, nDia, nSecond, nHave;
    Kind kind;
    int nScheme;  // 1 to 6: the copy's scheme it sets (RecheckScheme)
};

namespace {

// kVerdictIDs[i] is always read together with m_bPass[i], so this order has to follow the verdict
// indices UpdateVerdicts fills: beam deflection, beam crack, slab deflection, slab crack.
const UINT kVerdictIDs[4] = {IDC_BS_BEAM_DEFLECTION, IDC_BS_BEAM_CRACK, IDC_BS_SLAB_DEFLECTION, IDC_BS_SLAB_CRACK};
// Shown on all four verdicts when the parameters turn the serviceability checks off.
const char kNotCalculated[] = "不计算";

const char* BeamLetter(const CString& strGrade) {
    // The letter between count and diameter in a beam row: HPB235 gives d, HRB335 gives D, any
    // other grade f; ParseRow accepts any letters there.
    return strGrade == "HPB235" ? "d" : (strGrade == "HRB335" ? "D" : "f");
}

// A row's first column read back: count and diameter of a beam bar, diameter and spacing otherwise.
BOOL ParseRow(const CString& strText, int nKind, int& nFirst, int& nSecond) {
    // The outputs are written only on a full parse, so a caller's zeros survive a row that does
    // not match.
    int a = 0, c = 0;
    char letter[8] = {};
    if (nKind == 0) {
        // A beam row "3D20" reads a = 3 and c = 20, so nFirst is 20 and nSecond 3; %7[ keeps the
        // letters within letter[8].
        if (std::sscanf(strText, "%d%7[a-zA-Z]%d", &a, letter, &c) != 3) return FALSE;
        nFirst = c;   // diameter
        nSecond = a;  // count
        return TRUE;
    }
    const char* p = strText;
    // A stirrup row "2d8@200" drops its leading 2d and reads 8 and 200.
    if (nKind == 1 && std::strncmp(p, "2d", 2) == 0) p += 2;
    // A slab row "d8@200" drops its leading d.
    if (nKind == 2 && *p == 'd') p += 1;
    if (std::sscanf(p, "%d@%d", &a, &c) != 2) return FALSE;
    nFirst = a;
    nSecond = c;
    return TRUE;
}

}  // namespace

// Entries run in scheme order 1 to 6, which GetData relies on when it pairs kBars[i] with bar i +
// 1; bar ④ reuses bar ①'s list and static, so a row of that list sets both. Scheme 7 has no
// controls and follows ⑥.
static const BeamStairBarControls kBars[] = {
    {IDC_BS_LIST1, IDC_BS_DIA1, IDC_BS_NUM1, IDC_BS_HAVE1, BeamStairBarControls::Beam, 1},
    {IDC_BS_LIST2, IDC_BS_DIA2, IDC_BS_NUM2, IDC_BS_HAVE2, BeamStairBarControls::Beam, 2},
    {IDC_BS_LIST3, IDC_BS_DIA3, IDC_BS_SPACE3, IDC_BS_HAVE3, BeamStairBarControls::Stirrup, 3},
    {IDC_BS_LIST1, IDC_BS_DIA4, IDC_BS_NUM4, IDC_BS_HAVE1, BeamStairBarControls::Beam, 4},
    {IDC_BS_LIST5, IDC_BS_DIA5, IDC_BS_NUM5, IDC_BS_HAVE5, BeamStairBarControls::Beam, 5},
    {IDC_BS_LIST67, IDC_BS_DIA67, IDC_BS_SPACE67, IDC_BS_HAVE67, BeamStairBarControls::Slab, 6},
};

IMPLEMENT_DYNAMIC(CBeamStairResultDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CBeamStairResultDlg, CCaltPageDlg)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_BS_DIA1, IDC_BS_SPACE67, OnSelChangeScheme)
    ON_NOTIFY_RANGE(LVN_ITEMCHANGED, IDC_BS_LIST67, IDC_BS_LIST5, OnListChanged)
    ON_NOTIFY_RANGE(NM_CLICK, IDC_BS_LIST67, IDC_BS_LIST5, OnListChanged)
    ON_WM_CTLCOLOR()
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CBeamStairResultDlg::CBeamStairResultDlg(CWnd* pParent)
    : CCaltPageDlg(IDD, pParent), m_bSchemeChosen(0), m_dSlope(0) {
    // All verdicts start as passed, so no static is painted red before a check has run.
    for (int& bPass : m_bPass) bPass = 1;
    m_ctrlSlide.SetBeSelectable(FALSE);
}

CBeamStairResultDlg::~CBeamStairResultDlg() = default;

void CBeamStairResultDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    for (int i = 0; i < VerdictCount; i++) DDX_Control(pDX, kVerdictIDs[i], m_ctrlVerdicts[i]);
    DDX_Control(pDX, IDC_BS_LIST2, m_list2);
    DDX_Control(pDX, IDC_BS_LIST5, m_list5);
    DDX_Control(pDX, IDC_BS_LIST3, m_list3);
    DDX_Control(pDX, IDC_BS_LIST1, m_list1);
    DDX_Control(pDX, IDC_BS_LIST67, m_list67);
    DDX_Control(pDX, IDC_BS_SLIDE, m_ctrlSlide);
}

BOOL CBeamStairResultDlg::OnInitDialog() {
    CCaltPageDlg::OnInitDialog();
    for (const BarControls& bar : kBars) {
        CComboBox* pDia = static_cast<CComboBox*>(GetDlgItem(bar.nDia));
        CComboBox* pSecond = static_cast<CComboBox*>(GetDlgItem(bar.nSecond));
        // A missing combo is skipped, and one that already holds items is not filled a second time
        // when the page initialises again.
        if (!pDia || !pSecond || pDia->GetCount() > 0) continue;
        CString strItem;
        for (int d : g_nStairDiameters) {
            strItem.Format("%d", d);
            pDia->AddString(strItem);
        }
        const BOOL bCount = bar.kind == BarControls::Beam;
        // Beam bars offer counts 2 to 8; stirrups and slab bars offer spacings of 40 to 300 mm in
        // steps of 10, which is 27 values.
        for (int v = bCount ? 2 : 40; v <= (bCount ? 8 : 300); v += bCount ? 1 : 10) {
            strItem.Format("%d", v);
            pSecond->AddString(strItem);
        }
    }
    // Every list gets a scheme column and an area column; the stirrups' area column holds Asv/s.
    for (CListCtrlEx* pList : {&m_list1, &m_list2, &m_list5, &m_list3, &m_list67}) {
        pList->SetFullRowSel(TRUE);
        pList->InsertColumn(" 方案 ", 0, -1, 15, 0);
        pList->InsertColumn(pList == &m_list3 ? "实配Asv/s" : "实际面积", 1, -1, 15, 0);
    }
    return TRUE;
}

CListCtrlEx* CBeamStairResultDlg::List(UINT nListID) {
    switch (nListID) {
    case IDC_BS_LIST1: return &m_list1;
    case IDC_BS_LIST2: return &m_list2;
    case IDC_BS_LIST5: return &m_list5;
    case IDC_BS_LIST3: return &m_list3;
    case IDC_BS_LIST67: return &m_list67;
    // Any other ID gives NULL, which every caller checks.
    default: return NULL;
    }
}

const CBeamStairResultDlg::BarControls* CBeamStairResultDlg::BarOfList(UINT nListID, int nNth) {
    for (const BarControls& bar : kBars)
        if (bar.nList == nListID && nNth-- == 0) return &bar;
    return NULL;
}

void CBeamStairResultDlg::EnableControl(UINT nID, BOOL bEnable) {
    if (CWnd* pWnd = GetDlgItem(nID)) pWnd->EnableWindow(bEnable);
}

void CBeamStairResultDlg::SelectNumber(UINT nID, int nValue) {
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(nID));
    if (!pCombo) return;
    for (int i = 0; i < pCombo->GetCount(); i++) {
        CString strItem;
        pCombo->GetLBText(i, strItem);
        // Items are matched by value rather than by text; with no match the selection stays as it
        // was.
        if (std::atoi(strItem) == nValue) {
            pCombo->SetCurSel(i);
            return;
        }
    }
}

// Empty or non-numeric text gives 0, which the area formulas and CheckData's zero-area test take
// as no bars.
int CBeamStairResultDlg::ComboNumber(UINT nID) const { return std::atoi(GetComboBoxText(nID)); }

void CBeamStairResultDlg::ShowScheme(UINT nDiaID, UINT nSecondID, int nDia, int nSecond) {
    SetComboBoxText(nDiaID, nDia);
    SetComboBoxText(nSecondID, nSecond);
}

void CBeamStairResultDlg::FillLists(const CBeamStairParam& p) {
    const struct {
        CListCtrlEx* pList;
        const BarScheme* pSchemes;
        const double* pAreas;
        int nCount;
        int nKind;
    } lists[] = {
        {&m_list67, p.TDBScheme, p.TDBSchemeAs, p.nTDBSchemeNum, BarControls::Slab},
        {&m_list1, p.XLScheme, p.XLSchemeAs, p.nXLSchemeNum, BarControls::Beam},
        {&m_list2, p.LZHZScheme, p.LZHZSchemeAs, p.nLZHZSchemeNum, BarControls::Beam},
        {&m_list5, p.RZHZScheme, p.RZHZSchemeAs, p.nRZHZSchemeNum, BarControls::Beam},
        {&m_list3, p.XLGJScheme, p.XLGJSchemeAsv, p.nXLGJSchemeNum, BarControls::Stirrup},
    };
    for (const auto& l : lists) {
        l.pList->DeleteAllItems();
        // A count above MaxSchemes shows only the first 50 rows.
        for (int i = 0; i < l.nCount && i < CBeamStairParam::MaxSchemes; i++) {
            CString strScheme, strArea;
            const BarScheme& s = l.pSchemes[i];
            // Rows are written in the forms ParseRow reads back: 3D20 for three HRB335 bars of 20,
            // 2d8@200 for stirrups, d8@200 for slab bars.
            if (l.nKind == BarControls::Beam)
                strScheme.Format("%d%s%d", s.Int, BeamLetter(p.strSteelLevel), s.Dia);
            else if (l.nKind == BarControls::Stirrup)
                strScheme.Format("2d%d@%d", s.Dia, s.Int);
            else
                strScheme.Format("d%d@%d", s.Dia, s.Int);
            // Areas are listed with two decimals; ApplyRow rounds all but the stirrups' to whole
            // mm² when it shows one.
            strArea.Format("%.2f", l.pAreas[i]);
            l.pList->SetItem(i, 0, strScheme, -1);
            l.pList->SetItem(i, 1, strArea, -1);
        }
    }
}

void CBeamStairResultDlg::SetData(CVuskParam* pParam) {
    CBeamStairParam* p = static_cast<CBeamStairParam*>(pParam);
    if (!p) return;
    // √(b² + h²) equals b/cosα, the tread strip's width (335.41 mm with the defaults), which the
    // slab bars' area on this page is spread over.
    m_dSlope = std::sqrt(p->b * p->b + p->h * p->h);
    // Bars the engineer already chose are shown as stored; otherwise the candidate tables are
    // built anew from the current required areas.
    if (p->bSchemeChosen) {
        ShowScheme(IDC_BS_DIA1, IDC_BS_NUM1, p->shpbar1_Dia, p->shpbar1_Int);
        ShowScheme(IDC_BS_DIA2, IDC_BS_NUM2, p->shpbar2_Dia, p->shpbar2_Int);
        ShowScheme(IDC_BS_DIA3, IDC_BS_SPACE3, p->shpbar3_Dia, p->shpbar3_Int);
        ShowScheme(IDC_BS_DIA4, IDC_BS_NUM4, p->shpbar4_Dia, p->shpbar4_Int);
        ShowScheme(IDC_BS_DIA5, IDC_BS_NUM5, p->shpbar5_Dia, p->shpbar5_Int);
        // The slab combos show scheme ⑦, which GetData keeps equal to ⑥.
        ShowScheme(IDC_BS_DIA67, IDC_BS_SPACE67, p->shpbar7_Dia, p->shpbar7_Int);
    } else {
        p->MakeMidSchemes();
        p->MakeSupportSchemes(0);
        p->MakeSupportSchemes(1);
        p->MakeStirrupSchemes();
        p->MakeSlabSchemes();
    }
    // The copy is taken after the candidates are made; RecheckScheme changes only the copy, so the
    // parameters themselves change only through GetData.
    m_copy = *p;
    m_bSchemeChosen = p->bSchemeChosen;
    FillLists(*p);

    // Verdicts are worked out on the copy only while its checks are on.
    if (p->m_bIsCalRAL) {
        UpdateVerdicts();
    } else {
        for (int i = 0; i < VerdictCount; i++) SetDlgItemText(kVerdictIDs[i], kNotCalculated);
    }

    // Bars ④ lie on the upper platform of shapes C and D; bars ⑤ over the lower support of every
    // shape, as the reports and the drawing print them.
    const int nShape = p->nStairType;
    const BOOL bBar4 = nShape == BEAM_STAIR_C || nShape == BEAM_STAIR_D;
    EnableControl(IDC_BS_DIA4, bBar4);
    EnableControl(IDC_BS_NUM4, bBar4);
    EnableControl(IDC_BS_DIA5, TRUE);
    EnableControl(IDC_BS_NUM5, TRUE);
    EnableControl(IDC_BS_LIST5, TRUE);
    // Shape D, for example, gives the slide BEAMSTAIRD_X.
    m_ctrlSlide.ShowSlide(StairSlideLibrary(), BeamStairSlideName(nShape, "X"));

    SetDlgItemText(IDC_BS_NEED1, ftosp(p->XLSteelAs, 2, 0, 0));
    SetDlgItemText(IDC_BS_NEED2, ftosp(p->LXLZHZSteelAs, 2, 0, 0));
    SetDlgItemText(IDC_BS_NEED3, ftosp(p->XLGJSteelAs, 2, 0, 0));
    SetDlgItemText(IDC_BS_NEED5, ftosp(p->RXLZHZSteelAs, 2, 0, 0));
    SetDlgItemText(IDC_BS_NEED67, ftosp(p->TDBSteelAs, 2, 0, 0));

    // With no chosen bars, the first row of each list is applied, which selects its combos, shows
    // its area and rechecks the copy.
    if (!p->bSchemeChosen) {
        for (const BarControls& bar : kBars) ApplyRow(bar, 0);
        // Where shpbar1_Dia holds a value, the combos are set again from the first candidate of
        // each table, bar ④ taking bar ①'s.
        if (p->shpbar1_Dia != 0) {
            ShowScheme(IDC_BS_DIA1, IDC_BS_NUM1, p->XLScheme[0].Dia, p->XLScheme[0].Int);
            ShowScheme(IDC_BS_DIA4, IDC_BS_NUM4, p->XLScheme[0].Dia, p->XLScheme[0].Int);
            ShowScheme(IDC_BS_DIA2, IDC_BS_NUM2, p->LZHZScheme[0].Dia, p->LZHZScheme[0].Int);
            ShowScheme(IDC_BS_DIA3, IDC_BS_SPACE3, p->XLGJScheme[0].Dia, p->XLGJScheme[0].Int);
            ShowScheme(IDC_BS_DIA5, IDC_BS_NUM5, p->RZHZScheme[0].Dia, p->RZHZScheme[0].Int);
            ShowScheme(IDC_BS_DIA67, IDC_BS_SPACE67, p->TDBScheme[0].Dia, p->TDBScheme[0].Int);
        }
    } else {
        // Chosen bars show the provided areas of the stored schemes, the stirrups' with two
        // decimals.
        CString strText;
        strText.Format("%.0f", p->SchemeArea(1));
        SetDlgItemText(IDC_BS_HAVE1, strText);
        strText.Format("%.0f", p->SchemeArea(2));
        SetDlgItemText(IDC_BS_HAVE2, strText);
        strText.Format("%.2f", p->SchemeArea(3));
        SetDlgItemText(IDC_BS_HAVE3, strText);
        strText.Format("%.0f", p->SchemeArea(5));
        SetDlgItemText(IDC_BS_HAVE5, strText);
        const double d7 = p->shpbar7_Dia;
        // The slab static spreads scheme ⑦ over m_dSlope, the same width SchemeArea(7) takes; a
        // zero spacing shows 0.
        strText.Format("%.0f", p->shpbar7_Int > 0 ? M_PI / 4 * d7 * d7 * m_dSlope / p->shpbar7_Int : 0.0);
        SetDlgItemText(IDC_BS_HAVE67, strText);
    }
}

void CBeamStairResultDlg::GetData(CVuskParam* pParam) {
    CBeamStairParam* p = static_cast<CBeamStairParam*>(pParam);
    // Without a window the combos were never created, and reading them would set every bar to 0.
    if (!p || !m_hWnd) return;
    int* const pTargets[6][2] = {{&p->shpbar1_Dia, &p->shpbar1_Int}, {&p->shpbar2_Dia, &p->shpbar2_Int},
                                 {&p->shpbar3_Dia, &p->shpbar3_Int}, {&p->shpbar4_Dia, &p->shpbar4_Int},
                                 {&p->shpbar5_Dia, &p->shpbar5_Int}, {&p->shpbar6_Dia, &p->shpbar6_Int}};
    for (int i = 0; i < 6; i++) {
        // Each bar's diameter and its count or spacing go into the member pair on the same row of
        // pTargets.
        TakeExchanged(kBars[i].nDia, *pTargets[i][0], ComboNumber(kBars[i].nDia));
        TakeExchanged(kBars[i].nSecond, *pTargets[i][1], ComboNumber(kBars[i].nSecond));
    }
    // Scheme ⑦ has no controls of its own and repeats ⑥.
    p->shpbar7_Dia = p->shpbar6_Dia;
    p->shpbar7_Int = p->shpbar6_Int;
    p->bSchemeChosen = m_bSchemeChosen;
    // The re-checked deflection goes back with its verdict, so that the reports agree.
    p->XLKZHWY = m_copy.XLKZHWY;
    p->bPassed = m_copy.bPassed;
}

void CBeamStairResultDlg::UpdateVerdicts() {
    // The strip, l1 and the material values are set first, since CheckStairBeam works from them.
    m_copy.SetStripAndMaterials();
    m_copy.CheckStairBeam();
    m_bPass[BeamDeflection] = m_copy.bPassed;
    m_bPass[BeamCrack] = m_copy.m_bBeamCrackOK;
    // Called with no report, the slab checks' return values are taken as their verdicts.
    m_bPass[SlabDeflection] = m_copy.CalSlabFlexibility(NULL);
    m_bPass[SlabCrack] = m_copy.CalSlabCrackWidth(NULL);
    for (int i = 0; i < VerdictCount; i++) {
        EnableControl(kVerdictIDs[i], TRUE);
        SetDlgItemText(kVerdictIDs[i], m_bPass[i] ? "通过" : "未通过");
        // Invalidate makes the static repaint, so OnCtlColor chooses its red or its default colour
        // anew.
        if (CWnd* pWnd = GetDlgItem(kVerdictIDs[i])) pWnd->Invalidate();
    }
}

void CBeamStairResultDlg::ApplyRow(const BarControls& bar, int nRow) {
    CListCtrlEx* pList = List(bar.nList);
    // A missing list or a row beyond its items is ignored, so applying row 0 to an empty list
    // changes nothing.
    if (!pList || nRow < 0 || nRow >= pList->GetItemCount()) return;
    const int nKind = bar.kind == BarControls::Beam ? 0 : (bar.kind == BarControls::Stirrup ? 1 : 2);
    int nDia = 0, nSecond = 0;
    // A row that does not parse leaves the combos, the static and the copy as they were.
    if (!ParseRow(pList->GetItemText(nRow, 0), nKind, nDia, nSecond)) return;
    SelectNumber(bar.nDia, nDia);
    SelectNumber(bar.nSecond, nSecond);
    const CString strArea = pList->GetItemText(nRow, 1);
    CString strShown = strArea;
    // Beam and slab areas drop their decimals, so "942.48" shows as 942; stirrup areas keep the
    // list's text.
    if (bar.kind != BarControls::Stirrup) strShown.Format("%.0f", std::atof(strArea));
    SetDlgItemText(bar.nHave, strShown);
    RecheckScheme(bar.nScheme, nDia, nSecond);
}

void CBeamStairResultDlg::RecheckScheme(int nScheme, int nDia, int nSecond) {
    // With the checks off nothing is recomputed, and the copy's bars stay as SetData took them.
    if (!m_copy.m_bIsCalRAL) return;
    int* pDia = NULL;
    int* pSecond = NULL;
    // Only ①, ②, ⑤ and ⑥ enter the checks, so the stirrups ③ and bars ④ return without
    // recomputing.
    switch (nScheme) {
    case 1: pDia = &m_copy.shpbar1_Dia, pSecond = &m_copy.shpbar1_Int; break;
    case 2: pDia = &m_copy.shpbar2_Dia, pSecond = &m_copy.shpbar2_Int; break;
    case 5: pDia = &m_copy.shpbar5_Dia, pSecond = &m_copy.shpbar5_Int; break;
    case 6: pDia = &m_copy.shpbar6_Dia, pSecond = &m_copy.shpbar6_Int; break;
    default: return;
    }
    *pDia = nDia;
    *pSecond = nSecond;
    UpdateVerdicts();
}

void CBeamStairResultDlg::SelectMatchingRow(UINT nListID, int nDia, int nSecond) {
    CListCtrlEx* pList = List(nListID);
    // The first bar of the list gives the row format; bars ① and ④ of IDC_BS_LIST1 are both beam
    // bars, so either would give the same one.
    const BarControls* pBar = BarOfList(nListID, 0);
    if (!pList || !pBar) return;
    const int nKind = pBar->kind == BarControls::Beam ? 0 : (pBar->kind == BarControls::Stirrup ? 1 : 2);
    for (int i = 0; i < pList->GetItemCount(); i++) {
        int d = 0, s = 0;
        if (ParseRow(pList->GetItemText(i, 0), nKind, d, s) && d == nDia && s == nSecond) {
            pList->SelectItem(i);
            return;
        }
    }
    const int nSelected = pList->GetSelectedItem();
    // When no row matches the combos, the selection is cleared so the list does not show a scheme
    // other than the one chosen.
    if (nSelected >= 0) pList->SetItemState(nSelected, 0, LVIS_SELECTED | LVIS_FOCUSED);
}

void CBeamStairResultDlg::OnSelChangeScheme(UINT nID) {
    const BarControls* pBar = NULL;
    // The bar whose diameter combo or second combo sent the change; no two bars share a combo.
    for (const BarControls& bar : kBars)
        if (bar.nDia == nID || bar.nSecond == nID) pBar = &bar;
    // Bar ④ takes what the engineer selects without further effect.
    if (!pBar || pBar->nScheme == 4) return;
    const int nDia = ComboNumber(pBar->nDia), nSecond = ComboNumber(pBar->nSecond);
    // Marks the bars as chosen, so that GetData stores the flag and SetData later shows the combos
    // as stored.
    m_bSchemeChosen = 1;
    CString strText;
    switch (pBar->kind) {
    case BarControls::Beam:
        // Three bars of 20: π/4·400·3 ≈ 942 mm².
        strText.Format("%.0f", M_PI / 4 * nDia * nDia * nSecond);
        break;
    case BarControls::Stirrup:
        // Diameter 8 at 200: π/2·64/200 = 0.50; a spacing of 0 shows 0.00.
        strText.Format("%.2f", nSecond > 0 ? M_PI / 2 * nDia * nDia / nSecond : 0.0);
        break;
    case BarControls::Slab:
        // Diameter 8 at 200 over the default width of 335.41 mm gives about 84 mm².
        strText.Format("%.0f", nSecond > 0 ? M_PI / 4 * nDia * nDia * m_dSlope / nSecond : 0.0);
        break;
    }
    SetDlgItemText(pBar->nHave, strText);
    // The list's selection follows without applying its row again.
    const int bChosen = m_bSchemeChosen;
    SelectMatchingRow(pBar->nList, nDia, nSecond);
    m_bSchemeChosen = bChosen;
    // Written again after the selection, which may have applied a row and shown that row's area
    // instead.
    SetDlgItemText(pBar->nHave, strText);
    RecheckScheme(pBar->nScheme, nDia, nSecond);
}

void CBeamStairResultDlg::OnListChanged(UINT nID, NMHDR*, LRESULT* pResult) {
    if (pResult) *pResult = 0;
    CListCtrlEx* pList = List(nID);
    if (!pList) return;
    const int nRow = pList->GetSelectedItem();
    // A notification with nothing selected, such as a click on empty space, changes nothing.
    if (nRow < 0) return;
    // Applies the row to every bar of the list, for IDC_BS_LIST1 bar ① and then bar ④; BarOfList's
    // NULL ends the loop.
    for (int n = 0; const BarControls* pBar = BarOfList(nID, n); n++) ApplyRow(*pBar, nRow);
}

HBRUSH CBeamStairResultDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const UINT nID = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (nCtlColor == CTLCOLOR_STATIC) {
        for (int i = 0; i < VerdictCount; i++) {
            // Only a failing verdict's static is painted red on the light-grey stock brush, which
            // as a stock object is not freed.
            if (kVerdictIDs[i] == nID && !m_bPass[i]) {
                pDC->SetTextColor(RGB(255, 0, 0));
                pDC->SetBkMode(TRANSPARENT);
                return static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
            }
        }
    }
    return CCaltPageDlg::OnCtlColor(pDC, pWnd, nCtlColor);
}

BOOL CBeamStairResultDlg::CheckData(CVuskParam* pParam, CStringArray& arrWarnings, CStringArray&) {
    CBeamStairParam* p = static_cast<CBeamStairParam*>(pParam);
    // Without a window there are no combos to read, and the page raises no warnings.
    if (!p || !m_hWnd) return TRUE;
    // The clear spacing of n bars of d in the stair beam's width within their side cover; a single bar
    // has none to keep.
    auto spacing = [p](int d, int n) { return n > 1 ? (p->b3 - 2 * p->BeamSideCover(d) - n * d) / (n - 1) : -1.0; };
    const int d1 = ComboNumber(IDC_BS_DIA1), n1 = ComboNumber(IDC_BS_NUM1);
    const int d2 = ComboNumber(IDC_BS_DIA2), n2 = ComboNumber(IDC_BS_NUM2);
    const int d4 = ComboNumber(IDC_BS_DIA4), n4 = ComboNumber(IDC_BS_NUM4);
    const int d5 = ComboNumber(IDC_BS_DIA5), n5 = ComboNumber(IDC_BS_NUM5);
    // Bars ④ and ⑤ are tested only while their diameter combo is enabled.
    const CWnd* pDia4 = GetDlgItem(IDC_BS_DIA4);
    const CWnd* pDia5 = GetDlgItem(IDC_BS_DIA5);
    // With b3 = 200, three bars of 20 and a side cover C, the clear spacing is (200 − 2C − 60)/2 =
    // 70 − C.
    const double s1 = spacing(d1, n1), s2 = spacing(d2, n2), s4 = spacing(d4, n4), s5 = spacing(d5, n5);
    const struct {
        bool bFails;
        const char* pszMessage;
    } tests[] = {
        {M_PI / 4 * d1 * d1 * n1 == 0, "钢筋1无配筋!"},
        {s1 < 25 || s1 < d1, "钢筋1间距应大于25及d, 请增加b3或减少钢筋根数。"},
        {pDia4 && pDia4->IsWindowEnabled() && (s4 < 25 || s4 < d4), "钢筋4间距应大于25及d, 请增加b3或减少钢筋根数。"},
        {s2 < 30 || s2 < 1.5 * d2, "钢筋2间距应大于30及1.5*d, 请增加b3或减少钢筋根数。"},
        {pDia5 && pDia5->IsWindowEnabled() && (s5 < 30 || s5 < 1.5 * d5),
         "钢筋5间距应大于30及1.5*d, 请增加b3或减少钢筋根数。"},
    };
    // Every failing test is told: answered 否, none of them is left unsaid behind the first.
    const int nBefore = arrWarnings.GetSize();
    for (const auto& test : tests) {
        if (test.bFails) arrWarnings.Add(test.pszMessage);
    }
    // These two tests read the bars stored in p rather than the combos, so they judge what GetData
    // last wrote.
    if (p->HasShortSchemes()) arrWarnings.Add("实配面积小于计算面积");
    if (p->HasSchemesOffCover()) arrWarnings.Add("钢筋保护层不满足规范9.2.1");
    // TRUE only when this page added no warning; warnings already in the array do not count.
    return arrWarnings.GetSize() == nBefore;
}

// F1 counts as handled without opening any help on this page.
BOOL CBeamStairResultDlg::OnHelpInfo(HELPINFO*) { return TRUE; }
