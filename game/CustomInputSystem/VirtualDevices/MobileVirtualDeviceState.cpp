/*
 * Describes the state record to the input system byte by byte: which control reads which offset,
 * in which format and with which parameters. The offsets must follow the struct's fields, because
 * the controls find their values only through them.
 */
#include "game/CustomInputSystem/VirtualDevices/MobileVirtualDeviceState.h"

#include <string>

namespace game {

namespace {

engine::InputControlItem StickByte(const char* name, std::uint32_t offset, std::string extra, bool withDefault) {
    engine::InputControlItem item;
    item.name = std::string("stick/") + name;
    item.kind = engine::InputControlKind::Axis;
    item.format = engine::StateFormat::BYTE;
    item.offset = offset;
    item.parameters = std::string(MobileVirtualDeviceState::STICK_AXIS_PARAMETERS) + extra;
    // The same value as MobileVirtualDevice::NEUTRAL, so an untouched axis starts at rest.
    if (withDefault) item.defaultState = 127;
    return item;
}

} // namespace

engine::InputControlLayout MobileVirtualDeviceState::Layout(const char* layoutName) {
    engine::InputControlLayout layout(layoutName, FORMAT, sizeof(MobileVirtualDeviceState));
    engine::InputControlItem stick;
    stick.name = "stick";
    stick.kind = engine::InputControlKind::Stick;
    stick.format = engine::StateFormat::VC2B;
    stick.offset = 0;
    stick.displayName = "stick";
    layout.AddControl(stick);
    const std::string clamp = ",clamp=1,clampMin=0,clampMax=1";
    // Six controls share two bytes: x, left and right read byte 0, while y, up and down read byte
    // 1. Down and left differ from their opposites only by the invert parameter.
    layout.AddControl(StickByte("x", 0, "", true));
    layout.AddControl(StickByte("y", 1, "", true));
    layout.AddControl(StickByte("up", 1, clamp, false));
    layout.AddControl(StickByte("down", 1, std::string(",invert") + clamp, false));
    layout.AddControl(StickByte("left", 0, std::string(",invert") + clamp, false));
    layout.AddControl(StickByte("right", 0, clamp, false));
    layout.AddVector2("swipe", offsetof(MobileVirtualDeviceState, swipe)).displayName = "Swipe Control";
    return layout;
}

} // namespace game
