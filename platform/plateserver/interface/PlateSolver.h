// The plate server's interface: solve a slab model with its settings, then hand back the model with
// its result picture elements and the result rows; the crack width of a row with other bars.
// The server's library (platform/plateserver) makes the objects; a client knows only this header.
#pragma once

#include <cmath>
#include <cstdint>

#include "com/Variant.h"

extern const CLSID CLSID_PlateSolver;
extern const IID IID_IPlateSolver;

// The flag of a result row. Every row of a solved slab is designed. After a refusal the rows tell
// why: when the slab was analysed, all its rows, each with its own flag, the limit that stops a row
// that could not be reinforced within the settings; otherwise one row, of row id -1, whose flag is
// the reason the slab was not analysed.
enum PlateResultFlag : std::int32_t {
    kRowDesigned = 1,
    kRowSectionTooSmall = 2,  // the moment needs a compression zone beyond ξb·h0 (or h0 = h - as <= 0)
    kRowNoBars = 3,           // no bars within the least diameter, the cover and the greatest spacing give the area
    kRowCrackTooWide = 4,     // every bars that give the area crack wider than the allowed width
    kSlabNoOutline = 11,      // no outline
    kSlabBadSettings = 12,    // a grade the tables do not hold, or a setting that is not a number
    kSlabBadInput = 13,       // a load off the slab or over a hole, or a shape that cannot be meshed
    kSlabMechanism = 14,      // the supports do not hold the slab
    kSlabTooLarge = 15,       // the mesh would have too many nodes for the slab's size
};

// What a result row reinforces: the bottom or top bars of the field in the bar direction (1) or at
// right angles to it (2), the top bars across an edge (of the outline or of a fixed hole), or those
// across the bisector of a corner (a re-entrant corner of the outline or a supported hole's corner).
enum PlateRowKind : std::int32_t {
    kRowBottom1 = 0,
    kRowBottom2 = 1,
    kRowTop1 = 2,
    kRowTop2 = 3,
    kRowEdge = 4,
    kRowCorner = 5,
};

// The long-term deflection limit of a floor slab on the span l0 (mm), GB 50010-2002 table 3.3.2:
// l0/200 below 7 m, l0/250 up to 9 m, l0/300 beyond. The class is taken on l0 to a tenth of a
// millimetre, as the report prints it: a slab drawn turned, its points typed to three decimals, has
// spans a few hundredths of a millimetre off those of the same slab typed along the axes.
inline double DeflectionSpanShown(double l0)
{
    return std::round(l0 * 10.0) / 10.0;
}
inline int DeflectionDivisor(double l0)
{
    const double span = DeflectionSpanShown(l0);
    return span < 7000.0 ? 200 : span <= 9000.0 ? 250 : 300;
}
inline double AllowedDeflection(double l0)
{
    return l0 / DeflectionDivisor(l0);
}

class IPlateSolver : public IDispatch {
public:
    // The result rows of the last solution: an array of ResultRecord, with the flags above.
    virtual HRESULT GetResults(VARIANT* results) = 0;
    // flag 1: solved; 0: refused, the rows say why (PlateResultFlag). A malformed record fails with
    // DISP_E_TYPEMISMATCH and leaves no solution.
    virtual HRESULT Solve(VARIANT model, VARIANT settings, std::int32_t* flag) = 0;
    // The model of the last solution as sent, with fresh result points, lines and texts; after a
    // refusal with the mesh alone, when the slab was meshed. E_UNEXPECTED without a solution.
    virtual HRESULT GetModel(VARIANT* model) = 0;
    // The crack width (mm) of row rowId of the last solution in this process with the bars given;
    // E_INVALIDARG when there is no such row.
    virtual HRESULT CalCrackWidth(std::int32_t rowId, double diameter, std::int32_t direction, double spacing,
                                  VARIANT settings, double area, double* width) = 0;

protected:
    ~IPlateSolver() = default;
};
