// A section record: a fresh one with nothing set yet, and the bars a face takes.
#include "beam/SectionResult.h"

SectionResult::SectionResult()
    : m_bInitTopBar(0),
      TopBar{0, 0, 0, 0},
      TopMainArea(0),
      m_bInitBotBar(0),
      BotBar{0, 0, 0, 0},
      BotMainArea(0),
      TopBarAs(0),
      BotBarAs(0),
      m_bInitStiBar(0),
      StiInt(-1),
      StiDia(0),
      StiArea(0),
      Deform(0),
      DeformAt(-1),
      Crack(0) {}

void SectionResult::SetBars(BOOL bTop, const CBarScheme& bars, double dAs) {
    CBarScheme& held = bTop ? TopBar : BotBar;
    double& dHeldAs = bTop ? TopBarAs : BotBarAs;
    const bool bSame = held.m_nDiaOne == bars.m_nDiaOne && held.m_nDiaTwo == bars.m_nDiaTwo &&
                       held.m_nNumOne == bars.m_nNumOne && held.m_nNumTwo == bars.m_nNumTwo;
    if (!bSame || dHeldAs <= 0) dHeldAs = dAs;
    held = bars;
    (bTop ? m_bInitTopBar : m_bInitBotBar) = 1;
}
