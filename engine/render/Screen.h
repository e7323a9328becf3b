#pragma once

namespace engine {

// A rectangle of the screen in pixels from the bottom-left corner.
struct ScreenPixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    constexpr bool operator==(const ScreenPixelRect&) const = default;
};

// The screen the game draws to: its size in pixels and its dots per inch. The renderer keeps the
// size up to date (headless too, with the configured size); the dpi is what the display reports,
// 0 when it reports nothing (headless, or the offscreen driver), so callers guard it.
class Screen {
public:
    static int width() { return _width; }
    static int height() { return _height; }
    // Dots per inch, 0 when unknown.
    static float dpi() { return _dpi; }

    // Set by the renderer (and by tests that need a given screen).
    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 0;
        _height = height > 0 ? height : 0;
    }
    static void SetDpi(float dpi) { _dpi = dpi > 0.0f ? dpi : 0.0f; }
    // The part of the screen clear of notches and rounded corners, in pixels: the whole screen
    // unless the platform (or a test) reports a smaller one.
    static ScreenPixelRect safeArea() {
        if (_hasSafeArea) return _safeArea;
        return {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
    }
    static void SetSafeArea(const ScreenPixelRect& area) {
        _safeArea = area;
        _hasSafeArea = true;
    }
    // Back to the whole screen.
    static void ClearSafeArea() { _hasSafeArea = false; }

private:
    static inline int _width = 1280;
    static inline int _height = 720;
    static inline float _dpi = 0.0f;
    static inline ScreenPixelRect _safeArea;
    static inline bool _hasSafeArea = false;
};

} // namespace engine
