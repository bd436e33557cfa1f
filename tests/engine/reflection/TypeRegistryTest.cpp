#include "engine/reflection/TypeRegistry.h"

#include "engine/core/Ref.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/ObjectFields.h"

#include <gtest/gtest.h>

#include <map>

namespace Tarnwick::Engine {
namespace {

enum class Shade { Light = 0, Dark = 1 };

struct Pair {
    int first = 0;
    std::string second;
};

class Holder : public Object {
public:
    int count = 0;
    float ratio = 0.5f;
    Shade shade = Shade::Light;
    Pair pair;
    std::vector<int> numbers;
    Ref<Holder> other;
    // Not registered as a field; it counts the calls that reach Bump through the registry.
    int calls = 0;

    void Bump() { ++calls; }
    void Add(int amount) { count += amount; }
    int Twice() const { return count * 2; }
};

// One field of each width and signedness the integer reader serves.
struct WholeNumbers {
    std::int8_t tiny = 0;
    std::uint8_t byte = 0;
    unsigned count = 0;
    std::int64_t wide = 0;
    std::uint64_t wideUnsigned = 0;
};

class DerivedHolder : public Holder {
public:
    std::string label;
};

// Left out of RegisterTestTypes on purpose of its test: GetTypeInfo has to fall back to
// DerivedHolder, the nearest base that is registered.
class Unregistered : public DerivedHolder {};

// A class whose registered members sit behind a base that comes before its Object base, so that
// neither the members nor the Object part start where the instance does.
class Weighing {
public:
    virtual ~Weighing() = default;
    double weight = 1.0;
    void SetWeight(double value) { weight = value; }
};

// Weighing comes first and has data, so the Holder part lies at an offset inside the instance. A
// cast that only reinterprets the pointer would read the wrong bytes. Weighing itself is not
// registered; its members are registered as WeighedHolder's.
class WeighedHolder : public Weighing, public Holder {
public:
    std::vector<std::string> tags;
    Ref<Holder> partner;
    int edits = 0;
};

// Field and method names given here are the JSON keys and lookup names the tests use. Bases are
// registered before the classes that name them: Holder comes before DerivedHolder and
// WeighedHolder.
void RegisterTestTypes()
{
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.RegisterEnum<Shade>("TestShade", {{"Light", 0}, {"Dark", 1}});
    registry.RegisterRecord<Pair>("TestPair").Field("first", &Pair::first).Field("second", &Pair::second);
    registry.RegisterRecord<WholeNumbers>("TestWholeNumbers")
        .Field("tiny", &WholeNumbers::tiny)
        .Field("byte", &WholeNumbers::byte)
        .Field("count", &WholeNumbers::count)
        .Field("wide", &WholeNumbers::wide)
        .Field("wideUnsigned", &WholeNumbers::wideUnsigned);
    registry.RegisterObject<Holder, Object>("TestHolder")
        .Field("count", &Holder::count)
        .Field("ratio", &Holder::ratio)
        .Field("shade", &Holder::shade)
        .Field("pair", &Holder::pair)
        .Field("numbers", &Holder::numbers)
        .Field("other", &Holder::other)
        .Method("Bump", &Holder::Bump)
        .Method("Add", &Holder::Add)
        .Method("Twice", &Holder::Twice);
    registry.RegisterObject<DerivedHolder, Holder>("TestDerivedHolder").Field("label", &DerivedHolder::label);
    // The C++ type of &WeighedHolder::weight is a pointer to a member of Weighing, since that
    // class declares it. The cast turns it into a member pointer of WeighedHolder, which carries
    // the adjustment for the base.
    registry.RegisterObject<WeighedHolder, Holder>("TestWeighedHolder")
        .Field("weight", static_cast<double WeighedHolder::*>(&WeighedHolder::weight))
        .Field("tags", &WeighedHolder::tags)
        .Field("partner", &WeighedHolder::partner)
        .Method("SetWeight", &WeighedHolder::SetWeight)
        .MethodFn<double>("Weight", [](WeighedHolder& self) { return self.weight; })
        .MethodFn<void, int>("AddTwice", [](WeighedHolder& self, int amount) { self.count += 2 * amount; })
        .OnEdit([](WeighedHolder& self) { ++self.edits; });
}

// Writes a reference as the target's bare name, or as JSON null when there is no target, so a test
// can compare it with a string.
class NoWriterReferences : public ContentWriter {
public:
    nlohmann::json WriteReference(const Object* target) override
    {
        return target == nullptr ? nlohmann::json() : nlohmann::json(target->GetName());
    }
};

// Answers null for any object, meaning that it has no copy. A copied reference is then expected to
// keep pointing at the original target.
class NoCopies : public CloneMap {
public:
    std::shared_ptr<Object> CopyOf(const Object*) const override { return nullptr; }
};

// Resolves "$ref" names from a map; enough to read fields outside an asset database.
class MapReader : public ContentReader {
public:
    // The file name given here is the one that ContentError::File() must report.
    MapReader() : ContentReader("test.json") {}
    std::map<std::string, std::shared_ptr<Object>> targets;
    // AfterResolve stores its checks here, and none of these tests runs them.
    std::vector<std::function<void()>> deferred;

    void ReadReference(const nlohmann::json& json, const std::string& expected,
                       std::function<bool(const std::shared_ptr<Object>&)> assign) override
    {
        // A null reference returns before assign is called, so the field keeps the value it had.
        if (json.is_null()) {
            return;
        }
        // Both at() calls throw when the key is missing, and those are library exceptions, not
        // ContentError. A test must fill targets before it reads.
        auto target = targets.at(json.at("$ref").get<std::string>());
        // The callback knows the field's type and returns false when the target does not fit it,
        // which becomes a content error here.
        if (!assign(target)) {
            Fail("not a " + expected);
        }
    }
    void AfterResolve(std::function<void()> check) override { deferred.push_back(std::move(check)); }
};

// Reads a JSON object key by key. The instance pointer is the one for the given type, even when
// the field was declared by a base. The callers pass Holder and DerivedHolder, which have a single
// chain of bases; WeighedHolder is read through ObjectFields instead.
void ReadFields(const TypeInfo& type, Object& object, const nlohmann::json& json, ContentReader& reader)
{
    for (const auto& [key, value] : json.items()) {
        // Adds the key to the reader's JSON path until the end of the iteration, which gives
        // errors the "/count" part of their path.
        ContentReader::Scope scope(reader, key);
        const FieldInfo* field = type.FindField(key);
        // A fatal assertion returns from this function alone, not from the calling test, and it
        // needs a function that returns void.
        ASSERT_NE(field, nullptr) << key;
        field->Read(type.InstanceOf(object), value, reader);
    }
}

class TypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
};

TEST_F(TypeRegistryTest, ReadsEveryKindOfFieldThroughTheLineage)
{
    auto holder = std::make_shared<DerivedHolder>();
    auto target = std::make_shared<Holder>();
    MapReader reader;
    reader.targets["t"] = target;
    const TypeInfo& type = holder->GetTypeInfo();
    ASSERT_EQ(type.Name(), "TestDerivedHolder");
    // The values also exercise conversion: the whole number 2 goes into a float, "Dark" becomes an
    // enum value, and "t" is looked up in targets. All keys but "label" belong to the base,
    // Holder.
    ReadFields(type, *holder,
               nlohmann::json::parse(R"({"count": 3, "ratio": 2, "shade": "Dark", "pair": {"first": 7, "second": "x"},
                                         "numbers": [1, 2], "other": {"$ref": "t"}, "label": "hi"})"),
               reader);
    EXPECT_EQ(holder->count, 3);
    EXPECT_FLOAT_EQ(holder->ratio, 2.0f);
    EXPECT_EQ(holder->shade, Shade::Dark);
    EXPECT_EQ(holder->pair.first, 7);
    EXPECT_EQ(holder->pair.second, "x");
    EXPECT_EQ(holder->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(holder->other.Get(), target.get());
    EXPECT_EQ(holder->label, "hi");
}

TEST_F(TypeRegistryTest, WrongValuesFailWithTheirPath)
{
    struct Case {
        const char* json;
        const char* path;
        const char* fragment;
    };
    // The path must lead to the innermost value at fault, so the second element of numbers gives
    // /numbers/1. A fraction is refused, not cut off: 1.5 does not become 1. The last number,
    // 99999999999, is a whole number but exceeds a 32-bit int's 2147483647.
    const Case cases[] = {
        {R"({"count": "three"})", "/count", "expected a whole number"},
        {R"({"count": 1.5})", "/count", "expected a whole number"},
        {R"({"ratio": true})", "/ratio", "expected a number"},
        {R"({"shade": "Grey"})", "/shade", "is not a value of TestShade"},
        {R"({"shade": 5})", "/shade", "is not a value of TestShade"},
        {R"({"pair": {"third": 1}})", "/pair/third", "unknown field \"third\" of TestPair"},
        {R"({"numbers": [1, "x"]})", "/numbers/1", "expected a whole number"},
        {R"({"count": 99999999999})", "/count", "out of range"},
    };
    for (const Case& c : cases) {
        // A new holder and reader for each case keep a failed read from affecting the next one.
        auto holder = std::make_shared<Holder>();
        MapReader reader;
        try {
            ReadFields(holder->GetTypeInfo(), *holder, nlohmann::json::parse(c.json), reader);
            // Reached when the read did not throw; without it a value wrongly accepted would pass
            // unnoticed.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), "test.json");
            EXPECT_EQ(error.JsonPath(), c.path) << c.json;
            EXPECT_NE(error.Message().find(c.fragment), std::string::npos) << error.what();
        }
    }
}

TEST_F(TypeRegistryTest, WholeNumbersReadUpToTheLimitsOfTheirFieldType)
{
    // WholeNumbers is a record without an Object base, so it has no GetTypeInfo and is looked up
    // by name.
    const TypeInfo& type = *TypeRegistry::Instance().Find("TestWholeNumbers");
    struct Case {
        const char* field;
        // Limits are kept as text because no single integer type holds both -9223372036854775808
        // and 18446744073709551615.
        const char* lowest;
        const char* highest;
        const char* below; // nullptr: the JSON number itself cannot go lower than `lowest`
        const char* above; // nullptr: the JSON number itself cannot go higher than `highest`
    };
    // The number above the limit of "wide" is 9223372036854775808, which the JSON library holds as
    // an unsigned 64-bit value. The reader must compare it before converting, or it would wrap to
    // a negative number.
    const Case cases[] = {
        {"tiny", "-128", "127", "-129", "128"},
        {"byte", "0", "255", "-1", "256"},
        {"count", "0", "4294967295", "-1", "4294967296"},
        {"wide", "-9223372036854775808", "9223372036854775807", nullptr, "9223372036854775808"},
        {"wideUnsigned", "0", "18446744073709551615", "-1", nullptr},
    };
    for (const Case& c : cases) {
        const FieldInfo& field = *type.FindField(c.field);
        for (const char* limit : {c.lowest, c.highest}) {
            WholeNumbers numbers;
            MapReader reader;
            field.Read(&numbers, nlohmann::json::parse(limit), reader);
            NoWriterReferences writer;
            // Writing the value back must give the same text. This also shows that the 8-bit
            // fields are written as numbers and not as characters.
            EXPECT_EQ(field.Write(&numbers, writer).dump(), limit) << c.field;
        }
        for (const char* outside : {c.below, c.above}) {
            if (outside == nullptr) {
                continue;
            }
            WholeNumbers numbers;
            MapReader reader;
            try {
                field.Read(&numbers, nlohmann::json::parse(outside), reader);
                ADD_FAILURE() << c.field << " took " << outside;
            } catch (const ContentError& error) {
                // The whole message is compared, for example "the number 128 is out of range (-128
                // to 127)" for tiny.
                EXPECT_EQ(error.Message(), std::string("the number ") + outside + " is out of range (" + c.lowest +
                                               " to " + c.highest + ")");
            }
        }
    }
}

TEST_F(TypeRegistryTest, MadeObjectsAreSharedOwnersOfThemselves)
{
    const TypeInfo& type = *TypeRegistry::Instance().Find("TestWeighedHolder");
    std::shared_ptr<Object> made = type.Create();
    ASSERT_NE(dynamic_cast<WeighedHolder*>(made.get()), nullptr);
    // The weak pointer is set only if a shared_ptr that knows the class took ownership. Otherwise
    // lock() returns null and the comparison fails.
    EXPECT_EQ(made->weak_from_this().lock(), made);
    Ref<Holder> reference(dynamic_cast<Holder*>(made.get()));
    EXPECT_EQ(reference.Get(), dynamic_cast<Holder*>(made.get()));
    // This was the last strong owner, so the object dies here. The reference must not have kept it
    // alive and must now report none.
    made.reset();
    EXPECT_TRUE(reference.IsNone());
}

TEST_F(TypeRegistryTest, MethodsAreCalledByNameWithConvertedArguments)
{
    auto holder = std::make_shared<DerivedHolder>();
    const TypeInfo& type = holder->GetTypeInfo();
    void* instance = type.InstanceOf(*holder);
    type.FindMethod("Bump")->Invoke(instance);
    // The argument is a double and the parameter an int, so Invoke has to convert it. Starting at
    // 0, count becomes 4 and Twice returns 8.
    type.FindMethod("Add")->Invoke(instance, Value::Of(4.0));
    Value twice = type.FindMethod("Twice")->Invoke(instance);
    EXPECT_EQ(holder->calls, 1);
    EXPECT_EQ(holder->count, 4);
    ASSERT_NE(twice.TryGet<int>(), nullptr);
    EXPECT_EQ(*twice.TryGet<int>(), 8);
    // Text has no conversion to int, so the call is refused with an exception; an unknown method
    // name gives null instead.
    EXPECT_THROW(type.FindMethod("Add")->Invoke(instance, Value::Of(std::string("x"))), std::invalid_argument);
    EXPECT_EQ(type.FindMethod("Missing"), nullptr);
}

TEST_F(TypeRegistryTest, UnregisteredClassesUseTheirClosestRegisteredBase)
{
    Unregistered object;
    EXPECT_EQ(object.GetTypeInfo().Name(), "TestDerivedHolder");
    EXPECT_TRUE(object.GetTypeInfo().IsA(*TypeRegistry::Instance().Find("TestHolder")));
    // IsA runs from derived to base only: a TestHolder is not a TestDerivedHolder.
    EXPECT_FALSE(TypeRegistry::Instance().Find("TestHolder")->IsA(object.GetTypeInfo()));
}

TEST_F(TypeRegistryTest, FieldsAreReadAndSetByName)
{
    auto holder = std::make_shared<Holder>();
    holder->count = 5;
    const FieldInfo* field = holder->GetTypeInfo().FindField("count");
    Value value = field->Get(holder->GetTypeInfo().InstanceOf(*holder));
    EXPECT_EQ(*value.TryGet<int>(), 5);
    // Set converts as Invoke does, here from long long to int, but reports a value of the wrong
    // kind by returning false where Invoke throws.
    EXPECT_TRUE(field->Set(holder->GetTypeInfo().InstanceOf(*holder), Value::Of(9LL)));
    EXPECT_EQ(holder->count, 9);
    EXPECT_FALSE(field->Set(holder->GetTypeInfo().InstanceOf(*holder), Value::Of(std::string("no"))));
}

TEST_F(TypeRegistryTest, MembersBehindAnotherBaseAreReachedWhereTheyLive)
{
    auto holder = std::make_shared<WeighedHolder>();
    auto partner = std::make_shared<Holder>();
    partner->SetName("Partner");
    MapReader reader;
    reader.targets["p"] = partner;
    ObjectFields::Read(*holder,
                       nlohmann::json::parse(R"({"count": 2, "weight": 2.5, "tags": ["a", "b"], "partner": {"$ref": "p"}})"),
                       reader);
    EXPECT_EQ(holder->count, 2);
    EXPECT_DOUBLE_EQ(holder->weight, 2.5);
    EXPECT_EQ(holder->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(holder->partner.Get(), partner.get());

    const TypeInfo& type = holder->GetTypeInfo();
    ASSERT_EQ(type.Name(), "TestWeighedHolder");
    void* instance = type.InstanceOf(*holder);
    // Comparing addresses proves that the offset is right, which equal values alone would not.
    EXPECT_EQ(type.FindField("weight")->Address(instance), &holder->weight);
    EXPECT_EQ(type.FindField("tags")->Address(instance), &holder->tags);
    // The field count belongs to Holder, so it needs a pointer to the Holder part. Owner() names
    // the declaring type, and its InstanceOf gives that pointer; using instance here would start
    // at Weighing.
    EXPECT_EQ(type.FindField("count")->Address(type.FindField("count")->Owner().InstanceOf(*holder)), &holder->count);
    EXPECT_EQ(*type.FindField("tags")->Get(instance).TryGet<std::vector<std::string>>(), holder->tags);

    NoWriterReferences writer;
    const nlohmann::json written = ObjectFields::Write(*holder, writer);
    EXPECT_EQ(written.at("weight"), 2.5);
    EXPECT_EQ(written.at("tags"), nlohmann::json::parse(R"(["a", "b"])"));
    EXPECT_EQ(written.at("partner"), "Partner");
    EXPECT_EQ(written.at("count"), 2);

    WeighedHolder copy;
    ObjectFields::Copy(*holder, copy, NoCopies());
    EXPECT_DOUBLE_EQ(copy.weight, 2.5);
    EXPECT_EQ(copy.tags, holder->tags);
    // NoCopies offers no copy of the partner, so the copy refers to the same partner as the
    // original.
    EXPECT_EQ(copy.partner.Get(), partner.get());
    EXPECT_EQ(copy.count, 2);

    type.FindMethod("SetWeight")->Invoke(instance, Value::Of(4));
    EXPECT_DOUBLE_EQ(holder->weight, 4.0);
    EXPECT_DOUBLE_EQ(*type.FindMethod("Weight")->Invoke(instance).TryGet<double>(), 4.0);
    // The count was read as 2, and adding twice 3 makes it 8.
    type.FindMethod("AddTwice")->Invoke(instance, Value::Of(3));
    EXPECT_EQ(holder->count, 8);
    // An empty Value cannot stand in for the int parameter.
    EXPECT_THROW(type.FindMethod("AddTwice")->Invoke(instance, Value()), std::invalid_argument);
    // Add is declared by Holder, so it takes the owner's instance pointer, as the field count does
    // above. It brings the count from 8 to 9.
    type.FindMethod("Add")->Invoke(type.FindMethod("Add")->Owner().InstanceOf(*holder), Value::Of(1));
    EXPECT_EQ(holder->count, 9);
    // RunOnEdit takes the object and not an instance pointer. One edit afterwards shows that the
    // reads and method calls before it did not run the hook.
    type.RunOnEdit(*holder);
    EXPECT_EQ(holder->edits, 1);
}

} // namespace
} // namespace Tarnwick::Engine
