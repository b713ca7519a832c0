// The stored-value rules of the two stairs (framework/StoredRule.h), one table a command, registered
// at start-up; the input pages take their boxes' bounds from the same rows.
#pragma once

void RegisterBeamStairStoredRules();
void RegisterStairBoardStoredRules();

struct STOREDRULE;

// The rule of a key of either stair's table (a page's bounds): the tables are registered at its first
// use, so that a page finds them whether or not the start-up has registered them.
const STOREDRULE& StairStoredRule(const char* pszKey);
