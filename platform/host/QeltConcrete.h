// CQeltConcrete: concrete strength classes after GB 50010-2002, by grade text ("C15" … "C80").
// Every value is in N/mm² (one unit everywhere) or dimensionless:
// - fcu,k: the number of the grade; fc, ft, fck, ftk and Ec: the code's tables of 4.1.3 to 4.1.5.
// - α1 = 1.0 up to C50 and 0.94 at C80, β1 = 0.8 up to C50 and 0.74 at C80, βc = 1.0 up to C50 and
//   0.8 at C80, linear in fcu,k between; εcu = 0.0033 − (fcu,k − 50)·10⁻⁵, at most 0.0033.
// - ξb (GetEb, steel grade first) = β1 / (1 + fy / (Es·εcu)), with the grade's fy or a design
//   strength of the bars' own (a strength the engineer sets), Es always the grade's.
// - The text forms of α1 and βc have two decimals with a trailing zero dropped, keeping one: "1.0",
//   "0.98", "0.9", "0.97".
// - The least cover c of table 9.2.1 to longitudinal bars, environment class 一 (no page asks the
//   class): slabs, walls and shells 20 mm up to C20 and 15 mm from C25; beams 30 mm and 25 mm.
// A grade text that is not in the table (the match is exact, byte for byte) gives 0 (an empty text for
// the text forms), with a diagnostic; its cover is the one up to C20.
// The class holds nothing: copying it copies nothing.
#pragma once

#include "mfc/base/Array.h"
#include "mfc/base/String.h"
#include "win/WinTypes.h"

class CQeltConcrete {
public:
    CQeltConcrete() = default;
    CQeltConcrete(const CQeltConcrete&) {}
    CQeltConcrete& operator=(const CQeltConcrete&) { return *this; }
    virtual ~CQeltConcrete() = default;

    static double GetFcuk(LPCTSTR lpszGrade);
    static double GetFc(LPCTSTR lpszGrade);
    static double GetFt(LPCTSTR lpszGrade);
    static double GetFck(LPCTSTR lpszGrade);
    static double GetFtk(LPCTSTR lpszGrade);
    static double GetEc(LPCTSTR lpszGrade);
    static double GetAlpha1(LPCTSTR lpszGrade);
    static double GetBeta1(LPCTSTR lpszGrade);
    static double GetBetac(LPCTSTR lpszGrade);
    static double GetEcu(LPCTSTR lpszGrade);
    static double GetEb(LPCTSTR lpszSteelGrade, LPCTSTR lpszConcreteGrade);
    static double GetEb(LPCTSTR lpszSteelGrade, LPCTSTR lpszConcreteGrade, double dFy);
    static CString GetAlpha1Str(LPCTSTR lpszGrade);
    // 9.5.1's least ratio of a flexural member's tension steel, max(0.2 %, 45·ft/fy %), as a ratio
    // (0.002 and up), for ft of the concrete and fy of the bars (their own strength where a page
    // gives one), in N/mm².
    static double GetFlexMinRatio(double dFt, double dFy);
    // Table 9.2.1's least cover c (mm) of a slab's bars (bSlab) or a beam's.
    static double GetBarCover(LPCTSTR lpszGrade, BOOL bSlab);
    // The as (mm) of a row of bars of dDia (mm): the typed as, or more where the bars need it to keep
    // 9.2.1's cover c ≥ d, the table's c and the member's own given c (0 where it has none):
    // max(d, c) + d/2.
    static double GetBarsAs(double dTypedAs, double dDia, LPCTSTR lpszGrade, BOOL bSlab, double dGivenCover = 0);
    // The cover c (mm) of bars of dDia at dAsUsed, the as they lie at (GetBarsAs): where the typed as
    // held, the given c held to 9.2.1's floor, max(c, table's c, d); where it was raised, as − d/2.
    static double GetBarsCover(double dTypedAs, double dAsUsed, double dDia, LPCTSTR lpszGrade, BOOL bSlab,
                               double dGivenCover);
    static CString GetBetacStr(LPCTSTR lpszGrade);

    // Replaces the list's contents with the grades in display order, "C15" to "C80".
    static void GetConcreteGradeString(CStringArray& arrGrades);
};
