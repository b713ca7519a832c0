// The structural importance factor γo that the member checks' pages accept: no less than 0.9, the
// factor of safety class 3 (GB 50068), up to 10.
#pragma once

const double GAMMA0_MIN = 0.9;
const double GAMMA0_MAX = 10;
