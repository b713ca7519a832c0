// The fixed lists of the embedded-part pages, as the pages fill their drop-down lists and as the
// stored-value rules (embed/PreComStoredRules.cpp) name what a stored index may be.
#pragma once

#include <iterator>

// The concrete classes, by the index the pages store.
inline const char* const kEmbedConcreteLevels[] = {"C20", "C25", "C30及以上"};
// The widths over which the anchor plate bends.
inline const char* const kEmbedPlateWidths[] = {"b", "1.2b", "1.5b", "有垫板"};
// The reduction factors K of the pages with straight bars or an angle alone, and of those with a
// second anchorage (bent bars, a shear key, an end plate).
inline const char* const kEmbedFactorsK[] = {"1.0", "0.7"};
inline const char* const kEmbedFactorsKCombined[] = {"1.0", "0.8", "0.6", "0.4"};
// The load cases of the main page, by their index.
inline const char* const kEmbedLoadCases[] = {"拉", "剪", "弯剪", "拉弯剪", "压弯剪"};

template <typename Array>
constexpr int EmbedListSize(const Array& list) {
    return static_cast<int>(std::size(list));
}
