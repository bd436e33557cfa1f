#pragma once

namespace Tarnwick::Framework {

// The shape of a holder of one readable and writable value. Code that only needs "some value of
// type T" (a condition's right-hand operand, say) can accept anything that implements it.
template <class T>
class IValue {
public:
    virtual ~IValue() = default;

    virtual T GetValue() = 0;
    virtual void SetValue(const T& value) = 0;

protected:
    IValue() = default;
    IValue(const IValue&) = default;
    IValue& operator=(const IValue&) = default;
};

} // namespace Tarnwick::Framework
