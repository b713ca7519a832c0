// Line pieces that the process texts of the flexural normal section share, and the information
// lines of its full report.
#include <cmath>

#include "checks/flexural/FlexNormalParam.h"
#include "checks/flexural/Tolerance.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

CString CStlcnFlexNormalParam::Percent(double dRatio) { return FormatNum(dRatio * 100, 3); }

// The lines show the whole millimetres of ho; the values are computed with the exact ho.
CString CStlcnFlexNormalParam::HoText() const { return FormatNum(std::trunc(CalHo()), 0); }

// ξb always comes from GetXib, so every line that shows it prints the same three decimals.
CString CStlcnFlexNormalParam::XibText() const { return FormatNum(GetXib(), 3); }

void CStlcnFlexNormalParam::AddHoLine(CStringArray& arrLines) const {
    // ho is built from the tension steel's as, m_dAsPl, never from as'. For h = 500 and as = 34.4,
    // the line reads 500-34=465 because HoText truncates.
    AddLine(arrLines, "\t\tho=h-as=%s-%s=%smm", FormatNum(m_dH, 0), FormatNum(m_dAsPl, 0), HoText());
}

// The line prints β1, fy, Es and εcu from the host tables for the chosen grades, but its result is
// GetXib's. nEsPower is passed straight to ftosp for Es's text.
void CStlcnFlexNormalParam::AddXibLine(CStringArray& arrLines, int nEsPower) const {
    double dEs = CQeltSteelBar::GetEs(m_strSteelBarGradePl);
    AddLine(arrLines, "\t\tξb=β1/(1+fy/(Es*εcu))=%s/(1+%s/(%s*%s))=%s",
            FormatNum(CQeltConcrete::GetBeta1(m_strConcreteGrade), 2), FormatNum(Fy(), 0),
            ftosp(dEs, 1, 1, nEsPower), FormatNum(CQeltConcrete::GetEcu(m_strConcreteGrade), 4), XibText());
}

void CStlcnFlexNormalParam::AddAlphaSLine(CStringArray& arrLines) const {
    // M is typed in kN·m and is shown times 10^6 to match the N·mm of the formula. ho appears
    // twice in its truncated form, while the αs shown is CalAlphaS's, computed with the exact ho.
    AddLine(arrLines, "\t\tαs=γo*M/(α1*fc*b*ho*ho)=%s*%s*10$6$/(%s*%s*%s*%s*%s)=%s", FactorText(m_dGo),
            FormatNum(m_dM, 3), Alpha1Text(), FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(), HoText(),
            FormatNum(CalAlphaS(), 3));
}

// 1 − 2αs is negative only above αs = 0.5. At exactly 0.5, within the tolerance, ξ still exists
// and equals 1.
BOOL CStlcnFlexNormalParam::HasXi(double dAlphaS) { return IsLessEqual(dAlphaS, 0.5); }

void CStlcnFlexNormalParam::AddNoXiLine(CStringArray& arrLines, double dAlphaS, LPCTSTR lpszVerdict) {
    AddLine(arrLines, CString("\t\tαs=%s>0.5, 1-2αs<0, ξ=1-sqrt(1-2αs)无解") + lpszVerdict, FormatNum(dAlphaS, 3));
}

BOOL CStlcnFlexNormalParam::AddXiLine(CStringArray& arrLines, double dAlphaS, double dXi, LPCTSTR lpszPassTabs,
                                      LPCTSTR lpszFailTabs) const {
    // Without a ξ there is nothing to compare with ξb, so the line is always a failure and the
    // fail tabs pad the verdict.
    if (!HasXi(dAlphaS)) {
        AddNoXiLine(arrLines, dAlphaS, CString(lpszFailTabs) + "不满足要求。");
        return FALSE;
    }
    // The pass and fail tab strings let callers line up the verdict differently in each outcome.
    // The returned BOOL is the same test the line shows.
    BOOL bPass = IsLessEqual(dXi, GetXib());
    CString strFormat = bPass ? "\t\tξ=1-sqrt(1-2αs)=1-sqrt(1-2*%s)=%s≤ξb=%s" : "\t\tξ=1-sqrt(1-2αs)=1-sqrt(1-2*%s)=%s>ξb=%s";
    strFormat += bPass ? lpszPassTabs : lpszFailTabs;
    strFormat += bPass ? "满足要求。" : "不满足要求。";
    AddLine(arrLines, strFormat, FormatNum(dAlphaS, 3), FormatNum(dXi, 3), XibText());
    return bPass;
}

void CStlcnFlexNormalParam::AddRatioLine(CStringArray& arrLines, BOOL bCompression, double dArea) const {
    // The ratio is taken over the gross b·h, not b·ho. For example, As = 600 with b = 250 and h =
    // 500 gives 0.480％.
    AddLine(arrLines, bCompression ? "\t\tρ'=A's/(b*h)=%s/(%s*%s)=%s％" : "\t\tρ=As/(b*h)=%s/(%s*%s)=%s％",
            FormatNum(dArea, 0), FormatNum(m_dB, 0), FormatNum(m_dH, 0), Percent(dArea / (m_dB * m_dH)));
}

BOOL CStlcnFlexNormalParam::PassesMin(BOOL bCompression, double dRatio) const {
    // The compression steel is measured against GetPminPs and the tension steel against GetPminPl.
    // That is the raised minimum of 9.5.1 whenever the typed one is lower.
    return ReachesMinRatio(dRatio, bCompression ? GetPminPs() : GetPminPl());
}

CString CStlcnFlexNormalParam::MinVerdictText(BOOL bCompression, double dRatio, BOOL bClosed) const {
    BOOL bPass = PassesMin(bCompression, dRatio);
    LPCTSTR lpszFormat;
    if (bCompression)
        lpszFormat = bPass ? "ρ'=%s％≥ρ'min=%s％, 满足最小配筋率要求。" : "ρ'=%s％<ρ'min=%s％, 不满足最小配筋率要求";
    else
        lpszFormat = bPass ? "ρ=%s％≥ρmin=%s％, 满足最小配筋率要求。" : "ρ=%s％<ρmin=%s％, 不满足最小配筋率要求";
    CString strText;
    strText.Format(lpszFormat, (LPCTSTR)Percent(dRatio), (LPCTSTR)Percent(bCompression ? GetPminPs() : GetPminPl()));
    // The passing texts already end in "。". Only a failure needs its closing sign: "，" when a
    // take-the-minimum line follows, "。" when nothing follows.
    if (!bPass) strText += bClosed ? "。" : "，";
    return strText;
}

BOOL CStlcnFlexNormalParam::AddMinVerdict(CStringArray& arrLines, BOOL bCompression, double dRatio, BOOL bClosed) const {
    arrLines.Add("\t\t" + MinVerdictText(bCompression, dRatio, bClosed));
    // The test is run again here rather than returned by MinVerdictText. Both calls use the same
    // PassesMin, so the line and the result cannot disagree.
    return PassesMin(bCompression, dRatio);
}

void CStlcnFlexNormalParam::AddTakeMinAsLine(CStringArray& arrLines, double dAs) const {
    // dAs is worked out by the caller, normally GetPminPl()·b·h. This line only prints it next to
    // the ratio it came from.
    AddLine(arrLines, "\t\t取As=ρmin*b*h=%s％*%s*%s=%smm$2$", Percent(GetPminPl()), FormatNum(m_dB, 0),
            FormatNum(m_dH, 0), FormatNum(dAs, 0));
}

void CStlcnFlexNormalParam::AddMaxRatioLine(CStringArray& arrLines) const {
    // The formula turns the ratio limit on b·ho into one on b·h; the value printed is
    // GetMaxSteelRatio's. With ξb = 0.55, α1 = 1, fc = 14.3, fy = 300 and ho/h = 465/500, it is
    // 0.55·14.3/300·0.93 ≈ 2.438％.
    AddLine(arrLines, "\t\tρ~max~=ξ~b~*α1*Fc/Fy*ho/h=%s*%s*%s/%s*%s/%s=%s％", XibText(), FormatNum(Alpha1(), 2),
            FormatNum(Fc(), 1), FormatNum(Fy(), 1), HoText(), FormatNum(m_dH, 0), Percent(GetMaxSteelRatio()));
}

void CStlcnFlexNormalParam::AddMaxVerdict(CStringArray& arrLines, double dRatio, BOOL bFullWidth,
                                          LPCTSTR lpszSymbol, BOOL bEqualPasses) const {
    double dMax = GetMaxSteelRatio();
    // With bEqualPasses FALSE, a ratio equal to ρmax within the tolerance fails, because
    // IsGreaterEqual already holds there. With TRUE, that same ratio passes.
    BOOL bPass = bEqualPasses ? IsLessEqual(dRatio, dMax) : !IsGreaterEqual(dRatio, dMax);
    CString strFormat = CString("\t\t") + lpszSymbol;
    // A pass ends in "，" because the caller's result line follows. bFullWidth only chooses between
    // the full-width "＞" and the ASCII ">" in a failure.
    if (bPass)
        strFormat += "=%s％≤ρmax=%s％, 满足最大配筋率要求，";
    else if (bFullWidth)
        strFormat += "=%s％＞ρmax=%s％, 不满足最大配筋率要求。";
    else
        strFormat += "=%s％>ρmax=%s％, 不满足最大配筋率要求。";
    AddLine(arrLines, strFormat, Percent(dRatio), Percent(dMax));
}

void CStlcnFlexNormalParam::AddTensionMinCheck(CStringArray& arrLines, double dAs) const {
    AddRatioLine(arrLines, FALSE, dAs);
    AddMaxRatioLine(arrLines);
    // The ρmax formula line comes before the minimum verdict, so the caller's maximum verdict
    // follows right after the minimum's lines. When As falls short, the take line shows ρmin·b·h.
    if (!AddMinVerdict(arrLines, FALSE, dAs / (m_dB * m_dH))) AddTakeMinAsLine(arrLines, GetPminPl() * m_dB * m_dH);
}

void CStlcnFlexNormalParam::AddTensionCheck(CStringArray& arrLines, double dAs, BOOL bFullWidth) const {
    AddTensionMinCheck(arrLines, dAs);
    // The maximum is tested on the computed dAs, not on the minimum area a failed minimum test
    // prints. Reaching ρmax, even within the tolerance, fails here.
    AddMaxVerdict(arrLines, dAs / (m_dB * m_dH), bFullWidth, "ρ", FALSE);
}

void CStlcnFlexNormalParam::AddDoubleTensionCheck(CStringArray& arrLines, double dAs, double dAsPs,
                                                  BOOL bFullWidth) const {
    // All of As, including the part that balances A's, is what the minimum is tested on.
    AddTensionMinCheck(arrLines, dAs);
    // The part of As that balances the compression steel takes no part in the maximum: what is
    // left is the concrete's, at most ξb·α1·fc·b·ho/fy, ρmax·b·h, by the design itself.
    double dRatio = (dAs - FyPrime() * dAsPs / Fy()) / (m_dB * m_dH);
    // Within the tolerance it is ρmax itself, and is printed so.
    if (std::fabs(dRatio - GetMaxSteelRatio()) < 1e-6) dRatio = GetMaxSteelRatio();
    // Worked example: As = 2000, fy' = 300, A's = 600, fy = 360 gives (2000 − 500)/(250·500) =
    // 1.200％.
    AddLine(arrLines, "\t\tρ1=(As-fy'*A's/fy)/(b*h)=(%s-%s*%s/%s)/(%s*%s)=%s％", FormatNum(dAs, 0),
            FormatNum(FyPrime(), 0), FormatNum(dAsPs, 0), FormatNum(Fy(), 0), FormatNum(m_dB, 0), FormatNum(m_dH, 0),
            Percent(dRatio));
    // A design that holds x at ξb·ho puts ρ1 exactly at ρmax, so equality passes here, unlike the
    // single section's test.
    AddMaxVerdict(arrLines, dRatio, bFullWidth, "ρ1", TRUE);
}

void CStlcnFlexNormalParam::AddCompressionCheck(CStringArray& arrLines, double dAsPs, BOOL bTakeMin,
                                                double dAsPsTaken) const {
    // The code bounds the compression steel from below only; ρmax is the tension steel's.
    AddRatioLine(arrLines, TRUE, dAsPs);
    // Where the caller takes no minimum, as in the capacity mode, a failed verdict closes with "。"
    // and no take line is added. A's taken is whatever the caller passes as dAsPsTaken.
    if (!AddMinVerdict(arrLines, TRUE, dAsPs / (m_dB * m_dH), !bTakeMin) && bTakeMin)
        AddLine(arrLines, "\t\t取A's=ρmin*b*h=%s％*%s*%s=%smm$2$", Percent(GetPminPs()), FormatNum(m_dB, 0),
                FormatNum(m_dH, 0), FormatNum(dAsPsTaken, 0));
}

// One of the ratio lines of the materials: the code's formula when the minimum is computed or when
// it raises the user's ratio (tension steel, 9.5.1), otherwise the user's ratio.
void CStlcnFlexNormalParam::AddInfoRatioLine(BOOL bCompression, LPCTSTR lpszCodeFormat, LPCTSTR lpszManualFormat) {
    // Only the value 1 counts as automatic; any other stored value is treated as a typed ratio.
    BOOL bAuto = (bCompression ? m_bIsAutoCaltPs : m_bIsAutoCalt) == 1;
    // Only the tension steel's typed ratio can be raised to the code's value. For the compression
    // steel, the code's formula is shown only when it was asked for.
    BOOL bRaised = !bCompression && IsPminPlRaised();
    double dMin = bCompression ? GetPminPs() : GetPminPl();
    if (!bAuto && !bRaised) {
        AddLine(m_arrInfoText, lpszManualFormat, Percent(dMin));
        return;
    }
    // The compression steel's minimum uses its own grade's fy through FyPs, not f′y. For example,
    // ft = 1.43 with fy = 300 gives 45·ft/fy = 0.215, already in percent, so it sits beside ρmin =
    // 0.215％.
    double dFy = bCompression ? FyPs() : Fy();
    CString strFormat = lpszCodeFormat;
    if (bAuto) {
        strFormat += "\t(自动计算)";
    } else {
        // The note shows the user's typed m_dPminPl, which 9.5.1 replaced.
        strFormat += "\t(输入值";
        strFormat += Percent(m_dPminPl) + "％小于规范最小值，按规范取值)";
    }
    AddLine(m_arrInfoText, strFormat, FormatNum(Ft(), 2), FormatNum(dFy, 0), FormatNum(45 * Ft() / dFy, 3), Percent(dMin));
}

void CStlcnFlexNormalParam::GetInfoText() {
    // The information lines are rebuilt from nothing on every call, so calling this twice does not
    // double them.
    m_arrInfoText.RemoveAll();
    BOOL bRectangle = IsRectangle();
    BOOL bTSection = m_strSectionType == "T形";
    // Section types other than these two get no geometry block, and their materials are listed
    // without bars.
    if (bRectangle || bTSection) {
        AddLine(m_arrInfoText, "\t1. 几何参数");
        AddLine(m_arrInfoText, "\t\t截面类型: %s", m_strSectionType);
        AddLine(m_arrInfoText, "\t\t截面宽度: b=%smm", FormatNum(m_dB, 0));
        AddLine(m_arrInfoText, "\t\t截面高度: h=%smm", FormatNum(m_dH, 0));
        if (bTSection) {
            AddLine(m_arrInfoText, "\t\t上翼缘计算宽度: b'f=%smm", FormatNum(m_dBf, 0));
            AddLine(m_arrInfoText, "\t\t上翼缘计算高度: h'f=%smm", FormatNum(m_dHf, 0));
            // The limit note uses h'f/ho with the exact ho; FlangeLimitText gives the width the
            // flange counts with.
            if (IsFlangeLimited())
                AddLine(m_arrInfoText, "\t\th'f/ho=%s<0.1, %s\t【表7.2.3】", FormatNum(m_dHf / CalHo(), 3),
                        FlangeLimitText());
        }
    }

    AddLine(m_arrInfoText, "\t2. 材料信息");
    AddLine(m_arrInfoText, "\t\t混凝土等级:\t%s\tfc=%sN/mm$2$\tft=%sN/mm$2$ ", m_strConcreteGrade, FormatNum(Fc(), 1),
            FormatNum(Ft(), 2));
    const LPCTSTR lpszCodeRatio =
        "\t\t最小配筋率:\tρmin=max(0.200,45*ft/fy)=max(0.200,45*%s/%s)=max(0.200,%s)=%s％";
    BOOL bSingle = m_strMatchBarType == "单筋";
    BOOL bDouble = m_strMatchBarType == "双筋";
    BOOL bKnownPs = m_strMatchBarType == "双筋(已知受压钢筋)";
    // Single, double and given-A's layouts apply to rectangles only. A T section always lists the
    // tension steel alone, whatever m_strMatchBarType holds.
    if (bSingle && bRectangle) {
        AddLine(m_arrInfoText, "\t\t钢筋种类:\t%s\tfy=%sN/mm$2$", m_strSteelBarGradePl, FormatNum(Fy(), 0));
        AddInfoRatioLine(FALSE, lpszCodeRatio, "\t\t最小配筋率:\tρmin=%s％ ");
        AddLine(m_arrInfoText, "\t\t纵筋合力点至近边距离: as=%smm ", FormatNum(m_dAsPl, 0));
    } else if ((bDouble || bKnownPs) && bRectangle) {
        AddLine(m_arrInfoText, "\t\t受拉纵筋种类: %s\tfy=%sN/mm$2$", m_strSteelBarGradePl, FormatNum(Fy(), 0));
        AddLine(m_arrInfoText, "\t\t受压纵筋种类: %s\tfy'=%sN/mm$2$", m_strSteelBarGradePs, FormatNum(FyPrime(), 0));
        AddInfoRatioLine(FALSE,
                         bDouble ? "\t\t受拉纵筋最小配筋率:\tρmin=max(0.2,45*ft/fy)=max(0.2,45*%s/%s)=max(0.2,%s)=%s％"
                                 : "\t\t受拉纵筋最小配筋率:\tρmin=max(0.200,45*ft/fy)=max(0.200,45*%s/%s)=max(0.200,%s)=%s％",
                         "\t\t受拉纵筋最小配筋率:\tρmin=%s％ ");
        AddInfoRatioLine(TRUE,
                         "\t\t受压纵筋最小配筋率:\tρ'min=max(0.200,45*ft/fy)=max(0.200,45*%s/%s)=max(0.200,%s)=%s％",
                         "\t\t受压纵筋最小配筋率:\tρ'min=%s％ ");
        AddLine(m_arrInfoText, "\t\t受拉纵筋合力点至近边距离: as=%smm ", FormatNum(m_dAsPl, 0));
        AddLine(m_arrInfoText, "\t\t受压纵筋合力点至近边距离: as'=%smm ", FormatNum(m_dAsPs, 0));
    } else if (bTSection) {
        AddLine(m_arrInfoText, "\t\t受拉纵筋种类: %s\tfy=%sN/mm$2$", m_strSteelBarGradePl, FormatNum(Fy(), 0));
        AddInfoRatioLine(FALSE, lpszCodeRatio, "\t\t最小配筋率:\tρmin=%s％ ");
        AddLine(m_arrInfoText, "\t\t受拉纵筋合力点至近边距离: as=%smm ", FormatNum(m_dAsPl, 0));
    }

    // The design modes list M as their given force. With given compression steel, they add a block
    // for A's, which pushes the design parameters from section 4 to 5.
    if (IsDesignMode()) {
        AddLine(m_arrInfoText, "\t3. 受力信息");
        AddLine(m_arrInfoText, "\t\tM=%skN*m", FormatNum(m_dM, 3));
        if (bKnownPs) {
            AddLine(m_arrInfoText, "\t4. 配筋信息");
            AddLine(m_arrInfoText, "\t\tA's=%smm$2$", FormatNum(m_dAreasPs, 0));
            AddLine(m_arrInfoText, "\t5. 设计参数");
        } else {
            AddLine(m_arrInfoText, "\t4. 设计参数");
        }
    } else {
        // The capacity mode lists the given steel instead of M. A's appears for both
        // double-reinforced types.
        AddLine(m_arrInfoText, "\t3. 配筋信息");
        AddLine(m_arrInfoText, "\t\tAs=%smm$2$", FormatNum(m_dAreasPl, 0));
        if (bDouble || bKnownPs) AddLine(m_arrInfoText, "\t\tA's=%smm$2$", FormatNum(m_dAreasPs, 0));
        AddLine(m_arrInfoText, "\t4. 设计参数");
    }
    AddLine(m_arrInfoText, "\t\t结构重要性系数: γo=%s", FactorText(m_dGo));
}
