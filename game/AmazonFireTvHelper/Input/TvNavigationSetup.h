#pragma once

namespace game {

// Registers the remote navigation's template: the selection outline "Select_Highlighter".
void RegisterTvNavigation();

} // namespace game
