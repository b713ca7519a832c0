// The continuous beam's input page: spans, supports and settings (this file's first half), load
// cases and loads in the tree and the load editor (second half).
#include "beam/BeamComInputDlg.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "beam/BeamLoadPictures.h"
#include "beam/BeamStoredRules.h"
#include "beam/DesignGrade.h"
#include "beam/RangedValue.h"
#include "framework/FieldFromBox.h"
#include "framework/InputValidator.h"
#include "framework/StoredRule.h"
#include "framework/StoredValueMessage.h"
#include "host/Help.h"
#include "host/Numbers.h"
#include "host/Store.h"
#include "host/QeltSteelBar.h"
#include "mfc/gdi/DC.h"
#include "mfc/stdctrl/Static.h"
#include "mfc/user/ControlList.h"
#include "mfc/user/MessageBox.h"
#include "mfc/user/UnheldValue.h"
#include "sibling/BeamRecords.h"
#include "sibling/SteelSpanLoad.h"

// The four load boxes share one kill-focus handler, and both end combos share OnSupportChange. The
// dead and live factor boxes are read on every change as well as when they are left; the other
// ranged boxes are read only when left.
IMPLEMENT_DYNAMIC(CBeamComInputDlg, CCaltPageDlg)

BEGIN_MESSAGE_MAP(CBeamComInputDlg, CCaltPageDlg)
    ON_BN_CLICKED(IDC_CB_APPEND_SPAN, OnAppendSpan)
    ON_BN_CLICKED(IDC_CB_DELETE_SPAN, OnDeleteSpan)
    ON_BN_CLICKED(IDC_CB_MODIFY_SPAN, OnModifySpan)
    ON_BN_CLICKED(IDC_CB_INSERT_LOAD, OnInsertLoad)
    ON_BN_CLICKED(IDC_CB_DELETE_ITEM, OnDeleteTreeItem)
    ON_BN_CLICKED(IDC_CB_MODIFY_LOAD, OnModifyLoad)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CB_SPANS, OnSpanItemChanged)
    ON_CBN_SELCHANGE(IDC_CB_LOAD_KIND, OnSelchangeLoadKind)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_CB_ADD_CASE, OnAddCase)
    ON_NOTIFY(TVN_SELCHANGED, IDC_CB_LOAD_TREE, OnTreeSelChanged)
    ON_BN_CLICKED(IDC_CB_INSERT_SPAN, OnInsertSpan)
    ON_NOTIFY(NM_SETFOCUS, IDC_CB_SPANS, OnSpanListFocus)
    ON_WM_SHOWWINDOW()
    ON_WM_HELPINFO()
    ON_EN_KILLFOCUS(IDC_CB_LOAD_VALUE1, OnLoadBoxKillFocus)
    ON_EN_KILLFOCUS(IDC_CB_LOAD_VALUE2, OnLoadBoxKillFocus)
    ON_EN_KILLFOCUS(IDC_CB_LOAD_POS_A, OnLoadBoxKillFocus)
    ON_EN_KILLFOCUS(IDC_CB_LOAD_POS_C, OnLoadBoxKillFocus)
    ON_BN_CLICKED(IDC_CB_CRACK_CHECK, OnCrackCheck)
    ON_BN_CLICKED(IDC_CB_OWN_STRENGTH, OnOwnStrength)
    ON_BN_CLICKED(IDC_CB_DEFORM_CHECK, OnDeformCheck)
    ON_BN_CLICKED(IDC_CB_DEAD_CASE, OnDeadCase)
    ON_BN_CLICKED(IDC_CB_LIVE_CASE, OnLiveCase)
    ON_CBN_SELCHANGE(IDC_CB_LEFT_END, OnSupportChange)
    ON_CBN_SELCHANGE(IDC_CB_RIGHT_END, OnSupportChange)
    ON_EN_KILLFOCUS(IDC_CB_CRACK_LIMIT, OnExchangeFromControls)
    ON_EN_KILLFOCUS(IDC_CB_STRENGTH, OnKillfocusStrength)
    ON_NOTIFY(NM_SETFOCUS, IDC_CB_LOAD_TREE, OnTreeSetFocus)
    ON_EN_CHANGE(IDC_CB_DEAD_FACTOR, OnChangeDeadFactor)
    ON_EN_CHANGE(IDC_CB_LIVE_FACTOR, OnChangeLiveFactor)
    ON_EN_KILLFOCUS(IDC_CB_DEAD_FACTOR, OnKillfocusDeadFactor)
    ON_EN_KILLFOCUS(IDC_CB_LIVE_FACTOR, OnKillfocusLiveFactor)
    ON_EN_KILLFOCUS(IDC_CB_COVER, OnKillfocusCover)
    ON_EN_KILLFOCUS(IDC_CB_SPAN_FACTOR, OnKillfocusSpanFactor)
    ON_EN_KILLFOCUS(IDC_CB_SUPPORT_FACTOR, OnKillfocusSupportFactor)
    ON_EN_KILLFOCUS(IDC_CB_SPAN_LENGTH, OnKillfocusSpanLength)
    ON_MESSAGE(WM_LIST_CLICKED, OnListClick)
    ON_MESSAGE(WM_LIST_LBUTTONDOWN, OnCtrlActivated)
END_MESSAGE_MAP()

// The option boxes with a range: a value outside it is refused when the box is left, and a stored
// one outside it stops the calculation.
struct OptionRange {
    UINT nID;
    // The member an accepted value lands in. It is read and written through this->*, so one helper
    // (TakeRangedBox, TakeTypedFactor, SetData's scan) serves every ranged box.
    double CBeamComInputDlg::*pValue;
    LPCTSTR lpszKey;  // the stored key, whose rule (beam/BeamStoredRules.h) holds the range
    LPCTSTR lpszLabel;

    // Both bounds are looked up in the stored rule on each call rather than kept, so the box's
    // range and the stored rule cannot differ.
    double Lower() const { return ContinuousBeamStoredRule(lpszKey).dLower; }
    double Upper() const { return ContinuousBeamStoredRule(lpszKey).dUpper; }
};

namespace {

// Parallel to kLoadLabels. Box b here, label b there, a LoadKindInfo's labels[b] and slots[b],
// LoadRule.nBox and m_dLoadEdit[b] all name the same box.
const UINT kLoadBoxes[4] = {IDC_CB_LOAD_VALUE1, IDC_CB_LOAD_VALUE2, IDC_CB_LOAD_POS_A, IDC_CB_LOAD_POS_C};
const UINT kLoadLabels[4] = {IDC_CB_LABEL_VALUE1, IDC_CB_LABEL_VALUE2, IDC_CB_LABEL_POS_A, IDC_CB_LABEL_POS_C};

// Per load kind: the labels of the four boxes (null: box unused), the slot of each box's value in
// the remembered values and the kind's tree image.
struct LoadKindInfo {
    LPCTSTR labels[4];
    // An index into m_dLastLoad, or -1 for a box the kind hides.
    int slots[4];
    // GetItemCode maps a load node's image back to its kind, so no two kinds may share an image.
    int nImage;
};

// Rows are indexed by the load kind constant. Slots 0 to 11 each appear once across the rows, so
// every kind remembers its own box values in m_dLastLoad; the four-box row, for example, keeps
// boxes 0 to 3 in slots 3, 2, 1 and 0.
const LoadKindInfo kLoadKinds[BEAM_LOAD_KINDS] = {
    {{"P(kN)", nullptr, "a(m)", nullptr}, {11, -1, 10, -1}, 2},
    {{"M(kN-m)", nullptr, "a(m)", nullptr}, {9, -1, 8, -1}, 5},
    {{"q(kN/m)", nullptr, nullptr, nullptr}, {7, -1, -1, -1}, 3},
    {{"q(kN/m)", nullptr, nullptr, nullptr}, {6, -1, -1, -1}, 6},
    {{"q(kN/m)", nullptr, "a(m)", nullptr}, {5, -1, 4, -1}, 7},
    {{"q1(kN/m)", "q2(kN/m)", "a(m)", "c(m)"}, {3, 2, 1, 0}, 8},
};

const int kCaseImage = 0;
const int kCaseSelectedImage = 1;
// Case nodes use images 0 and 1 and span nodes use image 4. GetItemCode tells nodes apart by depth
// and reads the image only for loads.
const int kSpanImage = 4;

const OptionRange kDeadFactor = {IDC_CB_DEAD_FACTOR, &CBeamComInputDlg::m_dDeadFactor, "CContinuousBeam/m_dConLoadScale",
                                  "恒载系数"};
const OptionRange kLiveFactor = {IDC_CB_LIVE_FACTOR, &CBeamComInputDlg::m_dLiveFactor, "CContinuousBeam/m_dVarLoadScale",
                                  "活载系数"};
const OptionRange kSpanFactor = {IDC_CB_SPAN_FACTOR, &CBeamComInputDlg::m_dSpanFactor, "CContinuousBeam/m_MidModulus",
                                  "跨中弯矩调整系数"};
const OptionRange kSupportFactor = {IDC_CB_SUPPORT_FACTOR, &CBeamComInputDlg::m_dSupportFactor,
                                    "CContinuousBeam/m_TipModulus", "支座弯矩调整系数"};
const OptionRange kCover = {IDC_CB_COVER, &CBeamComInputDlg::m_dCover, "CContinuousBeam/m_ProtectAs", "保护层厚度as(mm)"};
const OptionRange kStrength = {IDC_CB_STRENGTH, &CBeamComInputDlg::m_dStrength, "CContinuousBeam/m_StlIntension",
                               "指定主筋强度"};
// Span length is checked per span by CheckStoredValues and by the span editor, so it stays out of
// kOptionRanges below.
const OptionRange kSpanLength = {IDC_CB_SPAN_LENGTH, &CBeamComInputDlg::m_dEditSpanLen,
                                 "CContinuousBeam/CContinuousBeam/m_dSpanLen_0", "跨度"};
// The boxes SetData scans for a stored value outside its range. The crack limit has no entry here;
// DDV_MinMaxDouble bounds it in the exchange instead.
const OptionRange* const kOptionRanges[] = {&kDeadFactor, &kLiveFactor, &kSpanFactor, &kSupportFactor, &kCover,
                                            &kStrength};

// The option boxes and the fields of the beam that they fill (a grade's list, by its text: no member).
template <class T>
struct OptionField {
    UINT nID;
    // Null for the grade combos, which ApplyToBeam reads by their text instead of through a
    // member.
    T CBeamComInputDlg::*pMember;
    T CContinuousBeam::*pField;
};
// ApplyToBeam copies each row's value into the beam and NoteOptionFields ties each box to its
// field, so a new option box reaches the beam only once it has a row in these tables.
const OptionField<CString> kOptionGrades[] = {
    {IDC_CB_CONCRETE, nullptr, &CContinuousBeam::m_strConLevel},
    {IDC_CB_MAIN_GRADE, nullptr, &CContinuousBeam::m_strMainReinLv},
    {IDC_CB_STIRRUP_GRADE, nullptr, &CContinuousBeam::m_strHoopReinLv},
};
const OptionField<double> kOptionNumbers[] = {
    {IDC_CB_COVER, &CBeamComInputDlg::m_dCover, &CContinuousBeam::m_ProtectAs},
    {IDC_CB_SPAN_FACTOR, &CBeamComInputDlg::m_dSpanFactor, &CContinuousBeam::m_MidModulus},
    {IDC_CB_SUPPORT_FACTOR, &CBeamComInputDlg::m_dSupportFactor, &CContinuousBeam::m_TipModulus},
    {IDC_CB_CRACK_LIMIT, &CBeamComInputDlg::m_dCrackLimit, &CContinuousBeam::m_dCrackLimit},
    {IDC_CB_STRENGTH, &CBeamComInputDlg::m_dStrength, &CContinuousBeam::m_StlIntension},
    {IDC_CB_DEAD_FACTOR, &CBeamComInputDlg::m_dDeadFactor, &CContinuousBeam::m_dConLoadScale},
    {IDC_CB_LIVE_FACTOR, &CBeamComInputDlg::m_dLiveFactor, &CContinuousBeam::m_dVarLoadScale},
};
// The check members are ints so that DDX_Check can exchange them and they copy straight into the
// beam's int fields.
const OptionField<int> kOptionChecks[] = {
    {IDC_CB_CRACK_CHECK, &CBeamComInputDlg::m_bCrackCheck, &CContinuousBeam::m_CrackCheck},
    {IDC_CB_DEFORM_CHECK, &CBeamComInputDlg::m_bDeformCheck, &CContinuousBeam::m_DeformCheck},
    {IDC_CB_OWN_STRENGTH, &CBeamComInputDlg::m_bOwnStrength, &CContinuousBeam::m_IntensionCheck},
    {IDC_CB_SELF_WEIGHT, &CBeamComInputDlg::m_bSelfWeight, &CContinuousBeam::m_CalBeamWeightCheck},
};


// A test of the load editor on one of a load's boxes (0 … 3): whether the value fails, the editor's
// message and what the box takes.
struct LoadRule {
    // The box (0 to 3) that gets focus when the rule fails, and whose label names a stored value
    // that fails it.
    int nBox;
    bool bFails;
    LPCTSTR lpszMessage;
    // The accepted range as text, shown alongside a refused stored value.
    CString strBound;
};

// The load editor's tests of a load of kind nKind with the box values v on a span L (m) long, in the
// order the editor shows their messages; a stored load is held to the same tests. The boxes' own
// range is refused by the exchange before these run when typed.
std::vector<LoadRule> LoadRules(int nKind, const double v[4], double L) {
    // Positions at the span's end pass, with a hair for sums of decimals such as 0.1 + 0.2.
    const double tolerance = 1e-9;
    // Inclusive at both ends, so P = 0.01 passes and P = 0.009 fails.
    auto within = [](double x, double dLower, double dUpper) { return x >= dLower && x <= dUpper; };
    // The positive range, from 0.01 up to the load limit, as text for stored-value messages.
    const CString strPositive = StoredRangeBound(0.01, BEAM_LOAD_LIMIT);
    const CString strAnySign = StoredRangeBound(-BEAM_LOAD_LIMIT, BEAM_LOAD_LIMIT);
    const LPCTSTR lpszBeyond = "荷载值应在-10000与10000之间，请重新输入！";
    // Each case lists its rules in the order their messages are shown. CheckLoadValues stops at
    // the first failing rule; CheckStoredValues stops at the first failing value rule.
    switch (nKind) {
    case BEAM_LOAD_FORCE:
        // With L = 6, a = 6.0000000001 passes because of the tolerance, while a = 6.1 fails the
        // third rule. A negative a fails the second rule before that.
        return {{0, !within(v[0], 0.01, BEAM_LOAD_LIMIT), "P值必须>0!", strPositive},
                {2, v[2] < 0, "a值不能小于0!", StoredRangeBound(0, L)},
                {2, v[2] > L + tolerance, "a值不能大于跨度!", StoredRangeBound(0, L)}};
    case BEAM_LOAD_MOMENT:
        // The sign is free because the magnitude is tested: M = -5 passes and M = 0.005 fails.
        return {{0, !within(std::fabs(v[0]), 0.01, BEAM_LOAD_LIMIT), "M值不能为0!", "绝对值为" + strPositive},
                {2, v[2] < 0, "a值不能小于0!", StoredRangeBound(0, L)},
                {2, v[2] > L + tolerance, "a值不能大于跨度!", StoredRangeBound(0, L)}};
    case BEAM_LOAD_UNIFORM:
    // These kinds cover the whole span and carry no position.
    case BEAM_LOAD_TRIANGLE: return {{0, !within(v[0], 0.01, BEAM_LOAD_LIMIT), "q值必须>0!", strPositive}};
    case BEAM_LOAD_TRAPEZOID:
        // The position is held to half the span: with L = 6, a = 3 passes and a = 3.5 fails.
        return {{0, !within(v[0], 0.01, BEAM_LOAD_LIMIT), "q值必须>0!", strPositive},
                {2, v[2] < 0, "a值不能小于0!", StoredRangeBound(0, L / 2)},
                {2, v[2] > L / 2 + tolerance, "a值不能大于跨度的一半!", StoredRangeBound(0, L / 2)}};
    default:
        // Either ordinate may be negative, but one must reach 0.01. q1 = 0 with q2 = 5 passes,
        // while q1 = -2 with q2 = 0 fails the third rule. With L = 6, a = 2 and c = 4 pass, while
        // c = 4.5 fails the last rule.
        return {{0, !within(v[0], -BEAM_LOAD_LIMIT, BEAM_LOAD_LIMIT), lpszBeyond, strAnySign},
                {1, !within(v[1], -BEAM_LOAD_LIMIT, BEAM_LOAD_LIMIT), lpszBeyond, strAnySign},
                {0, v[0] < 0.01 && v[1] < 0.01, "q1与q2必须至少有一项大于0!", "q1、q2至少一项为" + strPositive},
                {2, v[2] < 0, "a值不能小于0!", StoredRangeBound(0, L)},
                {3, v[3] < 0, "c值不能小于0!", StoredRangeBound(0, L)},
                {2, v[2] + v[3] > L + tolerance, "a+c的值不能大于跨度!", StoredRangeBound(0, L)}};
    }
}

// Calls visit(kind, the four box values) for each load of a span's record.
template <class VISIT>
void ForEachLoad(const CSteelSpanLoad& loads, VISIT visit) {
    // Kinds are visited as BEAM_LOAD_FORCE, MOMENT, UNIFORM, TRIANGLE, TRAPEZOID, then PARTIAL,
    // the same order in which BuildTreeFromBeam lists them. Boxes a kind does not use are passed
    // as 0, and that kind's rules never read them.
    for (int k = 0; k < loads.m_CenLoadArr.GetSize(); ++k) {
        const double v[4] = {loads.m_CenLoadArr[k].m_dLoadValue, 0, loads.m_CenLoadArr[k].m_dPosA, 0};
        visit(BEAM_LOAD_FORCE, v);
    }
    for (int k = 0; k < loads.m_CenMomArr.GetSize(); ++k) {
        const double v[4] = {loads.m_CenMomArr[k].m_dLoadValue, 0, loads.m_CenMomArr[k].m_dPosA, 0};
        visit(BEAM_LOAD_MOMENT, v);
    }
    for (int k = 0; k < loads.m_DisLoadArr.GetSize(); ++k) {
        const double v[4] = {loads.m_DisLoadArr[k], 0, 0, 0};
        visit(BEAM_LOAD_UNIFORM, v);
    }
    for (int k = 0; k < loads.m_TriLoadArr.GetSize(); ++k) {
        const double v[4] = {loads.m_TriLoadArr[k], 0, 0, 0};
        visit(BEAM_LOAD_TRIANGLE, v);
    }
    for (int k = 0; k < loads.m_TraLoadArr.GetSize(); ++k) {
        const double v[4] = {loads.m_TraLoadArr[k].m_dLoadValue, 0, loads.m_TraLoadArr[k].m_dPosA, 0};
        visit(BEAM_LOAD_TRAPEZOID, v);
    }
    for (int k = 0; k < loads.m_AnyLoadArr.GetSize(); ++k) {
        const AnyLoad& load = loads.m_AnyLoadArr[k];
        const double v[4] = {load.m_dLoadValue1, load.m_dLoadValue2, load.m_dPosA, load.m_dPosC};
        visit(BEAM_LOAD_PARTIAL, v);
    }
}

// The message that refuses a span of length L (m), width b and height h (mm), or null. h0 = h − 30
// must remain for the crack width and deflection, and sizes stay within what a report can print.
// The span editor's sizes (mm): a width of LeastWidth() up, a height of LeastHeight() up, neither
// beyond LargestSize().
int LeastWidth() { return (int)ContinuousBeamStoredRule("CContinuousBeam/m_dSecWidth0").dLower; }
// Each size bound is read from the stored width or height rule on every call and truncated to int.
int LeastHeight() { return (int)ContinuousBeamStoredRule("CContinuousBeam/m_dSecHeight0").dLower; }
int LargestSize() { return (int)ContinuousBeamStoredRule("CContinuousBeam/m_dSecHeight0").dUpper; }

// The first failing test picks the message. A NaN length fails the first test, and so does a width
// below LeastWidth() even when it is positive. A height above zero but below LeastHeight() reaches
// the third test. CheckSpanInput passes all zeros to fetch the first message for an empty box.
LPCTSTR SpanProblem(double L, double b, double h) {
    if (!(L >= 0.00001) || !(b >= LeastWidth()) || !(h > 0)) return "跨长、梁高或者梁宽不能小于或等于0！";
    if (L > 1000 || b > LargestSize() || h > LargestSize()) return "跨长不能大于1000m，梁高和梁宽不能大于10000mm！";
    if (h < LeastHeight()) return "梁高必须大于30mm！";
    return nullptr;
}


// A case's tree label; a stored kind that is neither dead nor live is labelled unreadable, as the
// input check refuses it.
CString CaseText(int i, int nKind) {
    // The case number is one-based, and the label begins with 工况 followed by that number.
    // ShowTreeSelection reads the number back with sscanf, so this prefix must stay.
    CString strText;
    strText.Format("工况%d%s", i + 1,
                   nKind == BEAM_CASE_LIVE ? "(活载)" : nKind == BEAM_CASE_DEAD ? "(恒载)" : "(类型不可用)");
    return strText;
}

// The kind radio that shows a case's kind (0 dead, 1 live), none (-1) for a kind out of range.
int CaseKindChoice(int nKind) { return nKind == BEAM_CASE_LIVE ? 1 : nKind == BEAM_CASE_DEAD ? 0 : -1; }

// SelectSpanFromNode and SpanOfNode parse this text back into the span index, so its form must
// match their sscanf pattern.
CString SpanNodeText(int j) {
    CString strText;
    strText.Format("第%d跨", j + 1);
    return strText;
}

// Reports the tag and the given number; every caller returns right after, doing nothing more.
void ShowAssert(int nLine) { ReportAssert("BeamComInput", nLine); }

}  // namespace

// m_nCurSpan of -1 means no span is selected. m_nLoadKind starts at the uniform load, matching the
// selector's first selection in OnInitDialog, and m_dLastLoad gives each slot its starting box
// value.
CBeamComInputDlg::CBeamComInputDlg(CWnd* pParent)
    : CCaltPageDlg(IDD, pParent),
      m_dEditSpanLen(6),
      m_nEditHeight(600),
      m_nEditWidth(300),
      m_dLoadEdit{10, 0, 0, 0},
      m_dLiveFactor(1.4),
      m_dDeadFactor(1.2),
      m_dCrackLimit(50),
      m_dStrength(210),
      m_dSupportFactor(1.0),
      m_dSpanFactor(1.0),
      m_dCover(35),
      m_bSelfWeight(0),
      m_bCrackCheck(0),
      m_bOwnStrength(0),
      m_nCaseKind(0),
      m_bDeformCheck(0),
      m_nCurSpan(-1),
      m_pBeam(nullptr),
      m_nLoadKind(BEAM_LOAD_UNIFORM),
      m_nActiveCtrl(0),
      m_hSpanNode(nullptr),
      m_hCaseNode(nullptr),
      m_dLastLoad{0, 0, 10, 10, 0, 10, 10, 10, 0, 10, 0, 10},
      m_bFilling(FALSE),
      m_nEnteredAtSpanShown(0),
      m_bSpanBoxKept{FALSE, FALSE, FALSE},
      m_bSpanBoxBlank{FALSE, FALSE, FALSE},
      m_nEnteredAtLoadShown(0),
      m_nEnteredAtCaseShown(0) {}

CBeamComInputDlg::~CBeamComInputDlg() = default;

// Span boxes 0, 1 and 2 are length, width and height. ShowSpanInEditor sets their kept and blank
// flags.
void CBeamComInputDlg::ExchangeSpanBoxes(CDataExchange* pDX) {
    const auto exchange = [&](int nBox, UINT nID, auto& member) {
        // A box that keeps its span's own value shows it as stored (nothing where the box cannot hold
        // it) until something is typed there: it then gives its value as any box does.
        if (m_bSpanBoxKept[nBox]) {
            // When filling, a blank box gets empty text so that no earlier span's figure is left
            // in it.
            if (!pDX->m_bSaveAndValidate) {
                if (m_bSpanBoxBlank[nBox]) SetEditText(nID, "");
                else DDX_Text(pDX, nID, member);
                return;
            }
            // When reading, an empty or untyped box leaves both the member and the kept flag as
            // they were, so OnModifySpan keeps the span's own value.
            if (GetEditText(nID).IsEmpty() || !HoldsTypedText(GetDlgItem(nID))) return;
        }
        DDX_Text(pDX, nID, member);
        // Once a value has been read, the box no longer keeps the stored one.
        m_bSpanBoxKept[nBox] = m_bSpanBoxBlank[nBox] = FALSE;
    };
    exchange(0, IDC_CB_SPAN_LENGTH, m_dEditSpanLen);
    exchange(1, IDC_CB_SPAN_WIDTH, m_nEditWidth);
    exchange(2, IDC_CB_SPAN_HEIGHT, m_nEditHeight);
}

// Any DDV refusal makes UpdateData(TRUE) return FALSE, which every caller treats as a stop before
// it touches the beam.
void CBeamComInputDlg::DoDataExchange(CDataExchange* pDX) {
    CCaltPageDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CB_INSERT_SPAN, m_btnInsertSpan);
    DDX_Control(pDX, IDC_CB_ADD_CASE, m_btnAddCase);
    DDX_Control(pDX, IDC_CB_APPEND_SPAN, m_btnAppendSpan);
    DDX_Control(pDX, IDC_CB_DELETE_SPAN, m_btnDeleteSpan);
    DDX_Control(pDX, IDC_CB_MODIFY_SPAN, m_btnModifySpan);
    DDX_Control(pDX, IDC_CB_INSERT_LOAD, m_btnInsertLoad);
    DDX_Control(pDX, IDC_CB_DELETE_ITEM, m_btnDeleteItem);
    DDX_Control(pDX, IDC_CB_MODIFY_LOAD, m_btnModifyLoad);
    ExchangeSpanBoxes(pDX);
    // Each load box is held to plus or minus the load limit whatever kind is shown; hidden boxes
    // are exchanged too.
    for (int b = 0; b < 4; ++b) {
        DDX_Text(pDX, kLoadBoxes[b], m_dLoadEdit[b]);
        DDV_MinMaxDouble(pDX, m_dLoadEdit[b], -BEAM_LOAD_LIMIT, BEAM_LOAD_LIMIT);
    }
    DDX_Text(pDX, IDC_CB_LIVE_FACTOR, m_dLiveFactor);
    DDX_Text(pDX, IDC_CB_DEAD_FACTOR, m_dDeadFactor);
    DDX_Text(pDX, IDC_CB_CRACK_LIMIT, m_dCrackLimit);
    // A crack limit outside 0 to 100 and an own strength outside 100 to 10000 are refused here,
    // before ApplyToBeam copies them.
    DDV_MinMaxDouble(pDX, m_dCrackLimit, 0, 100);
    DDX_Text(pDX, IDC_CB_STRENGTH, m_dStrength);
    DDV_MinMaxDouble(pDX, m_dStrength, 100, 10000);
    if (m_pBeam) {
        // A stored support that the list does not offer shows no item and stays in the beam, for the
        // input check to refuse; an item chosen replaces it.
        for (int* pSupport : {&m_pBeam->m_nLeftSupport, &m_pBeam->m_nRightSupport}) {
            int nItem = *pSupport;
            // Works on a copy. On filling, a stored index that the list lacks selects nothing; on
            // reading, -1 for no selection leaves the stored index in place.
            DDX_CBIndex(pDX, pSupport == &m_pBeam->m_nLeftSupport ? IDC_CB_LEFT_END : IDC_CB_RIGHT_END, nItem);
            if (nItem >= 0) *pSupport = nItem;
        }
    }
    DDX_Text(pDX, IDC_CB_SUPPORT_FACTOR, m_dSupportFactor);
    DDX_Text(pDX, IDC_CB_SPAN_FACTOR, m_dSpanFactor);
    DDX_Text(pDX, IDC_CB_COVER, m_dCover);
    DDX_Check(pDX, IDC_CB_SELF_WEIGHT, m_bSelfWeight);
    DDX_Check(pDX, IDC_CB_CRACK_CHECK, m_bCrackCheck);
    DDX_Check(pDX, IDC_CB_OWN_STRENGTH, m_bOwnStrength);
    // A case of a kind out of range checks neither button: the case's label and the input check name it.
    if (m_nCaseKind >= 0 || pDX->m_bSaveAndValidate) {
        DDX_Radio(pDX, IDC_CB_DEAD_CASE, m_nCaseKind);
    } else {
        CheckDlgButton(IDC_CB_DEAD_CASE, BST_UNCHECKED);
        CheckDlgButton(IDC_CB_LIVE_CASE, BST_UNCHECKED);
    }
    DDX_Check(pDX, IDC_CB_DEFORM_CHECK, m_bDeformCheck);
}

BOOL CBeamComInputDlg::OnInitDialog() {
    CVuskDlg::OnInitDialog();
    // The span list is subclassed before its columns are made. The three header texts set the
    // columns' starting widths through LVSCW_AUTOSIZE_USEHEADER.
    m_listSpan.SubclassDlgItem(IDC_CB_SPANS, this);
    m_listSpan.SetFullRowSel(TRUE);
    const LPCTSTR columns[] = {"跨号", "跨度", " 截面尺寸 "};
    for (int c = 0; c < 3; ++c) m_listSpan.InsertColumn(columns[c], c, -1, LVCF_TEXT | LVCF_WIDTH, LVCFMT_LEFT);
    for (int c = 0; c < 3; ++c) m_listSpan.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
    m_treeLoad.SubclassDlgItem(IDC_CB_LOAD_TREE, this);
    m_treeLoad.InitImageList();
    // This single dead case node stands until FillFromBeam rebuilds the tree from the beam.
    m_hCaseNode = m_treeLoad.InsertItem(CaseText(0, BEAM_CASE_DEAD), kCaseImage, kCaseSelectedImage);
    if (m_pBeam) m_pBeam->AttachPicture(GetDlgItem(IDC_CB_PICTURE));
    // The own strength's box lies beside the check box that enables it, which names no box.
    qelt::SetControlLabel(GetDlgItem(IDC_CB_STRENGTH)->m_hWnd, kStrength.lpszLabel);

    // The load-kind selector over the hidden template combo: one picture a kind, items of 20 pixels.
    CBitmap strip;
    // The image list is built once; a later call finds its handle and keeps it.
    if (!m_KindImages.GetSafeHandle() && CreateLoadKindStrip(strip)) {
        m_KindImages.Create(LOAD_KIND_IMAGE_WIDTH, LOAD_KIND_IMAGE_HEIGHT, ILC_COLOR24 | ILC_MASK, BEAM_LOAD_KINDS, 0);
        m_KindImages.Add(&strip, LOAD_PICTURE_MASK);
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    const int cx = rcClient.Width(), cy = rcClient.Height();
    // The selector's rectangle scales with the client area. For a 405 by 318 client it spans 209
    // to 279 across and 165 to 324 down; the extent past the client covers the drop-down list.
    m_cmbLoadKind.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
                         CRect(cx * 209 / 405, cy * 165 / 318, cx * 279 / 405, cy * 324 / 318), this,
                         IDC_CB_LOAD_KIND);
    m_cmbLoadKind.SetImageList(&m_KindImages);
    for (int k = 0; k < BEAM_LOAD_KINDS; ++k) {
        COMBOBOXEXITEM item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = k;
        item.pszText = const_cast<LPTSTR>("");
        item.iImage = item.iSelectedImage = k;
        m_cmbLoadKind.InsertItem(&item);
    }
    // -1 sets the height of the selection field and 0 the height of the list items, both to the
    // height of a kind picture.
    m_cmbLoadKind.SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), LOAD_KIND_IMAGE_HEIGHT);
    m_cmbLoadKind.SendMessage(CB_SETITEMHEIGHT, 0, LOAD_KIND_IMAGE_HEIGHT);
    m_cmbLoadKind.SetCurSel(BEAM_LOAD_UNIFORM);
    // The information icon beside the note of the lower right corner.
    if (CStatic* pTips = static_cast<CStatic*>(GetDlgItem(IDC_CB_TIPS))) {
        CBitmap icon;
        if (CreateInformationIcon(icon, ::GetSysColor(COLOR_3DFACE))) {
            pTips->SetBitmap(static_cast<HBITMAP>(icon));
            m_bmpTips.DeleteObject();
            // m_bmpTips takes the bitmap over so that it outlives the local CBitmap while the
            // static shows it. The previous bitmap is deleted first.
            m_bmpTips.Attach(icon.Detach());
        }
    }

    // The members and the tree are filled first, because the kind boxes, the buttons and the
    // option boxes are set from them.
    FillFromBeam();
    ShowLoadKind();
    UpdateLoadButtons();
    EnableOptionBoxes();
    return TRUE;
}

// Reads the members, so callers update them from the check boxes first.
void CBeamComInputDlg::EnableOptionBoxes() {
    GetDlgItem(IDC_CB_CRACK_LIMIT)->EnableWindow(m_bCrackCheck);
    GetDlgItem(IDC_CB_DEFORM_LIMIT)->EnableWindow(m_bDeformCheck);
    GetDlgItem(IDC_CB_STRENGTH)->EnableWindow(m_bOwnStrength);
}

void CBeamComInputDlg::RedrawPicture() {
    // Draws nothing before the window exists or when the picture control cannot be attached. The
    // selected span, or -1 for none, is passed to the beam before drawing.
    if (!m_pBeam || !GetSafeHwnd() || !m_pBeam->AttachPicture(GetDlgItem(IDC_CB_PICTURE))) return;
    m_pBeam->m_nSelSpan = m_nCurSpan;
    m_pBeam->DrawInputBeam();
    m_pBeam->m_Graph.ViewBitMap();
}

void CBeamComInputDlg::OnPaint() {
    // The paint DC only validates the page; RedrawPicture draws the beam's picture independently
    // of this DC.
    CPaintDC dc(this);
    RedrawPicture();
}

void CBeamComInputDlg::GetData(CVuskParam* pParam) {
    if (pParam) TakeEditText(IDC_CB_NUMBER, pParam->strNumber);
    // The selected case's kind radio is noted against the beam's case kind before the option
    // fields are noted.
    NoteCaseKind();
    // The option boxes go into the beam with the input check (ApplyToBeam), whose exchange tells a
    // typed value that a box refuses; a stored value that could not be read stands replaced as soon
    // as its box was typed, before that check lists it.
    NoteOptionFields();
}

void CBeamComInputDlg::SetData(CVuskParam* pParam) {
    if (!pParam) return;
    SetEditText(IDC_CB_NUMBER, pParam->strNumber);
    // Refills the page from the beam and shows the result before the ranged boxes are scanned.
    FillFromBeam();
    EnableOptionBoxes();
    RedrawPicture();
    UpdateData(FALSE);
    // The option boxes refuse a typed value outside their range, so one here came from the store:
    // noted, it is named by the input check. A value within it (the defaults restored) takes the
    // place of one noted before.
    for (const OptionRange* pRange : kOptionRanges) {
        const double dValue = this->*(pRange->pValue);
        // The negated test also catches NaN, so a stored NaN factor is noted as out of range
        // together with its text and range.
        if (!(dValue >= pRange->Lower() && dValue <= pRange->Upper()))
            NoteStoredValue(pRange->nID, StoredNumberText(dValue), StoredRangeBound(pRange->Lower(), pRange->Upper()));
        else if (CWnd* pBox = GetDlgItem(static_cast<int>(pRange->nID)))
            qelt::ForgetUnheldValue(pBox->m_hWnd);
    }
}

// Example: spans 600, 450 and 500 mm high give 450, so a cover of 225 is refused because 2 × 225 ≥
// 450. With no spans, the editor's height stands in.
int CBeamComInputDlg::SmallestHeight() const {
    if (!m_pBeam || m_pBeam->getSpanNum() == 0) return m_nEditHeight;
    double dSmallest = m_pBeam->getSpan(0)->m_dSecHeight;
    for (int i = 1; i < m_pBeam->getSpanNum(); ++i) dSmallest = std::min(dSmallest, m_pBeam->getSpan(i)->m_dSecHeight);
    return static_cast<int>(dSmallest);
}

BOOL CBeamComInputDlg::CheckData(CVuskParam*, CStringArray& arrWarnings, CStringArray& arrErrors) {
    if (!m_pBeam) return TRUE;
    // The load boxes are remembered before the exchange, so a valid typed load value is kept even
    // if another box is refused.
    ReadLoadValues();
    if (!UpdateData(TRUE)) {
        // The exchange has told which box; nothing is calculated from what the boxes held before.
        arrErrors.Add("输入错误，请核查");
        return FALSE;
    }
    // Errors from here on are counted against this baseline. The cover and strength tests run only
    // if the stored-value checks added none.
    const int nErrors = arrErrors.GetSize();
    ApplyToBeam();
    CheckStoredValues(arrErrors);
    // Every span's own height, so that no span is left with bars outside its section.
    if (arrErrors.GetSize() == nErrors && 2 * m_dCover >= SmallestHeight()) arrErrors.Add("保护层厚度太大，请重新输入！");
    // The bars' own strength may lie below their grade's, never above table 4.2.3-1's fy (冷拉钢筋
    // at HPB235's).
    const CString strGrade = m_pBeam->m_strMainReinLv, strDesignGrade = DesignGrade(strGrade);
    const double fy = CQeltSteelBar::GetFy(strDesignGrade);
    // Example: if fy for the design grade is 300, a specified strength of 310 is refused and 290
    // passes. A grade that DesignGrade maps to another is named together with the grade it is
    // designed as.
    if (arrErrors.GetSize() == nErrors && m_pBeam->m_IntensionCheck && m_pBeam->m_StlIntension > fy) {
        const CString strBars = strDesignGrade == strGrade ? strGrade + "钢筋" : strGrade + "(按" + strDesignGrade + ")";
        CString strError;
        strError.Format("指定主筋强度%g大于%s的强度设计值fy=%g(规范表4.2.3-1)，请重新输入！", m_pBeam->m_StlIntension,
                        (LPCTSTR)strBars, fy);
        arrErrors.Add(strError);
    }
    // A span shortened after its loads were entered may leave them off it.
    const int nOutside = m_pBeam->FindSpanWithLoadOutside();
    if (nOutside >= 0) {
        CString strError;
        strError.Format("第%d跨的荷载位置超出跨度，请重新输入！", nOutside + 1);
        arrErrors.Add(strError);
    }
    // Errors stop the check here, ahead of the no-span and structure tests, each of which also
    // stops it.
    if (arrErrors.GetSize() > nErrors) return FALSE;
    if (m_pBeam->getSpanNum() == 0) {
        arrErrors.Add("连续梁还没有跨，请输入跨度和截面后按“追加”！");
        return FALSE;
    }
    if (!m_pBeam->CheckStruct()) {
        arrErrors.Add("该结构为几何可变结构，请重新构造！");
        return FALSE;
    }
    // Deep spans (a stored one never met the span editor's question) and the moment adjustment's
    // bounds, for the engineer to go back to.
    const int nWarnings = arrWarnings.GetSize();
    // The check returns FALSE when FindDesignWarnings adds any warning, and TRUE otherwise.
    m_pBeam->FindDesignWarnings(arrWarnings);
    return arrWarnings.GetSize() == nWarnings;
}

void CBeamComInputDlg::CheckStoredValues(CStringArray& arrErrors) {
    auto refuse = [&arrErrors](const CString& strLabel, const CString& strValue, const CString& strBound) {
        arrErrors.Add(StoredValueMessage(strLabel, strValue, strBound));
    };
    auto intText = [](int n) {
        CString strText;
        strText.Format("%d", n);
        return strText;
    };
    const struct {
        UINT nID;
        LPCTSTR lpszLabel;
    } lists[] = {{IDC_CB_LEFT_END, "左端"}, {IDC_CB_RIGHT_END, "右端"}, {IDC_CB_CONCRETE, "混凝土"},
                 {IDC_CB_MAIN_GRADE, "主筋级别"}, {IDC_CB_STIRRUP_GRADE, "箍筋级别"}};
    const int nSupports[2] = {m_pBeam->m_nLeftSupport, m_pBeam->m_nRightSupport};
    const CString* grades[3] = {&m_pBeam->m_strConLevel, &m_pBeam->m_strMainReinLv, &m_pBeam->m_strHoopReinLv};
    // The first two lists are the end supports, checked by index against the item count. The other
    // three are grades, checked by their exact text.
    for (int l = 0; l < 5; ++l) {
        CStringArray arrItems;
        GetComboBoxItems(lists[l].nID, arrItems);
        if (l < 2) {
            if (nSupports[l] < 0 || nSupports[l] >= arrItems.GetSize())
                refuse(lists[l].lpszLabel, intText(nSupports[l]), StoredItemsBound(arrItems));
            continue;
        }
        BOOL bOffered = FALSE;
        // A grade passes only if some item of its combo equals it exactly.
        for (int i = 0; i < arrItems.GetSize(); ++i) bOffered = bOffered || arrItems[i] == *grades[l - 2];
        if (!bOffered) refuse(lists[l].lpszLabel, *grades[l - 2], StoredItemsBound(arrItems));
    }

    // The load cases, each dead or live; a store without any gets the one the tree starts with.
    const int nCases = m_pBeam->GetComNum();
    for (int c = 0; c < nCases; ++c) {
        const int nKind = m_pBeam->m_ComStyleArr[c];
        if (nKind == BEAM_CASE_DEAD || nKind == BEAM_CASE_LIVE) continue;
        CStringArray arrKinds;
        arrKinds.Add("恒载");
        arrKinds.Add("活载");
        CString strLabel;
        strLabel.Format("工况%d", c + 1);
        refuse(strLabel, intText(nKind), StoredItemsBound(arrKinds));
    }

    // The spans as the span editor takes them, and their loads as the load editor does; positions
    // off a span are told with the span (CheckData).
    for (int i = 0; i < m_pBeam->getSpanNum(); ++i) {
        const CSteelSpan& span = *m_pBeam->getSpan(i);
        CString strSpan;
        strSpan.Format("第%d跨", i + 1);
        // The negated form refuses a NaN length as well.
        if (!(span.m_dSpanLen >= kSpanLength.Lower() && span.m_dSpanLen <= kSpanLength.Upper()))
            refuse(strSpan + kSpanLength.lpszLabel, StoredNumberText(span.m_dSpanLen),
                   StoredRangeBound(kSpanLength.Lower(), kSpanLength.Upper()));
        const struct {
            double dValue;
            LPCTSTR lpszLabel;
            int nLower;
        } sizes[] = {{span.m_dSecWidth, "宽", LeastWidth()}, {span.m_dSecHeight, "高", LeastHeight()}};
        // Width and height must be whole millimetres within their bounds; a width of 300.5 fails
        // because it is not whole.
        for (const auto& size : sizes)
            if (!(size.dValue >= size.nLower && size.dValue <= LargestSize()) || size.dValue != std::floor(size.dValue))
                refuse(strSpan + size.lpszLabel, StoredNumberText(size.dValue), StoredIntRangeBound(size.nLower, LargestSize()));
        for (int r = 0; r < span.m_SpanLoadArr.GetSize(); ++r) {
            const CSteelSpanLoad& loads = *span.m_SpanLoadArr[r];
            const int c = loads.m_nComIndex;
            // A load record that points at no case is refused, and its loads are not checked.
            if (c < 0 || c >= nCases) {
                refuse(strSpan + "荷载的工况序号", intText(c), StoredIntRangeBound(0, nCases - 1));
                continue;
            }
            CString strPlace;
            strPlace.Format("%s工况%d的", (LPCTSTR)strSpan, c + 1);
            ForEachLoad(loads, [&](int nKind, const double v[4]) {
                for (const LoadRule& rule : LoadRules(nKind, v, span.m_dSpanLen)) {
                    // Only value rules count here, since positions are reported by CheckData
                    // through FindSpanWithLoadOutside. The first failing value rule ends the
                    // checks for that load.
                    if (!rule.bFails || rule.nBox >= 2) continue;
                    refuse(strPlace + kLoadKinds[nKind].labels[rule.nBox], StoredNumberText(v[rule.nBox]), rule.strBound);
                    break;
                }
            });
        }
    }
}

void CBeamComInputDlg::ApplyToBeam() {
    // A refused box leaves the beam untouched.
    if (!m_pBeam || !UpdateData(TRUE)) return;
    // A stored grade that the list does not offer shows no item and stays, for the input check.
    for (const OptionField<CString>& grade : kOptionGrades) {
        const CString strChosen = GetComboBoxText(grade.nID);
        // A grade combo with no text selected leaves the stored grade in place, for
        // CheckStoredValues to refuse.
        if (!strChosen.IsEmpty()) m_pBeam->*grade.pField = strChosen;
    }
    // Numbers and check states are copied member by member through the field tables.
    for (const OptionField<double>& option : kOptionNumbers) m_pBeam->*option.pField = this->*option.pMember;
    for (const OptionField<int>& option : kOptionChecks) m_pBeam->*option.pField = this->*option.pMember;
    // Each field is then noted against its box, as GetData does.
    NoteOptionFields();
}

void CBeamComInputDlg::NoteOptionFields() const {
    if (!m_pBeam) return;
    for (const OptionField<CString>& grade : kOptionGrades) NoteFieldFromBox(grade.nID, &(m_pBeam->*grade.pField));
    NoteFieldFromBox(IDC_CB_LEFT_END, &m_pBeam->m_nLeftSupport);
    NoteFieldFromBox(IDC_CB_RIGHT_END, &m_pBeam->m_nRightSupport);
    for (const OptionField<double>& option : kOptionNumbers) NoteFieldFromBox(option.nID, &(m_pBeam->*option.pField));
    for (const OptionField<int>& option : kOptionChecks) NoteFieldFromBox(option.nID, &(m_pBeam->*option.pField));
}

void CBeamComInputDlg::FillFromBeam() {
    if (!m_pBeam || !GetSafeHwnd()) return;
    // m_bFilling keeps the list and tree notifications from acting on the rows and nodes rebuilt
    // below.
    m_bFilling = TRUE;
    // The flags are cleared before ShowSpanInEditor sets them for the span it shows.
    std::fill(std::begin(m_bSpanBoxKept), std::end(m_bSpanBoxKept), FALSE);
    std::fill(std::begin(m_bSpanBoxBlank), std::end(m_bSpanBoxBlank), FALSE);
    m_listSpan.DeleteAllItems();
    m_treeLoad.DeleteAllItems();
    for (int i = 0; i < m_pBeam->getSpanNum(); ++i) AddSpanRow(i);
    // The editor shows the last span.
    if (m_pBeam->getSpanNum() > 0) ShowSpanInEditor(*m_pBeam->getSpan(m_pBeam->getSpanNum() - 1));
    BuildTreeFromBeam();
    // ResetSelection drops the case and span node handles taken before the rebuild, since those
    // nodes are gone.
    ResetSelection();
    SetComboBoxText(IDC_CB_CONCRETE, m_pBeam->m_strConLevel);
    SetComboBoxText(IDC_CB_MAIN_GRADE, m_pBeam->m_strMainReinLv);
    SetComboBoxText(IDC_CB_STIRRUP_GRADE, m_pBeam->m_strHoopReinLv);
    m_dCover = m_pBeam->m_ProtectAs;
    m_dSpanFactor = m_pBeam->m_MidModulus;
    m_dSupportFactor = m_pBeam->m_TipModulus;
    m_bCrackCheck = m_pBeam->m_CrackCheck;
    m_dCrackLimit = m_pBeam->m_dCrackLimit;
    m_bDeformCheck = m_pBeam->m_DeformCheck;
    m_bOwnStrength = m_pBeam->m_IntensionCheck;
    m_dStrength = m_pBeam->m_StlIntension;
    m_bSelfWeight = m_pBeam->m_CalBeamWeightCheck;
    m_dDeadFactor = m_pBeam->m_dConLoadScale;
    m_dLiveFactor = m_pBeam->m_dVarLoadScale;
    RedrawPicture();
    UpdateData(FALSE);
    // Nothing is selected after a fill, so every span and load button starts disabled.
    for (CButton* pButton : {&m_btnInsertSpan, &m_btnModifySpan, &m_btnDeleteSpan, &m_btnInsertLoad, &m_btnModifyLoad,
                             &m_btnDeleteItem})
        pButton->EnableWindow(FALSE);
    m_bFilling = FALSE;
}

void CBeamComInputDlg::AddSpanRow(int i) {
    CString strNumber;
    strNumber.Format("%d", i + 1);
    // Row i gets its one-based number, and ShowSpanRow fills the value columns.
    m_listSpan.SetItem(i, 0, strNumber, -1);
    ShowSpanRow(i);
}

void CBeamComInputDlg::ShowSpanRow(int i) {
    const CSteelSpan* pSpan = m_pBeam ? m_pBeam->getSpan(i) : nullptr;
    if (!pSpan) return ShowAssert(1414);
    // The span's own values, as they are: a stored one that no page would take shows in its row.
    m_listSpan.SetItem(i, 1, ftos(pSpan->m_dSpanLen), -1);
    m_listSpan.SetItem(i, 2, ftos(pSpan->m_dSecWidth) + "*" + ftos(pSpan->m_dSecHeight), -1);
}

// A section size as its box holds it: a whole number of the int's range; FALSE for any other.
static BOOL HeldSize(double dSize, int& nSize) {
    // Example: 300.0 gives 300 and TRUE; 300.5, 1e12 and NaN give FALSE and leave nSize as it was.
    if (!(std::fabs(dSize) <= INT_MAX) || dSize != std::trunc(dSize)) return FALSE;
    nSize = static_cast<int>(dSize);
    return TRUE;
}

void CBeamComInputDlg::ShowSpanInEditor(const CSteelSpan& span) {
    // A stored value that the editor would not take shows in the span's row, and the input check
    // names it with its span; its box shows it as stored, or nothing where the box cannot hold it
    // rather than another span's figure, and keeps it until something is typed there.
    m_bSpanBoxBlank[0] = !std::isfinite(span.m_dSpanLen);
    // Only a non-finite length cannot be shown; any finite length goes into the member.
    if (!m_bSpanBoxBlank[0]) m_dEditSpanLen = span.m_dSpanLen;
    // A width or height that is not a whole int leaves its member at the previous value, which the
    // blank flag hides.
    m_bSpanBoxBlank[1] = !HeldSize(span.m_dSecWidth, m_nEditWidth);
    m_bSpanBoxBlank[2] = !HeldSize(span.m_dSecHeight, m_nEditHeight);
    const double values[3] = {span.m_dSpanLen, span.m_dSecWidth, span.m_dSecHeight};
    const char* const keys[3] = {"CContinuousBeam/CContinuousBeam/m_dSpanLen_0", "CContinuousBeam/m_dSecWidth0",
                                 "CContinuousBeam/m_dSecHeight0"};
    for (int nBox = 0; nBox < 3; ++nBox) {
        const STOREDRULE& rule = ContinuousBeamStoredRule(keys[nBox]);
        // A value is taken when it lies within the rule and, for a whole-number rule, is whole;
        // otherwise the box keeps the stored value. Example: a stored width of 25.5 is both blank
        // and kept.
        const BOOL bTaken = values[nBox] >= rule.dLower && values[nBox] <= rule.dUpper &&
                            (rule.nSort != STORED_WHOLE || values[nBox] == std::floor(values[nBox]));
        m_bSpanBoxKept[nBox] = m_bSpanBoxBlank[nBox] || !bTaken;
    }
}

void CBeamComInputDlg::LoadSpanToEditor(int i) {
    const CSteelSpan* pSpan = m_pBeam ? m_pBeam->getSpan(i) : nullptr;
    if (!pSpan) return ShowAssert(1425);
    ShowSpanInEditor(*pSpan);
    UpdateData(FALSE);
    // The entered-value count at this moment is the mark that NoteSpanBoxes compares against when
    // the span is later modified.
    m_nEnteredAtSpanShown = EnteredValueCount();
}

BOOL CBeamComInputDlg::CheckSpanInput(int nIndex, int nSpansAfter, BOOL bModify) {
    // A box the exchange refuses has told so; the span is not made of what the members held before.
    if (!UpdateData(TRUE)) return FALSE;
    // A new span takes what the boxes show: one left empty is none.
    if (!bModify && (m_bSpanBoxBlank[0] || m_bSpanBoxBlank[1] || m_bSpanBoxBlank[2])) {
        AfxMessageBox(SpanProblem(0, 0, 0), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // 修改 keeps the span's own values in the boxes not typed into, which the input check judges: the
    // typed boxes are judged here as if those stood at their least.
    const BOOL bKept[3] = {bModify && m_bSpanBoxKept[0], bModify && m_bSpanBoxKept[1], bModify && m_bSpanBoxKept[2]};
    const BOOL bAnyEmpty = bKept[0] || bKept[1] || bKept[2];
    // Example: modifying a span whose stored length is out of range, while typing only a height,
    // judges the length at kSpanLength.Lower(), so only the height is really checked.
    const double dLength = bKept[0] ? kSpanLength.Lower() : m_dEditSpanLen;
    const int nWidth = bKept[1] ? LeastWidth() : m_nEditWidth;
    const int nHeight = bKept[2] ? LeastHeight() : m_nEditHeight;
    if (LPCTSTR lpszProblem = SpanProblem(dLength, nWidth, nHeight)) {
        AfxMessageBox(lpszProblem, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // Deep members are simply supported or continuous spans: a cantilever is none.
    const BOOL bCantilever = (nIndex == 0 && m_pBeam->m_nLeftSupport == BEAM_END_FREE) ||
                             (nIndex == nSpansAfter - 1 && m_pBeam->m_nRightSupport == BEAM_END_FREE);
    // Any kept box skips the deep-member question, because the typed value may pair with a stored
    // value that was not taken.
    if (!bAnyEmpty && !bCantilever && CContinuousBeam::IsDeepFlexural(m_dEditSpanLen, m_nEditHeight))
        return AfxMessageBox(CString(CContinuousBeam::kDeepSpanWarning) + "\n是否返回修改？", MB_YESNO | MB_ICONQUESTION) !=
               IDYES;
    return TRUE;
}

void CBeamComInputDlg::SelectSpanRow(int i) {
    m_listSpan.SelectItem(i);
    m_listSpan.EnsureVisible(i, FALSE);
}

// Rows from nFrom on get their one-based numbers again after an insert or delete shifts them.
void CBeamComInputDlg::RenumberSpanRows(int nFrom) {
    for (int i = nFrom; i < m_listSpan.GetItemCount(); ++i) {
        CString strNumber;
        strNumber.Format("%d", i + 1);
        m_listSpan.SetItemText(i, 0, strNumber);
    }
}

// The returned span goes straight to the beam's AddSpan or InsertSpan.
static CSteelSpan* NewSpan(double dLength, int nWidth, int nHeight) {
    CSteelSpan* pSpan = new CSteelSpan;
    pSpan->m_dSpanLen = dLength;
    pSpan->m_dSecWidth = nWidth;
    pSpan->m_dSecHeight = nHeight;
    return pSpan;
}

void CBeamComInputDlg::OnAppendSpan() {
    // The input is checked before the count limit, so an invalid span is reported first even at
    // 100 spans.
    if (!m_pBeam || !CheckSpanInput(m_pBeam->getSpanNum(), m_pBeam->getSpanNum() + 1, FALSE)) return;
    const int n = m_pBeam->getSpanNum();
    if (n >= 100) {
        AfxMessageBox("跨数不能超过100！", MB_OK | MB_ICONSTOP);
        return;
    }
    // The beam, the list row and a span node in every case are added in that order so that their
    // indexes agree.
    m_pBeam->AddSpan(NewSpan(m_dEditSpanLen, m_nEditWidth, m_nEditHeight));
    AddSpanRow(n);
    InsertSpanNodes(n);
    // m_nActiveCtrl is reset so that the selection change below does not move to the tree;
    // SelectSpanNode does that explicitly afterwards.
    m_nActiveCtrl = 0;
    SelectSpanRow(n);
    for (CButton* pButton : {&m_btnInsertSpan, &m_btnModifySpan, &m_btnDeleteSpan}) pButton->EnableWindow(TRUE);
    SelectSpanNode(n);
    RedrawPicture();
}

void CBeamComInputDlg::OnInsertSpan() {
    // The new span goes before the selected row; with no row selected, nothing happens.
    const int i = m_listSpan.GetSelectedItem();
    if (!m_pBeam || i < 0 || !CheckSpanInput(i, m_pBeam->getSpanNum() + 1, FALSE)) return;
    if (m_pBeam->getSpanNum() >= 100) {
        AfxMessageBox("跨数不能超过100！", MB_OK | MB_ICONSTOP);
        return;
    }
    m_pBeam->InsertSpan(i, NewSpan(m_dEditSpanLen, m_nEditWidth, m_nEditHeight));
    AddSpanRow(i);
    // The inserted row shifts the later rows down, so they are renumbered from the next one.
    RenumberSpanRows(i + 1);
    InsertSpanNodes(i);
    m_nActiveCtrl = 0;
    // -1 makes the coming selection change reload the editor even though the row index is
    // unchanged.
    m_nCurSpan = -1;
    SelectSpanRow(i);
    SelectSpanNode(i);
    RedrawPicture();
}

void CBeamComInputDlg::OnModifySpan() {
    const int i = m_listSpan.GetSelectedItem();
    // A modify with no row selected is reported and nothing is changed.
    if (i < 0) return ShowAssert(564);
    if (!m_pBeam || !CheckSpanInput(i, m_pBeam->getSpanNum(), TRUE)) return;
    CSteelSpan* pSpan = m_pBeam->getSpan(i);
    if (!pSpan) return ShowAssert(564);
    // A box that still keeps its stored value leaves that field as stored.
    if (!m_bSpanBoxKept[0]) pSpan->m_dSpanLen = m_dEditSpanLen;
    if (!m_bSpanBoxKept[1]) pSpan->m_dSecWidth = m_nEditWidth;
    if (!m_bSpanBoxKept[2]) pSpan->m_dSecHeight = m_nEditHeight;
    // Each box is then noted against the span field it filled since the span was shown.
    NoteSpanBoxes(*pSpan);
    ShowSpanRow(i);
    RedrawPicture();
}

void CBeamComInputDlg::OnDeleteSpan() {
    const int i = m_listSpan.GetSelectedItem();
    if (!m_pBeam || i < 0) return;
    {
        // The engineer deletes the span: a stored value of it that could not be read feeds nothing.
        qelt::host::RecordDeletion deletion;
        m_pBeam->DeleteSpan(i);
    }
    // When the last span is gone, the tree is rebuilt under m_bFilling, so every case remains but
    // without span nodes.
    if (m_pBeam->getSpanNum() == 0) {
        m_listSpan.DeleteAllItems();
        // The beam keeps its load cases: the tree shows each of them, without spans.
        m_bFilling = TRUE;
        BuildTreeFromBeam();
        m_bFilling = FALSE;
        ResetSelection();
        for (CButton* pButton : {&m_btnInsertSpan, &m_btnModifySpan, &m_btnDeleteSpan}) pButton->EnableWindow(FALSE);
    } else {
        m_listSpan.DeleteItem(i);
        RenumberSpanRows(i);
        DeleteSpanNodes(i);
        m_nCurSpan = -1;
        // The row that took the deleted row's place is selected, or the new last row when the last
        // row was deleted.
        SelectSpanRow(i < m_listSpan.GetItemCount() ? i : i - 1);
    }
    RedrawPicture();
}

void CBeamComInputDlg::OnSpanItemChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // Ignored while the list is being rebuilt or selected from the tree.
    if (m_bFilling) return;
    const int i = m_listSpan.GetSelectedItem();
    if (i >= 0 && i != m_nCurSpan) {
        m_nCurSpan = i;
        LoadSpanToEditor(i);
        // When the list was the control last activated, the tree follows to the same span's node
        // under the current case.
        if (m_nActiveCtrl == 2) {
            SelectSpanNode(i);
            m_treeLoad.SetFocus();
        }
    }
    RedrawPicture();
}

void CBeamComInputDlg::OnSpanListFocus(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // The list never keeps the focus; it passes straight to the tree.
    m_treeLoad.SetFocus();
}

LRESULT CBeamComInputDlg::OnListClick(WPARAM wParam, LPARAM) {
    // wParam 1 means a row was hit. A miss drops the span selection and returns to the current
    // case node, or to the first case.
    const BOOL bHit = wParam == 1;
    if (!bHit) {
        m_nCurSpan = -1;
        if (HTREEITEM hCase = m_hCaseNode ? m_hCaseNode : m_treeLoad.GetRootItem()) m_treeLoad.SelectItem(hCase);
        for (CButton* pButton : {&m_btnInsertLoad, &m_btnModifyLoad, &m_btnDeleteItem}) pButton->EnableWindow(FALSE);
        m_treeLoad.SetFocus();
        RedrawPicture();
    }
    for (CButton* pButton : {&m_btnInsertSpan, &m_btnModifySpan, &m_btnDeleteSpan}) pButton->EnableWindow(bHit);
    return 0;
}

LRESULT CBeamComInputDlg::OnCtrlActivated(WPARAM, LPARAM lParam) {
    const HWND hWnd = reinterpret_cast<HWND>(lParam);
    // 1 marks the tree and 2 the span list. UpdateTreeButtons and OnSpanItemChanged make the other
    // control follow only from the control last activated.
    if (hWnd == m_treeLoad.GetSafeHwnd()) m_nActiveCtrl = 1;
    if (hWnd == m_listSpan.GetSafeHwnd()) m_nActiveCtrl = 2;
    return 0;
}

void CBeamComInputDlg::ResetSelection() {
    // The handles are cleared because the nodes they named may be gone. The load buttons stay
    // disabled until a new selection is made.
    m_nCurSpan = -1;
    m_hCaseNode = nullptr;
    m_hSpanNode = nullptr;
    m_nActiveCtrl = 0;
    for (CButton* pButton : {&m_btnInsertLoad, &m_btnModifyLoad, &m_btnDeleteItem})
        if (pButton->GetSafeHwnd()) pButton->EnableWindow(FALSE);
    UpdateData(FALSE);
}

void CBeamComInputDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CCaltPageDlg::OnShowWindow(bShow, nStatus);
    // Showing the page selects the first case node.
    if (HTREEITEM hRoot = m_treeLoad.GetRootItem()) m_treeLoad.SelectItem(hRoot);
}

BOOL CBeamComInputDlg::OnHelpInfo(HELPINFO*) {
    AdsHelp("Qelt", "LXLJS", 0);
    return TRUE;
}

void CBeamComInputDlg::OnExchangeFromControls() { UpdateData(TRUE); }

void CBeamComInputDlg::OnCrackCheck() {
    // A refused exchange leaves the option boxes enabled or disabled as they were.
    if (UpdateData(TRUE)) EnableOptionBoxes();
}

void CBeamComInputDlg::OnOwnStrength() {
    if (UpdateData(TRUE)) EnableOptionBoxes();
}

void CBeamComInputDlg::OnDeformCheck() {
    if (UpdateData(TRUE)) EnableOptionBoxes();
}

void CBeamComInputDlg::OnSupportChange() {
    // The picture follows the end supports only once the exchange succeeds.
    if (UpdateData(TRUE)) RedrawPicture();
}

void CBeamComInputDlg::ShowBoxValue(UINT nID, double dValue) {
    // m_bFilling keeps this write from being taken as typing by the box handlers.
    m_bFilling = TRUE;
    SetEditText(nID, dValue);
    m_bFilling = FALSE;
}

BOOL CBeamComInputDlg::TakeRangedBox(const OptionRange& range) {
    // Returns FALSE while a fill is writing boxes, so a kill-focus caused by filling does nothing.
    if (m_bFilling) return FALSE;
    // What a refusal writes into the box is no value typed.
    m_bFilling = TRUE;
    // TakeRangedValue returns FALSE when it refuses the box, and a refused value never reaches the
    // member.
    const BOOL bTaken = TakeRangedValue(*this, range.nID, this->*(range.pValue), range.Lower(), range.Upper());
    m_bFilling = FALSE;
    return bTaken;
}

void CBeamComInputDlg::TakeTypedFactor(const OptionRange& range) {
    double dTyped = 0;
    // Each keystroke takes the text only when it parses as a number within range; otherwise the
    // member keeps its last value until the box is left.
    if (!m_bFilling && CheckDouble(GetEditText(range.nID), dTyped, range.Upper(), range.Lower()))
        this->*(range.pValue) = dTyped;
}

void CBeamComInputDlg::OnChangeDeadFactor() { TakeTypedFactor(kDeadFactor); }

void CBeamComInputDlg::OnChangeLiveFactor() { TakeTypedFactor(kLiveFactor); }

void CBeamComInputDlg::OnKillfocusDeadFactor() { TakeRangedBox(kDeadFactor); }

void CBeamComInputDlg::OnKillfocusLiveFactor() { TakeRangedBox(kLiveFactor); }

void CBeamComInputDlg::OnKillfocusSpanFactor() { TakeRangedBox(kSpanFactor); }

void CBeamComInputDlg::OnKillfocusStrength() { TakeRangedBox(kStrength); }

void CBeamComInputDlg::OnKillfocusSupportFactor() { TakeRangedBox(kSupportFactor); }

void CBeamComInputDlg::OnKillfocusCover() {
    // Kept so it can be restored when the new cover is too thick.
    const double dOld = m_dCover;
    if (!TakeRangedBox(kCover)) return;
    // Bars at the cover from both faces must stay inside every span's height.
    if (2 * m_dCover < SmallestHeight()) return;
    m_dCover = dOld;
    ShowBoxValue(IDC_CB_COVER, m_dCover);
    AfxMessageBox("保护层厚度太大，请重新输入！");
    // Focus returns to the cover box so that it is corrected before anything else.
    GetDlgItem(IDC_CB_COVER)->SetFocus();
}

void CBeamComInputDlg::OnKillfocusSpanLength() { TakeRangedBox(kSpanLength); }

// Load cases and loads.

void CBeamComInputDlg::ShowLoadKind() {
    const LoadKindInfo& kind = kLoadKinds[m_nLoadKind];
    // The kind's picture in the static beside the selector; the one it showed is released.
    if (CStatic* pPicture = static_cast<CStatic*>(GetDlgItem(IDC_CB_KIND_PICTURE))) {
        CBitmap picture;
        // The old bitmap is deleted only once a new one exists, so a failed picture leaves the
        // previous one showing.
        if (CreateLoadKindPicture(picture, m_nLoadKind)) {
            pPicture->Invalidate();
            pPicture->SetBitmap(static_cast<HBITMAP>(picture));
            m_bmpKind.DeleteObject();
            m_bmpKind.Attach(picture.Detach());
        }
    }
    // Boxes the kind does not use are hidden along with their labels. The others get the kind's
    // label and its remembered value with two decimals, which is also copied into m_dLoadEdit.
    for (int b = 0; b < 4; ++b) {
        const int nSlot = kind.slots[b];
        GetDlgItem(kLoadBoxes[b])->ShowWindow(nSlot >= 0 ? SW_SHOW : SW_HIDE);
        GetDlgItem(kLoadLabels[b])->ShowWindow(nSlot >= 0 ? SW_SHOW : SW_HIDE);
        if (nSlot < 0) continue;
        SetDlgItemText(kLoadLabels[b], kind.labels[b]);
        m_dLoadEdit[b] = m_dLastLoad[nSlot];
        CString strValue;
        strValue.Format("%.2lf", m_dLastLoad[nSlot]);
        SetDlgItemText(kLoadBoxes[b], strValue);
    }
}

void CBeamComInputDlg::ReadLoadValues() {
    // Only numbers within the boxes' range are remembered; the exchange refuses the others. What is
    // remembered is also what the boxes show from now on, so that choosing a span in the tree keeps
    // the values typed for its load.
    const LoadKindInfo& kind = kLoadKinds[m_nLoadKind];
    for (int b = 0; b < 4; ++b) {
        double dValue = 0;
        // A box the kind hides, or whose text is not a number within the limit, keeps its
        // remembered value.
        if (kind.slots[b] >= 0 && CheckDouble(GetEditText(kLoadBoxes[b]), dValue, BEAM_LOAD_LIMIT, -BEAM_LOAD_LIMIT))
            m_dLastLoad[kind.slots[b]] = m_dLoadEdit[b] = dValue;
    }
}

void CBeamComInputDlg::OnLoadBoxKillFocus() { ReadLoadValues(); }

void CBeamComInputDlg::OnSelchangeLoadKind() {
    const int nKind = m_cmbLoadKind.GetCurSel();
    // A selection outside the kinds, such as -1, changes nothing.
    if (nKind < 0 || nKind >= BEAM_LOAD_KINDS) return;
    m_nLoadKind = nKind;
    ShowLoadKind();
    UpdateLoadButtons();
}

void CBeamComInputDlg::UpdateLoadButtons() {
    // Without spans there is nowhere to put a load, so only adding a case stays enabled.
    if (m_listSpan.GetItemCount() == 0) {
        for (CButton* pButton : {&m_btnInsertLoad, &m_btnModifyLoad, &m_btnDeleteItem}) pButton->EnableWindow(FALSE);
        m_btnAddCase.EnableWindow(TRUE);
        return;
    }
    for (CButton* pButton : {&m_btnInsertLoad, &m_btnModifyLoad, &m_btnDeleteItem, &m_btnAddCase})
        pButton->EnableWindow(TRUE);
    // The kind is read from the selector, 0 when nothing is selected.
    m_nLoadKind = std::max(0, m_cmbLoadKind.GetCurSel());
    const HTREEITEM hItem = m_treeLoad.GetSelectedItem();
    const int nCode = hItem ? GetItemCode(hItem) : 0;
    // On a case node, delete is allowed only when another case remains. On a span node, insert is
    // allowed but not modify. On a load, modify is allowed only when the selector shows the load's
    // own kind.
    if (nCode == 0) {
        m_btnInsertLoad.EnableWindow(FALSE);
        m_btnModifyLoad.EnableWindow(FALSE);
        m_btnDeleteItem.EnableWindow(m_treeLoad.GetChildCount(TVI_ROOT) > 1);
    } else if (nCode == 1) {
        m_btnModifyLoad.EnableWindow(FALSE);
    } else {
        m_btnInsertLoad.EnableWindow(FALSE);
        if (nCode - 2 != m_nLoadKind) m_btnModifyLoad.EnableWindow(FALSE);
    }
    UpdateData(FALSE);
}

// Depth decides the code. A root item is a case (0), its child is a span (1), and a grandchild is
// a load whose image gives kind + 2; an unknown image falls back to 1.
int CBeamComInputDlg::GetItemCode(HTREEITEM hItem) const {
    const HTREEITEM hParent = m_treeLoad.GetParentItem(hItem);
    if (!hParent) return 0;
    if (!m_treeLoad.GetParentItem(hParent)) return 1;
    int nImage = 0, nSelected = 0;
    m_treeLoad.GetItemImage(hItem, nImage, nSelected);
    for (int k = 0; k < BEAM_LOAD_KINDS; ++k)
        if (kLoadKinds[k].nImage == nImage) return k + 2;
    return 1;
}

void CBeamComInputDlg::ShowTreeSelection(HTREEITEM hItem) {
    if (!hItem || !m_pBeam) return;
    const int nCode = GetItemCode(hItem);
    // Walks up to the case node whatever was selected.
    HTREEITEM hCase = hItem;
    if (nCode == 1) hCase = m_treeLoad.GetParentItem(hItem);
    if (nCode >= 2) hCase = m_treeLoad.GetParentItem(m_treeLoad.GetParentItem(hItem));
    int nCase = 0;
    // The case number is read back from the label. Moving to another case marks the entered-value
    // count that NoteCaseKind compares against.
    if (std::sscanf(m_treeLoad.GetItemText(hCase), "工况%d", &nCase) == 1) {
        if (nCase - 1 != m_pBeam->GetCurrentCom()) m_nEnteredAtCaseShown = EnteredValueCount();
        m_pBeam->SetCurrentCom(nCase - 1);
    }
    // Cases and spans stop here; a load goes on to fill the boxes.
    if (m_listSpan.GetItemCount() == 0 || nCode < 2) return;
    const int nKind = nCode - 2;
    m_btnInsertLoad.EnableWindow(FALSE);
    m_cmbLoadKind.SetCurSel(nKind);
    // Values the text lacks keep their box's current figure.
    double dValues[4] = {m_dLoadEdit[0], m_dLoadEdit[1], m_dLoadEdit[2], m_dLoadEdit[3]};
    const CString strText = m_treeLoad.GetItemText(hItem);
    // The text holds the figures as they were printed, so a stored load shown as 12.3-2.0 fills
    // the boxes with 12.3 and 2.0. A leading minus sign parses as part of the first value.
    if (nKind == BEAM_LOAD_UNIFORM || nKind == BEAM_LOAD_TRIANGLE)
        std::sscanf(strText, "%lf", &dValues[0]);
    else if (nKind == BEAM_LOAD_PARTIAL)
        std::sscanf(strText, "%lf-%lf-%lf-%lf", &dValues[0], &dValues[1], &dValues[2], &dValues[3]);
    else
        std::sscanf(strText, "%lf-%lf", &dValues[0], &dValues[2]);
    // The load's own values become the kind's remembered ones, so that the boxes show them.
    for (int b = 0; b < 4; ++b) {
        m_dLoadEdit[b] = dValues[b];
        if (kLoadKinds[nKind].slots[b] >= 0) m_dLastLoad[kLoadKinds[nKind].slots[b]] = dValues[b];
    }
    UpdateData(FALSE);
    m_nLoadKind = nKind;
    ShowLoadKind();
    // Marks the entered-value count that NoteLoadBoxes compares against after a modify.
    m_nEnteredAtLoadShown = EnteredValueCount();
}

void CBeamComInputDlg::UpdateTreeButtons(HTREEITEM hItem) {
    // Without spans, the plain button update applies.
    if (m_listSpan.GetItemCount() == 0) return UpdateLoadButtons();
    for (CButton* pButton : {&m_btnInsertLoad, &m_btnModifyLoad, &m_btnDeleteItem, &m_btnAddCase})
        pButton->EnableWindow(TRUE);
    m_nLoadKind = std::max(0, m_cmbLoadKind.GetCurSel());
    const int nCode = hItem ? GetItemCode(hItem) : 0;
    if (nCode == 0) {
        m_btnInsertLoad.EnableWindow(FALSE);
        m_btnModifyLoad.EnableWindow(FALSE);
        // The selected case and span node handles are kept here for SelectSpanNode,
        // RelabelCaseNode and the list click.
        m_hCaseNode = hItem;
        m_hSpanNode = nullptr;
        // One delete button serves both cases and loads, and its caption follows the selected
        // node.
        m_btnDeleteItem.SetWindowText("删除工况");
        m_btnDeleteItem.EnableWindow(m_treeLoad.GetChildCount(TVI_ROOT) > 1);
    } else if (nCode == 1) {
        m_hSpanNode = hItem;
        m_hCaseNode = m_treeLoad.GetParentItem(hItem);
        m_btnModifyLoad.EnableWindow(FALSE);
        m_btnDeleteItem.SetWindowText("删除荷载");
    } else {
        m_hSpanNode = m_treeLoad.GetParentItem(hItem);
        m_hCaseNode = m_treeLoad.GetParentItem(m_hSpanNode);
        m_btnDeleteItem.SetWindowText("删除荷载");
        m_btnInsertLoad.EnableWindow(FALSE);
        if (nCode - 2 != m_nLoadKind) m_btnModifyLoad.EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    // When the tree was last activated, the span list follows the selected span node; otherwise
    // only the picture is redrawn.
    if (m_nActiveCtrl == 1)
        SelectSpanFromNode(m_hSpanNode);
    else
        RedrawPicture();
}

void CBeamComInputDlg::OnTreeSelChanged(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // A refused box stops the new selection from taking effect on the beam.
    if (m_bFilling || !UpdateData(TRUE)) return;
    // The outgoing case's radio is noted before the current case changes.
    NoteCaseKind();
    const HTREEITEM hItem = m_treeLoad.GetSelectedItem();
    ShowTreeSelection(hItem);
    UpdateTreeButtons(hItem);
    if (m_hCaseNode && m_pBeam) {
        // The case's kind as the beam holds it, never as read back from its label.
        const int nCase = CasePosition(m_hCaseNode);
        // A case node beyond the beam's case count shows neither radio.
        m_nCaseKind = nCase < m_pBeam->GetComNum() ? CaseKindChoice(m_pBeam->m_ComStyleArr[nCase]) : -1;
        UpdateData(FALSE);
    }
}

void CBeamComInputDlg::OnTreeSetFocus(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (m_bFilling) return;
    const HTREEITEM hItem = m_treeLoad.GetSelectedItem();
    ShowTreeSelection(hItem);
    UpdateTreeButtons(hItem);
}

void CBeamComInputDlg::SelectSpanFromNode(HTREEITEM hSpanNode) {
    int n = 0;
    // Only a node whose text names a span within the list is followed; any other node clears the
    // span selection.
    if (hSpanNode && std::sscanf(m_treeLoad.GetItemText(hSpanNode), "第%d跨", &n) == 1 && n >= 1 &&
        n <= m_listSpan.GetItemCount()) {
        if (m_nCurSpan != n - 1) {
            m_nCurSpan = n - 1;
            // The row is selected under m_bFilling so that OnSpanItemChanged does not reload it;
            // the editor is loaded explicitly just after.
            m_bFilling = TRUE;
            SelectSpanRow(n - 1);
            m_bFilling = FALSE;
            LoadSpanToEditor(n - 1);
        }
        for (CButton* pButton : {&m_btnInsertSpan, &m_btnModifySpan, &m_btnDeleteSpan}) pButton->EnableWindow(TRUE);
        RedrawPicture();
        return;
    }
    m_bFilling = TRUE;
    // -1 deselects every row.
    m_listSpan.SelectItem(-1);
    m_bFilling = FALSE;
    m_nCurSpan = -1;
    RedrawPicture();
    for (CButton* pButton : {&m_btnInsertSpan, &m_btnModifySpan, &m_btnDeleteSpan}) pButton->EnableWindow(FALSE);
    m_treeLoad.SetFocus();
}

void CBeamComInputDlg::SelectSpanNode(int i) {
    if (i < 0) return ShowAssert(2205);
    // Looks under the current case, or under the first case when none is current.
    HTREEITEM hCase = m_hCaseNode ? m_hCaseNode : m_treeLoad.GetRootItem();
    if (!hCase) return;
    m_treeLoad.Expand(hCase, TVE_EXPAND);
    // A span index past the case's children selects nothing.
    HTREEITEM hSpan = m_treeLoad.GetChildByIndex(hCase, i);
    if (!hSpan) return;
    m_hSpanNode = hSpan;
    m_treeLoad.SelectItem(hSpan);
}

HTREEITEM CBeamComInputDlg::InsertCaseNode(int i, int nSpans) {
    if (i < 0) {
        ShowAssert(1233);
        return nullptr;
    }
    // A case the beam does not hold yet is labelled as having no readable kind.
    const int nKind = m_pBeam && i < m_pBeam->GetComNum() ? m_pBeam->m_ComStyleArr[i] : -1;
    const HTREEITEM hCase = m_treeLoad.InsertItem(CaseText(i, nKind), kCaseImage, kCaseSelectedImage);
    for (int j = 0; j < nSpans; ++j) m_treeLoad.InsertItem(SpanNodeText(j), kSpanImage, kSpanImage, hCase);
    return hCase;
}

void CBeamComInputDlg::RenumberSpanNodes(HTREEITEM hCaseNode, int nFrom) {
    // Numbers follow each node's position among the children, starting at nFrom.
    for (HTREEITEM hSpan = m_treeLoad.GetChildByIndex(hCaseNode, nFrom); hSpan;
         hSpan = m_treeLoad.GetNextSiblingItem(hSpan))
        m_treeLoad.SetItemText(hSpan, SpanNodeText(nFrom++));
}

void CBeamComInputDlg::InsertSpanNodes(int i) {
    // A tree with no case gets the starting dead case so that the span node has a parent.
    if (!m_treeLoad.GetRootItem()) {
        ShowAssert(1323);
        m_treeLoad.InsertItem(CaseText(0, BEAM_CASE_DEAD), kCaseImage, kCaseSelectedImage);
    }
    for (HTREEITEM hCase = m_treeLoad.GetRootItem(); hCase; hCase = m_treeLoad.GetNextSiblingItem(hCase)) {
        const BOOL bEmpty = !m_treeLoad.ItemHasChildren(hCase);
        // The new node goes after child i - 1, first when i is 0, and last when that child is
        // missing.
        const HTREEITEM hAfter = i == 0 ? TVI_FIRST : m_treeLoad.GetChildByIndex(hCase, i - 1);
        m_treeLoad.InsertItem(SpanNodeText(i), kSpanImage, kSpanImage, hCase, hAfter ? hAfter : TVI_LAST);
        RenumberSpanNodes(hCase, i + 1);
        // A case that was empty is expanded to show its first span.
        if (bEmpty) m_treeLoad.Expand(hCase, TVE_EXPAND);
    }
}

void CBeamComInputDlg::DeleteSpanNodes(int i) {
    if (i < 0) return ShowAssert(1377);
    for (HTREEITEM hCase = m_treeLoad.GetRootItem(); hCase; hCase = m_treeLoad.GetNextSiblingItem(hCase)) {
        if (HTREEITEM hSpan = m_treeLoad.GetChildByIndex(hCase, i)) {
            // A deleted node's handle is dropped so that no later call uses it.
            if (hSpan == m_hSpanNode) m_hSpanNode = nullptr;
            m_treeLoad.DeleteItem(hSpan);
        }
        // Later spans move up one and are renumbered from i.
        RenumberSpanNodes(hCase, i);
    }
}

CString CBeamComInputDlg::LoadItemText(int nKind, LPCTSTR lpszFormat) const {
    const double* v = m_dLoadEdit;
    CString strText;
    // Force, moment and trapezoid loads print value and position (boxes 0 and 2), the four-box
    // kind prints all four boxes, and the whole-span kinds print the value alone.
    if (nKind == BEAM_LOAD_UNIFORM || nKind == BEAM_LOAD_TRIANGLE)
        strText.Format(lpszFormat, v[0]);
    else if (nKind == BEAM_LOAD_PARTIAL)
        strText.Format(lpszFormat, v[0], v[1], v[2], v[3]);
    else
        strText.Format(lpszFormat, v[0], v[2]);
    return strText;
}

void CBeamComInputDlg::BuildTreeFromBeam() {
    m_treeLoad.DeleteAllItems();
    if (!m_pBeam) return;
    // A beam without cases is given one dead case, which becomes the current case.
    if (m_pBeam->GetComNum() == 0) {
        m_pBeam->AddComStyle(BEAM_CASE_DEAD);
        m_treeLoad.SelectItem(m_treeLoad.InsertItem(CaseText(0, BEAM_CASE_DEAD), kCaseImage, kCaseSelectedImage));
        m_pBeam->SetCurrentCom(0);
        return;
    }
    const int nSpans = m_pBeam->getSpanNum();
    for (int c = 0; c < m_pBeam->GetComNum(); ++c) {
        // m_nCaseKind ends at the last case's kind, and the beam's current case ends at the last
        // case too.
        m_nCaseKind = CaseKindChoice(m_pBeam->m_ComStyleArr[c]);
        const HTREEITEM hCase = InsertCaseNode(c, nSpans);
        m_treeLoad.Expand(hCase, TVE_EXPAND);
        // GetCurComLoad reads the current case, so the beam is switched to each case before its
        // spans are read.
        m_pBeam->SetCurrentCom(c);
        for (int j = 0; j < nSpans; ++j) {
            const CSteelSpanLoad* pLoads = m_pBeam->getSpan(j)->GetCurComLoad();
            if (!pLoads) continue;
            const HTREEITEM hSpan = m_treeLoad.GetChildByIndex(hCase, j);
            auto add = [&](int nKind, const CString& strText) {
                m_treeLoad.InsertItem(strText, kLoadKinds[nKind].nImage, kLoadKinds[nKind].nImage, hSpan);
            };
            CString strText;
            // Loads are listed kind by kind in ForEachLoad's order, with one decimal.
            // IndexAmongKind needs this order to match the span's arrays.
            for (int k = 0; k < pLoads->m_CenLoadArr.GetSize(); ++k) {
                strText.Format("%.1f-%.1f", pLoads->m_CenLoadArr[k].m_dLoadValue, pLoads->m_CenLoadArr[k].m_dPosA);
                add(BEAM_LOAD_FORCE, strText);
            }
            for (int k = 0; k < pLoads->m_CenMomArr.GetSize(); ++k) {
                strText.Format("%.1f-%.1f", pLoads->m_CenMomArr[k].m_dLoadValue, pLoads->m_CenMomArr[k].m_dPosA);
                add(BEAM_LOAD_MOMENT, strText);
            }
            for (int k = 0; k < pLoads->m_DisLoadArr.GetSize(); ++k) {
                strText.Format("%.1f", pLoads->m_DisLoadArr[k]);
                add(BEAM_LOAD_UNIFORM, strText);
            }
            for (int k = 0; k < pLoads->m_TriLoadArr.GetSize(); ++k) {
                strText.Format("%.1f", pLoads->m_TriLoadArr[k]);
                add(BEAM_LOAD_TRIANGLE, strText);
            }
            for (int k = 0; k < pLoads->m_TraLoadArr.GetSize(); ++k) {
                strText.Format("%.1f-%.1f", pLoads->m_TraLoadArr[k].m_dLoadValue, pLoads->m_TraLoadArr[k].m_dPosA);
                add(BEAM_LOAD_TRAPEZOID, strText);
            }
            for (int k = 0; k < pLoads->m_AnyLoadArr.GetSize(); ++k) {
                const AnyLoad& load = pLoads->m_AnyLoadArr[k];
                strText.Format("%.1f-%.1f-%.1f-%.1f", load.m_dLoadValue1, load.m_dLoadValue2, load.m_dPosA,
                               load.m_dPosC);
                add(BEAM_LOAD_PARTIAL, strText);
            }
            m_treeLoad.Expand(hSpan, TVE_EXPAND);
        }
    }
}

void CBeamComInputDlg::OnAddCase() {
    if (!m_pBeam) return;
    UpdateData(TRUE);
    // The new case takes the next position, which equals the count before adding.
    const int nCase = m_pBeam->GetComNum();
    // A combination of cases is a 32-bit mask.
    if (nCase >= BEAM_MAX_CASES) {
        AfxMessageBox("荷载工况数不能超过32个！", MB_OK | MB_ICONSTOP);
        return;
    }
    // The outgoing case's radio is noted before the new case becomes current. The new case takes
    // the kind the radio shows, and no checked button makes it dead.
    NoteCaseKind();
    m_pBeam->AddComStyle(m_nCaseKind == 1 ? BEAM_CASE_LIVE : BEAM_CASE_DEAD);
    const HTREEITEM hCase = InsertCaseNode(nCase, m_pBeam->getSpanNum());
    m_pBeam->SetCurrentCom(nCase);
    m_nEnteredAtCaseShown = EnteredValueCount();
    m_hCaseNode = hCase;
    m_treeLoad.Expand(hCase, TVE_EXPAND);
    m_treeLoad.SelectItem(hCase);
}

int CBeamComInputDlg::CasePosition(HTREEITEM hCase) const {
    // Counts the root nodes before hCase; a handle that is not among them gives the number of
    // cases.
    int nPosition = 0;
    for (HTREEITEM h = m_treeLoad.GetRootItem(); h && h != hCase; h = m_treeLoad.GetNextSiblingItem(h)) ++nPosition;
    return nPosition;
}

void CBeamComInputDlg::RelabelCaseNode() {
    if (!m_hCaseNode) return;
    // The label uses the node's position while the beam uses its current case. ShowTreeSelection
    // sets the current case from the selected case's label, so both name the node selected. A kind
    // of -1 is written as dead.
    m_treeLoad.SetItemText(m_hCaseNode, CaseText(CasePosition(m_hCaseNode), m_nCaseKind));
    if (m_pBeam) m_pBeam->ModifyComStyle(m_pBeam->GetCurrentCom(), m_nCaseKind == 1 ? BEAM_CASE_LIVE : BEAM_CASE_DEAD);
}

void CBeamComInputDlg::OnDeadCase() {
    // Clicking the already checked button changes nothing.
    if (m_nCaseKind == 0) return;
    m_nCaseKind = 0;
    RelabelCaseNode();
}

void CBeamComInputDlg::OnLiveCase() {
    if (m_nCaseKind == 1) return;
    m_nCaseKind = 1;
    RelabelCaseNode();
}

double CBeamComInputDlg::SelectedSpanLength() const {
    // Read from the list's length column as printed. The result is 0 when no span is selected, so
    // any position beyond 0 then fails.
    return m_nCurSpan >= 0 ? std::atof(m_listSpan.GetItemText(m_nCurSpan, 1)) : 0;
}

BOOL CBeamComInputDlg::CheckLoadValues() {
    // Judged on the current kind's remembered values, which ReadLoadValues has just updated, not
    // on m_dLoadEdit.
    const int* slots = kLoadKinds[m_nLoadKind].slots;
    double v[4];
    for (int b = 0; b < 4; ++b) v[b] = slots[b] >= 0 ? m_dLastLoad[slots[b]] : 0.0;
    for (const LoadRule& rule : LoadRules(m_nLoadKind, v, SelectedSpanLength())) {
        if (!rule.bFails) continue;
        AfxMessageBox(rule.lpszMessage, MB_OK);
        // The first failing rule's box gets the focus, and later rules are not shown.
        GetDlgItem(kLoadBoxes[rule.nBox])->SetFocus();
        return FALSE;
    }
    return TRUE;
}

// Puts the current kind's remembered values into the span's loads of the current case at nIndex
// (appended for -1).
static void PutLoad(CSteelSpan& span, int nKind, int nIndex, const double* v) {
    // nIndex is the position among loads of the same kind. Uniform and triangle loads take only
    // the value, the four-box kind takes all four values, and the rest take value and position.
    switch (nKind) {
    case BEAM_LOAD_UNIFORM:
    case BEAM_LOAD_TRIANGLE:
        if (nIndex < 0) span.AddSpanLoad(nKind, v[0]);
        else span.InsertSpanLoad(nKind, nIndex, v[0]);
        break;
    case BEAM_LOAD_PARTIAL: {
        const AnyLoad load{v[0], v[1], v[2], v[3]};
        if (nIndex < 0) span.AddSpanLoad(nKind, load);
        else span.InsertSpanLoad(nKind, nIndex, load);
        break;
    }
    default: {
        const NormalLoad load{v[0], v[2]};
        if (nIndex < 0) span.AddSpanLoad(nKind, load);
        else span.InsertSpanLoad(nKind, nIndex, load);
    }
    }
}

void CBeamComInputDlg::NoteSpanBoxes(CSteelSpan& span) const {
    ::NoteFieldFromBox(GetDlgItem(IDC_CB_SPAN_LENGTH), &span.m_dSpanLen, m_nEnteredAtSpanShown);
    ::NoteFieldFromBox(GetDlgItem(IDC_CB_SPAN_WIDTH), &span.m_dSecWidth, m_nEnteredAtSpanShown);
    ::NoteFieldFromBox(GetDlgItem(IDC_CB_SPAN_HEIGHT), &span.m_dSecHeight, m_nEnteredAtSpanShown);
}

// The fields of load nIndex of kind nKind, by the load box that fills each (null for a box the kind
// does not use, and for a load that is not there).
static void GetLoadFields(CSteelSpanLoad& loads, int nKind, int nIndex, const void* fields[4]) {
    // All four start null, so a missing load or an index of -1 yields no fields.
    std::fill(fields, fields + 4, nullptr);
    if (nIndex < 0) return;
    switch (nKind) {
    case BEAM_LOAD_UNIFORM:
    case BEAM_LOAD_TRIANGLE: {
        CArray<double, double>& arr = nKind == BEAM_LOAD_UNIFORM ? loads.m_DisLoadArr : loads.m_TriLoadArr;
        if (nIndex < arr.GetSize()) fields[0] = &arr[nIndex];
        break;
    }
    case BEAM_LOAD_PARTIAL:
        if (nIndex < loads.m_AnyLoadArr.GetSize()) {
            AnyLoad& load = loads.m_AnyLoadArr[nIndex];
            fields[0] = &load.m_dLoadValue1;
            fields[1] = &load.m_dLoadValue2;
            fields[2] = &load.m_dPosA;
            fields[3] = &load.m_dPosC;
        }
        break;
    default: {
        // Force, moment and trapezoid loads share the value-and-position record, each kind in its
        // own array.
        CArray<NormalLoad, NormalLoad&>& arr = nKind == BEAM_LOAD_FORCE    ? loads.m_CenLoadArr
                                               : nKind == BEAM_LOAD_MOMENT ? loads.m_CenMomArr
                                                                           : loads.m_TraLoadArr;
        if (nIndex < arr.GetSize()) {
            fields[0] = &arr[nIndex].m_dLoadValue;
            fields[2] = &arr[nIndex].m_dPosA;
        }
    }
    }
}

void CBeamComInputDlg::NoteCaseKind() const {
    const int c = m_pBeam ? m_pBeam->GetCurrentCom() : -1;
    // Only a current case that the beam holds is noted.
    if (c >= 0 && c < m_pBeam->GetComNum())
        ::NoteFieldFromBox(GetDlgItem(IDC_CB_DEAD_CASE), &m_pBeam->m_ComStyleArr[c], m_nEnteredAtCaseShown);
}

void CBeamComInputDlg::NoteLoadBoxes(CSteelSpan& span, int nKind, int nIndex) const {
    CSteelSpanLoad* pLoads = span.GetCurComLoad();
    if (!pLoads) return;
    const void* fields[4];
    GetLoadFields(*pLoads, nKind, nIndex, fields);
    for (int b = 0; b < 4; ++b)
        if (fields[b]) ::NoteFieldFromBox(GetDlgItem(kLoadBoxes[b]), fields[b], m_nEnteredAtLoadShown);
}

void CBeamComInputDlg::InsertLoadItem(HTREEITEM hSpanNode) {
    CString strText;
    const double* v = m_dLoadEdit;
    switch (m_nLoadKind) {
    case BEAM_LOAD_UNIFORM:
    // ftos keeps the typed figures, which ShowTreeSelection parses back when the node is selected.
    case BEAM_LOAD_TRIANGLE: strText = ftos(v[0]); break;
    case BEAM_LOAD_PARTIAL: strText = ftos(v[0]) + "-" + ftos(v[1]) + "-" + ftos(v[2]) + "-" + ftos(v[3]); break;
    default: strText = ftos(v[0]) + "-" + ftos(v[2]);
    }
    const int nImage = kLoadKinds[m_nLoadKind].nImage;
    m_treeLoad.InsertItem(strText, nImage, nImage, hSpanNode);
    m_treeLoad.Expand(hSpanNode, TVE_EXPAND);
}

// The span a span node stands for, from its text "第%d跨"; -1 for none.
static int SpanOfNode(const CTreeCtrlEx& tree, HTREEITEM hSpanNode) {
    int n = 0;
    return hSpanNode && std::sscanf(tree.GetItemText(hSpanNode), "第%d跨", &n) == 1 ? n - 1 : -1;
}

void CBeamComInputDlg::OnInsertLoad() {
    if (!m_pBeam || !UpdateData(TRUE)) return;
    ReadLoadValues();
    const HTREEITEM hSpanNode = m_treeLoad.GetSelectedItem();
    // Only a span node takes a new load.
    if (!hSpanNode || GetItemCode(hSpanNode) != 1) return;
    // m_nCurSpan comes from the node so that SelectedSpanLength judges positions against that
    // span.
    m_nCurSpan = SpanOfNode(m_treeLoad, hSpanNode);
    CSteelSpan* pSpan = m_pBeam->getSpan(m_nCurSpan);
    if (!pSpan || !CheckLoadValues()) return;
    const int* slots = kLoadKinds[m_nLoadKind].slots;
    // Hidden boxes are zeroed so that the stored load carries nothing over from other kinds.
    for (int b = 0; b < 4; ++b) m_dLoadEdit[b] = slots[b] >= 0 ? m_dLastLoad[slots[b]] : 0;
    InsertLoadItem(hSpanNode);
    PutLoad(*pSpan, m_nLoadKind, -1, m_dLoadEdit);
    RedrawPicture();
}

int CBeamComInputDlg::IndexAmongKind(HTREEITEM hItem, int nKind) const {
    int n = 0;
    // Counts earlier siblings of that kind, which gives the load's index in its kind's array when
    // the tree lists loads in array order. Example: after force, uniform, force, a further force
    // item is index 2.
    for (HTREEITEM h = m_treeLoad.GetPrevSiblingItem(hItem); h; h = m_treeLoad.GetPrevSiblingItem(h))
        if (GetItemCode(h) == nKind + 2) ++n;
    return n;
}

void CBeamComInputDlg::OnModifyLoad() {
    if (!m_pBeam || !UpdateData(TRUE)) return;
    ReadLoadValues();
    const HTREEITEM hItem = m_treeLoad.GetSelectedItem();
    if (!hItem || GetItemCode(hItem) < 2) return;
    m_nCurSpan = SpanOfNode(m_treeLoad, m_treeLoad.GetParentItem(hItem));
    CSteelSpan* pSpan = m_pBeam->getSpan(m_nCurSpan);
    if (!pSpan || !CheckLoadValues()) return;
    // The old kind comes from the node's image and the new kind from the selector; the two may
    // differ.
    const int nOldKind = GetItemCode(hItem) - 2;
    const int n = IndexAmongKind(hItem, nOldKind);
    const int* slots = kLoadKinds[m_nLoadKind].slots;
    for (int b = 0; b < 4; ++b) m_dLoadEdit[b] = slots[b] >= 0 ? m_dLastLoad[slots[b]] : 0;
    // The load is replaced in place: an unreadable stored value of it stays refused on the new load's
    // field of the same box, until that box is typed into.
    const void* oldFields[4] = {};
    if (CSteelSpanLoad* pLoads = pSpan->GetCurComLoad()) GetLoadFields(*pLoads, nOldKind, n, oldFields);
    for (int b = 0; b < 4; ++b) qelt::host::NoteFieldMoved(oldFields[b], &m_dLoadEdit[b]);
    pSpan->DelSpanLoad(nOldKind, n);
    // The node still sits among its siblings, so counting earlier siblings of the new kind gives
    // the place where the new load goes.
    const int nIndex = IndexAmongKind(hItem, m_nLoadKind);
    PutLoad(*pSpan, m_nLoadKind, nIndex, m_dLoadEdit);
    const void* newFields[4] = {};
    if (CSteelSpanLoad* pLoads = pSpan->GetCurComLoad()) GetLoadFields(*pLoads, m_nLoadKind, nIndex, newFields);
    for (int b = 0; b < 4; ++b) qelt::host::NoteFieldMoved(&m_dLoadEdit[b], newFields[b]);
    NoteLoadBoxes(*pSpan, m_nLoadKind, nIndex);
    const int nImage = kLoadKinds[m_nLoadKind].nImage;
    m_treeLoad.SetItemImage(hItem, nImage, nImage);
    // A modified node shows two decimals, whereas a tree built from the beam shows one.
    const LPCTSTR lpszFormat = m_nLoadKind == BEAM_LOAD_UNIFORM || m_nLoadKind == BEAM_LOAD_TRIANGLE ? "%.2f"
                               : m_nLoadKind == BEAM_LOAD_PARTIAL ? "%.2f-%.2f-%.2f-%.2f"
                                                                  : "%.2f-%.2f";
    m_treeLoad.SetItemText(hItem, LoadItemText(m_nLoadKind, lpszFormat));
    RedrawPicture();
}

void CBeamComInputDlg::OnDeleteTreeItem() {
    if (!m_pBeam) return;
    const HTREEITEM hItem = m_treeLoad.GetSelectedItem();
    if (!hItem) return;
    // The engineer deletes a case, a span's loads of a case or one load: a stored value of theirs
    // that could not be read feeds nothing.
    qelt::host::RecordDeletion deletion;
    const int nCode = GetItemCode(hItem);
    if (nCode == 0) {
        // The last remaining case is never deleted.
        if (m_treeLoad.GetChildCount(TVI_ROOT) <= 1) return;
        // Removes the beam's current case, which ShowTreeSelection set from the selected node's
        // label.
        m_pBeam->RemoveComStyle(m_pBeam->GetCurrentCom());
        int nPosition = 0;
        for (HTREEITEM h = m_treeLoad.GetRootItem(); h; h = m_treeLoad.GetNextSiblingItem(h)) {
            if (h == hItem) continue;
            // The remaining nodes are relabelled by their new position, with the kind the beam now
            // holds there.
            m_treeLoad.SetItemText(h, CaseText(nPosition, m_pBeam->m_ComStyleArr[nPosition]));
            ++nPosition;
        }
        m_hCaseNode = nullptr;
        m_hSpanNode = nullptr;
        m_treeLoad.DeleteItem(hItem);
    } else if (nCode == 1) {
        CSteelSpan* pSpan = m_pBeam->getSpan(SpanOfNode(m_treeLoad, hItem));
        if (pSpan)
            for (int r = pSpan->m_SpanLoadArr.GetSize() - 1; r >= 0; --r)
                if (pSpan->m_SpanLoadArr[r]->m_nComIndex == m_pBeam->GetCurrentCom()) {
                    delete pSpan->m_SpanLoadArr[r];
                    pSpan->m_SpanLoadArr.RemoveAt(r);
                }
        while (HTREEITEM hChild = m_treeLoad.GetChildItem(hItem)) m_treeLoad.DeleteItem(hChild);
    } else {
        CSteelSpan* pSpan = m_pBeam->getSpan(SpanOfNode(m_treeLoad, m_treeLoad.GetParentItem(hItem)));
        // The load's index among its kind locates it in the span's array.
        if (pSpan) pSpan->DelSpanLoad(nCode - 2, IndexAmongKind(hItem, nCode - 2));
        m_treeLoad.DeleteItem(hItem);
    }
    RedrawPicture();
}
