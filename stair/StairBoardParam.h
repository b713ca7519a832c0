// CStairBoardParam: the plate stair ("C:BSHLTJS"): one inclined slab spanning between two stair
// beams, with or without landings (types A to E). It holds the input of the pages, the results of
// the calculation, the bar-scheme options and the six chosen bars, and writes both reports and the
// list entry.
//
// Lengths are in mm and surface loads in kN/m² between calculations; the calculation works in m,
// kN and kN/m² on copies. The class has no run-time class record of its own: its stored keys begin
// with the host base's "CVuskParam/".
#pragma once

#include "host/VuskParam.h"
#include "host/WndSlide.h"
#include "mfc/gdi/GdiObjects.h"
#include "mfc/base/Geometry.h"
#include "mfc/base/String.h"
#include "stair/StairLimitField.h"
#include "stair/StairSlabCase.h"

class CParamExchange;

// Stair types by their landings.
enum {
    STAIR_KIND_A = 1,  // no landing
    STAIR_KIND_B = 2,  // no landing, no lower stair beam
    STAIR_KIND_C = 3,  // lower landing L2
    STAIR_KIND_D = 4,  // upper landing L3
    STAIR_KIND_E = 5   // both landings
};

// The bar schemes offered for one bar, in the order they were found.
struct StairBarOptionList {
    enum { MaxCount = 50 };
    int nCount = 0;
    int aDiaSpace[MaxCount][2] = {};  // diameter, spacing (mm)
    double aArea[MaxCount] = {};      // area over the strip width (mm²)
};

// The names of the stair types on the pages, type 1 to 5.
extern const char* const g_szStairKindNames[5];
// The slide of a type ("BOARDSTAIRA_X" …); nKind outside 1 to 5 gives type A's.
CString StairBoardSlideName(int nKind, LPCTSTR lpszSuffix, BOOL bMirror = FALSE);
// The slide library of the stairs.
CString StairSlideLibrary();
// A double cut to an int toward zero; 0 for a value that is not finite or lies beyond the int range.
int StairTruncate(double dValue);
// The least area of the distribution bar (bar 4, mm² per metre) under main bars of dMainArea (mm² per
// metre) in a slab dT thick (mm): 15 % of the main bars and 0.15 % of the section (GB 50010-2002
// 10.1.8).
double StairDistributionNeed(double dMainArea, double dT);
// The distribution bar for that need: the least area of d6 to d12 spaced 250 mm or closer.
void StairDistributionBar(double dNeed, int& nDia, int& nSpace);

// The calculated span of a type in its parts (m): the upper landing a3, the flight Lf and the lower
// landing a2.
struct StairBoardSpan {
    double a3 = 0, Lf = 0, a2 = 0;
    double L0() const { return a3 + Lf + a2; }
};
// The span of type nKind from its lengths (m) and number of steps; type B's flight ends one tread short
// of L1 on its landing beam.
StairBoardSpan StairBoardSpanOf(int nKind, double L1, double L2, double L3, double b1, double b2, int nSteps);

class CStairBoardParam;

using StairBoardLimitField = StairLimitField<CStairBoardParam>;
extern const StairBoardLimitField g_StairBoardLimits[8];

class CStairBoardParam : public CVuskParam {
public:
    CStairBoardParam();
    ~CStairBoardParam() override;

    BOOL ReadParam(const CString& strPrefix) override;
    BOOL WriteParam(const CString& strPrefix) override;
    int Calculate() override;
    int BuildWordS() override;
    int BuildWordC() override;
    void GetListData() override;
    void InitDefaultParam() override;
    BOOL OnHelpInfo(HELPINFO* pHelpInfo) override;

    // The calculation; with a report it also writes the process lines. FALSE when the flight is
    // over-reinforced (ξ > ξb) or no bar scheme reaches its area: it then has no bars.
    int CalStairBoard(CWordObject* pReport);
    // Required bar area (mm²) for M (kN·m), strengths in kN/m², lengths in m, at least ρmin·b·h;
    // sets m_bOverReinforced (and gives 0) when ξ > ξb.
    double CalBarArea(double dM, double dFy, double dAlpha1Fc, double dFt, double dH, double dH0, double dB,
                      CWordObject* pReport);
    // Fills m_Options1 (nList 1) or m_Options23 for the required area dA (mm²) over dW (mm) with bars
    // of the grade up to nMaxDia (mm); FALSE when none of them reaches dA at the closest spacing, 70 mm.
    BOOL MakeBarOptions(int nList, double dA, double dW, int nMaxDia);
    // The as (mm) that bars of nDia need to keep their cover (GB 50010-2002 9.2.1, a slab in
    // environment class 一: max(d, the table's c, c) + d/2); the largest bar of the grade that keeps it
    // at dAs (0 when none does).
    double NeededAs(int nDia) const;
    int FittingDia(double dAs) const;
    // Whether bars of the grade give dA (mm² per metre) at the closest spacing, 70 mm, but none of them
    // keeps its cover and leaves the flight an h0 of 1 mm.
    BOOL IsCoverTooThick(double dA) const;
    // Whether bar nBar (1, 2, 3, 5, 6) of the type needs a larger as than its face is designed at
    // (bars chosen on the result page); whether any does.
    BOOL IsBarOffCover(int nBar) const;
    BOOL HasBarsOffCover() const;

    // The serviceability checks with bar 1; 1 passes.
    int CalCrackWidth(CWordObject* pReport);
    int CalFlexibility(CWordObject* pReport);
    // The slab case of the serviceability checks with bar 1.
    StairSlabCase GetSlabCase() const;

    void WriteFullReport(CWordObject* pReport);
    void WriteShortReport(CWordObject* pReport);
    void WritePicture(CWordObject* pReport);

    // Whether every limit field lies within its range (framework/StoredRule.h); stored values beyond
    // them are neither calculated nor reported.
    BOOL LimitsHold() const;

    // The landings the type has (mm): the lower L2 of types C and E, the upper L3 of types D and E; 0
    // for one it lacks. M_LR and M_LL keep what the engineer typed whatever the type, so that a type
    // chosen later finds it; the calculation, the reports and the drawing take these.
    double LowerLanding() const;
    double UpperLanding() const;
    // Bar nBar (1 to 6) as the reports write it ("未选定" without a diameter or a spacing); its
    // provided area (mm² per metre).
    CString BarText(int nBar, BOOL bShortSupport = FALSE) const;
    double BarArea(int nBar) const;
    // Whether bar nBar of the type provides less than its required area: bars 1 and 5 carry the span's
    // As, bars 2, 3 and 6 the supports' As', bar 4 the distribution bars' least area under bar 1. A
    // bar the type lacks is never short.
    BOOL IsBarShort(int nBar) const;
    // Whether any bar of the type is short.
    BOOL HasShortBars() const;

    int m_bOverReinforced;
    int m_bNoBars;  // the last calculation found no bar scheme for As1 or As23
    // The as (mm) the bars are designed at, [0] the span's (bars 1 and 5), [1] the supports' (bars 2, 3
    // and 6): the typed as, or the larger one that the bar of m_nBarsAsDia (mm, 0 for the typed as)
    // needs to keep its cover.
    double m_dBarsAs[2];
    int m_nBarsAsDia[2];
    int M_STAIR_KIND;
    int M_N;
    double M_P;
    double M_PM;
    double M_PF;
    double M_LN;
    double M_LL;
    double M_LR;
    double M_B;
    double M_H;
    double M_T;
    double M_AS;
    double m_dMmax;
    double m_dAs1;
    double m_dFc;
    double m_dAlpha1Fc;
    double m_dFt;
    double m_dFy;
    StairBarOptionList m_Options1;
    int M_BUILDING;
    double M_FB1;
    double M_FB2;
    double M_DSACLE;
    double m_dAs23;
    StairBarOptionList m_Options23;
    CString m_strText;
    CString M_STRCONCRETE;
    CString M_STRSTEEL;
    CWndSlide m_wndSlide;
    CRect m_rcSlide;
    int m_nBarDia[6];
    int m_nBarSpace[6];
    CString m_strScheme1;
    CString m_strScheme23;
    int m_bSchemeChanged;
    CBitmap m_bmpPicture;
    double m_dRg;
    double m_dRq;
    double m_dWq;
    double m_dC;
    double m_dCrackWidth;
    double m_dFlexibilityLim1;
    double m_dFlexibilityLim2;
    double m_dFlexibilityLim3;
    CString m_strSteelStypeVor;
    int m_bIsCalRAL;
    double m_dFtk;
    double m_dEc;
    double m_dGk;
    double m_dL0;
    double m_dEs5;

private:
    // Whether the last calculation leaves anything to report.
    BOOL HasResults() const;
    void ExchangeParams(CParamExchange& px);
    void WriteRow(CWordObject* pReport, LPCTSTR lpszText, int nColor = 0);
    // Formats a row into m_strText and writes it.
    void WriteFormat(CWordObject* pReport, LPCTSTR lpszFormat, ...);
    void WriteBarBlocks(CWordObject* pReport, BOOL bShort);
    void ChooseFirstBars();
    // Raises a face's as to the least one that a thicker bar of the grade able to give dA (mm² per
    // metre) needs; FALSE when there is none (or it leaves no h0).
    BOOL RaiseBarsAs(int nFace, double dA);
    // The area (mm² per metre) a face (0 the span's bars, 1 the supports') needs with its bars at dAs
    // (mm); sets m_bOverReinforced as CalBarArea does (clears it where the span's area serves).
    double FaceArea(int nFace, double dAs);
    // Where raising the as ends over-reinforced or without bars: every bar of the grade at every
    // spacing from 200 mm down to 70 mm, each at its own as (the typed one, or the larger one its
    // cover needs), and of those that carry the face's moment the least steel, which heads the face's
    // options. FALSE, leaving the face as it was, where none carries it.
    BOOL TakeLeastSteel(int nFace);
    // The lines that tell a face's as raised for its bars' cover; none where the typed as holds.
    void WriteRaisedAs(CWordObject* pReport, int nFace);
};
