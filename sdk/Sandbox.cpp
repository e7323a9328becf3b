#include "sdk/Sandbox.h"

namespace sdk {

bool IsSandbox() { return true; }

} // namespace sdk
