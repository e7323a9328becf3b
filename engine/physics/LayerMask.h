#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 object layers (GameObject::layer), one bit per layer. Layer names are a
// project-wide table: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI"
// are named from the start; the game names the others with SetLayerName before it uses them.
struct LayerMask {
    static constexpr int LAYER_COUNT = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    // Any bit pattern; implicit so that a plain mask value reads like a mask.
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    // True when `layer` is in the set; false for a layer outside 0..31.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LAYER_COUNT && (value & (1u << static_cast<unsigned>(layer))) != 0;
    }
    constexpr bool operator==(const LayerMask& other) const = default;

    // The set holding only `layer`; empty (logged) for a layer outside 0..31.
    static LayerMask FromLayer(int layer);
    // The set of the named layers; an unknown name is logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> layerNames);
    // The layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view layerName);
    // The name of the layer, or an empty string for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);
    // Names a layer (an empty name unnames it); logged and ignored for a layer outside 0..31.
    static void SetLayerName(int layer, std::string layerName);

private:
    friend struct LayerMaskTestAccess;

    // Back to the built-in names only; a run keeps the names it gave for its whole life.
    static void ResetLayerNames();
};

} // namespace engine
