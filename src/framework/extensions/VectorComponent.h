#pragma once

namespace Tarnwick::Framework {

// Single-component edits shared by VectorExtensions and VectorIntExtensions: each returns a copy of
// the vector with component Axis (0 = x, 1 = y, 2 = z) scaled by, increased by or replaced with the
// value.
template <int Axis>
class VectorComponent {
public:
    template <class TVector, class TValue>
    static TVector Scale(TVector vector, TValue value)
    {
        vector[Axis] *= value;
        return vector;
    }

    template <class TVector, class TValue>
    static TVector Add(TVector vector, TValue value)
    {
        vector[Axis] += value;
        return vector;
    }

    template <class TVector, class TValue>
    static TVector With(TVector vector, TValue value)
    {
        vector[Axis] = value;
        return vector;
    }
};

} // namespace Tarnwick::Framework
