/*
 * Answers size queries by folding the values of an object's enabled layout elements into one
 * number per axis. The getters differ only in the value they read, and the preferred size is
 * raised to the minimum afterwards.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

template <typename Read>
float Layout(const RectTransform& rect, float fallback, Read read) {
    float result = fallback;
    // Starts below ordinary priorities, so the first usable value replaces the fallback even when
    // it is smaller.
    int priority = -2147483647;
    for (const auto& component : rect.gameObject()->components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->enabled()) continue;
        const float value = read(*element);
        // A negative value is skipped before its priority is looked at, so an element without an
        // opinion cannot hide a lower one.
        if (value < 0.0f) continue;
        const int p = element->layoutPriority();
        if (p > priority) {
            // A higher priority replaces the result even with a smaller value: 80 at priority 1,
            // then 50 at priority 2, gives 50.
            result = value;
            priority = p;
        } else if (p == priority && value > result) {
            result = value;
        }
    }
    return result;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Layout(rect, 0.0f, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Layout(rect, 0.0f, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? Layout(rect, 0.0f, [](const ILayoutElement& e) { return e.preferredWidth(); })
                                      : Layout(rect, 0.0f, [](const ILayoutElement& e) { return e.preferredHeight(); });
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Layout(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Layout(rect, 0.0f, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& component : rect.gameObject()->components()) {
        auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (ignorer && component->enabled() && ignorer->ignoreLayout()) return true;
    }
    return false;
}

} // namespace engine
