#pragma once

// The factors of the slab's settings that can take the design below what the codes give: the load
// factors below GB 50009-2001's least values (γG, γQ, ψc, ψq; CLoadFactorCode), the moment
// adjustments and bar area factors below 1.0, which lower the bars beneath those of the moments
// the analysis gives (the least ratio of GB 50010-2002 9.5.1 still holds after them), and θ's
// factor below 1.0, which takes θ below GB 50010-2002 8.2.5's without compression bars. Each is
// asked about before the calculation and named in both reports.

#include "mfc/base/Array.h"
#include "mfc/base/String.h"

class CBoardSetting;

// Adds a warning line for each factor of the settings below the code's or below 1.0.
void AddDesignFactorWarnings(const CBoardSetting& setting, CStringArray& warnings);

// The report's note beside a moment adjustment or a bar area factor below 1.0, empty otherwise:
// "（小于1.0,配筋低于按计算弯矩的配筋,不低于混凝土规范9.5.1的最小配筋率）".
CString ReducingFactorNote(double dFactor);

// The report's note beside θ where its factor is below 1.0, empty otherwise:
// "（小于不计受压钢筋时混凝土规范8.2.5的θ=2.0）".
CString ThetaFactorNote(double dFactor);
