// Process lines of the capacity mode ("已知配筋求弯矩"): the moment that the given steel carries, for
// the rectangular section (single or double steel) and the T section.
#include "checks/flexural/FlexNormalParam.h"
#include "checks/flexural/MemberUnits.h"
#include "checks/flexural/Tolerance.h"

// m_dM is computed at the start of each route, because the last line of every route prints it. The
// formula lines beside it are rebuilt from the inputs and show how that value is reached.
void CStlcnFlexNormalParam::GetProcessTextCapacityRect() {
    CStringArray& arr = m_arrProcessText;
    arr.RemoveAll();
    double ho = CalHo();
    double xib = GetXib();

    // Any bar type other than "单筋" takes the double-steel route, the given compression steel
    // included, matching Calculate in capacity mode.
    if (m_strMatchBarType == "单筋") {
        CalCapacitySingle();
        double xi = CalXiCapacity();
        // The tolerance comparison picks whether ξ or ξb appears in the moment line. m_dM itself
        // follows the capacity's overReinforced flag through CarriedAtMost.
        BOOL bWithinXib = IsLessEqual(xi, xib);
        AddLine(arr, "\t1. 验算最小配筋率");
        AddRatioLine(arr, FALSE, m_dAreasPl);
        AddMinVerdict(arr, FALSE, m_dAreasPl / (m_dB * m_dH), TRUE);
        AddLine(arr, "\t2. 计算截面有效高度");
        AddHoLine(arr);
        AddLine(arr, "\t3. 确定相对界限受压区高度");
        AddXibLine(arr, 5);
        AddLine(arr, "\t4. 计算相对受压区高度");
        AddLine(arr,
                bWithinXib ? "\t\tξ=fy*As/(α1*fc*b*ho)=%s*%s/(%s*%s*%s*%s)=%s≤ξb=%s"
                           : "\t\tξ=fy*As/(α1*fc*b*ho)=%s*%s/(%s*%s*%s*%s)=%s>ξb=%s",
                FormatNum(Fy(), 0), FormatNum(m_dAreasPl, 0), Alpha1Text(), FormatNum(Fc(), 1), FormatNum(m_dB, 0),
                HoText(), FormatNum(xi, 3), XibText());
        AddLine(arr, "\t5. 计算弯矩设计值");
        AddLine(arr,
                bWithinXib ? "\t\tM=ξ*(1-0.5*ξ)*α1*fc*b*ho*ho/γo=%s*(1-0.5*%s)*%s*%s*%s*%s*%s/%s"
                           : "\t\tM=ξb*(1-0.5*ξb)*α1*fc*b*ho*ho/γo=%s*(1-0.5*%s)*%s*%s*%s*%s*%s/%s",
                FormatNum(bWithinXib ? xi : xib, 3), FormatNum(bWithinXib ? xi : xib, 3), Alpha1Text(),
                FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(), HoText(), FactorText(m_dGo));
        AddLine(arr, "\t\t =%skN*m", FormatNum(m_dM, 3));
        return;
    }

    CalCapacityDouble();
    // x comes from CalDoubleCapacity anew; CalCapacityDouble has already written m_dM from the
    // same capacity.
    double x = CalXCapacityDouble();
    AddLine(arr, "\t1. 验算受拉钢筋最小配筋率");
    AddRatioLine(arr, FALSE, m_dAreasPl);
    AddMinVerdict(arr, FALSE, m_dAreasPl / (m_dB * m_dH), TRUE);
    AddLine(arr, "\t2. 验算受压钢筋最小配筋率");
    AddRatioLine(arr, TRUE, m_dAreasPs);
    AddMinVerdict(arr, TRUE, m_dAreasPs / (m_dB * m_dH), TRUE);
    AddLine(arr, "\t3. 计算截面有效高度");
    AddHoLine(arr);
    AddLine(arr, "\t4. 计算混凝土受压区高度");
    AddLine(arr, "\t\tx=(fy*As-f'y*A's)/(α1*fc*b)=(%s*%s-%s*%s)/(%s*%s*%s)=%smm", FormatNum(Fy(), 0),
            FormatNum(m_dAreasPl, 0), FormatNum(FyPrime(), 0), FormatNum(m_dAreasPs, 0), Alpha1Text(), FormatNum(Fc(), 1),
            FormatNum(m_dB, 0), FormatNum(x, 0));
    AddLine(arr, "\t5. 计算弯矩设计值");
    // Three cases follow by x: beyond ξb·ho, below 2as', or between them. The comparisons here are
    // plain, without the tolerance used for ξ in the single route.
    if (x > xib * ho) {
        AddLine(arr, "\t\tξb*ho=%s*%s=%s<x=%s", XibText(), HoText(), FormatNum(xib * ho, 3), FormatNum(x, 0));
        // Inside the over-reinforced case the lever choice depends on x held at ξb·ho, not on x
        // itself.
        if (IsDoubleAboutPs()) {
            // x held at ξb·ho still lies below 2as': about the compression steel (7.2.5), with the tension
            // steel the concrete and A's balance there.
            AddLine(arr, "\t\tξb*ho<2a's=2*%s=%s，按【7.2.5】对受压钢筋合力点取矩", FormatNum(m_dAsPs, 0),
                    FormatNum(2 * m_dAsPs, 0));
            AddLine(arr, "\t\tM=(ξb*α1*fc*b*ho+f'y*A's)*(ho-a's)/γo");
            AddLine(arr, "\t\t =(%s*%s*%s*%s*%s+%s*%s)*(%s-%s)/%s", XibText(), Alpha1Text(), FormatNum(Fc(), 1),
                    FormatNum(m_dB, 0), HoText(), FormatNum(FyPrime(), 0), FormatNum(m_dAreasPs, 0), HoText(),
                    FormatNum(m_dAsPs, 0), FactorText(m_dGo));
            // Recomputed to compare the two limit moments. When muAtLimit exceeds muHeldAtLimit,
            // which is printed as the result of the about-A's formula above, the tension-alone
            // alternative is printed beside it. The closing line still prints m_dM from
            // CalCapacityDouble.
            const qelt::bending::Capacity capacity = CalDoubleCapacity();
            if (capacity.muAtLimit > capacity.muHeldAtLimit) {
                // The tension steel alone held at ξb·ho carries more: its moment is taken.
                AddLine(arr, "\t\t =%skN*m", FormatNum(capacity.muHeldAtLimit / m_dGo / NMM_PER_KNM, 3));
                AddLine(arr, "\t\t不计受压钢筋，受拉钢筋按x=ξb*ho：");
                AddLine(arr, "\t\tM=ξb*(1-0.5*ξb)*α1*fc*b*ho*ho/γo=%s*(1-0.5*%s)*%s*%s*%s*%s*%s/%s", XibText(),
                        XibText(), Alpha1Text(), FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(), HoText(),
                        FactorText(m_dGo));
                AddLine(arr, "\t\t取较大值");
            }
        } else {
            // x held at ξb·ho, with A's acting at (ho−as'): the concrete block at ξb plus
            // fy'·A's·(ho−as').
            AddLine(arr, "\t\tM=[ξb*(1-0.5*ξb)*α1*fc*b*ho*ho+f'y*A's*(ho-a's)]/γo");
            AddLine(arr, "\t\t =[%s*(1-0.5*%s)*%s*%s*%s*%s*%s+%s*%s(%s-%s)]/%s", XibText(), XibText(), Alpha1Text(),
                    FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(), HoText(), FormatNum(FyPrime(), 0),
                    FormatNum(m_dAreasPs, 0), HoText(), FormatNum(m_dAsPs, 0), FactorText(m_dGo));
        }
    } else if (2 * m_dAsPs > x) {
        // x below 2as': the moment about the compression steel's resultant, fy·As·(ho−as').
        AddLine(arr, "\t\t2a's=2*%s=%s>x=%s", FormatNum(m_dAsPs, 0), FormatNum(2 * m_dAsPs, 0), FormatNum(x, 0));
        AddLine(arr, "\t\tM=fy*As*(ho-a's)/γo");
        AddLine(arr, "\t\t =%s*%s*(%s-%s)/%s", FormatNum(Fy(), 0), FormatNum(m_dAreasPl, 0), HoText(),
                FormatNum(m_dAsPs, 0), FactorText(m_dGo));
        const qelt::bending::Capacity capacity = CalDoubleCapacity();
        // Printed only when the tension steel alone, held at ξb·ho where needed, beats mu. Outside
        // the over-reinforced rule, CalCapacityDouble took the larger of mu and
        // muTensionAloneHeld, so the last line shows that choice.
        if (capacity.muTensionAloneHeld > capacity.mu) {
            // The tension steel alone, as a single section, carries more (held at ξb·ho where its own ξ
            // passes ξb): its moment is taken.
            const double xi = CalXiCapacity();
            // Whether the tension steel's own ξ stays within ξb is read from muTensionAlone being
            // positive, not by comparing xi with xib. The ξ shown is the single section's
            // CalXiCapacity, and ξb replaces it in the moment line when it does not.
            const BOOL bWithinXib = capacity.muTensionAlone > 0;
            const CString strXi = FormatNum(bWithinXib ? xi : xib, 3);
            // The about-A's moment mu comes first, in kN·m, then the alternative and the choice of
            // the larger.
            AddLine(arr, "\t\t =%skN*m", FormatNum(capacity.mu / m_dGo / NMM_PER_KNM, 3));
            AddLine(arr,
                    bWithinXib ? "\t\tξ=fy*As/(α1*fc*b*ho)=%s*%s/(%s*%s*%s*%s)=%s≤ξb=%s"
                               : "\t\tξ=fy*As/(α1*fc*b*ho)=%s*%s/(%s*%s*%s*%s)=%s>ξb=%s，受拉钢筋按x=ξb*ho",
                    FormatNum(Fy(), 0), FormatNum(m_dAreasPl, 0), Alpha1Text(), FormatNum(Fc(), 1), FormatNum(m_dB, 0),
                    HoText(), FormatNum(xi, 3), XibText());
            AddLine(arr,
                    bWithinXib ? "\t\tM=ξ*(1-0.5*ξ)*α1*fc*b*ho*ho/γo=%s*(1-0.5*%s)*%s*%s*%s*%s*%s/%s"
                               : "\t\tM=ξb*(1-0.5*ξb)*α1*fc*b*ho*ho/γo=%s*(1-0.5*%s)*%s*%s*%s*%s*%s/%s",
                    strXi, strXi, Alpha1Text(), FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(), HoText(),
                    FactorText(m_dGo));
            AddLine(arr, "\t\t取较大值");
        }
    } else {
        // Between 2as' and ξb·ho, both the concrete block at lever (ho−x/2) and A's at (ho−as')
        // count.
        AddLine(arr, "\t\t2a's=2*%s=%s≤x≤ξb*ho=%s*%s=%s", FormatNum(m_dAsPs, 0), FormatNum(2 * m_dAsPs, 0), XibText(),
                HoText(), FormatNum(xib * ho, 3));
        AddLine(arr, "\t\tM=[(ho-x/2)*α1*fc*b*x+f'y*A's*(ho-a's)]/γo");
        AddLine(arr, "\t\t =[(%s-%s/2)*%s*%s*%s*%s+%s*%s(%s-%s)]/%s", HoText(), FormatNum(x, 0), Alpha1Text(),
                FormatNum(Fc(), 1), FormatNum(m_dB, 0), FormatNum(x, 0), FormatNum(FyPrime(), 0), FormatNum(m_dAreasPs, 0),
                HoText(), FormatNum(m_dAsPs, 0), FactorText(m_dGo));
    }
    // One closing line for all three cases of the double route, printing m_dM.
    AddLine(arr, "\t\t =%skN*m", FormatNum(m_dM, 3));
}

// T capacity: m_dM comes from CalCapacityT first, ξ = x/ho from the same T capacity, and the
// flange class from the force fy·As against α1·fc·b'f·h'f.
void CStlcnFlexNormalParam::GetProcessTextCapacityT() {
    CStringArray& arr = m_arrProcessText;
    arr.RemoveAll();
    CalCapacityT();
    double xib = GetXib();
    double xi = CalXiTCapacity();
    BOOL bWithinXib = IsLessEqual(xi, xib);
    BOOL bFirstClass = IsFlangeClassCapacity() == 1;
    // The forces are printed in kN by the factor 1e-3 on N. For example, fy = 360 with As = 1500
    // gives 540 kN, against 1.0·14.3·730·100·1e-3 ≈ 1043.9 kN, a first-class section.
    double dConcrete = Alpha1() * Fc();

    AddLine(arr, "\t1. 验算最小配筋率");
    AddRatioLine(arr, FALSE, m_dAreasPl);
    AddMinVerdict(arr, FALSE, m_dAreasPl / (m_dB * m_dH), TRUE);
    AddLine(arr, "\t2. 计算截面有效高度");
    AddHoLine(arr);
    AddLine(arr, "\t3. 判断截面类型");
    AddLine(arr,
            bFirstClass ? "\t\tfyAs=%s*%s=%skN≤α1*fc*b'f*h'f=%s*%s*%s*%s=%skN, 属于第一类T形截面。"
                        : "\t\tfyAs=%s*%s=%skN>α1*fc*b'f*h'f=%s*%s*%s*%s=%skN, 属于第二类T形截面。",
            FormatNum(Fy(), 0), FormatNum(m_dAreasPl, 0), FormatNum(Fy() * m_dAreasPl * 1e-3, 3), Alpha1Text(),
            FormatNum(Fc(), 1), FormatNum(GetBfUsed(), 0), FormatNum(m_dHf, 0),
            FormatNum(dConcrete * GetBfUsed() * m_dHf * 1e-3, 3));
    AddLine(arr, "\t4. 确定相对界限受压区高度");
    AddXibLine(arr, 5);
    AddLine(arr, "\t5. 计算相对受压区高度");
    // One ξ text serves both classes: the computed ξ within ξb, and ξb past it.
    CString strXi = FormatNum(bWithinXib ? xi : xib, 3);
    if (bFirstClass) {
        // First class: the section works as a b'f-wide rectangle, so ξ and the moment use b'f.
        AddLine(arr, "\t\tξ=fy*As/(α1*fc*b'f*ho)=%s*%s/(%s*%s*%s*%s)=%s", FormatNum(Fy(), 0), FormatNum(m_dAreasPl, 0),
                Alpha1Text(), FormatNum(Fc(), 1), FormatNum(GetBfUsed(), 0), HoText(), FormatNum(xi, 3));
        AddLine(arr, "\t6. 计算弯矩设计值");
        AddLine(arr,
                bWithinXib ? "\t\tM=ξ*(1-0.5*ξ)*α1*fc*b'f*ho*ho/γo=%s*(1-0.5*%s)*%s*%s*%s*%s*%s/%s"
                           : "\t\tM=ξb*(1-0.5*ξb)*α1*fc*b'f*ho*ho/γo=%s*(1-0.5*%s)*%s*%s*%s*%s*%s/%s",
                strXi, strXi, Alpha1Text(), FormatNum(Fc(), 1), FormatNum(GetBfUsed(), 0), HoText(), HoText(),
                FactorText(m_dGo));
        AddLine(arr, "\t\t =%skN*m", FormatNum(m_dM, 3));
        return;
    }
    // Second class: the flange overhang's force α1·fc·(b'f−b)·h'f is taken from fy·As before the
    // web's ξ is formed on b.
    AddLine(arr, "\t\tξ=(fy*As-α1*fc*(b'f-b)*h'f)/(α1*fc*b*ho)");
    AddLine(arr, "\t\t  =(%s*%s-%s*%s*(%s-%s)*%s)/(%s*%s*%s*%s)", FormatNum(Fy(), 0), FormatNum(m_dAreasPl, 0),
            Alpha1Text(), FormatNum(Fc(), 1), FormatNum(GetBfUsed(), 0), FormatNum(m_dB, 0), FormatNum(m_dHf, 0),
            FormatNum(Alpha1(), 2), FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText());
    AddLine(arr, bWithinXib ? "\t\t  =%s≤ξb=%s" : "\t\t  =%s>ξb=%s", FormatNum(xi, 3), XibText());
    AddLine(arr, "\t6. 计算弯矩设计值");
    if (!bWithinXib && qelt::bending::LimitWithinFlange(Section(), Flange(), Materials())) {
        // Held at ξb·ho the compression zone lies within the flange: a b'f rectangle that deep.
        AddLine(arr, "\t\tξb*ho=%s*%s=%s≤h'f=%s，受压区在翼缘内", XibText(), HoText(), FormatNum(xib * CalHo(), 3),
                FormatNum(m_dHf, 0));
        AddLine(arr, "\t\t M=ξb*(1-0.5*ξb)*α1*fc*b'f*ho*ho/γo=%s*(1-0.5*%s)*%s*%s*%s*%s*%s/%s", strXi, strXi,
                Alpha1Text(), FormatNum(Fc(), 1), FormatNum(GetBfUsed(), 0), HoText(), HoText(), FactorText(m_dGo));
        AddLine(arr, "\t\t  =%skN*m", FormatNum(m_dM, 3));
        return;
    }
    // Web at ξ or ξb plus the overhang at its lever (ho−h'f/2).
    AddLine(arr, bWithinXib ? "\t\t M=[ξ*(1-0.5*ξ)*α1*fc*b*ho*ho+α1*fc*(b'f-b)*h'f*(ho-h'f/2)]/γo"
                            : "\t\t M=[ξb*(1-0.5*ξb)*α1*fc*b*ho*ho+α1*fc*(b'f-b)*h'f*(ho-h'f/2)]/γo");
    AddLine(arr, "\t\t  =[%s*(1-0.5*%s)*%s*%s*%s*%s*%s+%s*%s*(%s-%s)*%s*(%s-%s/2)]/%s", strXi, strXi, Alpha1Text(),
            FormatNum(Fc(), 1), FormatNum(m_dB, 0), HoText(), HoText(), FormatNum(Alpha1(), 2), FormatNum(Fc(), 1),
            FormatNum(GetBfUsed(), 0), FormatNum(m_dB, 0), FormatNum(m_dHf, 0), HoText(), FormatNum(m_dHf, 0),
            FactorText(m_dGo));
    AddLine(arr, "\t\t  =%skN*m", FormatNum(m_dM, 3));
}
