#pragma once

#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/core/Component.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <deque>

namespace game {

// Shows the skin chosen for a shop category and loads one skin at a time: a skin asked for while
// another loads waits, and only the oldest waiting one is loaded next (the others are dropped).
// A listener of the shop's preview loads the latest waiting one instead (SetLoadLatestQueued), so
// that a quick run of selections there ends on the last one.
// Derived listeners release, take and load a skin's asset and report the end of a load with
// OnLoadingComplete.
template <typename T>
class BaseShopPreviewListener : public engine::Component {
public:
    // The category whose selected skin an automatic listener follows (editor-set).
    CategoryInstance* _categoriesInstance = nullptr;

    // With autoSetSkin the listener follows the category's selection, taking its current value now.
    void Initialize(bool autoSetSkin) {
        _autoSetSkin = autoSetSkin;
        StopFollowing();
        if (_autoSetSkin && _categoriesInstance) {
            _categoryToken = _categoriesInstance->OnValueChanged.Subscribe([this](Skin* const& skin) { TakeSkin(skin); });
            TakeSkin(_categoriesInstance->Value());
        }
        OnInited();
    }
    // Takes this skin (queued while another one loads).
    void ManuallySetSkin(T* skin) { TakeSkin(skin); }
    // Takes the followed category's current skin again.
    void ReloadSkin() {
        if (_categoriesInstance) TakeSkin(_categoriesInstance->Value());
    }
    // Drops every waiting skin.
    void ClearSkinQueue() { _skinQueue.clear(); }
    // After a load, take the latest waiting skin (true) or the oldest (false, the default).
    void SetLoadLatestQueued(bool latest) { _loadLatestQueued = latest; }

    bool IsLoading() const { return _isLoading; }
    T* CurrentSkin() const { return _currentSkin; }
    bool AutoSetSkin() const { return _autoSetSkin; }

protected:
    // Releases what the previous skin created.
    virtual void ReleaseCurrent(T* skin) = 0;
    // True when what the current skin created can stay as it is for `skin` (the same skin asked
    // for again): then nothing is released or loaded.
    virtual bool KeepsCurrent(T* /*skin*/) const { return false; }
    // Starts loading the current skin's asset; must end in OnLoadingComplete.
    virtual void LoadAsset() = 0;
    virtual void SetSkin(T* skin) = 0;
    virtual void OnInited() {}
    virtual void OnDisposed() {}

    // The load has ended: the oldest (or, when so set, the latest) skin that waited meanwhile is
    // loaded next.
    void OnLoadingComplete() {
        _isLoading = false;
        if (_skinQueue.empty()) return;
        Skin* next = _loadLatestQueued ? _skinQueue.back() : _skinQueue.front();
        _skinQueue.clear();
        Load(next);
    }

    void OnDestroy() override {
        StopFollowing();
        _skinQueue.clear();
        _isLoading = false;
        OnDisposed();
    }
    bool WantsUpdate() const override { return false; }

private:
    void TakeSkin(Skin* skin) {
        if (!skin) {
            engine::Log::Warning("[BaseShopPreviewListener] Skin is Null");
            return;
        }
        if (_isLoading) {
            _skinQueue.push_back(skin);
            return;
        }
        Load(skin);
    }

    void Load(Skin* skin) {
        T* typed = skin->GetSkin<T>();
        if (typed && typed == _currentSkin && KeepsCurrent(typed)) return;
        if (_currentSkin) ReleaseCurrent(_currentSkin);
        _currentSkin = typed;
        if (!typed) return;
        _isLoading = true;
        SetSkin(typed);
        LoadAsset();
    }

    void StopFollowing() {
        if (_categoriesInstance && _categoryToken != 0) _categoriesInstance->OnValueChanged.Unsubscribe(_categoryToken);
        _categoryToken = 0;
    }

    bool _autoSetSkin = false;
    bool _loadLatestQueued = false;
    std::deque<Skin*> _skinQueue;
    bool _isLoading = false;
    T* _currentSkin = nullptr;
    std::uint64_t _categoryToken = 0;
};

} // namespace game
