#pragma once

#include <vector>

namespace game {

class ISelectFirstUIItem;

// The process-wide holder of the shown screens that screens and popups report to. In this game
// AddScreen and RemoveScreen keep no record, so CurrentScreen is always none.
class ActiveScreenHolder {
public:
    // The holder, made on first use; it lives for the process.
    static ActiveScreenHolder& Instance();

    // Called by a screen or popup when its fade-in completes; records nothing.
    void AddScreen(ISelectFirstUIItem* screen, bool selectFirstItem);
    // Called when its fade-out completes or it is destroyed; records nothing.
    void RemoveScreen(ISelectFirstUIItem* screen);
    // The last listed screen, or null.
    ISelectFirstUIItem* CurrentScreen() const { return _screens.empty() ? nullptr : _screens.back(); }
    // Asks the current screen, when there is one, to select its first control.
    void SelectFirstUIItem();
    // How often screens reported (for tests of their calls).
    int addCalls() const { return _addCalls; }
    int removeCalls() const { return _removeCalls; }
    void ResetCounts() { _addCalls = _removeCalls = 0; }

private:
    std::vector<ISelectFirstUIItem*> _screens;
    int _addCalls = 0;
    int _removeCalls = 0;
};

} // namespace game
