// Fields, defaults, stored keys, short report and list entry of the flexural oblique section.
#include "checks/flexural/FlexObliqueParam.h"
#include "checks/flexural/MemberChoices.h"

#include "checks/flexural/Tolerance.h"
#include "framework/ParamExchange.h"
#include "host/Numbers.h"

IMPLEMENT_DYNAMIC(CStlcnFlexObliqueParam, CVuskParam)

CStlcnFlexObliqueParam::CStlcnFlexObliqueParam() : m_dRatioSv(0) { InitDefaultParam(); }

CStlcnFlexObliqueParam::~CStlcnFlexObliqueParam() = default;

void CStlcnFlexObliqueParam::InitDefaultParam() {
    // The base defaults go first; strNumber is a base field, and setting it afterwards keeps these
    // values in force.
    CVuskParam::InitDefaultParam();
    strNumber = "L-1";
    m_strCaltType = kFlexObliqueModes[0];
    m_strSectionType = "矩形";
    m_strFType = "均布荷载一般梁";
    m_dB = 400;
    m_dH = 800;
    m_dBf = 1000;
    m_dHf = 100;
    m_dA = 200;
    m_strConcreteGrade = "C30";
    m_strSteelBarGrade = "HRB335";
    m_dS = 100;
    // Stored as a fraction: 0.002 is the 0.2% the page shows.
    m_dPmin = 0.002;
    m_dAs = 40;
    m_dGo = 1.0;
    // V is held in N, so this default shows as 500 kN.
    m_dV = 500000;
    m_dAreasSv = 500;
    // 0 means the page's m_dPmin is used, not 0.24·ft/fyv.
    m_bIsAutoCalt = 0;
}

// Each key is the tail of a row key in the stored-rule table ("CStlcnFlexObliqueParam//dB" for
// "/dB"). m_dRatioSv is not exchanged because it is a result, not an input.
void CStlcnFlexObliqueParam::ExchangeParams(CParamExchange& px) {
    px.Exchange("/strNumber", strNumber);
    px.Exchange("/strCaltType", m_strCaltType);
    px.Exchange("/strSectionType", m_strSectionType);
    px.Exchange("/strFType", m_strFType);
    px.Exchange("/dB", m_dB);
    px.Exchange("/dH", m_dH);
    px.Exchange("/dBf", m_dBf);
    px.Exchange("/dHf", m_dHf);
    px.Exchange("/dA", m_dA);
    px.Exchange("/strConcreteGrade", m_strConcreteGrade);
    px.Exchange("/strSteelBarGrade", m_strSteelBarGrade);
    px.Exchange("/dS", m_dS);
    px.Exchange("/dPmin", m_dPmin);
    px.Exchange("/dAs", m_dAs);
    px.Exchange("/dGo", m_dGo);
    px.Exchange("/dV", m_dV);
    px.Exchange("/dAreasSv", m_dAreasSv);
    px.Exchange("/bIsAutoCalt", m_bIsAutoCalt);
}

// Only an exact match with the first mode counts as design. Any other text, including an unknown
// one, selects the capacity path.
BOOL CStlcnFlexObliqueParam::IsDesignMode() const { return m_strCaltType == kFlexObliqueModes[0]; }

// Any section text other than "矩形" takes the T-section paths: flange figures in the list and hw =
// ho − h'f.
BOOL CStlcnFlexObliqueParam::IsRectangle() const { return m_strSectionType == "矩形"; }

// Any load text other than the uniform one takes the concentrated-load formulas, which use λ =
// a/ho.
BOOL CStlcnFlexObliqueParam::IsUniformLoad() const { return m_strFType == "均布荷载一般梁"; }

CString CStlcnFlexObliqueParam::GetReportTitle() {
    return IsDesignMode() ? "受弯构件箍筋面积计算\n" : "受弯构件的剪力计算\n";
}

// The process builders call CalDesign or CalCapacity themselves, so the fields are fresh before
// their lines are written. The spacing verdict goes last, with the process lines' two-tab indent,
// and adds nothing while s is within smax.
void CStlcnFlexObliqueParam::FillReportText() {
    if (IsDesignMode()) {
        GetInfoTextDesign();
        GetProcessTextDesign();
    } else {
        GetInfoTextCapacity();
        GetProcessTextCapacity();
    }
    AddSpacingVerdict(m_arrProcessText, m_dV, "\t\t");
}

// Loads and results swap by mode: design reads V and reports Asv, capacity reads Asv and reports
// V. V is printed in kN with 3 decimals.
void CStlcnFlexObliqueParam::GetShortReportText(CStringArray& arrLoads, CStringArray& arrResults) {
    CString strV = FormatNum(m_dV / N_PER_KN, 3);
    CString strAsv = FormatNum(m_dAreasSv, 0);
    if (IsDesignMode()) {
        AddLine(arrLoads, "\tV=%skN\n", strV);
        AddLine(arrResults, "\tAsv=%smm$2$\n", strAsv);
    } else {
        AddLine(arrLoads, "\tAsv=%smm$2$\n", strAsv);
        AddLine(arrResults, "\tV=%skN\n", strV);
        // Tolerant ratio check against the minimum for the current V. With b=400, s=100 and
        // Asv=500: 500/40000 = 1.25%, which passes the default 0.2%.
        if (!IsGreaterEqual(m_dAreasSv / (m_dB * m_dS), GetPminFor(m_dV)))
            AddLine(arrResults, "\t不满足最小配箍率要求\n");
    }
    // The verdict goes into a scratch array with a one-tab indent, and each line then gets the
    // "\n" that every other short-report line carries.
    CStringArray arrSpacing;
    AddSpacingVerdict(arrSpacing, m_dV, "\t");
    for (int i = 0; i < arrSpacing.GetSize(); i++) arrResults.Add(arrSpacing[i] + "\n");
}

// The list shows a only for a concentrated load and b'f, h'f only for a non-rectangular section.
// The load and result columns swap by mode, as in the short report.
void CStlcnFlexObliqueParam::FillListText() {
    BOOL bDesign = IsDesignMode();
    strCmdType = bDesign ? "受弯构件箍筋计算" : "受弯构件剪力计算";
    CString strDim;
    strDim.Format("b=%smm\nh=%smm\n", (LPCTSTR)ftos(m_dB), (LPCTSTR)ftos(m_dH));
    CString strLine;
    if (!IsUniformLoad()) {
        strLine.Format("a=%smm\n", (LPCTSTR)ftos(m_dA));
        strDim += strLine;
    }
    if (!IsRectangle()) {
        strLine.Format("b'f=%smm\nh'f=%smm\n", (LPCTSTR)ftos(m_dBf), (LPCTSTR)ftos(m_dHf));
        strDim += strLine;
    }
    strDimInfo = strDim;
    CString strV;
    strV.Format("V=%skN\n", (LPCTSTR)ftosp(m_dV / N_PER_KN, 3, 0, 0));
    CString strAsv;
    strAsv.Format("Asv=%smm^2\n", (LPCTSTR)ftosp(m_dAreasSv, 0, 0, 0));
    strLoadInfo = bDesign ? strV : strAsv;
    strResultInfo = bDesign ? strAsv : strV;
}
