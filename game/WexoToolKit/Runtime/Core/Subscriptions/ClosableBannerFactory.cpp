#include "game/WexoToolKit/Runtime/Core/Subscriptions/ClosableBannerFactory.h"

#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

namespace game {

// Looks the template up in the ads settings on every call and keeps no copy.
engine::PrefabReference ClosableBannerFactory::GetTemplate() { return SDKSettings::Instance().adsSettings().ClosableBannerGP; }

} // namespace game
