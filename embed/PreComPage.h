// CPreComPage: the shape shared by the embedded part's eight anchor-type pages. A page is a plain
// child dialog of the main page CPreComDlg, holding a pointer to the main page's record; it reads
// every control into the record as soon as the control changes, correcting a bad or out-of-range
// value at once against the value stored for it, draws a plan and a section of its anchor type and
// writes its capacities of the main page's load case into the main page's N, M and V statics.
// A stored value that a control cannot hold is shown as it is where the control can, noted on the
// control (mfc/user/UnheldValue.h) and kept in the record until a person enters one in its place; the
// work dialog refuses to calculate from it, and the page neither draws nor calculates meanwhile.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "embed/EmbedInputCorrection.h"
#include "embed/EmbedPicture.h"
#include "embed/PreComParam.h"
#include "mfc/Afx.h"

// Load cases of the main page.
enum {
    PRECOM_TENSION = 0,             // 拉
    PRECOM_SHEAR = 1,               // 剪
    PRECOM_BEND_SHEAR = 2,          // 弯剪
    PRECOM_TENSION_BEND_SHEAR = 3,  // 拉弯剪
    PRECOM_PRESS_BEND_SHEAR = 4     // 压弯剪
};

class CPreComPage : public CDialog {
    DECLARE_DYNAMIC(CPreComPage)

public:
    explicit CPreComPage(UINT nIDTemplate);

    // Keeps the record; before the page's window exists.
    void SetData(CPreComParam* pParam) { m_pParam = pParam; }

    // Reads every control into the record, correcting as the page's limits say.
    virtual void ReadInputs() = 0;
    // The first reading, of the values the store gave the controls, and the reading after the main
    // page's load case changed the limits: an edit's value beyond its limits is noted with them and
    // kept, not corrected; one within them clears an earlier note.
    void ReadStoredInputs();
    // Calculates and writes the capacities of the current load case into the main page; "--" for each
    // while the page holds a refused stored value.
    void ShowResults();
    // The plan, then the section; nothing while the page holds a refused stored value.
    void DrawPictures();
    virtual void DrawPlan() = 0;
    // A page without a section picture draws none.
    virtual void DrawSection() {}

    // Why the page's values cannot be drawn, a combination that no value of an edit meets; empty when
    // they can.
    virtual CString GetDrawingRefusal() const { return CString(); }

    // A control of the page (but nIDBesides), or the main page's load case, holds a stored value it
    // cannot hold.
    BOOL HoldsRefusedValue(UINT nIDBesides = 0) const;
    // The page's controls that hold a refused stored value, in the page's order.
    std::vector<HWND> RefusedControls() const;

    // Tells the store, for each field of the record that the page has taken from a box, whether the
    // engineer typed into that box (framework/FieldFromBox.h). Called when the values are stored:
    // a value typed is only counted once the action that typed it is over.
    void NoteTypedFields() const;

protected:
    virtual void ShowPageResults() = 0;
    // Enables the edits that the load case reads and disables the others, which are no input in it:
    // a stored value there is neither read nor refused until a case reads it.
    virtual void EnableCaseBoxes() {}
    // The control holds a stored value it cannot hold: it is not read, the record keeps that value.
    BOOL IsRefused(UINT nID) const;
    // The record's field pField was taken from control nID (NoteTypedFields).
    void LinkBox(UINT nID, const void* pField);

    // What a changed input does: read the controls, then show the capacities; a changed shape or
    // layout is drawn again in between.
    void ReadAndShow();
    void ReadDrawAndShow();

    // The main page's load case; 拉 outside a main page.
    int GetLoadCase() const;
    BOOL IsShearCase() const { return GetLoadCase() == PRECOM_SHEAR; }
    // The case carries shear: every case but 拉; 10.9.3's spacing of shear anchors holds in each.
    BOOL CarriesShear() const { return GetLoadCase() != PRECOM_TENSION; }
    // Writes the three statics of the main page.
    void ShowCapacities(const CString& strN, const CString& strM, const CString& strV);
    static CString FormatCapacity(double dValue);

    BOOL IsEnabled(UINT nID) const;
    void Enable(UINT nID, BOOL bEnable);

    // An integer edit against its stored value, its own range (its row of the stored-value rules) and
    // the limits that other inputs set, in order; a disabled edit is not read. A refused text of the
    // edit being typed into brings the range message (EmbedInputMessage.h).
    void ReadInt(UINT nID, int& nStored, std::initializer_list<EmbedIntLimit> limits = {});
    // A decimal edit in its own range, below dBound where another input bounds it, against its stored
    // value; a disabled edit is not read. A refused text of the edit being typed into brings the range
    // message.
    void ReadDouble(UINT nID, double& dStored, double dBound = HUGE_VAL);
    // The edit's own range, then the limits that other inputs set. While another control holds a
    // refused stored value those limits bound nothing: a value nobody can read sets no bound on
    // another box, and the refusal is told by the input check, naming its own box. The load case's
    // own limits hold unless the case itself is refused.
    std::vector<EmbedIntLimit> BoxLimits(UINT nID, std::initializer_list<EmbedIntLimit> limits) const;
    // Whether an edit keeps its stored value refused (TRUE, the caller keeping the value): during the
    // first reading, or while the edit holds a refused one, a value beyond its limits (bBeyond) is
    // noted as strValue with strBound, what the edit takes. A refused value that the limits come round
    // to (another input changed them) is taken, FALSE; so is any value outside those two cases.
    BOOL KeepStoredRefusal(UINT nID, BOOL bBeyond, const CString& strValue, const CString& strBound);
    // A text typed into the edit is refused while the record keeps a stored value the edit refuses: the
    // edit shows that value again, still refused, and the person is told the edit's range; neither a
    // bound nor another edit moved by one takes its place.
    void RestoreRefusedStored(UINT nID, const CString& strStored, const CString& strBound, const CString& strRange);
    // The record keeps the edit's stored value that the edit refused, until a value is taken in its
    // place.
    BOOL KeepsRefusedStored(UINT nID) const;
    void TakeInPlaceOfStored(UINT nID);
    // A disabled edit is no input: the reading of the stored values leaves its value unread and
    // lifts its refusal, which the reading notes again once a load case enables the edit.
    void LeaveUnread(UINT nID);

    // Writes stored values into their edits before the first reading: integers "%d", loads "%.3f".
    void ShowStored(std::initializer_list<std::pair<UINT, int>> values);
    void ShowStoredLoads(UINT nIDN, UINT nIDM, UINT nIDV, const CPreComForces& forces);
    void ShowInt(UINT nID, int nValue);
    void ShowLoad(UINT nID, double dValue);

    // The spacing b, anchorage la, plate t and row spacing b1 of the bar pages 5 to 7, in that order,
    // by the shear limits when the main page is in shear, else by the tension ones, with 10.9.3's
    // spacing of shear anchors (b, b1 ≤ 300, b1 ≥ max(6d, 70)) in a combined case that carries shear.
    void ReadBarsAndPlate(CPreComAnchorGroup& g, UINT nIDB, UINT nIDLa, UINT nIDT, UINT nIDB1);
    // An edge distance: at least 20, at most 12·t, at least 2·d.
    void ReadEdge(UINT nID, int& nStored, int t, int d);

    // The loads of the main page's case, yellow, left of a plate section whose face is at xFace: N
    // away from the plate (toward it in 压弯剪), V downward, the lever arm "e" in 弯剪, the moment arc
    // "M" in the combined cases.
    void DrawSectionLoads(CEmbedPicture& pic, int xFace) const;

    // Drop-down lists: filled with the texts; the item with the exact text selected, else none, and the
    // text noted as one the list cannot hold.
    void FillCombo(UINT nID, std::initializer_list<LPCTSTR> texts);
    void FillCombo(UINT nID, const char* const* ppTexts, int nTexts);
    void FillCombo(UINT nID, const CStringArray& texts);
    void SelectText(UINT nID, const CString& strText);
    int SelectedIndex(UINT nID) const;
    // Item nIndex selected, else none, and the index noted as one the list cannot hold.
    void SelectIndex(UINT nID, int nIndex);
    CString SelectedText(UINT nID) const;

    // The shared lists of the capacity pages, each selected from the record and read into it; a list
    // without a selection (a refused stored value) leaves the record as it is.
    void FillConcrete(UINT nID, int nConLevel);
    void ReadConcrete(UINT nID, int& nConLevel);
    void FillBars(UINT nID, int nSteelD);
    void ReadBar(UINT nID, int& nSteelD);
    void SelectLayout(UINT nID, int nRows, int nColumns);
    void ReadLayout(UINT nID, int& nRows, int& nColumns);
    // The plate widths "b" .. "有垫板", the stored one selected.
    void FillWidths(UINT nID, int nSlabScale);
    // The reduction factors K, the stored one selected.
    void FillFactorsK(UINT nID, const char* const* ppFactors, int nFactors, int nFactorK);
    // The choices of K and of the plate width (nIDWidth 0 for a page without one) into the record.
    void ReadChoices(CPreComAnchorGroup& g, UINT nIDK, UINT nIDWidth);
    // The detailing pages' diameters "6" .. "25".
    void FillDetailDiameters(UINT nID, int nSteelD);
    void ReadDetailDiameter(UINT nID, int& nSteelD);
    // The number of the selected reduction factor.
    double ReadFactorK(UINT nID) const;

    // The text of a bar of diameter d in the designation list: "I-8", "II-20".
    static CString BarText(int nSteelD);
    static CString LayoutText(int nRows, int nColumns);

    // An edit that a limit set by another input changed, noted as "钢板厚度 t由12改为26:<rule>" (the
    // rule, or the edit's range where its limit names none); TellChangedBoxes shows what was noted in
    // one notice. The edit typed into and the first reading note nothing.
    void NoteChangedBox(UINT nID, const CString& strOld, const CString& strNew, const CString& strRule);
    void TellChangedBoxes();

    // The notices of the edits while ShowStored or ShowStoredLoads writes into them are left unhandled:
    // they are no person's typing, and the first reading takes those values as stored ones. Any other
    // command tells afterwards which edits it changed besides its own.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    CPreComParam* m_pParam = nullptr;

private:
    const UINT m_nIDPage;            // the page's template, which the stored-value rules name
    BOOL m_bReadingStored = FALSE;  // ReadStoredInputs is running
    BOOL m_bShowingStored = FALSE;  // ShowStored or ShowStoredLoads is writing the edits
    CStringArray m_arrChangedBoxes;  // NoteChangedBox's lines not yet told
    std::vector<std::pair<UINT, const void*>> m_linkedBoxes;  // LinkBox's controls and fields, each once
    int m_nCommandDepth = 0;         // OnCommand calls under way
    std::vector<UINT> m_refusedStored;  // the edits whose stored value the record keeps, refused
};
