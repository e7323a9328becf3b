/*
 * Reads the list that pairs opening events with popup templates, and checks it for assets that
 * cannot open a popup. Validate only logs and counts; it changes no record.
 */
#include "game/Modules/UIModule/Scripts/Popups/PopupContainer.h"

#include "engine/assets/AssetReader.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"
#include "engine/signals/GameEvent.h"

#include <string>
#include <typeindex>

namespace game {

namespace {

// An event asset of the event library: any GameEvent, with or without a payload.
bool IsEventAsset(const engine::Asset* asset) {
    // A dynamic_cast also accepts classes derived from these event types, so an event subclass
    // passes.
    return dynamic_cast<const engine::VoidEvent*>(asset) || dynamic_cast<const engine::IntEvent*>(asset) ||
           dynamic_cast<const engine::FloatEvent*>(asset) || dynamic_cast<const engine::BoolEvent*>(asset) ||
           dynamic_cast<const engine::StringEvent*>(asset);
}

} // namespace

void PopupContainer::Data::Deserialize(const engine::AssetReader& reader) {
    // The event is resolved to an asset, while the popup stays a prefab reference whose name is
    // used when the popup is made.
    reader.ReadRef("Event", Event);
    reader.Read("Popup", Popup);
}

void PopupContainer::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("datas", datas);
}

int PopupContainer::Validate() const {
    int reported = 0;
    for (const Data& data : datas) {
        // Stops the walk, not just this record: event, non-event, empty, non-event reports 1. It
        // also keeps the typeid below from dereferencing null.
        if (!data.Event) break;
        if (IsEventAsset(data.Event)) continue;
        engine::Log::Error("Cannot use this type of event {0} \n {1}", engine::TypeName(typeid(*data.Event)),
                           "A popup event must derive from the event library's base event type " + engine::TypeName(typeid(engine::VoidEvent)));
        ++reported;
    }
    return reported;
}

} // namespace game
