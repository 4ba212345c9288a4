/*
 * Drives the tray icon through its callback message and the show message another instance posts,
 * checking visibility, foreground, the ripple timer and the render thread. Restoring reloads the
 * option file, so edits made on the page but never saved are dropped. A double click, the tray
 * menu, and a restarted shell that recreates the icon and the wallpaper layer are covered too.
 */
#include "StoryFixture.h"

#include "effect/RippleMessages.h"

using namespace orvo;

namespace {

using TrayStory = orvo::stories::Story;

void leftClickTrayIcon(sim::SimPort& sim, TMainForm* form) {
    sim.sendMessage(form->TrayIcon->handle(), TTrayIcon::kCallbackMessage, 0, msg::LButtonUp);
}
void showWindowMessage(sim::SimPort& sim, TMainForm* form) {
    sim.postMessage(form->handle(), WM_RIPPLE_SHOWWINDOW, 0, 0);
}

// One way to bring the window back, and whether the window is minimised before it.
struct Restore {
    const char* name;
    void (*restore)(sim::SimPort&, TMainForm*);
    bool minimiseFirst;
};

TEST_F(TrayStory, RestoringFromTheTrayDropsUnsavedEdits) {
    const Restore ways[] = {
        {"tray icon click", leftClickTrayIcon, true},
        {"another instance", showWindowMessage, true},
        {"another instance while shown", showWindowMessage, false},
    };
    // This window takes the foreground before each restore, so the test can see the restore bring
    // the form forward.
    const WindowHandle other = sim.addForeignWindow("Notepad", "notes", {0, 0, 300, 200});
    for (const Restore& way : ways) {
        SCOPED_TRACE(way.name);
        sim.putFile(stories::kOptionFile,
                    "[Duzada]\r\nFrequency=30\r\n[Screen]\r\nLeft=600\r\nRight=500\r\n");
        start();
        // Unsaved edits that the restore must undo.
        form->skTrackBar_Frequency->setPosition(77);
        form->skSpinEdit_Right->setValue(1000);
        if (way.minimiseFirst) {
            clickMinimise();
            EXPECT_FALSE(sim.isWindowVisible(form->handle()));
            EXPECT_FALSE(form->Timer_Ripple->enabled());
        }
        sim.advance(1000);
        sim.setForeground(other);

        way.restore(sim, form);
        app->processMessages();
        EXPECT_TRUE(sim.isWindowVisible(form->handle()));
        EXPECT_EQ(sim.foregroundWindow(), form->handle());
        EXPECT_TRUE(form->Timer_Ripple->enabled());
        EXPECT_EQ(form->skTrackBar_Frequency->position(), 30);
        EXPECT_EQ(form->Label_Frequency->caption(), "30");
        // The reload happens in a shown window: the stored Right, a change from the edit, meets the
        // limit of Left, which the load left as it was.
        EXPECT_EQ(form->skSpinEdit_Left->value(), 600);
        // Right's 500 from the file becomes 601, one more than Left's 600.
        EXPECT_EQ(form->skSpinEdit_Right->value(), 601);
        closeWindow();
    }
}

TEST_F(TrayStory, ClickingTheIconTogglesTheWindowWhileTheEffectRunsOn) {
    start();
    leftClickTrayIcon(sim, form);
    EXPECT_FALSE(sim.isWindowVisible(form->handle()));
    EXPECT_FALSE(form->Timer_Ripple->enabled());
    EXPECT_TRUE(effectRunning());
    leftClickTrayIcon(sim, form);
    EXPECT_TRUE(sim.isWindowVisible(form->handle()));
    EXPECT_TRUE(form->Timer_Ripple->enabled());
}

TEST_F(TrayStory, ADoubleClickOnTheIconTogglesTwice) {
    for (bool shown : {true, false}) {
        start(shown);
        // Down, up, double click, up: two toggles, so visibility ends where it began, for both a
        // shown and a hidden start.
        for (uint32_t mouse : {msg::LButtonDown, msg::LButtonUp, msg::LButtonDblClk, msg::LButtonUp})
            sim.sendMessage(form->TrayIcon->handle(), TTrayIcon::kCallbackMessage, 0, mouse);
        EXPECT_EQ(sim.isWindowVisible(form->handle()), shown);
        closeWindow();
    }
}

TEST_F(TrayStory, TheTrayMenuOpensAndExits) {
    start();
    clickMinimise();
    auto rightClick = [&](int choice) {
        sim.setNextPopupChoice(choice);
        sim.sendMessage(form->TrayIcon->handle(), TTrayIcon::kCallbackMessage, 0, msg::RButtonUp);
        app->processMessages();
        // Every right click shows the same two-entry menu, whatever is chosen; choice -1 dismisses
        // it.
        ASSERT_EQ(sim.shellCalls().back().what, "menu");
        EXPECT_EQ(sim.shellCalls().back().detail, "Open Orvo Duzada|Exit Orvo Duzada");
    };

    rightClick(-1);
    EXPECT_FALSE(sim.isWindowVisible(form->handle())) << "a dismissed menu does nothing";

    rightClick(0);
    EXPECT_TRUE(sim.isWindowVisible(form->handle()));
    EXPECT_TRUE(form->Timer_Ripple->enabled());
    EXPECT_FALSE(app->terminated());

    // Exit ends the application and stops both the render thread and the timer.
    rightClick(1);
    EXPECT_TRUE(app->terminated());
    EXPECT_FALSE(form->Effect().RenderThread.joinable());
    EXPECT_FALSE(form->Timer_Ripple->enabled());
}

TEST_F(TrayStory, ARestartedShellGetsTheIconBackAndTheWaterItsNewWindows) {
    sim.addDesktopShell(sim::ShellLayout::Classic, sim::ShellLayout::Worker);
    start();
    ASSERT_EQ(sim.trayIcons().size(), 1u);
    const std::string hint = sim.trayIcons()[0].hint;
    // The effect paints into the shell's wallpaper layer; after the restart that layer is a new
    // window, and the effect must follow it.
    const WindowHandle oldLayer = form->Effect().Desktop.Surface.Paint.Window;
    ASSERT_EQ(oldLayer, sim.desktopShell().wallpaperLayer);

    sim.restartShell();
    app->processMessages();
    ASSERT_EQ(sim.trayIcons().size(), 1u);
    EXPECT_EQ(sim.trayIcons()[0].hint, hint);
    EXPECT_EQ(sim.trayIcons()[0].window, form->TrayIcon->handle());
    EXPECT_NE(form->Effect().Desktop.Surface.Paint.Window, oldLayer);
    EXPECT_EQ(form->Effect().Desktop.Surface.Paint.Window, sim.desktopShell().wallpaperLayer);
}

} // namespace
