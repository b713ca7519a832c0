// Johansen's yield-line solution of a rectangular two-way slab under a uniform load q, with the
// span moment m across its long edges (over the short span l), α·m across its short edges and a
// support moment i·m (i·α·m) at an edge of restraint ratio i. The coefficients are those of the
// mechanism whose yield lines lie where they ask the largest moment, at any side ratio n and α:
// the plastic method's values at the slab's own ratio.
#pragma once

// ζ = m/(q·l²): Johansen's affine slab has the sides l·2/(√(1+i₁)+√(1+i₂)) and
// n·l/√α·2/(√(1+i₃)+√(1+i₄)) (restraints of the two long, then the two short edges); with s the
// shorter and r = s/t, ζ = s²/24·(√(3+r²)−r)² (s in units of l).
double CalYieldLineZeta(double n, double dAlpha, const double* pRestraint);

// The factor C on ζ when half the span bars stop at l/4 from the supports, with nFixedLong and
// nFixedShort the fixed long and short edges (each restrained by β).
double CalCurtailmentFactor(double n, double dAlpha, double dBeta, int nFixedLong, int nFixedShort);
