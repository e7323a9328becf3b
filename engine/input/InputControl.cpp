/*
 * Converts between a device's raw state bytes and input values for one control in a tree. The
 * constructor takes the byte layout from an item, AddChild links the parts and SetParameters sets
 * how a number is adjusted. Reads and writes then work on whichever state buffer is passed in,
 * with offsets counted from its start; sticks, two-axis vectors and dpads go through their
 * children, the other kinds use their own bytes. StateBegin and StateEnd give the byte range a
 * control and its children span.
 */
#include "engine/input/InputControl.h"

#include "engine/input/InputDevice.h"
#include "engine/input/InputParameters.h"
#include "engine/input/InputProcessor.h"
#include "engine/input/InputSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

float ReadFloatAt(const std::uint8_t* state, std::uint32_t offset) {
    float value = 0.0f;
    // Copying the bytes works at any offset; reading through a float pointer would need aligned
    // state.
    std::memcpy(&value, state + offset, sizeof(value));
    return value;
}

void WriteFloatAt(std::uint8_t* state, std::uint32_t offset, float value) {
    std::memcpy(state + offset, &value, sizeof(value));
}

// Bytes a format takes up. A bit counts as the whole byte that holds it, and 0 marks a format with
// no size here, which StateBegin relies on.
std::uint32_t FormatSize(FourCC format) {
    if (format == StateFormat::BIT || format == StateFormat::BYTE) return 1;
    if (format == StateFormat::VC2B) return 2;
    if (format == StateFormat::INT || format == StateFormat::FLT) return 4;
    if (format == StateFormat::VEC2) return 8;
    if (format == StateFormat::VEC3) return 12;
    if (format == StateFormat::QUAT) return 16;
    return 0;
}

} // namespace

InputControl::InputControl(InputDevice& device, InputControl* parent, const InputControlItem& item)
    : _device(&device), _parent(parent), _usages(item.usages), _kind(item.kind), _format(item.format),
      _offset(item.offset), _bit(item.bit), _resetsEachFrame(item.resetsEachFrame) {
    // Only the last segment becomes the name: "leftStick/up" is stored as "up", since the parent's
    // path supplies the rest.
    const std::size_t slash = item.name.rfind('/');
    _name = slash == std::string::npos ? item.name : item.name.substr(slash + 1);
    _displayName = item.displayName.empty() ? _name : item.displayName;
    // The path extends the parent's, so the parent must be built first. On a device named "Pad", a
    // top-level "leftStick" gets "/Pad/leftStick" and its child "up" gets "/Pad/leftStick/up".
    _path = fmt::format("{}/{}", parent ? parent->path() : fmt::format("/{}", device.name()), _name);
}

bool InputControl::HasUsage(std::string_view usage) const {
    return std::any_of(_usages.begin(), _usages.end(),
                       [&](const std::string& own) { return InputParameters::NameEquals(own, usage); });
}

InputControl* InputControl::GetChild(std::string_view name) const {
    for (InputControl* child : _children) {
        if (InputParameters::NameEquals(child->name(), name)) return child;
    }
    return nullptr;
}

// Keeps the raw pointer, so the child must live as long as it is used here. The direction and axis
// slots need the exact lowercase name, unlike GetChild, and a later child of the same name takes
// over the slot.
void InputControl::AddChild(InputControl* child) {
    _children.push_back(child);
    const std::string& name = child->name();
    if (name == "x") _x = child;
    if (name == "y") _y = child;
    if (name == "up") _up = child;
    if (name == "down") _down = child;
    if (name == "left") _left = child;
    if (name == "right") _right = child;
}

// Applies the parameters in list order and stops at the first failure; those before it stay
// applied.
bool InputControl::SetParameters(std::string_view parameters, std::string& error) {
    std::vector<InputParameter> list;
    if (!InputParameters::ParseList(parameters, list, error)) return false;
    for (const InputParameter& parameter : list) {
        const auto is = [&](const char* name) { return InputParameters::NameEquals(parameter.name, name); };
        bool ok = false;
        // "scale" is accepted but stores nothing, as ReadFloat multiplies by _scaleFactor in any
        // case.
        if (is("normalize")) ok = InputParameters::ToBool(parameter, _normalize);
        else if (is("normalizeMin")) ok = InputParameters::ToFloat(parameter, _normalizeMin);
        else if (is("normalizeMax")) ok = InputParameters::ToFloat(parameter, _normalizeMax);
        else if (is("normalizeZero")) ok = InputParameters::ToFloat(parameter, _normalizeZero);
        else if (is("invert")) ok = InputParameters::ToBool(parameter, _invert);
        else if (is("clamp")) ok = InputParameters::ToBool(parameter, _clamp);
        else if (is("clampMin")) ok = InputParameters::ToFloat(parameter, _clampMin);
        else if (is("clampMax")) ok = InputParameters::ToFloat(parameter, _clampMax);
        else if (is("scale")) ok = true;
        else if (is("scaleFactor")) ok = InputParameters::ToFloat(parameter, _scaleFactor);
        else if (is("pressPoint")) ok = InputParameters::ToFloat(parameter, _pressPoint);
        // Reached both for a name not listed above and for a value that fails to convert.
        if (!ok) {
            error = fmt::format("unknown control parameter \"{}\"", parameter.name);
            return false;
        }
    }
    return true;
}

const std::uint8_t* InputControl::CurrentState() const { return _device->currentState(); }

// The order of the steps matters: the clamp limits apply to the inverted value and the scale comes
// after them. A raw float of 0.8 with invert, a clamp of -0.5 to 0.5 and a scale factor of 2 goes
// to -0.8, then -0.5, then -1. A format not handled here starts from 0.
float InputControl::ReadFloat(const std::uint8_t* state) const {
    float value = 0.0f;
    if (_format == StateFormat::BIT) {
        // Only one byte is read, so _bit has to be 0 to 7. With _bit 3, a byte of 8 gives 1 and a
        // byte of 7 gives 0.
        value = static_cast<float>((state[_offset] >> _bit) & 1u);
    } else if (_format == StateFormat::BYTE) {
        // Maps the byte to 0 to 1: 51 becomes 0.2 and 255 becomes 1.
        value = static_cast<float>(state[_offset]) / 255.0f;
    } else if (_format == StateFormat::INT) {
        std::int32_t raw = 0;
        std::memcpy(&raw, state + _offset, sizeof(raw));
        value = static_cast<float>(raw);
    } else if (_format == StateFormat::FLT) {
        value = ReadFloatAt(state, _offset);
    }
    if (_normalize) value = InputProcessor::Normalize(value, _normalizeMin, _normalizeMax, _normalizeZero);
    if (_invert) value = -value;
    // std::clamp requires the minimum not to exceed the maximum.
    if (_clamp) value = std::clamp(value, _clampMin, _clampMax);
    return value * _scaleFactor;
}

int InputControl::dimensions() const {
    switch (_kind) {
    case InputControlKind::Vector2:
    case InputControlKind::Stick:
    case InputControlKind::Dpad:
        return 2;
    case InputControlKind::Vector3:
        return 3;
    case InputControlKind::Quaternion:
        return 4;
    default:
        return 1;
    }
}

InputValue InputControl::ReadValueFrom(const std::uint8_t* state) const {
    switch (_kind) {
    case InputControlKind::Vector2:
    case InputControlKind::Stick: {
        const float x = _x ? _x->ReadFloat(state) : 0.0f;
        const float y = _y ? _y->ReadFloat(state) : 0.0f;
        return InputValue::FromVector2({x, y});
    }
    case InputControlKind::Dpad: {
        const auto read = [state](const InputControl* button) { return button ? button->ReadFloat(state) : 0.0f; };
        // Opposite buttons cancel out, so left and right held together give 0. Up with right gives
        // (1, 1), which is not normalized here.
        return InputValue::FromVector2({read(_right) - read(_left), read(_up) - read(_down)});
    }
    case InputControlKind::Vector3:
        // The components are consecutive 4-byte floats read directly, so the format and the
        // normalize, invert, clamp and scale settings have no effect on this kind or on
        // quaternions.
        return InputValue::FromVector3(
            {ReadFloatAt(state, _offset), ReadFloatAt(state, _offset + 4), ReadFloatAt(state, _offset + 8)});
    case InputControlKind::Quaternion:
        return InputValue::FromQuaternion({ReadFloatAt(state, _offset), ReadFloatAt(state, _offset + 4),
                                           ReadFloatAt(state, _offset + 8), ReadFloatAt(state, _offset + 12)});
    case InputControlKind::Container:
        return InputValue::FromFloat(0.0f);
    default:
        return InputValue::FromFloat(ReadFloat(state));
    }
}

// A negative press point means none was set; 0 counts as set.
float InputControl::pressPoint() const { return _pressPoint >= 0.0f ? _pressPoint : InputSystem::DEFAULT_PRESS_POINT; }

bool InputControl::IsPressed() const { return ReadValue().Magnitude() >= pressPoint(); }

// Stores the value as raw state without undoing the adjustments ReadFloat makes. With invert on,
// writing 1 to a float control reads back as -1.
bool InputControl::WriteValueInto(std::uint8_t* state, const InputValue& value) const {
    switch (_kind) {
    case InputControlKind::Vector2:
    case InputControlKind::Stick:
        if (_x) _x->WriteValueInto(state, InputValue::FromFloat(value.x));
        if (_y) _y->WriteValueInto(state, InputValue::FromFloat(value.y));
        return _x || _y;
    case InputControlKind::Dpad:
        // Every linked button is written, so directions no longer held are released. A value of
        // (0.7, 0.7) presses up and right and clears down and left; exactly 0.5 presses nothing.
        if (_up) _up->WriteValueInto(state, InputValue::FromFloat(value.y > 0.5f ? 1.0f : 0.0f));
        if (_down) _down->WriteValueInto(state, InputValue::FromFloat(value.y < -0.5f ? 1.0f : 0.0f));
        if (_left) _left->WriteValueInto(state, InputValue::FromFloat(value.x < -0.5f ? 1.0f : 0.0f));
        if (_right) _right->WriteValueInto(state, InputValue::FromFloat(value.x > 0.5f ? 1.0f : 0.0f));
        return true;
    case InputControlKind::Vector3:
        WriteFloatAt(state, _offset, value.x);
        WriteFloatAt(state, _offset + 4, value.y);
        WriteFloatAt(state, _offset + 8, value.z);
        return true;
    case InputControlKind::Quaternion:
        WriteFloatAt(state, _offset, value.x);
        WriteFloatAt(state, _offset + 4, value.y);
        WriteFloatAt(state, _offset + 8, value.z);
        WriteFloatAt(state, _offset + 12, value.w);
        return true;
    case InputControlKind::Container:
        return false;
    default:
        break;
    }
    if (_format == StateFormat::BIT) {
        // Other controls may share this byte, so only this control's bit is changed.
        const std::uint8_t mask = static_cast<std::uint8_t>(1u << _bit);
        if (value.x >= 0.5f) {
            state[_offset] = static_cast<std::uint8_t>(state[_offset] | mask);
        } else {
            state[_offset] = static_cast<std::uint8_t>(state[_offset] & ~mask);
        }
    } else if (_format == StateFormat::BYTE) {
        // Rounds, then limits before narrowing: 0.5 gives 127.5 and is stored as 128, while 1.2
        // gives 306 and is stored as 255 instead of wrapping to 50.
        state[_offset] = static_cast<std::uint8_t>(std::clamp(std::lround(value.x * 255.0f), 0L, 255L));
    } else if (_format == StateFormat::INT) {
        const std::int32_t raw = static_cast<std::int32_t>(std::lround(value.x));
        std::memcpy(state + _offset, &raw, sizeof(raw));
    } else if (_format == StateFormat::FLT) {
        WriteFloatAt(state, _offset, value.x);
    } else {
        return false;
    }
    return true;
}

std::uint32_t InputControl::StateBegin() const {
    // A control without a sized format must not pull the start down to its own offset, so it
    // begins at the maximum and lets its children decide. One at offset 0 with floats at 4 and 8
    // begins at 4; with no children either, its own offset is returned.
    std::uint32_t begin = FormatSize(_format) > 0 ? _offset : UINT32_MAX;
    for (const InputControl* child : _children) begin = std::min(begin, child->StateBegin());
    return begin == UINT32_MAX ? _offset : begin;
}

// The end is one past the last byte: a float at offset 8 ends at 12. An unsized control without
// children ends at its own offset, which makes its range empty.
std::uint32_t InputControl::StateEnd() const {
    std::uint32_t end = _offset + FormatSize(_format);
    for (const InputControl* child : _children) end = std::max(end, child->StateEnd());
    return end;
}

} // namespace engine
