// A checked figure as it is printed beside its limit, both with the same decimals: the figure
// rounded up at those decimals, held at the printed limit where it keeps within the limit and above
// it where it does not, so that the printed figure exceeds the printed limit exactly where the
// check fails.
#pragma once

// The value to print for dValue against dLimit at nDecimals (0 … 6).
double FigureBesideLimit(double dValue, double dLimit, int nDecimals);
// The limit as printed at nDecimals.
double PrintedLimit(double dLimit, int nDecimals);
