#include "framework/StoredRule.h"
#include "stair/StairStoredRules.h"

const STOREDRULE& StairStoredRule(const char* pszKey) {
    static const bool bRegistered = (RegisterBeamStairStoredRules(), RegisterStairBoardStoredRules(), true);
    (void)bRegistered;
    return StoredRuleOf(pszKey);
}
