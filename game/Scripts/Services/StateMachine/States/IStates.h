/*
 * Contracts for states entered with or without a payload and for updated ones; virtual inheritance
 * keeps a single IExitableState in classes that combine them.
 */
#pragma once

namespace game {

class IExitableState {
public:
    virtual ~IExitableState() = default;
};

class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

template <typename TPayload>
class IPayloadedState : public virtual IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

class IUpdatable : public virtual IState {
public:
    virtual void UpdateState() = 0;
};

} // namespace game
