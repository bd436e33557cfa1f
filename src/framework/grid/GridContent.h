#pragma once

#include "framework/grid/GridCellTraits.h"

#include <utility>

namespace Tarnwick::Framework {

// The content of one grid cell (see GridCellTraits for what counts as empty).
template <class T>
class GridContent {
public:
    using Value = GridValue<T>;

    // The empty cell: a none reference, or the all-zero value.
    static const GridContent Empty;

    GridContent() = default;
    explicit GridContent(Value content) : _content(std::move(content)) {}

    const Value& Content() const { return _content; }
    bool HasContent() const { return GridCellTraits<T>::HasContent(_content); }

    // Try-read: true and the content when the cell has content, otherwise false and `content`
    // cleared to the empty value.
    bool TryGet(Value& content) const
    {
        if (HasContent()) {
            content = _content;
            return true;
        }
        content = Value();
        return false;
    }

private:
    Value _content{};
};

template <class T>
const GridContent<T> GridContent<T>::Empty{};

} // namespace Tarnwick::Framework
