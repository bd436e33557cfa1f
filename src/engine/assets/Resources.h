#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string_view>

namespace Tarnwick::Engine {

class Object;

// Loading by path from the running game's content folder ("Levels/Set1" finds
// "Levels/Set1.json"). Game code asks for optional content this way: a missing file gives none,
// and a faulty one gives none with its error in the debug log, so the game goes on.
class Resources {
public:
    template <class T>
    static Ref<T> Load(std::string_view path)
    {
        return Ref<T>(std::dynamic_pointer_cast<T>(LoadObject(path)));
    }
    static std::shared_ptr<Object> LoadObject(std::string_view path);
};

} // namespace Tarnwick::Engine
