#pragma once

#include "game/Components/AbstractFactory/Core/IAbstractFactory.h"

#include "engine/di/DiContainer.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

namespace game {

// Resolves the member of a family bound in the container under the parameter as its id (an
// enumeration value or a string). Whether the caller gets a fresh or a shared object is up to the
// member's binding; each Create resolves again. Failures log and give null: a missing parameter
// ("Param is null"), no binding (a warning "No binding found for <type> with param <name>") and a
// binding that answers null (an error "Failed to resolve <type> with param <name>").
template <typename TProduct, typename TParam>
class ContainerAbstractFactory : public IAbstractFactory<TProduct, TParam> {
public:
    explicit ContainerAbstractFactory(engine::DiContainer* container) : _container(container) {}

    TProduct* Create(TParam param) override {
        if (IsNone(param)) {
            engine::Log::Error("Param is null");
            return nullptr;
        }
        const engine::BindingId id(param);
        if (!_container->HasBinding<TProduct>(id)) {
            engine::Log::Warning("No binding found for {} with param {}", engine::TypeName(typeid(TProduct)), Text(param));
            return nullptr;
        }
        TProduct* product = _container->Resolve<TProduct>(id);
        if (!product) engine::Log::Error("Failed to resolve {} with param {}", engine::TypeName(typeid(TProduct)), Text(param));
        return product;
    }

private:
    static bool IsNone(const TParam& param) {
        if constexpr (std::is_pointer_v<TParam>) return param == nullptr;
        else if constexpr (std::is_same_v<TParam, std::string>) return param.empty();
        else return false;
    }

    static std::string Text(const TParam& param) {
        if constexpr (std::is_enum_v<TParam>) {
            if constexpr (requires { EnumName(param); }) return EnumName(param);
            else return std::to_string(static_cast<long long>(param));
        } else if constexpr (std::is_same_v<TParam, std::string>) {
            return param;
        } else if constexpr (std::is_convertible_v<TParam, const char*>) {
            return std::string(param);
        } else {
            return fmt::format("{}", param);
        }
    }

    engine::DiContainer* _container = nullptr;
};

} // namespace game
