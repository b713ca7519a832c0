// The materials of a section in bending from the grade tables: fy of the tension bars (or a
// design strength of their own), f′y of the compression bars' grade (冷拉钢筋 210 where its fy is
// 250), never above the tension bars' fy where those take a strength of their own, α1·fc of the
// concrete and ξb of the tension bars at the fy they take.
#pragma once

#include "bending/SectionRules.h"
#include "win/WinTypes.h"

// dOwnFy > 0: the tension bars' own design strength in place of their grade's fy.
qelt::bending::Materials FlexuralMaterials(LPCTSTR lpszConcrete, LPCTSTR lpszTensionSteel,
                                           LPCTSTR lpszCompressionSteel, double dOwnFy = 0.0);
