#pragma once

#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Modules/UIModule/Scripts/Popups/NoParamPopup.h"

#include "engine/async/Routine.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Button;
class DiContainer;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace game {

class AutoScrollList;
class IGetIapShopCategories;
class IapCategoryItem;

// The paid-product shop as a popup: every opening builds one view per category of the collection,
// then brings the category (and the entry inside a list category) named by the focus variable
// into view; closing destroys the views and clears the focus.
class IapShopPopup : public NoParamPopup {
public:
    FocusWhenOpenVariable* focusWhenOpenVariable = nullptr;
    engine::Ref<engine::RectTransform> categoriesContainer;
    engine::Ref<engine::ScrollRect> categoriesScrollRect;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<AutoScrollList> autoScrollList;
    // The opening event; the popup sets itself up with it when it wakes (unless set up already).
    engine::VoidEvent* openEvent = nullptr;

    void InjectDependencies(engine::DiContainer& container) override;

    // The category views of the current opening, in collection order.
    const std::vector<engine::Ref<IapCategoryItem>>& SpawnedCategories() const { return _spawnedCategories; }

protected:
    void Awake() override;
    // After the base's: the close button as well.
    void SubscribeShowElement() override;
    void UnsubscribeShowElement() override;
    // After the base's: builds the category views and starts the focus routine.
    void OnStartedShowing() override;
    // After the base's: destroys the views and resets the focus.
    void OnHidden() override;

private:
    void SpawnCategories();
    void DestroyCategories();
    engine::Routine FocusRoutine(int categoryIndex, int entryIndex);
    int CategoryIndexOf(const FocusWhenOpenVariableData& focus) const;

    IGetIapShopCategories* _getIapShopCategories = nullptr;
    engine::DiContainer* _container = nullptr;
    std::vector<engine::Ref<IapCategoryItem>> _spawnedCategories;
    bool _closeSubscribed = false;
    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
