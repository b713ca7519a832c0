// Reports and list entry of the axial compression check.
#include <cmath>

#include "checks/members/PillarParam.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"

// Sets the base's strTitle by mode and returns it; with neither mode, strTitle keeps its previous
// text.
CString CStlcnPillarParam::GetReportTitle() {
    if (IsDesignMode())
        strTitle = "轴心受压构件纵向受压钢筋计算";
    else if (IsCapacityMode())
        strTitle = "轴心受压构件轴向力设计值计算";
    return strTitle;
}

// The process text prints the calculated fields, so it shows the values of the last Calculate.
void CStlcnPillarParam::FillReportText() {
    GetInfoText();
    GetProcessText();
}

// Reads the grade's fc afresh instead of m_dFc, which may hold the 0.8 reduction; the
// small-section formulas print "0.8*" before it themselves.
CString CStlcnPillarParam::FcText() const {
    return FormatNum(CQeltConcrete::GetFc(m_strGrade), 1);
}

// Apart from fy', which comes from Calculate, this prints only inputs of the page.
void CStlcnPillarParam::GetInfoText() {
    CStringArray& lines = m_arrInfoText;
    lines.RemoveAll();
    AddLine(lines, "    1.几何参数:");
    if (IsRectangle())
        AddLine(lines, "      截面形状: %s\n      截面宽度: b=%smm\n      截面高度: h=%smm\n      构件的计算长度: lo=%smm",
                m_strSectionType, FormatNum(m_dSectionWidth, 0), FormatNum(m_dSectionHeight, 0),
                FormatNum(m_dCaltLength, 0));
    else if (IsCircle())
        AddLine(lines,
                "      截面形状: %s\n                          圆柱直径: d=%smm\n                          构件的计算长度: lo=%smm",
                m_strSectionType, FormatNum(m_dSectionDiameter, 0), FormatNum(m_dCaltLength, 0));
    AddLine(lines, "    2.材料信息:");
    AddLine(lines, "      混凝土强度等级: %s      fc =%sN/mm$2$\n      钢筋类型:      %s    fy'=%sN/mm$2$", m_strGrade,
            FcText(), m_strSteelType, FormatNum(m_dFy, 0));
    AddLine(lines, "    3.设计参数:");
    AddLine(lines, "      结构重要性系数: γo=%s", FactorText(m_dImportantModulus));
    // The entered ρmin is printed, not the governing one; AddMinRatioLine reports a larger code
    // minimum in the process text.
    AddLine(lines, "      纵筋最小配筋率: ρmin=%s%%", FormatNum(m_dPgMin, 3));
    if (IsDesignMode())
        AddLine(lines, "    4.荷载信息:\n      轴向力设计值: N=%skN", FormatNum(m_dAxialForce, 3));
    else if (IsCapacityMode())
        AddLine(lines, "    4.配筋信息:\n      纵向钢筋截面面积: A's=%smm$2$", FormatNum(m_dPressedSteelArea, 0));
}

void CStlcnPillarParam::AddAreaLine() {
    if (IsRectangle())
        AddLine(m_arrProcessText, "      截面面积A=bh=%s*%s=%smm$2$", FormatNum(m_dSectionWidth, 0),
                FormatNum(m_dSectionHeight, 0), FormatNum(m_dOldA, 0));
    else if (IsCircle())
        AddLine(m_arrProcessText, "      截面面积A=π*d*d/4=π*%s*%s/4=%smm$2$", FormatNum(m_dSectionDiameter, 0),
                FormatNum(m_dSectionDiameter, 0), FormatNum(m_dOldA, 0));
}

// 9.5.1's least total ratio where it lies above the page's ρmin, which it then replaces.
void CStlcnPillarParam::AddMinRatioLine() {
    // E.g. HRB335 below C60 gives 0.6 %, equal to the default ρmin, so no line is added. A ρmin of
    // 0.5 adds the line and takes ρmin = 0.600 %.
    if (GetCodeMinRatio() <= m_dPgMin * 0.01) return;
    CString strCode = FormatNum(GetCodeMinRatio() * 100, 3);
    AddLine(m_arrProcessText, "      %s、%s全部纵向钢筋的最小配筋率为%s%%>%s%%,取ρmin=%s%%    【9.5.1】", m_strGrade,
            m_strSteelType, strCode, FormatNum(m_dPgMin, 3), strCode);
}

// Every string is formatted once here and shared by both mode branches below.
void CStlcnPillarParam::GetProcessText() {
    CStringArray& lines = m_arrProcessText;
    lines.RemoveAll();
    // In design this is the first formula's ratio, which decides the 3 % branch as in CalDesign.
    // In capacity mode it is the ratio of the given steel.
    double dRho = m_dSteelArea / m_dOldA;
    BOOL bSmall = m_bIsMultCoef == 1;
    CString strLo = FormatNum(m_dCaltLength, 0);
    CString strPhi = FormatNum(m_dQ, 3);
    CString strGo = FactorText(m_dImportantModulus);
    CString strN = FormatNum(m_dAxialForce, 3);
    CString strFc = FcText();
    CString strFy = FormatNum(m_dFy, 0);
    CString strA = FormatNum(m_dOldA, 0);
    // This is the gross area unless the 3 % rule took A's off it.
    CString strAUsed = FormatNum(m_dA, 0);
    CString strAs1 = FormatNum(m_dSteelArea, 0);
    CString strAs = FormatNum(m_dPressedSteelArea, 0);
    CString strRho = FormatNum(dRho * 100, 3);
    CString strPgMin = FormatNum(GetMinRatio() * 100, 3);

    AddLine(lines, "    1.确定稳定系数Φ:");
    if (IsRectangle())
        AddLine(lines, "      lo/%s=%s/%s=%s\n      查《混凝土结构设计规范》(GB 50010-2002)表7.3.1得,\n      Φ= %s",
                GetShortSideName(), strLo, FormatNum(GetShortSide(), 0), FormatNum(GetSlenderness(), 3), strPhi);
    else if (IsCircle())
        AddLine(lines, "      lo/d=%s/%s=%s\n      查《混凝土结构设计规范》(GB 50010-2002)表7.3.1得,\n      Φ= %s", strLo,
                FormatNum(m_dSectionDiameter, 0), FormatNum(m_dCaltLength / m_dSectionDiameter, 3), strPhi);

    if (IsDesignMode()) {
        AddLine(lines, "    2.计算纵筋面积A's:");
        AddAreaLine();
        AddLine(lines,
                bSmall ? "      A's= (γo*N/0.9Φ-fc*A)/fy'\n         = (%s*%s*1000/(0.9*%s)-0.8*%s*%s)/%s=%smm$2$"
                       : "      A's= (γo*N/0.9Φ-fc*A)/fy'\n         = (%s*%s*1000/(0.9*%s)-%s*%s)/%s=%smm$2$",
                strGo, strN, strPhi, strFc, strA, strFy, strAs1);
        // A zero or negative first-formula A's means no steel is needed for strength. The minimum
        // is printed, and the ratio checks of step 3 are skipped.
        if (m_dSteelArea <= 0) {
            AddMinRatioLine();
            AddLine(lines, "      因为A's≤0,应按构造要求配筋。A's=A's,min=ρmin*A=%s%%*%s=%smm$2$ 。", strPgMin, strAUsed, strAs);
            return;
        }
        // This is the same 3 % test as in CalDesign, so the text follows the branch the numbers
        // took; the second formula's result is m_dRequiredArea.
        if (dRho <= 0.03)
            AddLine(lines, "      纵筋配筋率ρ=A's/A=(%s/%s)%%=%s%%≤3%%,结果符合标准。", strAs1, strA, strRho);
        else
            AddLine(lines,
                    bSmall ? "      纵筋配筋率ρ=A's/A=(%s/%s)%%=%s%%>3%%,A用(A-A's)代替，由N=0.9Φ(fc*(A-A's)+fy'*A's)/γo得\n"
                             "      A's= (γo*N/0.9Φ-fc*A)/(fy'-fc)\n"
                             "         = (%s*%s*1000/(0.9*%s)-0.8*%s*%s)/(%s-0.8*%s)=%smm$2$"
                           : "      纵筋配筋率ρ=A's/A=(%s/%s)%%=%s%%>3%%,A用(A-A's)代替，由N=0.9Φ(fc*(A-A's)+fy'*A's)/γo得\n"
                             "      A's= (γo*N/0.9Φ-fc*A)/(fy'-fc)\n"
                             "         = (%s*%s*1000/(0.9*%s)-%s*%s)/(%s-%s)=%smm$2$",
                    strAs1, FormatNum(m_dOldA, 3), strRho, strGo, strN, strPhi, strFc, strA, strFy, strFc,
                    FormatNum(m_dRequiredArea, 0));
        // The ratio of the steel the formulas require, after the 3 % rule where it applied.
        double dRhoReq = m_dRequiredArea / m_dOldA;
        AddLine(lines, "    3.验算纵筋配筋率:");
        AddMinRatioLine();
        AddLine(lines, "      ρ=A's/A=(%s/%s)%%=%s%%\n      ρmin=%s%%", FormatNum(m_dRequiredArea, 0), strA,
                FormatNum(dRhoReq * 100, 3), strPgMin);
        // The required steel is judged, not the adopted steel. Below the minimum, the adopted
        // minimum area is printed; above 5 % the check fails; otherwise it passes. The minimum is
        // tested first, so the two failures never show together.
        if (dRhoReq < GetMinRatio()) {
            AddLine(lines, "      ρ＜ρmin    纵筋配筋率不满足要求");
            // %d takes the areas rounded half up, e.g. 160,000 and 960.
            AddLine(lines, "      所以满足最小配筋面积A's=A*ρmin=%d*%.3lf%%=%dmm$2$", RoundHalfUp(m_dOldA), GetMinRatio() * 100,
                    RoundHalfUp(m_dPressedSteelArea));
        } else if (dRhoReq > kMaxSteelRatio) {
            AddLine(lines, "      ρ＞5%    纵筋配筋率不满足要求");
        } else {
            AddLine(lines, "      ρ≥ρmin    纵筋配筋率满足要求");
        }
    } else if (IsCapacityMode()) {
        // The tests run in the same order as in the design, minimum first and then 5 %, here on
        // the given steel's ratio.
        AddLine(lines, "    2.验算纵筋配筋率:");
        AddAreaLine();
        AddMinRatioLine();
        if (dRho < GetMinRatio()) {
            AddLine(lines, "      ρ=A's/A=(%s/%s)%%=%s%%＜ρmin=%s%%\t\t纵筋配筋率不满足要求", strAs1, strA, strRho, strPgMin);
        } else if (dRho > kMaxSteelRatio) {
            AddLine(lines, "      ρ=A's/A=(%s/%s)%%=%s%%＞5%%\t\t纵筋配筋率不满足要求", strAs1, strA, strRho);
        } else {
            AddLine(lines, "      ρ=A's/A=(%s/%s)%%=%s%%≥ρmin=%s%%\t\t纵筋配筋率满足要求", strAs1, strA, strRho, strPgMin);
        }
        AddLine(lines, "    3.计算轴向力设计值:");
        // This is the same 3 % test on the given steel as in CalCapacity, so the printed formula
        // matches the N computed; A − A's is shown from the gross A and the given A's.
        if (dRho > 0.03)
            AddLine(lines,
                    bSmall ? "      纵筋配筋率ρ=A's/A=%s%%＞3%%,A用(A-A's)代替\n      N=0.9*Φ*(fc*(A-A's)+fy'*A's)/γo\n"
                             "      =0.9*%s*(0.8*%s*(%s-%s)+%s*%s)/%s=%skN"
                           : "      纵筋配筋率ρ=A's/A=%s%%＞3%%,A用(A-A's)代替\n      N=0.9*Φ*(fc*(A-A's)+fy'*A's)/γo\n"
                             "      =0.9*%s*(%s*(%s-%s)+%s*%s)/%s=%skN",
                    strRho, strPhi, strFc, strA, strAs, FormatNum(m_dFy, 1), strAs, strGo, strN);
        else
            AddLine(lines,
                    bSmall ? "      纵筋配筋率ρ=A's/A=%s%%≤3%%,\n      N=0.9*Φ*(fc*A+fy'*A's)/γo\n"
                             "      =0.9*%s*(0.8*%s*%s+%s*%s)/%s=%skN"
                           : "      纵筋配筋率ρ=A's/A=%s%%≤3%%,\n      N=0.9*Φ*(fc*A+fy'*A's)/γo\n"
                             "      =0.9*%s*(%s*%s+%s*%s)/%s=%skN",
                    strRho, strPhi, strFc, strA, strFy, strAs, strGo, strN);
    }
}

// Any section text other than the rectangle's prints the diameter.
void CStlcnPillarParam::GetShortDimensionText(CStringArray& arrDims) {
    if (IsRectangle())
        AddLine(arrDims, "    h=%smm\n    b=%smm\n", FormatNum(m_dSectionHeight, 0), FormatNum(m_dSectionWidth, 0));
    else
        AddLine(arrDims, "    d=%smm\n", FormatNum(m_dSectionDiameter, 0));
    AddLine(arrDims, "    lo=%smm\n", FormatNum(m_dCaltLength, 0));
}

// Any mode other than design gets the steel title, matching the else branch below.
LPCTSTR CStlcnPillarParam::GetShortLoadTitle() const { return IsDesignMode() ? "三、荷载参数" : "三、配筋信息"; }

// In design the printed A's is the adopted one, after the minimum. In the other mode, N is the
// capacity from CalCapacity.
void CStlcnPillarParam::GetShortReportText(CStringArray& arrLoads, CStringArray& arrResults) {
    CString strN = FormatNum(m_dAxialForce, 3);
    CString strAs = FormatNum(m_dPressedSteelArea, 0);
    if (IsDesignMode()) {
        AddLine(arrLoads, "    N=%skN\n", strN);
        AddLine(arrResults, "    A's=%smm$2$\n", strAs);
    } else {
        AddLine(arrLoads, "    A's=%smm$2$\n", strAs);
        AddLine(arrResults, "    N=%skN", strN);
    }
    // Below the minimum ratio, or beyond 5 % of the section, the steel is not what the code asks,
    // whatever N it gives.
    if (IsBelowMinimum())
        AddLine(arrResults, "\n    ρ=A's/A=%s%%＜ρmin=%s%%    纵筋配筋率不满足要求\n", FormatNum(GetAdoptedRatio() * 100, 3),
                FormatNum(GetMinRatio() * 100, 3));
    // This is tested in both modes on the adopted steel. In capacity mode the N line has no
    // trailing newline, so a newline goes first.
    if (GetAdoptedRatio() > kMaxSteelRatio)
        AddLine(arrResults, "%s    ρ=A's/A=%s%%＞5%%    纵筋配筋率不满足要求\n", IsDesignMode() ? "" : "\n",
                FormatNum(GetAdoptedRatio() * 100, 3));
}

// GetReportTitle is called for its effect on strTitle. The dimensions use ftos, while N and A's
// use the report formatting.
void CStlcnPillarParam::FillListText() {
    GetReportTitle();
    if (IsRectangle())
        strDimInfo.Format("b=%smm\nh=%smm\nlo=%smm\n", (LPCTSTR)ftos(m_dSectionWidth), (LPCTSTR)ftos(m_dSectionHeight),
                          (LPCTSTR)ftos(m_dCaltLength));
    else if (IsCircle())
        strDimInfo.Format("d=%smm\nlo=%smm\n", (LPCTSTR)ftos(m_dSectionDiameter), (LPCTSTR)ftos(m_dCaltLength));
    // The list writes the unit as plain mm^2, not in the reports' mm$2$ form.
    CString strN = "N=" + FormatNum(m_dAxialForce, 3) + "kN";
    CString strAs = "A's=" + FormatNum(m_dPressedSteelArea, 0) + "mm^2";
    // With neither mode, the load and result texts keep their previous values.
    if (IsDesignMode()) {
        strLoadInfo = strN;
        strResultInfo = strAs;
    } else if (IsCapacityMode()) {
        strLoadInfo = strAs;
        strResultInfo = strN;
    }
    // The calculation type of this check is its mode.
    strCmdType = m_strCaltType;
}
