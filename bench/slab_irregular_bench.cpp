// A whole irregular-slab calculation through the analysis server: the records packed, the slab
// meshed, solved and designed, the pictures built and the model and rows read back. A slab of
// 9 m × 6 m with a hole, one edge fixed and the others simply supported, 180 mm under a cover of
// 20 mm (which holds the fixed edge's bars), at the default mesh length (500 mm) and finer, so that
// the cost of the records can be set against the analysis's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <vector>

#include "plateserver/PlateServer.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardRecords.h"

namespace {

CBoardPolyline Closed(int kind, const std::vector<AcGePoint3d>& points)
{
    CBoardPolyline poly;
    for (const AcGePoint3d& p : points) poly.AddPoint(p, 0, kind == BOARD_HOLE ? SEGMENT_HOLE_EDGE : 0, kind, 0.0, 0.0);
    poly.Close(1);
    return poly;
}

// The defaults with the thickness and the mesh length (mm) of a timed slab, its drawing to fill.
CBoardData& TimedSlab(CAtypicalBoardParam& param, double thickness, double meshLength)
{
    RegisterPlateServer();
    param.SetDefaultData();
    param.m_param.m_nBoardWidth = thickness;
    param.m_param.m_dBoxLength = meshLength;
    param.m_BoardData.m_HasBoard = 1;
    return param.m_BoardData;
}

// The slab calculated anew on each iteration, the result lines it brings back counted.
void CalculateRepeatedly(benchmark::State& state, CAtypicalBoardParam& param)
{
    for (auto _ : state) {
        param.m_bModified = 1;
        if (param.Calculate() != 1) state.SkipWithError("the slab was refused");
    }
    state.counters["lines"] = param.m_BoardData.m_ResultLines.GetSize();
}

void BM_Calculate(benchmark::State& state)
{
    CAtypicalBoardParam param;
    CBoardData& data = TimedSlab(param, 180.0, static_cast<double>(state.range(0)));
    param.m_param.m_dProtectWidth = 20.0;
    data.m_BoardPoly = Closed(BOARD_OUTLINE, {AcGePoint3d(0, 0, 0), AcGePoint3d(9000, 0, 0), AcGePoint3d(9000, 6000, 0),
                                              AcGePoint3d(0, 6000, 0)});
    data.m_BoardPoly.SetLineType(0, 1);
    data.m_HoleArray.Add(Closed(BOARD_HOLE, {AcGePoint3d(1500, 1500, 0), AcGePoint3d(2500, 1500, 0),
                                            AcGePoint3d(2500, 2500, 0), AcGePoint3d(1500, 2500, 0)}));
    CalculateRepeatedly(state, param);
}
BENCHMARK(BM_Calculate)->Arg(500)->Arg(200)->Arg(100)->Unit(benchmark::kMillisecond);

// The L-shaped slab with an opening of examples/yxbjs1.txt (a 6 m square less a 3 m corner, 120 mm,
// a 1 m opening, a fixed and a free edge), where the rows' strips pass singular corners.
void BM_CalculateLShapeWithOpening(benchmark::State& state)
{
    CAtypicalBoardParam param;
    CBoardData& data = TimedSlab(param, 120.0, static_cast<double>(state.range(0)));
    data.m_BoardPoly = Closed(BOARD_OUTLINE, {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), AcGePoint3d(6000, 3000, 0),
                                              AcGePoint3d(3000, 3000, 0), AcGePoint3d(3000, 6000, 0), AcGePoint3d(0, 6000, 0)});
    data.m_BoardPoly.SetLineType(1, 1);
    data.m_BoardPoly.SetLineType(2, 2);
    data.m_HoleArray.Add(Closed(BOARD_HOLE, {AcGePoint3d(1000, 1000, 0), AcGePoint3d(2000, 1000, 0),
                                            AcGePoint3d(2000, 2000, 0), AcGePoint3d(1000, 2000, 0)}));
    CalculateRepeatedly(state, param);
}
BENCHMARK(BM_CalculateLShapeWithOpening)->Arg(500)->Arg(200)->Arg(100)->Unit(benchmark::kMillisecond);

// A simply supported regular 48-gon of R 4 m (200 mm), whose kinks have it solved twice: by the
// thin plate and by the thick one on soft supports, at the default mesh length and finer.
void BM_CalculateManySidedPolygon(benchmark::State& state)
{
    CAtypicalBoardParam param;
    CBoardData& data = TimedSlab(param, 200.0, static_cast<double>(state.range(0)));
    std::vector<AcGePoint3d> points;
    for (int k = 0; k < 48; ++k) {
        const double angle = 7.5 * k * 3.14159265358979323846 / 180.0;
        points.emplace_back(4000.0 * std::cos(angle), 4000.0 * std::sin(angle), 0.0);
    }
    data.m_BoardPoly = Closed(BOARD_OUTLINE, points);
    CalculateRepeatedly(state, param);
}
BENCHMARK(BM_CalculateManySidedPolygon)->Arg(500)->Arg(250)->Unit(benchmark::kMillisecond);

// The default run (the mesh length of 500 mm) of the slabs whose rows converge at their re-entrant
// and hole corners and at a point load, simply supported, under the defaults' loads (4 dead with the
// self weight, 4 live): a 6 m L less a 3 m corner (140 mm), an 8 m × 6 m L less a 4 m × 3 m corner
// (200 mm), a T of a 9 m × 3 m flange on a 3 m stem (130 mm), 12 m × 8 m with a free 2 m × 1.5 m
// hole (300 mm), 7.2 m × 6 m with a free 1 m hole (200 mm), and a 4.5 m square with 60 kN at its
// middle (150 mm); a cover of 25 mm, which holds the bars they need, in two layers. The peak
// resident memory is the process's: the slab's own when it runs alone
// (--benchmark_filter=DefaultRun/2/).
void BM_DefaultRun(benchmark::State& state)
{
    using Points = std::vector<AcGePoint3d>;
    const struct {
        const char* name;
        double thickness;
        Points outline, hole;
        bool pointLoad;
    } slabs[] = {
        {"6 m L", 140.0, {{0, 0, 0}, {6000, 0, 0}, {6000, 3000, 0}, {3000, 3000, 0}, {3000, 6000, 0}, {0, 6000, 0}}, {}, false},
        {"8 x 6 m L", 200.0, {{0, 0, 0}, {8000, 0, 0}, {8000, 3000, 0}, {4000, 3000, 0}, {4000, 6000, 0}, {0, 6000, 0}}, {}, false},
        {"T",
         130.0,
         {{0, 3000, 0}, {0, 6000, 0}, {9000, 6000, 0}, {9000, 3000, 0}, {6000, 3000, 0}, {6000, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}},
         {},
         false},
        {"12 x 8 m, hole",
         300.0,
         {{0, 0, 0}, {12000, 0, 0}, {12000, 8000, 0}, {0, 8000, 0}},
         {{7000, 3000, 0}, {9000, 3000, 0}, {9000, 4500, 0}, {7000, 4500, 0}},
         false},
        {"7.2 x 6 m, hole",
         200.0,
         {{0, 0, 0}, {7200, 0, 0}, {7200, 6000, 0}, {0, 6000, 0}},
         {{3100, 2500, 0}, {4100, 2500, 0}, {4100, 3500, 0}, {3100, 3500, 0}},
         false},
        {"4.5 m square, 60 kN", 150.0, {{0, 0, 0}, {4500, 0, 0}, {4500, 4500, 0}, {0, 4500, 0}}, {}, true},
    };
    const auto& slab = slabs[state.range(0)];
    RegisterPlateServer();
    CAtypicalBoardParam param;
    param.SetDefaultData();
    param.m_param.m_nBoardWidth = slab.thickness;
    param.m_param.m_dProtectWidth = 25.0;
    CBoardData& data = param.m_BoardData;
    data.m_BoardPoly = Closed(BOARD_OUTLINE, slab.outline);
    data.m_HasBoard = 1;
    if (!slab.hole.empty()) data.m_HoleArray.Add(Closed(BOARD_HOLE, slab.hole));
    if (slab.pointLoad) data.m_MassLoadArray.Add(CMassLoad(AcGePoint3d(2250, 2250, 0), LOAD_DEAD, 60.0));
    for (auto _ : state) {
        param.m_bModified = 1;
        if (param.Calculate() != 1) state.SkipWithError("the slab was refused");
    }
    state.SetLabel(slab.name);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_DefaultRun)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// The records alone: a model carrying as many result lines as the mesh above brings back, packed
// into a record and read back.
void BM_ModelRecordRoundTrip(benchmark::State& state)
{
    RegisterPlateServer();
    CBoardData data;
    data.Reset();
    CBoardResultLine line;
    for (int i = 0; i < state.range(0); ++i) {
        line.m_EndPt.x = i;
        data.m_ResultLines.Add(line);
    }
    for (auto _ : state) {
        _variant_t record;
        PackModelRecord(data, record.GetVARIANT());
        CBoardData back;
        back.Reset();
        UnpackModelRecord(record.GetVARIANT(), back);
        benchmark::DoNotOptimize(back.m_ResultLines.GetSize());
    }
}
BENCHMARK(BM_ModelRecordRoundTrip)->Arg(2754)->Arg(45535)->Unit(benchmark::kMillisecond);

}  // namespace
