#include "host/QeltSteelBar.h"

#include "host/GradeTable.h"
#include "host/Problem.h"

namespace {

struct SteelGrade {
    const char* name;
    double fy, fyCompression, es;
    bool plain;  // plain round bars (HPB235, cold-drawn grade I), the others ribbed
};

const SteelGrade kGrades[] = {
    {"HPB235", 210, 210, 2.1e5, true},  {"HRB335", 300, 300, 2.0e5, false}, {"HRB400", 360, 360, 2.0e5, false},
    {"RRB400", 360, 360, 2.0e5, false}, {"冷拉钢筋", 250, 210, 2.1e5, true},
};

// value(grade) of the grade lpszGrade, 0 for an unknown grade.
template <typename Value>
double Of(LPCTSTR lpszGrade, Value value) {
    return qelt::host::GradeValue(kGrades, lpszGrade, "steel", value);
}

}  // namespace

double CQeltSteelBar::GetFy(LPCTSTR lpszGrade) {
    return Of(lpszGrade, [](const SteelGrade& g) { return g.fy; });
}

double CQeltSteelBar::GetFy_(LPCTSTR lpszGrade) {
    return Of(lpszGrade, [](const SteelGrade& g) { return g.fyCompression; });
}

double CQeltSteelBar::GetEs(LPCTSTR lpszGrade) {
    return Of(lpszGrade, [](const SteelGrade& g) { return g.es; });
}

BOOL CQeltSteelBar::IsPlain(LPCTSTR lpszGrade) {
    return Of(lpszGrade, [](const SteelGrade& g) { return g.plain ? 1.0 : 0.0; }) != 0.0;
}

CString CQeltSteelBar::GetSurface(LPCTSTR lpszGrade) { return IsPlain(lpszGrade) ? "光面钢筋" : "带肋钢筋"; }

double CQeltSteelBar::GetSteelBarArea(double dDiameter, int nCount) {
    if (!(dDiameter >= 0.0) || nCount < 0) {
        qelt::host::ReportProblem("no bar area for %d bars of diameter %g; the area is 0", nCount, dDiameter);
        return 0.0;
    }
    return nCount * 3.14159265358979323846 * dDiameter * dDiameter / 4.0;
}

void CQeltSteelBar::GetSteelBarGradeString(CStringArray& arrGrades) {
    arrGrades.RemoveAll();
    for (const SteelGrade& grade : kGrades) arrGrades.Add(CString(grade.name));
}
