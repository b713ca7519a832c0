// A slab's own frame: the direction that most of the length of its straight outline lies along,
// modulo a quarter turn. A slab drawn turned is analysed and designed in its frame, where it lies as
// the same slab drawn along the axes (its points taken to the hundredth of a millimetre, as typed
// points turned and rounded land a hair off the twin's), so that the mesh, its refinement and the
// sections of the rows fall on it as on the twin; the places of the results are then turned back.
// A slab drawn along the axes has frame 0° and is taken as it lies.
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

    // The frame's angle from the drawing's axes, degrees in (−45°, 45°]: the angle of the longest
    // straight outline edge of the direction that most of the outline's straight length lies along
    // (of two about alike, the first edge's in the outline's order), of a hole's where the outline
    // has none; 0 where nothing is straight.
    double Angle() const { return m_angle; }
    // The slab in its frame.
    const Slab& Turned() const { return m_slab; }
    // Bars laid at `barAngle` (degrees, as drawn) in the frame (BarLine): within kFrameTolerance of
    // its axes, along them.
    double Bars(double barAngle) const;
    // The mesh (and the plain mesh's, PlateAnalysis::plain), the moments and the design turned back
    // from the frame to the slab as drawn: the nodes at the slab's own points take them as given.
    void TurnBack(PlateAnalysis& analysis, SlabDesign* design) const;

private:
    Point2 Back(Point2 p) const;

    double m_angle = 0.0, m_cos = 1.0, m_sin = 0.0;
    bool m_moved = false;  // a point of the slab lies elsewhere in the frame than drawn
    Slab m_slab;
    std::map<std::pair<double, double>, Point2> m_given;  // a point of the slab in the frame, and as drawn
};

}  // namespace qelt::fea
