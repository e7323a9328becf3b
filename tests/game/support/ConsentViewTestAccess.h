/*
 * Gives tests direct access to the four object references of a ConsentView, to wire a dialog by
 * hand or to inspect one already wired.
 */
#pragma once

#include "game/WexoToolKit/UIElements/Consent/ConsentView.h"

#include <utility>

namespace game {

// What tests set on the consent dialog in place of a builder.
struct ConsentViewTestAccess {
    // The setters only replace the stored reference and run no other code of the view, so wire
    // them before the view makes use of them.
    static void SetConsentView(ConsentView& view, engine::Ref<engine::GameObject> value) { view._consentView = std::move(value); }
    static void SetPublicWebDataLink(ConsentView& view, engine::Ref<TextLinkHandler> value) { view._publicWebDataLink = std::move(value); }
    static void SetPublicWebDataView(ConsentView& view, engine::Ref<engine::GameObject> value) { view._publicWebDataView = std::move(value); }
    static void SetClosePublicWebDataButton(ConsentView& view, engine::Ref<engine::Button> value) { view._closePublicWebDataButton = std::move(value); }
    // The getters return the view's own member, not a copy: the result follows later changes and
    // must not outlive the view.
    static const engine::Ref<engine::GameObject>& ConsentViewObject(const ConsentView& view) { return view._consentView; }
    static const engine::Ref<engine::GameObject>& PublicWebDataView(const ConsentView& view) { return view._publicWebDataView; }
    static const engine::Ref<TextLinkHandler>& PublicWebDataLink(const ConsentView& view) { return view._publicWebDataLink; }
    static const engine::Ref<engine::Button>& ClosePublicWebDataButton(const ConsentView& view) { return view._closePublicWebDataButton; }
};

} // namespace game
