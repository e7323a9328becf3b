/*
 * Builds the flat control list of a layout. Every helper fills an InputControlItem and ends in
 * AddControl, so the order of calls is the order of the list. The hierarchy exists in the names
 * alone: "stick/x" is a child because of its slash, and InputDevice::Build looks up the parent as
 * it goes, which is why each composite helper adds the parent first. A returned reference points
 * into the _controls vector, so set extra fields through it before adding another control.
 */
#include "engine/input/InputControlLayout.h"

namespace engine {

namespace {

constexpr const char* DIRECTION_CLAMP = "clamp=1,clampMin=0,clampMax=1";

} // namespace

InputControlItem& InputControlLayout::AddControl(InputControlItem item) {
    _controls.push_back(std::move(item));
    return _controls.back();
}

InputControlItem& InputControlLayout::AddButton(std::string name, std::uint32_t offset, std::uint32_t bit,
                                                std::vector<std::string> usages) {
    InputControlItem item;
    item.name = std::move(name);
    item.kind = InputControlKind::Button;
    item.format = StateFormat::BIT;
    item.offset = offset;
    item.bit = bit;
    item.usages = std::move(usages);
    return AddControl(std::move(item));
}

InputControlItem& InputControlLayout::AddAxis(std::string name, std::uint32_t offset, std::string parameters) {
    InputControlItem item;
    item.name = std::move(name);
    item.kind = InputControlKind::Axis;
    item.format = StateFormat::FLT;
    item.offset = offset;
    item.parameters = std::move(parameters);
    return AddControl(std::move(item));
}

std::size_t InputControlLayout::AddTwoAxisControl(const std::string& name, InputControlKind kind, std::uint32_t offset,
                                                  std::vector<std::string> usages) {
    InputControlItem item;
    item.name = name;
    item.kind = kind;
    item.format = StateFormat::VEC2;
    item.offset = offset;
    item.usages = std::move(usages);
    // An index survives the reallocations that the child axes below may cause; a reference to the
    // parent would not.
    const std::size_t index = _controls.size();
    AddControl(std::move(item));
    AddAxis(name + "/x", offset);
    AddAxis(name + "/y", offset + 4);
    return index;
}

InputControlItem& InputControlLayout::AddStick(std::string name, std::uint32_t offset, std::vector<std::string> usages) {
    const std::size_t index = AddTwoAxisControl(name, InputControlKind::Stick, offset, std::move(usages));
    // All four directions reuse the floats of x and y and need no storage of their own. Inversion
    // comes before the clamp, so y = -0.7 gives down = 0.7 and up = 0, while y = 0.5 gives down =
    // 0.
    AddAxis(name + "/up", offset + 4, DIRECTION_CLAMP);
    AddAxis(name + "/down", offset + 4, std::string("invert,") + DIRECTION_CLAMP);
    AddAxis(name + "/left", offset, std::string("invert,") + DIRECTION_CLAMP);
    AddAxis(name + "/right", offset, DIRECTION_CLAMP);
    return _controls[index];
}

InputControlItem& InputControlLayout::AddVector2(std::string name, std::uint32_t offset, std::vector<std::string> usages) {
    return _controls[AddTwoAxisControl(name, InputControlKind::Vector2, offset, std::move(usages))];
}

InputControlItem& InputControlLayout::AddDpad(std::string name, std::uint32_t offset, std::uint32_t firstBit) {
    InputControlItem dpad;
    dpad.name = name;
    dpad.kind = InputControlKind::Dpad;
    dpad.format = StateFormat::NONE;
    dpad.offset = offset;
    const std::size_t index = _controls.size();
    AddControl(std::move(dpad));
    const char* directions[] = {"up", "down", "left", "right"};
    for (std::uint32_t i = 0; i < 4; ++i) {
        // Carries bits past 7 into the following byte: with firstBit 6, up and down are bits 6 and
        // 7 at offset, left and right bits 0 and 1 at offset + 1.
        const std::uint32_t bit = firstBit + i;
        AddButton(name + "/" + directions[i], offset + bit / 8, bit % 8);
    }
    return _controls[index];
}

} // namespace engine
