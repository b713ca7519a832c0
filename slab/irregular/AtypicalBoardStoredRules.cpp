// The rule of each value that the irregular slab stores (C:YXBJS1): the box, list cell or button that
// shows it and what that control takes. The settings grid's rows and the pages' range checks take
// their bounds from here.
#include "framework/StoredRule.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"
#include "resources/IrregularSlabResource.h"
#include "slab/irregular/BoardData.h"
#include "slab/irregular/BoardInputRanges.h"
#include "slab/irregular/BoardPolyline.h"

namespace {

const char* const kMassOrPart[] = {"集中荷载", "局部荷载"};
const char* const kTrapOrLine[] = {"梯形荷载", "线荷载"};
const char* const kColumn[] = {"否", "是"};
// What the one kind of a hole's segments stands for.
const char* const kHoleEdge[] = {"洞口边"};
const char* const kBarSurfaces[] = {"光面钢筋", "带肋钢筋"};
// The labels are given where the template's text beside a box is shared or ends in a colon.
const UINT E = IDD_BOARD_EDGE, L = IDD_BOARD_LOAD, LL = IDD_BOARD_LINE_LOAD, S = IDD_BOARD_SETTINGS;
const UINT G = IDC_BOARD_SETTING_GRID;
const double C = kBoardCoordinateLimit, P = kBoardLoadLimit;
// The largest count of a list's records: of an outline's or a hole's points and of holes and loads.
const double kMostRecords = 100000;

// The rows of the loads of one kind (their list's key NAME): how many there are, each load's points,
// values at its points, whether dead or live and its kind (that of its list, named as
// kBoardPolylineGroups[GROUP] names it); what the points give is worked out anew as the store is
// read: z, the lengths, closure, the segments' kind (the load's), the vertices' column flags (none)
// and the ends a trapezoid load may span between.
#define LOAD_RULES(NAME, DIALOG, LIST, GROUP, LABEL)                                                              \
    {"CAtypicalBoardParam/" NAME "Size", STORED_COUNT, DIALOG, LIST, 0, kMostRecords, 1, NULL, 0, NULL, LABEL "数"},   \
    {"CAtypicalBoardParam/" NAME "#m_StretchPtArraySize", STORED_COUNT, DIALOG, LIST, 0, kMostRecords, 1, NULL, 0,   \
     NULL, LABEL "%d的点数"},                                                                                     \
    {"CAtypicalBoardParam/" NAME "#m_StretchPtArray#/x", STORED_NUMBER, DIALOG, LIST, -C, C, 1, NULL, 0, NULL,       \
     LABEL "%d第%d点的X坐标"},                                                                                    \
    {"CAtypicalBoardParam/" NAME "#m_StretchPtArray#/y", STORED_NUMBER, DIALOG, LIST, -C, C, 1, NULL, 0, NULL,       \
     LABEL "%d第%d点的Y坐标"},                                                                                    \
    {"CAtypicalBoardParam/" NAME "#/m_LoadValArray", STORED_NUMBER, DIALOG, LIST, -P, P, 1, NULL, 0, NULL,           \
     LABEL "%d的荷载值"},                                                                                         \
    {"CAtypicalBoardParam/" NAME "#/m_LoadType", STORED_WHOLE, DIALOG, LIST, LOAD_DEAD, LOAD_LIVE, 1, kLoadKindNames, \
     2, NULL, LABEL "%d的荷载类型"},                                                                              \
    {"CAtypicalBoardParam/" NAME "#/m_BoardType", STORED_WHOLE, DIALOG, LIST,                                     \
     static_cast<double>(kBoardPolylineGroups[GROUP].nKind), static_cast<double>(kBoardPolylineGroups[GROUP].nKind), \
     1, &kBoardPolylineGroups[GROUP].lpszName, 1, NULL, LABEL "%d的类型"},                                          \
    LOAD_RESULT(NAME, "m_StretchPtArray#/z"), LOAD_RESULT(NAME, "m_ptLeft/x"), LOAD_RESULT(NAME, "m_ptLeft/y"),         \
    LOAD_RESULT(NAME, "m_ptLeft/z"), LOAD_RESULT(NAME, "m_ptRight/x"), LOAD_RESULT(NAME, "m_ptRight/y"),              \
    LOAD_RESULT(NAME, "m_ptRight/z"), LOAD_RESULT(NAME, "/m_DisArray"), LOAD_RESULT(NAME, "/m_LineDisArray"),         \
    LOAD_RESULT(NAME, "/m_IsClosed"), LOAD_RESULT(NAME, "/m_LineTypeArray"), LOAD_RESULT(NAME, "/m_HasColuArray")
// A result of each load of a kind, under the key NAME#SUFFIX.
#define LOAD_RESULT(NAME, SUFFIX) {"CAtypicalBoardParam/" NAME "#" SUFFIX, STORED_RESULT}

const STOREDRULE kRules[] = {
    {"CAtypicalBoardParam//m_strBoardCode", STORED_TEXT, E, IDC_BOARD_CODE, 0, 30000, 1, NULL, 0, NULL, "构件编号"},
    {"CAtypicalBoardParam//m_param.m_nBoardWidth", STORED_NUMBER, E, IDC_BOARD_THICKNESS, kBoardLeastThickness,
     kBoardGreatestThickness, 1, NULL, 0, NULL, "板厚(mm)"},
    {"CAtypicalBoardParam//m_param.m_EverLoadVal", STORED_NUMBER, L, IDC_BOARD_DEAD_LOAD, -P, P, 1, NULL, 0, NULL,
     "均布恒载(KN/m2)"},
    {"CAtypicalBoardParam//m_param.m_ActLoadVal", STORED_NUMBER, L, IDC_BOARD_LIVE_LOAD, -P, P, 1, NULL, 0, NULL,
     "均布活载(KN/m2)"},
    {"CAtypicalBoardParam//m_bIsAutoCalSelfH", STORED_FLAG, L, IDC_BOARD_SELF_WEIGHT, 0, 1},
    {"CAtypicalBoardParam//m_nMassOrPart", STORED_FLAG, L, IDC_BOARD_MASS_BOX, 0, 1, 1, kMassOrPart, 2},
    {"CAtypicalBoardParam//m_dMassLoad", STORED_NUMBER, L, IDC_BOARD_MASS_DEFAULT, -P, P, 1, NULL, 0, NULL,
     "集中荷载缺省值(KN)"},
    {"CAtypicalBoardParam//m_dLocalLoad", STORED_NUMBER, L, IDC_BOARD_PART_DEFAULT, -P, P, 1, NULL, 0, NULL,
     "局部荷载缺省值(KN/m2)"},
    {"CAtypicalBoardParam//m_nLineOrTrap", STORED_FLAG, LL, IDC_BOARD_TRAP_BOX, 0, 1, 1, kTrapOrLine, 2},
    {"CAtypicalBoardParam//m_dLineLoad", STORED_NUMBER, LL, IDC_BOARD_LINE_DEFAULT, -P, P, 1, NULL, 0, NULL,
     "线荷载缺省值(KN/m)"},
    {"CAtypicalBoardParam//m_dTrapLoadP1", STORED_NUMBER, LL, IDC_BOARD_TRAP_P1, -P, P, 1, NULL, 0, NULL,
     "梯形荷载缺省值P1(KN/m)"},
    {"CAtypicalBoardParam//m_dTrapLoadP2", STORED_NUMBER, LL, IDC_BOARD_TRAP_P2, -P, P, 1, NULL, 0, NULL,
     "梯形荷载缺省值P2(KN/m)"},
    // The kind of the next load drawn: 5 (恒载) or 6 (活载), the drawing's pair of buttons.
    {"CAtypicalBoardParam//m_nLoadType", STORED_WHOLE, IDD_BOARD_DRAW, IDC_BOARD_DEAD, LOAD_DEAD, LOAD_LIVE, 1,
     kLoadKindNames, 2},
    // The settings grid, row by row (its usual values and format are in kBoardSettingRows). The ranges:
    // a usual list's ends where the codes go no further, else what a design takes: load
    // factors 0.9 … 1.5 (γG 1.35 of the dead-load combination; 1.3 and 1.5 of the later codes), the
    // live load's factors 0 … 1, a cover of 10 … 50 mm, amplifications 0.85 … 1.5, the list's bar
    // diameters and spacings, the least ratio 0.15 … 1 % (or 自动计算), a bar centroid of 15 … 100 mm,
    // an allowed crack width of 0.05 … 0.4 mm (GB 50010-2002 3.3.4 allows 0.2 … 0.4), θ adjusted to
    // 1.6 … 4.0 (8.2.5 takes θ no lower than 1.6, where ρ′ = ρ; the settings' own default adjustment is
    // 2.0), moment adjustments 0.5 … 1.5,
    // a mesh length of 50 … 2000 mm (finer meshes of large slabs pass the server's node limit), bar
    // directions of a half turn either way and 1 … 50 contour lines.
    {"CAtypicalBoardParam//m_param.m_dEverLoadCoef", STORED_NUMBER, S, G, 0.9, 1.5, 1, NULL, 0, NULL, "永久荷载分项系数γG"},
    {"CAtypicalBoardParam//m_param.m_dActLoadCoef", STORED_NUMBER, S, G, 0.9, 1.5, 1, NULL, 0, NULL, "可变荷载分项系数γQ"},
    {"CAtypicalBoardParam//m_param.m_dPreEverCoef", STORED_NUMBER, S, G, 0.0, 1.0, 1, NULL, 0, NULL, "准永久值系数"},
    {"CAtypicalBoardParam//m_param.m_dImportCoef", STORED_NUMBER, S, G, 0.9, 1.2, 1, NULL, 0, NULL, "结构重要性系数γ0"},
    {"CAtypicalBoardParam//m_param.m_dProtectWidth", STORED_NUMBER, S, G, 10.0, 50.0, 1, NULL, 0, NULL, "保护层厚度"},
    {"CAtypicalBoardParam//m_param.m_strBoardGrade", STORED_CHOICE, S, G, 0, 0, 1, NULL, 0,
     CQeltConcrete::GetConcreteGradeString, "板砼等级"},
    {"CAtypicalBoardParam//m_param.m_strReinGrade", STORED_CHOICE, S, G, 0, 0, 1, NULL, 0,
     CQeltSteelBar::GetSteelBarGradeString, "钢筋等级"},
    {"CAtypicalBoardParam//m_param.m_dPlusReinCoef", STORED_NUMBER, S, G, 0.85, 1.5, 1, NULL, 0, NULL, "正筋放大系数"},
    {"CAtypicalBoardParam//m_param.m_dMinusReinCoef", STORED_NUMBER, S, G, 0.85, 1.5, 1, NULL, 0, NULL, "负筋放大系数"},
    {"CAtypicalBoardParam//m_param.m_dReinMinDia", STORED_NUMBER, S, G, 6.0, 32.0, 1, NULL, 0, NULL,
     "受力钢筋最小直径(mm)"},
    {"CAtypicalBoardParam//m_param.m_dReinMaxDis", STORED_NUMBER, S, G, 100.0, 300.0, 1, NULL, 0, NULL,
     "板分布钢筋最大间距(mm)"},
    // 0 stands for 自动计算 (BoardInputRanges).
    {"CAtypicalBoardParam//m_param.m_dColuReinMinRate", STORED_NUMBER, S, G, 0.15, 1.0, 1, NULL, 0, NULL,
     "受拉纵筋最小配筋率"},
    {"CAtypicalBoardParam//m_param.m_strColuReinType", STORED_CHOICE, S, G, 0, 0, 1, kBarSurfaces, 2, NULL,
     "受拉纵筋钢筋类别"},
    {"CAtypicalBoardParam//m_param.m_dResultantForce", STORED_NUMBER, S, G, 15.0, 100.0, 1, NULL, 0, NULL, "合力点As(mm)"},
    {"CAtypicalBoardParam//m_param.m_dCrackWidth", STORED_NUMBER, S, G, 0.05, 0.4, 1, NULL, 0, NULL, "允许裂缝宽度(mm)"},
    {"CAtypicalBoardParam//m_param.m_dNaoDu", STORED_NUMBER, S, G, 0.8, 2.0, 1, NULL, 0, NULL,
     "荷载长期作用挠度增大系数θ的调整系数"},
    {"CAtypicalBoardParam//m_param.m_dLoadZuHe", STORED_NUMBER, S, G, 0.0, 1.0, 1, NULL, 0, NULL, "活荷载的组合值系数"},
    {"CAtypicalBoardParam//m_param.m_dPlusWanJu", STORED_NUMBER, S, G, 0.5, 1.5, 1, NULL, 0, NULL, "正弯矩的调整系数"},
    {"CAtypicalBoardParam//m_param.m_dMinusWanJu", STORED_NUMBER, S, G, 0.5, 1.5, 1, NULL, 0, NULL, "负弯矩的调整系数"},
    {"CAtypicalBoardParam//m_param.m_nPouFenXianType", STORED_WHOLE, S, G, 1, 3, 1, NULL, 0, NULL, "剖分线准则"},
    {"CAtypicalBoardParam//m_param.m_dBoxLength", STORED_NUMBER, S, G, 50.0, 2000.0, 1, NULL, 0, NULL, "网格控制长度(mm)"},
    {"CAtypicalBoardParam//m_param.m_dReinDir", STORED_NUMBER, S, G, -180.0, 180.0, 1, NULL, 0, NULL, "配筋方向(度)"},
    {"CAtypicalBoardParam//m_param.m_nCloudNum", STORED_WHOLE, S, G, 1, 50, 1, NULL, 0, NULL, "等值线条数"},
    // The outline: its points in the node list, each with its edge's support and its column.
    {"CAtypicalBoardParam/m_HasBoard", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPolym_StretchPtArraySize", STORED_COUNT, E, IDC_BOARD_NODE_LIST, 0, kMostRecords, 1,
     NULL, 0, NULL, "板边的点数"},
    {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray#/x", STORED_NUMBER, E, IDC_BOARD_NODE_LIST, -C, C, 1, NULL, 0,
     NULL, "板边第%d点的X坐标"},
    {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray#/y", STORED_NUMBER, E, IDC_BOARD_NODE_LIST, -C, C, 1, NULL, 0,
     NULL, "板边第%d点的Y坐标"},
    {"CAtypicalBoardParam/m_BoardPoly/m_BulgeArray", STORED_NUMBER, E, IDC_BOARD_NODE_LIST, -1e300, 1e300, 1, NULL, 0,
     NULL, "板边的圆弧"},
    {"CAtypicalBoardParam/m_BoardPoly/m_LineTypeArray", STORED_WHOLE, E, IDC_BOARD_NODE_LIST, 0, 2, 1, NULL, 0, NULL,
     "板边的支座类型"},
    {"CAtypicalBoardParam/m_BoardPoly/m_HasColuArray", STORED_CHOICE, E, IDC_BOARD_NODE_LIST, 0, 0, 1, kColumn, 2,
     NULL, "板边的角柱"},
    {"CAtypicalBoardParam/m_BoardPoly/m_BoardType", STORED_WHOLE, E, IDC_BOARD_OUTLINE_BOX, 0, 0},
    // A hole: its points in the hole list, its support in the list's 支座类型 column.
    {"CAtypicalBoardParam/m_HoleArraySize", STORED_COUNT, E, IDC_BOARD_HOLE_LIST, 0, kMostRecords, 1, NULL, 0, NULL,
     "洞口数"},
    {"CAtypicalBoardParam/m_HoleArray#m_StretchPtArraySize", STORED_COUNT, E, IDC_BOARD_HOLE_LIST, 0, kMostRecords, 1,
     NULL, 0, NULL, "洞口%d的点数"},
    {"CAtypicalBoardParam/m_HoleArray#m_StretchPtArray#/x", STORED_NUMBER, E, IDC_BOARD_HOLE_LIST, -C, C, 1, NULL, 0,
     NULL, "洞口%d第%d点的X坐标"},
    {"CAtypicalBoardParam/m_HoleArray#m_StretchPtArray#/y", STORED_NUMBER, E, IDC_BOARD_HOLE_LIST, -C, C, 1, NULL, 0,
     NULL, "洞口%d第%d点的Y坐标"},
    {"CAtypicalBoardParam/m_HoleArray#/m_BulgeArray", STORED_NUMBER, E, IDC_BOARD_HOLE_LIST, -1e300, 1e300, 1, NULL, 0,
     NULL, "洞口%d的圆弧"},
    {"CAtypicalBoardParam/m_HoleArray#/m_nHoleSupport", STORED_WHOLE, E, IDC_BOARD_HOLE_LIST, 0, 2, 1, NULL, 0, NULL,
     "洞口%d的支座类型"},
    {"CAtypicalBoardParam/m_HoleArray#/m_BoardType", STORED_WHOLE, E, IDC_BOARD_HOLE_BOX, BOARD_HOLE, BOARD_HOLE, 1,
     &kBoardPolylineGroups[0].lpszName, 1, NULL, "洞口%d的类型"},
    {"CAtypicalBoardParam/m_HoleArray#/m_LineTypeArray", STORED_WHOLE, E, IDC_BOARD_HOLE_LIST, SEGMENT_HOLE_EDGE,
     SEGMENT_HOLE_EDGE, 1, kHoleEdge, 1, NULL, "洞口%d的边的类型"},
    {"CAtypicalBoardParam/m_HoleArray#/m_HasColuArray", STORED_CHOICE, E, IDC_BOARD_HOLE_LIST, 0, 0, 1, kColumn, 2,
     NULL, "洞口%d的角柱"},
    // A point load, a row of the point loads' list.
    {"CAtypicalBoardParam/m_MassLoadArraySize", STORED_COUNT, L, IDC_BOARD_MASS_LIST, 0, kMostRecords, 1, NULL, 0, NULL,
     "集中荷载数"},
    {"CAtypicalBoardParam/m_MassLoadArray#m_MassPt/x", STORED_NUMBER, L, IDC_BOARD_MASS_LIST, -C, C, 1, NULL, 0, NULL,
     "集中荷载%d的X坐标"},
    {"CAtypicalBoardParam/m_MassLoadArray#m_MassPt/y", STORED_NUMBER, L, IDC_BOARD_MASS_LIST, -C, C, 1, NULL, 0, NULL,
     "集中荷载%d的Y坐标"},
    {"CAtypicalBoardParam/m_MassLoadArray#m_LoadVal", STORED_NUMBER, L, IDC_BOARD_MASS_LIST, -P, P, 1, NULL, 0, NULL,
     "集中荷载%d的荷载值"},
    {"CAtypicalBoardParam/m_MassLoadArray#m_LaodType", STORED_WHOLE, L, IDC_BOARD_MASS_LIST, LOAD_DEAD, LOAD_LIVE, 1,
     kLoadKindNames, 2, NULL, "集中荷载%d的荷载类型"},
    // A local, line or trapezoid load, a row of its list (LOAD_RULES): a trapezoid's 分布长度 (a
    // negative one is 满布) and, short of the full width, its 底边距离 are cells of its row too.
    LOAD_RULES("m_PartLoadArray", L, IDC_BOARD_PART_LIST, 1, "局部荷载"),
    {"CAtypicalBoardParam/m_PartLoadArray#/m_BulgeArray", STORED_NUMBER, L, IDC_BOARD_PART_LIST, -1e300, 1e300, 1, NULL,
     0, NULL, "局部荷载%d的圆弧"},
    LOAD_RESULT("m_PartLoadArray", "/m_LoadWidth"), LOAD_RESULT("m_PartLoadArray", "/m_dBottomDis"),
    LOAD_RESULT("m_PartLoadArray", "/m_strXorY"),
    LOAD_RULES("m_LineLoadArray", LL, IDC_BOARD_LINE_LIST, 2, "线荷载"),
    // A line load's 分布宽度 is the length between its points.
    LOAD_RESULT("m_LineLoadArray", "/m_LoadWidth"), LOAD_RESULT("m_LineLoadArray", "/m_dBottomDis"),
    LOAD_RESULT("m_LineLoadArray", "/m_strXorY"),
    // A line or trapezoid load is straight, as drawn: no cell shows or takes an arc of it.
    LOAD_RESULT("m_LineLoadArray", "/m_BulgeArray"), LOAD_RESULT("m_TrapLoadArray", "/m_BulgeArray"),
    LOAD_RULES("m_TrapLoadArray", LL, IDC_BOARD_TRAP_LIST, 3, "梯形荷载"),
    {"CAtypicalBoardParam/m_TrapLoadArray#/m_LoadWidth", STORED_NUMBER, LL, IDC_BOARD_TRAP_LIST, -C, C, 1, NULL, 0,
     NULL, "梯形荷载%d的分布长度(mm)"},
    {"CAtypicalBoardParam/m_TrapLoadArray#/m_dBottomDis", STORED_NUMBER, LL, IDC_BOARD_TRAP_LIST, -C, C, 1, NULL, 0,
     NULL, "梯形荷载%d的底边距离(mm)"},
    // Its direction is that of its points.
    LOAD_RESULT("m_TrapLoadArray", "/m_strXorY"),
    // What no control shows: the page's mode and the kind of the next line drawn (worked out anew
    // from the page), the default load of the next load drawn (taken from the boxes above), a
    // point's z (no part of the slab), the lengths and extents the points give, and what the
    // polylines keep for other members (a load's value, width and side, an edge's distance).
    {"CAtypicalBoardParam//m_nBoardType", STORED_RESULT},
    {"CAtypicalBoardParam//m_nBoardLineType", STORED_RESULT},
    {"CAtypicalBoardParam//m_dDefaultLoad", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPolym_StretchPtArray#/z", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#m_StretchPtArray#/z", STORED_RESULT},
    {"CAtypicalBoardParam/m_MassLoadArray#m_MassPt/z", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPolym_ptLeft/x", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPolym_ptLeft/y", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPolym_ptLeft/z", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPolym_ptRight/x", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPolym_ptRight/y", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPolym_ptRight/z", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPoly/m_DisArray", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPoly/m_LineDisArray", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPoly/m_IsClosed", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPoly/m_LoadType", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPoly/m_LoadValArray", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPoly/m_LoadWidth", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPoly/m_dBottomDis", STORED_RESULT},
    {"CAtypicalBoardParam/m_BoardPoly/m_strXorY", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#m_ptLeft/x", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#m_ptLeft/y", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#m_ptLeft/z", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#m_ptRight/x", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#m_ptRight/y", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#m_ptRight/z", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#/m_DisArray", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#/m_LineDisArray", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#/m_IsClosed", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#/m_LoadType", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#/m_LoadValArray", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#/m_LoadWidth", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#/m_dBottomDis", STORED_RESULT},
    {"CAtypicalBoardParam/m_HoleArray#/m_strXorY", STORED_RESULT},
};

}  // namespace

const STOREDRULE& AtypicalBoardStoredRule(LPCTSTR lpszKey)
{
    for (const STOREDRULE& rule : kRules)
        if (CString(rule.lpszKey) == lpszKey)
            return rule;
    return StoredRuleOf(lpszKey);  // reported as a misuse
}

void RegisterAtypicalBoardStoredRules()
{
    RegisterStoredRules("C:YXBJS1", kRules, sizeof(kRules) / sizeof(kRules[0]));
}
