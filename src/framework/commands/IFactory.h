#pragma once

namespace Tarnwick::Framework {

// Something that builds a T from a payload H.
template <class T, class H>
class IFactory {
public:
    virtual ~IFactory() = default;

    virtual T Build(H payload) = 0;

protected:
    IFactory() = default;
    IFactory(const IFactory&) = default;
    IFactory& operator=(const IFactory&) = default;
};

} // namespace Tarnwick::Framework
