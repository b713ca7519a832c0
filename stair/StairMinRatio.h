// The least ratio of flexural tension steel of GB 50010-2002 9.5.1: the larger of 0.2 % and
// 45·ft/fy %, with ft of the concrete and fy of the bars (N/mm²), as a ratio. It is taken on the
// section that 9.5.1 names: a flight's b·t, a tread's own section, a stair beam's b·h.
#pragma once

double StairMinRatio(double dFt, double dFy);
