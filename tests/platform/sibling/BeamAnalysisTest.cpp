// The analysis against the closed forms of beam theory, each worked by hand (EI = 3·10⁴ kN·m²,
// q = 10 kN/m, one dead case at factor 1 unless a case says otherwise). With one dead case the
// sagging envelope is max(M, 0) and the hogging one min(M, 0), and likewise for the shear.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "BeamBuilder.h"

namespace {

using namespace beamtest;

// Envelope values at the point nearest to x of a span.
struct Section {
    int span;
    double x;
    double posMoment, negMoment, posShear, negShear;
};

// A section where moment and shear are single values.
Section At(int span, double x, double moment, double shear) {
    return {span, x, std::fmax(moment, 0.0), std::fmin(moment, 0.0), std::fmax(shear, 0.0), std::fmin(shear, 0.0)};
}

struct Rotation {
    int span;
    double left, right;  // micro-radians
};

struct ClosedForm {
    const char* name;
    std::function<void(CSteelBeam&)> build;
    std::vector<Section> sections;
    std::vector<Rotation> rotations;
};

int PointOf(const CSteelSpan& span, double x) { return static_cast<int>(std::lround(x / span.m_dSpanLen * 600)); }

TEST(BeamAnalysis, ClosedForms) {
    const double q = 10, L = 6, qL2 = q * L * L;
    const ClosedForm cases[] = {
        {"simple span, uniform: qL^2/8, qL/2, qL^3/24EI",
         [&](CSteelBeam& b) { Build(b, {L}); Uniform(b, 0, q); },
         {At(0, 0, 0, 30), At(0, L / 2, qL2 / 8, 0), At(0, L, 0, -30)},
         {{0, 3000, 3000}}},
        {"fixed both ends, uniform: -qL^2/12 and qL^2/24",
         [&](CSteelBeam& b) { Build(b, {L}, BEAM_END_FIXED, BEAM_END_FIXED); Uniform(b, 0, q); },
         {At(0, 0, -qL2 / 12, 30), At(0, L / 2, qL2 / 24, 0), At(0, L, -qL2 / 12, -30)},
         {{0, 0, 0}}},
        {"propped cantilever, uniform: -qL^2/8, 9qL^2/128 at 5L/8, 5qL/8 and 3qL/8, qL^3/48EI",
         [&](CSteelBeam& b) { Build(b, {L}, BEAM_END_FIXED, BEAM_END_SIMPLE); Uniform(b, 0, q); },
         {At(0, 0, -qL2 / 8, 37.5), At(0, 5 * L / 8, 9 * qL2 / 128, 0), At(0, L, 0, -22.5)},
         {{0, 0, 1500}}},
        {"cantilever fixed on the left, uniform: -qL^2/2, qL, tip turning qL^3/6EI",
         [&](CSteelBeam& b) { Build(b, {L}, BEAM_END_FIXED, BEAM_END_FREE); Uniform(b, 0, q); },
         {At(0, 0, -qL2 / 2, 60), At(0, L / 2, -qL2 / 8, 30), At(0, L, 0, 0)},
         {{0, 0, -12000}}},
        {"cantilever fixed on the right, uniform",
         [&](CSteelBeam& b) { Build(b, {L}, BEAM_END_FREE, BEAM_END_FIXED); Uniform(b, 0, q); },
         {At(0, 0, 0, 0), At(0, L / 2, -qL2 / 8, -30), At(0, L, -qL2 / 2, -60)},
         {{0, -12000, 0}}},
        {"two equal spans, uniform: -qL^2/8, 9qL^2/128 at 3L/8, reactions 3/8, 10/8, 3/8 qL",
         [&](CSteelBeam& b) { Build(b, {L, L}); Uniform(b, 0, q); Uniform(b, 1, q); },
         {At(0, 0, 0, 22.5), At(0, 3 * L / 8, 9 * qL2 / 128, 0), At(0, L, -qL2 / 8, -37.5), At(1, 0, -qL2 / 8, 37.5),
          At(1, 5 * L / 8, 9 * qL2 / 128, 0), At(1, L, 0, -22.5)},
         {{0, 1500, 0}, {1, 0, 1500}}},
        {"force P 40 at a 2.4: Pab/L, Pb/L and -Pa/L on the two sides of the load",
         [&](CSteelBeam& b) { Build(b, {L}); Normal(b, 0, BEAM_LOAD_FORCE, 40, 2.4); },
         {At(0, 0, 0, 24), At(0, 1.2, 28.8, 24), {0, 2.4, 57.6, 0, 24, -16}, At(0, 4.8, 19.2, -16)},
         {{0, 3072, 2688}}},
        {"clockwise moment 30 at 2.4: -Ca/L left of it, C(1 - a/L) right of it, shear -C/L",
         [&](CSteelBeam& b) { Build(b, {L}); Normal(b, 0, BEAM_LOAD_MOMENT, 30, 2.4); },
         {At(0, 0, 0, -5), At(0, 1.2, -6, -5), {0, 2.4, 18, -12, 0, -5}, At(0, 4.8, 6, -5), At(0, L, 0, -5)},
         {{0, 80, 520}}},
        {"triangle q 10: qL^2/12, qL/4, 5qL^3/192EI",
         [&](CSteelBeam& b) { Build(b, {L}); b.getSpan(0)->AddSpanLoad(BEAM_LOAD_TRIANGLE, q); },
         {At(0, 0, 0, 15), At(0, 1.5, 20.625, 11.25), At(0, L / 2, qL2 / 12, 0), At(0, L, 0, -15)},
         {{0, 1875, 1875}}},
        {"trapezoid q 10, a 1.5: qL^2/8 - qa^2/6, q(L - a)/2, q(L^3 - 2a^2L + a^3)/24EI",
         [&](CSteelBeam& b) { Build(b, {L}); Normal(b, 0, BEAM_LOAD_TRAPEZOID, q, 1.5); },
         {At(0, 0, 0, 22.5), At(0, 1.5, 30, 15), At(0, L / 2, 41.25, 0), At(0, L, 0, -22.5)},
         {{0, 2671.875, 2671.875}}},
        {"linear partial 10 to 20 kN/m over 1 .. 4: reactions 25 and 20",
         [&](CSteelBeam& b) { Build(b, {L}); b.getSpan(0)->AddSpanLoad(BEAM_LOAD_PARTIAL, AnyLoad{10, 20, 1, 3}); },
         {At(0, 0, 0, 25), At(0, 1, 25, 25), At(0, 2.5, 49.375, 6.25), At(0, 4, 40, -20), At(0, L, 0, -20)},
         {{0, 3150, 2975}}},
        {"trapezoid with a = 0 is the uniform load",
         [&](CSteelBeam& b) { Build(b, {L}); Normal(b, 0, BEAM_LOAD_TRAPEZOID, q, 0); },
         {At(0, 0, 0, 30), At(0, L / 2, qL2 / 8, 0), At(0, L, 0, -30)},
         {{0, 3000, 3000}}},
        {"trapezoid with a = L/2 is the triangle",
         [&](CSteelBeam& b) { Build(b, {L}); Normal(b, 0, BEAM_LOAD_TRAPEZOID, q, L / 2); },
         {At(0, 1.5, 20.625, 11.25), At(0, L / 2, qL2 / 12, 0)},
         {{0, 1875, 1875}}},
        {"mixed supports and EI: fixed 4 m span of I, simple 6 m span of 2I",
         [&](CSteelBeam& b) {
             Build(b, {4, 6}, BEAM_END_FIXED, BEAM_END_SIMPLE);
             b.getSpan(1)->m_dSectIx0 = 2.0e-3;
             Uniform(b, 0, q);
             Uniform(b, 1, q);
         },
         {At(0, 0, -65.0 / 12, 14.0625), At(0, 4, -175.0 / 6, 14.0625 - 40),
          At(1, 0, -175.0 / 6, 30 + 175.0 / 36), At(1, 6, 0, -30 + 175.0 / 36)},
         {{0, 0, -95.0 / 6 / kEI * 1e6}, {1, 95.0 / 6 / kEI * 1e6, 365.0 / 12 / kEI * 1e6}}},
        {"cantilever on the left of a simple span, 10 kN at its tip",
         [&](CSteelBeam& b) {
             Build(b, {2, 6}, BEAM_END_FREE, BEAM_END_SIMPLE);
             Normal(b, 0, BEAM_LOAD_FORCE, 10, 0);
         },
         {At(0, 0, 0, -10), At(0, 2, -20, -10), At(1, 0, -20, 20.0 / 6), At(1, 3, -10, 20.0 / 6), At(1, 6, 0, 20.0 / 6)},
         // the support turns by M·L/3EI; the tip by 10·2²/2EI more
         {{0, -2000, 4000.0 / 3}, {1, -4000.0 / 3, -2000.0 / 3}}},
    };
    for (const ClosedForm& c : cases) {
        SCOPED_TRACE(c.name);
        CSteelBeam beam;
        c.build(beam);
        ASSERT_EQ(beam.CalBeamStruct(), 1);
        for (const Section& s : c.sections) {
            SCOPED_TRACE(testing::Message() << "span " << s.span << " at x = " << s.x);
            const CSteelSpan& span = *beam.getSpan(s.span);
            const int i = PointOf(span, s.x);
            EXPECT_NEAR(span.getPosMoment(i), s.posMoment, 1e-9);
            EXPECT_NEAR(span.getNegMoment(i), s.negMoment, 1e-9);
            EXPECT_NEAR(span.getPosShear(i), s.posShear, 1e-9);
            EXPECT_NEAR(span.getNegShear(i), s.negShear, 1e-9);
        }
        for (const Rotation& r : c.rotations) {
            SCOPED_TRACE(testing::Message() << "rotations of span " << r.span);
            EXPECT_NEAR(beam.getSpan(r.span)->m_dRotLeft, r.left, 1e-6);
            EXPECT_NEAR(beam.getSpan(r.span)->m_dRotRight, r.right, 1e-6);
        }
    }
}

}  // namespace

// Each case's end rotations on their own (the deflection of a span under its unfavourable live
// arrangement sums them case by case): two spans of 6 m, case 1 loads the left one and case 2 a
// 2 m cantilever on the right. A span's ends turn by qL³/24EI under q and by (M_L·L/3 + M_R·L/6)/EI
// and (M_L·L/6 + M_R·L/3)/EI under its end moments (sagging positive). Case 1: the support moment
// −qL²/16. Case 2: a tip force P = 10 hangs −P·a = −20 on the back spans' right end; the tip turns
// by P·a²/2EI more than the cantilever's root.
TEST(BeamAnalysis, EndRotationsOfEachCase) {
    CSteelBeam beam;
    Build(beam, {6, 6, 2}, BEAM_END_SIMPLE, BEAM_END_FREE);
    Uniform(beam, 0, 10);
    AddCase(beam, BEAM_CASE_LIVE);
    Normal(beam, 2, BEAM_LOAD_FORCE, 10, 2);
    ASSERT_EQ(beam.CalBeamStruct(), 1);
    // Case 1 on spans 1, 2 as a two-span beam (the cantilever carries nothing): M = −22.5.
    const double u = 1e6 / kEI, qL3 = 2160;
    // Case 2: the back spans carry the moment −20 at their right end C: the three-moment equation
    // M_A + 4·M_B + M_C = 0 gives M_B = +5. The unloaded cantilever of case 1 turns as a rigid bar:
    // clockwise at both ends, so its right end (counter-clockwise positive) takes the opposite sign.
    const double MB = 5, MC = -20;
    struct Expected {
        int span, loadCase;
        double left, right;
    } expected[] = {
        {0, 0, (qL3 / 24 - 22.5 * 6 / 6) * u, (qL3 / 24 - 22.5 * 6 / 3) * u},
        {1, 0, -22.5 * 6 / 3 * u, -22.5 * 6 / 6 * u},
        {2, 0, 22.5 * 6 / 6 * u, -22.5 * 6 / 6 * u},
        {0, 1, MB * 6 / 6 * u, MB * 6 / 3 * u},
        {1, 1, (MB * 6 / 3 + MC * 6 / 6) * u, (MB * 6 / 6 + MC * 6 / 3) * u},
        {2, 1, -(MB * 6 / 6 + MC * 6 / 3) * u, (MB * 6 / 6 + MC * 6 / 3) * u - 10 * 4 / 2.0 * u},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(testing::Message() << "span " << e.span << ", case " << e.loadCase);
        const SteelCalForceValue& forces = beam.getSpan(e.span)->m_ForceValueArr[e.loadCase];
        EXPECT_NEAR(forces.m_dRotLeft, e.left, 1e-6);
        EXPECT_NEAR(forces.m_dRotRight, e.right, 1e-6);
    }
    // The span's own rotations are those of both cases together.
    for (int s = 0; s < 3; ++s) {
        const CSteelSpan& span = *beam.getSpan(s);
        EXPECT_NEAR(span.m_dRotLeft, span.m_ForceValueArr[0].m_dRotLeft + span.m_ForceValueArr[1].m_dRotLeft, 1e-6);
        EXPECT_NEAR(span.m_dRotRight, span.m_ForceValueArr[0].m_dRotRight + span.m_ForceValueArr[1].m_dRotRight, 1e-6);
    }
}

namespace {

// The shear of one case at any section, either side of a force: span 0 of two equal spans of 6 m
// under case 1 (dead): P 100 at 2 m, a force of 50 right at its left end (into the support), and
// q 10 from a second record of the same case, which the analysis takes as well; case 2 (live): q 6
// on span 1 alone. Three-moment equation, 4 L M1 = −(q L³/4 + P a (L² − a²)/L): case 1 gives
// M1 = −(540 + 100 · 2 · 32/6)/24 = −66.944 kN·m, so the left end's shear is R = 100 · 4/6 + 30 +
// M1/6 = 85.509 kN (the force at the support goes straight into it); case 2 gives
// M1 = −(6 · 6³/4)/24 = −13.5 and the span −13.5/6 = −2.25 kN everywhere.
TEST(BeamAnalysis, CaseShearAtAnySection) {
    CSteelBeam beam;
    Build(beam, {6, 6});
    Normal(beam, 0, BEAM_LOAD_FORCE, 100, 2);
    Normal(beam, 0, BEAM_LOAD_FORCE, 50, 0);
    CSteelSpanLoad* pSecond = new CSteelSpanLoad;
    pSecond->m_nComIndex = 0;
    pSecond->m_DisLoadArr.Add(10.0);
    beam.getSpan(0)->m_SpanLoadArr.Add(pSecond);
    AddCase(beam, BEAM_CASE_LIVE);
    Uniform(beam, 1, 6);
    ASSERT_EQ(1, beam.CalBeamStruct());
    const CSteelSpan& span = *beam.getSpan(0);
    const double M1 = -(540 + 100 * 2 * 4 * 8.0 / 6) / 24, R = 100 * 4.0 / 6 + 30 + M1 / 6;
    const struct {
        int c;
        double x;
        BOOL bRight;
        double V;
    } cases[] = {
        {0, 0, TRUE, R},            // past the force at the support
        {0, 0, FALSE, R + 50},      // before it
        {0, 2, FALSE, R - 20},      // the end side of P
        {0, 2, TRUE, R - 120},
        {0, 6, FALSE, R - 160},     // the right end
        {1, 3, FALSE, -13.5 / 6},   // a case loading the other span
        {2, 3, FALSE, 0},           // no such case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << c.c << " at " << c.x << (c.bRight ? "+" : "-"));
        EXPECT_NEAR(c.V, span.GetCaseShear(c.c, c.x, c.bRight), 1e-9);
    }
    EXPECT_NEAR(span.m_ForceValueArr[0].m_dShearLeft, span.GetCaseShear(0, 0, TRUE), 1e-9);
    EXPECT_NEAR(span.m_ForceValueArr[0].m_dShearRight, span.GetCaseShear(0, 6, FALSE), 1e-9);
    // The span's own M0, simply supported: R = 100 · 4/6 + 30 = 96.667 (the force at the support
    // adds none), M0(2) = 2R − 20 = 173.33 under P, M0(3) = 3R − 100 − 45 = 145; case 2 loads the
    // other span only.
    double moments[BEAM_ENVELOPE_POINTS];
    span.GetCaseSimpleMoments(0, moments);
    const double R0 = 100 * 4.0 / 6 + 30;
    EXPECT_NEAR(2 * R0 - 20, moments[200], 1e-9);
    EXPECT_NEAR(3 * R0 - 145, moments[300], 1e-9);
    EXPECT_NEAR(0, moments[0], 1e-9);
    EXPECT_NEAR(0, moments[600], 1e-9);
    span.GetCaseSimpleMoments(1, moments);
    EXPECT_NEAR(0, moments[300], 1e-12);
}

}  // namespace
