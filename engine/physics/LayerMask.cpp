/*
 * Converts between layer numbers, layer names and bit masks. The lookups share one table of names,
 * which SetLayerName changes for every later call. Masks store bits rather than names, so renaming
 * a layer leaves existing masks as they were.
 */
#include "engine/physics/LayerMask.h"

#include "engine/log/Log.h"

#include <array>

namespace engine {

namespace {

using NameTable = std::array<std::string, LayerMask::LAYER_COUNT>;

NameTable BuiltInNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// The table is built on the first call, so static initialisers elsewhere can already use it.
NameTable& Names() {
    static NameTable names = BuiltInNames();
    return names;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::LAYER_COUNT; }

} // namespace

LayerMask LayerMask::FromLayer(int layer) {
    if (!InRange(layer)) {
        Log::Error("[LayerMask] Layer {} is outside 0..31; the mask is empty", layer);
        return {};
    }
    return LayerMask{1u << static_cast<unsigned>(layer)};
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (std::string_view name : layerNames) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("[LayerMask] No layer is named \"{}\"; it is left out of the mask", name);
            continue;
        }
        // "Default" and "Water" give 1 | 16 = 17 with the built-in names; a repeated name changes
        // nothing.
        mask.value |= 1u << static_cast<unsigned>(layer);
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them, layer 3 at the start. When two layers share a name, the lowest number wins.
    if (layerName.empty()) return -1;
    const NameTable& names = Names();
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == layerName) return layer;
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    // Static, because the function returns a reference that must outlive the call. For a valid
    // layer the reference points into the table, so a later rename shows through it.
    static const std::string none;
    return InRange(layer) ? Names()[static_cast<std::size_t>(layer)] : none;
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
    if (!InRange(layer)) {
        Log::Error("[LayerMask] Layer {} is outside 0..31; its name \"{}\" is ignored", layer, layerName);
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(layerName);
}

void LayerMask::ResetLayerNames() { Names() = BuiltInNames(); }

} // namespace engine
