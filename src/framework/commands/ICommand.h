#pragma once

namespace Tarnwick::Framework {

// What every command offers: one action, run when told to, synchronously and without a result.
// ICommand<> runs without a payload, ICommand<T> with one T, passed by value.
template <class... Ts>
class ICommand;

template <>
class ICommand<> {
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;

protected:
    ICommand() = default;
    ICommand(const ICommand&) = default;
    ICommand& operator=(const ICommand&) = default;
};

template <class T>
class ICommand<T> {
public:
    virtual ~ICommand() = default;

    virtual void Execute(T data) = 0;

protected:
    ICommand() = default;
    ICommand(const ICommand&) = default;
    ICommand& operator=(const ICommand&) = default;
};

} // namespace Tarnwick::Framework
