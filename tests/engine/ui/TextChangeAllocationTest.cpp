/*
 * Checks that changing a text to one whose size has been met before allocates no memory, layout of
 * its column included. Each case builds a fresh column, shows its texts once so that buffers can
 * grow, then repeats them under an allocation counter. A second test sets a much longer text and
 * expects allocations, which shows that the counter does notice them.
 */
#include "UiFixture.h"

#include "support/AllocationCounter.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Texts set in turn, round after round, on a text in a column that fits its texts (so that a
// change of size lays the column out again), as a scoreboard row's name and score are.
struct TextRoundCase {
    const char* name;
    std::vector<std::string> texts;
    bool wrapped;
};

class TextChangeAllocationTest : public uitest::UiFixture {
protected:
    engine::Text* MakeColumnText(bool wrapped) {
        auto* canvas = MakeCanvas();
        engine::RectTransform* column = MakeRect("Column", canvas->rectTransform());
        // The width stays at 160, which is what wrapping texts break against, while the fitter
        // replaces the height of 10 with the preferred height.
        column->SetSizeDelta({160, 10});
        column->gameObject()->AddComponent<engine::VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
        column->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        auto* text = Make<engine::Text>("Name", column);
        text->SetFontSize(18);
        text->SetHorizontalOverflow(wrapped ? engine::Text::HorizontalWrapMode::Wrap : engine::Text::HorizontalWrapMode::Overflow);
        // The neighbour gives the layout group a second child whose place depends on the first
        // text's height.
        Make<engine::Text>("Below", column)->SetText("a neighbour below");
        return text;
    }
};

TEST_F(TextChangeAllocationTest, SettingTextsOfSizesSeenBeforeAllocatesNothing) {
    const TextRoundCase cases[] = {
        {"the same long name again", {"A rather long player nickname 1234"}, false},
        {"two long names of one length", {"Nickname number one on the board", "Nickname number two on the board"}, false},
        {"names growing and shrinking", {"The longest of the names on this board", "Bo", "A middle-sized name"}, false},
        {"numbers", {"7", "1234567", "42", "1234567890123456789"}, false},
        {"wrapped over several lines", {"one two three four five six seven eight nine ten eleven", "a b c d e f g h i j k l m n o p q r s t u v w x y z", "short"}, true},
        {"rich text", {"<color=#FF0000>Red</color> and <size=24>large</size> words", "<b>bold</b> <color=yellow>gold</color> <b>and more</b>"}, true},
        {"links with long ids", {"<link=\"the-first-link-with-a-long-id\">first</link>", "<link=\"the-second-link-with-a-long-id\">two</link> <link=\"x\">x</link>"}, false},
    };
    for (const TextRoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Text* text = MakeColumnText(c.wrapped);
        // The warm-up: each text goes through one whole frame uncounted, so its memory needs are
        // met before the counting starts.
        for (const std::string& value : c.texts) {
            text->SetText(value);
            Step();
        }
        std::size_t allocations = 0;
        // The first counted round also covers the change from the last text back to the first,
        // which the warm-up never makes.
        for (int round = 0; round < 3; ++round) {
            for (const std::string& value : c.texts) {
                // The counter lives for one change only, and the checks come after it is gone, so
                // what the test framework allocates is not counted.
                testsupport::AllocationCounter counter;
                text->SetText(value);
                // The canvas update is called directly instead of Step, which keeps the input and
                // tween phases out of the count.
                engine::Canvas::UpdateCanvases();
                allocations += counter.Count();
            }
        }
        EXPECT_EQ(allocations, 0u);
        EXPECT_EQ(text->text(), c.texts.back());
        // The cases share one test, so the world and the layout queue are cleared here as TearDown
        // does, and the next case starts without this column.
        engine::World::Reset();
        engine::LayoutRebuilder::Clear();
    }
}

// The control: a text longer than any before needs more room, and the counter sees it.
TEST_F(TextChangeAllocationTest, ALongerTextThanEverBeforeTakesMoreRoom) {
    engine::Text* text = MakeColumnText(true);
    text->SetText("short");
    Step();
    const float before = text->preferredHeight();
    // The string is built before the counter exists, so its own memory is not counted. It has no
    // spaces, so wrapping has to break inside the word.
    const std::string longer(200, 'w');
    std::size_t allocations = 0;
    {
        testsupport::AllocationCounter counter;
        text->SetText(longer);
        engine::Canvas::UpdateCanvases();
        allocations = counter.Count();
    }
    EXPECT_GT(allocations, 0u);
    EXPECT_EQ(text->text(), longer);
    EXPECT_GT(text->preferredHeight(), before * 2.0f) << "the long word breaks over lines";
}

} // namespace
