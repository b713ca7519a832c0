/*
 * Gathers a section's bending materials from the concrete and steel grade tables, where an own
 * tension strength above zero takes the place of the grade's fy.
 */
#include "host/FlexuralMaterials.h"

#include <algorithm>

#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

qelt::bending::Materials FlexuralMaterials(LPCTSTR lpszConcrete, LPCTSTR lpszTensionSteel,
                                           LPCTSTR lpszCompressionSteel, double dOwnFy) {
    qelt::bending::Materials m;
    m.fy = dOwnFy > 0.0 ? dOwnFy : CQeltSteelBar::GetFy(lpszTensionSteel);
    m.fyPrime = CQeltSteelBar::GetFy_(lpszCompressionSteel);
    if (dOwnFy > 0.0) m.fyPrime = std::min(m.fyPrime, m.fy);
    m.alpha1fc = CQeltConcrete::GetAlpha1(lpszConcrete) * CQeltConcrete::GetFc(lpszConcrete);
    // ξb is looked up at the fy actually taken, whether own or graded.
    m.xiB = CQeltConcrete::GetEb(lpszTensionSteel, lpszConcrete, m.fy);
    return m;
}
