// Area and text of a bar scheme.
#include "beam/BarScheme.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Diameters in millimetres, ascending: index 6 gives 25 mm and index 11 gives 40 mm. Every member
// that takes a diameter index checks it against this count of 12 first.
const int g_BarDiameters[12] = {12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40};

namespace {

BOOL IsBarIndex(int nIndex) { return nIndex >= 0 && nIndex < 12; }

}  // namespace

// The comparison is exact and case-sensitive over the five pairs. A grade that is not found is
// returned as passed, so the bar text prints the whole grade between the count and the diameter.
LPCTSTR GradeMark(LPCTSTR lpszGrade) {
    static const struct {
        LPCTSTR lpszGrade;
        LPCTSTR lpszSymbol;
    } s_symbols[] = {{"HPB235", "d"}, {"HRB335", "D"}, {"HRB400", "f"}, {"RRB400", "F"}, {"冷拉钢筋", "R"}};
    for (const auto& symbol : s_symbols)
        if (std::strcmp(lpszGrade, symbol.lpszGrade) == 0) return symbol.lpszSymbol;
    return lpszGrade;
}

// Example: 3 bars at index 7 (28 mm) with no second group give 3 · 784 · π/4 ≈ 1847.3 mm².
double CBarScheme::GetArea() const {
    if (!IsBarIndex(m_nDiaOne) || !IsBarIndex(m_nDiaTwo)) return 0;
    const double d1 = g_BarDiameters[m_nDiaOne];
    const double d2 = g_BarDiameters[m_nDiaTwo];
    return (m_nNumOne * d1 * d1 + m_nNumTwo * d2 * d2) * M_PI / 4;
}

double CBarScheme::GetCentroidOffset() const {
    if (m_nNumTwo <= 0 || !IsBarIndex(m_nDiaOne) || !IsBarIndex(m_nDiaTwo)) return 0;
    const double d1 = g_BarDiameters[m_nDiaOne];
    const double d2 = g_BarDiameters[m_nDiaTwo];
    const double dDrop = 0.5 * d1 + std::max({25.0, d1, d2}) + 0.5 * d2;
    // Example: 3 bars of 25 mm over 2 bars of 20 mm. The drop is 12.5 + 25 + 10 = 47.5, and the
    // offset is 800 · 47.5 / (1875 + 800) ≈ 14.2 mm.
    return m_nNumTwo * d2 * d2 * dDrop / (m_nNumOne * d1 * d1 + m_nNumTwo * d2 * d2);
}

CString CBarScheme::GetText(LPCTSTR lpszGrade) const {
    CString strText;
    // Both indexes are checked even for a single group, so m_nDiaTwo must hold a valid index (0
    // does) although it is not printed.
    if (!IsBarIndex(m_nDiaOne) || !IsBarIndex(m_nDiaTwo)) return strText;
    const LPCTSTR lpszMark = GradeMark(lpszGrade);
    strText.Format("%d%s%d", m_nNumOne, lpszMark, g_BarDiameters[m_nDiaOne]);
    if (m_nNumTwo != 0) {
        CString strSecond;
        strSecond.Format("+%d%s%d", m_nNumTwo, lpszMark, g_BarDiameters[m_nDiaTwo]);
        strText += strSecond;
    }
    return strText;
}
