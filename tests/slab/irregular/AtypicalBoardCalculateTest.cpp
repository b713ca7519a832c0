// The slab's calculation end to end through the analysis server: a clamped square against the
// handbook's plate coefficients, an L-shaped slab with a hole and a column in equilibrium, and every
// way the server can fail, each leaving the parameter object consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "BoardFixtures.h"
#include "ReportRows.h"
#include "TempStore.h"
#include "com/ClassRegistry.h"
#include "com/ComError.h"
#include "com/SafeArrayData.h"
#include "fea/PlateAnalysis.h"
#include "mfc/person/InteractionLog.h"
#include "plateserver/PlateServer.h"
#include "plateserver/ServerInput.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardRecords.h"
#include "slab/irregular/PlaneGeometry.h"
#include "slab/irregular/PlateSolverClient.h"

namespace {

using namespace board_fixtures;

class AtypicalBoardCalculate : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterPlateServer();
        qelt::InteractionLog::Instance().Clear();
    }
    void TearDown() override { RegisterPlateServer(); }

    static std::vector<CString> Messages()
    {
        std::vector<CString> texts;
        for (const auto& entry : qelt::InteractionLog::Instance().Entries()) texts.push_back(entry.text);
        return texts;
    }
};

// A slab ready to calculate: the command's defaults, a dead load only, no self weight.
void Prepare(CAtypicalBoardParam& param, double deadLoad)
{
    param.SetDefaultData();
    param.m_param.m_EverLoadVal = deadLoad;
    param.m_param.m_ActLoadVal = 0.0;
    param.m_bIsAutoCalSelfH = 0;
    param.m_bModified = 1;
}

// A square of side a with every edge fixed (the outline fixture's support code 1).
void ClampedSquare(CBoardData& data, double a)
{
    data.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(a, 0), P(a, a), P(0, a)});
    data.m_HasBoard = 1;
}

// A free 1 m square hole added to the slab (1.5 m to 2.5 m both ways), for its stored values to be spoilt.
CBoardPolyline& SquareHole(CAtypicalBoardParam& param)
{
    CArray<CBoardPolyline, const CBoardPolyline&>& holes = param.m_BoardData.m_HoleArray;
    holes.Add(Polyline(BOARD_HOLE, 0, {P(1500, 1500), P(2500, 1500), P(2500, 2500), P(1500, 2500)}));
    return holes[holes.GetSize() - 1];
}

// A slab 2 m × 12 m with every edge fixed bends as a one-way slab over its middle: −q·l²/12 at the
// long edges and q·l²/24 at mid-span (a beam fixed at both ends), each row the mean over a metre
// there; the top bars across the span (X) take the hogging beside the long edges (their sections
// lie a little inside, 25 mm at most: a few per cent below the edges' rows). The design load of a
// dead load alone is 1.35·gk.
TEST_F(AtypicalBoardCalculate, AStoredClampedStripGivesTheOneWayMoments) {
    TempStore store;
    CAtypicalBoardParam stored;
    Prepare(stored, 10.0);
    stored.m_param.m_dBoxLength = 100.0;
    stored.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(2000, 0), P(2000, 12000), P(0, 12000)});
    stored.m_BoardData.m_HasBoard = 1;
    ASSERT_TRUE(stored.WriteParam("CAtypicalBoardParam/"));
    CAtypicalBoardParam param;
    param.SetDefaultData();
    ASSERT_TRUE(param.ReadParam("CAtypicalBoardParam/"));
    ASSERT_EQ(param.Calculate(), 1);
    EXPECT_EQ(param.m_bModified, 0);
    const double ql2 = 1.35 * 10.0 * 2.0 * 2.0;
    ASSERT_EQ(param.m_ReinResults.GetSize(), 8);
    EXPECT_NEAR(param.m_ReinResults[0].m_dMoment, ql2 / 24.0, 0.01 * ql2 / 24.0);
    for (int row : {3, 5})  // the long edges
        EXPECT_NEAR(param.m_ReinResults[row].m_dMoment, ql2 / 12.0, 0.02 * ql2 / 12.0) << row;
    EXPECT_EQ(param.m_ReinResults[6].m_nKind, kRowTop1);
    EXPECT_NEAR(param.m_ReinResults[6].m_dMoment, ql2 / 12.0, 0.05 * ql2 / 12.0);
    EXPECT_LT(param.m_ReinResults[6].m_dMoment,
              std::max(param.m_ReinResults[3].m_dMoment, param.m_ReinResults[5].m_dMoment));
    for (int row = 2; row < 8; ++row) EXPECT_EQ(param.m_ReinResults[row].m_nRowId, row);
    // The bars chosen give at least the area asked for, and crack no wider than allowed.
    for (int row = 0; row < 8; ++row) {
        const BoardReinResult& r = param.m_ReinResults[row];
        EXPECT_EQ(r.m_nFlag, kRowDesigned) << row;
        EXPECT_GE(r.m_dRealArea, r.m_dCalArea) << row;
        EXPECT_NEAR(r.m_dRealArea, M_PI * r.m_dDiameter * r.m_dDiameter / 4 * 1000 / r.m_dSpace, 0.01) << row;
        EXPECT_LE(r.m_dCrack, param.m_param.m_dCrackWidth) << row;
    }
    // A second run without edits asks nothing and changes nothing.
    param.m_ReinResults[0].m_dMoment = -1.0;
    EXPECT_EQ(param.Calculate(), 1);
    EXPECT_EQ(param.m_ReinResults[0].m_dMoment, -1.0);
}

// A circular slab as the circle tool draws it (two half circles), 2 m in radius, simply supported
// under 10 kN/m² dead: plate theory gives Mx = q·[(3 + ν)·a² − (1 + 3ν)·y²]/16 along the y axis
// (with no twist there), so a bottom row takes its mean over y from −0.5 to 0.5 m,
// q·[(3 + ν)·a² − (1 + 3ν)/12]/16 = 7.917 kN·m/m with ν = 0.2 (a section off the axis gains its
// twist but loses more moment: 0.1 % at most), times 1.35 for the design.
TEST_F(AtypicalBoardCalculate, ACircleOfTwoHalfArcsCalculates) {
    CAtypicalBoardParam param;
    Prepare(param, 10.0);
    param.m_param.m_dBoxLength = 100.0;
    CBoardPolyline& outline = param.m_BoardData.m_BoardPoly;
    outline.AddPoint(P(-2000, 0), 0, 0, BOARD_OUTLINE, 0.0, 1.0);
    outline.AddPoint(P(2000, 0), 0, 0, BOARD_OUTLINE, 0.0, 1.0);
    outline.Close(1);
    param.m_BoardData.m_HasBoard = 1;
    ASSERT_EQ(param.Calculate(), 1);
    ASSERT_EQ(param.m_ReinResults.GetSize(), 6);
    const double expected = 10.0 * (3.2 * 4.0 - 1.6 / 12.0) / 16.0;
    for (int row = 0; row < 2; ++row)
        EXPECT_NEAR(param.m_ReinResults[row].m_dMoment, 1.35 * expected, 0.02 * 1.35 * expected) << row;
}

// An L of 6 m × 6 m less a 3 m × 3 m quarter, simply supported but for the two free edges that meet
// at (6000, 3000), where a column stands; a 1 m × 1 m hole and a load of every kind.
void LShapedSlab(CBoardData& data)
{
    data.m_BoardPoly = Polyline(BOARD_OUTLINE, 0,
                                {P(0, 0), P(6000, 0), P(6000, 3000), P(3000, 3000), P(3000, 6000), P(0, 6000)});
    for (int edge = 0; edge < 6; ++edge) data.m_BoardPoly.SetLineType(edge, edge == 1 || edge == 2 ? 2 : 0);
    data.m_BoardPoly.SetHasColu(2, 1);
    data.m_HasBoard = 1;
    data.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(1000, 1000), P(2000, 1000), P(2000, 2000), P(1000, 2000)}));
    data.m_MassLoadArray.Add(CMassLoad(P(5000, 2000), LOAD_DEAD, 20.0));
    CBoardPolyline part = Polyline(BOARD_PART_LOAD, LOAD_DEAD, {P(3500, 500), P(4500, 500), P(4500, 1500), P(3500, 1500)});
    for (int i = 0; i < 4; ++i) part.SetLoadVal(i, 3.0);
    data.m_PartLoadArray.Add(part);
    CBoardPolyline line = Polyline(BOARD_LINE_LOAD, LOAD_DEAD, {P(500, 4000), P(2500, 4000)});
    line.SetLoadVal(0, 2.0);
    line.SetLoadVal(1, 2.0);
    data.m_LineLoadArray.Add(line);
    CBoardPolyline trap = Polyline(BOARD_TRAP_LOAD, LOAD_LIVE, {P(500, 5000), P(2500, 5000)});
    trap.SetLoadVal(0, 1.0);
    trap.SetLoadVal(1, 3.0);
    data.m_TrapLoadArray.Add(trap);
}

// The server's reading of the slab's records, packed as the calculation packs them.
HRESULT ReadAsTheServer(const CAtypicalBoardParam& param, ServerInput& input, InputStatus& status) {
    _variant_t model, settings;
    PackModelRecord(param.m_BoardData, model.GetVARIANT());
    PackSettingRecord(param.m_param, settings.GetVARIANT());
    return ReadServerInput(model.GetVARIANT(), settings.GetVARIANT(), input, status);
}

TEST_F(AtypicalBoardCalculate, TheServerReadsEveryLoadOfAnLShapedSlabWithAHole) {
    CAtypicalBoardParam param;
    Prepare(param, 5.0);
    param.m_param.m_ActLoadVal = 2.0;
    LShapedSlab(param.m_BoardData);
    ServerInput input;
    InputStatus status = InputStatus::NoOutline;
    ASSERT_EQ(ReadAsTheServer(param, input, status), S_OK);
    ASSERT_EQ(status, InputStatus::Ready);
    const qelt::fea::PlateAnalysis analysis = qelt::fea::AnalysePlate(input.slab, input.mesh);
    ASSERT_EQ(analysis.status, qelt::fea::AnalysisStatus::Solved) << analysis.message;

    // The slab's area is 27 m² less the 1 m² hole. Dead: 5·26 + 20 + 3·1 + 2·2 = 157 kN;
    // live: 2·26 + (1 + 3)/2·2 = 56 kN. The reactions carry it all.
    const double expected[2] = {157.0, 56.0};
    for (int c = 0; c < 2; ++c) {
        double total = 0.0;
        for (double r : analysis.reactions[c]) total += r;
        EXPECT_NEAR(total, expected[c], 1e-6 * expected[c]) << c;
    }
    // The column holds the corner where the free edges meet.
    const int corner = analysis.mesh.outlineVertexNodes[2];
    const int dead = static_cast<int>(qelt::fea::LoadCase::Dead);
    EXPECT_EQ(analysis.cases[dead].w[corner], 0.0);
    EXPECT_GT(analysis.reactions[dead][corner], 5.0);
}

// Two bottom rows, one per edge, one for the re-entrant corner at vertex 4 and two top rows.
TEST_F(AtypicalBoardCalculate, AnLShapedSlabComesBackWithItsPicturesAndARowPerEdge) {
    CAtypicalBoardParam param;
    Prepare(param, 5.0);
    param.m_bIsAutoCalSelfH = 1;
    param.m_param.m_nBoardWidth = 200.0;
    LShapedSlab(param.m_BoardData);
    CBoardData sent = param.m_BoardData;
    ASSERT_EQ(param.Calculate(), 1);
    EXPECT_EQ(param.m_param.m_EverLoadVal, 5.0);
    ASSERT_EQ(param.m_ReinResults.GetSize(), 2 + 6 + 1 + 2);
    for (int row = 0; row < 11; ++row) EXPECT_EQ(param.m_ReinResults[row].m_nCorner, row == 8 ? 3 : -1) << row;
    EXPECT_EQ(BoardRowName(param.m_ReinResults[8], param.m_BoardData), "阴角4");
    const int kinds[] = {kRowBottom1, kRowBottom2, kRowEdge, kRowEdge, kRowEdge, kRowEdge, kRowEdge, kRowEdge,
                         kRowCorner,  kRowTop1,    kRowTop2};
    for (int row = 0; row < 11; ++row) EXPECT_EQ(param.m_ReinResults[row].m_nKind, kinds[row]) << row;
    for (int row = 0; row < 11; ++row) EXPECT_EQ(param.m_ReinResults[row].m_nHole, -1) << row;
    for (int row = 2; row < 8; ++row) EXPECT_EQ(param.m_ReinResults[row].m_nEdge, row - 2) << row;
    EXPECT_EQ(BoardRowName(param.m_ReinResults[9], param.m_BoardData), "X向负筋");
    ExpectSameModel(sent, param.m_BoardData);

    int lines[7] = {}, texts[7] = {};
    for (int i = 0; i < param.m_BoardData.m_ResultLines.GetSize(); ++i) {
        const int kind = param.m_BoardData.m_ResultLines[i].m_nKind;
        ASSERT_TRUE(kind >= 0 && kind < 7);
        ++lines[kind];
    }
    for (int i = 0; i < param.m_BoardData.m_ResultTexts.GetSize(); ++i) {
        const int picture = param.m_BoardData.m_ResultTexts[i].m_nPicture;
        ASSERT_TRUE(picture >= 0 && picture < 7);
        ++texts[picture];
    }
    EXPECT_GT(lines[0], 100);  // the mesh
    EXPECT_GT(lines[1], 10);   // the deflection contours
    for (int picture = 2; picture < 7; ++picture) EXPECT_GT(texts[picture], 0) << picture;
    // One moment text per row, none on top of another (the two edges at the re-entrant corner
    // govern there both).
    std::vector<AcGePoint3d> places;
    for (int i = 0; i < param.m_BoardData.m_ResultTexts.GetSize(); ++i)
        if (param.m_BoardData.m_ResultTexts[i].m_nPicture == 2) places.push_back(param.m_BoardData.m_ResultTexts[i].m_FirstPt);
    ASSERT_EQ(places.size(), 11u);
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_GT(places[i].distanceTo(places[j]), 100.0) << i << " " << j;
    EXPECT_TRUE(Messages().empty());
}

// A hole's support code travels to the engine: a slab free all round hangs on the edges of its hole
// when they are fixed (1) or simply supported (0), and is a mechanism when they are free (2). The
// supported hole's four corners get a row each, the fixed hole's four edges too.
TEST_F(AtypicalBoardCalculate, AHoleHoldsTheSlabAsItsSupportCodeSays) {
    const struct {
        int code;
        qelt::fea::EdgeSupport support;
        int result;
        int rows;  // 2 + 4 outline edges + 2, then the hole's
    } cases[] = {{0, qelt::fea::EdgeSupport::SimplySupported, 1, 8 + 4}, {1, qelt::fea::EdgeSupport::Fixed, 1, 8 + 4 + 4},
                 {2, qelt::fea::EdgeSupport::Free, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        qelt::InteractionLog::Instance().Clear();
        CAtypicalBoardParam param;
        Prepare(param, 4.0);
        ClampedSquare(param.m_BoardData, 4000.0);
        for (int edge = 0; edge < 4; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, 2);
        param.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(1500, 1500), P(2500, 1500), P(2500, 2500), P(1500, 2500)}));
        param.m_BoardData.m_HoleArray[0].m_nHoleSupport = c.code;

        ServerInput input;
        InputStatus status = InputStatus::NoOutline;
        ASSERT_EQ(ReadAsTheServer(param, input, status), S_OK);
        ASSERT_EQ(input.slab.holeSupports.size(), 1u);
        EXPECT_EQ(input.slab.holeSupports[0], c.support);

        EXPECT_EQ(param.Calculate(), c.result);
        if (c.result == 0) {
            EXPECT_EQ(Messages(), std::vector<CString>{"板的支座不足以约束板,板可发生刚体位移,请返回修改!"});
        } else {
            EXPECT_EQ(param.m_ReinResults.GetSize(), c.rows);
        }
    }
}

// Navier's series for a simply supported a × b plate under q (ν = 0.2): My at y = b/2, averaged
// over x from x1 to x2 (the design strip across the y bars).
//   w = Σ Wmn sin(mπx/a) sin(nπy/b), Wmn = 16q / (π⁶ D m n (m²/a² + n²/b²)²), m, n odd;
//   My = D Σ Wmn π² (n²/b² + ν m²/a²) sin(mπx/a) sin(nπy/b), and the strip mean of sin(mπx/a) is
//   (cos(mπx1/a) − cos(mπx2/a)) · a / (mπ (x2 − x1)).
double NavierStripMy(double q, double a, double b, double x1, double x2)
{
    const double pi = 3.14159265358979323846, nu = 0.2;
    double sum = 0.0;
    for (int m = 1; m < 200; m += 2)
        for (int n = 1; n < 200; n += 2) {
            const double k = m * m / (a * a) + n * n / (b * b);
            const double w = 16.0 / (std::pow(pi, 6) * m * n * k * k);  // · q / D
            const double mean = (std::cos(m * pi * x1 / a) - std::cos(m * pi * x2 / a)) * a / (m * pi * (x2 - x1));
            sum += w * pi * pi * (n * n / (b * b) + nu * m * m / (a * a)) * mean * std::sin(n * pi / 2.0);
        }
    return q * sum;
}

// A 6 m × 4 m slab, simply supported, 100 mm, 10 kN/m² dead (design load 1.35 · 10 = 13.5 kN/m²):
// the plain slab bends as Navier's plate, My = 16.78 kN·m/m at the centre (the series above, the
// strip mean over the middle metre). A 1 m opening in the middle that is drawn and left alone is a
// free edge: the slab carries the load round it and the bottom moment grows (an independent plate
// model gives 22.8 against 16.70, 1.37 times the plain slab's, at this shape). The same opening given
// a simple support props the slab: the bottom moment falls to about a third.
TEST_F(AtypicalBoardCalculate, ADrawnOpeningIsFreeUnlessGivenASupport) {
    const double plain = NavierStripMy(13.5, 6.0, 4.0, 2.5, 3.5);
    struct Case {
        const char* name;
        int holeSupport;  // -1: no opening; -2: the opening as drawn
        double least, most;  // the largest bottom moment against the plain slab's
    };
    const Case cases[] = {
        {"plain", -1, 0.97, 1.03},
        {"opening as drawn", -2, 1.2, 1.45},
        {"free opening", EDGE_FREE, 1.2, 1.45},
        {"simply supported opening", EDGE_SIMPLE, 0.0, 0.5},
        {"fixed opening", EDGE_FIXED, 0.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qelt::InteractionLog::Instance().Clear();
        CAtypicalBoardParam param;
        Prepare(param, 10.0);
        param.m_param.m_nBoardWidth = 100.0;
        param.m_param.m_dBoxLength = 250.0;
        param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(6000, 0), P(6000, 4000), P(0, 4000)});
        for (int edge = 0; edge < 4; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, EDGE_SIMPLE);
        param.m_BoardData.m_HasBoard = 1;
        if (c.holeSupport != -1) {
            param.m_BoardData.m_HoleArray.Add(
                Polyline(BOARD_HOLE, SEGMENT_HOLE_EDGE, {P(2500, 1500), P(3500, 1500), P(3500, 2500), P(2500, 2500)}));
            if (c.holeSupport >= 0) param.m_BoardData.m_HoleArray[0].m_nHoleSupport = c.holeSupport;
        }
        ASSERT_EQ(param.Calculate(), 1) << (Messages().empty() ? CString() : Messages()[0]);
        const double bottom = std::max(param.m_ReinResults[0].m_dMoment, param.m_ReinResults[1].m_dMoment);
        EXPECT_GE(bottom, c.least * plain);
        EXPECT_LE(bottom, c.most * plain);
    }
}

// An upward load designs the top face. A 6 m square, simply supported, 150 mm, under −20 kN/m² dead
// with its self weight (3.75 kN/m²) and no live load, hogs across the middle as the same slab under
// 1.35 · 20 − 1.0 · 3.75 = 23.25 kN/m² downward sags (the self weight, which relieves the top face,
// at 1.0): the top rows of both directions take Navier's strip mean of 23.25 kN/m² over the middle
// metre, 36.6 kN·m/m (ν = 0.2), within 2 % at the default elements (at 120 mm the inner layer, below
// the outer bars, could not take it); the bottom rows take only the corners' twist. The slab rises:
// the top rows carry the upward deflection, the bottom rows none, and both reports check it against
// the limit, beside the downward one.
TEST_F(AtypicalBoardCalculate, AnUpwardLoadDesignsTheTopFace) {
    CAtypicalBoardParam param;
    Prepare(param, -20.0);
    param.m_bIsAutoCalSelfH = 1;
    param.m_param.m_nBoardWidth = 150.0;
    param.m_param.m_dProtectWidth = 20.0;  // room for bars of up to 20 mm (GB 50010-2002 9.2.1)
    param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(6000, 0), P(6000, 6000), P(0, 6000)});
    for (int edge = 0; edge < 4; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, EDGE_SIMPLE);
    param.m_BoardData.m_HasBoard = 1;
    ASSERT_EQ(param.Calculate(), 1) << (Messages().empty() ? CString() : Messages()[0]);
    ASSERT_EQ(param.m_ReinResults.GetSize(), 8);
    const double expected = NavierStripMy(1.35 * 20.0 - 1.0 * 3.75, 6.0, 6.0, 2.5, 3.5);
    double upward = 0.0;
    for (int row = 0; row < 8; ++row) {
        const BoardReinResult& r = param.m_ReinResults[row];
        EXPECT_EQ(r.m_nFlag, kRowDesigned) << row;
        if (IsTopFieldRow(r)) {
            EXPECT_NEAR(r.m_dMoment, expected, 0.02 * expected) << row;
            EXPECT_GE(r.m_dRealArea, r.m_dCalArea) << row;
            EXPECT_GT(r.m_dCrack, 0.0) << row;
            EXPECT_LE(r.m_dCrack, param.m_param.m_dCrackWidth) << row;
            EXPECT_GT(r.m_dDeflection, 0.0) << row;
            upward = std::max(upward, r.m_dDeflection);
        } else if (IsFieldRow(r)) {
            EXPECT_LT(r.m_dMoment, 0.85 * expected) << row;
            EXPECT_EQ(r.m_dDeflection, 0.0) << row;
        }
    }
    EXPECT_EQ(param.m_ReinResults[6].m_nKind, kRowTop1);
    EXPECT_EQ(param.m_ReinResults[7].m_nKind, kRowTop2);
    char rise[80];
    std::snprintf(rise, sizeof(rise), u8"\"\\t\\t向上挠度为:    %.4f mm\\n\"", upward);
    for (CWordObject* word : {&param.wordS, &param.wordC}) {
        word->InitData();
        word == &param.wordS ? param.BuildWordS() : param.BuildWordC();
        const std::string rows = ReportRows(*word);
        EXPECT_NE(rows.find(rise), std::string::npos) << rise;
        EXPECT_NE(rows.find(u8"板面配筋方向"), std::string::npos);
        // The uplift and the self weight are named apart.
        EXPECT_NE(rows.find(u8"\"\\t\\t均布恒载:        \\t\\t-20.00  kN/m$2$ (向上,另计板自重)\\n\"\n"
                            u8"\"\\t\\t板自重:          \\t\\t3.75  kN/m$2$\\n\""),
                  std::string::npos);
    }
}

// The deflection limit holds at every part of the slab on its own span. A panel of 4 × 4.5 m with
// an 8 × 3 m leg, simply supported, 165 mm, C30, HRB400, dead 4 with the self weight and live 3: its largest deflection
// lies in the panel, whose least width is 4500, but the leg spans 3000 between its edges 1-2 and
// 3-4 and deflects some 0.8 of it (a long simply supported plate 3 m wide), past 3000/200 = 15.00
// where the panel's stays below its own limit. The bottom rows name the leg's point; the reports
// check it there and show the panel's deflection with its own limit.
TEST_F(AtypicalBoardCalculate, ALegThatDeflectsPastItsOwnLimitFails) {
    CAtypicalBoardParam param;
    Prepare(param, 4.0);
    param.m_param.m_ActLoadVal = 3.0;
    param.m_bIsAutoCalSelfH = 1;
    param.m_param.m_nBoardWidth = 165.0;
    param.m_param.m_dBoxLength = 200.0;
    param.m_param.m_strBoardGrade = "C30";
    param.m_param.m_strReinGrade = "HRB400";
    param.m_BoardData.m_BoardPoly =
        Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(12000, 0), P(12000, 3000), P(4000, 3000), P(4000, 4500), P(0, 4500)});
    for (int edge = 0; edge < 6; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, EDGE_SIMPLE);
    param.m_BoardData.m_HasBoard = 1;
    ASSERT_EQ(param.Calculate(), 1) << (Messages().empty() ? CString() : Messages()[0]);
    const BoardReinResult& bottom = param.m_ReinResults[0];
    ASSERT_EQ(bottom.m_nKind, kRowBottom1);
    double f = 0.0;
    for (int row = 0; row < 2; ++row) f = std::max(f, param.m_ReinResults[row].m_dDeflection);
    EXPECT_GT(bottom.m_dGovernShare, 0.7);
    EXPECT_LT(bottom.m_dGovernShare, 1.0);
    EXPECT_GT(bottom.m_Govern.m_dAtX, 5000.0);
    EXPECT_NEAR(bottom.m_Govern.m_dAtY, 1500.0, 300.0);
    EXPECT_NEAR(bottom.m_Govern.m_dLength, 3000.0, 1.0);
    EXPECT_LT(bottom.m_Span.m_dAtX, 4000.0);
    const double governing = f * bottom.m_dGovernShare;
    ASSERT_GT(governing, 15.0);
    char verdict[160];
    std::snprintf(verdict, sizeof(verdict),
                  u8"l0/200 = 3000/200 = 15.00 mm\\n\"\n\"\\t\\tf = %.4f mm > 15.00 mm, 不满足规范要求\\n\"", governing);
    for (CWordObject* word : {&param.wordS, &param.wordC}) {
        word->InitData();
        word == &param.wordS ? param.BuildWordS() : param.BuildWordC();
        const std::string rows = ReportRows(*word);
        EXPECT_NE(rows.find(verdict), std::string::npos) << verdict << rows;
        EXPECT_NE(rows.find(u8"最大挠度处 f/[f]"), std::string::npos);
        EXPECT_EQ(rows.find(u8"满足规范要求"), rows.find(u8"不满足规范要求") + 3);
    }
}

// A plain grade's bars are plain whatever the bar surface setting says (their crack width takes
// ν 0.7, GB 50010-2002 8.1.2); a ribbed grade's take the setting, plain being the safer reading.
TEST_F(AtypicalBoardCalculate, APlainGradesBarsArePlainWhateverTheSurfaceSetting) {
    const struct {
        const char* steel;
        const char* surface;
        bool ribbed;
    } cases[] = {
        {"HPB235", "带肋钢筋", false},
        {"HPB235", "光面钢筋", false},
        {"HRB335", "光面钢筋", false},
        {"HRB335", "带肋钢筋", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.steel) + " " + c.surface);
        CAtypicalBoardParam param;
        Prepare(param, 5.0);
        LShapedSlab(param.m_BoardData);
        param.m_param.m_strReinGrade = c.steel;
        param.m_param.m_strColuReinType = c.surface;
        ServerInput input;
        InputStatus status = InputStatus::NoOutline;
        ASSERT_EQ(ReadAsTheServer(param, input, status), S_OK);
        ASSERT_EQ(status, InputStatus::Ready);
        EXPECT_EQ(input.design.section.ribbed, c.ribbed);
    }
}

// The least ratio is 9.5.1's max(0.2 %, 45·ft/fy) at least (GB 50010-2002), whatever the settings
// ask; the rows carry the ratio taken, the result page and both reports say when it raised the one
// typed. A 4 m square, 120 mm, dead 1 and live 1: every moment needs less than the least area.
//   C30 (ft 1.43), HPB235 (fy 210), plain bars, 0.2 typed: 45·1.43/210 = 0.306 %: 368 mm²/m, not 240;
//   the same, 自动计算: 0.306 %, no note; C25 (ft 1.27), HRB335 (fy 300), 0.15 typed: 0.2 %, 240 mm²/m,
//   not 180; 0.4 typed: 0.4 %, 480 mm²/m, no note.
TEST_F(AtypicalBoardCalculate, TheLeastRatioIsTheCodesAtLeast) {
    const struct {
        const char* concrete;
        const char* steel;
        const char* surface;
        double typed, ratio;
        const char* line;  // the report's, UTF-8
        bool raised;
    } cases[] = {
        {"C30", "HPB235", "光面钢筋", 0.2, 45.0 * 1.43 / 210.0, u8"ρmin = max(0.20%, 45ft/fy, 输入值0.20%) = 0.306%", true},
        {"C30", "HPB235", "光面钢筋", 0.0, 45.0 * 1.43 / 210.0, u8"ρmin = max(0.20%, 45ft/fy) = 0.306%", false},
        {"C25", "HRB335", "带肋钢筋", 0.15, 0.2, u8"ρmin = max(0.20%, 45ft/fy, 输入值0.15%) = 0.200%", true},
        {"C25", "HRB335", "带肋钢筋", 0.4, 0.4, u8"ρmin = max(0.20%, 45ft/fy, 输入值0.40%) = 0.400%", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CAtypicalBoardParam param;
        Prepare(param, 1.0);
        param.m_param.m_ActLoadVal = 1.0;
        param.m_param.m_nBoardWidth = 120.0;
        param.m_param.m_strBoardGrade = c.concrete;
        param.m_param.m_strReinGrade = c.steel;
        param.m_param.m_strColuReinType = c.surface;
        param.m_param.m_dColuReinMinRate = c.typed;
        param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)});
        for (int edge = 0; edge < 4; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, EDGE_SIMPLE);
        param.m_BoardData.m_HasBoard = 1;
        ASSERT_EQ(param.Calculate(), 1) << (Messages().empty() ? CString() : Messages()[0]);
        const double least = c.ratio / 100.0 * 1000.0 * 120.0;
        for (int i = 0; i < param.m_ReinResults.GetSize(); ++i) {
            const BoardReinResult& row = param.m_ReinResults[i];
            EXPECT_NEAR(row.m_dLeastRatio, c.ratio, 1e-9) << i;
            EXPECT_NEAR(row.m_dCalArea, least, 1e-6) << i;
            EXPECT_GE(row.m_dRealArea, least) << i;
        }
        const CString note = RaisedRatioNote(param.m_ReinResults[0], param.m_param);
        EXPECT_EQ(note.IsEmpty(), !c.raised);
        for (CWordObject* word : {&param.wordS, &param.wordC}) {
            word->InitData();
            word == &param.wordS ? param.BuildWordS() : param.BuildWordC();
            const std::string rows = ReportRows(*word);
            EXPECT_NE(rows.find(c.line), std::string::npos);
            EXPECT_EQ(rows.find(u8"小于混凝土规范9.5.1的要求") != std::string::npos, c.raised);
        }
    }
}

// The cover is at least table 9.2.1's for a slab (environment class 一): 20 mm up to C20, 15 mm
// from C25. The 4 m square at 120 mm with as 20 and d8 bars (the minimum governs): at C20 a typed
// 15 mm is raised to 20, so the outer bars lie at 20 + 4 = 24 and h0 = 96 (100 at the typed 15);
// at C25 the typed 15 stands, the bars' centroid 19 lies within as 20, h0 = 100.
TEST_F(AtypicalBoardCalculate, TheCoverIsTheTablesAtLeast) {
    const struct {
        const char* concrete;
        double cover, h0;
        bool raised;
    } cases[] = {{"C20", 20.0, 96.0, true}, {"C25", 15.0, 100.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.concrete);
        CAtypicalBoardParam param;
        Prepare(param, 1.0);
        param.m_param.m_ActLoadVal = 1.0;
        param.m_param.m_nBoardWidth = 120.0;
        param.m_param.m_strBoardGrade = c.concrete;
        param.m_param.m_dProtectWidth = 15.0;
        param.m_param.m_dResultantForce = 20.0;
        param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(4000, 0), P(4000, 4000), P(0, 4000)});
        for (int edge = 0; edge < 4; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, EDGE_SIMPLE);
        param.m_BoardData.m_HasBoard = 1;
        ASSERT_EQ(param.Calculate(), 1) << (Messages().empty() ? CString() : Messages()[0]);
        EXPECT_EQ(param.m_param.GetCover(), c.cover);
        double outer = 0.0;
        for (int i = 0; i < param.m_ReinResults.GetSize(); ++i)
            outer = std::max(outer, param.m_ReinResults[i].m_dEffectiveDepth);
        EXPECT_NEAR(outer, c.h0, 1e-9);
        param.wordC.InitData();
        param.BuildWordC();
        const std::string rows = ReportRows(param.wordC);
        EXPECT_EQ(rows.find(u8"(输入值15 mm小于混凝土规范9.2.1板的最小保护层厚度(环境类别一),已按20 mm计算)") != std::string::npos,
                  c.raised);
    }
}

// A point load of 100 kN at the middle or a line load of 50 kN/m across it, upward, is designed as
// the same load downward with the faces swapped: each top row under the load upward is the bottom
// row of its direction under the load downward, with its bars and crack width, and the upward
// deflection the downward one (no uniform load, no self weight, on a 6 m square, simply supported,
// 200 mm).
TEST_F(AtypicalBoardCalculate, APointOrLineLoadUpwardIsDesignedAsTheSameLoadDownward) {
    for (bool point : {true, false}) {
        SCOPED_TRACE(point ? "point load" : "line load");
        CArray<BoardReinResult, const BoardReinResult&> rows[2];
        for (int up = 0; up < 2; ++up) {
            qelt::InteractionLog::Instance().Clear();
            CAtypicalBoardParam param;
            Prepare(param, 0.0);
            param.m_param.m_nBoardWidth = 200.0;
            param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(6000, 0), P(6000, 6000), P(0, 6000)});
            for (int edge = 0; edge < 4; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, EDGE_SIMPLE);
            param.m_BoardData.m_HasBoard = 1;
            const double sign = up ? -1.0 : 1.0;
            if (point) {
                param.m_BoardData.m_MassLoadArray.Add(CMassLoad(P(3000, 3000), LOAD_DEAD, sign * 100.0));
            } else {
                CBoardPolyline line = Polyline(BOARD_LINE_LOAD, LOAD_DEAD, {P(1000, 3000), P(5000, 3000)});
                line.SetLoadVal(0, sign * 50.0);
                line.SetLoadVal(1, sign * 50.0);
                param.m_BoardData.m_LineLoadArray.Add(line);
            }
            ASSERT_EQ(param.Calculate(), 1) << (Messages().empty() ? CString() : Messages()[0]);
            rows[up].Copy(param.m_ReinResults);
        }
        ASSERT_EQ(rows[0].GetSize(), 8);
        ASSERT_EQ(rows[1].GetSize(), 8);
        for (int row = 0; row < 8; ++row) {
            const int mirror = row < 2 ? row + 6 : row >= 6 ? row - 6 : row;
            const BoardReinResult &down = rows[0][row], &up = rows[1][mirror];
            EXPECT_NEAR(up.m_dMoment, down.m_dMoment, 1e-9 * std::max(down.m_dMoment, 1.0)) << row;
            EXPECT_EQ(up.m_dDiameter, down.m_dDiameter) << row;
            EXPECT_EQ(up.m_dSpace, down.m_dSpace) << row;
            EXPECT_NEAR(up.m_dCrack, down.m_dCrack, 1e-9) << row;
            EXPECT_NEAR(up.m_dDeflection, down.m_dDeflection, 1e-9 * std::max(down.m_dDeflection, 1.0)) << row;
        }
        // The top face governs under the load upward.
        EXPECT_GT(std::max(rows[1][6].m_dMoment, rows[1][7].m_dMoment),
                  std::max(rows[1][0].m_dMoment, rows[1][1].m_dMoment));
        EXPECT_GT(rows[1][6].m_dDeflection, 0.0);
    }
}

// The slab of a free 6 m square round a central 2 m hole, 200 mm, the defaults' loads (4 kN/m² dead
// and the self weight, 4 live), hangs on the hole's edges. Fixed, each edge of the hole gets a row of
// top bars (about 44 kN·m/m), as the outline's fixed edges do, and each corner one across its
// bisector (about 30), as the outline's re-entrant corners do; simply supported, only the corners
// (about 60), and so in a simply supported slab. The rows are named by the hole, designed, crack
// within the limit, and a crack width with other bars comes from the server for them too.
TEST_F(AtypicalBoardCalculate, ASupportedHoleHasRowsAtItsEdgesAndCorners) {
    const struct {
        const char* name;
        int outline, hole;  // support codes
        std::vector<CString> names;
        std::vector<double> moments;
    } cases[] = {
        {"fixed hole", EDGE_FREE, EDGE_FIXED,
         {"洞1:1-2", "洞1:2-3", "洞1:3-4", "洞1:4-1", "洞1角1", "洞1角2", "洞1角3", "洞1角4"},
         {44, 44, 44, 44, 30, 30, 30, 30}},
        {"simply supported hole", EDGE_FREE, EDGE_SIMPLE, {"洞1角1", "洞1角2", "洞1角3", "洞1角4"}, {60, 60, 60, 60}},
        {"simply supported hole in a simply supported slab", EDGE_SIMPLE, EDGE_SIMPLE,
         {"洞1角1", "洞1角2", "洞1角3", "洞1角4"}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qelt::InteractionLog::Instance().Clear();
        CAtypicalBoardParam param;
        param.SetDefaultData();
        param.m_param.m_nBoardWidth = 200.0;
        param.m_param.m_dProtectWidth = 25.0;  // room for bars of up to 25 mm (GB 50010-2002 9.2.1)
        param.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(6000, 0), P(6000, 6000), P(0, 6000)});
        for (int edge = 0; edge < 4; ++edge) param.m_BoardData.m_BoardPoly.SetLineType(edge, c.outline);
        param.m_BoardData.m_HasBoard = 1;
        param.m_BoardData.m_HoleArray.Add(
            Polyline(BOARD_HOLE, SEGMENT_HOLE_EDGE, {P(2000, 2000), P(4000, 2000), P(4000, 4000), P(2000, 4000)}));
        param.m_BoardData.m_HoleArray[0].m_nHoleSupport = c.hole;
        param.m_bModified = 1;
        ASSERT_EQ(param.Calculate(), 1) << (Messages().empty() ? CString() : Messages()[0]);
        ASSERT_EQ(param.m_ReinResults.GetSize(), 8 + int(c.names.size()));
        for (std::size_t k = 0; k < c.names.size(); ++k) {
            const BoardReinResult& row = param.m_ReinResults[8 + int(k)];
            EXPECT_EQ(BoardRowName(row, param.m_BoardData), c.names[k]);
            EXPECT_EQ(row.m_nHole, 0);
            EXPECT_EQ(row.m_nKind, c.names[k].Find("角") >= 0 ? kRowCorner : kRowEdge);
            EXPECT_EQ(row.m_nFlag, kRowDesigned);
            EXPECT_NEAR(row.m_dMoment, c.moments[k] > 0.0 ? c.moments[k] : row.m_dMoment, 0.1 * c.moments[k]) << k;
            EXPECT_GT(row.m_dMoment, 0.0);
            EXPECT_GE(row.m_dRealArea, row.m_dCalArea);
            EXPECT_GT(row.m_dCrack, 0.0);
            EXPECT_LE(row.m_dCrack, param.m_param.m_dCrackWidth);
        }
        const BoardReinResult& last = param.m_ReinResults[param.m_ReinResults.GetSize() - 1];
        CPlateSolverClient client;
        const double area = M_PI * 16.0 * 16.0 / 4.0 * 1000.0 / 100.0;
        EXPECT_GT(client.CalCrackWidth(last.m_nRowId, 16.0, CRACK_EDGE_ROW, 100.0, param.m_param, area), 0.0);
    }
}

// The slabs that were refused for the peaks at their corners: an L (a 6 m square less a 3 m
// corner, simply supported, 130 mm (at 120 its inner top layer takes no bars within the cover), 4
// kN/m² dead and the self weight, the live load's default) and the 6 m × 4 m slab with a 1 m
// opening at 100 mm, free or simply supported. Each gets a design, and at 250 mm the same within a
// few per cent as at 500 mm: but for the rows at corners, and the L's top rows, whose strips run
// past its re-entrant corner and take its peak, which need finer elements (the engine's tests).
TEST_F(AtypicalBoardCalculate, AnLShapedSlabAndASlabWithAnOpeningGetDesignsThatConverge) {
    struct Case {
        const char* name;
        double thickness;
        std::vector<AcGePoint3d> outline;
        int holeSupport;  // -1: no opening
        bool topAtACorner;
    };
    const Case cases[] = {
        {"L", 130.0, {P(0, 0), P(6000, 0), P(6000, 3000), P(3000, 3000), P(3000, 6000), P(0, 6000)}, -1, true},
        {"free opening", 100.0, {P(0, 0), P(6000, 0), P(6000, 4000), P(0, 4000)}, 2, false},
        {"supported opening", 100.0, {P(0, 0), P(6000, 0), P(6000, 4000), P(0, 4000)}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<double>> moments;
        std::vector<bool> corner;
        for (double box : {500.0, 250.0}) {
            qelt::InteractionLog::Instance().Clear();
            CAtypicalBoardParam param;
            param.SetDefaultData();
            param.m_param.m_nBoardWidth = c.thickness;
            param.m_param.m_dBoxLength = box;
            CBoardPolyline& outline = param.m_BoardData.m_BoardPoly;
            for (const AcGePoint3d& p : c.outline) outline.AddPoint(p, 0, 0, BOARD_OUTLINE, 0.0, 0.0);
            outline.Close(1);
            param.m_BoardData.m_HasBoard = 1;
            if (c.holeSupport >= 0) {
                param.m_BoardData.m_HoleArray.Add(
                    Polyline(BOARD_HOLE, 0, {P(2500, 1500), P(3500, 1500), P(3500, 2500), P(2500, 2500)}));
                param.m_BoardData.m_HoleArray[0].m_nHoleSupport = c.holeSupport;
            }
            param.m_bModified = 1;
            ASSERT_EQ(param.Calculate(), 1) << (Messages().empty() ? CString() : Messages()[0]);
            moments.emplace_back();
            corner.clear();
            for (int row = 0; row < param.m_ReinResults.GetSize(); ++row) {
                const BoardReinResult& result = param.m_ReinResults[row];
                moments.back().push_back(result.m_dMoment);
                corner.push_back(result.m_nKind == kRowCorner || (c.topAtACorner && IsTopFieldRow(result)));
            }
        }
        ASSERT_EQ(moments[0].size(), moments[1].size());
        for (std::size_t row = 0; row < moments[0].size(); ++row)
            if (!corner[row]) {
                EXPECT_NEAR(moments[0][row], moments[1][row], 0.03 * moments[1][row]) << "row " << row;
            }
    }
}

// A stand-in server that answers as told and remembers what it was sent.
class FakeSolver final : public IPlateSolver {
public:
    static int s_created;
    static HRESULT s_solveResult;
    static std::int32_t s_flag;
    static double s_deadLoadSent, s_selfWeightSent;
    static std::vector<ResultRecord> s_rows;  // the rows it answers with after a refusal

    static HRESULT Create(REFIID riid, void** ppv)
    {
        ++s_created;
        FakeSolver* solver = new FakeSolver;
        solver->AddRef();
        const HRESULT hr = solver->QueryInterface(riid, ppv);
        solver->Release();
        return hr;
    }
    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        *ppv = nullptr;
        if (riid != IID_IUnknown && riid != IID_IPlateSolver) return E_NOINTERFACE;
        *ppv = static_cast<IPlateSolver*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        const ULONG refs = --m_refs;
        if (refs == 0) delete this;
        return refs;
    }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, void**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, const wchar_t**, UINT, LCID, LONG*) override { return E_NOTIMPL; }
    HRESULT Invoke(LONG, REFIID, LCID, WORD, void*, void*, void*, UINT*) override { return E_NOTIMPL; }
    HRESULT Solve(VARIANT, VARIANT settings, std::int32_t* flag) override
    {
        CSafeArrayData data;
        if (SUCCEEDED(data.Open(settings, VT_RECORD, &GUID_SettingRecord))) {
            s_deadLoadSent = data.At<SettingRecord>(0).everLoadVal;
            s_selfWeightSent = data.At<SettingRecord>(0).selfWeight;
        }
        *flag = s_flag;
        return s_solveResult;
    }
    HRESULT GetResults(VARIANT* results) override
    {
        if (s_flag != 0) return E_FAIL;
        HRESULT hr = CreateRecordArray(LIBID_PlateServer, GUID_ResultRecord, ULONG(s_rows.size()), *results);
        CSafeArrayData data;
        if (SUCCEEDED(hr)) hr = data.Open(*results, VT_RECORD, &GUID_ResultRecord);
        for (std::size_t i = 0; SUCCEEDED(hr) && i < s_rows.size(); ++i) data.At<ResultRecord>(ULONG(i)) = s_rows[i];
        return hr;
    }
    HRESULT GetModel(VARIANT*) override { return E_FAIL; }
    HRESULT CalCrackWidth(std::int32_t, double, std::int32_t, double, VARIANT, double, double*) override
    {
        return E_FAIL;
    }

private:
    ~FakeSolver() = default;
    ULONG m_refs = 0;
};
int FakeSolver::s_created = 0;
HRESULT FakeSolver::s_solveResult = S_OK;
std::int32_t FakeSolver::s_flag = 0;
double FakeSolver::s_deadLoadSent = 0.0;
double FakeSolver::s_selfWeightSent = 0.0;
std::vector<ResultRecord> FakeSolver::s_rows;

// Every failure ends with the self weight off again, the modified flag set, no rows and no result
// lines, and the result points of the last run kept; each says why.
TEST_F(AtypicalBoardCalculate, EveryFailureLeavesTheObjectConsistent) {
    struct Case {
        const char* name;
        bool registered;
        HRESULT solveResult;
        std::int32_t flag;
        bool solveAfterSolved;  // Solve succeeds but the answer cannot be read
        const char* message;
    };
    const Case cases[] = {
        {"no server", false, S_OK, 0, false, "未找到计算服务器,无法计算!"},
        {"refused", true, S_OK, 0, false, "计算超限,请返回修改!"},
        {"failing solve", true, E_FAIL, 0, false, "计算服务器出错(0x80004005),计算未完成!"},
        {"failing read", true, S_OK, 1, true, "计算服务器出错(0x80004005),计算未完成!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qelt::InteractionLog::Instance().Clear();
        if (c.registered) CoRegisterInprocClass(CLSID_PlateSolver, &FakeSolver::Create);
        else RevokePlateServer();
        FakeSolver::s_solveResult = c.solveResult;
        FakeSolver::s_flag = c.flag;
        FakeSolver::s_deadLoadSent = FakeSolver::s_selfWeightSent = 0.0;
        FakeSolver::s_rows.clear();

        CAtypicalBoardParam param;
        Prepare(param, 4.0);
        param.m_bIsAutoCalSelfH = 1;
        ClampedSquare(param.m_BoardData, 4000.0);
        CBoardData sent = param.m_BoardData;
        param.m_ReinResults.Add(BoardReinResult());
        param.m_BoardData.m_ResultLines.Add(CBoardResultLine());
        param.m_BoardData.m_ResultPoints.Add(CBoardResultPoint());

        EXPECT_EQ(param.Calculate(), 0);
        // The self weight goes beside the dead load, an action of its own.
        if (c.registered) {
            EXPECT_EQ(FakeSolver::s_deadLoadSent, 4.0);
            EXPECT_EQ(FakeSolver::s_selfWeightSent, 2.5);
        }
        EXPECT_EQ(param.m_param.m_EverLoadVal, 4.0);
        EXPECT_EQ(param.m_param.m_dSelfWeight, 0.0);
        EXPECT_EQ(param.m_bModified, 1);
        EXPECT_EQ(param.m_ReinResults.GetSize(), 0);
        EXPECT_EQ(param.m_BoardData.m_ResultLines.GetSize(), 0);
        EXPECT_EQ(param.m_BoardData.m_ResultPoints.GetSize(), 1);
        ExpectSameModel(sent, param.m_BoardData);
        EXPECT_EQ(Messages(), std::vector<CString>{c.message});
    }
}

TEST_F(AtypicalBoardCalculate, AnUnchangedSlabIsNotSentAgain) {
    CoRegisterInprocClass(CLSID_PlateSolver, &FakeSolver::Create);
    FakeSolver::s_created = 0;
    CAtypicalBoardParam param;
    Prepare(param, 4.0);
    param.m_bModified = 0;
    param.m_ReinResults.Add(BoardReinResult());
    EXPECT_EQ(param.Calculate(), 1);
    EXPECT_EQ(FakeSolver::s_created, 0);
    EXPECT_EQ(param.m_ReinResults.GetSize(), 1);
}

// 1 means results of the slab held: a slab without results is calculated even when marked
// unchanged, and after the defaults (which empty the slab but keep the rows shown) the old rows are
// not handed back: the empty slab is refused.
TEST_F(AtypicalBoardCalculate, ACalculationNeverReturnsResultsOfAnotherSlab) {
    CAtypicalBoardParam fresh;
    fresh.SetDefaultData();
    fresh.m_bModified = 0;
    EXPECT_EQ(fresh.Calculate(), 0);
    EXPECT_EQ(Messages(), std::vector<CString>{"请输入板边信息"});
    qelt::InteractionLog::Instance().Clear();
    CAtypicalBoardParam param;
    Prepare(param, 4.0);
    ClampedSquare(param.m_BoardData, 4000.0);
    ASSERT_EQ(param.Calculate(), 1);
    param.SetDefaultData();
    EXPECT_EQ(param.Calculate(), 0);
    EXPECT_EQ(param.m_ReinResults.GetSize(), 0);
    EXPECT_EQ(Messages(), std::vector<CString>{"请输入板边信息"});
}

// What the server itself refuses, each with its reason: no outline, a slab that nothing holds, a
// mesh past the node limit (a 30 m square at 50 mm), a section too thin for its moment (x > ξb·h0),
// which names its rows. Values out of their ranges do not reach the server.
TEST_F(AtypicalBoardCalculate, ARefusalSaysWhy) {
    struct Case {
        const char* name;
        void (*change)(CAtypicalBoardParam&);
        const char* message;  // the whole message, or its first line when it goes on
    };
    const Case cases[] = {
        {"no outline", [](CAtypicalBoardParam& p) { p.m_BoardData.Reset(); }, "请输入板边信息"},
        {"all edges free",
         [](CAtypicalBoardParam& p) {
             for (int edge = 0; edge < 4; ++edge) p.m_BoardData.m_BoardPoly.SetLineType(edge, 2);
         },
         "板的支座不足以约束板,板可发生刚体位移,请返回修改!"},
        {"mesh too fine",
         [](CAtypicalBoardParam& p) {
             ClampedSquare(p.m_BoardData, 30000.0);
             p.m_param.m_dBoxLength = 50.0;
         },
         "网格控制长度相对板的尺寸过小,网格节点过多,请加大网格控制长度!"},
        {"section too thin",
         [](CAtypicalBoardParam& p) {
             p.m_param.m_nBoardWidth = 60.0;
             p.m_param.m_EverLoadVal = 30.0;
         },
         "计算超限,请返回修改!"},
        {"unknown grade", [](CAtypicalBoardParam& p) { p.m_param.m_strBoardGrade = "C99"; },
         "板砼等级应为C15、C20、C25、C30、C35、C40、C45、C50、C55、C60、C65、C70、C75、C80之一"},
        {"mesh length out of range", [](CAtypicalBoardParam& p) { p.m_param.m_dBoxLength = 2.0; },
         "网格控制长度(mm)的输入值应在50与2000之间"},
        {"bars beyond the thickness", [](CAtypicalBoardParam& p) { p.m_param.m_nBoardWidth = 30.0; },
         "合力点As(mm)应小于板厚"},
        {"stored thickness of 1e308", [](CAtypicalBoardParam& p) { p.m_param.m_nBoardWidth = 1e308; },
         "板厚(mm)：存储的值“1e+308”不可用，应为1与1000之间的数。"},
        {"stored factor not a number", [](CAtypicalBoardParam& p) { p.m_param.m_dEverLoadCoef = std::nan(""); },
         "永久荷载分项系数γG的输入值应在0.9与1.5之间"},
        // A point or a support past what its cell takes, named by its record and point.
        {"a vertex beyond the range",
         [](CAtypicalBoardParam& p) { p.m_BoardData.m_BoardPoly.MovePoint(1, P(2147483647.0, 0)); },
         "板边第2点的X坐标：存储的值“2147483647”不可用，应为-100000000与100000000之间的数。"},
        {"an infinite vertex",
         [](CAtypicalBoardParam& p) { p.m_BoardData.m_BoardPoly.MovePoint(2, P(4000, HUGE_VAL)); },
         "板边第3点的Y坐标：存储的值“inf”不可用，应为-100000000与100000000之间的数。"},
        {"a hole's vertex beyond the range",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(1500, 1500), P(2500, 1500), P(2500, 2500)}));
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(500, 500), P(1000, 500), P(1000, -1e300)}));
         },
         "洞口2第3点的Y坐标：存储的值“-1e+300”不可用，应为-100000000与100000000之间的数。"},
        {"a trapezoid load's point beyond the range",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_TrapLoadArray.Add(Polyline(BOARD_TRAP_LOAD, LOAD_DEAD, {P(-100000000.5, 2000), P(4000, 2000)}));
         },
         "梯形荷载1第1点的X坐标：存储的值“-100000000.5”不可用，应为-100000000与100000000之间的数。"},
        {"a point load's place no number",
         [](CAtypicalBoardParam& p) { p.m_BoardData.m_MassLoadArray.Add(CMassLoad(P(std::nan(""), 2000), LOAD_DEAD, 10.0)); },
         "集中荷载1的X坐标：存储的值“nan”不可用，应为-100000000与100000000之间的数。"},
        {"a line load's value beyond the range",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_LineLoadArray.Add(Polyline(BOARD_LINE_LOAD, LOAD_DEAD, {P(500, 2000), P(3500, 2000)}));
             p.m_BoardData.m_LineLoadArray[0].SetLoadVal(1, 1e308);
         },
         "线荷载1第2点的荷载值：存储的值“1e+308”不可用，应为-10000与10000之间的数。"},
        {"an unknown edge support", [](CAtypicalBoardParam& p) { p.m_BoardData.m_BoardPoly.SetLineType(3, 7); },
         "板边第4段的支座类型：存储的值“7”不可用，应为0（简支）、1（固支）或2（自由）。"},
        {"an unknown hole support",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(1500, 1500), P(2500, 1500), P(2500, 2500)}));
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(500, 500), P(1000, 500), P(1000, 1000)}));
             p.m_BoardData.m_HoleArray[1].m_nHoleSupport = -1;
         },
         "洞口2的支座类型：存储的值“-1”不可用，应为0（简支）、1（固支）或2（自由）。"},
        {"a damaged store", [](CAtypicalBoardParam& p) { p.m_bStoreDamaged = TRUE; },
         "存储的板边、洞口或荷载数据不完整,请重新输入"},
        // Stored kinds that no control gives, each named with its value.
        {"a hole of another kind",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(1500, 1500), P(2500, 1500), P(2500, 2500)}));
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(500, 500), P(1000, 500), P(1000, 1000)}));
             p.m_BoardData.m_HoleArray[1].m_BoardType = 9;
         },
         "洞口2的类型：存储的值“9”不可用，应为1（洞口）。"},
        {"a local load of another kind",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_PartLoadArray.Add(Polyline(BOARD_LINE_LOAD, LOAD_DEAD, {P(500, 500), P(1500, 500), P(1500, 1500)}));
         },
         "局部荷载1的类型：存储的值“4”不可用，应为3（局部荷载）。"},
        {"a line load of another kind",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_LineLoadArray.Add(Polyline(BOARD_TRAP_LOAD, LOAD_LIVE, {P(500, 2000), P(3500, 2000)}));
         },
         "线荷载1的类型：存储的值“5”不可用，应为4（线荷载）。"},
        {"a trapezoid load of another kind",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_TrapLoadArray.Add(Polyline(BOARD_LINE_LOAD, LOAD_DEAD, {P(0, 2000), P(4000, 2000)}));
         },
         "梯形荷载1的类型：存储的值“4”不可用，应为5（梯形荷载）。"},
        {"a concentrated load neither dead nor live",
         [](CAtypicalBoardParam& p) { p.m_BoardData.m_MassLoadArray.Add(CMassLoad(P(2000, 2000), 0, 10.0)); },
         "集中荷载1的荷载类型：存储的值“0”不可用，应为5（恒载）或6（活载）。"},
        {"a local load neither dead nor live",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_PartLoadArray.Add(Polyline(BOARD_PART_LOAD, 2, {P(500, 500), P(1500, 500), P(1500, 1500)}));
         },
         "局部荷载1的荷载类型：存储的值“2”不可用，应为5（恒载）或6（活载）。"},
        {"a line load neither dead nor live",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_LineLoadArray.Add(Polyline(BOARD_LINE_LOAD, LOAD_DEAD, {P(500, 2000), P(3500, 2000)}));
             p.m_BoardData.m_LineLoadArray.Add(Polyline(BOARD_LINE_LOAD, 9, {P(500, 3000), P(3500, 3000)}));
         },
         "线荷载2的荷载类型：存储的值“9”不可用，应为5（恒载）或6（活载）。"},
        {"a trapezoid load neither dead nor live",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_TrapLoadArray.Add(Polyline(BOARD_TRAP_LOAD, -1, {P(0, 2000), P(4000, 2000)}));
         },
         "梯形荷载1的荷载类型：存储的值“-1”不可用，应为5（恒载）或6（活载）。"},
        // A stored hole's place is checked wherever the slab is calculated from, as the outline's
        // page checks a typed one.
        {"a stored hole outside the outline",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(5000, 1500), P(6000, 1500), P(6000, 2500)}));
         },
         "洞口必须在板边内"},
        {"stored holes overlapping",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(1000, 1000), P(2000, 1000), P(2000, 2000)}));
             p.m_BoardData.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(1500, 1200), P(2500, 1200), P(2500, 2500)}));
         },
         "洞口之间不可以有重合部分"},
        // An outline vertex a denormal (5e-324 mm, as a store may hold it) off a non-adjacent edge
        // pinches the outline: refused by the input check (a hole's vertex that near the outline
        // lies on it).
        {"an outline vertex a denormal off an edge",
         [](CAtypicalBoardParam& p) {
             p.m_BoardData.m_BoardPoly = Polyline(BOARD_OUTLINE, 0, {P(0, 0), P(4000, 0), P(4000, 4000), P(2000, 5e-324), P(0, 4000)});
         },
         "板边：多边形不可以自交"},
        {"a column flag neither 0 nor 1", [](CAtypicalBoardParam& p) { p.m_BoardData.m_BoardPoly.SetHasColu(2, 7); },
         "板边第3点的角柱：存储的值“7”不可用，应为0（否）或1（是）。"},
        // A hole's flags, which no page shows: a hole's vertex drawn is no column, its edges a hole's.
        {"a hole's column flag neither 0 nor 1",
         [](CAtypicalBoardParam& p) { SquareHole(p).SetHasColu(1, 2); },
         "洞口1第2点的角柱：存储的值“2”不可用，应为0（否）或1（是）。"},
        {"a hole's edge of another kind",
         [](CAtypicalBoardParam& p) { SquareHole(p).SetLineType(2, 7); },
         "洞口1第3段的边的类型：存储的值“7”不可用，应为3（洞口边）。"},
        // The kind the next load drawn takes, which only the load pages' buttons give.
        {"a load kind neither dead nor live", [](CAtypicalBoardParam& p) { p.m_nLoadType = -1; },
         "恒载：存储的值“-1”不可用，应为5（恒载）或6（活载）。"},
        // A bulge no drawn arc has: past a half circle its radius beyond the coordinates' limit
        // (a chord of 1000 mm: a bulge of 1.59e308 is a radius of about 2e18 mm), or no number.
        {"a hole's bulge of a whole circle on its chord",
         [](CAtypicalBoardParam& p) { SquareHole(p).SetBulge(3, 1.59e308); },
         "洞口1第4段的圆弧：存储的值“1.59e+308”不可用，应为0或弦高不小于0.01mm、半径不大于100000000mm的圆弧的凸度。"},
        // An arc whose rise off its chord no drawing tells from nothing: on a 4 m chord, 1e-300, or a
        // rise of 0.009 mm.
        {"an outline bulge of nothing but not none",
         [](CAtypicalBoardParam& p) { p.m_BoardData.m_BoardPoly.SetBulge(1, 1e-300); },
         "板边第2段的圆弧：存储的值“1e-300”不可用，应为0或弦高不小于0.01mm、半径不大于100000000mm的圆弧的凸度。"},
        {"an outline arc rising 0.009 mm",
         [](CAtypicalBoardParam& p) { p.m_BoardData.m_BoardPoly.SetBulge(1, GetBulgeFromHeight(4000.0, -0.009)); },
         "板边第2段的圆弧：存储的值“-4.5e-06”不可用，应为0或弦高不小于0.01mm、半径不大于100000000mm的圆弧的凸度。"},
        {"an outline bulge not a number",
         [](CAtypicalBoardParam& p) { p.m_BoardData.m_BoardPoly.SetBulge(1, std::nan("")); },
         "板边第2段的圆弧：存储的值“nan”不可用，应为0或弦高不小于0.01mm、半径不大于100000000mm的圆弧的凸度。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qelt::InteractionLog::Instance().Clear();
        CAtypicalBoardParam param;
        Prepare(param, 4.0);
        ClampedSquare(param.m_BoardData, 4000.0);
        c.change(param);
        EXPECT_EQ(param.Calculate(), 0);
        EXPECT_EQ(param.m_bModified, 1);
        const std::vector<CString> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        const CString first = messages[0].Left(messages[0].Find('\n') < 0 ? messages[0].GetLength() : messages[0].Find('\n'));
        EXPECT_EQ(first, CString(c.message));
    }
}

// A hole's vertex a denormal off the outline lies on it: the slab is meshed and calculated as the
// one whose hole's vertex lies on the outline exactly, alike.
// A hole's corner or a point load a denormal inside the outline's edge is on it: the slab is
// designed as the one drawn with it there.
TEST_F(AtypicalBoardCalculate, AHoleOrALoadADenormalOffTheOutlineIsOnIt) {
    const std::function<void(CBoardData&, double)> places[] = {
        [](CBoardData& data, double x) {
            data.m_HoleArray.Add(Polyline(BOARD_HOLE, 0, {P(x, 1500), P(1000, 1500), P(1000, 2500)}));
        },
        [](CBoardData& data, double x) { data.m_MassLoadArray.Add(CMassLoad(P(x, 2000), LOAD_DEAD, 10.0)); },
    };
    for (const auto& place : places) {
        std::vector<double> moments[2];
        for (const double x : {5e-324, 0.0}) {
            CAtypicalBoardParam param;
            Prepare(param, 4.0);
            ClampedSquare(param.m_BoardData, 4000.0);
            place(param.m_BoardData, x);
            ASSERT_EQ(param.Calculate(), 1) << x;
            for (int i = 0; i < param.m_ReinResults.GetSize(); ++i) moments[x == 0.0].push_back(param.m_ReinResults[i].m_dMoment);
        }
        EXPECT_EQ(moments[0], moments[1]);
    }
}

// A section too thin: every row it fails names itself and the limit, the rows of the four edges
// and both directions alike, bottom and top (the slab is square and fixed all round).
TEST_F(AtypicalBoardCalculate, ARefusedSectionNamesItsRowsAndTheLimit) {
    CAtypicalBoardParam param;
    Prepare(param, 30.0);
    param.m_param.m_nBoardWidth = 60.0;
    ClampedSquare(param.m_BoardData, 4000.0);
    EXPECT_EQ(param.Calculate(), 0);
    const std::vector<CString> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    for (const char* row : {"\nX向正筋:弯矩", "\nY向正筋:弯矩", "\n1-2:弯矩", "\n2-3:弯矩", "\n3-4:弯矩", "\n4-1:弯矩",
                            "\nX向负筋:弯矩", "\nY向负筋:弯矩"})
        EXPECT_GE(messages[0].Find(row), 0) << row;
    // The outer bars' h0 = 60 − 30, the as typed.
    EXPECT_GE(messages[0].Find("超过板厚60mm截面(h0=30mm)的受弯承载力(受压区高度超过ξb·h0),请加大板厚或提高板砼等级"), 0);
}

// The limits that bars cannot meet, as the server's rows flag them, each in its line.
TEST_F(AtypicalBoardCalculate, ARefusalOfBarsNamesTheLimits) {
    CoRegisterInprocClass(CLSID_PlateSolver, &FakeSolver::Create);
    FakeSolver::s_solveResult = S_OK;
    FakeSolver::s_flag = 0;
    FakeSolver::s_rows.assign(6, ResultRecord{});
    for (int i = 0; i < 6; ++i) {
        ResultRecord& row = FakeSolver::s_rows[i];
        row.flag = kRowDesigned, row.corner = -1, row.hole = -1;
        row.kind = i == 0 ? kRowBottom1 : i == 1 ? kRowBottom2 : kRowEdge;
        row.edge = i < 2 ? -1 : i - 2;
    }
    FakeSolver::s_rows[1].flag = kRowNoBars;
    FakeSolver::s_rows[1].calArea = 2345.0;
    FakeSolver::s_rows[1].effectiveDepth = 84.0;
    FakeSolver::s_rows[5].flag = kRowCrackTooWide;
    CAtypicalBoardParam param;
    Prepare(param, 4.0);
    ClampedSquare(param.m_BoardData, 4000.0);
    param.m_param.m_dCrackWidth = 0.2;
    EXPECT_EQ(param.Calculate(), 0);
    EXPECT_EQ(Messages(),
              std::vector<CString>{"计算超限,请返回修改!\n"
                                   "Y向正筋:计算面积2345mm2/m(h0=84mm),受力钢筋最小直径8mm、不大于保护层厚度15mm的直径(混凝土规范9.2.1)和板分布钢筋最大间距200mm之内没有配筋方案,请加大保护层厚度(以用更粗的钢筋)或板厚\n"
                                   "4-1:受力钢筋最小直径8mm、板分布钢筋最大间距200mm之内没有裂缝宽度不超过允许裂缝宽度0.20mm的配筋方案"});
}

// A slab refused for its section was meshed all the same: the mesh comes back for a preview, with
// no other picture, and rows that say which failed.
TEST_F(AtypicalBoardCalculate, ARefusedSlabStillHandsBackItsMesh) {
    CAtypicalBoardParam param;
    Prepare(param, 30.0);
    param.m_param.m_nBoardWidth = 60.0;
    ClampedSquare(param.m_BoardData, 4000.0);
    CPlateSolverClient client;
    ASSERT_EQ(client.Solve(param.m_BoardData, param.m_param), 0);
    CBoardData preview;
    client.GetModel(preview);
    ExpectSameModel(param.m_BoardData, preview);
    EXPECT_GT(preview.m_ResultLines.GetSize(), 100);
    for (int i = 0; i < preview.m_ResultLines.GetSize(); ++i) EXPECT_EQ(preview.m_ResultLines[i].m_nKind, 0);
    EXPECT_EQ(preview.m_ResultTexts.GetSize(), 0);
    CArray<BoardReinResult, const BoardReinResult&> rows;
    client.GetResults(rows);
    ASSERT_EQ(rows.GetSize(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i].m_nFlag, kRowSectionTooSmall) << i;
}

// The crack width of a row with other bars, asked of a fresh client after the calculation, by the
// code's formula worked here: with a dead load alone the characteristic moment is the design
// moment / 1.35; C25 (ftk 1.78), HRB335 (Es 2.0e5), h0 = 100 − 30, the cover 15 taken as 20.
TEST_F(AtypicalBoardCalculate, ACrackWidthWithOtherBarsComesFromTheLastSolution) {
    CAtypicalBoardParam param;
    Prepare(param, 10.0);
    ClampedSquare(param.m_BoardData, 4000.0);
    ASSERT_EQ(param.Calculate(), 1);
    const BoardReinResult& row = param.m_ReinResults[2];
    const double mk = row.m_dMoment / 1.35;
    const double d = 12.0, s = 150.0;
    const double as = M_PI * d * d / 4 * 1000 / s;
    const double sigma = mk * 1e6 / (0.87 * 70.0 * as);
    const double rho = std::max(as / (0.5 * 1000 * 100), 0.01);
    const double psi = std::clamp(1.1 - 0.65 * 1.78 / (rho * sigma), 0.2, 1.0);
    const double expected = 2.1 * psi * sigma / 2.0e5 * (1.9 * 20 + 0.08 * d / rho);

    CPlateSolverClient client;
    ASSERT_TRUE(client.IsConnected());
    EXPECT_NEAR(client.CalCrackWidth(row.m_nRowId, d, CRACK_EDGE_ROW, s, param.m_param, as), expected, 1e-9);
    EXPECT_THROW(client.CalCrackWidth(99, d, CRACK_EDGE_ROW, s, param.m_param, as), _com_error);
}

}  // namespace
