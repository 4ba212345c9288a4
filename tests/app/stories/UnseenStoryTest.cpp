/*
 * Checks that the ripple effect holds its pause while the session is locked, the display is off,
 * or a foreign window covers the whole 1024x768 region, and that it releases the pause when the
 * user comes back, with the effect still running.
 */
#include "StoryFixture.h"

#include "platform/Messages.h"

using namespace orvo;

namespace {

using UnseenStory = orvo::stories::Story;

struct Away {
    const char* name;
    void (*leave)(sim::SimPort&);
    void (*comeBack)(sim::SimPort&);
};

TEST_F(UnseenStory, TheWaterWaitsWhileTheUserIsAwayOrSomethingCoversIt) {
    // Static so that the capture-free lambdas, which convert to plain function pointers, can share
    // the covering window's handle.
    static WindowHandle cover = 0;
    const Away ways[] = {
        {"locked", [](sim::SimPort& s) { s.changeSession(msg::SessionLock); },
         [](sim::SimPort& s) { s.changeSession(msg::SessionUnlock); }},
        {"display off", [](sim::SimPort& s) { s.setDisplayOn(false); },
         [](sim::SimPort& s) { s.setDisplayOn(true); }},
        {"a window maximised over the region",
         [](sim::SimPort& s) {
             cover = s.addForeignWindow("Notepad", "notes", {0, 0, 1024, 768});
         },
         [](sim::SimPort& s) { s.window(cover)->minimized = true; }},
    };
    start();
    ASSERT_TRUE(effectRunning());
    for (const Away& way : ways) {
        SCOPED_TRACE(way.name);
        way.leave(sim);
        sim.advance(300); // the window's look at what covers the region comes a few times a second
        EXPECT_TRUE(form->Effect().Shared.Pause.held());
        way.comeBack(sim);
        sim.advance(300);
        EXPECT_FALSE(form->Effect().Shared.Pause.held());
        EXPECT_TRUE(effectRunning());
    }
}

} // namespace
