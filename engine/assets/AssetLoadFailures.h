#pragma once

#include "engine/signals/Signal.h"

#include <string>

namespace engine {

// Where the asset registry reports every load that fails (the file missing, unreadable or broken,
// or the asset not of the requested type): raised after the registry's Error line, with the
// asset's path key and what failed, so that a scene or a feature can learn which of its assets
// it could not have.
class AssetLoadFailures {
public:
    using FailedSignal = Signal<const std::string&, const std::string&>;

    static FailedSignal& Failed() {
        static FailedSignal failed;
        return failed;
    }
};

} // namespace engine
