#pragma once

#include <memory>
#include <string>

namespace game {

// A Java object or class reached over the engine's bridge to the Android platform.
struct AndroidJavaObject {
    std::string className;
};

// The bridge to the Android platform's classes. This desktop build carries no Android runtime, so
// every lookup fails with an error naming the class.
class AndroidBridge {
public:
    // Throws std::runtime_error: no Android class is reachable here.
    static std::shared_ptr<AndroidJavaObject> FindClass(const std::string& className);
    // Calls a static int method of `target` with one argument. Throws std::runtime_error here.
    static int CallStaticInt(const AndroidJavaObject& target, const std::string& method, const AndroidJavaObject& argument);
};

} // namespace game
