/*
 * Keeps the slab's line loads and trapezoid loads in two editable lists that mirror the
 * parameter's load arrays, each row carrying its load's 1-based number in its first column. Loads
 * drawn on the drawing panel arrive through AddDrawnLineLoad and AddDrawnTrapLoad, which look at
 * the last stored load and append its row. Cell edits come back as WM_EDITCMB_COMMIT, are read
 * within the input ranges, written into the stored load and reported to the page with
 * BOARD_MODEL_CHANGED. The free functions place a trapezoid load along its X or Y direction
 * between the outline's crossings: ExtendTrapezoidLoad when it is drawn, FollowOutline when the
 * outline changes. m_pParam must be set before the dialog opens, since OnInitDialog reads it.
 */
#include "slab/irregular/AtypicalBoardLineLoadDlg.h"

#include <cmath>
#include <cstdlib>

#include "resources/IrregularSlabResource.h"
#include "slab/irregular/AtypicalBoardDrawDlg.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardInputRanges.h"
#include "slab/irregular/BoardPartList.h"
#include "slab/irregular/BoardVertexList.h"
#include "slab/irregular/PlaneGeometry.h"
#include "slab/irregular/PolygonAlgorithms.h"

namespace {

// Column indexes of the line list, in the order SetupLineList creates them; LINE_WIDTH is the last
// and bounds every loop that fills a row.
enum { LINE_NUMBER, LINE_KIND, LINE_X1, LINE_Y1, LINE_X2, LINE_Y2, LINE_VALUE1, LINE_VALUE2, LINE_WIDTH };
// Column indexes of the trapezoid list, TRAP_P2 the last; the number and kind columns share their
// indexes with the line list, which WriteUnknownPointsRow relies on.
enum { TRAP_NUMBER, TRAP_KIND, TRAP_DIRECTION, TRAP_BOTTOM, TRAP_LENGTH, TRAP_P1, TRAP_P2 };

// The text the length column shows for a load spanning the whole width and accepts as that choice;
// it is the only entry of that column's choice list.
const char* const kFullWidth = "满布";
// Crossings this far away or farther are never taken.
constexpr double kFarCrossing = 1000000.0;

// One column of a list: its heading, its width and the editor kind handed to setColModifyType; -1
// is also the kind MarkFullWidth gives a locked bottom-distance cell.
struct ColumnSpec {
    const char* heading;
    int width;
    int editor;
};

// Writes the coordinate along the load's direction: x when m_strXorY is kLoadAlongX, y otherwise,
// so a load with no direction has its y set.
void SetAlong(const CBoardPolyline& load, AcGePoint3d& p, double value)
{
    (load.m_strXorY == kLoadAlongX ? p.x : p.y) = value;
}

// A millionth of a millimetre: a point that near an edge lies on it.
constexpr double kOnEdge = 1e-6;

// Where the line through a trapezoid load's points crosses the outline's straight edges.
PointArray OutlineCrossings(const CBoardPolyline& load, const CBoardPolyline& outline)
{
    PointArray all;
    const int n = outline.GetCount();
    // Every edge is tried, the closing one from the last vertex back to vertex 0 included through
    // the modulo; an outline with no vertices gives no crossings.
    for (int i = 0; i < n; ++i) {
        const PointArray crossings =
            GetLineLineIntersection(outline.GetPoint(i), outline.GetPoint((i + 1) % n), load.GetPoint(0), load.GetPoint(1), 2);
        for (int k = 0; k < crossings.length(); ++k)
            all.append(crossings[k]);
    }
    return all;
}

// The row of a load whose points are not known (a store whose point count its lists do not have):
// its number and kind alone (the first two columns of either list), so that the person sees it and
// its menu deletes it.
void WriteUnknownPointsRow(CEditCmbList& list, int row, int lastColumn, int number, const CBoardPolyline& load)
{
    static_assert(int(LINE_NUMBER) == int(TRAP_NUMBER) && int(LINE_KIND) == int(TRAP_KIND),
                  "both lists begin with number and kind");
    // Every cell is cleared first, so no coordinate or value left from an earlier row stays beside
    // a load whose points are unknown.
    for (int column = 0; column <= lastColumn; ++column)
        list.SetItemText(row, column, CString());
    list.SetItemText(row, LINE_NUMBER, FormatNumber(number));
    list.SetItemText(row, LINE_KIND, LoadKindText(load.GetLoadType()));
}

}  // namespace

// Keeps, among the crossings strictly before dFrom, the one nearest to dFrom, and among those
// strictly beyond dTo, the one nearest to dTo; crossings between the two are passed over. With
// crossings at x 0, 3000 and 6000, dFrom 1000 and dTo 2000, start is at 0 and end at 3000, each
// 1000 away.
BOOL FindTrapezoidEnds(const CBoardPolyline& load, const CBoardPolyline& outline, double dFrom, double dTo,
                       AcGePoint3d& start, AcGePoint3d& end)
{
    // Starting both best distances at kFarCrossing makes the strict comparisons refuse crossings
    // that far or farther and lets the last test tell whether each end was found; an end not found
    // is left untouched.
    double bestStart = kFarCrossing, bestEnd = kFarCrossing;
    const PointArray crossings = OutlineCrossings(load, outline);
    for (int k = 0; k < crossings.length(); ++k) {
        const double at = Along(load, crossings[k]);
        if (at < dFrom && dFrom - at < bestStart) {
            bestStart = dFrom - at;
            start = crossings[k];
        } else if (at > dTo && at - dTo < bestEnd) {
            bestEnd = at - dTo;
            end = crossings[k];
        }
    }
    return bestStart < kFarCrossing && bestEnd < kFarCrossing;
}

// Only the coordinate along the load's direction is compared: a point lies on the outline when
// some crossing's coordinate is within kOnEdge of its own.
int FirstTrapezoidPointOffTheOutline(const CBoardPolyline& load, const CBoardPolyline& outline)
{
    const PointArray crossings = OutlineCrossings(load, outline);
    for (int j = 0; j < load.GetCount(); ++j) {
        const double at = Along(load, load.GetPoint(j));
        BOOL bOnEdge = FALSE;
        for (int k = 0; k < crossings.length() && !bOnEdge; ++k)
            bOnEdge = std::fabs(Along(load, crossings[k]) - at) < kOnEdge;
        if (!bOnEdge)
            return j;
    }
    return -1;
}

void OrderTrapezoidPoints(CBoardPolyline& load)
{
    if (load.GetCount() != 2 || load.m_LoadValArray.GetSize() != 2 || load.m_strXorY.IsEmpty())
        return;
    const AcGePoint3d a = load.GetPoint(0), b = load.GetPoint(1);
    for (const double coordinate : {a.x, a.y, b.x, b.y})
        if (!(std::fabs(coordinate) <= kBoardCoordinateLimit))  // not-a-number too
            return;
    // Points already in order, or at the same place along the direction, stay. A load drawn from x
    // 5000 with value 10 to x 1000 with value 20 becomes x 1000 with 20, then x 5000 with 10.
    if (!(Along(load, b) < Along(load, a)))
        return;
    // The first value is saved before point 0's value is overwritten.
    const double first = load.GetLoadVal(0);
    load.MovePoint(0, b);
    load.MovePoint(1, a);
    load.SetLoadVal(0, load.GetLoadVal(1));
    load.SetLoadVal(1, first);
}

void ExtendTrapezoidLoad(CBoardPolyline& load, const CBoardPolyline& outline)
{
    // The direction is set from the drawn points before ordering, since OrderTrapezoidPoints
    // leaves a load without a direction as it is.
    load.m_strXorY = TrapezoidDirection(load.GetPoint(0), load.GetPoint(1));
    OrderTrapezoidPoints(load);
    const AcGePoint3d a = load.GetPoint(0), b = load.GetPoint(1);
    // min and max still hold where the ordering returned early and left the points unordered.
    const double low = std::min(Along(load, a), Along(load, b)), high = std::max(Along(load, a), Along(load, b));
    AcGePoint3d start, end;
    // The bottom distance is 0 either way: a full-width load starts at its crossing, a kept one is
    // measured from its own start.
    load.m_dBottomDis = 0.0;
    // On success the points move onto the crossings, and m_ptLeft and m_ptRight record them; the
    // bottom-distance and full-width edits later measure from these ends.
    if (FindTrapezoidEnds(load, outline, low, high, start, end)) {
        load.m_ptLeft = start;
        load.m_ptRight = end;
        load.MovePoint(0, start);
        load.MovePoint(1, end);
        load.m_LoadWidth = kChosenFullWidth;
    } else {
        // No full width to span: the load keeps what was drawn, and its distances count from its start.
        load.m_ptLeft = a;
        load.m_ptRight = b;
        load.m_LoadWidth = TrapezoidLength(load);
    }
}

void FollowOutline(CArray<CBoardPolyline, const CBoardPolyline&>& loads, const CBoardPolyline& outline)
{
    for (int i = 0; i < loads.GetSize(); ++i) {
        CBoardPolyline& load = loads[i];
        // Loads without exactly two points, or whose points are not finite along the direction,
        // are passed over and left for the input check.
        if (load.GetCount() != 2)
            continue;
        const double a = Along(load, load.GetPoint(0)), b = Along(load, load.GetPoint(1));
        if (!std::isfinite(a) || !std::isfinite(b))
            continue;
        // One spanning the slab looks for its ends from its middle: its points may lie off the new edges.
        const BOOL full = load.SpansFullWidth();
        // A partial load searches from kOnEdge inside its own ends, so a crossing exactly at one
        // of its ends is still taken as that end. A full one searches from its midpoint, taking
        // the nearest crossing on either side.
        const double from = full ? (a + b) / 2 : std::min(a, b) + kOnEdge, to = full ? (a + b) / 2 : std::max(a, b) - kOnEdge;
        AcGePoint3d start, end;
        // With either crossing missing, the load keeps its points, ends and bottom distance.
        if (!FindTrapezoidEnds(load, outline, from, to, start, end))
            continue;
        // The ends' z is zeroed whatever the intersection returns, keeping the stored ends in the
        // plane.
        start.z = end.z = 0.0;
        load.m_ptLeft = start;
        load.m_ptRight = end;
        // Only a full-width load's ends follow the outline; its points stay, possibly off the new
        // edges.
        if (full)
            continue;
        // The width stays as it was; the bottom distance becomes point 0's distance from the new
        // start, snapped to 0 within kOnEdge. A new start at x 200 with point 0 at x 1500 gives
        // 1300.
        const double bottom = Along(load, load.GetPoint(0)) - Along(load, start);
        load.m_dBottomDis = std::fabs(bottom) < kOnEdge ? 0.0 : bottom;
    }
}

BEGIN_MESSAGE_MAP(CAtypicalBoardLineLoadDlg, CCaltPageDlg)
    ON_BN_CLICKED(IDC_BOARD_LINE_BOX, OnLineBox)
    ON_BN_CLICKED(IDC_BOARD_TRAP_BOX, OnTrapBox)
    ON_EN_KILLFOCUS(IDC_BOARD_LINE_DEFAULT, OnKillFocusLineDefault)
    ON_EN_KILLFOCUS(IDC_BOARD_TRAP_P1, OnKillFocusTrapP1)
    ON_EN_KILLFOCUS(IDC_BOARD_TRAP_P2, OnKillFocusTrapP2)
    ON_MESSAGE(WM_EDITCMB_COMMIT, OnCellEdited)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_BOARD_DELETE_LINE, OnDeleteLine)
    ON_COMMAND(ID_BOARD_DELETE_TRAP, OnDeleteTrap)
END_MESSAGE_MAP()

CAtypicalBoardLineLoadDlg::CAtypicalBoardLineLoadDlg(CWnd* pParent)
    : CCaltPageDlg(IDD_BOARD_LINE_LOAD, pParent), m_pParam(NULL), m_bLineLoad(0), m_bTrapLoad(0), m_dLineDefault(0.0),
      m_dTrapP1Default(0.0), m_dTrapP2Default(0.0), m_hNotifyWnd(NULL)
{
    // The choices the editable columns offer: the load kinds, the two directions and the single
    // full-width text.
    FillLoadKindChoices(m_kinds);
    m_directions.Add(kLoadAlongX);
    m_directions.Add(kLoadAlongY);
    m_fullWidth.Add(kFullWidth);
}

void CAtypicalBoardLineLoadDlg::DoDataExchange(CDataExchange* pDX)
{
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BOARD_LINE_LIST, m_lstLine);
    DDX_Control(pDX, IDC_BOARD_TRAP_LIST, m_lstTrap);
    DDX_Check(pDX, IDC_BOARD_LINE_BOX, m_bLineLoad);
    DDX_Check(pDX, IDC_BOARD_TRAP_BOX, m_bTrapLoad);
    // Loads are numbers within ±kBoardLoadLimit.
    DDX_Text(pDX, IDC_BOARD_LINE_DEFAULT, m_dLineDefault);
    DDV_MinMaxDouble(pDX, m_dLineDefault, -kBoardLoadLimit, kBoardLoadLimit);
    DDX_Text(pDX, IDC_BOARD_TRAP_P1, m_dTrapP1Default);
    DDV_MinMaxDouble(pDX, m_dTrapP1Default, -kBoardLoadLimit, kBoardLoadLimit);
    DDX_Text(pDX, IDC_BOARD_TRAP_P2, m_dTrapP2Default);
    DDV_MinMaxDouble(pDX, m_dTrapP2Default, -kBoardLoadLimit, kBoardLoadLimit);
}

int CAtypicalBoardLineLoadDlg::SetParentWnd(CWnd* pWnd)
{
    m_hNotifyWnd = pWnd ? pWnd->GetSafeHwnd() : NULL;
    return 1;
}

int CAtypicalBoardLineLoadDlg::NotifyRedraw()
{
    NotifyBoardPage(m_hNotifyWnd, BOARD_MODEL_CHANGED);
    return 1;
}

BOOL CAtypicalBoardLineLoadDlg::OnInitDialog()
{
    CCaltPageDlg::OnInitDialog();
    // A stored flag of 0 ticks the trapezoid box and 1 the line box; any other value leaves both
    // clear and is noted with its allowed values below.
    m_bTrapLoad = m_pParam->m_nLineOrTrap == 0;
    m_bLineLoad = m_pParam->m_nLineOrTrap == 1;
    m_dLineDefault = m_pParam->m_dLineLoad;
    m_dTrapP1Default = m_pParam->m_dTrapLoadP1;
    m_dTrapP2Default = m_pParam->m_dTrapLoadP2;
    // The columns are created before the rows are filled, and UpdateData(FALSE) runs once the
    // members hold the stored values, so the boxes show them.
    SetupLineList();
    SetupTrapList();
    FillLineList();
    FillTrapList();
    UpdateData(FALSE);
    if (!m_bTrapLoad && !m_bLineLoad)
        NoteStoredValue(IDC_BOARD_TRAP_BOX, m_pParam->m_nLineOrTrap, "0（梯形荷载）或1（线荷载）");
    return TRUE;
}

void CAtypicalBoardLineLoadDlg::NoteTypedBoxes() const
{
    // Both boxes stand for the one field m_nLineOrTrap.
    NoteFieldFromBox(IDC_BOARD_LINE_BOX, &m_pParam->m_nLineOrTrap);
    NoteFieldFromBox(IDC_BOARD_TRAP_BOX, &m_pParam->m_nLineOrTrap);
    NoteFieldFromBox(IDC_BOARD_LINE_DEFAULT, &m_pParam->m_dLineLoad);
    NoteFieldFromBox(IDC_BOARD_TRAP_P1, &m_pParam->m_dTrapLoadP1);
    NoteFieldFromBox(IDC_BOARD_TRAP_P2, &m_pParam->m_dTrapLoadP2);
}

void CAtypicalBoardLineLoadDlg::SetupLineList()
{
    const ColumnSpec columns[] = {{"荷载", 40, -1},    {"恒/活载", 60, 1},  {"X1(mm)", 50, 0},
                                  {"Y1(mm)", 50, 0},   {"X2(mm)", 50, 0},   {"Y2(mm)", 50, 0},
                                  {"荷载值1", 60, 0}, {"荷载值2", 60, 0}, {"分布宽度", 70, -1}};
    for (int i = 0; i <= LINE_WIDTH; ++i) {
        m_lstLine.InsertColumn(i, columns[i].heading, LVCFMT_LEFT, columns[i].width);
        // Only the kind column gets a choice list.
        m_lstLine.setColModifyType(i, columns[i].editor, i == LINE_KIND ? &m_kinds : NULL, "");
    }
}

void CAtypicalBoardLineLoadDlg::SetupTrapList()
{
    const ColumnSpec columns[] = {{"荷载", 40, -1},         {"恒/活载", 60, 1},        {"X/Y向", 50, -1},
                                  {"底边距离(mm)", 85, 0}, {"分布长度(mm)", 85, 2}, {"P1", 40, 0},
                                  {"P2", 40, 0}};
    // Choices per column: kinds for the kind column, the two directions for the direction column,
    // and 满布 for the length column, which besides that takes a typed number.
    CStringArray* choices[] = {NULL, &m_kinds, &m_directions, NULL, &m_fullWidth, NULL, NULL};
    for (int i = 0; i <= TRAP_P2; ++i) {
        m_lstTrap.InsertColumn(i, columns[i].heading, LVCFMT_LEFT, columns[i].width);
        m_lstTrap.setColModifyType(i, columns[i].editor, choices[i], "");
    }
}

void CAtypicalBoardLineLoadDlg::WriteLineRow(int row, int number, const CBoardPolyline& load)
{
    // A load without exactly two points gets only its number and kind.
    if (load.GetCount() != 2) {
        WriteUnknownPointsRow(m_lstLine, row, LINE_WIDTH, number, load);
        return;
    }
    const AcGePoint3d a = load.GetPoint(0), b = load.GetPoint(1);
    // The width column shows the distance between the two points, the value that AddDrawnLineLoad
    // and a coordinate edit store as the load width.
    const CString texts[] = {FormatNumber(number), LoadKindText(load.GetLoadType()), FormatWhole(a.x), FormatWhole(a.y),
                             FormatWhole(b.x), FormatWhole(b.y), FormatWhole(load.GetLoadVal(0)),
                             FormatWhole(load.GetLoadVal(1)), FormatWhole(GetSegmentLength(a, b, 0.0))};
    for (int column = 0; column <= LINE_WIDTH; ++column)
        m_lstLine.SetItemText(row, column, texts[column]);
}

void CAtypicalBoardLineLoadDlg::MarkFullWidth(int row, BOOL full)
{
    // A full-width load's bottom-distance cell gets editor kind -1, the kind of the columns nobody
    // types into; otherwise 0, the kind of the typed columns.
    m_lstTrap.SetCellModifyType(TRAP_BOTTOM, row, full ? -1 : 0, NULL, "");
}

void CAtypicalBoardLineLoadDlg::WriteTrapRow(int row, int number, const CBoardPolyline& load)
{
    if (load.GetCount() != 2) {
        WriteUnknownPointsRow(m_lstTrap, row, TRAP_P2, number, load);
        return;
    }
    // For a load spanning the whole width, the length column shows 满布 in place of the stored
    // width, and its bottom-distance cell is locked to match.
    const BOOL full = load.SpansFullWidth();
    const CString texts[] = {FormatNumber(number),
                             LoadKindText(load.GetLoadType()),
                             load.m_strXorY,
                             FormatWhole(load.m_dBottomDis),
                             full ? CString(kFullWidth) : FormatWhole(load.GetLoadWidth()),
                             FormatWhole(load.GetLoadVal(0)),
                             FormatWhole(load.GetLoadVal(1))};
    for (int column = 0; column <= TRAP_P2; ++column)
        m_lstTrap.SetItemText(row, column, texts[column]);
    MarkFullWidth(row, full);
}

void CAtypicalBoardLineLoadDlg::FillLineList()
{
    // The list is emptied first, so filling again does not double the rows; each row's number is
    // its load's array position plus one.
    m_lstLine.DeleteAllItems();
    const CBoardPolylineArray& loads = m_pParam->m_BoardData.m_LineLoadArray;
    for (int i = 0; i < loads.GetSize(); ++i)
        WriteLineRow(m_lstLine.InsertItem(m_lstLine.GetItemCount(), ""), i + 1, loads[i]);
}

void CAtypicalBoardLineLoadDlg::FillTrapList()
{
    m_lstTrap.DeleteAllItems();
    const CBoardPolylineArray& loads = m_pParam->m_BoardData.m_TrapLoadArray;
    for (int i = 0; i < loads.GetSize(); ++i)
        WriteTrapRow(m_lstTrap.InsertItem(m_lstTrap.GetItemCount(), ""), i + 1, loads[i]);
}

int CAtypicalBoardLineLoadDlg::GetLoadTarget() const
{
    // Only a line box of exactly 1 selects line loads; any other state, including neither box
    // ticked, gives trapezoid loads.
    return m_bLineLoad == 1 ? 2 : 3;
}

int CAtypicalBoardLineLoadDlg::EnableLineList(int bEnable)
{
    m_lstLine.EnableWindow(bEnable);
    return 1;
}

int CAtypicalBoardLineLoadDlg::EnableTrapList(int bEnable)
{
    m_lstTrap.EnableWindow(bEnable);
    return 1;
}

void CAtypicalBoardLineLoadDlg::OnLineBox()
{
    // Both flags are set, so exactly one box is ticked, and the parameter's board type and flag
    // follow. BOARD_EDIT_OBJECT is sent rather than BOARD_MODEL_CHANGED, since no load changed.
    m_bLineLoad = 1;
    m_bTrapLoad = 0;
    m_pParam->m_nBoardType = BOARD_LINE_LOAD;
    m_pParam->m_nLineOrTrap = 1;
    UpdateData(FALSE);
    NotifyBoardPage(m_hNotifyWnd, BOARD_EDIT_OBJECT);
}

void CAtypicalBoardLineLoadDlg::OnTrapBox()
{
    m_bLineLoad = 0;
    m_bTrapLoad = 1;
    m_pParam->m_nBoardType = BOARD_TRAP_LOAD;
    m_pParam->m_nLineOrTrap = 0;
    UpdateData(FALSE);
    NotifyBoardPage(m_hNotifyWnd, BOARD_EDIT_OBJECT);
}

// dValue is a reference to the dialog member, so it is read after UpdateData(TRUE) has refreshed
// it; a box that fails its range check stores nothing.
void CAtypicalBoardLineLoadDlg::StoreDefault(double& dField, const double& dValue)
{
    if (!UpdateData(TRUE))
        return;
    dField = dValue;
    UpdateData(FALSE);
}

void CAtypicalBoardLineLoadDlg::OnKillFocusLineDefault()
{
    StoreDefault(m_pParam->m_dLineLoad, m_dLineDefault);
}

void CAtypicalBoardLineLoadDlg::OnKillFocusTrapP1()
{
    StoreDefault(m_pParam->m_dTrapLoadP1, m_dTrapP1Default);
}

void CAtypicalBoardLineLoadDlg::OnKillFocusTrapP2()
{
    StoreDefault(m_pParam->m_dTrapLoadP2, m_dTrapP2Default);
}

// Looks at the last stored line load after a drawing step. No loads empties the list, and a load
// with no points is dropped. One point means the line is not finished. Another board type returns
// 1 with no row. A finished two-point load gets its width and a row numbered n.
int CAtypicalBoardLineLoadDlg::AddDrawnLineLoad()
{
    CBoardPolylineArray& loads = m_pParam->m_BoardData.m_LineLoadArray;
    const int n = loads.GetSize();
    if (n < 1) {
        m_lstLine.DeleteAllItems();
        return 0;
    }
    // The load is worked on as a copy and written back once its width is set.
    CBoardPolyline load = loads[n - 1];
    if (load.GetCount() == 0) {
        loads.RemoveAt(n - 1);
        return 0;
    }
    if (load.GetCount() == 1)
        return 0;
    if (load.GetBoardType() != BOARD_LINE_LOAD)
        return 1;
    if (load.GetCount() != 2)
        return 0;
    load.SetLoadWidth(GetDistance(load.GetPoint(0), load.GetPoint(1)));
    loads[n - 1] = load;
    WriteLineRow(m_lstLine.InsertItem(m_lstLine.GetItemCount(), ""), n, load);
    return 1;
}

// Unlike AddDrawnLineLoad, the last load is changed in place, extended over the outline before its
// row is written; a load of another type, or with one or more than two points, returns 0.
int CAtypicalBoardLineLoadDlg::AddDrawnTrapLoad()
{
    CBoardPolylineArray& loads = m_pParam->m_BoardData.m_TrapLoadArray;
    const int n = loads.GetSize();
    if (n < 1) {
        m_lstTrap.DeleteAllItems();
        return 0;
    }
    CBoardPolyline& load = loads[n - 1];
    if (load.GetCount() == 0) {
        loads.RemoveAt(n - 1);
        return 0;
    }
    if (load.GetCount() != 2 || load.GetBoardType() != BOARD_TRAP_LOAD)
        return 0;
    ExtendTrapezoidLoad(load, m_pParam->m_BoardData.m_BoardPoly);
    WriteTrapRow(m_lstTrap.InsertItem(m_lstTrap.GetItemCount(), ""), n, load);
    return 1;
}

LRESULT CAtypicalBoardLineLoadDlg::OnCellEdited(WPARAM wParam, LPARAM)
{
    // WM_EDITCMB_COMMIT carries the sending list's window in wParam; a commit from any other
    // window is ignored, and no redraw is asked for.
    const HWND sender = reinterpret_cast<HWND>(wParam);
    if (sender == m_lstLine.GetSafeHwnd())
        OnLineCellEdit();
    else if (sender == m_lstTrap.GetSafeHwnd())
        OnTrapCellEdit();
    else
        return 0;
    NotifyRedraw();
    return 0;
}

void CAtypicalBoardLineLoadDlg::OnLineCellEdit()
{
    CBoardPolylineArray& loads = m_pParam->m_BoardData.m_LineLoadArray;
    const int row = m_lstLine.GetCurRow(), column = m_lstLine.GetCurCol();
    // The load is found from the row's number text, not its position; text that is not a number
    // gives atoi 0, so index -1, and the edit is dropped.
    const int index = row < 0 ? -1 : std::atoi(m_lstLine.GetItemText(row, LINE_NUMBER)) - 1;
    if (index < 0 || index >= loads.GetSize())
        return;
    // A load whose points are unknown cannot take the edit: its row is rewritten from the store,
    // undoing what was typed.
    if (loads[index].GetCount() != 2) {
        WriteLineRow(row, index + 1, loads[index]);
        return;
    }
    CBoardPolyline load = loads[index];
    const CString text = m_lstLine.GetItemText(row, column);
    // Load values are limited to ±kBoardLoadLimit and coordinates to ±kBoardCoordinateLimit; a
    // refused number rewrites the row from the stored load.
    const double limit = column == LINE_VALUE1 || column == LINE_VALUE2 ? kBoardLoadLimit : kBoardCoordinateLimit;
    double value = 0.0;
    if (column >= LINE_X1 && column <= LINE_VALUE2 && !ReadCellNumber(m_lstLine, row, column, -limit, limit, value)) {
        WriteLineRow(row, index + 1, load);
        return;
    }
    switch (column) {
    case LINE_KIND: load.SetLoadType(LoadKindOfText(text)); break;
    case LINE_X1:
    case LINE_Y1:
    case LINE_X2:
    case LINE_Y2: {
        // X1 and Y1 belong to point 0, X2 and Y2 to point 1, and columns an even distance from X1
        // set x. Y2 is column 5, three past X1, so it sets point 1's y.
        const int vertex = column <= LINE_Y1 ? 0 : 1;
        AcGePoint3d p = load.GetPoint(vertex);
        ((column - LINE_X1) % 2 == 0 ? p.x : p.y) = value;
        load.MovePoint(vertex, p);
        // The width follows the moved point, and its cell is redrawn at once, rounded to whole
        // millimetres.
        const double width = GetDistance(load.GetPoint(0), load.GetPoint(1));
        load.SetLoadWidth(width);
        CString shown;
        shown.Format("%.0lf", width);
        m_lstLine.SetItemText(row, LINE_WIDTH, shown);
        break;
    }
    case LINE_VALUE1: load.SetLoadVal(0, value); break;
    case LINE_VALUE2: load.SetLoadVal(1, value); break;
    }
    // The copy goes back only here, so every return above leaves the stored load as it was.
    loads[index] = load;
}

void CAtypicalBoardLineLoadDlg::OnTrapCellEdit()
{
    CBoardPolylineArray& loads = m_pParam->m_BoardData.m_TrapLoadArray;
    const int row = m_lstTrap.GetCurRow(), column = m_lstTrap.GetCurCol();
    const int index = row < 0 ? -1 : std::atoi(m_lstTrap.GetItemText(row, TRAP_NUMBER)) - 1;
    if (index < 0 || index >= loads.GetSize())
        return;
    if (loads[index].GetCount() != 2) {
        WriteTrapRow(row, index + 1, loads[index]);
        return;
    }
    // A reference: each case below writes straight into the stored load.
    CBoardPolyline& load = loads[index];
    // A sloped load (only a store holds one) keeps its points as stored, so that its refusal names
    // them: its extent along an axis is no place it has.
    if ((column == TRAP_BOTTOM || column == TRAP_LENGTH) && load.m_strXorY.IsEmpty()) {
        WriteTrapRow(row, index + 1, load);
        return;
    }
    const CString text = m_lstTrap.GetItemText(row, column);
    AcGePoint3d a = load.GetPoint(0), b = load.GetPoint(1);
    // From the bottom distance on, a column takes a number (a distance or a load), or a full width;
    // a length is no less than 0, the full width being chosen as such.
    const double limit = column == TRAP_P1 || column == TRAP_P2 ? kBoardLoadLimit : kBoardCoordinateLimit;
    // Only the length has a lower bound of 0.
    const double lower = column == TRAP_LENGTH ? 0.0 : -limit;
    double value = 0.0;
    // 满布 in the length column is not read as a number.
    if (column >= TRAP_BOTTOM && !(column == TRAP_LENGTH && text == kFullWidth) &&
        !ReadCellNumber(m_lstTrap, row, column, lower, limit, value)) {
        WriteTrapRow(row, index + 1, load);
        return;
    }
    switch (column) {
    case TRAP_KIND: load.SetLoadType(LoadKindOfText(text)); break;
    case TRAP_BOTTOM: {
        // The bottom distance moves both points while keeping the length, so point 0 lies that far
        // from m_ptLeft; the width is left as stored. With m_ptLeft at x 0, points at 1000 and
        // 3000, and 500 typed, they move to 500 and 2500.
        const double bottom = value, length = Along(load, b) - Along(load, a);
        load.m_dBottomDis = bottom;
        SetAlong(load, a, Along(load, load.m_ptLeft) + bottom);
        SetAlong(load, b, Along(load, load.m_ptLeft) + bottom + length);
        load.MovePoint(0, a);
        load.MovePoint(1, b);
        break;
    }
    case TRAP_LENGTH:
        // Choosing 满布 zeroes the bottom distance, shows 0, locks that cell and puts the points on
        // the stored ends.
        if (text == kFullWidth) {
            load.m_dBottomDis = 0.0;
            m_lstTrap.SetItemText(row, TRAP_BOTTOM, "0");
            MarkFullWidth(row, TRUE);
            load.MovePoint(0, load.m_ptLeft);
            load.MovePoint(1, load.m_ptRight);
            load.SetLoadWidth(kChosenFullWidth);
        } else {
            MarkFullWidth(row, FALSE);
            // A length is a whole number of millimetres.
            const int width = static_cast<int>(value);
            // Point 1 moves to point 0 plus the truncated length: 2500.7 typed gives a width of
            // 2500.
            SetAlong(load, b, Along(load, a) + width);
            load.MovePoint(1, b);
            load.SetLoadWidth(width);
        }
        break;
    case TRAP_P1: load.SetLoadVal(0, value); break;
    case TRAP_P2: load.SetLoadVal(1, value); break;
    }
}

void CAtypicalBoardLineLoadDlg::OnContextMenu(CWnd*, CPoint point)
{
    // The line list's menu is tried first; the trapezoid list's only when that call returns false.
    if (!TrackBoardListMenu(m_lstLine, IDR_BOARD_LINE_MENU, point, this))
        TrackBoardListMenu(m_lstTrap, IDR_BOARD_TRAP_MENU, point, this);
}

void CAtypicalBoardLineLoadDlg::OnDeleteLine()
{
    const int row = m_lstLine.GetCurRow();
    CBoardPolylineArray& loads = m_pParam->m_BoardData.m_LineLoadArray;
    // The row's position is taken as the load's index here, so rows and loads must keep the same
    // order.
    if (row < 0 || row >= loads.GetSize())
        return;
    RemoveNumberedRow(m_lstLine, row);
    DeleteRecord(loads, row);
    NotifyRedraw();
}

void CAtypicalBoardLineLoadDlg::OnDeleteTrap()
{
    const int row = m_lstTrap.GetCurRow();
    CBoardPolylineArray& loads = m_pParam->m_BoardData.m_TrapLoadArray;
    if (row < 0 || row >= loads.GetSize())
        return;
    RemoveNumberedRow(m_lstTrap, row);
    DeleteRecord(loads, row);
    NotifyRedraw();
}
