// Fields, defaults, stored keys, short report and list entry of the deep flexural normal section.
#include "checks/flexural/DeepFlexNormalParam.h"
#include "checks/flexural/MemberChoices.h"

#include "framework/ParamExchange.h"
#include "host/Numbers.h"

IMPLEMENT_DYNAMIC(CStlcnDeepFlexNormalParam, CVuskParam)

CStlcnDeepFlexNormalParam::CStlcnDeepFlexNormalParam()
    : m_bHasRoot(1), m_dRatio(0), m_dMinAs(0), m_dHo(0), m_dAlphaD(0), m_dA(0), m_dX(0), m_dZ(0), m_dXib(0) {
    // Result fields are zeroed and the root flag set in the initializer list; only the inputs get
    // defaults here.
    InitDefaultParam();
}

CStlcnDeepFlexNormalParam::~CStlcnDeepFlexNormalParam() = default;

// The defaults make a single simple span with lo/h = 3600 / 2000 = 1.8: a deep beam on the
// long-span path, since lo is not below h, with αd = 0.872.
void CStlcnDeepFlexNormalParam::InitDefaultParam() {
    CVuskParam::InitDefaultParam();
    strNumber = "L-1";
    m_strGenType = "单跨简支梁";
    m_strCalType = kFlexNormalModes[0];
    m_strSectPosit = "跨中截面";
    m_dB = 600;
    m_dH = 2000;
    m_dLo = 3600;
    m_strSteelBarGrade = "HRB335";
    m_strConcreteGrade = "C30";
    m_dAs = 200;
    m_dPmin = 0.002;
    m_dGo = 1.0;
    m_dM = 500;
    m_dAreas = 2500;
    m_bIsAutoCalt = 0;
}

// Only inputs are exchanged; the results and the root flag are not stored and exist only after
// Calculate.
void CStlcnDeepFlexNormalParam::ExchangeParams(CParamExchange& px) {
    px.Exchange("/strNumber", strNumber);
    px.Exchange("/strGenType", m_strGenType);
    px.Exchange("/strSectPosit", m_strSectPosit);
    px.Exchange("/strCalType", m_strCalType);
    px.Exchange("/dB", m_dB);
    px.Exchange("/dH", m_dH);
    px.Exchange("/dLo", m_dLo);
    px.Exchange("/strConcreteGrade", m_strConcreteGrade);
    px.Exchange("/strSteelBarGrade", m_strSteelBarGrade);
    px.Exchange("/dAs", m_dAs);
    px.Exchange("/dPmin", m_dPmin);
    px.Exchange("/dGo", m_dGo);
    px.Exchange("/dM", m_dM);
    px.Exchange("/dAreas", m_dAreas);
    px.Exchange("/bIsAutoCalt", m_bIsAutoCalt);
}

// Both tests are exact text comparisons with the stored choice.
BOOL CStlcnDeepFlexNormalParam::IsDesignMode() const { return m_strCalType == kFlexNormalModes[0]; }

BOOL CStlcnDeepFlexNormalParam::IsSupportSection() const { return m_strSectPosit == "支座截面"; }

CString CStlcnDeepFlexNormalParam::GetReportTitle() {
    return IsDesignMode() ? "深受弯构件纵向受拉钢筋面积计算\n" : "深受弯构件的弯矩计算\n";
}

void CStlcnDeepFlexNormalParam::FillReportText() {
    if (IsDesignMode()) {
        GetInfoTextDesign();
        GetProcessTextDesign();
    } else {
        GetInfoTextCapacity();
        GetProcessTextCapacity();
    }
}

// Over-reinforcement is tested first, so the no-root words appear only when the design is within
// ξb·ho but has no root.
CString CStlcnDeepFlexNormalParam::NoDesignText() const {
    return IsOverReinforced() ? "属于超筋情况,未配筋" : "受压区高度无解,未配筋";
}

CString CStlcnDeepFlexNormalParam::OrdinaryBeamText() { return "按一般受弯构件计算【7.2】"; }

// The ordinary-beam line comes first in both modes. The capacity mode adds a minimum-ratio failure
// and the capped-x line only when they apply.
void CStlcnDeepFlexNormalParam::GetShortReportText(CStringArray& arrLoads, CStringArray& arrResults) {
    CString strM = FormatNum(m_dM, 3);
    CString strAs = FormatNum(m_dAreas, 0);
    if (IsOrdinaryBeam()) AddLine(arrResults, "\tlo/h≥5,%s\n", OrdinaryBeamText());
    if (IsDesignMode()) {
        AddLine(arrLoads, "\tM=%skN*m\n", strM);
        if (HasDesign())
            AddLine(arrResults, "\tAs=%smm$2$\n", strAs);
        else
            AddLine(arrResults, "\t%s\n", NoDesignText());
    } else {
        AddLine(arrLoads, "\tAs=%smm$2$\n", strAs);
        AddLine(arrResults, "\tM=%skN*m\n", strM);
        if (!PassesCapacityMin()) AddLine(arrResults, "\t%s\n", CapacityMinVerdict());
        if (IsCapacityCapped()) AddLine(arrResults, "\tx＞ξb*ho,取x=ξb*ho=%smm\n", FormatNum(GetXByAs(), 0));
    }
}

// The load column holds the mode's input and the result column its output; a design without a
// compression zone shows its reason instead of As.
void CStlcnDeepFlexNormalParam::FillListText() {
    BOOL bDesign = IsDesignMode();
    strCmdType = bDesign ? "深受弯构件纵向受拉钢筋计算" : "深受弯构件弯矩计算";
    strDimInfo.Format("b=%smm\nh=%smm\nlo=%smm\n", (LPCTSTR)ftos(m_dB), (LPCTSTR)ftos(m_dH), (LPCTSTR)ftos(m_dLo));
    CString strM;
    strM.Format("M=%skN*m\n", (LPCTSTR)ftosp(m_dM, 3, 0, 0));
    CString strAs;
    strAs.Format("As=%smm^2\n", (LPCTSTR)ftosp(m_dAreas, 0, 0, 0));
    strLoadInfo = bDesign ? strM : strAs;
    strResultInfo = bDesign ? (HasDesign() ? strAs : NoDesignText()) : strM;
}
