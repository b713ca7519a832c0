// The texts and bounds that the member checks' pages and their stored-value rules share, each written
// once: the mode radio groups' texts as stored, the minimum ratios' flag, the section shapes and the
// range of a section's size.
#pragma once

// The modes of each check, in the order of its radio buttons (the deep beam's bending takes the
// beam's).
inline const char* const kFlexNormalModes[] = {"已知弯矩求配筋", "已知配筋求弯矩"};
inline const char* const kFlexObliqueModes[] = {"已知剪力求配筋", "已知配筋求剪力"};
inline const char* const kDeepFlexObliqueModes[] = {"已知剪力、Asv求Ash", "已知剪力、Ash求Asv", "已知Asv、Ash求剪力"};
inline const char* const kGeneralModes[] = {"已知扭矩求配筋", "已知配筋求扭矩"};
inline const char* const kPillarModes[] = {"已知压力求配筋", "已知配筋求压力"};

// A minimum ratio's flag: 0 a ratio given, 1 the code's minimum, which its combo box shows as text.
inline const char kAutoRatio[] = "自动计算";
inline const char* const kRatioFlagNames[] = {"给定值", kAutoRatio};

// The section shapes of the checks whose section is rectangular or T-shaped, or rectangular or round.
inline const char* const kRectOrTSections[] = {"矩形", "T形"};
inline const char* const kRectOrRoundSections[] = {"矩形", "圆形"};

// A section's width, height or diameter, mm.
const double SECTION_SIZE_MIN = 1e-6, SECTION_SIZE_MAX = 10000;
