// Fields, defaults, stored keys and help of the beam stair.
#include "stair/BeamStairParam.h"

#include <cmath>
#include <cstring>

#include "framework/InputValidator.h"
#include "framework/ParamExchange.h"
#include "host/Help.h"
#include "mfc/base/Array.h"
#include "mfc/user/Resources.h"
#include "resources/BeamStairResource.h"

IMPLEMENT_DYNAMIC(CBeamStairParam, CVuskParam)

const char* const g_szBeamStairShapeNames[4] = {"A型楼梯(\\)", "B型楼梯(\\＿)", "C型楼梯(￣\\)", "D型楼梯(￣\\＿)"};
// Both tables are indexed by the stored values: nStairType 0 to 3 (BEAM_STAIR_A to D) and
// nRestrictionType 0 to 3, whose default 0 picks the first name.
const char* const g_szBeamStairRestraintNames[4] = {"两端简支", "上端简支下端固定", "上端固定下端简支", "两端固定"};

// Each entry ties a page control to the member it edits and the key that member is stored under;
// LimitsHold walks all ten, so a new entry needs the count raised here and in the header.
const BeamStairLimitField g_BeamStairLimits[10] = {
    {IDC_BS_AS1, &CBeamStairParam::as1, "CBeamStairParam//as1"},
    {IDC_BS_AS2, &CBeamStairParam::as2, "CBeamStairParam//as2"},
    {IDC_BS_RG, &CBeamStairParam::m_dRg, "CBeamStairParam//m_dRg"},
    {IDC_BS_RQ, &CBeamStairParam::m_dRq, "CBeamStairParam//m_dRq"},
    {IDC_BS_WQ, &CBeamStairParam::m_dWq, "CBeamStairParam//m_dWq"},
    {IDC_BS_COVER, &CBeamStairParam::m_dC, "CBeamStairParam//m_dC"},
    {IDC_BS_CRACK, &CBeamStairParam::m_dCrackWidth, "CBeamStairParam//m_dCrackWidth"},
    {IDC_BS_LIM1, &CBeamStairParam::m_dFlexibilityLim1, "CBeamStairParam//m_dFlexibilityLim1"},
    {IDC_BS_LIM2, &CBeamStairParam::m_dFlexibilityLim2, "CBeamStairParam//m_dFlexibilityLim2"},
    {IDC_BS_LIM3, &CBeamStairParam::m_dFlexibilityLim3, "CBeamStairParam//m_dFlexibilityLim3"},
};

// The ranges and the test itself live in StairLimitsHold, which is handed only the object and the
// table.
BOOL CBeamStairParam::LimitsHold() const { return StairLimitsHold(*this, g_BeamStairLimits); }

CString BeamStairSlideName(int nShape, LPCTSTR lpszSuffix) {
    // A shape beyond 0 to 3 would give a letter past D, so it falls back to A.
    if (nShape < BEAM_STAIR_A || nShape > BEAM_STAIR_D) nShape = BEAM_STAIR_A;
    CString strName;
    // 'A' + nShape picks the letter: shape 3 with the suffix "X" gives "BEAMSTAIRD_X".
    strName.Format("BEAMSTAIR%c_%s", 'A' + nShape, lpszSuffix);
    return strName;
}

CBeamStairParam::CBeamStairParam() {
    // Results, scheme tables and counts are zeroed before the defaults, so an object that never
    // calculated shows no bars and empty candidate lists.
    bXLJMFail = bTDBSteelBig = bXLSteelBig = bZHZLBig = bZHZRBig = 0;
    l1 = 0;
    XLSteelAsReal = 0;
    bSchemeChosen = 0;
    nXLSchemeNum = nLZHZSchemeNum = nRZHZSchemeNum = nXLGJSchemeNum = nTDBSchemeNum = 0;
    // BarScheme holds only two ints, so zero bytes give Dia = Int = 0 in every slot.
    std::memset(XLScheme, 0, sizeof XLScheme);
    std::memset(LZHZScheme, 0, sizeof LZHZScheme);
    std::memset(RZHZScheme, 0, sizeof RZHZScheme);
    std::memset(TDBScheme, 0, sizeof TDBScheme);
    std::memset(XLGJScheme, 0, sizeof XLGJScheme);
    for (int i = 0; i < MaxSchemes; i++)
        XLSchemeAs[i] = LZHZSchemeAs[i] = RZHZSchemeAs[i] = TDBSchemeAs[i] = XLGJSchemeAsv[i] = 0;
    m_dFtk = m_dEc = m_dGk = m_dL0 = m_dEs = 0;
    // The defaults must be in place before the loop below, which takes the stair beam's faces from
    // as2 (30) and the tread from as1 (25).
    InitDefaultParam();
    for (int nFace = 0; nFace < 3; nFace++) {
        m_dBeamAs[nFace] = as2;
        // Diameter 0 marks a face still designed at the typed as2, not raised for a bar's cover.
        m_nBeamAsDia[nFace] = 0;
    }
    m_dTreadAs = as1;
    m_nTreadAsDia = 0;
    // 80 mm is the closer spacing of the tread schemes; 70 replaces it only where no 80 mm scheme
    // gives the area.
    m_nTreadSpacing = 80;
}

CBeamStairParam::~CBeamStairParam() = default;

void CBeamStairParam::InitDefaultParam() {
    // The base defaults come first, so the title and fields set here override any it shares.
    CVuskParam::InitDefaultParam();
    strTitle = "梁式楼梯计算";
    strNumber = "LT-1";
    nStairType = BEAM_STAIR_A;
    strSteelLevel = "HPB235";
    strConcreteLevel = "C30";
    nRestrictionType = 0;
    nSteps = 12;
    lv = 2.5;
    lm = 1.7;
    lx = 0.2;
    l2 = 500;
    l3 = 500;
    w = 1800;
    h = 150;
    t = 40;
    as1 = 25;
    as2 = 30;
    b = 300;
    h1 = h2 = 500;
    h3 = 300;
    h4 = 70;
    b1 = b2 = b3 = 200;
    // Forces, required areas and chosen bars return to zero on each reset, so a previous
    // calculation's results do not survive it.
    Mmax1 = Mmax2 = MmaxL = MmaxR = Mmax4 = 0;
    beamVmax = ht = 0;
    TDBSteelAs = XLSteelAs = LXLZHZSteelAs = RXLZHZSteelAs = XLGJSteelAs = 0;
    XLKZHWY = 0;
    bPassed = 1;
    XLRho = LXLZHZRho = RXLZHZRho = 0;
    shpbar1_Dia = shpbar1_Int = shpbar2_Dia = shpbar2_Int = shpbar3_Dia = shpbar3_Int = 0;
    shpbar4_Dia = shpbar4_Int = shpbar5_Dia = shpbar5_Int = shpbar6_Dia = shpbar6_Int = 0;
    shpbar7_Dia = shpbar7_Int = 0;
    // Only the counts are reset here, which empties the candidate lists; the tables keep their
    // contents beyond the count.
    nXLSchemeNum = nLZHZSchemeNum = nRZHZSchemeNum = nXLGJSchemeNum = nTDBSchemeNum = 0;
    // γG 1.2 and γQ 1.4 feed BeamStairDesignLoad; these and the following fields are among the ten
    // range-checked through g_BeamStairLimits.
    m_dRg = 1.2;
    m_dRq = 1.4;
    m_dWq = 0.5;
    // c of the tread slab in mm; the stair beam's bars take their cover from 9.2.1 instead.
    m_dC = 20;
    m_dCrackWidth = 0.3;
    m_dFlexibilityLim1 = 200;
    m_dFlexibilityLim2 = 250;
    m_dFlexibilityLim3 = 300;
    m_strSteelStypeVor = "光面钢筋";
    // With this at 0 the result page shows 不计算 on all four verdicts, and its bar changes recheck
    // nothing.
    m_bIsCalRAL = 1;
    m_bFlexOK = m_bBeamCrackOK = m_bCrackOK = 1;
}

// The keys in the order they are written; "/bPassed" is only read, and the stair beam's
// over-reinforcement flag is read into the slab's flag too (the slab's has no key of its own).
void CBeamStairParam::ExchangeParams(CParamExchange& px) {
    px.Exchange("/strConcreteLevel", strConcreteLevel);
    px.Exchange("/strSteelLevel", strSteelLevel);
    px.Exchange("/b", b);
    px.Exchange("/as1", as1);
    px.Exchange("/as2", as2);
    px.Exchange("/b1", b1);
    px.Exchange("/b2", b2);
    px.Exchange("/b3", b3);
    px.Exchange("/h", h);
    px.Exchange("/h1", h1);
    px.Exchange("/h2", h2);
    px.Exchange("/h3", h3);
    px.Exchange("/h4", h4);
    px.Exchange("/ht", ht);
    px.Exchange("/l1", l1);
    px.Exchange("/l2", l2);
    px.Exchange("/l3", l3);
    px.Exchange("/lm", lm);
    px.Exchange("/lv", lv);
    px.Exchange("/lx", lx);
    px.Exchange("/nSteps", nSteps);
    px.Exchange("/nStairType", nStairType);
    px.Exchange("/nRestrictionType", nRestrictionType);
    px.Exchange("/t", t);
    px.Exchange("/w", w);
    if (!px.m_bSave) px.Exchange("/bPassed", bPassed);
    px.Exchange("/TDBSteelAs", TDBSteelAs);
    px.Exchange("/XLSteelAs", XLSteelAs);
    px.Exchange("/LXLZHZSteelAs", LXLZHZSteelAs);
    px.Exchange("/RXLZHZSteelAs", RXLZHZSteelAs);
    px.Exchange("/XLGJSteelAs", XLGJSteelAs);
    px.Exchange("/beamVmax", beamVmax);
    px.Exchange("/XLKZHWY", XLKZHWY);
    px.Exchange("/Mmax1", Mmax1);
    px.Exchange("/Mmax2", Mmax2);
    px.Exchange("/MmaxL", MmaxL);
    px.Exchange("/MmaxR", MmaxR);
    px.Exchange("/Mmax4", Mmax4);
    // Fourteen pointers in key order let one loop build the keys: index 5 gives /shpbar3_Int,
    // index 6 gives /shpbar4_Dia.
    int* const pSchemes[14] = {&shpbar1_Dia, &shpbar1_Int, &shpbar2_Dia, &shpbar2_Int, &shpbar3_Dia,
                               &shpbar3_Int, &shpbar4_Dia, &shpbar4_Int, &shpbar5_Dia, &shpbar5_Int,
                               &shpbar6_Dia, &shpbar6_Int, &shpbar7_Dia, &shpbar7_Int};
    for (int i = 0; i < 14; i++) {
        CString strKey;
        strKey.Format("/shpbar%d_%s", i / 2 + 1, i % 2 ? "Int" : "Dia");
        px.Exchange(strKey, *pSchemes[i]);
    }
    px.Exchange("/bXLSteelBig", bXLSteelBig);
    // This must follow the read of /bXLSteelBig, so the slab's flag takes the value just loaded.
    if (!px.m_bSave) bTDBSteelBig = bXLSteelBig;
    px.Exchange("/bXLJMFail", bXLJMFail);
    px.Exchange("/bZHZLBig", bZHZLBig);
    px.Exchange("/bZHZRBig", bZHZRBig);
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

BOOL CBeamStairParam::ReadParam(const CString& strPrefix) {
    // & 1 keeps only the low bit of the base's result, and the result reports only the base's
    // keys; the exchange below does not change it.
    const BOOL bResult = CVuskParam::ReadParam(strPrefix) & 1;
    // FALSE makes the exchange a load (m_bSave off), so /bPassed is read along with every other
    // key.
    CParamExchange px(strPrefix, FALSE);
    ExchangeParams(px);
    return bResult;
}

BOOL CBeamStairParam::WriteParam(const CString& strPrefix) {
    const BOOL bResult = CVuskParam::WriteParam(strPrefix) & 1;
    // TRUE makes the exchange a save, which skips /bPassed.
    CParamExchange px(strPrefix, TRUE);
    ExchangeParams(px);
    return bResult;
}

BOOL CBeamStairParam::OnHelpInfo(HELPINFO*) {
    // Returns TRUE, so the help request counts as handled here.
    AdsHelp("Qelt", "LSHLTJS", 0);
    return TRUE;
}

HINSTANCE CBeamStairParam::GetResHandle() { return AfxGetResourceHandle(); }

double CBeamStairParam::UpperPlatform() const {
    // Only shapes C and D have an upper platform: shape D gives 500 with the defaults, shape B
    // gives 0.
    return nStairType == BEAM_STAIR_C || nStairType == BEAM_STAIR_D ? l2 : 0;
}

double CBeamStairParam::LowerPlatform() const {
    return nStairType == BEAM_STAIR_B || nStairType == BEAM_STAIR_D ? l3 : 0;
}

// Shape D with the defaults gives 500 + l1 + 500, shape A gives l1 alone.
double CBeamStairParam::BeamSpan() const { return UpperPlatform() + l1 + LowerPlatform(); }

double CBeamStairParam::TreadStripWidth() const {
    // cosα from the step's tread b and riser h: 300 and 150 give 300/335.41 = 0.894.
    const double dCos = b / std::sqrt(b * b + h * h);
    // b/cosα is the slope length of one step, 335.41 mm with the defaults.
    return b / dCos;
}

double CBeamStairParam::TreadStripDepth() const {
    const double dCos = b / std::sqrt(b * b + h * h);
    // With the defaults, (150·0.894 + 40)/2 ≈ 87.1 mm.
    return (h * dCos + t) / 2;
}

double CBeamStairParam::TreadArea() const {
    const double dCos = b / std::sqrt(b * b + h * h);
    // With the defaults, 300·(75 + 40/0.894) = 300·119.72 ≈ 35 917 mm².
    return b * (h / 2 + t / dCos);
}

double CBeamStairParam::SchemeArea(int nScheme) const {
    const int aDia[7] = {shpbar1_Dia, shpbar2_Dia, shpbar3_Dia, shpbar4_Dia, shpbar5_Dia, shpbar6_Dia, shpbar7_Dia};
    const int aInt[7] = {shpbar1_Int, shpbar2_Int, shpbar3_Int, shpbar4_Int, shpbar5_Int, shpbar6_Int, shpbar7_Int};
    // Schemes outside 1 to 7 provide nothing.
    if (nScheme < 1 || nScheme > 7) return 0;
    const double d = aDia[nScheme - 1];
    const int n = aInt[nScheme - 1];
    // Two stirrup legs per spacing: diameter 8 at 200 gives π/2·64/200 = 0.50 mm²/mm.
    if (nScheme == 3) return n > 0 ? M_PI / 2 * d * d / n : 0;
    // Schemes 6 and 7 are slab bars by spacing, spread over one tread strip: diameter 8 at 200
    // over the default 335.41 mm gives 50.27·335.41/200 ≈ 84 mm².
    if (nScheme >= 6) return n > 0 ? M_PI / 4 * d * d * TreadStripWidth() / n : 0;
    // Schemes 1, 2, 4 and 5 count their bars: three of 20 give 314.16·3 ≈ 942 mm².
    return M_PI / 4 * d * d * n;
}

double CBeamStairParam::RequiredArea(int nScheme) const {
    switch (nScheme) {
    case 1: return XLSteelAs;
    case 2: return LXLZHZSteelAs;
    case 3: return XLGJSteelAs;
    case 5: return RXLZHZSteelAs;
    case 6: return TDBSteelAs;
    // Schemes ④ and ⑦ require nothing here, since they follow ① and ⑥.
    default: return 0;
    }
}

// The test is strictly less than, so a scheme giving exactly its required area is not short.
BOOL CBeamStairParam::IsSchemeShort(int nScheme) const { return SchemeArea(nScheme) < RequiredArea(nScheme); }

// Returns at the first short scheme from 1 to 7; the result page's CheckData warns on it.
BOOL CBeamStairParam::HasShortSchemes() const {
    for (int nScheme = 1; nScheme <= 7; nScheme++)
        if (IsSchemeShort(nScheme)) return TRUE;
    return FALSE;
}
