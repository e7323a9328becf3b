/*
 * Both calls end in a std::runtime_error whose text opens with the matching Java exception name,
 * so a caller has to catch it and can't count on a returned value.
 */
#include "game/WexoToolKit/SDKImplementations/Android/AndroidBridge.h"

#include <stdexcept>

namespace game {

std::shared_ptr<AndroidJavaObject> AndroidBridge::FindClass(const std::string& className) {
    throw std::runtime_error("java.lang.ClassNotFoundException: " + className + " (no Android runtime on this platform)");
}

int AndroidBridge::CallStaticInt(const AndroidJavaObject& target, const std::string& method, const AndroidJavaObject&) {
    throw std::runtime_error("java.lang.NoSuchMethodError: " + target.className + "." + method + " (no Android runtime on this platform)");
}

} // namespace game
