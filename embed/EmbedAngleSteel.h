// The equal-leg angle-steel table of the embedded-part pages, looked up by designation ("L90x10").
#pragma once

#include "mfc/base/Array.h"
#include "mfc/base/String.h"

// Fills leg thickness t and width b (mm), area A (mm²) and section modulus W (cm³) of the first
// designation equal to the text; a text not in the table leaves them untouched.
void GetAngleSteelData(LPCTSTR lpszStyle, int& nT, int& nB, int& nArea, double& dModulus);

int GetAngleSteelThickness(LPCTSTR lpszStyle);
int GetAngleSteelWidth(LPCTSTR lpszStyle);
int GetAngleSteelArea(LPCTSTR lpszStyle);
double GetAngleSteelModulus(LPCTSTR lpszStyle);

// The first designation in table order whose leg less its thickness, b − t, is at least nLength;
// empty when none is.
CString FindAngleSteelWithLeg(int nLength);

// Empties the array and appends every designation in table order, as the drop-down lists show them.
void FillAngleSteelList(CStringArray& arrStyles);
