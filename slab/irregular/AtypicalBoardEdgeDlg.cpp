/*
 * Runs the page that edits an irregular slab's outline and holes. Two check boxes choose whether
 * drawing adds the outline or a hole, a combo chooses the support type of outline edges, and two
 * boxes hold the thickness and code; all of these write straight into the shared
 * CAtypicalBoardParam, which m_pParam must point to before OnInitDialog runs. Two list controls,
 * wrapped by m_nodes and m_holes, show the vertices of the stored outline (element 0) and of each
 * hole (numbered from 1). The Add and Finish methods bring these lists up to date with CBoardData
 * after drawn steps. Cell edits and context-menu commands change the polylines through the same
 * wrappers and report BOARD_MODEL_CHANGED to the page through Notify, while mode switches report
 * BOARD_EDIT_OBJECT.
 */
#include "slab/irregular/AtypicalBoardEdgeDlg.h"

#include <cstdlib>
#include <limits>

#include "framework/StoredValueMessage.h"
#include "resources/IrregularSlabResource.h"
#include "slab/irregular/AtypicalBoardDrawDlg.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardInputRanges.h"
#include "slab/irregular/BoardVertexList.h"
#include "slab/irregular/PlaneGeometry.h"

// WM_EDITCMB_COMMIT carries the cell commits of both lists; OnCellEdit tells them apart by the
// window handle.
BEGIN_MESSAGE_MAP(CAtypicalBoardEdgeDlg, CCaltPageDlg)
    ON_BN_CLICKED(IDC_BOARD_OUTLINE_BOX, OnOutlineBox)
    ON_BN_CLICKED(IDC_BOARD_HOLE_BOX, OnHoleBox)
    ON_CBN_SELCHANGE(IDC_BOARD_EDGE_TYPE, OnSelChangeEdgeType)
    ON_EN_KILLFOCUS(IDC_BOARD_THICKNESS, OnKillFocusThickness)
    ON_EN_KILLFOCUS(IDC_BOARD_CODE, OnKillFocusCode)
    ON_MESSAGE(WM_EDITCMB_COMMIT, OnCellEdit)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_BOARD_INSERT_NODE, OnInsertNode)
    ON_COMMAND(ID_BOARD_DELETE_NODE, OnDeleteNode)
    ON_COMMAND(ID_BOARD_DELETE_OUTLINE, OnDeleteOutline)
    ON_COMMAND(ID_BOARD_INSERT_HOLE_NODE, OnInsertHoleNode)
    ON_COMMAND(ID_BOARD_DELETE_HOLE_NODE, OnDeleteHoleNode)
    ON_COMMAND(ID_BOARD_DELETE_HOLE, OnDeleteHole)
    ON_NOTIFY(NM_RCLICK, IDC_BOARD_NODE_LIST, OnNodeListClick)
END_MESSAGE_MAP()

CAtypicalBoardEdgeDlg::CAtypicalBoardEdgeDlg(CWnd* pParent)
    : CCaltPageDlg(IDD_BOARD_EDGE, pParent), m_bOutline(0), m_bHole(0), m_hNotifyWnd(NULL), m_nThickness(0),
      m_pParam(NULL), m_pEdgeImages(NULL), m_nodes(m_NodeList), m_holes(m_HoleList)
{
}

// The page owns the image list made in FillEdgeTypeCombo; the combo only refers to it, so it is
// freed here.
CAtypicalBoardEdgeDlg::~CAtypicalBoardEdgeDlg()
{
    delete m_pEdgeImages;
}

void CAtypicalBoardEdgeDlg::DoDataExchange(CDataExchange* pDX)
{
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BOARD_HOLE_LIST, m_HoleList);
    DDX_Control(pDX, IDC_BOARD_NODE_LIST, m_NodeList);
    DDX_Control(pDX, IDC_BOARD_EDGE_TYPE, m_EdgeTypeCombo);
    DDX_Check(pDX, IDC_BOARD_OUTLINE_BOX, m_bOutline);
    DDX_Check(pDX, IDC_BOARD_HOLE_BOX, m_bHole);
    DDX_Text(pDX, IDC_BOARD_THICKNESS, m_nThickness);
    // Refuses a typed thickness outside the slab's range, with both limits cut to whole numbers.
    DDV_MinMaxInt(pDX, m_nThickness, static_cast<int>(kBoardLeastThickness), static_cast<int>(kBoardGreatestThickness));
    // A stored thickness that no whole number shows (not a number, 1e308) is shown as stored, for the
    // input check to name; the box is read only once the engineer types there.
    if (!pDX->m_bSaveAndValidate && m_pParam && !ShowsAsWhole(m_pParam->m_param.m_nBoardWidth))
        SetDlgItemText(IDC_BOARD_THICKNESS, StoredNumberText(m_pParam->m_param.m_nBoardWidth));
}

// Not-a-number fails both comparisons, and 1e308 is above the int maximum, so both count as not
// whole. A value such as 120.5 passes and is later shown cut down to 120.
BOOL CAtypicalBoardEdgeDlg::ShowsAsWhole(double dThickness)
{
    return dThickness >= std::numeric_limits<int>::min() && dThickness <= std::numeric_limits<int>::max();
}

// Takes 0 when the stored value has no int form; DoDataExchange then puts the stored text in the
// box instead.
void CAtypicalBoardEdgeDlg::TakeStoredThickness()
{
    const double dStored = m_pParam->m_param.m_nBoardWidth;
    m_nThickness = ShowsAsWhole(dStored) ? static_cast<int>(dStored) : 0;
}

// With no window, m_hNotifyWnd stays NULL and Notify sends nothing.
int CAtypicalBoardEdgeDlg::SetParentWnd(CWnd* pWnd)
{
    m_hNotifyWnd = pWnd ? pWnd->GetSafeHwnd() : NULL;
    return 1;
}

void CAtypicalBoardEdgeDlg::Notify(int nCode)
{
    NotifyBoardPage(m_hNotifyWnd, nCode);
}

// The images are 23 by 14 pixels with white as the mask. Item i uses image i, and the combo index
// is the edge support type that OnSelChangeEdgeType stores in m_nBoardLineType. Selection 0 is
// chosen at the start.
void CAtypicalBoardEdgeDlg::FillEdgeTypeCombo()
{
    m_pEdgeImages = new CImageList;
    m_pEdgeImages->Create(23, 14, ILC_COLOR | ILC_MASK, 3, 0);
    for (UINT id : {IDB_BOARD_EDGE_SIMPLE, IDB_BOARD_EDGE_FIXED, IDB_BOARD_EDGE_FREE}) {
        CBitmap bitmap;
        bitmap.LoadBitmap(id);
        m_pEdgeImages->Add(&bitmap, 0xFFFFFF);
    }
    m_EdgeTypeCombo.SetImageList(m_pEdgeImages);
    const char* const texts[] = {"简支", "固支", "自由"};
    for (int i = 0; i < 3; ++i) {
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        item.pszText = const_cast<char*>(texts[i]);
        item.iImage = item.iSelectedImage = i;
        m_EdgeTypeCombo.InsertItem(&item);
    }
    m_EdgeTypeCombo.SetCurSel(0);
}

// Rebuilds both lists from the stored outline and the hole array.
void CAtypicalBoardEdgeDlg::FillLists()
{
    m_nodes.Fill(m_pParam->m_BoardData.m_BoardPoly);
    m_holes.Fill(m_pParam->m_BoardData.m_HoleArray);
}

// Disables the edge type while hole mode is chosen and its box is enabled. It also makes sure one
// box is checked, falling back to the outline box, and writes the boxes and thickness to the
// controls. It changes only m_bOutline, not m_nBoardType.
void CAtypicalBoardEdgeDlg::SettleModes()
{
    CWnd* pHoleBox = GetDlgItem(IDC_BOARD_HOLE_BOX);
    if (pHoleBox->IsWindowEnabled() && m_bHole == 1)
        EnableEdgeType(FALSE);
    if (m_bOutline != 1 && m_bHole != 1)
        m_bOutline = 1;
    UpdateData(FALSE);
}

BOOL CAtypicalBoardEdgeDlg::OnInitDialog()
{
    CCaltPageDlg::OnInitDialog();
    TakeStoredThickness();
    SetEditText(IDC_BOARD_CODE, m_pParam->m_strBoardCode);
    FillEdgeTypeCombo();
    // Matches the combo's starting selection of 0.
    m_pParam->m_nBoardLineType = 0;
    m_nodes.CreateColumns();
    m_holes.CreateColumns();
    FillLists();
    // Once an outline exists, its box is disabled and only holes can be added.
    if (m_pParam->m_BoardData.m_HasBoard == 1) {
        GetDlgItem(IDC_BOARD_OUTLINE_BOX)->EnableWindow(FALSE);
        GetDlgItem(IDC_BOARD_HOLE_BOX)->EnableWindow(TRUE);
        EnableHoleList(TRUE);
        EnableEdgeType(FALSE);
    }
    SettleModes();
    return TRUE;
}

// Both check boxes note the same field, m_nBoardType, because together they choose one draw
// target.
void CAtypicalBoardEdgeDlg::NoteTypedBoxes() const
{
    NoteFieldFromBox(IDC_BOARD_THICKNESS, &m_pParam->m_param.m_nBoardWidth);
    NoteFieldFromBox(IDC_BOARD_CODE, &m_pParam->m_strBoardCode);
    NoteFieldFromBox(IDC_BOARD_OUTLINE_BOX, &m_pParam->m_nBoardType);
    NoteFieldFromBox(IDC_BOARD_HOLE_BOX, &m_pParam->m_nBoardType);
    NoteFieldFromBox(IDC_BOARD_EDGE_TYPE, &m_pParam->m_nBoardLineType);
    m_holes.NoteTypedSupports(m_pParam->m_BoardData.m_HoleArray);
}

// Used after the model was replaced: the stored values are reloaded, and the page switches to hole
// mode when an outline exists, otherwise to outline mode with its box enabled again. Either switch
// sends BOARD_EDIT_OBJECT.
BOOL CAtypicalBoardEdgeDlg::RefreshLists()
{
    TakeStoredThickness();
    SetEditText(IDC_BOARD_CODE, m_pParam->m_strBoardCode);
    FillLists();
    if (m_pParam->m_BoardData.m_HasBoard == 1) {
        OnHoleBox();
    } else {
        OnOutlineBox();
        GetDlgItem(IDC_BOARD_OUTLINE_BOX)->EnableWindow(TRUE);
    }
    SettleModes();
    return TRUE;
}

int CAtypicalBoardEdgeDlg::EnableNodeList(int bEnable)
{
    m_NodeList.EnableWindow(bEnable);
    return 1;
}

int CAtypicalBoardEdgeDlg::EnableHoleList(int bEnable)
{
    m_HoleList.EnableWindow(bEnable);
    return 1;
}

int CAtypicalBoardEdgeDlg::EnableEdgeType(int bEnable)
{
    m_EdgeTypeCombo.EnableWindow(bEnable);
    return 1;
}

int CAtypicalBoardEdgeDlg::IsHoleMode() const
{
    // Anything other than a checked outline box counts as hole mode.
    return m_bOutline != 1;
}

int CAtypicalBoardEdgeDlg::GetEdgeType() const
{
    // The const_cast lets this const method call GetCurSel. The result is -1 when nothing is
    // selected.
    return const_cast<CComboBoxEx&>(m_EdgeTypeCombo).GetCurSel();
}

int CAtypicalBoardEdgeDlg::SetEditMode(int bOutline)
{
    m_bOutline = bOutline ? 1 : 0;
    m_bHole = bOutline ? 0 : 1;
    m_pParam->m_nBoardType = bOutline ? BOARD_OUTLINE : BOARD_HOLE;
    // Hole edges always take SEGMENT_HOLE_EDGE; outline edges take the combo's current selection.
    m_pParam->m_nBoardLineType = bOutline ? GetEdgeType() : SEGMENT_HOLE_EDGE;
    UpdateData(FALSE);
    return 1;
}

void CAtypicalBoardEdgeDlg::OnOutlineBox()
{
    SetEditMode(1);
    EnableEdgeType(TRUE);
    Notify(BOARD_EDIT_OBJECT);
}

void CAtypicalBoardEdgeDlg::OnHoleBox()
{
    SetEditMode(0);
    EnableEdgeType(FALSE);
    Notify(BOARD_EDIT_OBJECT);
}

void CAtypicalBoardEdgeDlg::OnSelChangeEdgeType()
{
    const int selection = GetEdgeType();
    // A selection outside 0..2, such as -1 for no selection, leaves the stored type as it was.
    if (selection >= 0 && selection <= 2)
        m_pParam->m_nBoardLineType = selection;
}

void CAtypicalBoardEdgeDlg::OnKillFocusThickness()
{
    // Only what the engineer typed replaces the stored thickness: a box nobody typed into keeps it
    // whole (a stored 120.00000036 shows "120").
    if (!HoldsTypedText(GetDlgItem(IDC_BOARD_THICKNESS)) || !UpdateData(TRUE))
        return;
    // The int is compared with the stored double, so a stored 120.3 followed by a typed 120 counts
    // as a change.
    if (m_nThickness != m_pParam->m_param.m_nBoardWidth)
        m_pParam->m_bModified = 1;
    m_pParam->m_param.m_nBoardWidth = m_nThickness;
    UpdateData(FALSE);
}

void CAtypicalBoardEdgeDlg::OnKillFocusCode()
{
    // The code is taken on every loss of focus and sets no modified flag.
    m_pParam->m_strBoardCode = GetEditText(IDC_BOARD_CODE);
}

int CAtypicalBoardEdgeDlg::AddOutlinePointRow()
{
    const CBoardPolyline& work = m_pParam->m_BoardData.m_WorkPoly;
    // Adds a row only while the work polyline is a non-empty outline; the row goes under element
    // 0.
    if (work.GetBoardType() == BOARD_OUTLINE && work.GetCount() > 0)
        m_nodes.AddDrawnVertexRow(work, 0);
    return 1;
}

int CAtypicalBoardEdgeDlg::AddHolePointRow()
{
    const CBoardData& data = m_pParam->m_BoardData;
    if (data.m_WorkPoly.GetBoardType() == BOARD_HOLE && data.m_WorkPoly.GetCount() > 0)
        m_holes.AddDrawnVertexRow(data.m_WorkPoly, data.m_HoleArray.GetSize() + 1);
    return 1;
}

// Returns 0 while drawing is still under way or there is no closed outline to show, 1 for a closed
// outline, and -1 for a stored polyline of another type. With no board, the polyline and list are
// cleared. A board flag over an empty polyline is dropped along with the last list row.
int CAtypicalBoardEdgeDlg::CheckFinishedOutline()
{
    CBoardData& data = m_pParam->m_BoardData;
    if (data.m_WorkPoly.GetCount() > 0)
        return 0;
    if (data.m_HasBoard == 0) {
        data.m_BoardPoly.Reset();
        m_NodeList.DeleteAllItems();
        return 0;
    }
    const int count = data.m_BoardPoly.GetCount();
    if (count == 0) {
        data.m_HasBoard = 0;
        m_NodeList.DeleteItem(m_NodeList.GetItemCount() - 1);
        return 0;
    }
    if (count == 1)
        return 0;
    return data.m_BoardPoly.GetBoardType() == BOARD_OUTLINE ? 1 : -1;
}

// Works like CheckFinishedOutline on the last hole. An empty last hole is removed together with
// its rows: with 3 holes, index 2 goes and the rows numbered "3" go with it.
int CAtypicalBoardEdgeDlg::CheckFinishedHole()
{
    CBoardData& data = m_pParam->m_BoardData;
    if (data.m_WorkPoly.GetCount() > 0)
        return 0;
    const int holes = data.m_HoleArray.GetSize();
    if (holes == 0) {
        m_HoleList.DeleteAllItems();
        return 0;
    }
    const CBoardPolyline& last = data.m_HoleArray[holes - 1];
    if (last.GetCount() == 0) {
        data.m_HoleArray.RemoveAt(holes - 1);
        m_holes.RemoveElementRows(FormatNumber(holes));
        return 0;
    }
    if (last.GetCount() == 1)
        return 0;
    return last.GetBoardType() == BOARD_HOLE ? 1 : -1;
}

int CAtypicalBoardEdgeDlg::FinishOutline()
{
    const int check = CheckFinishedOutline();
    if (check == 1)
        m_nodes.AddClosingRow(m_pParam->m_BoardData.m_BoardPoly, 0, m_pParam->m_BoardData.m_BoardPoly.GetCount());
    // A -1 check adds no closing row but still returns TRUE.
    return check != 0;
}

int CAtypicalBoardEdgeDlg::FinishHole()
{
    const int check = CheckFinishedHole();
    const CBoardData& data = m_pParam->m_BoardData;
    if (check == 1)
        m_holes.AddClosingRow(data.m_HoleArray[data.m_HoleArray.GetSize() - 1], data.m_HoleArray.GetSize());
    return check != 0;
}

// Used for shapes that arrive whole. It adds a row for each of vertices 1 to n-1, each with its
// segment from vertex - 1, then the closing row; a 4-vertex rectangle gets 3 rows plus the closing
// row.
void CAtypicalBoardEdgeDlg::AddCompletedRows(CBoardVertexList& list, const CBoardPolyline& poly, int number)
{
    for (int vertex = 1; vertex < poly.GetCount(); ++vertex) {
        const int row = list.m_list.GetItemCount();
        list.m_list.InsertItem(row, "");
        list.WriteRow(row, poly, number, vertex, vertex - 1);
    }
    list.AddClosingRow(poly, number);
}

int CAtypicalBoardEdgeDlg::AddCircleOutline()
{
    const int check = CheckFinishedOutline();
    if (check == 1)
        AddCompletedRows(m_nodes, m_pParam->m_BoardData.m_BoardPoly, 0);
    return check != 0;
}

int CAtypicalBoardEdgeDlg::AddRectOutline()
{
    // A rectangle arrives as a complete polyline, just like a circle, so it takes the same rows.
    return AddCircleOutline();
}

int CAtypicalBoardEdgeDlg::AddCircleHole()
{
    const int check = CheckFinishedHole();
    const CBoardData& data = m_pParam->m_BoardData;
    if (check == 1)
        AddCompletedRows(m_holes, data.m_HoleArray[data.m_HoleArray.GetSize() - 1], data.m_HoleArray.GetSize());
    return check != 0;
}

int CAtypicalBoardEdgeDlg::AddRectHole()
{
    return AddCircleHole();
}

LRESULT CAtypicalBoardEdgeDlg::OnCellEdit(WPARAM wParam, LPARAM)
{
    // Any handle other than the node list's is taken as the hole list.
    if (reinterpret_cast<HWND>(wParam) == m_NodeList.GetSafeHwnd())
        OnNodeCellEdit();
    else
        OnHoleCellEdit();
    Notify(BOARD_MODEL_CHANGED);
    return 0;
}

void CAtypicalBoardEdgeDlg::OnNodeCellEdit()
{
    CBoardPolyline& outline = m_pParam->m_BoardData.m_BoardPoly;
    const int row = m_NodeList.GetCurRow(), column = m_NodeList.GetCurCol();
    const int count = outline.GetCount();
    // Valid rows run from 1 to count. The last row closes the outline: with count 4, row 4 edits
    // vertex 0 and segment 3, while row 2 edits vertex 2 and segment 1.
    if (row < 1 || row > count)
        return;
    const BOOL closing = row == count;
    const int vertex = closing ? 0 : row;
    const int segment = closing ? count - 1 : row - 1;
    const CString text = m_NodeList.GetItemText(row, column);
    // When the cell is not geometry, the column and support columns are handled by hand.
    if (!m_nodes.ApplyGeometryCell(row, column, outline, 0)) {
        if (column == CBoardNodeList::COL_COLUMN)
            outline.SetHasColu(vertex, text == "是" ? 1 : 0);
        else if (column == CBoardNodeList::COL_SUPPORT)
            outline.SetLineType(segment, CBoardNodeList::SupportOfText(text));
    }
    // An edit to the closing row also shows in the first row, since both stand for vertex 0.
    if (closing)
        m_nodes.RenewFirstRow(row, 0);
}

void CAtypicalBoardEdgeDlg::OnHoleCellEdit()
{
    CBoardPolylineArray& holes = m_pParam->m_BoardData.m_HoleArray;
    const int row = m_HoleList.GetCurRow(), column = m_HoleList.GetCurCol();
    if (row < 0)
        return;
    // The hole number in the list is 1-based. A cell that atoi cannot read gives 0, which becomes
    // -1 and is refused.
    const int hole = std::atoi(m_HoleList.GetItemText(row, CBoardHoleList::COL_HOLE)) - 1;
    if (hole < 0 || hole >= holes.GetSize())
        return;
    if (column == CBoardHoleList::COL_SUPPORT) {
        holes[hole].m_nHoleSupport = CBoardNodeList::SupportOfText(m_HoleList.GetItemText(row, column));
        // Support belongs to a whole hole, so the support cells of every hole are rewritten.
        m_holes.WriteSupports(holes);
        return;
    }
    // The edit is made on a copy and then stored back into the array.
    CBoardPolyline poly = holes[hole];
    if (poly.GetCount() < 2) {
        // A hole with fewer than 2 points has no vertex rows to edit, so its row is only
        // rewritten.
        m_holes.WriteUnknownPointsRow(row, poly, hole + 1);
        return;
    }
    const int firstRow = CBoardVertexList::FirstRowOfElement(holes, hole);
    if (row <= firstRow || row > firstRow + poly.GetCount())
        return;
    m_holes.ApplyGeometryCell(row, column, poly, firstRow);
    holes[hole] = poly;
    if (row == firstRow + poly.GetCount())
        m_holes.RenewFirstRow(row, firstRow);
}

void CAtypicalBoardEdgeDlg::OnContextMenu(CWnd*, CPoint point)
{
    // The node list's menu is tried first; if that call does not handle the click, the hole list's
    // menu is tried.
    if (!TrackBoardListMenu(m_NodeList, IDR_BOARD_NODE_MENU, point, this))
        TrackBoardListMenu(m_HoleList, IDR_BOARD_HOLE_MENU, point, this);
}

void CAtypicalBoardEdgeDlg::OnNodeListClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}

void CAtypicalBoardEdgeDlg::OnInsertNode()
{
    const int row = m_NodeList.GetCurRow();
    // Row 0 is refused.
    if (row < 1)
        return;
    m_nodes.InsertVertex(row, m_pParam->m_BoardData.m_BoardPoly, 0);
    Notify(BOARD_MODEL_CHANGED);
}

void CAtypicalBoardEdgeDlg::OnDeleteNode()
{
    const int row = m_NodeList.GetCurRow();
    if (row < 1)
        return;
    // A triangle that loses a vertex bounds nothing: the outline goes.
    if (m_NodeList.GetItemCount() < 5) {
        OnDeleteOutline();
        return;
    }
    m_nodes.DeleteVertex(row, m_pParam->m_BoardData.m_BoardPoly, 0);
    Notify(BOARD_MODEL_CHANGED);
}

// Also switches to outline mode through OnOutlineBox, so the page receives BOARD_MODEL_CHANGED and
// then BOARD_EDIT_OBJECT.
void CAtypicalBoardEdgeDlg::OnDeleteOutline()
{
    m_NodeList.DeleteAllItems();
    m_pParam->m_BoardData.m_BoardPoly.Reset();
    m_pParam->m_BoardData.m_HasBoard = 0;
    Notify(BOARD_MODEL_CHANGED);
    GetDlgItem(IDC_BOARD_OUTLINE_BOX)->EnableWindow(TRUE);
    OnOutlineBox();
    EnableEdgeType(TRUE);
}

void CAtypicalBoardEdgeDlg::OnInsertHoleNode()
{
    const int row = m_HoleList.GetCurRow();
    CBoardPolylineArray& holes = m_pParam->m_BoardData.m_HoleArray;
    // Column 0 holds the 1-based hole number. Holes with fewer than 2 points are refused.
    const int hole = row < 0 ? -1 : std::atoi(m_HoleList.GetItemText(row, 0)) - 1;
    if (hole < 0 || hole >= holes.GetSize() || holes[hole].GetCount() < 2)
        return;
    CBoardPolyline poly = holes[hole];
    m_holes.InsertVertex(row, poly, CBoardVertexList::FirstRowOfElement(holes, hole));
    holes[hole] = poly;
    // Inserting a row shifts the rows of later holes, so the first-row marks and supports are
    // written again.
    m_holes.MarkFirstRows();
    m_holes.WriteSupports(holes);
    Notify(BOARD_MODEL_CHANGED);
}

void CAtypicalBoardEdgeDlg::DeleteHoleOfRow(int row)
{
    const CString number = m_HoleList.GetItemText(row, 0);
    const int hole = std::atoi(number) - 1;
    CBoardPolylineArray& holes = m_pParam->m_BoardData.m_HoleArray;
    if (hole < 0 || hole >= holes.GetSize())
        return;
    // The rows are removed by their number text before the record leaves the array, and the
    // supports are then rewritten for the holes that remain. Both the model change and
    // BOARD_PROMPT are sent to the page.
    m_holes.RemoveElementRows(number);
    m_holes.MarkFirstRows();
    DeleteRecord(holes, hole);
    m_holes.WriteSupports(holes);
    Notify(BOARD_MODEL_CHANGED);
    Notify(BOARD_PROMPT);
}

void CAtypicalBoardEdgeDlg::OnDeleteHoleNode()
{
    const int row = m_HoleList.GetCurRow();
    CBoardPolylineArray& holes = m_pParam->m_BoardData.m_HoleArray;
    const int hole = row < 0 ? -1 : std::atoi(m_HoleList.GetItemText(row, 0)) - 1;
    if (hole < 0 || hole >= holes.GetSize())
        return;
    // Removing a vertex from a hole of 3 points or fewer would leave no area, so the whole hole is
    // deleted.
    if (holes[hole].GetCount() <= 3) {
        DeleteHoleOfRow(row);
        return;
    }
    CBoardPolyline poly = holes[hole];
    m_holes.DeleteVertex(row, poly, CBoardVertexList::FirstRowOfElement(holes, hole));
    holes[hole] = poly;
    m_holes.MarkFirstRows();
    m_holes.WriteSupports(holes);
    Notify(BOARD_MODEL_CHANGED);
}

void CAtypicalBoardEdgeDlg::OnDeleteHole()
{
    const int row = m_HoleList.GetCurRow();
    // When no row is selected, GetCurRow gives a negative value and nothing is deleted.
    if (row >= 0)
        DeleteHoleOfRow(row);
}
