#pragma once

#include "game/Modules/UIModule/Scripts/Popups/PopupInitializer.h"

namespace game {

// What tests set on the pop-up initializer in place of a builder.
struct PopupInitializerTestAccess {
    static void SetPopupContainer(PopupInitializer& initializer, PopupContainer* value) { initializer._popupContainer = value; }
    static void SetPopupPool(PopupInitializer& initializer, engine::Transform* value) { initializer._popupPool = value; }
};

} // namespace game
