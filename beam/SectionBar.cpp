// Required areas and bar schemes of a rectangular beam section.
#include "beam/SectionBar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "beam/DesignGrade.h"
#include "host/FlexuralMaterials.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

namespace {

double BarArea(int d) { return M_PI * d * d / 4; }

// 10.2.1's least clear spacing (mm) between bars of d in a row: max(1.5d, 30) for top bars,
// max(d, 25) for bottom bars; between rows max(d, 25).
double ClearSpacing(int d, BOOL bTop) { return bTop ? std::max(1.5 * d, 30.0) : std::max<double>(d, 25); }

// The least as (mm) of a first row of bars of d, keeping 9.2.1's cover of a beam.
double BarsAs(int d, LPCTSTR lpszConcrete) { return CQeltConcrete::GetBarsAs(0, d, lpszConcrete, FALSE); }

}  // namespace

CSectionBar::CSectionBar(int h, int b, LPCTSTR lpszConcrete, LPCTSTR lpszSteel, double dAs,
                         int bOwnStrength, double dOwnStrength)
    : m_h(h),
      m_b(b),
      m_strConcrete(lpszConcrete),
      m_strSteel(DesignGrade(lpszSteel)),
      m_bOwnStrength(bOwnStrength),
      m_dOwnStrength(dOwnStrength),
      m_as(dAs),
      m_bLeastAbove(FALSE),
      m_bMoreCompression(FALSE),
      m_asBot(dAs),
      m_asTop(dAs),
      m_dMinimumSection(static_cast<double>(b) * h),
      m_dB(0),
      m_dH(0),
      m_bFirstSagging(TRUE),
      m_bSecondHogging(TRUE),
      m_M1(0),
      m_M2(0) {
    InitMaterial();
}

void CSectionBar::InitMaterial() {
    m_dB = m_b;
    m_dH = m_h;
    m_materials = FlexuralMaterials(m_strConcrete, m_strSteel, m_strSteel, m_bOwnStrength ? m_dOwnStrength : 0.0);
}

double CSectionBar::MinimumArea() const {
    // 45 ft/fy with the bars' own strength where it lies below the grade's.
    const double fyMinimum = std::min(m_materials.fy, CQeltSteelBar::GetFy(m_strSteel));
    return CQeltConcrete::GetFlexMinRatio(CQeltConcrete::GetFt(m_strConcrete), fyMinimum) * m_dMinimumSection;
}

void CSectionBar::CalcAs(double M, BOOL bTensionOneRow, BOOL bCompressionOneRow, double& dAs,
                         double& dAsPrime) const {
    CalcAsAt(M, m_as, bTensionOneRow, m_as, bCompressionOneRow, dAs, dAsPrime);
}

void CSectionBar::CalcAsAt(double M, double asTension, BOOL bTensionOneRow, double asCompression,
                           BOOL bCompressionOneRow, double& dAs, double& dAsPrime, BOOL* pbCompressionNeeded) const {
    const double h0 = m_dH - asTension - (bTensionOneRow ? 0 : kSecondRowOffset);
    const double asPrime = asCompression + (bCompressionOneRow ? 0 : kSecondRowOffset);
    const qelt::bending::Design design = qelt::bending::DesignDouble(M, {m_dB, h0, asPrime}, m_materials);
    const double AsMin = MinimumArea();
    const BOOL bSingle = design.rule == qelt::bending::Rule::Single;
    if (pbCompressionNeeded) *pbCompressionNeeded = !bSingle;
    dAs = bSingle ? std::max(design.As, AsMin) : design.As;
    dAsPrime = std::max({design.AsPrime, 0.3 * dAs, AsMin});
}

BOOL CSectionBar::RowFits(int n, int d, BOOL bTop, double as) const {
    return n >= 1 && 2 * as + (n - 1) * (d + ClearSpacing(d, bTop)) <= m_dB + 1e-9;
}

int CSectionBar::BarsPerRow(int d, BOOL bTop, double as) const {
    int n = static_cast<int>(std::floor((m_dB - 2 * as) / (d + ClearSpacing(d, bTop)) + 1e-9)) + 1;
    n = std::min(n, m_dB >= 300 ? 6 : 5);
    if (d <= 16) n = std::min(n, 4);
    return RowFits(n, d, bTop, as) ? n : 0;
}

BOOL CSectionBar::RowsFit(const CBarScheme& scheme, BOOL bTop, double as) const {
    if (scheme.m_nDiaOne < 0 || scheme.m_nDiaOne >= 12 || scheme.m_nDiaTwo < 0 || scheme.m_nDiaTwo >= 12) return FALSE;
    const int d1 = g_BarDiameters[scheme.m_nDiaOne], d2 = g_BarDiameters[scheme.m_nDiaTwo];
    if (BarsAs(d1, m_strConcrete) > as + 1e-9 || !RowFits(scheme.m_nNumOne, d1, bTop, as)) return FALSE;
    return scheme.m_nNumTwo <= 0 || RowFits(scheme.m_nNumTwo, d2, bTop, as);
}

BOOL CSectionBar::SchemeFits(const CBarScheme& scheme, BOOL bTop, double as) const {
    return RowsFit(scheme, bTop, as) && scheme.GetCentroidOffset() <= kSecondRowOffset + 1e-9;
}

int CSectionBar::ListSingleRow(BOOL bTop, double As, double as, PtrVectorList<CBarScheme*>& list) const {
    int nCode = SECTION_TOO_SMALL;
    for (int i = 0; i < 12; ++i) {
        const int d = g_BarDiameters[i];
        if (BarsAs(d, m_strConcrete) > as + 1e-9) continue;
        const double a1 = BarArea(d);
        const int n = BarsPerRow(d, bTop, as);
        if (n * a1 < As) continue;
        nCode = SECTION_NO_SCHEME;
        const int kMax = static_cast<int>(std::floor(1.25 * As / a1));
        int nUpper = std::min(n, kMax);
        if (kMax < 2 && list.GetCount() == 0) nUpper = std::min(n, 2);
        const int kMin = std::max(static_cast<int>(std::floor(As / a1)) + 1, 2);
        if (m_bLeastAbove && kMin > nUpper) nUpper = std::min(n, kMin);
        for (int k = kMin; k <= nUpper; ++k) list.Add(new CBarScheme{i, 0, k, 0});
    }
    return list.GetCount() > 0 ? SECTION_ONE_ROW : nCode;
}

int CSectionBar::EnumSchemes(BOOL bTop, double As, double as, int i, int j, PtrVectorList<CBarScheme*>& list) const {
    const int d1 = g_BarDiameters[i];
    const int d2 = g_BarDiameters[j];
    if (BarsAs(d1, m_strConcrete) > as + 1e-9) return SECTION_TOO_SMALL;
    const double a1 = CQeltSteelBar::GetSteelBarArea(d1, 1);
    const double a2 = CQeltSteelBar::GetSteelBarArea(d2, 1);
    const int n1 = BarsPerRow(d1, bTop, as);
    const int n2 = BarsPerRow(d2, bTop, as);
    if (n1 * a1 + n2 * a2 < As) return SECTION_TOO_SMALL;
    const int nUpper1 = m_bLeastAbove ? n1 : std::min(n1, static_cast<int>(std::floor(1.25 * As / a1)));
    if (nUpper1 < 2) return SECTION_NO_SCHEME;
    for (int k1 = 2; k1 <= nUpper1; ++k1) {
        const int kMin2 = std::max(static_cast<int>(std::floor((As - k1 * a1) / a2)) + 1, 2);
        const int kWithin = static_cast<int>(std::floor((1.25 * As - k1 * a1) / a2));
        const int kMax2 = std::min({m_bLeastAbove ? std::max(kWithin, kMin2) : kWithin, 9, n2, k1});
        for (int k2 = kMin2; k2 <= kMax2; ++k2)
            if (SchemeFits(CBarScheme{i, j, k1, k2}, bTop, as)) list.Add(new CBarScheme{i, j, k1, k2});
    }
    return SECTION_NO_SCHEME;
}

int CSectionBar::ListTwoRows(BOOL bTop, double As, double as, PtrVectorList<CBarScheme*>& list) const {
    int nCode = SECTION_NO_SCHEME;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j <= i; ++j) nCode = EnumSchemes(bTop, As, as, i, j, list);
    return list.GetCount() > 0 ? SECTION_TWO_ROWS : nCode;
}

int CSectionBar::ListFace(BOOL bTop, BOOL bOneRow, double As, const CBarScheme* pTraded,
                          PtrVectorList<CBarScheme*>& list) const {
    if (pTraded) {
        list.Add(new CBarScheme(*pTraded));
        return bOneRow ? SECTION_ONE_ROW : SECTION_TWO_ROWS;
    }
    const double as = bTop ? m_asTop : m_asBot;
    return bOneRow ? ListSingleRow(bTop, As, as, list) : ListTwoRows(bTop, As, as, list);
}

BOOL CSectionBar::FillDesign(SectionDesign& design, double dBottom, double dTop, BOOL bBottomOneRow,
                             BOOL bTopOneRow, const CBarScheme* pBottomTraded, const CBarScheme* pTopTraded) const {
    design.m_BotList.RemoveAll();
    design.m_TopList.RemoveAll();
    design.m_nBotCode = ListFace(FALSE, bBottomOneRow, dBottom, pBottomTraded, design.m_BotList);
    design.m_nTopCode = ListFace(TRUE, bTopOneRow, dTop, pTopTraded, design.m_TopList);
    design.m_dBotArea = dBottom;
    design.m_dTopArea = dTop;
    design.m_dBotAs = m_asBot;
    design.m_dTopAs = m_asTop;
    return design.m_nBotCode >= 0 && design.m_nTopCode >= 0 && HoldBarsAsTheyLie(design, bBottomOneRow, bTopOneRow);
}

void CSectionBar::FaceMoments(double& dSagging, double& dHogging) const {
    dSagging = std::max(m_bFirstSagging ? m_M1 : 0, m_bSecondHogging ? 0 : m_M2);
    dHogging = std::max(m_bFirstSagging ? 0 : m_M1, m_bSecondHogging ? m_M2 : 0);
}

BOOL CSectionBar::HoldBarsAsTheyLie(SectionDesign& design, BOOL bBottomOneRow, BOOL bTopOneRow) const {
    double dSagging, dHogging;
    FaceMoments(dSagging, dHogging);
    // Each step raises one face's area past its first scheme, so the lists run out in a bounded
    // number of steps; the bound only guards against faces that keep raising each other.
    for (int nStep = 0; nStep < 64; ++nStep) {
        const CBarScheme* pBottom = SectionDesign::FirstScheme(design.m_BotList);
        const CBarScheme* pTop = SectionDesign::FirstScheme(design.m_TopList);
        const double cBottom = m_asBot + pBottom->GetCentroidOffset(), cTop = m_asTop + pTop->GetCentroidOffset();
        BOOL bHeld = TRUE;
        for (const BOOL bTensionTop : {FALSE, TRUE}) {
            const double M = bTensionTop ? dHogging : dSagging;
            const CBarScheme& tension = bTensionTop ? *pTop : *pBottom;
            const CBarScheme& compression = bTensionTop ? *pBottom : *pTop;
            const double c = bTensionTop ? cTop : cBottom, cPrime = bTensionTop ? cBottom : cTop;
            if (M <= 0 || CarriedMoment(tension.GetArea(), c, compression.GetArea(), cPrime) >= M) continue;
            // Compression bars that hold x within ξb h0, or, where none lets the tension bars reach
            // M, tension bars that reach fy As (h0 − a′) ≥ M (7.2.5), each face's list redone.
            const double dNeeded = CompressionNeeded(M, tension.GetArea(), c, cPrime);
            const BOOL bRaiseTension = dNeeded < 0;
            const BOOL bRaiseTop = bRaiseTension == bTensionTop;
            double& dArea = bRaiseTop ? design.m_dTopArea : design.m_dBotArea;
            dArea = bRaiseTension ? std::max(M / (m_materials.fy * (m_dH - c - cPrime)), tension.GetArea())
                                  : std::max(dNeeded, compression.GetArea());
            PtrVectorList<CBarScheme*>& list = bRaiseTop ? design.m_TopList : design.m_BotList;
            int& nCode = bRaiseTop ? design.m_nTopCode : design.m_nBotCode;
            list.RemoveAll();
            nCode = ListFace(bRaiseTop, bRaiseTop ? bTopOneRow : bBottomOneRow, dArea, nullptr, list);
            if (nCode < 0) return FALSE;
            if (!bRaiseTension) (bRaiseTop ? design.m_bTopCompression : design.m_bBotCompression) = TRUE;
            bHeld = FALSE;
            break;
        }
        if (bHeld) return TRUE;
    }
    // No bars of these lists are taken unchecked.
    design.m_BotList.RemoveAll();
    design.m_TopList.RemoveAll();
    design.m_nBotCode = design.m_nTopCode = SECTION_NO_SCHEME;
    return FALSE;
}

BOOL CSectionBar::DesignTwoMoments(SectionDesign& design, BOOL bBottomOneRow, BOOL bTopOneRow) const {
    double X, Y, Z, W;
    BOOL bFirst = FALSE, bSecond = FALSE;
    if (m_bFirstSagging)
        CalcAsAt(m_M1, m_asBot, bBottomOneRow, m_asTop, bTopOneRow, X, Y, &bFirst);
    else
        CalcAsAt(m_M1, m_asTop, bTopOneRow, m_asBot, bBottomOneRow, Y, X, &bFirst);
    if (m_bSecondHogging)
        CalcAsAt(m_M2, m_asTop, bTopOneRow, m_asBot, bBottomOneRow, W, Z, &bSecond);
    else
        CalcAsAt(m_M2, m_asBot, bBottomOneRow, m_asTop, bTopOneRow, Z, W, &bSecond);
    // Where the tension bars of a moment exceed every scheme of their face, the face takes the
    // scheme that needs the least compression bars, the larger moment first.
    CBarScheme traded[2] = {};  // bottom, top
    BOOL bTraded[2] = {FALSE, FALSE};
    if (m_bMoreCompression) {
        const BOOL bFirstLarger = m_M1 >= m_M2;
        for (BOOL bFirstMoment : {bFirstLarger, static_cast<BOOL>(!bFirstLarger)}) {
            const BOOL bTensionTop = bFirstMoment ? !m_bFirstSagging : m_bSecondHogging;
            if (bTraded[bTensionTop]) continue;
            double& dTension = bFirstMoment ? (m_bFirstSagging ? X : Y) : (m_bSecondHogging ? W : Z);
            double& dCompression = bFirstMoment ? (m_bFirstSagging ? Y : X) : (m_bSecondHogging ? Z : W);
            bTraded[bTensionTop] = TradeForCompression(
                bFirstMoment ? m_M1 : m_M2, bTensionTop, bTensionTop ? bTopOneRow : bBottomOneRow,
                bTensionTop ? bBottomOneRow : bTopOneRow, dTension, dCompression, bFirstMoment ? bFirst : bSecond,
                traded[bTensionTop]);
        }
    }
    // The compression face of each moment: the top for a sagging one.
    design.m_bTopCompression = (m_bFirstSagging && bFirst) || (!m_bSecondHogging && bSecond);
    design.m_bBotCompression = (!m_bFirstSagging && bFirst) || (m_bSecondHogging && bSecond);
    return FillDesign(design, std::max(X, Z), std::max(Y, W), bBottomOneRow, bTopOneRow,
                      bTraded[0] ? &traded[0] : nullptr, bTraded[1] ? &traded[1] : nullptr);
}

void CSectionBar::FaceSchemes(BOOL bTop, BOOL bOneRow, double as, BOOL bAnyOffset, std::vector<CBarScheme>& schemes) const {
    // The counts the lists take: two or more in a row, no more in a second row than in the first,
    // of no larger bars.
    for (int i = 0; i < 12; ++i) {
        const int n1 = BarsPerRow(g_BarDiameters[i], bTop, as);
        for (int k1 = 2; k1 <= n1; ++k1) {
            if (bOneRow) {
                if (RowsFit(CBarScheme{i, 0, k1, 0}, bTop, as)) schemes.push_back(CBarScheme{i, 0, k1, 0});
                continue;
            }
            for (int j = 0; j <= i; ++j)
                for (int k2 = 2; k2 <= std::min({BarsPerRow(g_BarDiameters[j], bTop, as), k1, 9}); ++k2) {
                    const CBarScheme scheme{i, j, k1, k2};
                    if (bAnyOffset ? RowsFit(scheme, bTop, as) : SchemeFits(scheme, bTop, as)) schemes.push_back(scheme);
                }
        }
    }
}

BOOL CSectionBar::TradeForCompression(double M, BOOL bTensionTop, BOOL bTensionOneRow, BOOL bCompressionOneRow,
                                      double& dAs, double& dAsPrime, BOOL& bCompressionNeeded,
                                      CBarScheme& tension) const {
    const double asTension = bTensionTop ? m_asTop : m_asBot;
    std::vector<CBarScheme> schemes;
    FaceSchemes(bTensionTop, bTensionOneRow, asTension, FALSE, schemes);
    for (const CBarScheme& scheme : schemes)
        if (scheme.GetArea() >= dAs) return FALSE;  // the face's lists hold bars for dAs
    schemes.clear();
    FaceSchemes(bTensionTop, bTensionOneRow, asTension, TRUE, schemes);
    const double asPrime = (bTensionTop ? m_asBot : m_asTop) + (bCompressionOneRow ? 0 : kSecondRowOffset);
    const double dFloor = MinimumArea();
    const double a1fcb = m_materials.alpha1fc * m_dB;
    double dLeast = -1;
    for (const CBarScheme& scheme : schemes) {
        // h0 from the bars' real centroid, never less far in than the lists take a second row.
        const double dOffset = scheme.m_nNumTwo > 0 ? std::max(kSecondRowOffset, scheme.GetCentroidOffset()) : 0;
        const double h0 = m_dH - asTension - dOffset;
        const double A = scheme.GetArea();
        // With As fixed, equilibrium and moments about the compression bars give
        // α1 fc b x (x/2 − a′) = fy As (h0 − a′) − M: the bars reach M only where that is ≥ 0,
        // and then at x ≥ 2a′ (7.2.1); x is held to ξb h0 by compression bars beyond that.
        const double R = m_materials.fy * A * (h0 - asPrime) - M;
        if (A < dFloor || R < 0) continue;
        const double x = std::min(asPrime + std::sqrt(asPrime * asPrime + 2 * R / a1fcb), m_materials.xiB * h0);
        const double dNeeded = std::max((m_materials.fy * A - a1fcb * x) / m_materials.fyPrime, 0.0);
        const double dCompression = std::max({dNeeded, 0.3 * A, dFloor});
        if (dLeast >= 0 && (dCompression > dLeast || (dCompression == dLeast && A >= tension.GetArea()))) continue;
        dLeast = dCompression;
        tension = scheme;
        bCompressionNeeded = dNeeded > 0;
    }
    if (dLeast < 0) return FALSE;
    dAs = tension.GetArea();
    dAsPrime = dLeast;
    return TRUE;
}

void CSectionBar::SetMoments(double M1, double M2) {
    m_bFirstSagging = M1 >= 0;
    m_bSecondHogging = M2 <= 0;
    m_M1 = std::fabs(M1) * 1e6;
    m_M2 = std::fabs(M2) * 1e6;
}

BOOL CSectionBar::RaiseAs(double& dAs) const {
    double dNext = 0;
    for (int d : g_BarDiameters) {
        const double dNeeded = BarsAs(d, m_strConcrete);
        if (dNeeded > dAs + 1e-9 && (dNext == 0 || dNeeded < dNext)) dNext = dNeeded;
    }
    // Bars at that as must still lie inside the section.
    if (dNext == 0 || 2 * dNext >= m_dH) return FALSE;
    dAs = dNext;
    return TRUE;
}

BOOL CSectionBar::SearchRows(SectionDesign& design, const BOOL (*rows)[2], int nRows) {
    m_asBot = m_asTop = m_as;
    for (;;) {
        // Whether a face found a scheme in every arrangement and in any: only a face that found
        // none goes on to larger bars, or, with the least bars above the areas, a face that missed
        // one where the faces never fit together.
        BOOL bBottomAlways = TRUE, bTopAlways = TRUE, bBottomFits = FALSE, bTopFits = FALSE;
        for (int k = 0; k < nRows; ++k) {
            if (DesignTwoMoments(design, rows[k][0], rows[k][1])) return TRUE;
            bBottomAlways = bBottomAlways && design.m_nBotCode >= 0;
            bTopAlways = bTopAlways && design.m_nTopCode >= 0;
            bBottomFits = bBottomFits || design.m_nBotCode >= 0;
            bTopFits = bTopFits || design.m_nTopCode >= 0;
        }
        if (m_bLeastAbove && bBottomFits && bTopFits) {
            bBottomFits = bBottomAlways;
            bTopFits = bTopAlways;
        }
        const BOOL bBottom = !bBottomFits && RaiseAs(m_asBot);
        const BOOL bTop = !bTopFits && RaiseAs(m_asTop);
        if (!bBottom && !bTop) return FALSE;
    }
}

BOOL CSectionBar::SearchAsPairs(SectionDesign& design, const BOOL (*rows)[2], int nRows) {
    std::vector<double> levels{m_as};
    for (double dAs = m_as; RaiseAs(dAs);) levels.push_back(dAs);
    SectionDesign trial;
    double dLeast = 0, dBottomAs = 0, dTopAs = 0;
    int nBest = -1;
    for (double dBottom : levels)
        for (double dTop : levels)
            for (int k = 0; k < nRows; ++k) {
                m_asBot = dBottom;
                m_asTop = dTop;
                if (!DesignTwoMoments(trial, rows[k][0], rows[k][1])) continue;
                const double dArea = SectionDesign::FirstScheme(trial.m_BotList)->GetArea() +
                                     SectionDesign::FirstScheme(trial.m_TopList)->GetArea();
                if (nBest >= 0 && dArea >= dLeast) continue;
                dLeast = dArea;
                dBottomAs = dBottom;
                dTopAs = dTop;
                nBest = k;
            }
    if (nBest < 0) return FALSE;
    m_asBot = dBottomAs;
    m_asTop = dTopAs;
    return DesignTwoMoments(design, rows[nBest][0], rows[nBest][1]);
}

void CSectionBar::PlacedSchemes(BOOL bTop, BOOL bOneRow, std::vector<CBarScheme>& schemes,
                                std::vector<double>& as) const {
    for (int i = 0; i < 12; ++i) {
        const double dAs = std::max(m_as, BarsAs(g_BarDiameters[i], m_strConcrete));
        if (2 * dAs >= m_dH) continue;
        const int n1 = BarsPerRow(g_BarDiameters[i], bTop, dAs);
        for (int k1 = 2; k1 <= n1; ++k1) {
            if (bOneRow) {
                schemes.push_back(CBarScheme{i, 0, k1, 0});
                as.push_back(dAs);
                continue;
            }
            for (int j = 0; j <= i; ++j)
                for (int k2 = 2; k2 <= std::min({BarsPerRow(g_BarDiameters[j], bTop, dAs), k1, 9}); ++k2)
                    if (RowsFit(CBarScheme{i, j, k1, k2}, bTop, dAs)) {
                        schemes.push_back(CBarScheme{i, j, k1, k2});
                        as.push_back(dAs);
                    }
        }
    }
}

double CSectionBar::CarriedMoment(double A, double c, double APrime, double cPrime) const {
    return qelt::bending::CarriedMoment(qelt::bending::CapacityOf(A, APrime, {m_dB, m_dH - c, cPrime}, m_materials));
}

CSectionBar::FaceCapacity CSectionBar::CheckFace(double A, double c, double APrime, double cPrime) const {
    const qelt::bending::Capacity capacity = qelt::bending::CapacityOf(A, APrime, {m_dB, m_dH - c, cPrime}, m_materials);
    return {capacity.x, capacity.xLimit, qelt::bending::CarriedMoment(capacity)};
}

double CSectionBar::CompressionNeeded(double M, double A, double c, double cPrime) const {
    return qelt::bending::CompressionNeeded(M, A, {m_dB, m_dH - c, cPrime}, m_materials);
}

BOOL CSectionBar::SearchCarriedPairs(SectionDesign& design, const BOOL (*rows)[2], int nRows) const {
    const double dFloor = MinimumArea();
    double dSagging, dHogging;
    FaceMoments(dSagging, dHogging);
    double dLeast = -1;
    CBarScheme best[2];  // bottom, top
    double bestAs[2] = {0, 0}, bestArea[2] = {0, 0};
    BOOL bestCompression[2] = {FALSE, FALSE};
    for (int k = 0; k < nRows; ++k) {
        std::vector<CBarScheme> bottoms, tops;
        std::vector<double> bottomAs, topAs;
        PlacedSchemes(FALSE, rows[k][0], bottoms, bottomAs);
        PlacedSchemes(TRUE, rows[k][1], tops, topAs);
        for (size_t i = 0; i < bottoms.size(); ++i) {
            const double Ab = bottoms[i].GetArea(), cb = bottomAs[i] + bottoms[i].GetCentroidOffset();
            if (Ab < dFloor || (dLeast >= 0 && Ab >= dLeast)) continue;
            for (size_t j = 0; j < tops.size(); ++j) {
                const double At = tops[j].GetArea(), ct = topAs[j] + tops[j].GetCentroidOffset();
                if (At < dFloor || cb + ct >= m_dH || (dLeast >= 0 && Ab + At >= dLeast)) continue;
                if (dSagging > 0 && (At < 0.3 * Ab || CarriedMoment(Ab, cb, At, ct) < dSagging)) continue;
                if (dHogging > 0 && (Ab < 0.3 * At || CarriedMoment(At, ct, Ab, cb) < dHogging)) continue;
                const double dTopNeeded = dSagging > 0 ? CompressionNeeded(dSagging, Ab, cb, ct) : 0;
                const double dBottomNeeded = dHogging > 0 ? CompressionNeeded(dHogging, At, ct, cb) : 0;
                dLeast = Ab + At;
                best[0] = bottoms[i];
                best[1] = tops[j];
                bestAs[0] = bottomAs[i];
                bestAs[1] = topAs[j];
                // A face's required area: its tension bars as chosen, the compression bars a moment
                // needs, 0.3 of the other face's tension bars and the least area.
                bestArea[0] = std::max({dSagging > 0 ? Ab : 0.0, dBottomNeeded, dHogging > 0 ? 0.3 * At : 0.0, dFloor});
                bestArea[1] = std::max({dHogging > 0 ? At : 0.0, dTopNeeded, dSagging > 0 ? 0.3 * Ab : 0.0, dFloor});
                bestCompression[0] = dBottomNeeded > 0;
                bestCompression[1] = dTopNeeded > 0;
            }
        }
    }
    if (dLeast < 0) return FALSE;
    design.m_BotList.RemoveAll();
    design.m_TopList.RemoveAll();
    design.m_BotList.Add(new CBarScheme(best[0]));
    design.m_TopList.Add(new CBarScheme(best[1]));
    design.m_nBotCode = best[0].m_nNumTwo > 0 ? SECTION_TWO_ROWS : SECTION_ONE_ROW;
    design.m_nTopCode = best[1].m_nNumTwo > 0 ? SECTION_TWO_ROWS : SECTION_ONE_ROW;
    design.m_dBotArea = bestArea[0];
    design.m_dTopArea = bestArea[1];
    design.m_dBotAs = bestAs[0];
    design.m_dTopAs = bestAs[1];
    design.m_bBotCompression = bestCompression[0];
    design.m_bTopCompression = bestCompression[1];
    return TRUE;
}

void CSectionBar::DesignRows(SectionDesign& design, const BOOL (*rows)[2], int nRows) {
    if (SearchRows(design, rows, nRows)) return;
    m_bLeastAbove = TRUE;
    if (!SearchRows(design, rows, nRows) && !SearchAsPairs(design, rows, nRows)) {
        m_bMoreCompression = TRUE;
        const BOOL bTraded = SearchRows(design, rows, nRows) || SearchAsPairs(design, rows, nRows);
        m_bMoreCompression = FALSE;
        if (!bTraded) SearchCarriedPairs(design, rows, nRows);
    }
    m_bLeastAbove = FALSE;
}

void CSectionBar::DesignWithRows(SectionDesign& design, double M1, double M2, BOOL bBottomOneRow, BOOL bTopOneRow) {
    SetMoments(M1, M2);
    design.m_dSagging = M1;
    design.m_dHogging = M2;
    const BOOL rows[1][2] = {{bBottomOneRow, bTopOneRow}};
    DesignRows(design, rows, 1);
}

void CSectionBar::DesignBothSigns(SectionDesign& design, double M1, double M2) {
    SetMoments(M1, M2);
    design.m_dSagging = M1;
    design.m_dHogging = M2;
    static const BOOL s_rows[4][2] = {{TRUE, TRUE}, {FALSE, TRUE}, {TRUE, FALSE}, {FALSE, FALSE}};
    DesignRows(design, s_rows, 4);
}
