#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// A screen's layout as the player sees it, checked on the rectangles of its objects in window
// pixels: the blocks that must stay apart, the blocks that must lie wholly inside the window, and
// every shown text, which must fit its own rectangle and stay inside the window (a text under a
// clipping viewport is the viewport's business).
struct LayoutRules {
    // Paths below the screen's root ("SafeArea/Upgrades"); every path must exist and be shown.
    std::vector<std::pair<std::string, std::string>> apart;
    // Parents whose shown children must not overlap one another, with the children left out.
    struct Siblings {
        std::string parent;
        std::vector<std::string> except;
    };
    std::vector<Siblings> siblingsApart;
    std::vector<std::string> inside;
};

class LayoutCheck {
public:
    struct Box {
        float xMin = 0.0f, yMin = 0.0f, xMax = 0.0f, yMax = 0.0f;
        float width() const { return xMax - xMin; }
        float height() const { return yMax - yMin; }
        std::string Describe() const {
            char text[96];
            std::snprintf(text, sizeof text, "[%.0f..%.0f x %.0f..%.0f]", xMin, xMax, yMin, yMax);
            return text;
        }
    };

    // Overlaps of less than a pixel are rounding, not overlaps.
    static constexpr float TOLERANCE = 1.0f;

    static Box WindowBox(const engine::RectTransform& rect) {
        const auto corners = rect.GetWorldCorners();
        Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const auto& c : corners) {
            box.xMin = std::min(box.xMin, c.x), box.yMin = std::min(box.yMin, c.y);
            box.xMax = std::max(box.xMax, c.x), box.yMax = std::max(box.yMax, c.y);
        }
        return box;
    }

    static bool Overlap(const Box& a, const Box& b) {
        return std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > TOLERANCE && std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > TOLERANCE;
    }

    static bool Inside(const Box& box, const Box& frame) {
        return box.xMin >= frame.xMin - TOLERANCE && box.yMin >= frame.yMin - TOLERANCE && box.xMax <= frame.xMax + TOLERANCE &&
               box.yMax <= frame.yMax + TOLERANCE;
    }

    static Box Window() { return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}; }

    // Shown: active, and not faded out by a canvas group.
    static bool Shown(const engine::GameObject* object) {
        return object && object->activeInHierarchy() && engine::CanvasGroup::AlphaInHierarchy(object->transform()) > 0.01f;
    }

    static engine::RectTransform* Find(const engine::GameObject* root, const std::string& path) {
        engine::Transform* found = root->transform();
        std::stringstream parts(path);
        std::string part;
        while (found && std::getline(parts, part, '/')) found = found->Find(part);
        return found ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
    }

    static std::string PathOf(const engine::GameObject* object, const engine::GameObject* root) {
        std::string path = object->name();
        for (const engine::Transform* t = object->transform()->parent(); t && t->gameObject() != root; t = t->parent()) {
            path = t->gameObject()->name() + "/" + path;
        }
        return path;
    }

    // Checks every rule and every shown text of the screen under `root`; `where` names the screen
    // and the window size in the failures.
    static void Check(const engine::GameObject* root, const LayoutRules& rules, const std::string& where) {
        SCOPED_TRACE(where);
        ASSERT_NE(root, nullptr);
        for (const auto& [a, b] : rules.apart) {
            const engine::RectTransform* first = Shown(root, a);
            const engine::RectTransform* second = Shown(root, b);
            if (!first || !second) continue;
            const Box boxA = WindowBox(*first), boxB = WindowBox(*second);
            EXPECT_FALSE(Overlap(boxA, boxB)) << a << " " << boxA.Describe() << " overlaps " << b << " " << boxB.Describe();
        }
        for (const auto& siblings : rules.siblingsApart) {
            const engine::RectTransform* parent = Shown(root, siblings.parent);
            if (!parent) continue;
            std::vector<const engine::RectTransform*> children;
            for (std::size_t i = 0; i < parent->childCount(); ++i) {
                const auto* child = dynamic_cast<const engine::RectTransform*>(parent->GetChild(i));
                if (!child || !Shown(child->gameObject())) continue;
                const std::string& name = child->gameObject()->name();
                if (std::find(siblings.except.begin(), siblings.except.end(), name) != siblings.except.end()) continue;
                const Box box = WindowBox(*child);
                if (box.width() > TOLERANCE && box.height() > TOLERANCE) children.push_back(child);
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                for (std::size_t j = i + 1; j < children.size(); ++j) {
                    const Box boxA = WindowBox(*children[i]), boxB = WindowBox(*children[j]);
                    EXPECT_FALSE(Overlap(boxA, boxB)) << siblings.parent << ": " << children[i]->gameObject()->name() << " " << boxA.Describe()
                                                      << " overlaps " << children[j]->gameObject()->name() << " " << boxB.Describe();
                }
            }
        }
        // A block may be hidden for now (a button that shows later); one that shows must fit.
        for (const std::string& path : rules.inside) {
            const engine::RectTransform* block = Find(root, path);
            EXPECT_NE(block, nullptr) << "no " << path;
            if (!block || !Shown(block->gameObject())) continue;
            const Box box = WindowBox(*block);
            EXPECT_TRUE(Inside(box, Window())) << path << " " << box.Describe() << " is cut by the window " << Window().Describe();
        }
        TextsFit(root);
    }

    // Every shown, non-empty text fits its rectangle (one line when its box holds one line, else
    // its wrapped lines), and what it draws lies inside the window unless a viewport clips it.
    static void TextsFit(const engine::GameObject* root) {
        for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>(false)) {
            if (text->text().empty() || !text->enabled() || !Shown(text->gameObject()) || text->color().a <= 0.01f) continue;
            const engine::RectTransform* rect = text->rectTransform();
            const engine::Rect local = rect->rect();
            const std::string path = PathOf(text->gameObject(), root);
            const float oneLine = text->fontSize() * (text->font() ? text->font()->lineHeight() : 1.2f) * text->lineSpacing();
            const bool singleLine = local.height < 2.0f * oneLine - 0.5f || text->horizontalOverflow() == engine::Text::HorizontalWrapMode::Overflow;
            // A text that ends in dots when too long is cut to its box by design.
            const bool cutWithDots = text->fitMode() == engine::Text::FitMode::Ellipsis;
            const float width = cutWithDots ? std::min(text->preferredWidth(), local.width) : text->preferredWidth();
            const float height = singleLine ? oneLine : text->preferredHeight();
            if (singleLine) {
                EXPECT_LE(width, local.width + 0.5f) << "\"" << text->text() << "\" (" << path << ") is " << width << " wide in a box of " << local.width;
            }
            EXPECT_LE(height, local.height + 0.5f) << "\"" << text->text() << "\" (" << path << ") is " << height << " high in a box of " << local.height;
            if (ClippedAbove(text->gameObject(), root)) continue;
            const Box ink = InkBox(*text, std::min(width, local.width), std::min(height, local.height));
            EXPECT_TRUE(Inside(ink, Window())) << "\"" << text->text() << "\" (" << path << ") " << ink.Describe() << " is cut by the window "
                                               << Window().Describe();
        }
    }

private:
    static const engine::RectTransform* Shown(const engine::GameObject* root, const std::string& path) {
        const engine::RectTransform* rect = Find(root, path);
        EXPECT_NE(rect, nullptr) << "no " << path;
        if (!rect) return nullptr;
        EXPECT_TRUE(Shown(rect->gameObject())) << path << " is not shown";
        return Shown(rect->gameObject()) ? rect : nullptr;
    }

    static bool ClippedAbove(const engine::GameObject* object, const engine::GameObject* root) {
        for (const engine::Transform* t = object->transform(); t; t = t->parent()) {
            if (t->gameObject()->GetComponent<engine::RectMask2D>()) return true;
            if (t->gameObject() == root) break;
        }
        return false;
    }

    // Where the drawn lines sit in the window: the text's size placed in its box by its alignment.
    static Box InkBox(const engine::Text& text, float width, float height) {
        const Box box = WindowBox(*text.rectTransform());
        const engine::Rect local = text.rectTransform()->rect();
        const float scaleX = local.width > 0.0f ? box.width() / local.width : 1.0f;
        const float scaleY = local.height > 0.0f ? box.height() / local.height : 1.0f;
        const float fx = engine::HorizontalFraction(text.alignment());
        const float fy = 1.0f - engine::VerticalFractionFromTop(text.alignment());
        const float x = box.xMin + (box.width() - width * scaleX) * fx;
        const float y = box.yMin + (box.height() - height * scaleY) * fy;
        return {x, y, x + width * scaleX, y + height * scaleY};
    }
};

} // namespace testsupport
