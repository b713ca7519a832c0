// The pages' range checks take their boxes and bounds from the commands' stored-value rules, which
// the module registers at start-up: this test program registers them as it starts.
#include "checks/members/MembersStoredRules.h"

namespace {

const bool g_registered = (RegisterPillarStoredRules(), RegisterGeneralStoredRules(), RegisterDiecuttingStoredRules(),
                           RegisterLocalPressStoredRules(), true);

}  // namespace
