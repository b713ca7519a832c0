// The pages take each box's own range from the command's stored-value rules, which the module
// registers at start-up: this test program registers them as it starts.
#include "embed/PreComStoredRules.h"

namespace {

const bool g_registered = (RegisterPreComStoredRules(), true);

}  // namespace
