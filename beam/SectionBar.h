// CSectionBar: the longitudinal bars of a rectangular beam section under a sagging and a hogging
// design moment: the required bottom and top areas (single or double reinforcement, minimum ratio)
// and the bar schemes that supply each within 25 % above it, one row of bars tried before two.
//
// Bars fit their section: a first row keeps 9.2.1's cover at the section's as (as − d/2 ≥ d and
// ≥ c), the bars of a row keep 10.2.1's clear spacing (top max(1.5d, 30), bottom max(d, 25)) with
// the outer bars' centres as from the sides, and a second row lies max(25, d) clear below the first
// with the two rows' centroid no more than kSecondRowOffset in from the first row's. Where no scheme
// fits at the typed as, a face is designed at the least as that bars of a larger diameter need (its
// h0 that much smaller), which the design keeps. Where the schemes within 25 % above each face's
// area find no arrangement in which both faces fit, each face takes the least bars above its area
// (the next count of each diameter), the as of a face raised wherever its bars need it; where that
// still finds none (the faces' as raised together overshoot what one face needs while the other
// still lacks bars), every pair of the faces' as is tried. Where all of that fails because the
// tension bars a moment needs exceed every scheme its face's lists hold, the same searches run again
// with that face taking, of all its schemes (a second row anywhere below the first, h0 from the
// bars' real centroid), the one that carries the moment with the least compression bars (x between
// 2a′ and ξb h0). Last, where that still finds none (the compression bars the trade asks for sit
// kSecondRowOffset in where their real second row lies nearer), every pair of the faces' schemes is
// weighed by the moments it carries with both faces' real centroids: a section is refused only
// where no bars fit. Every arrangement's first schemes are checked as they lie (both faces' real
// centroids, x within ξb h0, 7.2.5 where x < 2a′) before a search accepts it.
#pragma once

#include "beam/SectionDesign.h"
#include "bending/SectionRules.h"
#include "mfc/base/String.h"
#include "win/WinTypes.h"

#include <vector>

class CSectionBar {
public:
    // h and b in mm (whole millimetres); the main bars' strength is dOwnStrength when bOwnStrength
    // is set, else the steel grade's. The grade's values are those DesignGrade names.
    CSectionBar(int h, int b, LPCTSTR lpszConcrete, LPCTSTR lpszSteel, double dAs, int bOwnStrength,
                double dOwnStrength);
    // The gross area b·h (mm²) that 9.5.1's least ratio applies to, b·h of the section designed
    // unless set: a support's bars run into both spans that meet there, the larger of them.
    void SetMinimumSection(double dArea) { m_dMinimumSection = dArea; }

    // Required tension As and compression As′ (mm²) for a moment magnitude M in N·mm, both faces at
    // the typed as; bTensionOneRow and bCompressionOneRow: one row of bars on that side (two rows
    // move the centroid kSecondRowOffset in).
    void CalcAs(double M, BOOL bTensionOneRow, BOOL bCompressionOneRow, double& dAs, double& dAsPrime) const;
    // Fills the design for M1 (kN·m, sagging when ≥ 0) and M2 (kN·m, hogging when ≤ 0), trying one
    // row at the bottom and top, then two at the bottom, two at the top, two at both; where none
    // fits, at the next as a larger bar needs on the face without a scheme.
    void DesignBothSigns(SectionDesign& design, double M1, double M2);
    // The same for the rows chosen: one row (TRUE) or two at the bottom and at the top.
    void DesignWithRows(SectionDesign& design, double M1, double M2, BOOL bBottomOneRow, BOOL bTopOneRow);

    // Bars of diameter d (mm) that fit in one row with their centres as from the sides, at most 6
    // (5 in a section narrower than 300, 4 of 16 mm and less).
    int BarsPerRow(int d, BOOL bTop, double as) const;
    // Whether a scheme's rows fit the section at a face's as: its first row's cover and both rows'
    // clear spacings.
    BOOL RowsFit(const CBarScheme& scheme, BOOL bTop, double as) const;
    // RowsFit, and a second row close enough below the first (centroid within kSecondRowOffset).
    BOOL SchemeFits(const CBarScheme& scheme, BOOL bTop, double as) const;
    // A face's bars as they lie: tension bars of area A (mm²) with their centroid c (mm) from the
    // tension face over compression bars A′ at c′. x from both (7.2.1-2), the limit ξb h0 it is held
    // to, and the moment they carry (N·mm; 7.2.1, 7.2.5 where x < 2a′, the tension bars alone where
    // that carries more; 0 where x passes ξb h0).
    struct FaceCapacity {
        double x, xLimit, Mu;
    };
    FaceCapacity CheckFace(double A, double c, double APrime, double cPrime) const;
    // One-row schemes for As at a face's as; the result code.
    int ListSingleRow(BOOL bTop, double As, double as, PtrVectorList<CBarScheme*>& list) const;
    // Two-row schemes for As of every diameter pair at a face's as; the result code.
    int ListTwoRows(BOOL bTop, double As, double as, PtrVectorList<CBarScheme*>& list) const;

private:
    void InitMaterial();
    void SetMoments(double M1, double M2);
    // pbCompressionNeeded, unless null: whether M needs compression bars by calculation.
    void CalcAsAt(double M, double asTension, BOOL bTensionOneRow, double asCompression, BOOL bCompressionOneRow,
                  double& dAs, double& dAsPrime, BOOL* pbCompressionNeeded = nullptr) const;
    // 9.5.1's least area of a face (mm²).
    double MinimumArea() const;
    // Every scheme a face holds at its as in one row or in two (the counts the lists take); the
    // second row anywhere below the first with bAnyOffset, else within kSecondRowOffset.
    void FaceSchemes(BOOL bTop, BOOL bOneRow, double as, BOOL bAnyOffset, std::vector<CBarScheme>& schemes) const;
    // Where the tension area dAs that M needs exceeds every scheme of its face's lists: the scheme
    // of the face (a second row anywhere below the first, h0 from the real centroid) that carries M
    // with the least compression bars (7.2.1, 2a′ ≤ x ≤ ξb h0; 7.2.5): tension, dAs and dAsPrime
    // replaced, bCompressionNeeded set where compression bars are needed by calculation. FALSE,
    // nothing changed, where the lists hold bars for dAs or no scheme carries M.
    BOOL TradeForCompression(double M, BOOL bTensionTop, BOOL bTensionOneRow, BOOL bCompressionOneRow, double& dAs,
                             double& dAsPrime, BOOL& bCompressionNeeded, CBarScheme& tension) const;
    // A face's list: the traded scheme alone, else the schemes for As at the face's as.
    int ListFace(BOOL bTop, BOOL bOneRow, double As, const CBarScheme* pTraded, PtrVectorList<CBarScheme*>& list) const;
    // n bars of d in one row at clear spacing 10.2.1's, centres as from the sides.
    BOOL RowFits(int n, int d, BOOL bTop, double as) const;
    int EnumSchemes(BOOL bTop, double As, double as, int i, int j, PtrVectorList<CBarScheme*>& list) const;
    BOOL FillDesign(SectionDesign& design, double dBottom, double dTop, BOOL bBottomOneRow, BOOL bTopOneRow,
                    const CBarScheme* pBottomTraded, const CBarScheme* pTopTraded) const;
    BOOL DesignTwoMoments(SectionDesign& design, BOOL bBottomOneRow, BOOL bTopOneRow) const;
    // The sagging and the hogging moment (N·mm), each named by the face its tension bars lie in.
    void FaceMoments(double& dSagging, double& dHogging) const;
    // The faces' first schemes checked as they lie, with both faces' real centroids (7.2.1, x ≤ ξb
    // h0; 7.2.5): where a moment's x passes ξb h0, the compression face's area is raised to the bars
    // that hold it; where no compression bars let the tension bars reach the moment, the tension
    // face's area is raised; each such face's list is redone. FALSE where a face's lists run out.
    BOOL HoldBarsAsTheyLie(SectionDesign& design, BOOL bBottomOneRow, BOOL bTopOneRow) const;
    // Tries the row arrangements in turn at the faces' as, raising the as of a face without a
    // scheme until one fits or no larger bar is left; then once more with the least bars above
    // each area (m_bLeastAbove), and over every pair of the faces' as; last, where all of those
    // fail, both again with a tension face beyond its schemes traded for compression bars, and
    // where that fails too, every pair of the faces' schemes weighed by what it carries.
    void DesignRows(SectionDesign& design, const BOOL (*rows)[2], int nRows);
    // One search of DesignRows; FALSE when no arrangement fits both faces.
    BOOL SearchRows(SectionDesign& design, const BOOL (*rows)[2], int nRows);
    // The last search of DesignRows: every pair of the faces' as (the typed one and each that a
    // larger bar needs, each face on its own) in every arrangement, the one whose first schemes
    // give the least steel; FALSE, the design untouched, when none fits both faces.
    BOOL SearchAsPairs(SectionDesign& design, const BOOL (*rows)[2], int nRows);
    // The last search of DesignRows: every scheme of each face in the arrangements given (its as
    // the least its first row needs, a second row anywhere below the first), the pair of least
    // area that carries both moments with the bars' real centroids (CarriedMoment) and holds
    // 9.5.1's least area on each face and 0.3 of a moment's tension bars on its compression face;
    // FALSE, the design untouched, when no pair does.
    BOOL SearchCarriedPairs(SectionDesign& design, const BOOL (*rows)[2], int nRows) const;
    // Every scheme of a face in one row (bOneRow) or two, each at the as its first row needs.
    void PlacedSchemes(BOOL bTop, BOOL bOneRow, std::vector<CBarScheme>& schemes, std::vector<double>& as) const;
    // The moment (N·mm) that tension bars of area A with their centroid c from the tension face
    // carry over compression bars of A′ at c′ (7.2.1, x ≤ ξb h0 with the bars as placed; 7.2.5
    // where x < 2a′; the compression bars left out where that carries more); 0 where x exceeds
    // ξb h0 either way.
    double CarriedMoment(double A, double c, double APrime, double cPrime) const;
    // The least compression area (mm²) at c′ that lets tension bars A at c carry M; a negative
    // value where none does.
    double CompressionNeeded(double M, double A, double c, double cPrime) const;
    // The next as above dAs that a bar of the table needs; FALSE when none does.
    BOOL RaiseAs(double& dAs) const;

    int m_h, m_b;
    CString m_strConcrete, m_strSteel;
    int m_bOwnStrength;
    double m_dOwnStrength;
    double m_as;         // the typed as (mm)
    BOOL m_bLeastAbove;  // each count of bars that lies within 25 % above its area, or the next above
    BOOL m_bMoreCompression;  // a tension face beyond its lists trades for compression bars
    double m_asBot, m_asTop;  // the as each face is designed at (mm)
    double m_dMinimumSection;  // b·h for the least ratio (mm²)
    qelt::bending::Materials m_materials;  // f′y never above the bars' own fy
    double m_dB, m_dH;
    BOOL m_bFirstSagging, m_bSecondHogging;
    double m_M1, m_M2;   // magnitudes, N·mm
};
