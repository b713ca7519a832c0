// The least values GB 50009-2001 sets for the factors a page lets the engineer type: the partial
// factors of 3.2.5 (γG 1.2; γQ 1.4, or 1.3 for an industrial floor whose live load exceeds
// 4 kN/m²), the combination value factor ψc (table 4.1.1: 0.7 at least) and the quasi-permanent
// factor ψq of a stair or a floor slab (table 4.1.1: 0.3 at least). A page keeps the ranges it
// accepts; a factor typed or stored below the code's is asked about before the calculation
// ("是否返回修改") and named in both reports. A factor of the code itself, or above it, is never
// asked about.
#pragma once

#include "mfc/Afx.h"

enum LoadFactorKind {
    LOAD_FACTOR_DEAD,             // γG
    LOAD_FACTOR_LIVE,             // γQ
    LOAD_FACTOR_COMBINATION,      // ψc
    LOAD_FACTOR_QUASI_PERMANENT,  // ψq
};

class CLoadFactorCode {
public:
    // The code's least value of the factor. dLiveLoad is the live load's characteristic value in
    // kN/m² where the member carries an area load (γQ 1.3 above 4 kN/m²), 0 where it has none.
    static double GetLeast(LoadFactorKind nKind, double dLiveLoad = 0);
    static BOOL IsBelowCode(LoadFactorKind nKind, double dValue, double dLiveLoad = 0);

    // The warning line for a factor below the code's, empty for one that is not:
    // "恒载分项系数γG=1.00小于GB 50009-2001第3.2.5条规定的1.2。"
    static CString FormatWarning(LoadFactorKind nKind, double dValue, double dLiveLoad = 0);
    // Adds the warning line of each factor below the code's to arrWarnings.
    static void AddWarning(CStringArray& arrWarnings, LoadFactorKind nKind, double dValue, double dLiveLoad = 0);
    // The report's note beside the factor, empty for one that is not below the code's:
    // "（小于GB 50009-2001第3.2.5条规定的1.2）"
    static CString FormatReportNote(LoadFactorKind nKind, double dValue, double dLiveLoad = 0);
};
