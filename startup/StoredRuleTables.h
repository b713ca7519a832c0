// The stored-value rules of every command (framework/StoredRule.h), registered with the commands.
#pragma once

void RegisterStoredRuleTables();
