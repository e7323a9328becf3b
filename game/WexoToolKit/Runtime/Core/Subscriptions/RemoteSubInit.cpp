#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubInit.h"

namespace game {

int RemoteSubInit::GetWheelIndex(const std::string&, const std::string&) const { return 0; }

} // namespace game
