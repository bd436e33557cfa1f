/*
 * Runs WebAudioOutput under node against a fake browser page kept on globalThis, so that gestures,
 * context state changes and audio blocks happen exactly when a test asks for them. Install puts up
 * the page, the output registers its listeners on `window`, and a fired gesture leads it to create
 * a context, which the page records. The other helpers read that record or pull a block through
 * the script processor. For listeners to be added and taken away again, the page has to exist
 * before the output is constructed and last until it is destroyed.
 */
#include "engine/web/WebAudioOutput.h"

#include "engine/audio/AudioClip.h"

#include <emscripten/emscripten.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// A page for node, which has none: `window` with event listeners the test fires by hand and,
// unless left out, a Web Audio context class that records how it is used. Its contexts run at
// 48 kHz whatever they are asked for, as a phone's may.
EM_JS(void, tarnwick_fake_page_install, (int withAudio), {
    const page = {listeners : new Map(), contexts : []};
    globalThis.tarnwickFakePage = page;
    globalThis.window = {
        addEventListener : (type, listener) => {
            if (!page.listeners.has(type)) {
                page.listeners.set(type, []);
            }
            page.listeners.get(type).push(listener);
        },
        removeEventListener : (type, listener) => {
            const list = page.listeners.get(type) || [];
            const index = list.indexOf(listener);
            if (index >= 0) {
                list.splice(index, 1);
            }
        },
    };
    if (!withAudio) {
        // The window and its listeners stay usable here; only the AudioContext class is left out,
        // as in a browser without Web Audio.
        return;
    }
    globalThis.window.AudioContext = class {
        constructor(options) {
            this.options = options;
            this.sampleRate = 48000;
            this.state = "running";
            this.destination = {name : "speakers"};
            this.resumes = 0;
            this.closed = false;
            this.onstatechange = null;
            this.processor = null;
            // Recording each context lets the tests count them and still inspect the first one
            // after the output has gone.
            page.contexts.push(this);
        }
        createScriptProcessor(frames, inputs, outputs) {
            this.processor = {
                frames : frames, inputs : inputs, outputs : outputs, target : null, onaudioprocess : null,
                connect(target) { this.target = target; },
                disconnect() { this.target = null; },
            };
            return this.processor;
        }
        // The state is stored before the handler runs, so a handler that reads `state` sees the
        // new value.
        setState(state) {
            this.state = state;
            if (this.onstatechange) {
                this.onstatechange();
            }
        }
        // The state changes within the call, not when the promise settles, so a test can check the
        // result without giving the event loop a turn.
        resume() {
            this.resumes += 1;
            this.setState("running");
            return Promise.resolve();
        }
        close() {
            this.closed = true;
            this.state = "closed";
            return Promise.resolve();
        }
    };
});

EM_JS(void, tarnwick_fake_page_remove, (), {
    delete globalThis.window;
    delete globalThis.tarnwickFakePage;
});

// Fires a page event of `type` at every listener of it.
EM_JS(void, tarnwick_fake_page_fire, (const char* type), {
    const list = globalThis.tarnwickFakePage.listeners.get(UTF8ToString(type)) || [];
    for (const listener of list.slice()) {
        // The loop walks a copy of the list, because a listener that removes itself while it runs
        // would otherwise make the next one be skipped.
        listener({type : UTF8ToString(type)});
    }
});

EM_JS(int, tarnwick_fake_page_listeners, (), {
    let count = 0;
    for (const list of globalThis.tarnwickFakePage.listeners.values()) {
        count += list.length;
    }
    return count;
});

EM_JS(int, tarnwick_fake_page_contexts, (), { return globalThis.tarnwickFakePage.contexts.length; });

// A description of the first context: "asked 44100, processor 2048/0/2 connected, resumed 0, open".
EM_JS(void, tarnwick_fake_page_context, (char* buffer, int size), {
    const context = globalThis.tarnwickFakePage.contexts[0];
    const processor = context.processor;
    const text = "asked " + (context.options ? context.options.sampleRate : "nothing") + ", processor " + processor.frames +
                 "/" + processor.inputs + "/" + processor.outputs + (processor.target === context.destination ? " connected" : " loose") +
                 ", resumed " + context.resumes + (context.closed ? ", closed" : ", open");
    stringToUTF8(text, buffer, size);
});

// Goes through setState so that the output's onstatechange handler runs before this returns.
EM_JS(void, tarnwick_fake_page_set_state, (const char* state), {
    globalThis.tarnwickFakePage.contexts[0].setState(UTF8ToString(state));
});

// Runs the context's script processor for one block, as the browser would, and returns the
// loudest sample it wrote on either channel (-1 when there is no processor to run).
EM_JS(double, tarnwick_fake_page_pull, (int frames), {
    const processor = globalThis.tarnwickFakePage.contexts[0].processor;
    if (!processor || !processor.onaudioprocess) {
        // Loudness is an absolute value and so at least 0, which keeps -1 distinct from a block of
        // silence.
        return -1;
    }
    const channels = [ new Float32Array(frames), new Float32Array(frames) ];
    processor.onaudioprocess({outputBuffer : {length : frames, getChannelData : (index) => channels[index]}});
    let loudest = 0;
    for (const channel of channels) {
        for (const sample of channel) {
            loudest = Math.max(loudest, Math.abs(sample));
        }
    }
    return loudest;
});

std::string ContextDescription()
{
    char text[256] = {};
    tarnwick_fake_page_context(text, sizeof text);
    return text;
}

std::shared_ptr<AudioClip> Tone()
{
    auto clip = std::make_shared<AudioClip>();
    clip->SetName("Tone");
    // 4800 samples outlast one block of 2048 frames, so a pulled block is filled with tone. Each
    // sample is 16384, and 16384 / 32768 = 0.5 is the peak the tests expect.
    clip->SetBuffer(AudioBuffer(48000, 1, std::vector<std::int16_t>(4800, 16384)));
    return clip;
}

class WebAudioOutputTest : public ::testing::Test {
protected:
    void Install(bool withAudio = true) { tarnwick_fake_page_install(withAudio ? 1 : 0); }
    // Runs after the locals of the test body are destroyed, so an output can still take its
    // listeners off `window`. Deleting the globals a second time, after a test has removed the
    // page itself, does nothing.
    ~WebAudioOutputTest() override { tarnwick_fake_page_remove(); }

    std::shared_ptr<AudioClip> tone = Tone();
};

TEST_F(WebAudioOutputTest, NothingPlaysBeforeTheFirstGestureAndNothingAskedEarlierBurstsOutAfter)
{
    Install();
    WebAudioOutput output;
    EXPECT_EQ(tarnwick_fake_page_contexts(), 0);
    EXPECT_FALSE(output.IsReady());
    EXPECT_EQ(output.Play(*tone), AudioPlayResult::NotReady);
    // No voice is waiting in the mixer either, so the refused call was dropped and not queued.
    EXPECT_EQ(output.Mixer().ActiveVoices(), 0);

    tarnwick_fake_page_fire("touchend");
    // Asserted, not just expected, because the description below reads the first context and needs
    // one to exist.
    ASSERT_EQ(tarnwick_fake_page_contexts(), 1);
    EXPECT_TRUE(output.IsReady());
    EXPECT_EQ(ContextDescription(), "asked 44100, processor 2048/0/2 connected, resumed 0, open");
    // The output asked for 44100 but the context runs at 48000; the mixer has to follow the
    // context's actual rate, or sounds would play at the wrong speed and pitch.
    EXPECT_EQ(output.Mixer().SampleRate(), 48000);
    EXPECT_EQ(tarnwick_fake_page_pull(WebAudioOutput::blockFrames), 0.0); // the early play stayed silent

    EXPECT_EQ(output.Play(*tone), AudioPlayResult::Started);
    EXPECT_DOUBLE_EQ(tarnwick_fake_page_pull(WebAudioOutput::blockFrames), 0.5);

    tarnwick_fake_page_fire("mousedown"); // later gestures make no second context
    EXPECT_EQ(tarnwick_fake_page_contexts(), 1);
}

TEST_F(WebAudioOutputTest, OnlyGesturesABrowserLetsStartSoundCreateTheContext)
{
    struct Case {
        const char* event;
        bool starts;
    };
    const std::vector<Case> cases = {
        {"touchend", true},    {"pointerup", true},   {"pointerdown", true}, {"mousedown", true},
        {"keydown", true},     {"touchstart", false}, {"touchmove", false},  {"pointermove", false},
        {"mousemove", false},  {"wheel", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.event);
        // Each round gets a page of its own, so neither listeners nor contexts carry over from the
        // event before.
        Install();
        {
            WebAudioOutput output;
            tarnwick_fake_page_fire(test.event);
            EXPECT_EQ(output.IsReady(), test.starts);
            EXPECT_EQ(tarnwick_fake_page_contexts(), test.starts ? 1 : 0);
        }
        // The inner scope has already destroyed the output, which needed the page to remove its
        // listeners.
        tarnwick_fake_page_remove();
    }
}

TEST_F(WebAudioOutputTest, ASuspendedContextStopsTheSoundUntilTheNextGestureResumesIt)
{
    Install();
    WebAudioOutput output;
    tarnwick_fake_page_fire("pointerup");
    // A voice must really be playing here, or finding none after the suspension would prove
    // nothing.
    ASSERT_EQ(output.Play(*tone), AudioPlayResult::Started);

    tarnwick_fake_page_set_state("suspended");
    EXPECT_FALSE(output.IsReady());
    // The voices are dropped, not paused, so the old sound does not carry on in the middle once
    // the context runs again.
    EXPECT_EQ(output.Mixer().ActiveVoices(), 0);
    EXPECT_EQ(output.Play(*tone), AudioPlayResult::NotReady);

    tarnwick_fake_page_fire("touchend");
    EXPECT_TRUE(output.IsReady());
    // The first context is the one resumed, shown by its count going from 0 to 1.
    EXPECT_EQ(ContextDescription(), "asked 44100, processor 2048/0/2 connected, resumed 1, open");
    EXPECT_EQ(output.Play(*tone), AudioPlayResult::Started);
}

TEST_F(WebAudioOutputTest, GoingAwayStopsListeningAndClosesTheContext)
{
    Install();
    {
        WebAudioOutput output;
        EXPECT_GT(tarnwick_fake_page_listeners(), 0);
        tarnwick_fake_page_fire("keydown");
    }
    // The count is summed over all event types, so one listener left behind for any of them would
    // show.
    EXPECT_EQ(tarnwick_fake_page_listeners(), 0);
    EXPECT_EQ(ContextDescription(), "asked 44100, processor 2048/0/2 loose, resumed 0, closed");
    // The fake context still holds its processor, as the description above shows, so -1 means that
    // the output cleared onaudioprocess. A late block can then no longer call into the destroyed
    // object.
    EXPECT_EQ(tarnwick_fake_page_pull(16), -1.0);
}

TEST_F(WebAudioOutputTest, APageWithoutWebAudioOrNoPageAtAllStaysSilent)
{
    Install(false);
    {
        WebAudioOutput output;
        tarnwick_fake_page_fire("touchend");
        EXPECT_FALSE(output.IsReady());
        EXPECT_EQ(output.Play(*tone), AudioPlayResult::NotReady);
    }
    tarnwick_fake_page_remove();

    WebAudioOutput alone; // node itself: no window to listen on
    EXPECT_FALSE(alone.IsReady());
    EXPECT_EQ(alone.Play(*tone), AudioPlayResult::NotReady);
    // Four frames of two channels make the eight samples checked below; rendering has to work even
    // though no context was ever created.
    const float* block = alone.Render(4);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(block[i], 0.0f);
    }
}

} // namespace
} // namespace Tarnwick::Engine
