/*
 * Checks how the language and vibration calls behave with a browser's navigator, with one that
 * cannot vibrate and with none at all. A scoped C++ object swaps a JavaScript fake into the global
 * scope and puts the former one back when it ends. Recorded calls come back to C++ as one string,
 * by asking for its length and then copying it.
 */
#include "engine/web/BrowserNavigator.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace Tarnwick::Engine {
namespace {

// Node has no navigator: the tests put a fake one where the browser's would be, which records
// its vibrate calls as text ("[10,60,30]"), and take it away again. Without a language there is
// no navigator at all.
EM_JS(void, tarnwick_fake_navigator_install, (const char* language, int canVibrate), {
    const fake = language ? {language : UTF8ToString(language), calls : []} : undefined;
    if (fake && canVibrate) {
        // The function is added only on request, since code that looks for vibration support tests
        // whether it exists. JSON.stringify also shows the argument's kind: a plain array prints
        // as a list, a typed array as an object.
        fake.vibrate = (pattern) => {
            fake.calls.push(JSON.stringify(pattern));
            return true;
        };
    }
    globalThis.tarnwickSavedNavigator = Object.getOwnPropertyDescriptor(globalThis, "navigator");
    Object.defineProperty(globalThis, "navigator", {value : fake, configurable : true, writable : true});
});

// The fake was defined as configurable, which is what allows the delete. The saved descriptor is
// undefined if there was no navigator before, and then nothing is put back.
EM_JS(void, tarnwick_fake_navigator_remove, (), {
    delete globalThis.navigator;
    if (globalThis.tarnwickSavedNavigator) {
        Object.defineProperty(globalThis, "navigator", globalThis.tarnwickSavedNavigator);
    }
    delete globalThis.tarnwickSavedNavigator;
});

// Counts UTF-8 bytes without the terminating zero, so the copy needs a buffer one byte larger.
EM_JS(int, tarnwick_fake_navigator_calls_length, (), {
    return lengthBytesUTF8(globalThis.navigator.calls.join(" "));
});

EM_JS(void, tarnwick_fake_navigator_calls_copy, (char* buffer, int size), {
    stringToUTF8(globalThis.navigator.calls.join(" "), buffer, size);
});

// Only one may live at a time: there is a single slot for the saved navigator, and a nested fake
// would overwrite it.
class FakeNavigator {
public:
    FakeNavigator(const char* language, bool canVibrate) { tarnwick_fake_navigator_install(language, canVibrate ? 1 : 0); }
    ~FakeNavigator() { tarnwick_fake_navigator_remove(); }
    FakeNavigator(const FakeNavigator&) = delete;
    FakeNavigator& operator=(const FakeNavigator&) = delete;

    // Needs a navigator in place, so it cannot be used with a fake made from a null language.
    static std::string Calls()
    {
        const int length = tarnwick_fake_navigator_calls_length();
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        tarnwick_fake_navigator_calls_copy(text.data(), length + 1);
        // Cuts off the terminating zero that stringToUTF8 wrote, which would otherwise count as
        // part of the string.
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
};

TEST(BrowserNavigatorTest, TheBrowsersLanguageTagGivesItsLanguage)
{
    struct Case {
        const char* tag;
        const char* language;
    };
    const Case cases[] = {{"de-AT", "de"}, {"en", "en"}, {"zh-Hant-TW", "zh"}, {"", ""}};
    for (const Case& c : cases) {
        // Made anew in each pass, so the former navigator is back before the next tag is
        // installed.
        FakeNavigator navigator(c.tag, true);
        EXPECT_EQ(BrowserNavigator::Language(), c.language) << "navigator.language \"" << c.tag << "\"";
    }
}

TEST(BrowserNavigatorTest, PatternsReachTheVibrateCallWhereThereIsOne)
{
    const std::array<int, 3> pattern{15, 60, 30};
    {
        FakeNavigator navigator("en", true);
        EXPECT_TRUE(BrowserNavigator::Vibrate(pattern));
        // An empty pattern is refused before it reaches the browser, so the record below holds
        // just the first call.
        EXPECT_FALSE(BrowserNavigator::Vibrate({}));
        EXPECT_EQ(FakeNavigator::Calls(), "[15,60,30]");
    }
    // The block above has ended, so its fake is gone before this one is installed.
    FakeNavigator withoutVibration("en", false);
    EXPECT_FALSE(BrowserNavigator::Vibrate(pattern));
}

TEST(BrowserNavigatorTest, WithoutANavigatorThereIsNoLanguageAndNoVibration)
{
    FakeNavigator none(nullptr, false);
    EXPECT_EQ(BrowserNavigator::Language(), "");
    EXPECT_FALSE(BrowserNavigator::Vibrate(std::array<int, 1>{10}));
}

} // namespace
} // namespace Tarnwick::Engine
