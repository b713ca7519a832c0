// A whole continuous-beam calculation (analysis, bars, stirrups, serviceability) on the most load
// cases a beam may hold: ten 6 m spans of 300 × 600, C30, HRB400; case 1 dead, 10 kN/m and 60 kN at
// 2 m on every span; cases 2 … 32 live, each 8 kN/m on one span and forces of 30 kN at 1.5 m and
// 40 kN at 4 m on two others. The stirrups weigh every live case present or absent at each end
// and beside each force.
#include <benchmark/benchmark.h>

#include "beam/ContinuousBeam.h"

namespace {

void BuildTenSpansThirtyTwoCases(CContinuousBeam& beam) {
    beam.m_strMainReinLv = "HRB400";
    for (int s = 0; s < 10; ++s) {
        CSteelSpan* span = new CSteelSpan;
        span->m_dSpanLen = 6.0;
        span->m_dSecWidth = 300;
        span->m_dSecHeight = 600;
        beam.AddSpan(span);
    }
    beam.SetCurrentCom(0);
    for (int s = 0; s < 10; ++s) {
        beam.getSpan(s)->AddSpanLoad(BEAM_LOAD_UNIFORM, 10.0);
        beam.getSpan(s)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{60.0, 2.0});
    }
    for (int k = 1; k < BEAM_MAX_CASES; ++k) {
        beam.AddComStyle(BEAM_CASE_LIVE);
        beam.SetCurrentCom(k);
        beam.getSpan(k % 10)->AddSpanLoad(BEAM_LOAD_UNIFORM, 8.0);
        beam.getSpan((k + 3) % 10)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{30.0, 1.5});
        beam.getSpan((k + 7) % 10)->AddSpanLoad(BEAM_LOAD_FORCE, NormalLoad{40.0, 4.0});
    }
}

void BM_TenSpansThirtyTwoCases(benchmark::State& state) {
    for (auto _ : state) {
        CContinuousBeam beam;
        BuildTenSpansThirtyTwoCases(beam);
        beam.Calculate();
        benchmark::DoNotOptimize(beam.m_ResultArr[1].StiArea);
    }
}
BENCHMARK(BM_TenSpansThirtyTwoCases)->Unit(benchmark::kMillisecond);

}  // namespace
