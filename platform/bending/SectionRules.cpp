#include "bending/SectionRules.h"

#include <algorithm>
#include <cmath>

namespace qelt::bending {

double BalancedDepthRatio(double beta1, double fy, double es, double ecu) {
    if (es <= 0.0 || ecu <= 0.0) return 0.0;
    return beta1 / (1.0 + fy / (es * ecu));
}

double AlphaSMax(double xiB) { return xiB * (1.0 - 0.5 * xiB); }

double XiOfAlphaS(double alphaS) { return alphaS >= 0.5 ? 1.0 : 1.0 - std::sqrt(1.0 - 2.0 * alphaS); }

double GammaS(double alphaS) { return alphaS >= 0.5 ? 0.5 : 0.5 * (1.0 + std::sqrt(1.0 - 2.0 * alphaS)); }

double LeastRatio(double ft, double fy) { return std::max(0.002, 0.45 * ft / fy); }

double AlphaS(double M, const Section& s, const Materials& m) { return M / (m.alpha1fc * s.b * s.h0 * s.h0); }

Design DesignSingle(double M, const Section& s, const Materials& m) {
    Design d;
    d.alphaS = AlphaS(M, s, m);
    d.xi = XiOfAlphaS(d.alphaS);
    d.x = d.xi * s.h0;
    d.As = m.alpha1fc * s.b * s.h0 * d.xi / m.fy;
    d.rule = d.alphaS > AlphaSMax(m.xiB) ? Rule::OverReinforced : Rule::Single;
    return d;
}

Design DesignDouble(double M, const Section& s, const Materials& m) {
    Design d = DesignSingle(M, s, m);
    if (d.rule == Rule::Single) return d;
    const double xLimit = m.xiB * s.h0;
    const double concrete = m.alpha1fc * s.b * xLimit;  // the block's force at x = ξb h0
    d.x = xLimit;
    if (2.0 * s.aPrime > xLimit) {
        d.As = M / (m.fy * (s.h0 - s.aPrime));
        d.AsPrime = std::max((m.fy * d.As - concrete) / m.fyPrime, 0.0);
        d.rule = Rule::AboutCompression;
        return d;
    }
    d.AsPrime = (M - AlphaSMax(m.xiB) * m.alpha1fc * s.b * s.h0 * s.h0) / (m.fyPrime * (s.h0 - s.aPrime));
    d.As = (concrete + m.fyPrime * d.AsPrime) / m.fy;
    d.rule = Rule::Balanced;
    return d;
}

Design DesignWithCompression(double M, double AsPrime, const Section& s, const Materials& m) {
    Design d;
    d.AsPrime = AsPrime;
    const double M1 = M - m.fyPrime * AsPrime * (s.h0 - s.aPrime);
    d.alphaS = AlphaS(M1, s, m);
    d.xi = XiOfAlphaS(d.alphaS);
    d.x = d.xi * s.h0;
    if (M1 < 0.0 || d.x < 2.0 * s.aPrime) {
        d.As = M / (m.fy * (s.h0 - s.aPrime));
        d.rule = Rule::AboutCompression;
        // The bars must still hold x = (fy As − f′y A′s) / (α1 fc b) within ξb h0.
        const double x = (m.fy * d.As - m.fyPrime * AsPrime) / (m.alpha1fc * s.b);
        if (x > m.xiB * s.h0 + 1e-6) {
            d.x = x;
            d.rule = Rule::OverReinforced;
        }
    } else if (d.alphaS < 0.5 && d.x <= m.xiB * s.h0 + 1e-6) {
        d.As = (m.alpha1fc * s.b * d.x + m.fyPrime * AsPrime) / m.fy;
        d.rule = Rule::WithCompression;
    } else {
        d.rule = Rule::OverReinforced;
    }
    return d;
}

Capacity CapacityOf(double As, double AsPrime, const Section& s, const Materials& m) {
    Capacity c;
    const double a1fcb = m.alpha1fc * s.b;
    c.xLimit = m.xiB * s.h0;
    c.x = (m.fy * As - m.fyPrime * AsPrime) / a1fcb;
    const double xAlone = m.fy * As / a1fcb;
    const double tensionAloneAtLimit = AlphaSMax(m.xiB) * a1fcb * s.h0 * s.h0;
    if (xAlone <= c.xLimit) c.muTensionAlone = a1fcb * xAlone * (s.h0 - xAlone / 2.0);
    c.muTensionAloneHeld = xAlone <= c.xLimit ? c.muTensionAlone : tensionAloneAtLimit;
    const double compression = m.fyPrime * AsPrime * (s.h0 - s.aPrime);
    // x held at ξb h0: by 7.2.1, or, where ξb h0 lies below 2a′, about the compression bars (7.2.5) with
    // the tension the block and A′s balance there, so that no bar past the limit adds to it. The tension
    // bars alone held at ξb h0 are always allowed, so that figure is never less than theirs.
    c.muHeldAtLimit = AsPrime > 0.0 && 2.0 * s.aPrime > c.xLimit
                          ? (a1fcb * c.xLimit + m.fyPrime * AsPrime) * (s.h0 - s.aPrime)
                          : tensionAloneAtLimit + compression;
    c.muAtLimit = std::max(c.muHeldAtLimit, tensionAloneAtLimit);
    c.overReinforced = c.x > c.xLimit;
    if (c.overReinforced) {
        c.rule = Rule::OverReinforced;
    } else if (c.x < 2.0 * s.aPrime) {
        c.rule = Rule::AboutCompression;
        c.mu = m.fy * As * (s.h0 - s.aPrime);
    } else {
        c.rule = AsPrime > 0.0 ? Rule::WithCompression : Rule::Single;
        c.mu = a1fcb * c.x * (s.h0 - c.x / 2.0) + compression;
    }
    return c;
}

double CarriedMoment(const Capacity& c) {
    return c.overReinforced ? c.muTensionAlone : std::max(c.mu, c.muTensionAlone);
}

double CompressionNeeded(double M, double As, const Section& s, const Materials& m) {
    if (CarriedMoment(CapacityOf(As, 0.0, s, m)) >= M) return 0.0;
    const double a1fcb = m.alpha1fc * s.b;
    // α1 fc b x (x/2 − a′) = fy As (h0 − a′) − M, x held to ξb h0 by the compression bars.
    const double R = m.fy * As * (s.h0 - s.aPrime) - M;
    if (R < 0.0) return -1.0;
    const double x = std::min(s.aPrime + std::sqrt(s.aPrime * s.aPrime + 2.0 * R / a1fcb), m.xiB * s.h0);
    return std::max((m.fy * As - a1fcb * x) / m.fyPrime, 0.0);
}

double FlangeMoment(const Section& s, const Flange& f, const Materials& m) {
    return m.alpha1fc * f.width * f.thickness * (s.h0 - f.thickness / 2.0);
}

bool WithinFlangeMoment(double M, const Section& s, const Flange& f, const Materials& m) {
    return M <= FlangeMoment(s, f, m) + 1e-6;
}

Design DesignT(double M, const Section& s, const Flange& f, const Materials& m) {
    if (WithinFlangeMoment(M, s, f, m)) return DesignSingle(M, Section{f.width, s.h0, s.aPrime}, m);
    const double overhangs = m.alpha1fc * (f.width - s.b) * f.thickness;
    Design d = DesignSingle(M - overhangs * (s.h0 - f.thickness / 2.0), s, m);
    d.As += overhangs / m.fy;
    return d;
}

bool WithinFlangeForce(double As, const Flange& f, const Materials& m) {
    return m.fy * As <= m.alpha1fc * f.width * f.thickness + 1e-6;
}

bool LimitWithinFlange(const Section& s, const Flange& f, const Materials& m) { return m.xiB * s.h0 <= f.thickness; }

Capacity CapacityOfT(double As, const Section& s, const Flange& f, const Materials& m) {
    if (WithinFlangeForce(As, f, m)) return CapacityOf(As, 0.0, Section{f.width, s.h0, 0.0}, m);
    const double overhangs = m.alpha1fc * (f.width - s.b) * f.thickness;
    Capacity c = CapacityOf(As - overhangs / m.fy, 0.0, Section{s.b, s.h0, 0.0}, m);
    const double flange = overhangs * (s.h0 - f.thickness / 2.0);
    c.mu += flange;
    if (c.muTensionAlone > 0.0) c.muTensionAlone += flange;
    // Held at ξb h0 the compression zone is the web with the overhangs, or, where ξb h0 lies within the
    // flange, a b′f rectangle that deep. The T has no compression bars: its tension bars alone are it.
    const double atLimit = LimitWithinFlange(s, f, m) ? AlphaSMax(m.xiB) * m.alpha1fc * f.width * s.h0 * s.h0
                                                      : c.muHeldAtLimit + flange;
    c.muHeldAtLimit = c.muAtLimit = atLimit;
    c.muTensionAloneHeld = c.overReinforced ? atLimit : c.muTensionAloneHeld + flange;
    return c;
}

}  // namespace qelt::bending
