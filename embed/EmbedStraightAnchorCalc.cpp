#include "embed/EmbedStraightAnchorCalc.h"

#include <algorithm>
#include <cmath>

#include "embed/EmbedAnchorRules.h"
#include "embed/EmbedCapacity.h"
#include "embed/EmbedMaterials.h"

void CalcStraightAnchors(const CPreComSub3& in, int nSlabScale, double dK, CEmbedStraightResults& out) {
    const int d = in.m_nSteelD, t = in.m_nSlabT, la = in.m_nAnchorLa, b = in.m_nSteelB;
    if (t == 0 || b == 0 || d == 0 || la == 0) return;

    const double psi = GetAnchorageFactor(la, GetAnchorLength(d, in.m_nConLevel));
    double fc = 0, fcm = 0, ft = 0, kc = 0;  // kc: the class factor, which no capacity here takes
    GetConcreteStrength(in.m_nConLevel, fc, fcm, ft, kc);
    const double As1 = GetAnchorSteelArea(d);
    const double fy = GetAnchorSteelFy(d);
    const int n = in.m_nSteelN0 * in.m_nSteelN1;
    const double alphaB = GetPlateBendFactor(nSlabScale, t, d, b);
    if (alphaB == 0 || n == 0) return;

    const double Nu = 0.0008 * fy * n * alphaB * As1 * psi * dK;
    const double gamma = GetEmbedmentFactor(la, d);
    const double alphaR = GetRowFactor(in.m_nSteelN0);
    const double alphaV = GetShearFactor(d, fc, fy);
    out.m_dNu = EmbedCapacity(Nu);
    if (alphaR == 0 || dK == 0 || alphaV == 0) return;

    const double Vu = 0.001 * fy * n * alphaV * alphaR * gamma * As1 * dK;
    const double z = (in.m_nSteelN0 - 1) * static_cast<double>(in.m_nSteelB1);
    const double e = in.m_nShearE;
    // 10.9.1-1 and -2 under V with the lever arm e (M = V·e, N = 0): As satisfies both, so the
    // shear is the smaller; -2 holds no shear term and bounds nothing without a moment. K reduces the
    // anchors once; ψ, of a short anchorage, the bars' tension from the moment alone.
    double Ve = 0.001 * alphaR * fy * n * As1 * dK / (1 / alphaV + e / (1.3 * alphaB * psi * z));
    if (e > 0) Ve = std::min(Ve, Nu * alphaR * z / (2 * e));
    out.m_dVu = EmbedCapacity(Vu);
    out.m_dVe = EmbedCapacity(Ve);

    const double N = in.m_dForceN, V = in.m_dForceV, M = in.m_dForceM;
    const double e0 = N > 0 ? 1000 * M / N : 0;
    if (N > 0) {
        const double theta = V == 0 ? M_PI / 2 : std::atan(N / V);
        const double Q = alphaR * alphaV / (0.8 * alphaB * psi) * (1 + e0 / (1.625 * alphaR * z));
        const double R1 = 0.001 * fy * n * alphaV * alphaR * As1 * dK / (std::cos(theta) + Q * std::sin(theta));
        // As satisfies 10.9.1-1 and -2 alike: the capacity along the ratio is the smaller, whatever
        // the scale of the typed N : M : V.
        double R = R1;
        if (e0 != 0) R = std::min(R1, Nu / ((1 + 2 * e0 / (alphaR * z)) * std::sin(theta)));
        out.m_dR = EmbedCapacity(R);
        out.m_dRN = EmbedCapacity(out.m_dR * std::sin(theta));
        out.m_dRV = EmbedCapacity(out.m_dR * std::cos(theta));
        out.m_dRM = EmbedCapacity(out.m_dRN * M / N);
    } else {
        out.m_dR = out.m_dRN = out.m_dRV = out.m_dRM = 0;
    }

    // Compression-bending-shear by 10.9.1-3 and -4, K on the anchors' fy·As alone and M − 0.4Nz taken
    // as 0 below 0.4Nz: the shear at the typed M, and the moment at the typed V.
    const double F = 0.001 * dK * alphaR * fy * n * As1;  // kN
    const double M0 = 0.0004 * N * z;                     // 0.4Nz, kN·m
    const double lever = 1.3 * alphaB * psi * z;          // mm
    out.m_dVc = N > 0 ? EmbedCapacity(0.3 * N + alphaV * F - alphaV * std::max(M - M0, 0.0) * 1000 / lever) : 0;
    const double Mc3 = M0 + 0.001 * lever * (F - (V - 0.3 * N) / alphaV);
    const double Mc4 = M0 + 0.0004 * alphaB * psi * z * F;
    out.m_nMcRule = Mc3 < Mc4 ? EMBED_PRESS_MOMENT_FORMULA_3 : EMBED_PRESS_MOMENT_FORMULA_4;
    out.m_dMc = N > 0 ? EmbedCapacity(std::min(Mc3, Mc4)) : 0;
}
