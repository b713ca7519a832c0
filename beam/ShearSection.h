// ShearSection: a section of a continuous-beam span whose shear the stirrups carry (7.5.4): its design
// shear, the formula it takes and, for the report, where it lies and the arrangement that gives it.
#pragma once

#include "win/WinTypes.h"

struct ShearSection {
    double V;            // kN, a magnitude
    BOOL bConcentrated;  // 7.5.4-2 (the concentrated forces give 75 % or more of V), else 7.5.4-1
    double dLambda;      // the shear span ratio a/h0 (taken within 1.5 … 3)
    double dPos;         // m from the span's left end
    double dShare;       // the concentrated forces' part of V
    BOOL bPermanent;     // the combination 1.35·G + 0.7·γQ·Q, else the page's factors
    DWORD dwCases;       // the load cases present, bit c for case c (from 0)
};
