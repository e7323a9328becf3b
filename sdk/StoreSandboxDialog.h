#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace sdk {

// The sandbox store's purchase dialog: the product's name and price with Buy and Cancel, drawn over
// everything the game shows (its input blocker included), as a real store's payment sheet is.
class StoreSandboxDialog {
public:
    // Above every canvas of the game.
    static constexpr int SORTING_ORDER = 32500;

    // Shows the dialog; `answer` hears true for Buy, false for Cancel, once. A dialog already open is
    // answered Cancel first.
    static void Open(const std::string& productName, const std::string& price, std::function<void(bool)> answer);
    // Takes the dialog down without an answer.
    static void Close();
    static bool IsOpen();
    // The open dialog's parts, or null.
    static engine::Button* BuyButton();
    static engine::Button* CancelButton();
    static engine::Text* ProductLabel();
    static engine::Text* PriceLabel();
    // The player's choices, as the dialog's buttons make them.
    static void Confirm() { Answer(true); }
    static void Cancel() { Answer(false); }

private:
    static void Answer(bool confirmed);
};

} // namespace sdk
