/*
 * Keeps a static registry of debug options and at most one dialog, and draws both with Dear ImGui
 * over the frame. HandleEvent flips the open flag on a trigger and feeds ImGui while something is
 * shown; Draw reads the same state and builds the widgets. Button clicks are remembered while a
 * window is being built and run after it ends, so an action may change the registry or the dialog.
 * ImGui is set up by the first Draw that has something to show, and Reset tears it down.
 */
#include "engine/debug/DebugOverlay.h"

#include "engine/platform/Platform.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int TRIGGER_FINGERS = 3;
// Sizes of the dialog in pixels, at a 36-pixel font.
constexpr float DIALOG_FONT_SCALE = 36.0f / 13.0f;
constexpr float DIALOG_BUTTON_WIDTH = 180.0f;
constexpr float DIALOG_BUTTON_HEIGHT = 75.0f;
constexpr float DIALOG_BUTTON_GAP = 20.0f;

// Key repeats are ignored, or holding the key would flip the panel again and again. Scancodes name
// the physical key, whatever the keyboard layout.
bool IsTriggerKey(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    return event.key.keysym.scancode == SDL_SCANCODE_GRAVE || event.key.keysym.scancode == SDL_SCANCODE_F1;
}

} // namespace

DebugOverlay::OptionsToken DebugOverlay::AddOptions(std::vector<DebugOption> options) {
    const OptionsToken token = _nextToken++;
    _groups.push_back(Group{token, std::move(options)});
    return token;
}

void DebugOverlay::RemoveOptions(OptionsToken token) {
    std::erase_if(_groups, [token](const Group& group) { return group.token == token; });
}

// The pointers lead into the groups' own vectors, so they dangle once their group is removed or
// Reset runs.
std::vector<const DebugOption*> DebugOverlay::Options() {
    std::vector<const DebugOption*> options;
    for (const Group& group : _groups)
        for (const DebugOption& option : group.options) options.push_back(&option);
    return options;
}

void DebugOverlay::Start() { ++_startCount; }

void DebugOverlay::Open() {
    if (IsStarted()) _open = true;
}

void DebugOverlay::Close() { _open = false; }

void DebugOverlay::Toggle() {
    if (_open) Close();
    else Open();
}

// The first match in registration order wins; a later option with the same category and name can
// be reached from the panel but not by name.
DebugOption* DebugOverlay::Find(const std::string& category, const std::string& name) {
    for (Group& group : _groups)
        for (DebugOption& option : group.options)
            if (option.category == category && option.name == name) return &option;
    return nullptr;
}

bool DebugOverlay::RunCommand(const std::string& category, const std::string& name) {
    DebugOption* option = Find(category, name);
    if (!option || !option->IsCommand()) return false;
    // A copy: the command may change the registry.
    std::function<void()> action = option->action;
    action();
    return true;
}

bool DebugOverlay::SetText(const std::string& category, const std::string& name, const std::string& text) {
    DebugOption* option = Find(category, name);
    if (!option || !option->setText) return false;
    option->setText(text);
    return true;
}

void DebugOverlay::ShowDialog(DebugDialog dialog) { _dialog = std::move(dialog); }

// The first button with the label counts, and a button without an action still answers true. The
// dialog stays up unless the action closes or replaces it.
bool DebugOverlay::PressDialogButton(const std::string& label) {
    if (!_dialog) return false;
    for (const DebugDialogButton& button : _dialog->buttons) {
        if (button.label != label) continue;
        // A copy: the action usually closes the dialog.
        std::function<void()> action = button.action;
        if (action) action();
        // Leaves the loop at once, because the action may have destroyed the buttons it walks
        // over.
        return true;
    }
    return false;
}

void DebugOverlay::HandleEvent(const SDL_Event& event) {
    // Only the step from two to three fingers toggles: a fourth changes nothing, but lifting one
    // of three and touching again toggles once more.
    if (event.type == SDL_FINGERDOWN && ++_fingersDown == TRIGGER_FINGERS) Toggle();
    // Clamped because a finger may lift whose touch was not counted, such as one held down across
    // Reset.
    if (event.type == SDL_FINGERUP) _fingersDown = std::max(0, _fingersDown - 1);
    if (IsTriggerKey(event)) {
        Toggle();
        return;
    }
    // Until the first Draw has made the context there is no ImGui to receive events, so they are
    // dropped.
    if ((_open || _dialog) && _imguiReady) ImGui_ImplSDL2_ProcessEvent(&event);
}

void DebugOverlay::EnsureImGui(const Platform& platform) {
    if (!_imguiReady) {
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        // Without an ini file window placement is not saved, so the FirstUseEver position and size
        // apply again in each new context.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::StyleColorsDark();
        // Needs the window's GL context to be current on this thread.
        ImGui_ImplSDL2_InitForOpenGL(platform.window(), SDL_GL_GetCurrentContext());
        ImGui_ImplOpenGL3_Init("#version 330 core");
        _imguiReady = true;
    }
}

void DebugOverlay::Draw(const Platform& platform) {
    if ((!_open && !_dialog) || !platform.HasGraphics() || !platform.window()) return;
    EnsureImGui(platform);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Commands and dialog buttons run inside this frame, so they must not call Reset, which
    // destroys the context. A dialog shown by a panel command is already drawn in the same frame.
    if (_open) DrawPanel();
    if (_dialog) DrawDialog();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugOverlay::DrawPanel() {
    bool keepOpen = true;
    ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, 0), ImGuiCond_FirstUseEver);
    std::function<void()> clicked;
    if (ImGui::Begin("Debug console", &keepOpen)) {
        // Categories are listed in order of first appearance, and groups sharing a category are
        // merged under one header.
        std::vector<std::string> categories;
        for (const DebugOption* option : Options())
            if (std::find(categories.begin(), categories.end(), option->category) == categories.end()) categories.push_back(option->category);
        for (const std::string& category : categories) {
            if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
            for (const DebugOption* option : Options()) {
                if (option->category != category) continue;
                // The option's address serves as the ID, so options with equal names do not share
                // widget state.
                ImGui::PushID(option);
                if (option->IsCommand()) {
                    if (ImGui::Button(option->name.c_str())) clicked = option->action;
                } else if (option->getText && option->setText) {
                    std::string text = option->getText();
                    // Runs on every edit and, unlike a command, inside the loop, so setText must
                    // not remove options.
                    if (ImGui::InputText(option->name.c_str(), &text)) option->setText(text);
                }
                ImGui::PopID();
            }
        }
    }
    // ImGui wants End even when Begin answered false for a collapsed window.
    ImGui::End();
    if (!keepOpen) Close();
    if (clicked) clicked();
}

void DebugOverlay::DrawDialog() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    // Focused every frame, so the dialog stays in front of the panel.
    ImGui::SetNextWindowFocus();
    std::string pressed;
    if (ImGui::Begin(_dialog->title.c_str(), nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove)) {
        ImGui::SetWindowFontScale(DIALOG_FONT_SCALE);
        // Measured after the font scale is set, or the centring would use the unscaled width.
        const ImVec2 text = ImGui::CalcTextSize(_dialog->message.c_str());
        ImGui::Dummy(ImVec2(0, std::max(0.0f, static_cast<float>(static_cast<int>(screen.y) / 2) - 100.0f)));
        ImGui::SetCursorPosX(std::max(0.0f, (screen.x - text.x) * 0.5f));
        ImGui::TextUnformatted(_dialog->message.c_str());
        ImGui::Dummy(ImVec2(0, 40));
        const float count = static_cast<float>(_dialog->buttons.size());
        // Two buttons take 2 * 180 + 20 = 380 pixels, so on a 1920-pixel screen the row starts at
        // 770. With no buttons the clamp keeps the width at 0.
        const float rowWidth = count * DIALOG_BUTTON_WIDTH + std::max(0.0f, count - 1.0f) * DIALOG_BUTTON_GAP;
        ImGui::SetCursorPosX(std::max(0.0f, (screen.x - rowWidth) * 0.5f));
        for (std::size_t i = 0; i < _dialog->buttons.size(); ++i) {
            if (i > 0) ImGui::SameLine(0.0f, DIALOG_BUTTON_GAP);
            const std::string& label = _dialog->buttons[i].label;
            if (ImGui::Button(label.c_str(), ImVec2(DIALOG_BUTTON_WIDTH, DIALOG_BUTTON_HEIGHT))) pressed = label;
        }
    }
    ImGui::End();
    // Done after the loop and End, since the action may reset the dialog they read.
    if (!pressed.empty()) PressDialogButton(pressed);
}

void DebugOverlay::Reset() {
    if (_imguiReady) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        _imguiReady = false;
    }
    // _nextToken is not reset, so a token from before cannot remove a group added later.
    _groups.clear();
    _startCount = 0;
    _open = false;
    _fingersDown = 0;
    _dialog.reset();
}

} // namespace engine
