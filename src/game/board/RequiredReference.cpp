/*
 * Throws the std::logic_error for references without a target; neither function returns, which
 * lets the templates dereference right after their null check.
 */
#include "game/board/RequiredReference.h"

#include "engine/reflection/TypeInfo.h"

namespace Tarnwick::Game {

void RequiredReference::FailMissing(const Engine::Component& owner, const char* field)
{
    throw std::logic_error(owner.GetTypeInfo().Name() + " on \"" + owner.GetObjectName() + "\" has no " + field +
                           " set");
}

void RequiredReference::FailDestroyed(const char* what)
{
    throw std::logic_error(std::string(what) + " has been destroyed");
}

} // namespace Tarnwick::Game
