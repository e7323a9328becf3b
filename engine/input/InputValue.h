#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cmath>
#include <type_traits>

namespace engine {

// The value of a control or an action: one to four floats. Reading it as another shape gives
// that shape's zero (a Vector2 action read as a float is 0).
struct InputValue {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    int dimensions = 1; // 1 float, 2 Vector2, 3 Vector3, 4 Quaternion

    static constexpr InputValue FromFloat(float value) { return {value, 0, 0, 0, 1}; }
    static constexpr InputValue FromVector2(const Vector2& v) { return {v.x, v.y, 0, 0, 2}; }
    static constexpr InputValue FromVector3(const Vector3& v) { return {v.x, v.y, v.z, 0, 3}; }
    static constexpr InputValue FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w, 4}; }
    // The zero of a shape with `dimensions` floats.
    static constexpr InputValue Zero(int dimensions) { return {0, 0, 0, 0, dimensions}; }

    // How far the control is actuated: |x| for a float, the length otherwise.
    float Magnitude() const {
        if (dimensions == 1) return std::fabs(x);
        return std::sqrt(x * x + y * y + z * z + w * w);
    }
    constexpr bool operator==(const InputValue& other) const = default;

    // The value as T (float, Vector2, Vector3 or Quaternion); T's zero when the shapes differ.
    template <typename T>
    T As() const {
        if constexpr (std::is_same_v<T, float>) {
            return dimensions == 1 ? x : 0.0f;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            return dimensions == 2 ? Vector2{x, y} : Vector2{};
        } else if constexpr (std::is_same_v<T, Vector3>) {
            return dimensions == 3 ? Vector3{x, y, z} : Vector3{};
        } else {
            static_assert(std::is_same_v<T, Quaternion>, "InputValue reads as float, Vector2, Vector3 or Quaternion");
            return dimensions == 4 ? Quaternion{x, y, z, w} : Quaternion::identity();
        }
    }
};

} // namespace engine
