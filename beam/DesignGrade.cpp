#include "beam/DesignGrade.h"

namespace {

const char* const kColdStretched = "冷拉钢筋";
const char* const kDrawnFrom = "HPB235";

BOOL IsColdStretched(LPCTSTR lpszGrade) { return CString(lpszGrade) == kColdStretched; }

}  // namespace

LPCTSTR DesignGrade(LPCTSTR lpszGrade) { return IsColdStretched(lpszGrade) ? kDrawnFrom : lpszGrade; }

CString DesignGradeNote(LPCTSTR lpszMainGrade, LPCTSTR lpszStirrupGrade) {
    if (!IsColdStretched(lpszMainGrade) && !IsColdStretched(lpszStirrupGrade)) return CString();
    return "\t(冷拉钢筋按HPB235计算：fy=f′y=210N/mm$2$，Es=2.1×10$5$N/mm$2$，光面钢筋；"
           "GB 50010-2002表4.2.3-1无冷拉钢筋)\n";
}
