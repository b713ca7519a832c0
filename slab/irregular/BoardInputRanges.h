#pragma once

// The ranges of the slab's input: the rows of the settings grid (each design setting with its name,
// its usual values, its format and the range a calculation takes), loads, the thickness and
// coordinates; the checks of a typed text against them and of a whole input (stored values too).

#include "controls/EditCmbList.h"
#include "framework/StoredRule.h"
#include "framework/InputValidator.h"
#include "slab/irregular/BoardSetting.h"

class CBoardData;

struct BoardSettingRow {
    const char* key;      // the stored key, whose rule names the row and gives its range (SettingRowRule)
    const char* choices;  // the usual values offered, "|"-separated, empty for none
    double CBoardSetting::*number;
    int CBoardSetting::*whole;
    CString CBoardSetting::*text;
    const char* format;
};

constexpr int kBoardSettingRowCount = 23;
extern const BoardSettingRow kBoardSettingRows[kBoardSettingRowCount];

// The rule of the row's stored key (AtypicalBoardStoredRules.cpp): its name (lpszLabel), the range
// of a number, bounds included, and the texts a text row takes.
const STOREDRULE& SettingRowRule(int nRow);

// The rule of one of the slab's stored keys as written (no record number), from the slab's own table,
// registered or not (AtypicalBoardStoredRules.cpp).
const STOREDRULE& AtypicalBoardStoredRule(LPCTSTR lpszKey);
// Registers the rules of the slab's stored values with C:YXBJS1.
void RegisterAtypicalBoardStoredRules();

// The caption of the messages that refuse a value.
extern const char* const kBoardCheckCaption;

// The largest load of any kind the slab takes, in its unit (kN, kN/m, kN/m²), either way.
constexpr double kBoardLoadLimit = 10000.0;
// The largest coordinate or length of a shape, mm, either way.
constexpr double kBoardCoordinateLimit = 1e8;
// The least rise of an arc off its chord (mm): the hundredth of a millimetre that the analysis takes
// the slab's points to.
constexpr double kBoardLeastArcRise = 0.01;
// The thickness the slab takes, mm.
constexpr double kBoardLeastThickness = 1.0;
constexpr double kBoardGreatestThickness = 1000.0;

// The row's value shown with its format.
CString FormatSettingRow(const CBoardSetting& setting, int nRow);

// The field of the setting that the row shows.
const void* SettingRowField(const CBoardSetting& setting, int nRow);

// A text typed into the row: TRUE with the value stored into the setting, or FALSE with the
// message that says what the row takes (the setting unchanged). "自动计算" in the row of the least
// reinforcement ratio stands for 0.
BOOL StoreSettingText(CBoardSetting& setting, int nRow, const CString& strText, CString& strMessage);

// A number typed into a list cell, within the bounds: TRUE with the value. Otherwise the person is
// told the range: FALSE, and the caller shows the value kept.
BOOL ReadCellNumber(CEditCmbList& list, int nRow, int nColumn, double dLower, double dUpper, double& dValue);

// Every setting within its row's range, the thickness and the uniform loads within theirs, and the
// bars' centroid inside the thickness; then every support code one of the three, every hole's kind
// a hole's and every load's dead or live, every coordinate of the slab a number and every load
// within ±kBoardLoadLimit, and a trapezoid load's 分布长度 and 底边距离 within the coordinates' limits.
// FALSE with the message of the first that is not.
BOOL CheckBoardInputValues(const CBoardSetting& setting, const CBoardData& data, CString& strMessage);
