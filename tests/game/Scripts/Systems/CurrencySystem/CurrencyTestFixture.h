/*
 * Gives currency tests an engine in which analytics events, warnings, toolkit lines and widget
 * writes end up in plain containers that a test can read. SetUp hooks the two logs, then installs
 * an analytics manager with three recording trackers that append to one shared report list.
 * Because the list is shared, the order of events across trackers is kept, and the label in a
 * report tells which tracker heard it. A derived fixture that overrides SetUp or TearDown has to
 * call these versions as well.
 */
#pragma once

#include "game/support/EngineFixture.h"

#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/Systems/CurrencySystem/ITextTarget.h"
#include "game/Scripts/Systems/CurrencySystem/ISpriteTarget.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"

#include <memory>
#include <string>
#include <vector>

namespace currencytest {

// One design event as a tracker heard it, with the tracker list it came through.
struct Report {
    std::string list;
    std::string name;
    game::DesignEventValueList values;
};

class RecordingTracker : public game::ITracker {
public:
    // The report vector is borrowed, not owned, and must outlive the tracker. The fixture passes
    // the address of its own member, which stays the same however much the vector grows.
    RecordingTracker(std::string list, std::vector<Report>* reports) : _list(std::move(list)), _reports(reports) {}
    void TrackEvent(game::DesignEvent& designEvent) override {
        // Name and values are copied, so a report can still be read after the event is gone.
        _reports->push_back({_list, designEvent.EventName(), designEvent.Values().Entries()});
    }

private:
    std::string _list;
    std::vector<Report>* _reports;
};

// A text widget stand-in: keeps every text written into it.
class FakeText : public engine::Component, public game::ITextTarget {
public:
    engine::Object* TextLifetime() const override { return const_cast<FakeText*>(this); }
    void SetText(const std::string& text) override { writes.push_back(text); }
    // Gives the latest write, or an empty string when nothing was written; check writes itself to
    // tell that from an empty text.
    std::string Text() const { return writes.empty() ? std::string() : writes.back(); }

    std::vector<std::string> writes;

protected:
    bool WantsUpdate() const override { return false; }
};

// An image widget stand-in.
class FakeImage : public engine::Component, public game::ISpriteTarget {
public:
    engine::Object* SpriteLifetime() const override { return const_cast<FakeImage*>(this); }
    void SetSprite(const std::string& name) override { sprite = name; }

    std::string sprite;

protected:
    bool WantsUpdate() const override { return false; }
};

// The game's engine, headless on the fake clock, with an analytics manager whose soft-currency,
// hard-currency and design-event lists each record what they hear. Engine warnings and the
// toolkit's debug lines are kept.
class CurrencyFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The text is copied into a string because the view does not keep its characters alive.
        // The returned handle is what TearDown needs to take the hook off again.
        _hook = engine::Log::AddHook([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        game::WexoGamesLoger::SetHook([this](bool, std::string_view text) { toolkitLines.emplace_back(text); });
        InstallAnalytics();
    }

    void TearDown() override {
        // Both hooks hold a pointer to this fixture, so they come off before the engine is torn
        // down and cannot write into it later.
        engine::Log::RemoveHook(_hook);
        game::WexoGamesLoger::SetHook(nullptr);
        EngineFixture::TearDown();
    }

    void InstallAnalytics() {
        auto context = std::make_unique<game::WexoToolKitContext>();
        context->GameStatistic = std::make_unique<game::GameStatistic>();
        game::AnalyticsTrackersHolder holder;
        holder.SoftCurrencyTrackers.push_back(std::make_shared<RecordingTracker>("SoftCurrency", &reports));
        holder.HardCurrencyTrackers.push_back(std::make_shared<RecordingTracker>("HardCurrency", &reports));
        holder.DesignEventsTrackers.push_back(std::make_shared<RecordingTracker>("DesignEvents", &reports));
        // The manager gets a raw pointer to the statistic, so the statistic is created first and
        // is owned by the same context.
        context->analyticsManager = std::make_unique<game::AnalyticsManager>(context->GameStatistic.get(), holder,
                                                                             [](const std::string&, const std::string&) { return 0; });
        context->analyticsManager->SetTrackers(holder);
        // The context is moved away here, so everything it needs must be set before this call.
        game::WexoToolKitTestAccess::SetContext(game::WexoToolKit::Instance(), std::move(context));
    }

    static game::Currency* Load(const std::string& path) { return engine::AssetRegistry::Load<game::Currency>(path); }
    static game::Currency* Coins() { return Load("Currency/Coins"); }
    static game::Currency* Gems() { return Load("Currency/Gems"); }

    // Matches part of a line, case-sensitively. Toolkit lines are kept apart in toolkitLines and
    // are not searched.
    bool Warned(const std::string& text) const {
        for (const std::string& line : warnings)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<Report> reports;
    std::vector<std::string> warnings;
    std::vector<std::string> toolkitLines;

private:
    std::uint64_t _hook = 0;
};

} // namespace currencytest
