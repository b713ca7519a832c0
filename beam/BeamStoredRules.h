// The stored-value rules of the beam well and the continuous beam (framework/StoredRule.h), one table
// a command, registered at start-up; the pages take their boxes' bounds from the same rows.
#pragma once

struct STOREDRULE;

void RegisterBeamWellStoredRules();

// The rule of a key of the beam well's table (a page's bounds): the table is registered at its first
// use, so that a page finds it whether or not the start-up has registered it.
const STOREDRULE& BeamWellStoredRule(const char* pszKey);

void RegisterContinuousBeamStoredRules();

// The rule of a key of the continuous beam's table, registered at its first use as the beam well's.
const STOREDRULE& ContinuousBeamStoredRule(const char* pszKey);
