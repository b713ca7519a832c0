// The irregular slab's calculation reports: the short one and the full one, which adds the member
// code, every load and the rows of the edges (of the outline and of the fixed holes).
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <vector>

#include "framework/LoadFactorCode.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardDesignFactors.h"
#include "slab/irregular/BoardNodeList.h"
#include "slab/irregular/PlaneGeometry.h"
#include "slab/irregular/PolygonAlgorithms.h"

namespace {

// The writer of one report: rows of each kind, numbered sections as the report numbers them.
class CReportWriter {
public:
    CReportWriter(CWordObject& word, BOOL bFull) : m_word(word), m_bFull(bFull) {}

    void Title(const CString& text) { m_word.WriteTitleInfo(text); }
    void Section(const CString& text) { m_word.WriteSectionTitle(text); }
    void Text(const CString& text) { m_word.WriteText(text, 0, 0, 0, 0, 0, 10.5, "宋体"); }
    void Picture(const CBitmap& bitmap)
    {
        if (bitmap.GetSafeHandle())
            m_word.WritePhotograph(static_cast<HBITMAP>(bitmap.GetSafeHandle()), 0, 0);
    }
    // A section or paragraph number: the short report's, or the full report's one more.
    CString Numbered(const char* format, int shortNumber)
    {
        CString text;
        text.Format(format, shortNumber + (m_bFull ? 1 : 0));
        return text;
    }
    CString Chapter(const char* format, int shortChapter)
    {
        static const char* const kChapters[] = {"一", "二", "三", "四"};
        CString text;
        text.Format(format, kChapters[shortChapter - 1 + (m_bFull ? 1 : 0)]);
        return text;
    }

private:
    CWordObject& m_word;
    BOOL m_bFull;
};

CString Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}

CString LoadKindRow(int kind)
{
    return kind == LOAD_DEAD ? "\t\t\t类型:恒载\n" : "\t\t\t类型:活载\n";
}

void VertexRows(CReportWriter& report, const CBoardPolyline& poly)
{
    report.Text("\t\t\t点编号\t\tX向坐标\t\tY向坐标\n");
    for (int k = 0; k < poly.GetCount(); ++k)
        report.Text(Format("\t\t\t %d \t\t%.3lf \t\t%.3lf\n", k + 1, poly.GetPoint(k).x, poly.GetPoint(k).y));
}

// The loads of the full report, by kind.
void LoadRows(CReportWriter& report, const CBoardData& data)
{
    for (int j = 0; j < data.m_MassLoadArray.GetSize(); ++j) {
        const CMassLoad& load = data.m_MassLoadArray[j];
        report.Text(Format("\t\t  集中荷载%d\n", j + 1));
        report.Text(LoadKindRow(load.GetLoadType()));
        report.Text("\t\t\tX向坐标\t\t\tY向坐标\n");
        report.Text(Format("\t\t\t%.3lf \t\t\t%.3lf\n", load.GetMassPt().x, load.GetMassPt().y));
        report.Text("\t\t\t荷载值:");
        // A concentrated load is a force.
        report.Text(Format("\t\t\t%.3lfkN\n", load.GetLoadVal()));
    }
    for (int j = 0; j < data.m_PartLoadArray.GetSize(); ++j) {
        const CBoardPolyline& load = data.m_PartLoadArray[j];
        report.Text(Format("\t\t  局部荷载%d\n", j + 1));
        report.Text(LoadKindRow(load.GetLoadType()));
        VertexRows(report, load);
        report.Text("\t\t\t边长或弧长\n");
        // From the vertices, as the picture's, not the stored m_DisArray.
        for (int i = 0; i < load.GetCount(); ++i)
            report.Text(Format("\t\t\t %d \t\t%.3lf\n", i + 1, load.GetSegLength(i)));
        // The chord height of each segment, not its bulge.
        report.Text("\t\t\t弦高\n");
        for (int i = 0; i < load.m_BulgeArray.GetSize(); ++i)
            report.Text(Format("\t\t\t %d \t\t%.3lf\n", i + 1, GetArcHeight(load.GetChordLength(i), load.m_BulgeArray[i])));
        // A local load is a pressure.
        report.Text("\t\t\t荷载值\n");
        for (int i = 0; i < load.m_LoadValArray.GetSize(); ++i)
            report.Text(Format("\t\t\t %d \t\t%.3lfkN/m$2$\n", i + 1, load.m_LoadValArray[i]));
    }
    for (int j = 0; j < data.m_LineLoadArray.GetSize(); ++j) {
        const CBoardPolyline& load = data.m_LineLoadArray[j];
        report.Text(Format("\t\t  线荷载%d\n", j + 1));
        report.Text(LoadKindRow(load.GetLoadType()));
        VertexRows(report, load);
        report.Text("\t\t\t荷载值\n");
        for (int i = 0; i < load.m_LoadValArray.GetSize(); ++i)
            report.Text(Format("\t\t\t %d \t\t%.3lfkN/m\n", i + 1, load.m_LoadValArray[i]));
        report.Text(Format("\t\t\t分布宽度 \t\t\t%.3lf\n", load.GetLoadWidth()));
    }
    for (int j = 0; j < data.m_TrapLoadArray.GetSize(); ++j) {
        const CBoardPolyline& load = data.m_TrapLoadArray[j];
        report.Text(Format("\t\t  梯形荷载%d\n", j + 1));
        report.Text(LoadKindRow(load.GetLoadType()));
        report.Text("\t\t\tX向/Y向");
        report.Text(Format("\t\t %s\n", static_cast<LPCTSTR>(load.m_strXorY)));
        report.Text(Format("\t\t\t底边距离 \t\t%.3lfmm\n", load.m_dBottomDis));
        report.Text(load.SpansFullWidth() ? CString("\t\t\t分布宽度 \t\t满布\n")
                                                : Format("\t\t\t分布宽度 \t\t%.3lfmm\n", load.GetLoadWidth()));
        report.Text("\t\t\t荷载值\n");
        for (int i = 0; i < load.m_LoadValArray.GetSize(); ++i)
            report.Text(Format("\t\t\t P%d \t\t%.3lfkN/m\n", i + 1, load.m_LoadValArray[i]));
    }
}

// The deflection limit of one way: l0, its divisor and the limit, and how l0 was found.
struct DeflectionLimit {
    double span = 0.0;
    int divisor = 200;
    double allowed = 0.0;
    CString how;
};

// The name of the edge a span ends at: "板边3-4" on the outline, "洞1:1-2" on a hole.
CString SpanEdgeName(int hole, int edge, const CBoardData& data)
{
    BoardReinResult row;
    row.m_nKind = kRowEdge;
    row.m_nHole = hole;
    row.m_nEdge = edge;
    const CString name = BoardRowName(row, data);
    return hole >= 0 ? name : "板边" + name;
}

// l0 of table 3.3.2 (GB 50010-2002) is the span of the part that deflects: the least span between
// two supported edges through the point (`point` names it: the largest deflection's or the one
// that governs), where the server found one, never more than the slab's own short span (its least
// width over all directions, whatever the drawing's axes; that of a cantilevered slab twice its
// projection, table 3.3.2 note 4, as the server gives it).
DeflectionLimit LimitOf(const CBoardData& data, double cantileverSpan, const BoardDeflectionSpan& through,
                        const char* point)
{
    DeflectionLimit limit;
    const BOOL cantilevered = cantileverSpan > 0.0;
    limit.span = cantilevered ? cantileverSpan : GetPolylineLeastWidth(data.m_BoardPoly);
    limit.how = cantilevered ? "悬臂长度的2倍" : "板的短向跨度,即板在各方向上宽度的最小值";
    // Half a millimetre below it at least: the same span found both ways keeps the short span's name.
    if (through.m_dLength > 0.0 && through.m_dLength < limit.span - 0.5) {
        limit.span = through.m_dLength;
        const double angle = std::atan2(through.m_dToY - through.m_dFromY, through.m_dToX - through.m_dFromX) * 180.0 /
                             3.14159265358979323846;
        limit.how = Format("过%s(%.0f, %.0f)沿%.1f°方向的直线两端所遇支承边%s与%s之间的最小跨度", point,
                           through.m_dAtX, through.m_dAtY, angle < 0.0 ? angle + 180.0 : angle,
                           static_cast<LPCTSTR>(SpanEdgeName(through.m_nFromHole, through.m_nFromEdge, data)),
                           static_cast<LPCTSTR>(SpanEdgeName(through.m_nToHole, through.m_nToEdge, data)));
    }
    limit.divisor = DeflectionDivisor(limit.span);
    limit.allowed = limit.span / limit.divisor;
    return limit;
}

// One way's deflections as the field rows carry them: the largest, f, and the point that governs,
// its deflection f × m_dGovernShare (one stiffness for the slab), each with its own span.
struct WayDeflection {
    double largest = 0.0;
    BoardDeflectionSpan largestSpan;
    double governShare = 0.0;
    BoardDeflectionSpan governSpan;
    double skew = 0.0;            // degrees, the face's bars off the principal moments over it where that gave its stiffness
    double anisotropy = 0.0;      // r = (κ1 − κ2)/κ1 over the face
    double effectiveRatio = 0.0;  // the face's Σ As·cos²θ·(1 − r·sin²θ)/(b·h0) of the stiffness the skew gave
};

// The check of one way: the largest deflection against the limit on its own span, and where
// another point stands higher against the limit on its span, that point too, which then gives the
// verdict.
struct WayCheck {
    double largest = 0.0;
    DeflectionLimit largestLimit;
    BOOL governElsewhere = FALSE;
    double governing = 0.0;
    double governX = 0.0, governY = 0.0;
    DeflectionLimit governLimit;
};

WayCheck CheckOf(const CBoardData& data, double cantileverSpan, const WayDeflection& way)
{
    WayCheck check;
    check.largest = way.largest;
    check.largestLimit = LimitOf(data, cantileverSpan, way.largestSpan, "最大挠度点");
    if (way.governShare > 0.0 && way.governShare < 1.0) {
        check.governing = way.largest * way.governShare;
        check.governX = way.governSpan.m_dAtX;
        check.governY = way.governSpan.m_dAtY;
        check.governLimit = LimitOf(data, cantileverSpan, way.governSpan, "控制点");
        check.governElsewhere =
            check.governing / check.governLimit.allowed > check.largest / check.largestLimit.allowed;
    }
    return check;
}

// Where a face's bars lie skewed to the principal moments over it, its stiffness came from their
// share under the curvatures at every point, weighted by the curvature energy there: the mean skew,
// the curvatures' mean anisotropy and the face's effective ratio, and that bars along the slab's
// axes are stiffer. Only for a face whose deflection the report shows as other than 0.0000 mm.
void SkewedBarsRows(CReportWriter& report, const WayDeflection& downward, const WayDeflection& upward)
{
    auto row = [&](const char* face, const WayDeflection& way) {
        if (way.skew > 0.0 && way.largest >= 0.00005)
            report.Text(Format("\t\t%s钢筋与各处主弯矩方向按应变能加权平均斜交%.1f°,主曲率差比r=(κ1-κ2)/κ1加权平均%.3f,"
                               "刚度按各处ΣAs·cos^2θ·(1-r·sin^2θ)按应变能加权调和平均的有效配筋率ρ=%.3f%%计算"
                               "(钢筋沿板的轴线布置时刚度较大)\n",
                               face, way.skew, way.anisotropy, 100.0 * way.effectiveRatio));
    };
    row("板底", downward);
    row("板面", upward);
}

// The governing deflections against their limit, each way with the l0 of its own point. A slab
// that rises somewhere is checked both ways, downward and upward. Where a point other than the
// largest deflection stands highest against the limit on its own span, the largest deflection is
// shown with its own limit and the ratio f/[f] there, and that point gives the verdict.
void DeflectionRows(CReportWriter& report, const CBoardData& data, double cantileverSpan, const WayDeflection& downward,
                    const WayDeflection& upward)
{
    const BOOL bothWays = upward.largest > 0.0;
    const WayCheck down = CheckOf(data, cantileverSpan, downward);
    const WayCheck up = CheckOf(data, cantileverSpan, upward);
    auto limitRow = [&](const CString& way, const DeflectionLimit& limit) {
        // The span in whole millimetres, or to the tenth its class was taken on where the whole
        // millimetre would fall in another class (9000.4 mm is past 9 m).
        const double whole = std::round(limit.span);
        const CString strSpan = DeflectionDivisor(whole) == limit.divisor ? Format("%.0lf", whole)
                                                                          : Format("%.1lf", DeflectionSpanShown(limit.span));
        return Format("\t\t%s挠度限值(混凝土规范表3.3.2,l0取%s):    l0/%d = %s/%d = %.2lf mm\n",
                      static_cast<LPCTSTR>(way), static_cast<LPCTSTR>(limit.how), limit.divisor,
                      static_cast<LPCTSTR>(strSpan), limit.divisor, limit.allowed);
    };
    auto verdict = [&](const char* way, double f, const DeflectionLimit& limit) {
        return f <= limit.allowed ? Format("\t\t%sf = %.4lf mm ≤ %.2lf mm, 满足规范要求\n", way, f, limit.allowed)
                                  : Format("\t\t%sf = %.4lf mm > %.2lf mm, 不满足规范要求\n", way, f, limit.allowed);
    };
    if (down.governElsewhere || (bothWays && up.governElsewhere)) {
        auto way = [&](const char* name, const char* verdictWay, const WayCheck& check) {
            report.Text(Format("\t\t%s挠度为:    %.4lf mm\n", name, check.largest));
            if (!check.governElsewhere) {
                report.Text(limitRow(name, check.largestLimit));
                report.Text(verdict(verdictWay, check.largest, check.largestLimit));
                return;
            }
            report.Text(limitRow(CString(name) + "最大挠度处", check.largestLimit));
            report.Text(Format("\t\t%s最大挠度处 f/[f] = %.4lf/%.2lf = %.3lf\n", name, check.largest,
                               check.largestLimit.allowed, check.largest / check.largestLimit.allowed));
            report.Text(Format("\t\t%s挠度与其限值之比最大处为控制点(%.0f, %.0f),其挠度按该点与最大挠度点的标准组合挠度之比:    "
                               "%.4lf mm\n",
                               name, check.governX, check.governY, check.governing));
            report.Text(limitRow(CString(name) + "控制点", check.governLimit));
            report.Text(verdict(verdictWay, check.governing, check.governLimit));
        };
        way(bothWays ? "向下" : "", bothWays ? "向下 " : "", down);
        if (bothWays) way("向上", "向上 ", up);
        return;
    }
    if (!bothWays) {
        report.Text(Format("\t\t挠度为:    %.4lf mm\n", down.largest));
        report.Text(limitRow("", down.largestLimit));
        report.Text(verdict("", down.largest, down.largestLimit));
        return;
    }
    report.Text(Format("\t\t向下挠度为:    %.4lf mm\n", down.largest));
    report.Text(Format("\t\t向上挠度为:    %.4lf mm\n", up.largest));
    if (down.largestLimit.how == up.largestLimit.how && down.largestLimit.span == up.largestLimit.span) {
        report.Text(limitRow("", down.largestLimit));
    } else {
        report.Text(limitRow("向下", down.largestLimit));
        report.Text(limitRow("向上", up.largestLimit));
    }
    report.Text(verdict("向下 ", down.largest, down.largestLimit));
    report.Text(verdict("向上 ", up.largest, up.largestLimit));
}

// What the report says of a row beside its numbers: the field rows their face and direction, the
// others where they stand.
CString RowRemark(const BoardReinResult& row)
{
    switch (row.m_nKind) {
    case kRowBottom1: return "板底配筋方向";
    case kRowBottom2: return "板底垂直配筋方向";
    case kRowTop1: return "板面配筋方向";
    case kRowTop2: return "板面垂直配筋方向";
    case kRowCorner: return row.m_nHole >= 0 ? "洞口角部板面配筋(垂直于角平分线)" : "阴角板面配筋(垂直于角平分线)";
    default: return row.m_nHole >= 0 ? "洞边板面配筋" : "";
    }
}

// The crack width's row of a field row.
const char* FieldCrackRow(int kind)
{
    switch (kind) {
    case kRowBottom1: return "\t\t板底平行配筋方向裂缝的宽度为:    %.4lf mm\n";
    case kRowBottom2: return "\t\t板底垂直配筋方向裂缝的宽度为:    %.4lf mm\n";
    case kRowTop1: return "\t\t板面平行配筋方向裂缝的宽度为:    %.4lf mm\n";
    default: return "\t\t板面垂直配筋方向裂缝的宽度为:    %.4lf mm\n";
    }
}

}  // namespace

int CAtypicalBoardParam::BuildWordS()
{
    BuildReport(wordS, FALSE);
    return 1;
}

int CAtypicalBoardParam::BuildWordC()
{
    BuildReport(wordC, TRUE);
    return 1;
}

void CAtypicalBoardParam::BuildReport(CWordObject& word, BOOL bFull)
{
    CReportWriter report(word, bFull);
    const CBoardPolyline& outline = m_BoardData.m_BoardPoly;
    report.Title("异形板计算书");
    report.Section("项目名称_____________日    期_____________");
    report.Section("设 计 者_____________校 对 者_____________\n");
    if (bFull)
        report.Section(Format("一、构件编号:%s", static_cast<LPCTSTR>(m_strBoardCode)));
    report.Section(report.Chapter("%s、计算简图与几何条件:", 1));

    report.Text(report.Numbered("\t%d.1 计算简图:\n", 1));
    DrawReportPictures();
    report.Picture(m_ReportPictures[0]);
    report.Text(report.Numbered("\t%d.2 几何条件:\n", 1));
    report.Text(Format("\t\t板厚为:%.0lfmm\n", m_param.m_nBoardWidth));
    report.Text("\t\t板的各点坐标为(板边支座为该点至下一点的板边的支座):\n");
    report.Text("\t\t\t点编号\t\tX向坐标\t\tY向坐标\t\t角柱\t\t板边支座\n");
    for (int i = 0; i < outline.GetCount(); ++i)
        report.Text(Format("\t\t\t %d \t\t%.3lf \t\t%.3lf  \t\t%s\t\t%s\n", i + 1, outline.GetPoint(i).x, outline.GetPoint(i).y,
                           outline.GetHasColu(i) != 0 ? "是" : "否",
                           static_cast<LPCTSTR>(CBoardNodeList::SupportText(outline.GetLineType(i)))));
    if (m_BoardData.m_HoleArray.GetSize() > 0)
        report.Text("\t\t洞口的各点坐标为:\n");
    for (int h = 0; h < m_BoardData.m_HoleArray.GetSize(); ++h) {
        report.Text(Format("\t\t  洞口%d\n", h + 1));
        report.Text(Format("\t\t\t洞边支座:%s\n",
                           static_cast<LPCTSTR>(CBoardNodeList::SupportText(m_BoardData.m_HoleArray[h].m_nHoleSupport))));
        VertexRows(report, m_BoardData.m_HoleArray[h]);
    }

    report.Section(report.Chapter("%s、计算条件:", 2));
    report.Text(report.Numbered("\t%d.1 荷载条件:\n", 2));
    // The dead load the calculation takes: with the self weight when the slab adds it; a uniform
    // dead load upward is an action apart from the self weight, which the report says.
    const double selfWeight = m_bIsAutoCalSelfH == 1 ? m_param.m_nBoardWidth * kSelfWeightPerMm : 0.0;
    if (selfWeight > 0.0 && m_param.m_EverLoadVal >= 0.0) {
        report.Text(Format("\t\t均布恒载:        \t\t%.2lf  kN/m$2$ (含板自重%.2lf kN/m$2$)\n",
                           m_param.m_EverLoadVal + selfWeight, selfWeight));
    } else if (selfWeight > 0.0) {
        report.Text(Format("\t\t均布恒载:        \t\t%.2lf  kN/m$2$ (向上,另计板自重)\n", m_param.m_EverLoadVal));
        report.Text(Format("\t\t板自重:          \t\t%.2lf  kN/m$2$\n", selfWeight));
    } else {
        report.Text(Format("\t\t均布恒载:        \t\t%.2lf  kN/m$2$ (不含板自重)\n", m_param.m_EverLoadVal));
    }
    report.Text(Format("\t\t恒载分项系数:    \t\t%.2lf%s\n", m_param.m_dEverLoadCoef,
                       static_cast<LPCTSTR>(CLoadFactorCode::FormatReportNote(LOAD_FACTOR_DEAD, m_param.m_dEverLoadCoef))));
    report.Text(Format("\t\t均布活载:        \t\t%.2lf  kN/m$2$\n", m_param.m_ActLoadVal));
    report.Text(Format("\t\t活载分项系数:    \t\t%.2lf%s\n", m_param.m_dActLoadCoef,
                       static_cast<LPCTSTR>(CLoadFactorCode::FormatReportNote(LOAD_FACTOR_LIVE, m_param.m_dActLoadCoef,
                                                                              m_param.m_ActLoadVal))));
    report.Text(Format("\t\t活载组合系数:    \t\t%.2lf%s\n", m_param.m_dLoadZuHe,
                       static_cast<LPCTSTR>(
                           CLoadFactorCode::FormatReportNote(LOAD_FACTOR_COMBINATION, m_param.m_dLoadZuHe))));
    report.Text(Format("\t\t活载准永久值系数:\t\t%.2lf%s\n", m_param.m_dPreEverCoef,
                       static_cast<LPCTSTR>(
                           CLoadFactorCode::FormatReportNote(LOAD_FACTOR_QUASI_PERMANENT, m_param.m_dPreEverCoef))));
    // The combinations of the calculation (fea/Combinations.h).
    report.Text("\t\t荷载组合(荷载规范3.2.3、3.2.5): γG·G+γQ·Q与1.35G+γQ·ψc·Q取不利者;向下的永久荷载(含板自重)与向上的\n");
    report.Text("\t\t永久荷载分别组合,其效应对所求截面有利时分项系数取1.0,可变荷载效应有利时不计\n");
    report.Text("\t\t荷载图:\n");
    report.Picture(m_ReportPictures[1]);
    if (bFull)
        LoadRows(report, m_BoardData);
    report.Text(report.Numbered("\t%d.2 配筋条件:\n", 2));
    report.Text(Format("\t\t材料类型:                \t\t%s\n", "混凝土"));
    report.Text(Format("\t\t混凝土等级:              \t\t%s\n", static_cast<LPCTSTR>(m_param.m_strBoardGrade)));
    report.Text(Format("\t\t纵筋级别:                \t\t%s\n", static_cast<LPCTSTR>(m_param.m_strReinGrade)));
    if (m_ReinResults.GetSize() > 0) {
        // The least ratio the server took: the settings', at least 9.5.1's max(0.2 %, 45·ft/fy).
        const BoardReinResult& first = m_ReinResults[0];
        const CString typed =
            m_param.m_dColuReinMinRate > 0.0 ? Format(", 输入值%.2f%%", m_param.m_dColuReinMinRate) : CString();
        report.Text(Format("\t\t受拉纵筋最小配筋率:      \t\tρmin = max(0.20%%, 45ft/fy%s) = %.3f%%\n",
                           static_cast<LPCTSTR>(typed), first.m_dLeastRatio));
        report.Text(Format("\t\t                        \t\t(混凝土规范9.5.1; ft = %.2f N/mm$2$, fy = %.0f N/mm$2$)\n",
                           CQeltConcrete::GetFt(m_param.m_strBoardGrade), CQeltSteelBar::GetFy(m_param.m_strReinGrade)));
        const CString note = RaisedRatioNote(first, m_param);
        if (!note.IsEmpty())
            report.Text("\t\t" + note + "\n");
    }
    report.Text(Format("\t\t保护层厚度:              \t\t%.0lf    mm\n", m_param.GetCover()));
    if (m_param.GetCover() > m_param.m_dProtectWidth)
        report.Text(Format("\t\t                        \t\t(输入值%.0lf mm小于混凝土规范9.2.1板的最小保护层厚度(环境类别一),已按%.0lf mm计算)\n",
                           m_param.m_dProtectWidth, m_param.GetCover()));
    report.Text(Format("\t\t合力点as:                \t\t%.0lf    mm\n", m_param.m_dResultantForce));
    // Each row's h0 as the server took it, its bars in their layer (fea/SlabDesign.h).
    report.Text("\t\t截面有效高度:            \t\th0 = h - as,as取合力点as与钢筋中心至板面距离的较大者:外层c + d/2,\n");
    report.Text("\t\t                        \t\t内层c + d外层 + d/2(板底、板面各以弯矩较大方向的钢筋为外层,板边、角部的板面钢筋在外层)\n");
    report.Text(Format("\t\t允许裂缝宽度:            \t\t%.2lf   mm\n", m_param.m_dCrackWidth));
    report.Text(Format("\t\t网格控制长度:            \t\t%.0lf   mm\n", m_param.m_dBoxLength));
    report.Text(Format("\t\t配筋方向(度):            \t\t%.1lf   度\n", m_param.m_dReinDir));
    report.Text(Format("\t\t结构重要性系数:          \t\t%.1lf\n", m_param.m_dImportCoef));
    // The factors on the design moments and on the bars' areas; a factor below 1.0 lowers the bars
    // to no less than the least ratio above.
    const struct {
        const char* row;
        double value;
    } designFactors[] = {
        {"\t\t正弯矩调整系数:          \t\t%.2lf%s\n", m_param.m_dPlusWanJu},
        {"\t\t负弯矩调整系数:          \t\t%.2lf%s\n", m_param.m_dMinusWanJu},
        {"\t\t正筋(板底)面积放大系数:  \t\t%.2lf%s\n", m_param.m_dPlusReinCoef},
        {"\t\t负筋(板面)面积放大系数:  \t\t%.2lf%s\n", m_param.m_dMinusReinCoef},
    };
    for (const auto& factor : designFactors)
        report.Text(Format(factor.row, factor.value, static_cast<LPCTSTR>(ReducingFactorNote(factor.value))));
    // θ as the deflection takes it: 2.0 (GB 50010-2002 8.2.5, ρ' = 0) times the settings' factor.
    report.Text(Format("\t\t荷载长期作用挠度增大系数θ:\t\t%.2lf%s\n", kThetaWithoutCompressionBars * m_param.m_dNaoDu,
                       static_cast<LPCTSTR>(ThetaFactorNote(m_param.m_dNaoDu))));

    report.Section(report.Chapter("%s、计算结果:", 3));
    const char* const captions[] = {"\t网络划分图:\n", "\t位移等值图:\n", "\t弯矩图:\n", "\t配筋图:\n",
                                    "\t配筋面积图:\n", "\t挠度极值图:\n", "\t裂缝图:\n"};
    for (int i = 0; i < 7; ++i) {
        report.Text(captions[i]);
        report.Picture(m_ReportPictures[2 + i]);
    }
    report.Text(report.Numbered("\t%d.1 单位说明:\n", 3));
    report.Text("\t\t弯矩:  kN·m/m\t\t钢筋面积:  mm$2$/m\n");
    const int count = m_ReinResults.GetSize();
    if (count < 2)
        return;
    auto scheme = [](const BoardReinResult& row) {
        return HasBars(row) ? Format("%.0lf@%.0lf", row.m_dDiameter, row.m_dSpace) : CString("无配筋方案");
    };
    // The field rows first, bottom then top, in both reports; then the rows of the edges (of the
    // outline and of the fixed holes, only in the full report) and of the corners (in both), in the
    // server's order.
    std::vector<int> order;
    for (int kind : {kRowBottom1, kRowBottom2, kRowTop1, kRowTop2})
        for (int i = 0; i < count; ++i)
            if (m_ReinResults[i].m_nKind == kind)
                order.push_back(i);
    for (int i = 0; i < count; ++i)
        if (!IsFieldRow(m_ReinResults[i]) && (bFull || m_ReinResults[i].m_nKind == kRowCorner))
            order.push_back(i);
    auto any = [&](auto test) {
        for (int i = 0; i < count; ++i)
            if (test(m_ReinResults[i]))
                return true;
        return false;
    };
    report.Text(report.Numbered("\t%d.2 弯矩及配筋:\n", 3));
    // The strip rule of the design moments (fea/DesignStrips.h).
    report.Text("\t\t弯矩取1000mm宽板带内的平均值:板底、板面钢筋的板带垂直于钢筋,板边、洞边钢筋的板带沿板边、洞边\n");
    if (any([](const BoardReinResult& row) { return row.m_nKind == kRowCorner && row.m_nHole < 0; }))
        report.Text("\t\t阴角板面钢筋垂直于角平分线,弯矩取角平分线上自阴角起1000mm内的平均值\n");
    if (any([](const BoardReinResult& row) { return row.m_nKind == kRowCorner && row.m_nHole >= 0; }))
        report.Text("\t\t洞口角部板面钢筋垂直于角平分线,弯矩取角平分线上自洞口角点起1000mm内的平均值\n");
    report.Text("\t  编号    弯矩    h0    计算面积    配筋方案    实配面积    备注\n");
    for (int i : order) {
        const BoardReinResult& row = m_ReinResults[i];
        const CString name = IsFieldRow(row) ? CString(" 1") : BoardRowName(row, m_BoardData);
        report.Text(Format("\t  %s     %.3lf     %.0lf     %.0lf       %s       %.0lf      %s\n", static_cast<LPCTSTR>(name),
                           row.m_dMoment, row.m_dEffectiveDepth, row.m_dCalArea, static_cast<LPCTSTR>(scheme(row)),
                           row.m_dRealArea, static_cast<LPCTSTR>(RowRemark(row))));
    }
    report.Text(report.Numbered("\t%d.3 挠度裂缝:\n", 3));
    report.Text("\t    ==========　裂缝计算结果 ==========\n");
    report.Text(Format("\t\t允许裂缝宽度为:    %.2lf mm\n", m_param.m_dCrackWidth));
    double span = 0.0;
    WayDeflection downward, upward;
    for (int i : order) {
        const BoardReinResult& row = m_ReinResults[i];
        if (IsFieldRow(row))
            report.Text(Format(FieldCrackRow(row.m_nKind), row.m_dCrack));
        else
            report.Text(Format(row.m_nKind == kRowCorner ? "\t\t%s处裂缝的宽度为:\t\t    %.4lf mm\n"
                                                        : "\t\t%s方向裂缝的宽度为:\t\t    %.4lf mm\n",
                               static_cast<LPCTSTR>(BoardRowName(row, m_BoardData)), row.m_dCrack));
        span = std::max(span, row.m_dDeflectionSpan);
        if (IsFieldRow(row)) {
            WayDeflection& way = IsTopFieldRow(row) ? upward : downward;
            way.largest = std::max(way.largest, row.m_dDeflection);
            if (row.m_Span.m_dLength > 0.0)
                way.largestSpan = row.m_Span;
            if (row.m_dGovernShare > 0.0) {
                way.governShare = row.m_dGovernShare;
                way.governSpan = row.m_Govern;
            }
            if (row.m_dSkew > 0.0) {
                way.skew = row.m_dSkew;
                way.anisotropy = row.m_dAnisotropy;
                way.effectiveRatio = row.m_dEffectiveRatio;
            }
        }
    }
    report.Text("\t    ==========　挠度计算结果 ==========\n");
    SkewedBarsRows(report, downward, upward);
    DeflectionRows(report, m_BoardData, span, downward, upward);
}
