#include "startup/StoredRuleTables.h"

#include "checks/flexural/FlexuralStoredRules.h"
#include "checks/members/MembersStoredRules.h"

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
}
