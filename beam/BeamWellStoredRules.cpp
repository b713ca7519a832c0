#include "beam/BeamStoredRules.h"

#include "beam/BeamWellParam.h"
#include "framework/StoredRule.h"
#include "resources/BeamWellResource.h"

namespace {

const UINT D = IDD_BEAMWELL_BASIC;
const char* const kSupports[] = {BEAMWELL_SIMPLE, BEAMWELL_FIXED, BEAMWELL_HALF_FIXED};

// The load q (kN/m²) and the panel sizes a and b (mm): a larger load or panel would give results of
// more digits than a report can print. The grid's counts are those of the tables (2 … 13 across,
// 2 … 9 along); which pairs a table has is the page's check.
const STOREDRULE kRules[] = {
    {"CBeamWellParam//strNumber", STORED_TEXT, D, IDC_BW_NUMBER},
    {"CBeamWellParam//strAbutType", STORED_CHOICE, D, IDC_BW_SUPPORT, 0, 0, 1, kSupports, 3},
    {"CBeamWellParam//nNox", STORED_WHOLE, D, IDC_BW_NOX, 2, 13},
    {"CBeamWellParam//nNoy", STORED_WHOLE, D, IDC_BW_NOY, 2, 9},
    {"CBeamWellParam//dLoad", STORED_NUMBER, D, IDC_BW_LOAD, 0, 10000},
    {"CBeamWellParam//dDistA", STORED_NUMBER, D, IDC_BW_DISTA, 0.000001, 100000},
    {"CBeamWellParam//dDistB", STORED_NUMBER, D, IDC_BW_DISTB, 0.000001, 100000},
    // The beams' forces, worked out by the calculation.
    {"CBeamWellParam//dA#M", STORED_RESULT},
    {"CBeamWellParam//dA#N", STORED_RESULT},
    {"CBeamWellParam//dA#V", STORED_RESULT},
    {"CBeamWellParam//dB#M", STORED_RESULT},
    {"CBeamWellParam//dB#N", STORED_RESULT},
    {"CBeamWellParam//dB#V", STORED_RESULT},
};

}  // namespace

void RegisterBeamWellStoredRules() {
    RegisterStoredRules("C:JZLJS", kRules, sizeof(kRules) / sizeof(kRules[0]));
}

const STOREDRULE& BeamWellStoredRule(const char* pszKey) {
    static const bool bRegistered = (RegisterBeamWellStoredRules(), true);
    (void)bRegistered;
    return StoredRuleOf(pszKey);
}
