#include "startup/StoredRuleTables.h"

#include "beam/BeamStoredRules.h"
#include "checks/flexural/FlexuralStoredRules.h"
#include "checks/members/MembersStoredRules.h"
#include "embed/PreComStoredRules.h"
#include "slab/irregular/BoardInputRanges.h"
#include "slab/rect/RectBoardStoredRules.h"
#include "stair/StairStoredRules.h"

void RegisterStoredRuleTables()
{
    RegisterFlexNormalStoredRules();
    RegisterFlexObliqueStoredRules();
    RegisterDeepFlexNormalStoredRules();
    RegisterDeepFlexObliqueStoredRules();
    RegisterPillarStoredRules();
    RegisterGeneralStoredRules();
    RegisterDiecuttingStoredRules();
    RegisterLocalPressStoredRules();
    RegisterAtypicalBoardStoredRules();
    RegisterBeamWellStoredRules();
    RegisterContinuousBeamStoredRules();
    RegisterRectBoardStoredRules();
    RegisterBeamStairStoredRules();
    RegisterStairBoardStoredRules();
    RegisterPreComStoredRules();
}
