// The plate stair's full and short reports, the schematic of the full report and the list entry.
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/VuskMainInfo.h"
#include "mfc/gdi/DC.h"
#include "stair/StairBarNotation.h"
#include "stair/StairBoardParam.h"
#include "stair/StairLoadFactors.h"

namespace {

// kShortBars is the row each bar block writes when its bars fall short. kOffCoverVerdict is the
// closing verdict of the short report.
const char kShortBars[] = "\t\t实配面积小于计算面积\n";
const char kOffCoverVerdict[] = "\t\t钢筋保护层不满足规范9.2.1，不满足规范要求!\n";

}  // namespace

// An over-reinforced flight, or one that no bar scheme reaches, has no bars to report, and a limit
// out of its range no checks: both reports stay empty.
BOOL CStairBoardParam::HasResults() const { return !m_bOverReinforced && !m_bNoBars && LimitsHold(); }

// Writes the full report into wordC. FALSE leaves wordC untouched.
int CStairBoardParam::BuildWordC() {
    if (!HasResults()) return FALSE;
    WriteFullReport(&wordC);
    return TRUE;
}

// Writes the short report into wordS. FALSE leaves wordS untouched.
int CStairBoardParam::BuildWordS() {
    if (!HasResults()) return FALSE;
    WriteShortReport(&wordS);
    return TRUE;
}

// Each block writes a heading, then its required area (bars 1 and 2 only), the raised-as line, bar
// 4's need, the scheme, the provided area and then any shortness and cover rows. A block is
// skipped for types before its nFirstKind. For example, type C writes the blocks of bars 1, 2/3, 4
// and 5, and type E writes all five.
void CStairBoardParam::WriteBarBlocks(CWordObject* pReport, BOOL bShort) {
    static const struct {
        int nBar;
        const char* pszHeading;
        int nFirstKind;  // the first type that has the bar
    } kBlocks[] = {{1, "\t1.1号钢筋计算结果(跨中)\n", STAIR_KIND_A},
                   {2, "\t2.2/3号钢筋计算结果(支座)\n", STAIR_KIND_A},
                   {4, "\t3.4号钢筋计算结果\n", STAIR_KIND_A},
                   {5, "\t4.5号钢筋计算结果\n", STAIR_KIND_C},
                   {6, "\t5.6号钢筋计算结果\n", STAIR_KIND_E}};
    for (const auto& block : kBlocks) {
        // This test relies on the types being numbered in order, A = 1 to E = 5.
        if (M_STAIR_KIND < block.nFirstKind) continue;
        WriteRow(pReport, block.pszHeading);
        if (block.nBar == 1) WriteFormat(pReport, "\t\t计算面积A~s~：%.2f mm$2$\n", m_dAs1);
        if (block.nBar == 2) WriteFormat(pReport, "\t\t计算面积A~s~'：%.2f mm$2$\n", m_dAs23);
        // The as the face was designed at where its bars' cover raised it.
        const int nFace = block.nBar == 1 ? 0 : 1;
        // The as line appears only where a thicker bar raised the face's as, and h0 = t − as. For
        // example, t 100 with as raised from 25 to 30 prints h0 = 70.
        if ((block.nBar == 1 || block.nBar == 2) && m_nBarsAsDia[nFace] > 0)
            WriteFormat(pReport, "\t\ta~s~ = %s mm，h~0~ = %s mm(钢筋保护层规范9.2.1，a~s~由%s mm加大)\n",
                        (LPCTSTR)ftos(m_dBarsAs[nFace]), (LPCTSTR)ftos(M_T - m_dBarsAs[nFace]), (LPCTSTR)ftos(M_AS));
        // The %% in the format prints a literal percent sign. For example, bar 1 at 393 mm² in a
        // 100 mm slab gives max{58.95, 150} = 150.
        if (block.nBar == 4)
            WriteFormat(pReport, "\t\t分布筋面积：max{15%%*%.0f, 0.15%%*1000*%.0f} = %.2f mm$2$\n", BarArea(1), M_T,
                        StairDistributionNeed(BarArea(1), M_T));
        WriteRow(pReport, "\t\t采用方案：");
        // Only the short report's 2/3 block passes bShortSupport, which adds the "R" suffix.
        WriteRow(pReport, BarText(block.nBar, bShort && block.nBar == 2) + "\n");
        WriteFormat(pReport, "\t\t实配面积：%4.0f mm$2$\n", BarArea(block.nBar));
        // The 2/3 block also stands for bar 3, so a short bar 2 or bar 3 writes the single row, in
        // colour 6 like the other failing rows.
        if (IsBarShort(block.nBar) || (block.nBar == 2 && IsBarShort(3))) WriteRow(pReport, kShortBars, 6);
        // Bars chosen that need a larger as than their face is designed at.
        for (int nBar : {block.nBar, block.nBar == 2 ? 3 : 0}) {
            if (!IsBarOffCover(nBar)) continue;
            const int nDia = m_nBarDia[nBar - 1];
            // m_strText is shared scratch, so it is formatted and written before the next row
            // reuses it.
            m_strText.Format("\t\t%d号钢筋直径%d保护层(规范9.2.1)需a~s~≥%s mm，大于计算所取a~s~ = %s mm\n", nBar, nDia,
                             (LPCTSTR)ftos(NeededAs(nDia)), (LPCTSTR)ftos(m_dBarsAs[nBar == 1 || nBar == 5 ? 0 : 1]));
            WriteRow(pReport, m_strText, 6);
        }
    }
}

// The full report runs in this order: title, member number, schematic (section 二), basic data, the
// calculation with its process lines, the bar results and, when chosen, deflection and cracking.
void CStairBoardParam::WriteFullReport(CWordObject* pReport) {
    pReport->WriteTitleInfo("板式楼梯计算书\n");
    WriteRow(pReport, "项目名称_____________日    期_____________\n");
    WriteRow(pReport, "设 计 者_____________校 对 者_____________\n");
    m_strText.Format("一、构件编号:%s", (LPCTSTR)strNumber);
    pReport->WriteSectionTitle(m_strText);
    WritePicture(pReport);

    pReport->WriteSectionTitle("三、基本资料：");
    WriteRow(pReport, "\t1.依据规范：\n");
    WriteRow(pReport, "\t\t《建筑结构荷载规范》（GB 50009－2001）\n");
    WriteRow(pReport, "\t\t《混凝土结构设计规范》（GB 50010－2002）\n");
    WriteRow(pReport, "\t2.几何参数：\n");
    WriteFormat(pReport, "\t\t楼梯净跨: L~1~ = %.0f mm\t\t\t楼梯高度: H = %.0f mm\n", M_LN, M_H);
    WriteFormat(pReport, "\t\t梯板厚: t = %.0f mm\t\t\t\t踏步数: n = %d(阶)\n", M_T, M_N);
    WriteFormat(pReport, "\t\t上平台楼梯梁宽度: b~1~ = %.0f mm\n", M_FB1);
    // Type B has no lower stair beam, so b2 is left out.
    if (M_STAIR_KIND != STAIR_KIND_B) WriteFormat(pReport, "\t\t下平台楼梯梁宽度: b~2~ = %.0f mm\n", M_FB2);
    // Only the landings the type has are listed. Types A and B list none.
    if (M_STAIR_KIND == STAIR_KIND_E)
        WriteFormat(pReport, "\t\t下平台宽: L~2~ = %.0f mm\t\t\t\t上平台宽: L~3~ = %.0f mm\n", LowerLanding(), UpperLanding());
    else if (M_STAIR_KIND == STAIR_KIND_D)
        WriteFormat(pReport, "\t\t上平台宽: L~3~ = %.0f mm\n", UpperLanding());
    else if (M_STAIR_KIND == STAIR_KIND_C)
        WriteFormat(pReport, "\t\t下平台宽: L~2~ = %.0f mm\n", LowerLanding());

    WriteRow(pReport, "\t3.荷载标准值：\n");
    WriteFormat(pReport, "\t\t可变荷载：q = %.2fkN/m$2$\t\t\t面层荷载：q~m~ = %.2fkN/m$2$\n\t\t栏杆荷载：q~f~ = %.2fkN/m\n", M_P,
                M_PM, M_PF);
    WriteFormat(pReport,
                "\t\t永久荷载分项系数: γ~G~ = %s\t\t可变荷载分项系数: γ~Q~ = %s\n\t\t准永久值系数: ψ~q~ = %s\n",
                (LPCTSTR)StairLoadFactorText(LOAD_FACTOR_DEAD, m_dRg, M_P),
                (LPCTSTR)StairLoadFactorText(LOAD_FACTOR_LIVE, m_dRq, M_P),
                (LPCTSTR)StairLoadFactorText(LOAD_FACTOR_QUASI_PERMANENT, m_dWq, M_P));

    WriteRow(pReport, "\t4.材料信息：\n");
    WriteRow(pReport, "\t\t混凝土强度等级: ");
    // m_dFc and m_dFt are held in kN/m², so dividing by 1000 gives N/mm²; for example, 9600
    // becomes 9.60. m_dEc is scaled by 1e-4 to print against ×10⁴.
    WriteFormat(pReport, "%s\t\t\t\tf~c~ = %.2f N/mm$2$\n\t\tf~t~ = %.2f N/mm$2$\t\t\t\t\tR~c~=25.0 kN/m$3$\n",
                (LPCTSTR)M_STRCONCRETE, m_dFc / 1000, m_dFt / 1000);
    WriteFormat(pReport, "\t\tf~t~~k~ = %.2f N/mm$2$\t\t\t\t\tE~c~ = %.2f×10$4$ N/mm$2$\n", m_dFtk, m_dEc * 1e-4);
    WriteRow(pReport, "\t\t钢筋强度等级: ");
    WriteRow(pReport, M_STRSTEEL);
    // m_dFy is also held in kN/m², so dividing by 1000 gives N/mm².
    WriteFormat(pReport, " \t\t\t\tf~y~ = %.0lf N/mm$2$\n", m_dFy / 1000);
    WriteFormat(pReport, " \t\tE~s~ = %.2f×10$5$ N/mm$2$\n\t\t保护层厚度：c = %.1lf mm\t\t\t\tR~s~=20 kN/m$3$\n", m_dEs5, m_dC);
    // This is the table's least cover for the concrete grade in environment class 一.
    WriteFormat(pReport, "\t\t环境类别一类，规范表9.2.1：c~min~ = %s mm，且c≥d\n",
                (LPCTSTR)ftos(CQeltConcrete::GetBarCover(M_STRCONCRETE, TRUE)));
    WriteFormat(pReport, "\t\t受拉区纵向钢筋类别：%s\n", (LPCTSTR)StairBarSurfaceText(M_STRSTEEL, m_strSteelStypeVor));
    WriteFormat(pReport, "\t\t梯段板纵筋合力点至近边距离：a~s~ = %.2lf mm\n", M_AS);
    // With M_BUILDING 0 the support bar factor α is printed. Any other value prints that support
    // fixity is taken into account instead.
    if (M_BUILDING == 0)
        WriteFormat(pReport, "\t\t支座负筋系数：α = %.2f\n", M_DSACLE);
    else
        WriteRow(pReport, "\t\t考虑支座嵌固作用\n");

    pReport->WriteSectionTitle("四、计算过程：");
    // The calculation runs with the report here, so its process lines fill section 四.
    CalStairBoard(pReport);

    pReport->WriteSectionTitle("五、计算结果：(为每米宽板带的配筋)");
    WriteBarBlocks(pReport, FALSE);

    // m_bIsCalRAL decides whether sections 六 and 七 appear at all.
    if (m_bIsCalRAL) {
        pReport->WriteSectionTitle("六、跨中挠度计算: ");
        CalFlexibility(pReport);
        pReport->WriteSectionTitle("七、裂缝宽度验算: ");
        CalCrackWidth(pReport);
    }
}

void CStairBoardParam::WriteShortReport(CWordObject* pReport) {
    pReport->WriteTitleInfo("板式楼梯计算书\n");
    WriteRow(pReport, "项目名称_____________日    期_____________\n");
    WriteRow(pReport, "设 计 者_____________校 对 者_____________\n");
    WriteRow(pReport, CString("一. 构件编号: ") + strNumber + "\n");
    WriteRow(pReport, "二. 尺寸参数\n");
    // L2 and L3 print 0 for the landings the type lacks.
    WriteFormat(pReport, "    L1 = %.2lf mm\n    L2 = %.2lf mm\n    L3 = %.2lf mm\n", M_LN, LowerLanding(),
                UpperLanding());
    WriteFormat(pReport, "    H = %.2lfmm\n    t = %.2lfmm\n    n = %d(阶)\n", M_H, M_T, M_N);
    WriteRow(pReport, "三. 荷载参数\n");
    WriteFormat(pReport, "    可变荷载：q = %.2lfkN/m$2$\n", M_P);
    WriteFormat(pReport, "    面层荷载：qm = %.2lfkN/m$2$\n", M_PM);
    WriteFormat(pReport, "    栏杆荷载：qf = %.2lfkN/m\n", M_PF);
    CStringArray arrBelowCode;
    // Factors below the code's values are collected as text rows and written in colour 6.
    StairAddLoadFactorWarnings(arrBelowCode, m_dRg, m_dRq, m_dWq, M_P);
    for (int i = 0; i < arrBelowCode.GetSize(); i++) WriteRow(pReport, "    " + arrBelowCode[i] + "\n", 6);
    WriteRow(pReport, "四. 计算结果\n");
    WriteBarBlocks(pReport, TRUE);
    if (m_bIsCalRAL) {
        WriteRow(pReport, "六、跨中挠度计算: \n");
        // With no report the checks write no process lines, so only their verdicts appear.
        if (CalFlexibility(NULL))
            WriteRow(pReport, "\t\t挠度计算满足规范要求!\n");
        else
            WriteRow(pReport, "\t\t挠度计算不满足规范要求!\n", 6);
        WriteRow(pReport, "七、裂缝宽度验算: \n");
        if (CalCrackWidth(NULL))
            WriteRow(pReport, "\t\t裂缝宽度验算满足规范要求!\n");
        else
            WriteRow(pReport, "\t\t裂缝宽度验算不满足规范要求!\n", 6);
    }
    // The serviceability verdicts do not speak for bars that fall short of their area.
    if (HasShortBars()) WriteRow(pReport, "\t\t实配面积小于计算面积，不满足规范要求!\n", 6);
    // This is written once for the whole report, after the verdict on short bars.
    if (HasBarsOffCover()) WriteRow(pReport, kOffCoverVerdict, 6);
}

// The type's slide is drawn into an enhanced metafile, which is played into a white bitmap; the
// bitmap is placed under section 二.
void CStairBoardParam::WritePicture(CWordObject* pReport) {
    CDC dcScreen;
    dcScreen.CreateDC("DISPLAY", NULL, NULL, NULL);

    const CWorRect& rcWorld = m_wndSlide.GetWorldExt();
    // The bitmap is 500 wide, with its height scaled to the slide's world proportions; for
    // example, a 4000 × 2400 world gives 300. A zero or non-finite result falls back to 500.
    const int nHeight = StairTruncate(500 * rcWorld.Height() / rcWorld.Width());
    const CLogRect rcBorder(0, 0, 500, nHeight > 0 ? nHeight : 500);

    // The metafile's frame is the border, in 0.01 mm of the screen, so that playing it back into
    // the border keeps the slide's proportions.
    const int nDpiX = dcScreen.GetDeviceCaps(LOGPIXELSX), nDpiY = dcScreen.GetDeviceCaps(LOGPIXELSY);
    // Multiplying by 2540/dpi turns pixels into 0.01 mm. For example, 500 px at 96 dpi gives
    // 13229.
    CRect rcFrame(0, 0, rcBorder.right * 2540 / nDpiX, rcBorder.bottom * 2540 / nDpiY);
    CMetaFileDC dcMeta;
    dcMeta.CreateEnhanced(NULL, NULL, &rcFrame, NULL);
    m_wndSlide.SetDC(&dcMeta);
    m_wndSlide.SetLogicBorder(rcBorder);
    m_wndSlide.m_bDrawToPicture = 1;
    m_wndSlide.ShowSlide(StairSlideLibrary(), StairBoardSlideName(M_STAIR_KIND, "X"));
    // After drawing, the slide's border goes back to m_rcSlide, and once the metafile is closed
    // its DC is detached.
    m_wndSlide.SetLogicBorder(CLogRect(m_rcSlide));
    HENHMETAFILE hMeta = dcMeta.CloseEnhanced();
    m_wndSlide.SetDC(NULL);

    // The previous picture's bitmap is released before a new one is made, so repeated reports do
    // not stack bitmaps.
    m_bmpPicture.DeleteObject();
    CDC dcMemory;
    dcMemory.CreateCompatibleDC(&dcScreen);
    m_bmpPicture.CreateCompatibleBitmap(&dcScreen, rcBorder.Width(), rcBorder.Height());
    CBitmap* pOldBitmap = dcMemory.SelectObject(&m_bmpPicture);
    dcMemory.FillSolidRect(&rcBorder, RGB(255, 255, 255));
    dcMemory.PlayMetaFile(hMeta, &rcBorder);
    // The bitmap is deselected from the memory DC before its handle is passed to the report.
    dcMemory.SelectObject(pOldBitmap);

    pReport->WriteSectionTitle("二、示意图：");
    pReport->WritePhotograph(static_cast<HBITMAP>(m_bmpPicture.GetSafeHandle()), 0, 0);

    ::DeleteEnhMetaFile(hMeta);
    dcMemory.DeleteDC();
    dcScreen.DeleteDC();
}

void CStairBoardParam::GetListData() {
    g_VuskMainInfo.SetCurCmdType("板式楼梯计算");
    g_VuskMainInfo.SetCurCmdNumber(strNumber);
    CString strText;
    // L2 and L3 are taken from the landing accessors, so types without them show 0.
    strText.Format("n=%d阶, L1=%.1lfmm\nH=%.1lfmm, L2=%.1lfmm\nt=%.1lfmm, L3=%.1lfmm", M_N, M_LN, M_H, LowerLanding(),
                   M_T, UpperLanding());
    g_VuskMainInfo.SetCurCmdDimInfo(strText);
    strText.Format("q=%.1lfkN/m*m\nqm=%.1lfkN/m*m\nqf=%.1lfkN/m", M_P, M_PM, M_PF);
    g_VuskMainInfo.SetCurCmdLoadInfo(strText);

    strResultInfo.Empty();
    // Bars 1, 2/3 and 4 are always listed, bar 5 from type C on and bar 6 only for type E, as in
    // IsBarShort.
    strResultInfo.AppendFormat("钢筋1实配面积:%4.0f mm2\n", BarArea(1));
    strResultInfo.AppendFormat("钢筋2/3实配面积:%4.0f mm2\n", BarArea(2));
    strResultInfo.AppendFormat("钢筋4实配面积:%4.0f mm2\n", BarArea(4));
    if (M_STAIR_KIND >= STAIR_KIND_C) strResultInfo.AppendFormat("钢筋5实配面积:%4.0f mm2\n", BarArea(5));
    if (M_STAIR_KIND == STAIR_KIND_E) strResultInfo.AppendFormat("钢筋6实配面积:%4.0f mm2\n", BarArea(6));
    g_VuskMainInfo.SetCurCmdResultInfo(strResultInfo);
    g_VuskMainInfo.SetCurCmdBPrint(1);
}
