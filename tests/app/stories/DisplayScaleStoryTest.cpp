// The display's scale changes while the program runs (another scale chosen, the window dragged onto
// another monitor): the settings window looks as it would had the program started at the new scale, keeps
// its corner where the system suggests, and nothing else changes.
#include "StoryFixture.h"

#include <map>
#include <vector>

using namespace orvo;

namespace {

// What the user sees of the settings window.
struct Look {
    Rect bounds;
    std::vector<Rect> region;
    Bitmap picture;
};

class DisplayScaleStory : public orvo::stories::Story {
protected:
    // The page and an edit not saved yet, both of which a scale change must leave alone.
    static constexpr int kPage = 2;
    static constexpr int kFrequency = 77;
    void arrange() {
        form->ShowPage(kPage);
        form->skTrackBar_Frequency->setPosition(kFrequency);
        app->processMessages();
    }
    Look look() {
        form->update();
        const sim::SimWindow* w = sim.window(form->handle());
        return {w->bounds, w->region, form->backBuffer()};
    }
    // The window of a program started at `dpi`.
    Look freshLook(int dpi) {
        sim.setDisplayDpi(dpi);
        start();
        arrange();
        Look fresh = look();
        closeWindow();
        return fresh;
    }
};

struct Change {
    const char* name;
    int startDpi;
    std::vector<int> changes;
    bool inTray = false; // the change comes while the window is hidden in the tray
};

TEST_F(DisplayScaleStory, AfterAScaleChangeTheWindowLooksAsIfStartedAtTheNewScale) {
    const Change cases[] = {
        {"100 % to 150 %", 96, {144}},     {"100 % to 125 %", 96, {120}},    {"150 % to 100 %", 144, {96}},
        {"there and back", 96, {144, 96}}, {"in the tray", 96, {144}, true},
    };
    std::map<int, Look> fresh;
    for (int dpi : {96, 120, 144}) fresh[dpi] = freshLook(dpi);
    ASSERT_EQ(fresh[144].picture.width(), 1019) << "one and a half times the layout's 679";
    ASSERT_EQ(fresh[144].picture.height(), 597);

    for (const Change& c : cases) {
        SCOPED_TRACE(c.name);
        sim.setDisplayDpi(c.startDpi);
        start();
        arrange();
        for (int dpi : c.changes) {
            SCOPED_TRACE(dpi);
            if (c.inTray) {
                clickMinimise();
                // The pointer is off the hidden window, so the minimise button shows no hover.
                sim.sendMessage(form->handle(), msg::MouseLeave, 0, 0);
            }
            const Rect before = sim.window(form->handle())->bounds;
            sim.changeDisplayDpi(dpi);
            app->processMessages();
            EXPECT_EQ(
                sim.window(form->handle())->bounds,
                rectOfSize(before.left, before.top, fresh[dpi].bounds.width(), fresh[dpi].bounds.height()))
                << "the rectangle the system suggests";
            if (c.inTray) {
                sim.sendMessage(form->TrayIcon->handle(), TTrayIcon::kCallbackMessage, 0, msg::LButtonUp);
                arrange(); // the restore reloads the stored settings
            }
            const Look now = look();
            EXPECT_EQ(form->deviceScale().dpi, dpi);
            EXPECT_EQ(now.region, fresh[dpi].region);
            EXPECT_TRUE(now.picture.samePixels(fresh[dpi].picture));
            EXPECT_TRUE(form->Panel_Ripple->visible());
            EXPECT_EQ(form->skTrackBar_Frequency->position(), kFrequency);
            EXPECT_TRUE(effectRunning());
        }
        closeWindow();
    }
}

} // namespace
