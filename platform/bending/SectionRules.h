// The rules of GB 50010-2002 for a rectangular or T section in bending (7.1.4, 7.2.1, 7.2.2,
// 7.2.5, 9.5.1), on numbers: each caller takes its materials from its grade tables and keeps its
// own h0, width, bar search and rounding. Lengths in mm, stresses in N/mm², moments in N·mm, areas
// in mm², ratios as fractions.
#pragma once

namespace qelt::bending {

// The materials of a section: the tension bars' fy, the compression bars' f′y (table 4.2.3-1, each
// of its own grade), the compression block's stress α1·fc and ξb of the tension bars.
struct Materials {
    double fy = 0.0, fyPrime = 0.0, alpha1fc = 0.0, xiB = 0.0;
};

// ξb = β1 / (1 + fy / (Es·εcu)) (7.1.4-1); 0 without Es or εcu.
double BalancedDepthRatio(double beta1, double fy, double es, double ecu);
// αs,max = ξb (1 − 0.5 ξb).
double AlphaSMax(double xiB);
// ξ = 1 − √(1 − 2αs), and 1 once αs reaches 0.5 (no ξ: the concrete alone cannot take M).
double XiOfAlphaS(double alphaS);
// γs = 0.5 (1 + √(1 − 2αs)); 0.5 once αs reaches 0.5.
double GammaS(double alphaS);
// 9.5.1's least ratio of the tension bars of a member in bending: max(0.2 %, 45 ft/fy %).
double LeastRatio(double ft, double fy);

// A rectangular section (or the web of a T): width b, effective depth h0 and the compression bars'
// centroid a′ from the compression face.
struct Section {
    double b = 0.0, h0 = 0.0, aPrime = 0.0;
};

// How a design or a capacity came about.
enum class Rule {
    Single,             // tension bars alone, x = ξ h0 (7.2.1 with A′s = 0)
    Balanced,           // compression bars hold x = ξb h0 (7.2.1)
    WithCompression,    // given compression bars, 2a′ ≤ x ≤ ξb h0 (7.2.1)
    AboutCompression,   // x < 2a′: moments about the compression bars (7.2.5)
    OverReinforced,     // x would pass ξb h0
};

struct Design {
    double alphaS = 0.0;   // αs of the moment the concrete takes (M, or M − f′y A′s (h0 − a′))
    double xi = 0.0;       // ξ of that αs (1 where it has none)
    double x = 0.0;        // the compression depth the design holds (mm)
    double As = 0.0, AsPrime = 0.0;
    Rule rule = Rule::Single;
};

// αs = M / (α1 fc b h0²).
double AlphaS(double M, const Section& s, const Materials& m);

// Tension bars alone: As = α1 fc b h0 ξ / fy. OverReinforced where αs passes αs,max (As is then
// that of its ξ, as the pages print it).
Design DesignSingle(double M, const Section& s, const Materials& m);

// Both faces sought (7.2.1): the single design within αs,max; beyond it, x = ξb h0 with
// A′s = (M − αs,max α1 fc b h0²) / (f′y (h0 − a′)), As = (ξb α1 fc b h0 + f′y A′s) / fy; where
// 2a′ > ξb h0 the compression bars never reach f′y (7.2.5): As = M / (fy (h0 − a′)) and A′s only
// holds x within ξb h0, A′s = (fy As − ξb α1 fc b h0) / f′y, at least 0.
Design DesignDouble(double M, const Section& s, const Materials& m);

// Compression bars A′s given: M1 = M − f′y A′s (h0 − a′), αs and x of M1; As = (α1 fc b x + f′y A′s)
// / fy where 2a′ ≤ x ≤ ξb h0, M / (fy (h0 − a′)) where x < 2a′ or M1 < 0 (7.2.5); OverReinforced
// where x passes ξb h0 (As 0), or where the 7.2.5 As over the given A′s does ((fy As − f′y A′s) /
// (α1 fc b), then x, As kept): the given bars are too few and the section is designed anew.
Design DesignWithCompression(double M, double AsPrime, const Section& s, const Materials& m);

// What given bars carry: x = (fy As − f′y A′s) / (α1 fc b); mu by 7.2.5 (fy As (h0 − a′)) where
// x < 2a′, by 7.2.1 where 2a′ ≤ x ≤ ξb h0, 0 where x passes ξb h0 (OverReinforced, whichever of 2a′
// it lies on). Where x passes ξb h0 the pages differ: muAtLimit is what the section carries at most
// with x held at ξb h0, muTensionAlone what the tension bars alone carry where their own x is within
// ξb h0 (else 0).
struct Capacity {
    double x = 0.0, xLimit = 0.0;
    double mu = 0.0;
    double muTensionAlone = 0.0;
    // What the tension bars alone carry at most: muTensionAlone, or, where their own x passes ξb h0,
    // held there, αs,max α1 fc b h0²
    double muTensionAloneHeld = 0.0;
    // x held at ξb h0: αs,max α1 fc b h0² + f′y A′s (h0 − a′); where 2a′ > ξb h0, (ξb α1 fc b h0 + f′y A′s)
    // (h0 − a′) (7.2.5)
    double muHeldAtLimit = 0.0;
    // The larger of muHeldAtLimit and the tension bars alone held at ξb h0, αs,max α1 fc b h0²: leaving
    // the compression bars out is always allowed, so that more bars never carry less
    double muAtLimit = 0.0;
    bool overReinforced = false;   // x > ξb h0
    Rule rule = Rule::Single;
};
Capacity CapacityOf(double As, double AsPrime, const Section& s, const Materials& m);
// The moment the bars carry as they lie: the rule's, or the tension bars alone where they carry
// more; the tension bars alone where x passes ξb h0, whichever rule.
double CarriedMoment(const Capacity& c);

// The least compression bars (mm²) at a′ that let tension bars As carry M (7.2.1, x held within
// ξb h0; 0 where the tension bars alone or 7.2.5 suffice); negative where none do.
double CompressionNeeded(double M, double As, const Section& s, const Materials& m);

// A T section's flange: width b′f (as the caller counts it) and thickness h′f.
struct Flange {
    double width = 0.0, thickness = 0.0;
};
// α1 fc b′f h′f (h0 − h′f/2): the largest moment of the first kind (7.2.2-1).
double FlangeMoment(const Section& s, const Flange& f, const Materials& m);
// M within the flange's moment: the section is designed as a b′f rectangle (first kind).
bool WithinFlangeMoment(double M, const Section& s, const Flange& f, const Materials& m);
// Tension bars of a T section: as a b′f rectangle where M is within the flange's moment, else the
// web with the overhangs' α1 fc (b′f − b) h′f taken off (7.2.2-2). OverReinforced past αs,max.
Design DesignT(double M, const Section& s, const Flange& f, const Materials& m);
// fy As within the flange's α1 fc b′f h′f: the bars' compression lies in the flange (first kind).
bool WithinFlangeForce(double As, const Flange& f, const Materials& m);
// ξb h0 within the flange's thickness: held there, the compression zone is a b′f rectangle.
bool LimitWithinFlange(const Section& s, const Flange& f, const Materials& m);
// What tension bars As of a T section carry: as a b′f rectangle within the flange's force, else the
// web with the overhangs' force and moment (7.2.2-2); x is the rectangle's or the web's. Held at ξb h0
// (muAtLimit) it is the web with the overhangs, or the b′f rectangle where ξb h0 lies within the flange.
Capacity CapacityOfT(double As, const Section& s, const Flange& f, const Materials& m);

}  // namespace qelt::bending
