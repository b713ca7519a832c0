/*
 * Edits the slab's uniform dead and live loads, the self-weight switch and the values new loads
 * start with. It also keeps two lists: point loads, one row each, and local loads drawn as
 * polygons, one row per vertex plus a closing row, kept in order by the helper m_parts over
 * m_PartList. Rows find their stored load through the number in their first column. Drawing steps
 * arrive through AddMassLoadRow, AddPartPointRow and FinishPartLoad, and cell edits through
 * WM_EDITCMB_COMMIT; each change to a load is reported to the page with BOARD_MODEL_CHANGED.
 * m_pParam must be set before the dialog opens.
 */
#include "slab/irregular/AtypicalBoardLoadDlg.h"

#include <cmath>
#include <cstdlib>

#include "framework/FieldFromBox.h"
#include "resources/IrregularSlabResource.h"
#include "slab/irregular/AtypicalBoardDrawDlg.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardInputRanges.h"
#include "slab/irregular/BoardVertexList.h"

namespace {

// Column indexes of the point-load list; the order from kind to value is also the order of the
// fields NoteTypedBoxes pairs with the cells.
enum { MASS_NUMBER, MASS_KIND, MASS_X, MASS_Y, MASS_VALUE };

}  // namespace

BEGIN_MESSAGE_MAP(CAtypicalBoardLoadDlg, CCaltPageDlg)
    ON_BN_CLICKED(IDC_BOARD_MASS_BOX, OnMassBox)
    ON_BN_CLICKED(IDC_BOARD_PART_BOX, OnPartBox)
    ON_BN_CLICKED(IDC_BOARD_SELF_WEIGHT, OnSelfWeight)
    ON_EN_KILLFOCUS(IDC_BOARD_DEAD_LOAD, OnKillFocusDeadLoad)
    ON_EN_KILLFOCUS(IDC_BOARD_LIVE_LOAD, OnKillFocusLiveLoad)
    ON_EN_KILLFOCUS(IDC_BOARD_MASS_DEFAULT, OnKillFocusMassDefault)
    ON_EN_KILLFOCUS(IDC_BOARD_PART_DEFAULT, OnKillFocusPartDefault)
    ON_MESSAGE(WM_EDITCMB_COMMIT, OnCellEdit)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_BOARD_DELETE_MASS, OnDeleteMass)
    ON_COMMAND(ID_BOARD_INSERT_CORNER, OnInsertCorner)
    ON_COMMAND(ID_BOARD_DELETE_CORNER, OnDeleteCorner)
    ON_COMMAND(ID_BOARD_DELETE_PART, OnDeletePart)
END_MESSAGE_MAP()

CAtypicalBoardLoadDlg::CAtypicalBoardLoadDlg(CWnd* pParent)
    : CCaltPageDlg(IDD_BOARD_LOAD, pParent), m_pParam(NULL), m_dEverLoad(0.0), m_dActLoad(0.0), m_bMass(0), m_bPart(0),
      m_dMassDefault(0.0), m_dPartDefault(0.0), m_hNotifyWnd(NULL), m_parts(m_PartList)
{
    FillLoadKindChoices(m_kinds);
}

void CAtypicalBoardLoadDlg::DoDataExchange(CDataExchange* pDX)
{
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BOARD_PART_LIST, m_PartList);
    DDX_Control(pDX, IDC_BOARD_MASS_LIST, m_MassList);
    // Loads are numbers within ±kBoardLoadLimit.
    DDX_Text(pDX, IDC_BOARD_DEAD_LOAD, m_dEverLoad);
    DDV_MinMaxDouble(pDX, m_dEverLoad, -kBoardLoadLimit, kBoardLoadLimit);
    DDX_Text(pDX, IDC_BOARD_LIVE_LOAD, m_dActLoad);
    DDV_MinMaxDouble(pDX, m_dActLoad, -kBoardLoadLimit, kBoardLoadLimit);
    DDX_Check(pDX, IDC_BOARD_MASS_BOX, m_bMass);
    DDX_Check(pDX, IDC_BOARD_PART_BOX, m_bPart);
    DDX_Text(pDX, IDC_BOARD_MASS_DEFAULT, m_dMassDefault);
    DDV_MinMaxDouble(pDX, m_dMassDefault, -kBoardLoadLimit, kBoardLoadLimit);
    DDX_Text(pDX, IDC_BOARD_PART_DEFAULT, m_dPartDefault);
    DDV_MinMaxDouble(pDX, m_dPartDefault, -kBoardLoadLimit, kBoardLoadLimit);
}

int CAtypicalBoardLoadDlg::SetParentWnd(CWnd* pWnd)
{
    m_hNotifyWnd = pWnd ? pWnd->GetSafeHwnd() : NULL;
    return 1;
}

void CAtypicalBoardLoadDlg::Notify(int nCode)
{
    NotifyBoardPage(m_hNotifyWnd, nCode);
}

BOOL CAtypicalBoardLoadDlg::OnInitDialog()
{
    CCaltPageDlg::OnInitDialog();
    // A stored flag of 0 ticks the point-load box and 1 the local-load box; another value ticks
    // neither and is noted with its allowed values below.
    m_bMass = m_pParam->m_nMassOrPart == 0;
    m_bPart = m_pParam->m_nMassOrPart == 1;
    // A stored flag of neither 0 nor 1 shows the box clear, so that ticking it clicks it and stores 1;
    // the input check refuses the flag until then.
    CheckDlgButton(IDC_BOARD_SELF_WEIGHT, m_pParam->m_bIsAutoCalSelfH == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_dEverLoad = m_pParam->m_param.m_EverLoadVal;
    m_dActLoad = m_pParam->m_param.m_ActLoadVal;
    m_dMassDefault = m_pParam->m_dMassLoad;
    m_dPartDefault = m_pParam->m_dLocalLoad;
    const struct {
        const char* heading;
        int width;
        int editor;
    } massColumns[] = {{"荷载", 40, -1}, {"恒/活载", 60, 1}, {"X(mm)", 50, 0}, {"Y(mm)", 50, 0}, {"荷载值", 50, 0}};
    // Columns are created before rows; only the kind column has a choice list.
    for (int i = 0; i <= MASS_VALUE; ++i) {
        m_MassList.InsertColumn(i, massColumns[i].heading, LVCFMT_LEFT, massColumns[i].width);
        m_MassList.setColModifyType(i, massColumns[i].editor, i == MASS_KIND ? &m_kinds : NULL, "");
    }
    m_parts.CreateColumns();
    m_MassList.DeleteAllItems();
    const CBoardData& data = m_pParam->m_BoardData;
    for (int i = 0; i < data.m_MassLoadArray.GetSize(); ++i) {
        // Each row is inserted with its 1-based number as the first column's text, which
        // WriteMassRow leaves alone.
        m_MassList.InsertItem(i, FormatNumber(i + 1));
        WriteMassRow(i, data.m_MassLoadArray[i]);
    }
    m_parts.Fill(data.m_PartLoadArray);
    UpdateData(FALSE);
    if (!m_bMass && !m_bPart)
        NoteStoredValue(IDC_BOARD_MASS_BOX, m_pParam->m_nMassOrPart, "0（集中荷载）或1（局部荷载）");
    return TRUE;
}

void CAtypicalBoardLoadDlg::NoteTypedBoxes() const
{
    NoteFieldFromBox(IDC_BOARD_DEAD_LOAD, &m_pParam->m_param.m_EverLoadVal);
    NoteFieldFromBox(IDC_BOARD_LIVE_LOAD, &m_pParam->m_param.m_ActLoadVal);
    // Both mode boxes stand for the one field m_nMassOrPart.
    NoteFieldFromBox(IDC_BOARD_SELF_WEIGHT, &m_pParam->m_bIsAutoCalSelfH);
    NoteFieldFromBox(IDC_BOARD_MASS_BOX, &m_pParam->m_nMassOrPart);
    NoteFieldFromBox(IDC_BOARD_PART_BOX, &m_pParam->m_nMassOrPart);
    NoteFieldFromBox(IDC_BOARD_MASS_DEFAULT, &m_pParam->m_dMassLoad);
    NoteFieldFromBox(IDC_BOARD_PART_DEFAULT, &m_pParam->m_dLocalLoad);
    // A point load's cell typed into, the value it showed included, stands for that load's field: a
    // typed cell goes with its row when a row before it is deleted.
    const CArray<CMassLoad, const CMassLoad&>& loads = m_pParam->m_BoardData.m_MassLoadArray;
    for (int row = 0; row < m_MassList.GetItemCount(); ++row) {
        // Rows are paired with loads through their number text; a row whose number names no load
        // is skipped.
        const int index = std::atoi(m_MassList.GetItemText(row, MASS_NUMBER)) - 1;
        if (index < 0 || index >= loads.GetSize())
            continue;
        const CMassLoad& load = loads[index];
        // The fields are in column order from MASS_KIND, so column minus MASS_KIND picks each one.
        const void* fields[] = {&load.m_LaodType, &load.m_MassPt.x, &load.m_MassPt.y, &load.m_LoadVal};
        for (int column = MASS_KIND; column <= MASS_VALUE; ++column)
            NoteFieldFromCell(IDC_BOARD_MASS_LIST, column, row, fields[column - MASS_KIND]);
    }
}

void CAtypicalBoardLoadDlg::WriteMassRow(int row, const CMassLoad& load)
{
    m_MassList.SetItemText(row, MASS_KIND, LoadKindText(load.GetLoadType()));
    // A coordinate that the store could not give (not a number) shows as an empty cell, as a kind
    // that is neither does; the input check names it.
    const AcGePoint3d at = load.GetMassPt();
    m_MassList.SetItemText(row, MASS_X, std::isnan(at.x) ? CString() : FormatWhole(at.x));
    m_MassList.SetItemText(row, MASS_Y, std::isnan(at.y) ? CString() : FormatWhole(at.y));
    m_MassList.SetItemText(row, MASS_VALUE, FormatWhole(load.GetLoadVal()));
}

int CAtypicalBoardLoadDlg::IsPartMode() const
{
    // Anything but a ticked point-load box counts as local-load mode, including the state with
    // neither box ticked.
    return m_bMass != 1;
}

int CAtypicalBoardLoadDlg::EnablePartList(int bEnable)
{
    m_PartList.EnableWindow(bEnable);
    return 1;
}

void CAtypicalBoardLoadDlg::OnMassBox()
{
    m_bMass = 1;
    m_bPart = 0;
    m_pParam->m_nBoardType = BOARD_MASS_LOAD;
    m_pParam->m_nMassOrPart = 0;
    UpdateData(FALSE);
    Notify(BOARD_EDIT_OBJECT);
}

void CAtypicalBoardLoadDlg::OnPartBox()
{
    m_bMass = 0;
    m_bPart = 1;
    m_pParam->m_nBoardType = BOARD_PART_LOAD;
    m_pParam->m_nMassOrPart = 1;
    UpdateData(FALSE);
    Notify(BOARD_EDIT_OBJECT);
}

void CAtypicalBoardLoadDlg::OnSelfWeight()
{
    // The box's own state is read rather than a member, and the change marks the parameter
    // modified.
    m_pParam->m_bIsAutoCalSelfH = IsDlgButtonChecked(IDC_BOARD_SELF_WEIGHT) == BST_CHECKED ? 1 : 0;
    m_pParam->m_bModified = 1;
}

void CAtypicalBoardLoadDlg::StoreUniformLoad(double dValue, double& dStored)
{
    // The modified flag is raised only for a real change: leaving the box at 5 where 5 was stored
    // sets nothing.
    if (dValue != dStored)
        m_pParam->m_bModified = 1;
    dStored = dValue;
}

void CAtypicalBoardLoadDlg::OnKillFocusDeadLoad()
{
    // A value out of range fails UpdateData(TRUE) and stores nothing.
    if (!UpdateData(TRUE))
        return;
    StoreUniformLoad(m_dEverLoad, m_pParam->m_param.m_EverLoadVal);
    UpdateData(FALSE);
}

void CAtypicalBoardLoadDlg::OnKillFocusLiveLoad()
{
    if (!UpdateData(TRUE))
        return;
    StoreUniformLoad(m_dActLoad, m_pParam->m_param.m_ActLoadVal);
    UpdateData(FALSE);
}

void CAtypicalBoardLoadDlg::OnKillFocusMassDefault()
{
    if (!UpdateData(TRUE))
        return;
    // The default values are stored without raising the modified flag, unlike the uniform loads.
    m_pParam->m_dMassLoad = m_dMassDefault;
    UpdateData(FALSE);
}

void CAtypicalBoardLoadDlg::OnKillFocusPartDefault()
{
    if (!UpdateData(TRUE))
        return;
    m_pParam->m_dLocalLoad = m_dPartDefault;
    UpdateData(FALSE);
}

int CAtypicalBoardLoadDlg::AddMassLoadRow()
{
    CArray<CMassLoad, const CMassLoad&>& loads = m_pParam->m_BoardData.m_MassLoadArray;
    // The list's row count is the index of the first load without a row; with as many rows as
    // loads, nothing is added. Each call adds at most one row.
    const int n = m_MassList.GetItemCount();
    if (n >= loads.GetSize())
        return 1;
    CMassLoad load = loads[n];
    // Every placed load starts with the panel's default value.
    load.SetLoadVal(m_pParam->m_dMassLoad);
    // The copy, carrying the default value, is written back, so the store and the row agree.
    loads[n] = load;
    m_MassList.InsertItem(n, FormatNumber(n + 1));
    WriteMassRow(n, load);
    return 1;
}

int CAtypicalBoardLoadDlg::AddPartPointRow()
{
    const CBoardData& data = m_pParam->m_BoardData;
    // Only a local-load polygon being drawn with at least one vertex gets a row, numbered one past
    // the finished parts since it is not yet among them.
    if (data.m_WorkPoly.GetBoardType() == BOARD_PART_LOAD && data.m_WorkPoly.GetCount() > 0)
        m_parts.AddDrawnVertexRow(data.m_WorkPoly, data.m_PartLoadArray.GetSize() + 1);
    return 1;
}

int CAtypicalBoardLoadDlg::FinishPartLoad()
{
    CBoardData& data = m_pParam->m_BoardData;
    // Vertices still on the working polyline mean the part is not finished.
    if (data.m_WorkPoly.GetCount() > 0)
        return 0;
    const int loads = data.m_PartLoadArray.GetSize();
    if (loads == 0) {
        m_PartList.DeleteAllItems();
        return 0;
    }
    const CBoardPolyline& last = data.m_PartLoadArray[loads - 1];
    // A last part with no vertices is dropped, along with every row bearing its number.
    if (last.GetCount() == 0) {
        data.m_PartLoadArray.RemoveAt(loads - 1);
        m_parts.RemoveElementRows(FormatNumber(loads));
        return 0;
    }
    // A single vertex is not a part yet: 0, with its rows kept.
    if (last.GetCount() == 1)
        return 0;
    // A last part of another board type returns 1 without a closing row.
    if (last.GetBoardType() == BOARD_PART_LOAD)
        m_parts.AddClosingRow(last, loads);
    return 1;
}

LRESULT CAtypicalBoardLoadDlg::OnCellEdit(WPARAM wParam, LPARAM)
{
    const HWND sender = reinterpret_cast<HWND>(wParam);
    if (sender == m_MassList.GetSafeHwnd())
        OnMassCellEdit();
    else if (sender == m_PartList.GetSafeHwnd())
        OnPartCellEdit();
    else
        return 0;
    Notify(BOARD_MODEL_CHANGED);
    return 0;
}

void CAtypicalBoardLoadDlg::OnMassCellEdit()
{
    CArray<CMassLoad, const CMassLoad&>& loads = m_pParam->m_BoardData.m_MassLoadArray;
    const int row = m_MassList.GetCurRow(), column = m_MassList.GetCurCol();
    const int index = row < 0 ? -1 : std::atoi(m_MassList.GetItemText(row, MASS_NUMBER)) - 1;
    if (index < 0 || index >= loads.GetSize())
        return;
    CMassLoad load = loads[index];
    const CString text = m_MassList.GetItemText(row, column);
    AcGePoint3d point = load.GetMassPt();
    const double limit = column == MASS_VALUE ? kBoardLoadLimit : kBoardCoordinateLimit;
    double value = 0.0;
    // Coordinates and the value are read within their ranges; a refused number rewrites the row
    // from the store.
    if (column >= MASS_X && !ReadCellNumber(m_MassList, row, column, -limit, limit, value)) {
        WriteMassRow(row, load);
        return;
    }
    switch (column) {
    case MASS_KIND: load.SetLoadType(LoadKindOfText(text)); break;
    case MASS_X: point.x = value; break;
    case MASS_Y: point.y = value; break;
    case MASS_VALUE: load.SetLoadVal(value); break;
    }
    // The point is set back on every edit; for the kind and the value it is unchanged.
    load.SetMassPt(point);
    loads[index] = load;
}

int CAtypicalBoardLoadDlg::PartOfRow(int row) const
{
    // -1 for a negative row, number text that is not a number, or a number past the stored parts.
    const int index = row < 0 ? -1 : std::atoi(m_PartList.GetItemText(row, CBoardPartList::COL_NUMBER)) - 1;
    return index >= 0 && index < m_pParam->m_BoardData.m_PartLoadArray.GetSize() ? index : -1;
}

void CAtypicalBoardLoadDlg::OnPartCellEdit()
{
    CBoardPolylineArray& parts = m_pParam->m_BoardData.m_PartLoadArray;
    const int row = m_PartList.GetCurRow(), column = m_PartList.GetCurCol();
    const int index = PartOfRow(row);
    if (index < 0)
        return;
    CBoardPolyline poly = parts[index];
    // A part with fewer than two points has only its number-and-kind row; that row is rewritten
    // and the edit dropped.
    if (poly.GetCount() < 2) {
        m_parts.WriteUnknownPointsRow(row, poly, index + 1);
        return;
    }
    const int firstRow = CBoardVertexList::FirstRowOfElement(parts, index);
    // Vertex k sits on row firstRow + k, and the closing row follows the last vertex, repeating
    // vertex 0: a part of 4 vertices starting at row 10 uses rows 10 to 14.
    const int closingRow = firstRow + poly.GetCount();
    if (row < firstRow || row > closingRow)
        return;
    const CString text = m_PartList.GetItemText(row, column);
    // The kind applies to the whole part from any of its rows. Other cells are taken only on rows
    // after the first, so vertex 0 is edited through the closing row, after which RenewFirstRow
    // renews the first row.
    if (column == CBoardPartList::COL_KIND) {
        poly.SetLoadType(LoadKindOfText(text));
    } else if (row > firstRow && !m_parts.ApplyGeometryCell(row, column, poly, firstRow) &&
               column == CBoardPartList::COL_VALUE) {
        // The closing row stands for vertex 0.
        const int vertex = row == closingRow ? 0 : row - firstRow;
        double value = 0.0;
        // A refused number, or one SetLoadVal refuses, restores the cell from the stored value and
        // leaves the part as stored.
        if (!ReadCellNumber(m_PartList, row, column, -kBoardLoadLimit, kBoardLoadLimit, value) ||
            !poly.SetLoadVal(vertex, value)) {
            m_PartList.SetItemText(row, column, FormatWhole(poly.GetLoadVal(vertex)));
            return;
        }
    }
    parts[index] = poly;
    if (row == closingRow)
        m_parts.RenewFirstRow(row, firstRow);
}

void CAtypicalBoardLoadDlg::OnContextMenu(CWnd*, CPoint point)
{
    if (!TrackBoardListMenu(m_MassList, IDR_BOARD_MASS_MENU, point, this))
        TrackBoardListMenu(m_PartList, IDR_BOARD_PART_MENU, point, this);
}

void CAtypicalBoardLoadDlg::OnDeleteMass()
{
    CArray<CMassLoad, const CMassLoad&>& loads = m_pParam->m_BoardData.m_MassLoadArray;
    const int row = m_MassList.GetCurRow();
    // The row's position is taken as the load's index.
    if (row < 0 || row >= loads.GetSize())
        return;
    RemoveNumberedRow(m_MassList, row);
    DeleteRecord(loads, row);
    Notify(BOARD_MODEL_CHANGED);
}

void CAtypicalBoardLoadDlg::OnInsertCorner()
{
    const int row = m_PartList.GetCurRow();
    const int index = PartOfRow(row);
    CBoardPolylineArray& parts = m_pParam->m_BoardData.m_PartLoadArray;
    // A part with fewer than two points has no vertex rows to insert at.
    if (index < 0 || parts[index].GetCount() < 2)
        return;
    CBoardPolyline poly = parts[index];
    // The vertex goes into a copy that is then stored; MarkFirstRows runs once the rows have
    // shifted.
    m_parts.InsertVertex(row, poly, CBoardVertexList::FirstRowOfElement(parts, index));
    parts[index] = poly;
    m_parts.MarkFirstRows();
    Notify(BOARD_MODEL_CHANGED);
}

void CAtypicalBoardLoadDlg::DeletePartOfRow(int row)
{
    const int index = PartOfRow(row);
    if (index < 0)
        return;
    // Every row bearing the part's number is removed and the rows marked again before the record
    // itself is deleted.
    m_parts.RemoveElementRows(m_PartList.GetItemText(row, CBoardPartList::COL_NUMBER));
    m_parts.MarkFirstRows();
    DeleteRecord(m_pParam->m_BoardData.m_PartLoadArray, index);
    Notify(BOARD_MODEL_CHANGED);
}

void CAtypicalBoardLoadDlg::OnDeleteCorner()
{
    const int row = m_PartList.GetCurRow();
    const int index = PartOfRow(row);
    if (index < 0)
        return;
    CBoardPolylineArray& parts = m_pParam->m_BoardData.m_PartLoadArray;
    // Deleting a vertex of a part with three or fewer vertices deletes the whole part.
    if (parts[index].GetCount() <= 3) {
        DeletePartOfRow(row);
        return;
    }
    CBoardPolyline poly = parts[index];
    m_parts.DeleteVertex(row, poly, CBoardVertexList::FirstRowOfElement(parts, index));
    parts[index] = poly;
    m_parts.MarkFirstRows();
    Notify(BOARD_MODEL_CHANGED);
}

void CAtypicalBoardLoadDlg::OnDeletePart()
{
    DeletePartOfRow(m_PartList.GetCurRow());
}
