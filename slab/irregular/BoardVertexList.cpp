/*
 * Keeps a grid list's rows and the polylines they show in step. Fill writes each polyline of k >=
 * 2 points as k + 1 rows through WriteRow, whose segment argument picks what a row shows: -1
 * dashes the first row's segment cells, v - 1 is the segment ending at vertex v, and k - 1 is the
 * closing segment on the repeated vertex 0. ApplyGeometryCell, InsertVertex and DeleteVertex take
 * the polyline's first row (from FirstRowOfElement) and change list and polyline together, so row
 * minus first row stays the vertex index. The grey background both marks a first row and is read
 * back by TrackBoardListMenu and MarkFirstRows.
 */
#include "slab/irregular/BoardVertexList.h"

#include <cmath>
#include <cstdlib>

#include "mfc/user/Menu.h"
#include "slab/irregular/BoardInputRanges.h"
#include "slab/irregular/PlaneGeometry.h"

namespace {

// The grey is read back: TrackBoardListMenu refuses a row whose column 1 has it, and MarkFirstRows
// whitens a row whose column 0 has it but no longer qualifies.
const COLORREF kFirstRowGrey = 0xC0C0C0;
const COLORREF kRowWhite = 0xFFFFFF;
const char* const kDash = "--";

// The chord height of a segment as its cell shows it.
CString ChordText(const CBoardPolyline& poly, int segment)
{
    const double bulge = poly.GetBulge(segment);
    // A straight segment reads "0"; an arc shows chord × bulge / 2, rounded, so chord 4000 and
    // bulge 0.5 give "1000".
    return bulge == 0.0 ? CString("0") : FormatWhole(GetArcHeight(poly.GetChordLength(segment), bulge));
}

}  // namespace

BOOL TrackBoardListMenu(CEditCmbList& list, UINT nMenu, CPoint point, CWnd* pOwner)
{
    const int row = list.GetCurRow();
    // A grey first row gets no menu; GetWindowRect gives screen coordinates, the same space as
    // point.
    if (row < 0 || list.GetCellBKColor(1, row) == kFirstRowGrey)
        return FALSE;
    CRect rect;
    list.GetWindowRect(&rect);
    if (!IsPointInRect(point.x, point.y, rect.left, rect.right, rect.top, rect.bottom))
        return FALSE;
    CMenu menu;
    menu.LoadMenu(nMenu);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, pOwner);
    return TRUE;
}

void RemoveNumberedRow(CEditCmbList& list, int row)
{
    // The count is taken before the deletion: with five rows and row 1 deleted, rows 1 to 3 become
    // 2, 3 and 4.
    const int count = list.GetItemCount();
    list.DeleteItem(row);
    for (int i = row; i < count - 1; ++i)
        list.SetItemText(i, 0, FormatNumber(i + 1));
}

CString FormatWhole(double value)
{
    // A coordinate that the store could not give shows as an empty cell.
    if (std::isnan(value))
        return CString();
    CString text;
    text.Format("%.0f", value);
    return text;
}

CString FormatNumber(int number)
{
    CString text;
    text.Format("%d", number);
    return text;
}

CBoardVertexList::CBoardVertexList(CEditCmbList& list, const BoardListColumns& columns)
    : m_list(list), m_columns(columns)
{
}

void CBoardVertexList::SetText(int row, int column, const CString& text)
{
    m_list.SetItemText(row, column, text);
}

void CBoardVertexList::SetNumberText(int row, int column, double value)
{
    SetText(row, column, FormatWhole(value));
}

int CBoardVertexList::FirstRowOfElement(const CBoardPolylineArray& polylines, int n)
{
    int rows = 0;
    // A polyline of k >= 2 points takes k + 1 rows and any other takes one, so polylines of 4 and
    // 1 points put polyline 2's first row at 5 + 1 = 6.
    for (int i = 0; i < n && i < polylines.GetSize(); ++i)
        rows += polylines[i].GetCount() >= 2 ? polylines[i].GetCount() + 1 : 1;
    return rows;
}

void CBoardVertexList::WriteRow(int row, const CBoardPolyline& poly, int number, int vertex, int segment)
{
    if (m_columns.number >= 0)
        SetText(row, m_columns.number, FormatNumber(number));
    SetText(row, m_columns.node, FormatNumber(vertex + 1));
    const AcGePoint3d p = poly.GetPoint(vertex);
    SetNumberText(row, m_columns.x, p.x);
    SetNumberText(row, m_columns.y, p.y);
    if (segment < 0) {
        DashSegmentCells(row);
    } else {
        SetNumberText(row, m_columns.length, std::fabs(poly.GetSegLength(segment)));
        SetText(row, m_columns.chord, ChordText(poly, segment));
    }
    WriteOtherColumns(row, poly, vertex, segment);
}

void CBoardVertexList::WriteUnknownPointsRow(int row, const CBoardPolyline& poly, int number)
{
    for (int column = 0; column <= m_columns.last; ++column)
        SetText(row, column, CString());
    SetText(row, m_columns.number, FormatNumber(number));
    WriteOtherColumns(row, poly, 0, -1);
}

void CBoardVertexList::WriteOtherColumns(int, const CBoardPolyline&, int, int) {}

void CBoardVertexList::MarkRow(int row, BOOL first)
{
    m_list.SetRowBKColor(row, first ? kFirstRowGrey : kRowWhite);
    // -1 makes X, Y and chord read-only on a first row; 0 makes them editable again on any other
    // row.
    for (int column : {m_columns.x, m_columns.y, m_columns.chord})
        m_list.SetCellModifyType(column, row, first ? -1 : 0, NULL, "");
}

void CBoardVertexList::Fill(const CBoardPolylineArray& polylines)
{
    m_list.DeleteAllItems();
    for (int i = 0; i < polylines.GetSize(); ++i) {
        const CBoardPolyline& poly = polylines[i];
        // The outline's list (no number column) shows an outline of fewer points as none.
        if (poly.GetCount() < 2 && m_columns.number >= 0) {
            const int row = m_list.GetItemCount();
            m_list.InsertItem(row, "");
            WriteUnknownPointsRow(row, poly, i + 1);
        }
        if (poly.GetCount() < 2)
            continue;
        const int first = m_list.GetItemCount();
        // Vertex v gets segment v - 1, so v = 0 is the dashed grey first row; a triangle gives
        // rows for vertices 0, 1 and 2 plus the closing row, four in all.
        for (int v = 0; v < poly.GetCount(); ++v) {
            m_list.InsertItem(first + v, "");
            WriteRow(first + v, poly, i + 1, v, v - 1);
            MarkRow(first + v, v == 0);
        }
        AddClosingRow(poly, i + 1);
    }
}

void CBoardVertexList::Fill(const CBoardPolyline& poly)
{
    CBoardPolylineArray one;
    one.Add(poly);
    Fill(one);
}

void CBoardVertexList::AddDrawnVertexRow(const CBoardPolyline& work, int number)
{
    const int k = work.GetCount();
    const int row = m_list.GetItemCount();
    m_list.InsertItem(row, "");
    // The newest vertex k - 1 shows the segment k - 2 that reaches it; the very first point (k =
    // 1) gets segment -1 and becomes a grey first row.
    WriteRow(row, work, number, k - 1, k - 2);
    MarkRow(row, k == 1);
}

void CBoardVertexList::AddClosingRow(const CBoardPolyline& poly, int number, int row)
{
    if (row < 0)
        row = m_list.GetItemCount();
    m_list.InsertItem(row, "");
    WriteRow(row, poly, number, 0, poly.GetCount() - 1);
    MarkRow(row, FALSE);
}

void CBoardVertexList::DashSegmentCells(int row)
{
    for (int column = m_columns.length; column <= m_columns.last; ++column)
        SetText(row, column, kDash);
}

void CBoardVertexList::CopyListRow(int from, int to)
{
    for (int column = 0; column <= m_columns.last; ++column)
        SetText(to, column, m_list.GetItemText(from, column));
}

void CBoardVertexList::DuplicateListRow(int row)
{
    // The old row shifts down to row + 1 and is copied back, which leaves two identical rows.
    m_list.InsertItem(row, "");
    CopyListRow(row + 1, row);
}

void CBoardVertexList::RenumberNodes(int firstRow, int closingRow)
{
    for (int row = firstRow; row < closingRow; ++row)
        SetText(row, m_columns.node, FormatNumber(row - firstRow + 1));
}

BOOL CBoardVertexList::ApplyGeometryCell(int row, int column, CBoardPolyline& poly, int firstRow)
{
    const int k = poly.GetCount();
    // The closing row is vertex 0 with the closing segment k - 1, and any other row is row -
    // firstRow with the segment ending there; with k = 4 and firstRow 10, row 12 is vertex 2 and
    // segment 1, and row 14 is vertex 0 and segment 3.
    const int closingRow = firstRow + k;
    const BOOL closing = row == closingRow;
    const int vertex = closing ? 0 : row - firstRow;
    const int segment = closing ? k - 1 : vertex - 1;
    const double limit = kBoardCoordinateLimit;
    double value = 0.0;
    if (column == m_columns.x || column == m_columns.y) {
        AcGePoint3d p = poly.GetPoint(vertex);
        double& coordinate = column == m_columns.x ? p.x : p.y;
        if (!ReadCellNumber(m_list, row, column, -limit, limit, value)) {
            SetNumberText(row, column, coordinate);
            return TRUE;
        }
        coordinate = value;
        poly.MovePoint(vertex, p);
        // A moved vertex changes two lengths: the segment ending here, on this row, and the
        // segment starting here, on the next row, which for vertex 0 is firstRow + 1.
        SetNumberText(row, m_columns.length, std::fabs(poly.GetSegLength(segment)));
        SetNumberText(closing ? firstRow + 1 : row + 1, m_columns.length, std::fabs(poly.GetSegLength(vertex)));
        return TRUE;
    }
    if (column == m_columns.chord) {
        if (!ReadCellNumber(m_list, row, column, -limit, limit, value)) {
            SetText(row, column, ChordText(poly, segment));
            return TRUE;
        }
        // A chord of zero length (a vertex just inserted on its neighbour) takes no arc.
        const double chord = poly.GetChordLength(segment);
        // Bulge is 2 × height / chord, so chord 4000 and height 1000 give 0.5; only this segment's
        // length changes.
        poly.SetBulge(segment, chord > 0.0 ? GetBulgeFromHeight(chord, value) : 0.0);
        SetNumberText(row, m_columns.length, std::fabs(poly.GetSegLength(segment)));
        return TRUE;
    }
    return FALSE;
}

void CBoardVertexList::RenewFirstRow(int closingRow, int firstRow)
{
    CopyListRow(closingRow, firstRow);
    DashSegmentCells(firstRow);
    MarkRow(firstRow, TRUE);
}

void CBoardVertexList::InsertVertex(int row, CBoardPolyline& poly, int firstRow)
{
    const int k = poly.GetCount();
    const int closingRow = firstRow + k;
    DuplicateListRow(row);
    if (row == closingRow) {
        // On the closing row the copy becomes the new last vertex, node k + 1, and the closing
        // segment from it back to vertex 0 has zero length.
        SetText(row, m_columns.node, FormatNumber(k + 1));
        SetText(row + 1, m_columns.length, "0");
        poly.InsertPoint(0);
    } else {
        const int vertex = row - firstRow;
        // The closing row now sits at closingRow + 1, so nodes run through closingRow; the pushed
        // row's segment starts at the equal copied point and shows 0.
        RenumberNodes(firstRow, closingRow + 1);
        SetText(row + 1, m_columns.length, "0");
        poly.InsertPoint(vertex);
    }
    MarkRow(row, FALSE);
}

void CBoardVertexList::DeleteVertex(int row, CBoardPolyline& poly, int firstRow)
{
    const int k = poly.GetCount();
    const int closingRow = firstRow + k;
    if (row != closingRow) {
        const int vertex = row - firstRow;
        // Later rows move up and the former closing row lands at closingRow - 1; the row now at
        // row shows segment vertex - 1, which joins the neighbours. With k = 5, firstRow 0 and row
        // 2, rows 0 to 3 get nodes 1 to 4, and row 2 shows segment 1.
        m_list.DeleteItem(row);
        RenumberNodes(firstRow, closingRow - 1);
        poly.RemovePoint(vertex);
        SetNumberText(row, m_columns.length, std::fabs(poly.GetSegLength(vertex - 1)));
        return;
    }
    // Deleting vertex 0 through its closing row removes the first row, so vertex 1's row moves up
    // to become the new first row; its texts fill the closing row, which then shows the new
    // closing segment k - 2.
    m_list.DeleteItem(firstRow);
    const int newClosing = closingRow - 1;
    RenumberNodes(firstRow, newClosing);
    CopyListRow(firstRow, newClosing);
    DashSegmentCells(firstRow);
    poly.RemovePoint(0);
    SetNumberText(newClosing, m_columns.length, std::fabs(poly.GetSegLength(k - 2)));
    MarkRow(firstRow, TRUE);
}

void CBoardVertexList::RemoveElementRows(const CString& number)
{
    // Numbers match as text and renumber as integers, and an empty number reads 0 and is left
    // alone; the index stays put after a deletion because the next row has moved up. Removing "2"
    // turns "3" into "2".
    const int removed = std::atoi(number);
    for (int row = 0; row < m_list.GetItemCount();) {
        const CString text = m_list.GetItemText(row, m_columns.number);
        if (text == number) {
            m_list.DeleteItem(row);
            continue;
        }
        const int value = std::atoi(text);
        if (value > removed)
            SetText(row, m_columns.number, FormatNumber(value - 1));
        ++row;
    }
}

void CBoardVertexList::MarkFirstRows()
{
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        // The closing row also reads node 1 but shows a length, so it stays white; a white row
        // that is not a first row is left untouched.
        const BOOL first = m_list.GetItemText(row, m_columns.node) == "1" && m_list.GetItemText(row, m_columns.length) == kDash;
        if (first)
            MarkRow(row, TRUE);
        else if (m_list.GetCellBKColor(0, row) == kFirstRowGrey)
            MarkRow(row, FALSE);
    }
}
