// The grade whose GB 50010-2002 values the beam designs a bar grade with. 冷拉钢筋, which the code of
// 2002 no longer holds, is designed as HPB235, the bar it is drawn from: fy = f′y = 210 N/mm²,
// Es = 2.1·10⁵ N/mm², plain (νi 0.7). Every other grade is designed with its own values.
#pragma once

#include "mfc/Afx.h"

LPCTSTR DesignGrade(LPCTSTR lpszGrade);

// The reports' line for the main bars' and the stirrups' grades when either is designed with
// another grade's values, empty when neither is.
CString DesignGradeNote(LPCTSTR lpszMainGrade, LPCTSTR lpszStirrupGrade);
