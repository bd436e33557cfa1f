#include "game/board/RequiredReference.h"

#include "engine/reflection/TypeInfo.h"

namespace Tarnwick::Game {

void RequiredReference::Fail(const Engine::Component& owner, const char* field)
{
    throw std::logic_error(owner.GetTypeInfo().Name() + " on \"" + owner.GetObjectName() + "\" has no " + field +
                           " set");
}

} // namespace Tarnwick::Game
