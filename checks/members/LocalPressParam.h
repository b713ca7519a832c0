// CStlcnLocalPressParam: local compression with indirect reinforcement ("C:JBSHY") after GB 50010-2002
// 7.8: the local area Al and the calculation base area Ab for six distribution shapes, βl, the volume
// ratio ρv of welded meshes or of a spiral, Acor and βcor, the section limit (7.8.1-1) and the capacity
// (7.8.3-1). One check: both verdicts go into the result text. The indirect steel is credited within
// 7.8.3's advice: a spacing below 30 mm is taken as 30, and a mesh's stronger direction at most 1.5
// times its weaker per unit length (the page warns of both and refuses what 7.8.3 does not allow).
//
// Lengths in mm, areas in mm², Fl in kN, strengths in N/mm².
#pragma once

#include "checks/members/CheckParam.h"
#include "mfc/base/Object.h"

class CStlcnLocalPressParam : public CStlcnCheckParam {
    DECLARE_DYNAMIC(CStlcnLocalPressParam)

public:
    CStlcnLocalPressParam();
    ~CStlcnLocalPressParam() override;

    int Calculate() override;
    void InitDefaultParam() override;

    void InitMaterial();
    void CalAb();
    void CalBetaL();
    void CalRhoV();
    void CalBetaCor();
    void GetLocalPressAlpha();
    void CheckSection();
    void CheckCapacity();

    // 1.35·βc·βl·fc·Aln and 0.9·(βc·βl·fc + 2α·ρv·βcor·fy)·Aln, kN.
    double CalSectionLimit() const;
    double CalCapacity() const;
    // γo·Fl within 7.8.1's section limit, and within 7.8.3's capacity as well: a section beyond its
    // limit carries no capacity of the indirect steel.
    BOOL PassesSectionLimit() const;
    BOOL PassesCapacity() const;

    void GetInfoText();
    void GetProcessText();

    // The local area's sides as the formulas take them. At a free edge ("一边临空", "对边临空") a is
    // the side along the edge and b the side across it, as typed; otherwise a is the longer whichever
    // box holds it, the base area extending by the short side (7.8.2).
    double GetSideA() const;
    double GetSideB() const;

    BOOL IsMesh() const;
    BOOL IsSpiral() const;
    // Al by the shape, and the core inside the indirect steel: (L1 − d2)(L2 − d1) inside the meshes,
    // π/4·dcor² inside the spiral.
    double LocalArea() const;
    double CoreArea() const;
    // The core covers the local area, concentric with it: its shorter side is no shorter than the
    // area's shorter side (a circle's d), its longer side no shorter than the longer; a spiral's
    // core is dcor across both ways.
    BOOL IsCoreOverLocalArea() const;
    // The local area's sides as a message names them: "a×b=250mm×250mm", "d=300mm".
    CString LocalAreaSidesText() const;
    // The meshes' steel of each direction, n1·As1·L1 and n2·As2·L2, and their ratio (the larger over
    // the smaller: the ratio of the two directions' steel per unit length).
    double MeshSteel1() const;
    double MeshSteel2() const;
    double MeshSteelRatio() const;
    // A direction's steel as credited: at most 1.5 times the other's (7.8.3).
    static double CreditedMeshSteel(double dSteel, double dOther);
    // The spacing as credited: not below 30 mm (7.8.3).
    double CreditedInterval() const;

    // 7.8.3: the largest ratio of a mesh's two directions' steel per unit length, and the range of
    // the spacing of the indirect steel.
    static constexpr double kMaxMeshSteelRatio = 1.5;
    static constexpr double kLeastInterval = 30;
    static constexpr double kGreatestInterval = 80;

    // Stored fields, in their key order (the member number, first, is the base's strNumber).
    CString m_strSteelType;         // "方格网式" or "螺旋式"
    CString m_strPressedAreaType;   // "三边临空" … "四边矩形", "四边圆形"
    double m_dImportantCoefV;       // γo
    CString m_strConcreteGrade;
    CString m_strSteelBarGrade;     // indirect steel
    double m_dSteelInterval;        // s
    double m_dSectionHeight;        // a, the local area's length (along a free edge)
    double m_dSectionWidth;         // b, its width (across a free edge)
    double m_dSectionDiameter;      // d of a circular local area
    double m_dAln;                  // Aln
    double m_dLengthL1, m_dLengthL2;
    double m_dSteelCountToL1, m_dSteelCountToL2;        // n1, n2
    double m_dSteelDiameterToL1, m_dSteelDiameterToL2;  // d1, d2
    double m_dCoreDiameter;         // dcor inside the spiral
    double m_dSteelDiameter;        // the spiral bar
    double m_dPressForce;           // Fl
    double m_dFc, m_dFy;
    double m_dAb, m_dAl, m_dBl, m_dBc;
    CString m_strWordNoteA;         // verdict of the section limit
    CString m_strWordNoteF;         // verdict of the capacity
    double m_dPv, m_dAs1, m_dAs2, m_dAss1, m_dAcor, m_dBcor, m_dAlpha;
    int m_bIsAutoCaltAln;           // 1: Aln is Al
    CString m_strResult;            // both verdicts of the last check (not stored)

protected:
    void ExchangeParams(CParamExchange& px) override;
    CString GetReportTitle() override;
    void FillReportText() override;
    void GetShortDimensionText(CStringArray& arrDims) override;
    void GetShortReportText(CStringArray& arrLoads, CStringArray& arrResults) override;
    void FillListText() override;
    LPCTSTR GetHelpTopic() const override { return "JBSHY"; }

private:
    BOOL IsCircle() const;
    BOOL IsAtFreeEdge() const;
};
