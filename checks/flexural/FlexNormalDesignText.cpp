// Process lines of the design mode ("已知弯矩求配筋"): the rectangular section with single, double
// and given compression steel, and the T section. The texts with compression steel decide at each
// step between the regular course and a fall-back, and two fall-backs run the designs that write
// As and A's, so these texts are part of the calculation of the given compression steel.
#include "checks/flexural/FlexNormalParam.h"
#include "checks/flexural/Tolerance.h"

// The process array is cleared here and filled by the branch of m_strMatchBarType. The single text
// is built in its own array and appended from step 1, and a type matching none of the three leaves
// the array empty. The given-A's branch runs regardless of IsRectangle.
CStringArray& CStlcnFlexNormalParam::GetProcessTextDesignDouble() {
    m_arrProcessText.RemoveAll();
    if (m_strMatchBarType == "双筋(已知受压钢筋)") {
        AddProcessTextKnownAsPs();
    } else if (m_strMatchBarType == "单筋" && IsRectangle()) {
        m_arrProcessText.Append(GetProcessTextDesignSingle(1));
    } else if (m_strMatchBarType == "双筋" && IsRectangle()) {
        AddProcessTextDouble();
    }
    return m_arrProcessText;
}

// The closing text is appended to both the formula line and the number line. The third line prints
// CalAsPsDouble computed anew, which is the required A's before any minimum.
void CStlcnFlexNormalParam::AddAsPsDoubleLines(CStringArray& arrLines, LPCTSTR lpszClosing) const {
    CString strFormula = "\t\tA's=(γo*M-α1*fc*b*ho*ho*ξb*(1-0.5*ξb))/(fy'*(ho-as')";
    AddLine(arrLines, strFormula + lpszClosing);
    CString strNumbers = "\t\t   =(%s*%s*10$6$-%s*%s*%s*%s*%s*%s*(1-0.5*%s))/(%s*(%s-%s)";
    AddLine(arrLines, strNumbers + lpszClosing, FactorText(m_dGo), FormatNum(m_dM, 3), Alpha1Text(),
            FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(), HoText(), XibText(), XibText(), FormatNum(FyPrime(), 0),
            HoText(), FormatNum(m_dAsPs, 0));
    AddLine(arrLines, "\t\t   =%smm$2$", FormatNum(CalAsPsDouble(), 0));
}

// As = ξb·α1·fc·b·ho/fy + A's·fy'/fy with the compression steel in force; returns that As.
double CStlcnFlexNormalParam::AddAsBalancedLines(CStringArray& arrLines, int nFcDecimals) const {
    double ho = CalHo();
    double xib = GetXib();
    // Uses the stored m_dAreasPs, the A's after the compression minimum, not the required A's. ξb
    // = 0.518, α1 = 1.0, fc = 14.3, b = 250, ho = 460, fy = fy' = 360 and A's = 500 give 2366 +
    // 500 ≈ 2866 mm².
    double dAs = (xib * Alpha1() * Fc() * m_dB * ho + FyPrime() * m_dAreasPs) / Fy();
    AddLine(arrLines, "\t\tAs=ξb*α1*fc*b*ho/fy+A's*fy'/fy");
    AddLine(arrLines, "\t\t  =%s*%s*%s*%s*%s/%s+%s*%s/%s", XibText(), Alpha1Text(), FormatNum(Fc(), nFcDecimals),
            FormatNum(m_dB, 0), HoText(), FormatNum(Fy(), 0), FormatNum(m_dAreasPs, 0), FormatNum(FyPrime(), 0),
            FormatNum(Fy(), 0));
    AddLine(arrLines, "\t\t  =%smm$2$", FormatNum(dAs, 0));
    return dAs;
}

// As = α1·fc·b·ho·ξ/fy of the single design.
void CStlcnFlexNormalParam::AddAsSingleLine(CStringArray& arrLines, int nFcDecimals) const {
    // ξ and As are recomputed from the moment, so a minimum that replaced m_dAreasPl shows only in
    // the later ratio check.
    AddLine(arrLines, "\t\tAs＝α1*fc*b*ho*ξ/fy=%s*%s*%s*%s*%s/%s=%smm$2$", Alpha1Text(), FormatNum(Fc(), nFcDecimals),
            FormatNum(m_dB, 0), HoText(), FormatNum(CalXi(), 3), FormatNum(Fy(), 0), FormatNum(CalAsSingle(), 0));
}

// A's < 0 in a double design: no compression steel, or the minimum when the engineer asked for it.
void CStlcnFlexNormalParam::AddNoCompressionLines(LPCTSTR lpszReason) {
    CString strLine = lpszReason;
    // Mirrors CalDesignDouble's choice on m_bIsSingleRein. The printed A's is m_dAreasPs, so
    // CalDesignDouble must have run first, as both callers do. Lines go to m_arrProcessText
    // directly.
    if (m_bIsSingleRein != 0) {
        AddLine(m_arrProcessText, strLine + "因此不需配置受压钢筋，按单筋梁计算");
    } else {
        AddLine(m_arrProcessText, strLine + "因此按构造配筋");
        AddLine(m_arrProcessText, "\t\tA's=ρ'min*b*h=%s％*%s*%s=%smm$2$", Percent(GetPminPs()), FormatNum(m_dB, 0),
                FormatNum(m_dH, 0), FormatNum(m_dAreasPs, 0));
    }
}

// Compression steel given.
void CStlcnFlexNormalParam::AddAsAboutPsLines(CStringArray& arr, int nCheckStep) const {
    // As about A's is printed and checked as computed, with the stored A's; the minimum-clamped
    // m_dAreasPl does not appear. nCheckStep numbers the check, since the callers reach it at
    // different steps.
    double dAs = CalAsAboutPs();
    AddLine(arr, "\t\tAs=γo*M/(fy*(ho-as'))=%s*%s*10$6$/(%s*(%s-%s))=%smm$2$", FactorText(m_dGo), FormatNum(m_dM, 3),
            FormatNum(Fy(), 0), HoText(), FormatNum(m_dAsPs, 0), FormatNum(dAs, 0));
    AddLine(arr, "\t%d. 验算受拉钢筋最大、最小配筋率", nCheckStep);
    AddDoubleTensionCheck(arr, dAs, m_dAreasPs, FALSE);
}

void CStlcnFlexNormalParam::AddDoubleAboutPsLines(CStringArray& arr, int nStep) const {
    // Requires CalDesignDouble to have run: the minimum line prints m_dAreasPs, which that design
    // has already raised to ρ'min·b·h, while As and A's before it are CalDoubleDesign's own. Steps
    // run from nStep to nStep+2.
    const qelt::bending::Design design = CalDoubleDesign();
    AddLine(arr, "\t\tξb*ho=%s*%s=%s<2as'=2*%s=%s，x<2as'，按【7.2.5】对受压钢筋合力点取矩", XibText(), HoText(),
            FormatNum(GetXib() * CalHo(), 0), FormatNum(m_dAsPs, 0), FormatNum(2 * m_dAsPs, 0));
    AddLine(arr, "\t%d. 计算纵向受拉钢筋面积", nStep);
    AddLine(arr, "\t\tAs=γo*M/(fy*(ho-as'))=%s*%s*10$6$/(%s*(%s-%s))=%smm$2$", FactorText(m_dGo), FormatNum(m_dM, 3),
            FormatNum(Fy(), 0), HoText(), FormatNum(m_dAsPs, 0), FormatNum(design.As, 0));
    AddLine(arr, "\t%d. 计算纵向受压钢筋面积", nStep + 1);
    AddLine(arr, "\t\tA's=(fy*As-ξb*α1*fc*b*ho)/fy'=(%s*%s-%s*%s*%s*%s*%s)/%s=%smm$2$", FormatNum(Fy(), 0),
            FormatNum(design.As, 0), XibText(), Alpha1Text(), FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(),
            FormatNum(FyPrime(), 0), FormatNum(design.AsPrime, 0));
    if (design.AsPrime / (m_dB * m_dH) < GetPminPs()) {
        AddLine(arr, "\t\tρ=%s％<ρ'min=%s％, 不满足最小配筋率要求，", Percent(design.AsPrime / (m_dB * m_dH)),
                Percent(GetPminPs()));
        AddLine(arr, "\t\t取A's=ρ'min*b*h=%s％*%s*%s=%smm$2$", Percent(GetPminPs()), FormatNum(m_dB, 0),
                FormatNum(m_dH, 0), FormatNum(m_dAreasPs, 0));
    }
    AddLine(arr, "\t%d. 验算受拉钢筋最大、最小配筋率", nStep + 2);
    AddDoubleTensionCheck(arr, design.As, m_dAreasPs, FALSE);
}

// There are four outcomes. If M1 < 0 or the design rule is about compression, As is sized about
// A's. Under the with-compression rule, As is sized on x. Any other rule falls back to designing
// both steels. The array is not cleared here; GetProcessTextDesignDouble clears it.
void CStlcnFlexNormalParam::AddProcessTextKnownAsPs() {
    CStringArray& arr = m_arrProcessText;
    // Values of the given compression steel, taken before a fall-back replaces it.
    double ho = CalHo();
    double dMPs = CalMPs();
    double dM1 = CalM1();
    double dAlphaS1 = CalAlphaS1();
    double dXi1 = CalXi1();
    double x1 = CalX1();
    double dXibHo = GetXib() * ho;

    AddLine(arr, "\t1. 验算受压钢筋最小配筋率");
    AddCompressionCheck(arr, m_dAreasPs, FALSE, 0);
    AddLine(arr, "\t2. 计算截面有效高度");
    AddHoLine(arr);
    AddLine(arr, "\t3. 确定由A's所负担的弯矩设计值");
    AddLine(arr, "\t\tM'=fy'*A's*(ho-as')=%s*%s*(%s-%s)=%skN*m", FormatNum(FyPrime(), 0), FormatNum(m_dAreasPs, 0),
            HoText(), FormatNum(m_dAsPs, 0), FormatNum(dMPs / NMM_PER_KNM, 3));
    AddLine(arr, "\t4. 确定由混凝土和As所负担的弯矩设计值");
    AddLine(arr, "\t\tM1=γo*M-M'=%s*%s-%s=%skN*m", FactorText(m_dGo), FormatNum(m_dM, 3), FormatNum(dMPs / NMM_PER_KNM, 3),
            FormatNum(dM1 / NMM_PER_KNM, 3));
    if (dM1 < 0) {
        // A's alone outweighs the moment: the compression zone lies within 2as' (7.2.5).
        AddLine(arr, "\t\tM1<0，受压区高度x<2as'。");
        AddLine(arr, "\t5. 计算纵向受拉钢筋面积");
        AddAsAboutPsLines(arr, 6);
        return;
    }
    AddLine(arr, "\t5. 确定计算系数");
    AddLine(arr, "\t\tαs=M1/(α1*fc*b*ho*ho)=%s*10$6$/(%s*%s*%s*%s*%s)=%s", FormatNum(dM1 / NMM_PER_KNM, 3), Alpha1Text(),
            FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(), HoText(), FormatNum(dAlphaS1, 3));
    // Beyond αs = 0.5 the concrete cannot take M1: there is no ξ, and x lies beyond ξb·ho.
    BOOL bHasXi = HasXi(dAlphaS1);
    AddLine(arr, "\t6. 计算相对受压区高度");
    if (bHasXi)
        AddLine(arr, "\t\tξ=1-sqrt(1-2αs)=1-sqrt(1-2*%s)=%s", FormatNum(dAlphaS1, 3), FormatNum(dXi1, 3));
    else
        AddNoXiLine(arr, dAlphaS1, "");
    AddLine(arr, "\t7. 计算受压区高度");
    if (bHasXi)
        AddLine(arr, "\t\tx=ξ*ho=%s*%s=%smm", FormatNum(dXi1, 3), HoText(), FormatNum(x1, 0));
    else
        AddLine(arr, "\t\tx=ξ*ho无解");
    AddLine(arr, "\t8. 计算纵向受拉钢筋面积");
    // The rule of the given-A's design decides step 8. The design is called again at each use with
    // unchanged inputs, so all calls agree until CalDesignDouble runs below.
    const qelt::bending::Rule rule = CalKnownAsPsDesign().rule;
    if (rule == qelt::bending::Rule::AboutCompression) {
        // x1 below 2as': As about the compression steel.
        AddLine(arr, "\t\t2*as'=2*%s=%s>x=%s", FormatNum(m_dAsPs, 0), FormatNum(2 * m_dAsPs, 0), FormatNum(x1, 0));
        AddAsAboutPsLines(arr, 9);
        return;
    }
    if (rule == qelt::bending::Rule::WithCompression) {
        double dAs = CalKnownAsPsDesign().As;
        AddLine(arr, "\t\t2as'=2*%s=%s≤x≤ξb*ho=%s*%s=%s", FormatNum(m_dAsPs, 0), FormatNum(2 * m_dAsPs, 0), XibText(),
                HoText(), FormatNum(dXibHo, 0));
        AddLine(arr, "\t\tAs=(α1*fc*b*x+f'y*A's)/fy=(%s*%s*%s*%s+%s*%s)/%s=%smm$2$", Alpha1Text(), FormatNum(Fc(), 1),
                FormatNum(m_dB, 0), FormatNum(x1, 0), FormatNum(FyPrime(), 0), FormatNum(m_dAreasPs, 0),
                FormatNum(Fy(), 0), FormatNum(dAs, 0));
        AddLine(arr, "\t9. 验算受拉钢筋最大、最小配筋率");
        AddDoubleTensionCheck(arr, dAs, m_dAreasPs, FALSE);
        return;
    }

    // x > ξb·ho: the given compression steel is too small; design both steels instead.
    if (bHasXi && x1 < 2 * m_dAsPs) {
        // As about the compression steel (7.2.5) would leave x of the given A's past ξb·ho.
        const qelt::bending::Design design = CalKnownAsPsDesign();
        // The printed x is the design's own, from fy·As−fy'·A's over α1·fc·b, shown past ξb·ho.
        AddLine(arr, "\t\t2*as'=2*%s=%s>x=%s", FormatNum(m_dAsPs, 0), FormatNum(2 * m_dAsPs, 0), FormatNum(x1, 0));
        AddLine(arr, "\t\tAs=γo*M/(fy*(ho-as'))=%s*%s*10$6$/(%s*(%s-%s))=%smm$2$", FactorText(m_dGo),
                FormatNum(m_dM, 3), FormatNum(Fy(), 0), HoText(), FormatNum(m_dAsPs, 0), FormatNum(design.As, 0));
        AddLine(arr, "\t\tx=(fy*As-f'y*A's)/(α1*fc*b)=(%s*%s-%s*%s)/(%s*%s*%s)=%s>ξb*ho=%s*%s=%s", FormatNum(Fy(), 0),
                FormatNum(design.As, 0), FormatNum(FyPrime(), 0), FormatNum(m_dAreasPs, 0), Alpha1Text(),
                FormatNum(Fc(), 1), FormatNum(m_dB, 0), FormatNum(design.x, 0), XibText(), HoText(),
                FormatNum(dXibHo, 0));
    } else if (bHasXi)
        AddLine(arr, "\t\tx=%s>ξb*ho=%s*%s=%s", FormatNum(x1, 0), XibText(), HoText(), FormatNum(dXibHo, 0));
    else
        AddLine(arr, "\t\tx>ξb*ho=%s*%s=%s", XibText(), HoText(), FormatNum(dXibHo, 0));
    AddLine(arr, "\t\t受压钢筋A's太小，应按A's未知，重新计算A's和As。");
    // From here on m_dAreasPs and m_dAreasPl are the new design's, not the given ones. The
    // balanced As, compression check and tension checks below read them; the values captured at
    // the top are no longer used.
    CalDesignDouble();
    double dAsPsReq = CalAsPsDouble();
    AddLine(arr, "\t9. 确定计算系数");
    AddAlphaSLine(arr);
    AddLine(arr, "\t10. 计算相对受压区高度");
    AddXiLine(arr, CalAlphaS(), CalXi(), "\t", "\t");
    // About the compression steel only where the design anew needs it: within ξb no A's is sought.
    if (CalDoubleDesign().rule == qelt::bending::Rule::AboutCompression) {
        AddDoubleAboutPsLines(arr, 11);
        return;
    }
    // Outside the about-compression rule, x is held at ξb·ho and A's is sought.
    AddLine(arr, "\t\t为充分发挥混凝土材料的受压能力，取ξ=ξb=%s。", XibText());
    AddLine(arr, "\t11. 计算纵向受压钢筋面积");
    AddAsPsDoubleLines(arr, "))");
    // The required A's, not the minimum-raised m_dAreasPs, decides between the two endings, with
    // the tolerance CalDesignDouble uses.
    if (!IsLessEqual(dAsPsReq, 0)) {
        AddLine(arr, "\t12. 验算受压钢筋最小配筋率");
        AddCompressionCheck(arr, dAsPsReq, TRUE, m_dAreasPs);
        AddLine(arr, "\t13. 计算纵向受拉筋面积");
        double dAs = AddAsBalancedLines(arr, 2);
        AddLine(arr, "\t14. 验算受拉钢筋最大、最小配筋率");
        AddDoubleTensionCheck(arr, dAs, m_dAreasPs, TRUE);
    } else {
        AddNoCompressionLines("\t\t由于A's≤0，");
        // CalDesignSingle replaces the As that CalDesignDouble gave, applying the single design's
        // minimum; m_dAreasPs stays as CalDesignDouble set it.
        CalDesignSingle();
        AddLine(arr, "\t12. 计算纵向受拉刚筋面积");
        AddAsSingleLine(arr, 2);
        AddLine(arr, "\t13. 验算受拉钢筋最大、最小配筋率");
        AddTensionCheck(arr, CalAsSingle(), FALSE);
    }
}

// Both steels sought.
void CStlcnFlexNormalParam::AddProcessTextDouble() {
    CStringArray& arr = m_arrProcessText;
    // Taken before CalDesignDouble; it depends only on the moment, geometry and materials, so the
    // later writes do not change it.
    double dAsPsReq = CalAsPsDouble();

    AddLine(arr, "\t1. 计算截面有效高度");
    AddHoLine(arr);
    AddLine(arr, "\t2. 计算相对界限受压区高度");
    AddXibLine(arr, 5);
    // The areas are written before the text so that every printed A's and minimum line shows the
    // final values.
    CalDesignDouble();
    AddLine(arr, "\t3. 确定计算系数");
    AddAlphaSLine(arr);
    AddLine(arr, "\t4. 计算相对受压区高度");
    // The A's step takes step 5 only past ξb, so the no-compression ending starts at nStep, 5 or
    // 6.
    int nStep = 5;
    // AddXiLine's result stands for ξ within ξb; past it, the text goes to one of the two double
    // courses.
    const BOOL bWithinXib = AddXiLine(arr, CalAlphaS(), CalXi(), "\t", "\t");
    if (!bWithinXib && IsDoubleAboutPs()) {
        AddLine(arr, HasXi(CalAlphaS()) ? "\t\t由于ξ > ξb且配筋计算方式为双筋，因此应计算受压和受拉纵筋面积。"
                                        : "\t\t由于αs>0.5且配筋计算方式为双筋，因此应计算受压和受拉纵筋面积。");
        AddDoubleAboutPsLines(arr, 5);
        return;
    }
    if (!bWithinXib) {
        AddLine(arr,
                HasXi(CalAlphaS()) ? "\t\t由于ξ > ξb且配筋计算方式为双筋，因此应计算受压和受拉纵筋面积，取ξ=ξb=%s。"
                                   : "\t\t由于αs>0.5且配筋计算方式为双筋，因此应计算受压和受拉纵筋面积，取ξ=ξb=%s。",
                XibText());
        AddLine(arr, "\t%d. 计算纵向受压钢筋面积", nStep);
        AddAsPsDoubleLines(arr, ")");
        nStep = 6;
        // A plain comparison on the required A's; the taken line prints m_dAreasPs, which
        // CalDesignDouble has already raised to the minimum.
        if (dAsPsReq / (m_dB * m_dH) < GetPminPs()) {
            AddLine(arr, "\t\tρ=%s％<ρ'min=%s％, 不满足最小配筋率要求，", Percent(dAsPsReq / (m_dB * m_dH)),
                    Percent(GetPminPs()));
            AddLine(arr, "\t\t取A's=ρ'min*b*h=%s％*%s*%s=%smm$2$", Percent(GetPminPs()), FormatNum(m_dB, 0),
                    FormatNum(m_dH, 0), FormatNum(m_dAreasPs, 0));
        }
    }
    if (!IsLessEqual(dAsPsReq, 0)) {
        AddLine(arr, "\t6. 计算纵向受拉筋面积");
        double dAs = AddAsBalancedLines(arr, 1);
        AddLine(arr, "\t7. 验算受拉钢筋最大、最小配筋率");
        AddDoubleTensionCheck(arr, dAs, m_dAreasPs, FALSE);
    } else {
        AddNoCompressionLines("\t\t由于ξ<=ξb，");
        AddLine(arr, "\t%d. 计算纵向受拉筋面积", nStep);
        AddAsSingleLine(arr, 1);
        AddLine(arr, "\t%d. 验算受拉钢筋最大、最小配筋率", nStep + 1);
        AddTensionCheck(arr, CalAsSingle(), FALSE);
    }
}

// Fills m_arrSingleText, a separate array, so that GetProcessTextDesignDouble can append it.
// nFirstStep sets the first step number. CalDesignSingle runs before the lines so that m_dAreasPl
// holds the final area for the minimum check.
CStringArray& CStlcnFlexNormalParam::GetProcessTextDesignSingle(int nFirstStep) {
    CStringArray& arr = m_arrSingleText;
    arr.RemoveAll();
    int n = nFirstStep;
    AddLine(arr, "\t%d. 计算截面有效高度", n);
    AddHoLine(arr);
    AddLine(arr, "\t%d. 计算相对界限受压区高度", n + 1);
    AddXibLine(arr, 5);
    CalDesignSingle();
    AddLine(arr, "\t%d. 确定计算系数", n + 2);
    AddAlphaSLine(arr);
    AddLine(arr, "\t%d. 计算相对受压区高度", n + 3);
    // An over-reinforced result only adds a warning line; the text goes on to As and the minimum
    // check.
    if (!AddXiLine(arr, CalAlphaS(), CalXi(), "\t", "\t\t")) AddLine(arr, "\t\t超筋，不满足最大配筋率要求");
    AddLine(arr, "\t%d. 计算纵向受拉筋面积", n + 4);
    AddAsSingleLine(arr, 1);
    AddLine(arr, "\t%d. 验算最小配筋率", n + 5);
    // The check gets the unclamped CalAsSingle, not m_dAreasPl.
    AddMinRatioCheck(arr, CalAsSingle());
    return arr;
}

// The ratio of the designed area and, below the minimum, the area the design took.
void CStlcnFlexNormalParam::AddMinRatioCheck(CStringArray& arrLines, double dAs) const {
    AddRatioLine(arrLines, FALSE, dAs);
    // AddTakeMinAsLine prints m_dAreasPl, the area already clamped by the design, so the design
    // method must run first, as CalDesignSingle and CalDesignT do in the callers.
    if (!AddMinVerdict(arrLines, FALSE, dAs / (m_dB * m_dH))) AddTakeMinAsLine(arrLines, m_dAreasPl);
}

// CalDesignT writes As first. The T design is then recomputed with the same inputs for the printed
// αs, ξ and As, and the flange moment Mf is turned into kN·m to compare with γo·M.
void CStlcnFlexNormalParam::GetProcessTextDesignT() {
    CStringArray& arr = m_arrProcessText;
    arr.RemoveAll();
    CalDesignT();
    const qelt::bending::Design design = CalTDesign();
    double dAlphaS = design.alphaS;
    double dXi = design.xi;
    double dAs = design.As;
    double dMf = qelt::bending::FlangeMoment(Section(), Flange(), Materials()) / NMM_PER_KNM;
    BOOL bFirstClass = IsFlangeClassDesign() == 1;

    AddLine(arr, "\t1. 计算截面有效高度");
    AddHoLine(arr);
    AddLine(arr, "\t2. 判断截面类型");
    // The moment on the right is m_dGo·m_dM in kN·m, the same γo·M that WithinFlangeMoment tests
    // in N·mm.
    AddLine(arr,
            bFirstClass ? "\t\tα1*fc*b'f*h'f*(ho-h'f/2)\n\t\t=%s*%s*%s*%s*(%s-%s/2)=%skN*m≥M*γo=%s*10$6$*%s=%skN*m"
                        : "\t\tα1*fc*b'f*h'f*(ho-h'f/2)=%s*%s*%s*%s*(%s-%s/2)=%skN*m<M*γo=%s*10$6$*%s=%skN*m",
            Alpha1Text(), FormatNum(Fc(), 1), FormatNum(GetBfUsed(), 0), FormatNum(m_dHf, 0), HoText(), FormatNum(m_dHf, 0),
            FormatNum(dMf, 3), FormatNum(m_dM, 3), FactorText(m_dGo), FormatNum(m_dGo * m_dM, 3));
    AddLine(arr, bFirstClass ? "\t\t属于第一类T形截面,可按b'f*h的单筋矩形截面进行计算。" : "\t\t属于第二类T形截面。");
    AddLine(arr, "\t3. 确定相对界限受压区高度");
    AddXibLine(arr, bFirstClass ? 5 : 0);
    AddLine(arr, "\t4. 确定计算系数");
    if (bFirstClass) {
        AddLine(arr, "\t\tαs=γo*M/(α1*fc*b'f*ho*ho)=%s*%s*10$6$/(%s*%s*%s*%s*%s)=%s", FactorText(m_dGo),
                FormatNum(m_dM, 3), Alpha1Text(), FormatNum(Fc(), 1), FormatNum(GetBfUsed(), 0), HoText(), HoText(),
                FormatNum(dAlphaS, 3));
        AddLine(arr, "\t5. 计算相对受压区高度");
        AddXiLine(arr, dAlphaS, dXi, "\t", "\t\t");
        AddLine(arr, "\t6. 计算纵向受拉钢筋面积 ");
        AddLine(arr, "\t\tAs=α1*fc*b'f*ho*ξ/fy=%s*%s*%s*%s*%s/%s=%smm$2$", Alpha1Text(), FormatNum(Fc(), 1),
                FormatNum(GetBfUsed(), 0), HoText(), FormatNum(dXi, 3), FormatNum(Fy(), 0), FormatNum(dAs, 0));
    } else {
        // Second class: the overhang's moment α1·fc·(b'f−b)·h'f·(ho−h'f/2) is taken off γo·M, and
        // αs is formed on the web b.
        AddLine(arr, "\t\tαs=(γo*M-(b'f-b)*h'f*α1*fc *(ho-h'f/2))/(α1*fc*b*ho$2$)");
        AddLine(arr, "\t\t   =(%s*%s*10$6$-(%s-%s)*%s*%s*%s*(%s-%s/2))/(%s*%s*%s*%s*%s)", FactorText(m_dGo),
                FormatNum(m_dM, 3), FormatNum(GetBfUsed(), 0), FormatNum(m_dB, 0), FormatNum(m_dHf, 0), Alpha1Text(),
                FormatNum(Fc(), 1), HoText(), FormatNum(m_dHf, 0), FormatNum(Alpha1(), 2), FormatNum(Fc(), 1),
                FormatNum(m_dB, 0), HoText(), HoText());
        AddLine(arr, "\t\t   =%s", FormatNum(dAlphaS, 3));
        AddLine(arr, "\t5. 计算相对受压区高度");
        AddXiLine(arr, dAlphaS, dXi, "\t\t", "\t\t");
        AddLine(arr, "\t6. 计算纵向受拉钢筋面积 ");
        // As adds the overhang's force to the web's, both over fy.
        AddLine(arr, "\t\tAs=(α1*fc*b*ho*ξ+(b'f-b)*h'f*α1*fc)/fy");
        AddLine(arr, "\t\t  =(%s*%s*%s*%s*%s+(%s-%s)*%s*%s*%s)/%s", Alpha1Text(), FormatNum(Fc(), 1), FormatNum(m_dB, 0),
                HoText(), FormatNum(dXi, 3), FormatNum(GetBfUsed(), 0), FormatNum(m_dB, 0), FormatNum(m_dHf, 0),
                FormatNum(Alpha1(), 2), FormatNum(Fc(), 1), FormatNum(Fy(), 0));
        AddLine(arr, "\t\t  =%smm$2$", FormatNum(dAs, 0));
    }
    AddLine(arr, "\t7. 验算最小配筋率");
    // The minimum check reads the unclamped design As on the web area; a raised m_dAreasPl appears
    // only in its take-minimum line.
    AddMinRatioCheck(arr, dAs);
}
