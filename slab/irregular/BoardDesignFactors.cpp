#include "slab/irregular/BoardDesignFactors.h"

#include "framework/LoadFactorCode.h"
#include "slab/irregular/AtypicalBoardParam.h"
#include "slab/irregular/BoardSetting.h"

namespace {

// A factor counts as below 1.0 only beyond the round-off of a stored real; one that is no number
// is below it.
BOOL IsReducing(double dFactor)
{
    return !(dFactor >= 1.0 - 1e-9);
}

// θ as GB 50010-2002 8.2.5 gives it without compression bars, which the deflection takes before
// the settings' factor: a factor below 1.0 takes θ below it, as only compression bars may.
const char* const kThetaOfTheCode = "不计受压钢筋时混凝土规范8.2.5的θ=2.0";

}  // namespace

void AddDesignFactorWarnings(const CBoardSetting& setting, CStringArray& warnings)
{
    CLoadFactorCode::AddWarning(warnings, LOAD_FACTOR_DEAD, setting.m_dEverLoadCoef);
    CLoadFactorCode::AddWarning(warnings, LOAD_FACTOR_LIVE, setting.m_dActLoadCoef, setting.m_ActLoadVal);
    CLoadFactorCode::AddWarning(warnings, LOAD_FACTOR_COMBINATION, setting.m_dLoadZuHe);
    CLoadFactorCode::AddWarning(warnings, LOAD_FACTOR_QUASI_PERMANENT, setting.m_dPreEverCoef);
    const struct {
        const char* name;
        double value;
    } factors[] = {
        {"正弯矩的调整系数", setting.m_dPlusWanJu},
        {"负弯矩的调整系数", setting.m_dMinusWanJu},
        {"正筋放大系数", setting.m_dPlusReinCoef},
        {"负筋放大系数", setting.m_dMinusReinCoef},
    };
    for (const auto& factor : factors) {
        if (!IsReducing(factor.value))
            continue;
        CString line;
        line.Format("%s=%.2f小于1.0,配筋将低于按计算弯矩所需的配筋(不低于混凝土规范9.5.1的最小配筋率)。", factor.name,
                    factor.value);
        warnings.Add(line);
    }
    if (IsReducing(setting.m_dNaoDu)) {
        CString line;
        line.Format("荷载长期作用挠度增大系数θ的调整系数=%.2f小于1.0,θ=%.2f小于%s,挠度将偏小。", setting.m_dNaoDu,
                    kThetaWithoutCompressionBars * setting.m_dNaoDu, kThetaOfTheCode);
        warnings.Add(line);
    }
}

CString ReducingFactorNote(double dFactor)
{
    return IsReducing(dFactor) ? CString("（小于1.0,配筋低于按计算弯矩的配筋,不低于混凝土规范9.5.1的最小配筋率）")
                               : CString();
}

CString ThetaFactorNote(double dFactor)
{
    return IsReducing(dFactor) ? CString("（小于") + kThetaOfTheCode + "）" : CString();
}
