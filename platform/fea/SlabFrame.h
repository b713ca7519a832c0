// A slab's own frame: the direction that most of the length of its straight outline lies along,
// turned so that the longest edge of that direction runs along +x from the origin. A slab drawn
// turned or moved, from another vertex or the other way round, is analysed and designed in its
// frame, where it lies as any other copy of it does: its points taken to the
// hundredth of a millimetre, as typed points turned and rounded land a hair off each other, so that
// the mesh, its refinement and the sections of the rows fall on every copy alike; the places of the
// results are then turned and moved back. A slab already so (frame 0°, that edge's start at the
// origin, its points and its arcs' rises on the hundredth) is taken as it lies.
//
//   const SlabFrame frame(slab);
//   options.barAngle = frame.Bars(options.barAngle), settings.barAngle = frame.Bars(settings.barAngle);
//   PlateAnalysis analysis = AnalysePlate(frame.Turned(), options);
//   SlabDesign design = DesignSlab(frame.Turned(), analysis, settings);
//   frame.TurnBack(analysis, &design);
#pragma once

#include <map>
#include <utility>

#include "PlateAnalysis.h"
#include "PlateModel.h"
#include "SlabDesign.h"

namespace qelt::fea {

// Two straight edges lie along one frame, and bars along its axes, where their angles modulo a
// quarter turn are this near (degrees): far more than a slab typed to three decimals turns its
// edges, far less than any skew drawn on purpose.
constexpr double kFrameTolerance = 0.01;

class SlabFrame {
public:
    explicit SlabFrame(const Slab& slab);

    // The frame's angle from the drawing's axes, degrees in (−180°, 180°]: modulo a quarter turn, the
    // angle of the longest straight outline edge of the direction that most of the outline's straight
    // length lies along (of two about alike, the first edge's in the outline's order), of a hole's
    // where the outline has none, of the outline's chords where nothing is straight; turned by the
    // quarter turns that lay the longest edge of that direction along +x (of edges about alike, the
    // first in the order). The order is counter-clockwise from the first vertex, whichever way round
    // the polygon was drawn.
    double Angle() const { return m_angle; }
    // The slab in its frame: moved by that longest edge's start, turned by −Angle().
    const Slab& Turned() const { return m_slab; }
    // Bars laid at `barAngle` (degrees, as drawn) in the frame (BarLine): within kFrameTolerance of
    // its axes, along them.
    double Bars(double barAngle) const;
    // The mesh (and the plain mesh's and the soft supports', PlateAnalysis::plain and ::soft), the moments and the design turned and
    // moved back from the frame to the slab as drawn: the nodes at the slab's own points take them as
    // given.
    void TurnBack(PlateAnalysis& analysis, SlabDesign* design) const;

private:
    Point2 Back(Point2 p) const;

    double m_angle = 0.0, m_cos = 1.0, m_sin = 0.0;
    Point2 m_origin;  // the start of the frame's longest edge, as drawn
    bool m_moved = false;  // a point of the slab lies elsewhere in the frame than drawn
    Slab m_slab;
    std::map<std::pair<double, double>, Point2> m_given;  // a point of the slab in the frame, and as drawn
};

}  // namespace qelt::fea
