#pragma once

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Overrides the layout sizes of its object (priority 1, above graphics and groups): each value
// below 0 is left to the other elements. With ignoreLayout the parent's group leaves the object alone.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return _minWidth; }
    void SetMinWidth(float value);
    float minHeight() const override { return _minHeight; }
    void SetMinHeight(float value);
    float preferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value);
    float preferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value);
    float flexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value);
    int layoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

} // namespace engine
