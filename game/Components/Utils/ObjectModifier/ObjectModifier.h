#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"
#include "game/Components/Utils/ObjectModifier/BaseObjectProcessor.h"
#include "game/Components/Utils/ObjectModifier/BaseObjectProcessorConfig.h"

#include "engine/di/IDisposable.h"
#include "engine/log/Log.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace game {

// Applies a list of effects to objects: one processor per config, made by the injected factory
// for the config's kind, run in config order on every object handed in.
//
// Ownership: configs are assets; the processors belong to the container whose bindings made them
// (the modifier only holds them in order and disposes them with itself).
template <typename T, typename TEnumType>
class ObjectModifier : public engine::IDisposable {
public:
    using Processor = BaseObjectProcessor<T, TEnumType>;
    using Config = BaseObjectProcessorConfig<TEnumType>;
    using ProcessorFactory = IAbstractFactory<Processor, TEnumType>;

    ~ObjectModifier() override = default;

    // Injection: the factory that makes a processor for a kind.
    void Construct(ProcessorFactory* processorFactory) { _processorFactory = processorFactory; }

    // Disposes every processor, empties the list and forgets the configs; safe to call twice.
    void Dispose() override {
        for (Processor* processor : processors) processor->Dispose();
        processors.clear();
        _configs.clear();
    }
    // Stores the configs and makes their processors (CreateProcessors).
    virtual void Initialize(std::vector<const Config*> configs) {
        _configs = std::move(configs);
        CreateProcessors();
    }
    // Runs every processor on the target, in list order; null is skipped.
    virtual void ProcessObject(T* target) {
        if (!target) return;
        for (Processor* processor : processors) processor->Process(target);
    }
    // ProcessObject for each element, in order.
    virtual void ProcessObjects(std::span<T* const> targets) {
        for (T* target : targets) ProcessObject(target);
    }
    // Appends one initialised processor per config, in config order (a second call appends a
    // second set), then logs "CreateProcessors: <count>". A config the factory has nothing for
    // (a null config, or a kind without a bound processor) is skipped; the factory logs it.
    virtual void CreateProcessors() {
        for (const Config* config : _configs) Append(config);
        engine::Log::Info("[ObjectModifier] CreateProcessors: {0}", processors.size());
    }
    // Makes, initialises and appends one processor for the config; nothing (no log of its own)
    // when the factory has none.
    virtual void AddProcessor(const Config* config) { Append(config); }
    // Disposes and removes the first processor of the kind; nothing when there is none.
    virtual void RemoveProcessor(TEnumType processorType) {
        for (auto it = processors.begin(); it != processors.end(); ++it) {
            if ((*it)->Type() != processorType) continue;
            Processor* removed = *it;
            processors.erase(it);
            removed->Dispose();
            return;
        }
    }

    // The processors in run order.
    const std::vector<Processor*>& Processors() const { return processors; }
    // The configs given to Initialize.
    const std::vector<const Config*>& Configs() const { return _configs; }
    // Expires when this modifier is freed: holders that do not own it (its container does) test
    // it before touching the modifier late, e.g. from OnDestroy after the scene's container went.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

protected:
    std::vector<const Config*> _configs;
    ProcessorFactory* _processorFactory = nullptr;
    std::vector<Processor*> processors;

private:
    void Append(const Config* config) {
        if (!config) {
            engine::Log::Warning("[ObjectModifier] A missing config was skipped");
            return;
        }
        if (!_processorFactory) {
            engine::Log::Error("[ObjectModifier] No processor factory was injected; no processor for the config");
            return;
        }
        Processor* processor = _processorFactory->Create(config->Type());
        if (!processor) return;
        processor->Initialize(config);
        processors.push_back(processor);
    }

    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

} // namespace game
