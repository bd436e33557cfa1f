#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick::Engine {

class TypeInfo;

using ObjectId = std::uint64_t;

// Base of everything the engine manages by reference: scene objects, components and asset
// objects. An object has a name, an id that is unique for the life of the process (never reused),
// and a destroyed state. Engine objects are always owned through std::shared_ptr (their scene,
// their scene object or the asset database holds them); everyone else refers to them through
// Ref<T>, which reads as none once the object is destroyed.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& GetName() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    ObjectId GetInstanceId() const { return _id; }
    bool IsDestroyed() const { return _destroyed; }

    // The registered type of the object's dynamic class (the closest registered base when the
    // class itself is not registered).
    const TypeInfo& GetTypeInfo() const;

protected:
    // Marks the object destroyed: from now on every Ref to it reads as none. Called once by the
    // owner that takes the object down (scene, scene object, asset database).
    void MarkDestroyed() { _destroyed = true; }
    friend class ObjectLifetime;

private:
    std::string _name;
    ObjectId _id;
    bool _destroyed = false;
};

// Takes ownership of a newly made object. Every object type shares this one owner (a control
// block that deletes through the virtual destructor), so making objects of many types adds no
// owner code per type, as std::make_shared<T> would.
std::shared_ptr<Object> OwnObject(Object* created);

// The one door through which owners mark objects destroyed.
class ObjectLifetime {
public:
    static void MarkDestroyed(Object& object) { object.MarkDestroyed(); }
};

} // namespace Tarnwick::Engine
