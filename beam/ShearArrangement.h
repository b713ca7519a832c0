// The arrangement of a section's optional load cases that gives the largest design shear while the
// concentrated forces keep their share of the shear at the support (7.5.4-2's 75 %): a 0/1 choice of
// cases, each adding its factored shear v at the section and its margin g = f − share·v at the
// support (f its forces' part), solved exactly by listing the subsets of each half of the cases that
// trade shear against margin and joining the halves (at most 2^16 subsets a half for the 31 live
// cases a beam may hold).
#pragma once

#include <vector>

#include "win/WinTypes.h"

// One optional load case: its factored shear at the section, its margin at the support (kN, in the
// section's sense) and its bit in the arrangement.
struct ShearCase {
    double v;
    double g;
    DWORD dwBit;
};

// The largest V0 + Σv over the subsets of cases whose G0 + Σg ≥ 0 (within rounding), with V > 0:
// TRUE with V and the bits of the cases taken; FALSE when no subset keeps the margin.
BOOL LargestShearKeepingShare(double V0, double G0, const std::vector<ShearCase>& cases, double& V, DWORD& dwTaken);
