// The stored-value rules of the flexural member checks (framework/StoredRule.h), one table a command,
// registered at start-up.
#pragma once

void RegisterFlexNormalStoredRules();
void RegisterFlexObliqueStoredRules();
void RegisterDeepFlexNormalStoredRules();
void RegisterDeepFlexObliqueStoredRules();
