#pragma once

namespace game {

// Makes one member of a family of implementations, chosen by a parameter (usually an enumeration value).
template <typename TProduct, typename TParam>
class IAbstractFactory {
public:
    virtual ~IAbstractFactory() = default;
    // The member for the parameter, or null (logged) when there is none.
    virtual TProduct* Create(TParam param) = 0;
};

} // namespace game
