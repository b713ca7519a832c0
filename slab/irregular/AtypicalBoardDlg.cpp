/*
 * Builds and coordinates one page of the irregular slab. The page's title picks which input or
 * result panel is created beside the shared drawing panel, and both panels are handed the same
 * parameter object. The drawing panel reports each drawing step as a WM_BOARD_NOTIFY code.
 * OnBoardNotify routes that code, by the current page, to the matching panel, locks or unlocks
 * that panel's boxes while a shape is open, and marks the parameters modified when a shape is
 * finished. Refresh sets the draw mode and the visible tools on entering a page, and on the result
 * page it computes and lists the results.
 */
#include "slab/irregular/AtypicalBoardDlg.h"

#include "resources/IrregularSlabResource.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardValidation.h"

namespace {

// Indexed by the BOARD_PAGE_* values, so the order here must follow that enum; GetBoardPage
// compares the window title against each entry.
const char* const kPageTitles[] = {"边界参数", "荷载参数1", "荷载参数2", "计算参数", "计算结果"};
// The gap between the page's top and the panels, and between the two panels, in pixels.
constexpr int kPanelGap = 10;

}  // namespace

BEGIN_MESSAGE_MAP(CAtypicalBoardDlg, CCaltPageDlg)
    ON_MESSAGE(WM_BOARD_NOTIFY, OnBoardNotify)
END_MESSAGE_MAP()

CAtypicalBoardDlg::CAtypicalBoardDlg(CAtypicalBoardParam* pParam, CWnd* pParent)
    : CCaltPageDlg(IDD_ATYPICAL_BOARD, pParent), m_bHoleBoxEnabled(0), m_nHolePoints(0), m_pBoardParam(pParam)
{
}

// Needs an exact title match; a title not in the table gives -1, and every caller then skips its
// page-specific work.
int CAtypicalBoardDlg::GetBoardPage() const
{
    for (int page = BOARD_PAGE_EDGE; page <= BOARD_PAGE_RESULT; ++page)
        if (m_strTitle == kPageTitles[page])
            return page;
    return -1;
}

BOOL CAtypicalBoardDlg::OnInitDialog()
{
    // The base class creates this window first; CreatePanels needs it as the parent of both
    // panels.
    CCaltPageDlg::OnInitDialog();
    CreatePanels();
    // No picture is chosen until Refresh picks one for the page.
    m_dlgDraw.SetPicture(-1);
    // No hole is open, so the first hole point seen by OnEdgeStep starts a fresh count.
    m_nHolePoints = 0;
    return TRUE;
}

void CAtypicalBoardDlg::CreatePanels()
{
    // The draw panel gets its notify target and parameters before Create, because its own
    // OnInitDialog fits the view to those parameters.
    m_dlgDraw.SetParentWnd(this);
    m_dlgDraw.m_pParam = m_pBoardParam;
    m_dlgDraw.Create(IDD_BOARD_DRAW, this);
    CRect draw;
    m_dlgDraw.GetWindowRect(&draw);
    // Moves the draw panel to x 0 and y kPanelGap, keeping its size; a panel 400 wide becomes
    // (0,10)-(400,10+height).
    draw.OffsetRect(-draw.left, kPanelGap - draw.top);
    CCaltPageDlg* panel = NULL;
    UINT nTemplate = 0;
    // Only the panel of this page is created; the other panel members stay without a window.
    switch (GetBoardPage()) {
    case BOARD_PAGE_EDGE:
        m_dlgEdge.SetParentWnd(this);
        m_dlgEdge.m_pParam = m_pBoardParam;
        panel = &m_dlgEdge, nTemplate = IDD_BOARD_EDGE;
        break;
    case BOARD_PAGE_LOAD:
        m_dlgLoad.SetParentWnd(this);
        m_dlgLoad.m_pParam = m_pBoardParam;
        panel = &m_dlgLoad, nTemplate = IDD_BOARD_LOAD;
        break;
    case BOARD_PAGE_LINE_LOAD:
        m_dlgLineLoad.SetParentWnd(this);
        m_dlgLineLoad.m_pParam = m_pBoardParam;
        panel = &m_dlgLineLoad, nTemplate = IDD_BOARD_LINE_LOAD;
        break;
    case BOARD_PAGE_SETTINGS:
        m_dlgSettings.SetParentWnd(this);
        m_dlgSettings.m_pParam = m_pBoardParam;
        panel = &m_dlgSettings, nTemplate = IDD_BOARD_SETTINGS;
        break;
    case BOARD_PAGE_RESULT:
        m_dlgResult.SetParentWnd(this);
        m_dlgResult.m_pParam = m_pBoardParam;
        panel = &m_dlgResult, nTemplate = IDD_BOARD_RESULTS;
        break;
    }
    // With no matching page or a failed Create, only the draw panel is shown.
    if (panel && panel->Create(nTemplate, this)) {
        CRect place;
        panel->GetWindowRect(&place);
        // Places the side panel kPanelGap to the right of the draw panel, with the same top; with
        // draw.right at 400, its left becomes 410 and its top 10.
        place.OffsetRect(draw.right + kPanelGap - place.left, draw.top - place.top);
        panel->MoveWindow(&place);
        panel->ShowWindow(SW_SHOW);
    }
    m_dlgDraw.MoveWindow(&draw);
    m_dlgDraw.ShowWindow(SW_SHOW);
    // Repaints the command box after the panel has moved.
    m_dlgDraw.GetDlgItem(IDC_BOARD_CMD)->Invalidate();
}

void CAtypicalBoardDlg::Modified()
{
    // Only ever sets the flag; nothing in this page clears it.
    m_pBoardParam->m_bModified = 1;
}

void CAtypicalBoardDlg::EnableItem(CWnd& panel, UINT nID, BOOL bEnable)
{
    // A control id that is absent from the panel is ignored.
    if (CWnd* pItem = panel.GetDlgItem(nID))
        pItem->EnableWindow(bEnable);
}

void CAtypicalBoardDlg::ShowPicture(int nPicture)
{
    // The view keeps the picture index, and Redraw then paints with it.
    m_dlgDraw.SetPicture(nPicture);
    m_dlgDraw.Redraw();
}

void CAtypicalBoardDlg::GetData(CVuskParam*)
{
    // Reads the load kind from the draw panel, then the typed points, then only the current page's
    // panel; the result page has no boxes to note.
    m_dlgDraw.NoteTypedBoxes();
    m_pBoardParam->NoteTypedPoints();
    switch (GetBoardPage()) {
    case BOARD_PAGE_EDGE: m_dlgEdge.NoteTypedBoxes(); break;
    case BOARD_PAGE_LOAD: m_dlgLoad.NoteTypedBoxes(); break;
    case BOARD_PAGE_LINE_LOAD: m_dlgLineLoad.NoteTypedBoxes(); break;
    case BOARD_PAGE_SETTINGS: m_dlgSettings.NoteTypedBoxes(); break;
    }
}

void CAtypicalBoardDlg::SetData(CVuskParam*)
{
    // Always marks the parameters modified, then brings the load buttons and the drawing in line
    // with them; only the edge page refills its lists.
    Modified();
    m_dlgDraw.ShowLoadKind();
    m_dlgDraw.Redraw();
    if (GetBoardPage() == BOARD_PAGE_EDGE)
        m_dlgEdge.RefreshLists();
}

void CAtypicalBoardDlg::SelectEditObject(int nPage)
{
    CAtypicalBoardParam& param = *m_pBoardParam;
    // Any load type other than dead is drawn as live.
    const int lineType = param.m_nLoadType == LOAD_DEAD ? LOAD_DEAD : LOAD_LIVE;
    switch (nPage) {
    case BOARD_PAGE_EDGE: {
        // Hole mode draws hole edges; otherwise the outline takes the edge type chosen in the
        // panel.
        const BOOL hole = m_dlgEdge.IsHoleMode();
        param.m_nBoardType = hole ? BOARD_HOLE : BOARD_OUTLINE;
        param.m_nBoardLineType = hole ? SEGMENT_HOLE_EDGE : m_dlgEdge.GetEdgeType();
        const int tool = m_dlgDraw.GetDrawType();
        // Only a tool radio index from 0 to 3 changes the draw mode; with no radio checked (-1)
        // the current mode is kept.
        if (tool >= 0 && tool <= 3)
            m_dlgDraw.SetDrawMode(tool + DRAW_LINE);
        break;
    }
    case BOARD_PAGE_LOAD:
        param.m_nBoardType = m_dlgLoad.IsPartMode() ? BOARD_PART_LOAD : BOARD_MASS_LOAD;
        param.m_nBoardLineType = lineType;
        // The draw mode is the board type offset by 3, so the board type chosen just above decides
        // which load shape is drawn.
        m_dlgDraw.SetDrawMode(param.m_nBoardType + 3);
        break;
    case BOARD_PAGE_LINE_LOAD:
        // The line-load panel's target, offset by 2, gives the board type.
        param.m_nBoardType = m_dlgLineLoad.GetLoadTarget() + 2;
        param.m_nBoardLineType = lineType;
        m_dlgDraw.SetDrawMode(param.m_nBoardType + 3);
        break;
    }
}

void CAtypicalBoardDlg::Refresh(int)
{
    const int page = GetBoardPage();
    // A title outside the five pages leaves everything untouched.
    if (page < 0)
        return;
    // Records which page is active in the shared parameters.
    m_pBoardParam->m_nCurPage = page;
    if (page <= BOARD_PAGE_LINE_LOAD) {
        ShowPicture(-1);
        // The edge page draws shapes, while the two load pages choose dead or live instead, so
        // each page shows only its own buttons.
        const BOOL loads = page != BOARD_PAGE_EDGE;
        for (UINT id : {IDC_BOARD_DEAD, IDC_BOARD_LIVE})
            m_dlgDraw.GetDlgItem(id)->ShowWindow(loads ? SW_SHOW : SW_HIDE);
        for (UINT id : {IDC_BOARD_LINE, IDC_BOARD_ARC, IDC_BOARD_CIRCLE, IDC_BOARD_RECT})
            m_dlgDraw.GetDlgItem(id)->ShowWindow(loads ? SW_HIDE : SW_SHOW);
        // The mode is set before the prompt is updated, since the prompt describes that mode.
        SelectEditObject(page);
        m_dlgDraw.UpdatePrompt();
        m_dlgDraw.ShowTools(page);
        // Focus goes to the command box so that typed coordinates go straight in.
        m_dlgDraw.GetDlgItem(IDC_BOARD_CMD)->SetFocus();
    } else if (page == BOARD_PAGE_SETTINGS) {
        ShowPicture(-1);
        m_dlgDraw.ShowTools(page);
    } else {
        // Results are computed again each time the result page is shown, before the table is
        // filled and the picture selected in the combo is drawn.
        Calculate();
        m_dlgResult.SetRows(m_pBoardParam->m_ReinResults);
        ShowPicture(m_dlgDraw.m_cmbPicture.GetCurSel());
        m_dlgDraw.ShowTools(page);
    }
}

BOOL CAtypicalBoardDlg::CheckData(CVuskParam*, CStringArray& arrWarnings, CStringArray& arrErrors)
{
    // Values from a store or a script pass their ranges before the shape is checked with them.
    const BOOL bBoundaryPage = GetBoardPage() == BOARD_PAGE_EDGE;
    CString strMessage;
    if (!m_pBoardParam->CheckStoredValues(strMessage)) {
        // A change to another input page goes on, so that the engineer reaches the box or row that
        // shows the refused value; every calculation refuses it still. The outline is asked for all
        // the same.
        if (ChangesToInputPage())
            return CheckBoardDrawn(m_pBoardParam->m_BoardData, bBoundaryPage, arrErrors);
        // Otherwise the range message is the only error, and the shape is not checked.
        arrErrors.Add(strMessage);
        return FALSE;
    }
    // The ranges have passed, so the drawn board and the parameters are checked together.
    return CheckBoardInput(m_pBoardParam->m_BoardData, bBoundaryPage, m_pBoardParam->m_param, arrWarnings, arrErrors);
}

void CAtypicalBoardDlg::OnEdgeStep(int nCode)
{
    CAtypicalBoardEdgeDlg& edge = m_dlgEdge;
    switch (nCode) {
    // While an outline is open, both mode boxes and the node list are locked, so the mode cannot
    // change partway through a shape.
    case BOARD_OUTLINE_POINT:
        EnableItem(edge, IDC_BOARD_OUTLINE_BOX, FALSE);
        EnableItem(edge, IDC_BOARD_HOLE_BOX, FALSE);
        edge.AddOutlinePointRow();
        edge.EnableNodeList(FALSE);
        break;
    case BOARD_OUTLINE_DONE:
        // A finished outline moves the panel to hole mode and freezes the edge type; a refused
        // outline returns to outline mode with everything enabled.
        if (edge.FinishOutline()) {
            EnableItem(edge, IDC_BOARD_HOLE_BOX, TRUE);
            edge.EnableNodeList(TRUE);
            edge.EnableEdgeType(FALSE);
            edge.OnHoleBox();
        } else {
            EnableItem(edge, IDC_BOARD_OUTLINE_BOX, TRUE);
            EnableItem(edge, IDC_BOARD_HOLE_BOX, TRUE);
            edge.EnableNodeList(TRUE);
            edge.OnOutlineBox();
        }
        Modified();
        break;
    case BOARD_HOLE_POINT:
        // On the first point of a hole, records whether the outline box was enabled so that ending
        // the hole can restore it; the hole box itself is always re-enabled.
        if (m_nHolePoints == 0)
            m_bHoleBoxEnabled = edge.GetDlgItem(IDC_BOARD_OUTLINE_BOX)->IsWindowEnabled();
        ++m_nHolePoints;
        edge.AddHolePointRow();
        EnableItem(edge, IDC_BOARD_OUTLINE_BOX, FALSE);
        EnableItem(edge, IDC_BOARD_HOLE_BOX, FALSE);
        edge.EnableHoleList(FALSE);
        break;
    case BOARD_HOLE_DONE:
    case BOARD_CIRCLE_HOLE:
    case BOARD_RECT_HOLE:
        if (nCode == BOARD_HOLE_DONE)
            edge.FinishHole();
        else if (nCode == BOARD_CIRCLE_HOLE)
            edge.AddCircleHole();
        else
            edge.AddRectHole();
        EnableItem(edge, IDC_BOARD_OUTLINE_BOX, m_bHoleBoxEnabled);
        EnableItem(edge, IDC_BOARD_HOLE_BOX, TRUE);
        edge.EnableHoleList(TRUE);
        // Resets the count so that the next hole records the outline box state afresh.
        m_nHolePoints = 0;
        // Only a hole closed by the right button calls OnHoleBox again; circle and rectangle holes
        // finish in one step.
        if (nCode == BOARD_HOLE_DONE)
            edge.OnHoleBox();
        Modified();
        break;
    case BOARD_CIRCLE_OUTLINE:
    case BOARD_RECT_OUTLINE:
        // A circle or rectangle outline closes in one step; on success it freezes the edge type
        // and sets edit mode 0, as a finished polyline outline does.
        if (nCode == BOARD_CIRCLE_OUTLINE ? edge.AddCircleOutline() : edge.AddRectOutline()) {
            EnableItem(edge, IDC_BOARD_HOLE_BOX, TRUE);
            edge.EnableNodeList(TRUE);
            edge.EnableEdgeType(FALSE);
            edge.SetEditMode(0);
        } else {
            EnableItem(edge, IDC_BOARD_OUTLINE_BOX, TRUE);
            EnableItem(edge, IDC_BOARD_HOLE_BOX, TRUE);
            edge.EnableNodeList(TRUE);
        }
        Modified();
        break;
    }
}

LRESULT CAtypicalBoardDlg::OnBoardNotify(WPARAM wParam, LPARAM)
{
    const int nCode = static_cast<int>(wParam);
    const int page = GetBoardPage();
    // The edge codes form one contiguous range; off the edge page they are swallowed and change
    // nothing.
    if (nCode >= BOARD_OUTLINE_POINT && nCode <= BOARD_RECT_HOLE) {
        if (page == BOARD_PAGE_EDGE)
            OnEdgeStep(nCode);
        return 1;
    }
    switch (nCode) {
    case BOARD_MASS_PLACED:
    case BOARD_PART_POINT:
    case BOARD_PART_DONE:
        // Concentrated and part-load codes act only on the load page.
        if (page != BOARD_PAGE_LOAD)
            break;
        if (nCode == BOARD_MASS_PLACED) {
            m_dlgLoad.AddMassLoadRow();
            Modified();
        } else {
            const BOOL done = nCode == BOARD_PART_DONE;
            if (done)
                m_dlgLoad.FinishPartLoad();
            else
                m_dlgLoad.AddPartPointRow();
            // The boxes and the list are enabled only when the part load is done, so they stay
            // locked between its points.
            EnableItem(m_dlgLoad, IDC_BOARD_MASS_BOX, done);
            EnableItem(m_dlgLoad, IDC_BOARD_PART_BOX, done);
            m_dlgLoad.EnablePartList(done);
            if (done) {
                m_dlgLoad.OnPartBox();
                Modified();
            }
        }
        break;
    case BOARD_LINE_FIRST:
    case BOARD_LINE_DONE:
    case BOARD_TRAP_FIRST:
    case BOARD_TRAP_DONE: {
        const BOOL done = nCode == BOARD_LINE_DONE || nCode == BOARD_TRAP_DONE;
        const BOOL trapezoid = nCode == BOARD_TRAP_FIRST || nCode == BOARD_TRAP_DONE;
        // A trapezoid load is always drawn parallel to an axis.
        if (trapezoid)
            m_dlgDraw.m_bOrtho = done ? 0 : 1;
        if (page != BOARD_PAGE_LINE_LOAD)
            break;
        if (nCode == BOARD_LINE_DONE)
            m_dlgLineLoad.AddDrawnLineLoad();
        else if (nCode == BOARD_TRAP_DONE)
            m_dlgLineLoad.AddDrawnTrapLoad();
        // As with part loads, both boxes stay locked while a line or trapezoid load is half drawn.
        EnableItem(m_dlgLineLoad, IDC_BOARD_TRAP_BOX, done);
        EnableItem(m_dlgLineLoad, IDC_BOARD_LINE_BOX, done);
        if (trapezoid)
            m_dlgLineLoad.EnableTrapList(done);
        else
            m_dlgLineLoad.EnableLineList(done);
        if (done)
            Modified();
        break;
    }
    case BOARD_MODEL_CHANGED:
        // After a model edit, the trapezoid loads are brought in line with the current outline
        // before redrawing.
        FollowOutline(m_pBoardParam->m_BoardData.m_TrapLoadArray, m_pBoardParam->m_BoardData.m_BoardPoly);
        m_dlgDraw.Redraw();
        Modified();
        break;
    case BOARD_EDIT_OBJECT:
        // Only the three input pages have an edit object.
        if (page < BOARD_PAGE_EDGE || page > BOARD_PAGE_LINE_LOAD)
            break;
        SelectEditObject(page);
        m_dlgDraw.UpdatePrompt();
        break;
    case BOARD_PROMPT:
        m_dlgDraw.UpdatePrompt();
        break;
    case BOARD_SHOW_MESH:
        m_dlgDraw.SetPicture(0);
        break;
    }
    // Every code returns 1, handled or not.
    return 1;
}
