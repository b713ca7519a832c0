// The stored-value rules of the rectangular slab (framework/StoredRule.h), registered with its command
// at start-up; the pages' ranges (SlabInputRanges.h) take their bounds from the same rows.
#pragma once

struct STOREDRULE;

void RegisterRectBoardStoredRules();

// The rule of a key of the slab's table (a page's bounds): the table is registered at its first use,
// so that a page finds it whether or not the start-up has registered it.
const STOREDRULE& RectBoardStoredRule(const char* pszKey);
