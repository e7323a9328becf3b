#pragma once

namespace game {

// Registers the built-in templates of the test doubles' views.
void RegisterMockViews();

} // namespace game
