// The stored-value rules of the torsion, punching, local and axial compression checks
// (framework/StoredRule.h), one table a command, registered at start-up.
#pragma once

void RegisterPillarStoredRules();
void RegisterGeneralStoredRules();
void RegisterDiecuttingStoredRules();
void RegisterLocalPressStoredRules();
