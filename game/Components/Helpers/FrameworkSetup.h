#pragma once

namespace game {

// Registers the shared framework types and templates: the curved-value and effect asset types, the scene
// updater template and the effect templates.
void RegisterFrameworkHelpers();

} // namespace game
