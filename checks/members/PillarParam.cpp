// Fields, defaults, stored keys and calculation of the axial compression check.
#include "checks/flexural/MemberChoices.h"
#include "checks/members/PillarParam.h"

#include <cmath>
#include <cstdlib>

#include "framework/ParamExchange.h"
#include "host/Numbers.h"
#include "host/QeltConcrete.h"
#include "host/QeltSteelBar.h"

namespace {

// The mode texts are the first two entries of kPillarModes, the list the stored rule offers for
// strCaltType; the mode tests compare m_strCaltType with them as text.
const char* const kDesign = kPillarModes[0];
const char* const kCapacity = kPillarModes[1];

// Table 7.3.1: lo/b, lo/d and φ.
struct StabilityRow {
    double dLoB;
    double dLoD;
    double dPhi;
};

// Both slenderness columns rise row by row while φ falls; the interpolation in GetStabilityFactor
// relies on that order.
const StabilityRow kStability[] = {
    {8, 7, 1.00},     {10, 8.5, 0.98},  {12, 10.5, 0.95}, {14, 12, 0.92},   {16, 14, 0.87},   {18, 15.5, 0.81},
    {20, 17, 0.75},   {22, 19, 0.70},   {24, 21, 0.65},   {26, 22.5, 0.60}, {28, 24, 0.56},   {30, 26, 0.52},
    {32, 28, 0.48},   {34, 29.5, 0.44}, {36, 31, 0.40},   {38, 33, 0.36},   {40, 34.5, 0.32}, {42, 36.5, 0.29},
    {44, 38, 0.26},   {46, 40, 0.23},   {48, 41.5, 0.21}, {50, 43, 0.19},
};
const int kStabilityRows = sizeof(kStability) / sizeof(kStability[0]);

// A value within this of a row value counts as equal to it. This holds both for the two end clamps
// and for the upper row of an interval.
const double kTolerance = 1e-6;

}  // namespace

IMPLEMENT_DYNAMIC(CStlcnPillarParam, CVuskParam)

const double CStlcnPillarParam::kMaxSteelRatio = 0.05;
const double CStlcnPillarParam::kMaxSlendernessB = 50;
const double CStlcnPillarParam::kMaxSlendernessD = 43.5;

// The results start at 0 in a fresh object: nothing reads them before a calculation or the store sets them.
CStlcnPillarParam::CStlcnPillarParam()
    : m_dEc(0), m_dFt(0), m_dFc(0), m_dFy(0), m_dA(0), m_dQ(0), m_dSteelArea(0), m_dOldA(0), m_dOldAxialForce(0),
      m_dRequiredArea(0) {
    // Called from the constructor, this reaches this class's version, so a new object gets this
    // check's defaults.
    InitDefaultParam();
}

CStlcnPillarParam::~CStlcnPillarParam() = default;

void CStlcnPillarParam::InitDefaultParam() {
    // The base's defaults go first, so the lines below win for any field both set, such as
    // strNumber.
    CVuskParam::InitDefaultParam();
    m_dCaltLength = 5000;
    m_strCaltType = kDesign;
    m_strGrade = "C30";
    strNumber = "ZH-1";
    m_strSteelType = "HRB335";
    m_dSectionDiameter = 400;
    m_dSectionHeight = 400;
    m_dSectionWidth = 400;
    m_strSectionType = "矩形";
    m_dAxialForce = 2000;
    m_dPressedSteelArea = 500;
    m_dPgMin = 0.6;
    m_dImportantModulus = 1.0;
    m_bIsMultCoef = 0;
}

void CStlcnPillarParam::ExchangeParams(CParamExchange& px) {
    // m_dRequiredArea has no key, so it is 0 until CalDesign runs on this object.
    px.Exchange("/dCaltLength", m_dCaltLength);
    px.Exchange("/strCaltType", m_strCaltType);
    px.Exchange("/strGrade", m_strGrade);
    px.Exchange("/strNumber", strNumber);
    px.Exchange("/strSteelType", m_strSteelType);
    px.Exchange("/dSectionDiameter", m_dSectionDiameter);
    px.Exchange("/dSectionHeight", m_dSectionHeight);
    px.Exchange("/dSectionWidth", m_dSectionWidth);
    px.Exchange("/strSectionType", m_strSectionType);
    px.Exchange("/dAxialForce", m_dAxialForce);
    px.Exchange("/dPressedSteelArea", m_dPressedSteelArea);
    px.Exchange("/dPgMin", m_dPgMin);
    px.Exchange("/dImportantModulus", m_dImportantModulus);
    px.Exchange("/dEc", m_dEc);
    px.Exchange("/dFt", m_dFt);
    px.Exchange("/dFc", m_dFc);
    px.Exchange("/dFy", m_dFy);
    px.Exchange("/dA", m_dA);
    px.Exchange("/dQ", m_dQ);
    px.Exchange("/dSteelArea", m_dSteelArea);
    px.Exchange("/dOldA", m_dOldA);
    px.Exchange("/dOldAxialForce", m_dOldAxialForce);
    px.Exchange("/bIsMultCoef", m_bIsMultCoef);
}

// With any other m_strCaltType both tests are false, and Calculate then sets only the strengths.
BOOL CStlcnPillarParam::IsDesignMode() const { return m_strCaltType == kDesign; }

BOOL CStlcnPillarParam::IsCapacityMode() const { return m_strCaltType == kCapacity; }

BOOL CStlcnPillarParam::IsRectangle() const { return m_strSectionType == "矩形"; }

BOOL CStlcnPillarParam::IsCircle() const { return m_strSectionType == "圆形"; }

int CStlcnPillarParam::Calculate() {
    m_dFc = CQeltConcrete::GetFc(m_strGrade);
    // A nonzero flag reduces fc before either calculation reads it, e.g. from 14.3 to 11.44.
    if (m_bIsMultCoef != 0) m_dFc *= 0.8;
    m_dFt = CQeltConcrete::GetFt(m_strGrade);
    m_dFy = CQeltSteelBar::GetFy_(m_strSteelType);
    if (IsDesignMode()) {
        CalStabilityFactor();
        CalDesign();
    } else if (IsCapacityMode()) {
        CalStabilityFactor();
        CalCapacity();
    }
    return 1;
}

// Example, column 0, x = 13: x lies between rows 12 (0.95) and 14 (0.92), so φ = 0.95 + (0.92 −
// 0.95)/2 × 1 = 0.935.
double CStlcnPillarParam::GetStabilityFactor(double x, int nColumn) {
    auto at = [nColumn](int i) { return nColumn == 0 ? kStability[i].dLoB : kStability[i].dLoD; };
    const int nLast = kStabilityRows - 1;
    if (x < at(0) || std::fabs(x - at(0)) < kTolerance) return 1.0;
    if (x > at(nLast) || std::fabs(x - at(nLast)) < kTolerance) return 0.19;
    double dPhi = 1.0;
    // At an interior row value, the interval below it matches and gives exactly that row's φ.
    for (int i = 0; i < nLast; i++) {
        double t0 = at(i), t1 = at(i + 1);
        if (x > t0 && (x < t1 || std::fabs(x - t1) < kTolerance))
            dPhi = kStability[i].dPhi + (kStability[i + 1].dPhi - kStability[i].dPhi) / (t1 - t0) * (x - t0);
    }
    return dPhi;
}

double CStlcnPillarParam::GetShortSide() const {
    return m_dSectionHeight < m_dSectionWidth ? m_dSectionHeight : m_dSectionWidth;
}

double CStlcnPillarParam::GetSlenderness() const {
    if (IsRectangle()) return m_dCaltLength / GetShortSide();
    if (IsCircle()) return m_dCaltLength / m_dSectionDiameter;
    return 0;
}

double CStlcnPillarParam::GetAdoptedRatio() const { return m_dPressedSteelArea / m_dOldA; }

// Only the capacity mode is tested, since the design raises A's to the minimum itself.
BOOL CStlcnPillarParam::IsBelowMinimum() const { return IsCapacityMode() && GetAdoptedRatio() < GetMinRatio(); }

double CStlcnPillarParam::GetCodeMinRatio() const {
    // 0.6 % for HPB235, HRB335 and cold-drawn bars, 0.5 % for HRB400 and RRB400; 0.1 % more from C60 up.
    double dRatio = m_strSteelType == "HRB400" || m_strSteelType == "RRB400" ? 0.005 : 0.006;
    if (CQeltConcrete::GetFcuk(m_strGrade) >= 60) dRatio += 0.001;
    return dRatio;
}

double CStlcnPillarParam::GetMinRatio() const {
    // ρmin is entered in percent, so 0.6 becomes 0.006. With HRB400 the code's 0.005 is smaller,
    // and 0.006 governs.
    double dPage = m_dPgMin * 0.01;
    return dPage < GetCodeMinRatio() ? GetCodeMinRatio() : dPage;
}

LPCTSTR CStlcnPillarParam::GetShortSideName() const { return m_dSectionHeight < m_dSectionWidth ? "h" : "b"; }

void CStlcnPillarParam::CalStabilityFactor() {
    if (IsRectangle())
        m_dQ = GetStabilityFactor(GetSlenderness(), 0);
    else if (IsCircle())
        m_dQ = GetStabilityFactor(GetSlenderness(), 1);
}

void CStlcnPillarParam::CalArea() {
    if (IsRectangle())
        m_dA = m_dSectionWidth * m_dSectionHeight;
    else if (IsCircle())
        m_dA = m_dSectionDiameter * m_dSectionDiameter * (M_PI / 4);
}

// Rounding through the printed text makes the formulas use the same φ that the reports show.
void CStlcnPillarParam::RoundStabilityFactor() { m_dQ = std::atof(ftosp(m_dQ, 3, 0, 0)); }

// Example with fc 14.3, fy' 300, γo 1, φ 0.935, a 400 × 400 section and N 2000 kN: dS =
// 2,000,000/(0.9 × 0.935) = 2,376,708 N and A's = (2,376,708 − 14.3 × 160,000)/300 = 296 mm². That
// is 0.18 %, so the 3 % rule stays off and the 0.6 % minimum of 960 mm² is adopted.
void CStlcnPillarParam::CalDesign() {
    // The formulas work in newtons. The field holds newtons only during this call and is scaled
    // back at the end.
    m_dAxialForce = m_dAxialForce * 1000;
    CalArea();
    // The gross area is kept because m_dA may lose A's below, while the minimum is taken on the
    // gross area.
    m_dOldA = m_dA;
    RoundStabilityFactor();
    double dS = m_dImportantModulus / m_dQ * m_dAxialForce * (1 / 0.9);
    double dAs1 = (dS - m_dFc * m_dA) / m_dFy;
    m_dSteelArea = dAs1;
    m_dPressedSteelArea = dAs1;
    // Beyond 3 % the steel's own area is taken off the concrete's: N = 0.9φ(fc(A − A's) + fy'A's)
    // solved for A's.
    if (dAs1 / m_dA > 0.03) {
        // With N 5000 kN in the example, the first formula gives 12,179 mm² (7.6 %). So A's =
        // 3,653,771/(300 − 14.3) = 12,789 mm² and m_dA = 147,211.
        m_dPressedSteelArea = (dS - m_dFc * m_dA) / (m_dFy - m_dFc);
        m_dA = m_dA - m_dPressedSteelArea;
    }
    m_dRequiredArea = m_dPressedSteelArea;
    double dMinArea = GetMinRatio() * m_dOldA;
    // A first-formula A's at or below zero means the concrete alone carries N. The minimum is then
    // adopted, while m_dRequiredArea keeps the formula's value for the report.
    if (m_dRequiredArea < dMinArea || std::fabs(dAs1) < kTolerance) m_dPressedSteelArea = dMinArea;
    m_dAxialForce = m_dAxialForce * 0.001;
}

void CStlcnPillarParam::CalCapacity() {
    m_dSteelArea = m_dPressedSteelArea;
    CalArea();
    m_dOldA = m_dA;
    RoundStabilityFactor();
    // The capacity takes the steel that is there: an area below the minimum ratio is told as a
    // verdict, never raised to the minimum.
    double dAsN = m_dPressedSteelArea;
    m_dOldAxialForce = 0.9 * m_dQ * (m_dFy * dAsN + m_dFc * m_dA) / m_dImportantModulus;
    // The 3 % rule goes by the ratio of the given steel.
    if (m_dSteelArea / m_dOldA > 0.03) m_dA = m_dA - dAsN;
    // Example with a 400 × 400 section, A's 960, φ 0.935, fc 14.3, fy' 300 and γo 1: the ratio of
    // 0.6 % is under 3 %, so N = 0.9 × 0.001 × 0.935 × (14.3 × 160,000 + 300 × 960) = 2167.704 kN.
    m_dAxialForce = 0.9 * 0.001 * m_dQ * (m_dFc * m_dA + m_dFy * dAsN) / m_dImportantModulus;
}

// Only N and A's are restored; every result field keeps what this run set. m_dA drops to zero or
// below when the A's taken off the section reaches the gross area.
BOOL CStlcnPillarParam::LeavesConcrete() {
    double dAxialForce = m_dAxialForce;
    double dPressedSteelArea = m_dPressedSteelArea;
    Calculate();
    BOOL bLeaves = m_dA > 0;
    m_dAxialForce = dAxialForce;
    m_dPressedSteelArea = dPressedSteelArea;
    return bLeaves;
}
