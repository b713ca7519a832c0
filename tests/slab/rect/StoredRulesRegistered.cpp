// The input check judges a stored value by its command's stored-value rules, which the module
// registers at start-up: this test program registers them as it starts.
#include "slab/rect/RectBoardStoredRules.h"

namespace {

const bool g_registered = (RegisterRectBoardStoredRules(), true);

}  // namespace
