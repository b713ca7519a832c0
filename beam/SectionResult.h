// SectionResult: the design of one section of the continuous beam: a support or a mid-span.
#pragma once

#include "beam/BarScheme.h"
#include "beam/StirrupOption.h"
#include "mfc/base/String.h"

struct SectionResult {
    SectionResult();

    int m_bInitTopBar;     // 1 when the top bars are set
    CBarScheme TopBar;
    double TopMainArea;    // required top area As (mm²)
    int m_bInitBotBar;     // 1 when the bottom bars are set
    CBarScheme BotBar;
    double BotMainArea;    // required bottom area (mm²)
    // Where each face's bars lie: the as (mm) of the design they were taken from, kept while the
    // face holds them whatever the section's design becomes; 0 where not known (a stored record).
    double TopBarAs;
    double BotBarAs;
    int m_bInitStiBar;     // 1 when the stirrups are set (mid-spans only)
    int StiInt;            // stirrup spacing (mm)
    int StiDia;            // index into g_StirrupDiameters, never a diameter in mm
    CString StiGrade;      // stirrup grade text at the time of the design
    double StiArea;        // required Asv/s × 1000 (mm²/m)
    double Deform;         // deflection of the span (m, downwards positive)
    double DeformAt;       // where it lies (m from the span's left end); negative when not known
    double Crack;          // maximum crack width (mm)

    // A face takes bars: bars other than those it holds lie at dAs, the as of the design they are
    // taken from; the bars it holds stay where they lie.
    void SetBars(BOOL bTop, const CBarScheme& bars, double dAs);
};
