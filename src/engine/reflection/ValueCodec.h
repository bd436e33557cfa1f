#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/RecordCodec.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Tarnwick::Engine {

// How a field type is read from content, written back, and copied when a tree is cloned.
//
// Built in: bool, the integer and floating types, char16_t (a one-character text), std::string,
// glm vectors and quaternions (JSON arrays), enumerations (by registered name or number), Ref<U>
// (a reference), std::vector<E> and std::array<E, N> (JSON arrays). A class with the members
//     void ReadContent(const nlohmann::json&, ContentReader&);
//     nlohmann::json WriteContent(ContentWriter&) const;
//     void CopyContent(const Self& source, const CloneMap&);
// reads and writes itself. Any other type is a registered record, read field by field.
template <class T, class Enable = void>
struct ValueCodec;

namespace Detail {
// Detects the self-reading classes by testing whether calls to all three members compile. If one
// is missing or takes other arguments, the test quietly yields false and the class is treated as a
// registered record instead.
template <class T, class = void>
struct HasContentMembers : std::false_type {};
template <class T>
struct HasContentMembers<T, std::void_t<decltype(std::declval<T&>().ReadContent(std::declval<const nlohmann::json&>(),
                                                                                 std::declval<ContentReader&>())),
                                        decltype(std::declval<const T&>().WriteContent(std::declval<ContentWriter&>())),
                                        decltype(std::declval<T&>().CopyContent(std::declval<const T&>(),
                                                                                std::declval<const CloneMap&>()))>>
    : std::true_type {};

inline const char* JsonKind(const nlohmann::json& json)
{
    return json.type_name();
}

// Fails the load with "expected WHAT, found KIND" (kept out of line: every codec shares it).
[[noreturn]] void FailExpected(ContentReader& reader, const char* what, const nlohmann::json& json);

// Reads a whole number in [min, max], failing the load otherwise; one function for every integer
// type, so that each type's codec is only a call and a conversion.
long double ReadWholeNumber(const nlohmann::json& json, ContentReader& reader, long long min, unsigned long long max);

// Tries 1 to 9 significant digits and stops at the first text that parses back to the same float;
// nine digits are enough for any finite float. For 0.1f the first try, "0.1", already matches, so
// the double 0.1 is returned rather than the float's widened value 0.100000001490116.
inline double ShortestDecimal(float value)
{
    // Infinities and NaN have no decimal digits to shorten, and NaN would never compare equal in
    // the loop.
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char text[32];
    for (int precision = 1; precision < 10; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            break;
        }
    }
    return std::strtod(text, nullptr);
}

// Class types with a built-in codec (never read as registered records).
template <class T>
struct HasBuiltInCodec : std::false_type {};
// Ref, std::vector and std::array have partial specializations of ValueCodec. Without these
// entries the class-type codecs at the end would match them as well, and the compiler could not
// choose between the two. A new partially specialized container codec needs an entry here too.
template <class U>
struct HasBuiltInCodec<Ref<U>> : std::true_type {};
template <class E>
struct HasBuiltInCodec<std::vector<E>> : std::true_type {};
template <class E, std::size_t N>
struct HasBuiltInCodec<std::array<E, N>> : std::true_type {};
template <>
struct HasBuiltInCodec<std::string> : std::true_type {};
template <>
struct HasBuiltInCodec<glm::vec2> : std::true_type {};
template <>
struct HasBuiltInCodec<glm::vec3> : std::true_type {};
template <>
struct HasBuiltInCodec<glm::vec4> : std::true_type {};
template <>
struct HasBuiltInCodec<glm::quat> : std::true_type {};
} // namespace Detail

template <>
struct ValueCodec<bool> {
    static void Read(bool& out, const nlohmann::json& json, ContentReader& reader)
    {
        if (!json.is_boolean()) {
            Detail::FailExpected(reader, "true or false", json);
        }
        out = json.get<bool>();
    }
    static nlohmann::json Write(const bool& value, ContentWriter&) { return value; }
    static void Copy(bool& destination, const bool& source, const CloneMap&) { destination = source; }
};

template <class T>
struct ValueCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(T& out, const nlohmann::json& json, ContentReader& reader)
    {
        out = static_cast<T>(Detail::ReadWholeNumber(json, reader, static_cast<long long>(std::numeric_limits<T>::min()),
                                                     static_cast<unsigned long long>(std::numeric_limits<T>::max())));
    }
    static nlohmann::json Write(const T& value, ContentWriter&) { return value; }
    static void Copy(T& destination, const T& source, const CloneMap&) { destination = source; }
};

template <class T>
struct ValueCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(T& out, const nlohmann::json& json, ContentReader& reader)
    {
        if (!json.is_number()) {
            Detail::FailExpected(reader, "a number", json);
        }
        out = json.get<T>();
    }
    // A float is written as the shortest decimal that reads back as the same float (0.1, not
    // 0.100000001490116), so files written by the bake tool stay as a designer would type them.
    static nlohmann::json Write(const T& value, ContentWriter&)
    {
        if constexpr (std::is_same_v<T, float>) {
            return Detail::ShortestDecimal(value);
        } else {
            return value;
        }
    }
    static void Copy(T& destination, const T& source, const CloneMap&) { destination = source; }
};

template <>
struct ValueCodec<std::string> {
    static void Read(std::string& out, const nlohmann::json& json, ContentReader& reader)
    {
        if (!json.is_string()) {
            Detail::FailExpected(reader, "a text", json);
        }
        out = json.get<std::string>();
    }
    static nlohmann::json Write(const std::string& value, ContentWriter&) { return value; }
    static void Copy(std::string& destination, const std::string& source, const CloneMap&) { destination = source; }
};

// A 16-bit character (one UTF-16 code unit), written as a text of that one character ("g"). A text
// of any other length, or a character outside the basic multilingual plane, fails the load.
template <>
struct ValueCodec<char16_t> {
    static void Read(char16_t& out, const nlohmann::json& json, ContentReader& reader);
    // Throws std::invalid_argument for a surrogate code unit, which no text can hold alone.
    static nlohmann::json Write(const char16_t& value, ContentWriter& writer);
    static void Copy(char16_t& destination, const char16_t& source, const CloneMap&) { destination = source; }
};

namespace Detail {
template <class V, int N>
struct FloatArrayCodec {
    static void Read(V& out, const nlohmann::json& json, ContentReader& reader)
    {
        if (!json.is_array() || json.size() != static_cast<std::size_t>(N)) {
            reader.Fail("expected an array of " + std::to_string(N) + " numbers, found " + json.dump());
        }
        for (int i = 0; i < N; ++i) {
            if (!json[static_cast<std::size_t>(i)].is_number()) {
                ContentReader::Scope scope(reader, static_cast<std::size_t>(i));
                FailExpected(reader, "a number", json[static_cast<std::size_t>(i)]);
            }
            out[i] = json[static_cast<std::size_t>(i)].template get<float>();
        }
    }
    static nlohmann::json Write(const V& value, ContentWriter&)
    {
        nlohmann::json array = nlohmann::json::array();
        for (int i = 0; i < N; ++i) {
            array.push_back(ShortestDecimal(value[i]));
        }
        return array;
    }
    static void Copy(V& destination, const V& source, const CloneMap&) { destination = source; }
};
} // namespace Detail

template <>
struct ValueCodec<glm::vec2> : Detail::FloatArrayCodec<glm::vec2, 2> {};
template <>
struct ValueCodec<glm::vec3> : Detail::FloatArrayCodec<glm::vec3, 3> {};
template <>
struct ValueCodec<glm::vec4> : Detail::FloatArrayCodec<glm::vec4, 4> {};

// Quaternions are written as [x, y, z, w].
template <>
struct ValueCodec<glm::quat> {
    static void Read(glm::quat& out, const nlohmann::json& json, ContentReader& reader)
    {
        // Reading into a temporary keeps the file's order apart from glm's and leaves `out`
        // untouched if an element fails.
        glm::vec4 xyzw(0.0f);
        Detail::FloatArrayCodec<glm::vec4, 4>::Read(xyzw, json, reader);
        // The glm constructor takes w first, while content puts it last: [0, 0, 0, 1] becomes
        // quat(1, 0, 0, 0), the identity. The values are stored as read, without normalizing.
        out = glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    }
    static nlohmann::json Write(const glm::quat& value, ContentWriter&)
    {
        using Detail::ShortestDecimal;
        // Must list the components in the same order that Read expects.
        return nlohmann::json::array(
            {ShortestDecimal(value.x), ShortestDecimal(value.y), ShortestDecimal(value.z), ShortestDecimal(value.w)});
    }
    static void Copy(glm::quat& destination, const glm::quat& source, const CloneMap&) { destination = source; }
};

template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    // RecordCodec works with plain integers and a type id, so the cast back to E happens here.
    static void Read(E& out, const nlohmann::json& json, ContentReader& reader)
    {
        out = static_cast<E>(RecordCodec::ReadEnum(typeid(E), json, reader));
    }
    static nlohmann::json Write(const E& value, ContentWriter&)
    {
        return RecordCodec::WriteEnum(typeid(E), static_cast<long long>(value));
    }
    static void Copy(E& destination, const E& source, const CloneMap&) { destination = source; }
};

namespace Detail {
// Stores a resolved reference target into a Ref field through a plain function of the field's
// target class. One callable type serves every target class, so reading references makes no
// closure type (nor a type name) per class.
struct ReferenceAssignment {
    void* slot;
    bool (*assign)(void* slot, const std::shared_ptr<Object>& object);
    bool operator()(const std::shared_ptr<Object>& object) const { return assign(slot, object); }
};
} // namespace Detail

template <class U>
struct ValueCodec<Ref<U>> {
    static void Read(Ref<U>& out, const nlohmann::json& json, ContentReader& reader)
    {
        out.Reset();
        reader.ReadReference(json, RecordCodec::NameOf(typeid(U)), Detail::ReferenceAssignment{&out, &Assign});
    }
    static bool Assign(void* slot, const std::shared_ptr<Object>& object)
    {
        U* cast = dynamic_cast<U*>(object.get());
        if (cast == nullptr) {
            return false;
        }
        *static_cast<Ref<U>*>(slot) = Ref<U>(cast);
        return true;
    }
    static nlohmann::json Write(const Ref<U>& value, ContentWriter& writer)
    {
        U* target = value.Get();
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            object = target;
        } else if constexpr (std::is_polymorphic_v<U>) {
            object = dynamic_cast<const Object*>(target);
        }
        return writer.WriteReference(object);
    }
    static void Copy(Ref<U>& destination, const Ref<U>& source, const CloneMap& map)
    {
        destination = source;
        U* target = source.Get();
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, U>) {
            object = target;
        } else if constexpr (std::is_polymorphic_v<U>) {
            object = dynamic_cast<const Object*>(target);
        }
        if (object == nullptr) {
            return;
        }
        if (std::shared_ptr<Object> copy = map.CopyOf(object)) {
            destination = Ref<U>(dynamic_cast<U*>(copy.get()));
        }
    }
};

template <class E>
struct ValueCodec<std::vector<E>> {
    static void Read(std::vector<E>& out, const nlohmann::json& json, ContentReader& reader)
    {
        if (!json.is_array()) {
            Detail::FailExpected(reader, "an array", json);
        }
        out.clear();
        out.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            ContentReader::Scope scope(reader, i);
            ValueCodec<E>::Read(out[i], json[i], reader);
        }
    }
    static nlohmann::json Write(const std::vector<E>& value, ContentWriter& writer)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const E& element : value) {
            array.push_back(ValueCodec<E>::Write(element, writer));
        }
        return array;
    }
    static void Copy(std::vector<E>& destination, const std::vector<E>& source, const CloneMap& map)
    {
        destination.clear();
        destination.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            ValueCodec<E>::Copy(destination[i], source[i], map);
        }
    }
};

template <class E, std::size_t N>
struct ValueCodec<std::array<E, N>> {
    static void Read(std::array<E, N>& out, const nlohmann::json& json, ContentReader& reader)
    {
        // The size is part of the type, so a shorter or longer list fails instead of being padded
        // or cut.
        if (!json.is_array() || json.size() != N) {
            reader.Fail("expected an array of " + std::to_string(N) + " values, found " + std::string(Detail::JsonKind(json)));
        }
        // Elements are read over in place; unlike in the vector codec, they are not reset first.
        for (std::size_t i = 0; i < N; ++i) {
            ContentReader::Scope scope(reader, i);
            ValueCodec<E>::Read(out[i], json[i], reader);
        }
    }
    static nlohmann::json Write(const std::array<E, N>& value, ContentWriter& writer)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const E& element : value) {
            array.push_back(ValueCodec<E>::Write(element, writer));
        }
        return array;
    }
    static void Copy(std::array<E, N>& destination, const std::array<E, N>& source, const CloneMap& map)
    {
        // Goes through the element codec for the same reason as vectors: plain assignment would
        // leave references pointing into the source tree.
        for (std::size_t i = 0; i < N; ++i) {
            ValueCodec<E>::Copy(destination[i], source[i], map);
        }
    }
};

// A class that reads and writes itself.
template <class T>
struct ValueCodec<T, std::enable_if_t<Detail::HasContentMembers<T>::value && !Detail::HasBuiltInCodec<T>::value>> {
    static void Read(T& out, const nlohmann::json& json, ContentReader& reader) { out.ReadContent(json, reader); }
    static nlohmann::json Write(const T& value, ContentWriter& writer) { return value.WriteContent(writer); }
    // No assignment comes before this call, so CopyContent alone must carry over every member the
    // copy needs.
    static void Copy(T& destination, const T& source, const CloneMap& map) { destination.CopyContent(source, map); }
};

// A registered record: read and written field by field.
template <class T>
struct ValueCodec<T, std::enable_if_t<std::is_class_v<T> && !Detail::HasContentMembers<T>::value &&
                                      !Detail::HasBuiltInCodec<T>::value>> {
    static void Read(T& out, const nlohmann::json& json, ContentReader& reader)
    {
        // The record is passed as an untyped address, so the type id is all that tells RecordCodec
        // how to interpret it; the two must always name the same T.
        RecordCodec::Read(typeid(T), &out, json, reader);
    }
    static nlohmann::json Write(const T& value, ContentWriter& writer)
    {
        return RecordCodec::Write(typeid(T), &value, writer);
    }
    static void Copy(T& destination, const T& source, const CloneMap& map)
    {
        // Assignment carries over members that are not registered as fields. It has to come before
        // RecordCodec::Copy, since assigning afterwards would overwrite the redirected references
        // with the source's. A type that cannot be assigned gets only what RecordCodec::Copy
        // transfers.
        if constexpr (std::is_copy_assignable_v<T>) {
            destination = source;
        }
        RecordCodec::Copy(typeid(T), &destination, &source, map);
    }
};

} // namespace Tarnwick::Engine

// Codecs of engine value types declared next to them.
#include "engine/geometry/BoundsCodec.h"
