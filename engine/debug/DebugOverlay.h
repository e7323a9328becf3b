#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class Platform;

// One entry of the debug overlay's panel, listed under its category: a command (a button that runs
// `action`) or an editable text (`getText` and `setText`).
struct DebugOption {
    std::string category;
    std::string name;
    std::function<void()> action;
    std::function<std::string()> getText;
    std::function<void(const std::string&)> setText;

    bool IsCommand() const { return static_cast<bool>(action); }
};

// A dialog the overlay draws centred over the whole screen, panel or not: a message and a row of
// buttons.
struct DebugDialogButton {
    std::string label;
    std::function<void()> action;
};
struct DebugDialog {
    std::string title;
    std::string message;
    std::vector<DebugDialogButton> buttons;
};

// The testers' overlay: a panel of options grouped by category, drawn with Dear ImGui over the frame.
// The options registry is there from the start; the panel can only be opened once the overlay was
// started, and then the backquote key, F1 or a three-finger touch opens and closes it. Headless
// everything but the drawing works, so the panel's commands are driven by name in tests.
class DebugOverlay {
public:
    using OptionsToken = std::uint64_t;

    // Adds a group of options to the panel; returns the token RemoveOptions takes (never 0).
    static OptionsToken AddOptions(std::vector<DebugOption> options);
    static void RemoveOptions(OptionsToken token);
    // Every registered option, in registration order.
    static std::vector<const DebugOption*> Options();

    // Makes the panel reachable by its trigger. Starting again is allowed and only counted.
    static void Start();
    static bool IsStarted() { return _startCount > 0; }
    static int StartCount() { return _startCount; }

    // Opening before Start does nothing.
    static void Open();
    static void Close();
    static void Toggle();
    static bool IsOpen() { return _open; }

    // Runs the command `name` of `category`; false when there is none.
    static bool RunCommand(const std::string& category, const std::string& name);
    // Sets the text option `name` of `category`; false when there is none.
    static bool SetText(const std::string& category, const std::string& name, const std::string& text);

    // Shows `dialog` in place of any shown one; it stays until CloseDialog.
    static void ShowDialog(DebugDialog dialog);
    static void CloseDialog() { _dialog.reset(); }
    static const DebugDialog* CurrentDialog() { return _dialog ? &*_dialog : nullptr; }
    // Runs the shown dialog's button `label`; false when no such button is shown.
    static bool PressDialogButton(const std::string& label);

    // The trigger, and the panel's own input while it is open. Attached to the platform's events.
    static void HandleEvent(const SDL_Event& event);
    // Draws the open panel over the frame; nothing headless or when closed. Call between the
    // renderer's draw and the end of the frame.
    static void Draw(const Platform& platform);
    // Frees the drawing state (the GL context must still be current) and forgets every option and
    // the start (engine shutdown).
    static void Reset();

private:
    struct Group {
        OptionsToken token;
        std::vector<DebugOption> options;
    };
    static DebugOption* Find(const std::string& category, const std::string& name);
    static void DrawPanel();
    static void DrawDialog();
    static void EnsureImGui(const Platform& platform);

    static inline std::vector<Group> _groups;
    static inline OptionsToken _nextToken = 1;
    static inline int _startCount = 0;
    static inline bool _open = false;
    static inline int _fingersDown = 0;
    static inline bool _imguiReady = false;
    static inline std::optional<DebugDialog> _dialog;
};

} // namespace engine
