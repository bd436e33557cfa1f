/*
 * Checks how a MemberInfoSet, a member kind plus a name, reaches into an object through its
 * registered reflection data. GetText and GetValue read the field or call the method, whereas
 * GetReturnType reports the type without calling anything. The fixture loads one
 * TestConditionSource with fields of several value types, and the tests reach them by name. A name
 * that is not registered under the wanted kind throws std::invalid_argument, while a null object
 * gives an empty text. The equality test at the end needs no asset.
 */
#include "framework/conditions/MemberInfoSet.h"

#include "ConditionSceneTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>

namespace Tarnwick::Framework::ConditionTests {
namespace {

MemberInfoSet Member(MemberType type, std::string name)
{
    MemberInfoSet set;
    set.memberType = type;
    set.memberName = std::move(name);
    return set;
}

class MemberInfoSetTest : public ConditionSceneTest {
public:
    void SetUp() override
    {
        ConditionSceneTest::SetUp();
        Write("values/Source.json", R"({"$type": "TestConditionSource", "count": 12, "ratio": 0.1, "precise": -2.5,
                                        "big": -40000000000, "ready": true, "title": "Twelve",
                                        "other": {"$ref": "values/Other.json"}})");
        Write("values/Other.json", R"({"$type": "TestIntValue"})");
        // Loaded only after both files are written, since Source refers to Other.
        source = Asset<TestConditionSource>("values/Source.json");
    }

    Engine::Ref<TestConditionSource> source;
};

TEST_F(MemberInfoSetTest, ReadsAFieldOrCallsAMethodByNameAndGivesItsText)
{
    struct Case {
        MemberType type;
        const char* name;
        const char* text;
        std::type_index returnType;
    };
    // The float 0.1 must show as 0.1, without the extra digits it would get if it were widened to
    // double and printed in full. The value of big lies below the int minimum of -2147483648, so a
    // narrowed read would give a different text. An asset reference shows the asset's name, here
    // "Other".
    const Case cases[] = {
        {MemberType::FIELD, "count", "12", typeid(int)},
        {MemberType::FIELD, "ratio", "0.1", typeid(float)},
        {MemberType::FIELD, "precise", "-2.5", typeid(double)},
        {MemberType::FIELD, "big", "-40000000000", typeid(std::int64_t)},
        {MemberType::FIELD, "ready", "true", typeid(bool)},
        {MemberType::FIELD, "title", "Twelve", typeid(std::string)},
        {MemberType::FIELD, "other", "Other", typeid(Engine::Ref<Engine::AssetObject>)},
        {MemberType::PROPERTY, "Count", "12", typeid(int)},
        {MemberType::METHOD, "IsReady", "true", typeid(bool)},
        // A method returning nothing is called and shows nothing.
        {MemberType::METHOD, "Touch", "", typeid(void)},
        // Members of a base type count: the asset's registered name.
        {MemberType::PROPERTY, "GetName", "Source", typeid(std::string)},
        // A kind outside the enumeration reads the empty text.
        {static_cast<MemberType>(7), "count", "", typeid(void)},
    };
    for (const Case& test : cases) {
        const MemberInfoSet member = Member(test.type, test.name);
        EXPECT_EQ(member.GetText(source.Get()), test.text) << test.name;
        EXPECT_EQ(member.GetReturnType(*source), test.returnType) << test.name;
    }
    // Touch is recorded once although both GetText and GetReturnType were used on it, so asking
    // for the type does not call the method.
    EXPECT_EQ(Calls(), Strings{"touched"});
}

TEST_F(MemberInfoSetTest, TheTextOfAMissingObjectIsEmpty)
{
    EXPECT_EQ(Member(MemberType::FIELD, "count").GetText(nullptr), "");
    // The null object is dealt with before the name is looked up, so even an unknown name gives an
    // empty text instead of an error.
    EXPECT_EQ(Member(MemberType::FIELD, "no such field").GetText(nullptr), "");
}

TEST_F(MemberInfoSetTest, OnlyRegisteredMembersOfTheRightKindCanBeReached)
{
    struct Case {
        MemberType type;
        const char* name;
        const char* message;
    };
    // Names are case-sensitive and each kind is searched apart: count is a field and Count a
    // method, so neither is found as the other.
    const Case cases[] = {
        // A public C++ member the type does not register.
        {MemberType::FIELD, "hidden", "no registered field"},
        {MemberType::FIELD, "Count", "no registered field"},
        {MemberType::METHOD, "count", "no registered method \"count\" without a parameter"},
        {MemberType::METHOD, "IsAbove", "no registered method \"IsAbove\" without a parameter"},
        // A property gives a value; a method returning nothing is no property.
        {MemberType::PROPERTY, "Touch", "that returns a value"},
    };
    for (const Case& test : cases) {
        const MemberInfoSet member = Member(test.type, test.name);
        // Both ways in have to refuse the member with the same message, GetValue in the first
        // round and GetReturnType in the second.
        for (int use = 0; use < 2; ++use) {
            try {
                if (use == 0) {
                    member.GetValue(*source);
                } else {
                    member.GetReturnType(*source);
                }
                ADD_FAILURE() << test.name << ": no error";
            } catch (const std::invalid_argument& error) {
                const std::string what = error.what();
                EXPECT_NE(what.find(test.message), std::string::npos) << test.name << ": " << what;
                // The error has to name the type that was searched as well as the member.
                EXPECT_NE(what.find("TestConditionSource"), std::string::npos) << test.name << ": " << what;
            }
        }
    }
    // Touch would have recorded a call, so an empty list shows that it was refused as a property
    // before it was invoked.
    EXPECT_TRUE(Calls().empty());
}

// The kind plays no part in equality, so it must stay out of the hash as well: equal sets with
// different hashes would break lookups in a hash container.
TEST(MemberInfoSetEqualityTest, SetsCompareByMemberNameAlone)
{
    const MemberInfoSet field = Member(MemberType::FIELD, "count");
    const MemberInfoSet property = Member(MemberType::PROPERTY, "count");
    const MemberInfoSet other = Member(MemberType::FIELD, "Count");
    EXPECT_TRUE(field.Equals(property));
    EXPECT_TRUE(field == property);
    EXPECT_EQ(field.GetHashCode(), property.GetHashCode());
    EXPECT_FALSE(field.Equals(other));
    EXPECT_TRUE(field != other);
    EXPECT_TRUE(field == "count");
    EXPECT_TRUE(field != "Count");
    EXPECT_TRUE(field.Equals(std::string("count")));
    const char* missing = nullptr;
    try {
        field.Equals(missing);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        // A null name is refused instead of being compared as an empty one, and the message is
        // exactly the word "other".
        EXPECT_STREQ(error.what(), "other");
    }
}

} // namespace
} // namespace Tarnwick::Framework::ConditionTests
