#pragma once

namespace game {

// Registers the interface widgets' templates ("UI/TextBlock": a floating text entry).
void RegisterUiWidgets();

} // namespace game
