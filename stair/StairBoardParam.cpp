// Fields, defaults, stored keys and help of the plate stair.
#include "stair/StairBoardParam.h"

#include "framework/InputValidator.h"
#include "framework/ParamExchange.h"
#include "host/Help.h"
#include "host/QeltPath.h"
#include "host/QeltSteelBar.h"
#include "mfc/base/Array.h"
#include "resources/StairResource.h"
#include "stair/StairBarNotation.h"

const char* const g_szStairKindNames[5] = {"A型楼梯(\\)", "B型楼梯(\\.)", "C型楼梯(\\＿)", "D型楼梯(￣\\)",
                                           "E型楼梯(￣\\＿)"};

const StairBoardLimitField g_StairBoardLimits[8] = {
    {IDC_SB_LIM1, &CStairBoardParam::m_dFlexibilityLim1, "CVuskParam//m_dFlexibilityLim1"},
    {IDC_SB_LIM2, &CStairBoardParam::m_dFlexibilityLim2, "CVuskParam//m_dFlexibilityLim2"},
    {IDC_SB_LIM3, &CStairBoardParam::m_dFlexibilityLim3, "CVuskParam//m_dFlexibilityLim3"},
    {IDC_SB_RG, &CStairBoardParam::m_dRg, "CVuskParam//m_dRg"},
    {IDC_SB_RQ, &CStairBoardParam::m_dRq, "CVuskParam//m_dRq"},
    {IDC_SB_WQ, &CStairBoardParam::m_dWq, "CVuskParam//m_dWq"},
    {IDC_SB_CRACK, &CStairBoardParam::m_dCrackWidth, "CVuskParam//m_dCrackWidth"},
    {IDC_SB_COVER, &CStairBoardParam::m_dC, "CVuskParam//m_dC"},
};

BOOL CStairBoardParam::LimitsHold() const { return StairLimitsHold(*this, g_StairBoardLimits); }

CString StairBoardSlideName(int nKind, LPCTSTR lpszSuffix, BOOL bMirror) {
    // A kind outside 1 to 5 falls back to type A, so the letter built below is always 'A' to 'E'.
    // For example, nKind 3 with bMirror and suffix "X" gives "BOARDSTAIRRC_X", and nKind 0 with no
    // mirror gives "BOARDSTAIRA_X".
    if (nKind < STAIR_KIND_A || nKind > STAIR_KIND_E) nKind = STAIR_KIND_A;
    CString strName;
    strName.Format("BOARDSTAIR%s%c_%s", bMirror ? "R" : "", 'A' + nKind - 1, lpszSuffix);
    return strName;
}

CString StairSlideLibrary() { return gVusk_GetQeltPath(2) + "Vusk10Dll.slb"; }

// The results are zeroed before InitDefaultParam runs. Both faces' design as are then taken from
// the default M_AS, so that line must follow InitDefaultParam. A m_nBarsAsDia of 0 marks the typed
// as, and a bar whose diameter or spacing is 0 counts as not chosen, so BarText writes "未选定" for
// it.
CStairBoardParam::CStairBoardParam() {
    m_bOverReinforced = 0;
    m_bNoBars = 0;
    m_dMmax = m_dAs1 = m_dAs23 = 0;
    m_dFc = m_dAlpha1Fc = m_dFt = m_dFy = 0;
    m_dFtk = m_dEc = m_dGk = m_dL0 = m_dEs5 = 0;
    InitDefaultParam();
    m_dBarsAs[0] = m_dBarsAs[1] = M_AS;
    m_nBarsAsDia[0] = m_nBarsAsDia[1] = 0;
    for (int i = 0; i < 6; i++) m_nBarDia[i] = m_nBarSpace[i] = 0;
    m_bSchemeChanged = 0;
}

CStairBoardParam::~CStairBoardParam() = default;

// The host base's defaults come first, then the plate stair's. The defaults are type A with 10
// steps, a clear span of 2000 mm, a height of 1500 mm and a 100 mm slab with as 25, which leaves
// h0 = 75 mm. m_bIsCalRAL at 1 turns on the deflection and crack sections of the reports.
void CStairBoardParam::InitDefaultParam() {
    CVuskParam::InitDefaultParam();
    strNumber = "LT-1";
    M_STAIR_KIND = STAIR_KIND_A;
    M_N = 10;
    M_P = 2.5;
    M_PM = 1.7;
    M_PF = 0.2;
    M_LN = 2000;
    M_LL = 300;
    M_LR = 300;
    M_B = 1000;
    M_H = 1500;
    M_T = 100;
    M_AS = 25;
    M_BUILDING = 0;
    M_FB1 = 200;
    M_FB2 = 200;
    M_DSACLE = 0.25;
    M_STRCONCRETE = "C20";
    M_STRSTEEL = "HPB235";
    m_dRg = 1.2;
    m_dRq = 1.4;
    m_dWq = 0.5;
    m_dC = 20;
    m_dCrackWidth = 0.3;
    m_dFlexibilityLim1 = 200;
    m_dFlexibilityLim2 = 250;
    m_dFlexibilityLim3 = 300;
    m_strSteelStypeVor = "光面钢筋";
    m_bIsCalRAL = 1;
}

// "/M_H" and "/M_T" are exchanged twice, which stores the same value again.
void CStairBoardParam::ExchangeParams(CParamExchange& px) {
    // One routine serves both reading and writing, so each key here is read and written alike. The
    // results, the bar options and the six chosen bars are not among these keys.
    px.Exchange("/M_N", M_N);
    px.Exchange("/M_H", M_H);
    px.Exchange("/M_T", M_T);
    px.Exchange("/M_LN", M_LN);
    px.Exchange("/M_LL", M_LL);
    px.Exchange("/M_LR", M_LR);
    px.Exchange("/M_B", M_B);
    px.Exchange("/M_H", M_H);
    px.Exchange("/M_P", M_P);
    px.Exchange("/M_PM", M_PM);
    px.Exchange("/M_PF", M_PF);
    px.Exchange("/M_T", M_T);
    px.Exchange("/M_AS", M_AS);
    px.Exchange("/M_FB1", M_FB1);
    px.Exchange("/M_FB2", M_FB2);
    px.Exchange("/M_STRCONCRETE", M_STRCONCRETE);
    px.Exchange("/M_STRSTEEL", M_STRSTEEL);
    px.Exchange("/M_BUILDING", M_BUILDING);
    px.Exchange("/M_DSACLE", M_DSACLE);
    px.Exchange("/M_STAIR_KIND", M_STAIR_KIND);
    px.Exchange("/strNumber", strNumber);
    px.Exchange("/m_dRg", m_dRg);
    px.Exchange("/m_dRq", m_dRq);
    px.Exchange("/m_dWq", m_dWq);
    px.Exchange("/m_dC", m_dC);
    px.Exchange("/m_dCrackWidth", m_dCrackWidth);
    px.Exchange("/m_dFlexibilityLim1", m_dFlexibilityLim1);
    px.Exchange("/m_dFlexibilityLim2", m_dFlexibilityLim2);
    px.Exchange("/m_dFlexibilityLim3", m_dFlexibilityLim3);
    px.Exchange("/m_strSteelStypeVor", m_strSteelStypeVor);
    px.Exchange("/m_bIsCalRAL", m_bIsCalRAL);
}

// The base's fields are read under the same prefix first. The result is TRUE whatever the base
// returns.
BOOL CStairBoardParam::ReadParam(const CString& strPrefix) {
    CVuskParam::ReadParam(strPrefix);
    CParamExchange px(strPrefix, FALSE);
    ExchangeParams(px);
    return TRUE;
}

// The base's fields are written first. The result is TRUE whatever the base returns.
BOOL CStairBoardParam::WriteParam(const CString& strPrefix) {
    CVuskParam::WriteParam(strPrefix);
    CParamExchange px(strPrefix, TRUE);
    ExchangeParams(px);
    return TRUE;
}

BOOL CStairBoardParam::OnHelpInfo(HELPINFO*) {
    AdsHelp("Qelt", "BSHLTJS", 0);
    return TRUE;
}

// M_LR counts as the lower landing L2 only for types C and E. For example, type D with M_LR 300
// gives 0.
double CStairBoardParam::LowerLanding() const {
    return M_STAIR_KIND == STAIR_KIND_C || M_STAIR_KIND == STAIR_KIND_E ? M_LR : 0;
}

// M_LL counts as the upper landing L3 only for types D and E. Types A, B and C give 0.
double CStairBoardParam::UpperLanding() const {
    return M_STAIR_KIND == STAIR_KIND_D || M_STAIR_KIND == STAIR_KIND_E ? M_LL : 0;
}

// nBar is 1-based while the arrays are 0-based, so bar 1 reads index 0. There is no range check,
// so callers must keep nBar within 1 to 6.
double CStairBoardParam::BarArea(int nBar) const {
    return StairBarArea(m_nBarDia[nBar - 1], m_nBarSpace[nBar - 1]);
}

BOOL CStairBoardParam::IsBarShort(int nBar) const {
    // Bar 5 exists from type C on and bar 6 only in type E. A bar the type lacks is never short,
    // whatever its stored diameter. For example, type D checks bar 5 but skips bar 6.
    if ((nBar == 5 && M_STAIR_KIND < STAIR_KIND_C) || (nBar == 6 && M_STAIR_KIND != STAIR_KIND_E)) return FALSE;
    switch (nBar) {
    case 1:
    case 5: return BarArea(nBar) < m_dAs1;
    case 2:
    case 3:
    case 6: return BarArea(nBar) < m_dAs23;
    // Bar 4's need follows bar 1's provided area, not its required area. Choosing a heavier bar 1
    // can therefore make an unchanged bar 4 short.
    case 4: return BarArea(nBar) < StairDistributionNeed(BarArea(1), M_T);
    default: return FALSE;
    }
}

// The loop stops at the first short bar it finds.
BOOL CStairBoardParam::HasShortBars() const {
    for (int nBar = 1; nBar <= 6; nBar++)
        if (IsBarShort(nBar)) return TRUE;
    return FALSE;
}

BOOL CStairBoardParam::IsBarOffCover(int nBar) const {
    // Bar 4, bar numbers outside 1 to 6 and bars the type lacks are never counted as off cover.
    if (nBar < 1 || nBar > 6 || nBar == 4 || (nBar == 5 && M_STAIR_KIND < STAIR_KIND_C) ||
        (nBar == 6 && M_STAIR_KIND != STAIR_KIND_E))
        return FALSE;
    const int nDia = m_nBarDia[nBar - 1];
    // A bar without a diameter never counts. Bars 1 and 5 are compared with the span's as [0], and
    // bars 2, 3 and 6 with the supports' as [1]. The 1e-9 margin keeps an equal value from
    // counting. For example, a NeededAs of 30 against a design as of 25 counts as off cover.
    return nDia > 0 && NeededAs(nDia) > m_dBarsAs[nBar == 1 || nBar == 5 ? 0 : 1] + 1e-9;
}

BOOL CStairBoardParam::HasBarsOffCover() const {
    for (int nBar = 1; nBar <= 6; nBar++)
        if (IsBarOffCover(nBar)) return TRUE;
    return FALSE;
}

CString CStairBoardParam::BarText(int nBar, BOOL bShortSupport) const {
    const int i = nBar - 1;
    if (m_nBarDia[i] <= 0 || m_nBarSpace[i] <= 0) return "未选定";
    // Bar 4 is always written with the grade "HPB235", whatever M_STRSTEEL holds.
    if (nBar == 4) return StairBarNotation("HPB235", m_nBarDia[i], m_nBarSpace[i], NULL);
    // With bShortSupport the notation gets the "R" suffix.
    return StairBarNotation(M_STRSTEEL, m_nBarDia[i], m_nBarSpace[i], bShortSupport ? "R" : NULL);
}

StairSlabCase CStairBoardParam::GetSlabCase() const {
    // The case carries bar 1 and the span's design as, with the typed as M_AS beside it. Loads
    // stay in kN/m² as the pages hold them.
    StairSlabCase slab;
    slab.dGk = m_dGk;
    slab.dQk = M_P;
    slab.dL0 = m_dL0;
    slab.dPsiQ = m_dWq;
    slab.dB = M_B;
    slab.dH = M_T;
    slab.dTypedAs = M_AS;
    slab.dAs = m_dBarsAs[0];
    slab.nDia = m_nBarDia[0];
    slab.nSpace = m_nBarSpace[0];
    slab.dFtk = m_dFtk;
    slab.dEc = m_dEc;
    slab.dEs5 = m_dEs5;
    slab.dCover = m_dC;
    slab.strConcrete = M_STRCONCRETE;
    slab.strSurface = CQeltSteelBar::GetSurface(M_STRSTEEL);
    slab.dCrackLimit = m_dCrackWidth;
    slab.dLim1 = m_dFlexibilityLim1;
    slab.dLim2 = m_dFlexibilityLim2;
    slab.dLim3 = m_dFlexibilityLim3;
    return slab;
}

// Each check builds a fresh slab case from the current fields, so it uses whichever bar 1 is
// chosen at the time of the call.
int CStairBoardParam::CalCrackWidth(CWordObject* pReport) { return StairCrackWidthCheck(GetSlabCase(), pReport); }

int CStairBoardParam::CalFlexibility(CWordObject* pReport) { return StairDeflectionCheck(GetSlabCase(), pReport); }
