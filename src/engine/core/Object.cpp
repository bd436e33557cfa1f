/*
 * Hands out object ids at construction, puts new objects under shared ownership and looks up their
 * registered type on request.
 */
#include "engine/core/Object.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

namespace {
ObjectId NextObjectId()
{
    // Numbering starts at 1.
    static ObjectId next = 1;
    return next++;
}
} // namespace

Object::Object() : _id(NextObjectId()) {}

Object::~Object() = default;

std::shared_ptr<Object> OwnObject(Object* created)
{
    return std::shared_ptr<Object>(created);
}

const TypeInfo& Object::GetTypeInfo() const
{
    return TypeRegistry::Instance().OfObject(*this);
}

} // namespace Tarnwick::Engine
