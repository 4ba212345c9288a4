/*
 * Checks the tray icon against the simulated shell. Each test builds an application and a
 * TTrayIcon it owns, and the handlers append words to log, so the order of minimize, restore,
 * click and menu actions can be compared as one string. Mouse activity arrives through shell(),
 * which sends the icon's callback message with the mouse message in lParam.
 */
#include "tray/Trayicon.h"
#include "framework/Application.h"
#include "framework/Exception.h"
#include "framework/Form.h"
#include "platform/Messages.h"
#include "platform/sim/SimPort.h"

#include <gtest/gtest.h>

using namespace orvo;

namespace {

class TrayIconTest : public ::testing::Test {
protected:
    TrayIconTest() {
        setPort(&sim);
        app = std::make_unique<Application>();
        sim.setPump([this] { app->processMessages(); });
        tray = new TTrayIcon(app.get());
        tray->onMinimize = [this](Component*) { log += "minimize "; };
        tray->onRestore = [this](Component*) { log += "restore "; };
    }
    // The application is destroyed while sim is still installed as the port, and only after that
    // is the port cleared.
    ~TrayIconTest() override {
        app.reset();
        setPort(nullptr);
    }

    // What the shell sends to the icon's window for one mouse message.
    void shell(uint32_t mouseMessage) {
        sim.sendMessage(tray->handle(), TTrayIcon::kCallbackMessage, 0, static_cast<intptr_t>(mouseMessage));
    }

    sim::SimPort sim{1024, 768};
    std::unique_ptr<Application> app;
    TTrayIcon* tray = nullptr;
    std::string log;
};

TEST_F(TrayIconTest, DoubleClickDeliversTwoClicksAndRestoresNothingWithRestoreOnNone) {
    tray->restoreOn = imNone;
    tray->onClick = [this](Component*) { log += "click "; };
    tray->onDblClick = [this](Component*) { log += "double "; };
    // Down then up makes a click, the double-click message makes a double, and the last up makes
    // another click; with restoreOn set to imNone, none of them restores.
    for (uint32_t m : {msg::LButtonDown, msg::LButtonUp, msg::LButtonDblClk, msg::LButtonUp}) shell(m);
    EXPECT_EQ(log, "click double click ");
}

TEST_F(TrayIconTest, RestoreOnSelectsTheMouseAction) {
    struct Case {
        TTrayIconMessage restoreOn;
        uint32_t message;
        bool restores;
    };
    // Each case sends one message on its own; restoreOn chooses which button and which phase
    // restores, and the cases for other buttons or phases expect no restore.
    const Case cases[] = {
        {imMouseDown, msg::LButtonDown, true},
        {imMouseDown, msg::LButtonUp, false},
        {imMouseUp, msg::LButtonUp, true},
        {imMouseUp, msg::RButtonDown, false},
        {imMouseUp, msg::RButtonUp, true},
        {imLeftClickUp, msg::LButtonUp, true},
        {imLeftClickUp, msg::RButtonUp, false},
        {imRightClickUp, msg::RButtonUp, true},
        {imDoubleClick, msg::LButtonDblClk, true},
        {imDoubleClick, msg::RButtonDblClk, true},
        {imLeftDoubleClick, msg::RButtonDblClk, false},
        {imRightDoubleClick, msg::RButtonDblClk, true},
        {imClick, msg::LButtonUp, false}, // no OnClick handler: the click itself never happens
        {imNone, msg::LButtonDblClk, false},
    };
    for (const Case& c : cases) {
        log.clear();
        tray->restoreOn = c.restoreOn;
        shell(c.message);
        EXPECT_EQ(log == "restore ", c.restores) << c.restoreOn << " on " << std::hex << c.message;
    }
}

// With an onClick handler set, the same release both restores and clicks, restore first.
TEST_F(TrayIconTest, ClickRestoresWithRestoreOnClickOnlyWhenOnClickIsSet) {
    tray->restoreOn = imClick;
    tray->onClick = [this](Component*) { log += "click "; };
    shell(msg::LButtonUp);
    EXPECT_EQ(log, "restore click ");
}

TEST_F(TrayIconTest, VisibilityAddsAndRemovesTheIconOrRaises) {
    // Hiding an icon that was never added throws OutOfResources with exactly this message.
    EXPECT_THROW(
        {
            try {
                tray->setVisible(false);
            } catch (const OutOfResources& e) {
                EXPECT_STREQ(e.what(), "Cannot Remove System Shell Notification Icon");
                throw;
            }
        },
        OutOfResources);
    EXPECT_FALSE(tray->visible());
    tray->setVisible(true);
    // Showing registers one icon with the shell for the tray's own window, and hiding removes it.
    EXPECT_EQ(sim.trayIcons().size(), 1u);
    EXPECT_EQ(sim.trayIcons()[0].callbackMessage, 0x0401u);
    EXPECT_EQ(sim.trayIcons()[0].window, tray->handle());
    tray->setVisible(false);
    EXPECT_TRUE(sim.trayIcons().empty());
    // When the shell refuses, setVisible(true) throws, yet visible() already reads true.
    sim.setTrayFails(true);
    EXPECT_THROW(tray->setVisible(true), OutOfResources);
    EXPECT_TRUE(tray->visible()) << "the flag keeps the new value";
}

TEST_F(TrayIconTest, HintRules) {
    tray->setVisible(true);
    tray->setHint("Orvo Duzada");
    EXPECT_EQ(sim.trayIcons()[0].hint, "Orvo Duzada");
    EXPECT_TRUE(tray->flags() & TTrayIcon::kFlagTip);
    // Hints of 64 characters or more are dropped and the old hint stays; 63 characters is the
    // longest accepted.
    tray->setHint(std::string(64, 'x'));
    EXPECT_EQ(tray->hint(), "Orvo Duzada") << "64 characters or more are ignored";
    tray->setHint(std::string(63, 'y'));
    EXPECT_EQ(tray->hint(), std::string(63, 'y'));
    // An empty hint clears the tip flag, but the icon stays registered with an empty hint.
    tray->setHint("");
    EXPECT_EQ(tray->flags(), TTrayIcon::kFlagMessage | TTrayIcon::kFlagIcon);
    EXPECT_EQ(sim.trayIcons().size(), 1u);
    EXPECT_EQ(sim.trayIcons()[0].hint, "");
}

TEST_F(TrayIconTest, AnimationCyclesThroughTheImageList) {
    auto* list = new ImageList(app.get());
    for (Color c : {clRed, clLime, clBlue}) {
        Bitmap b(16, 16, 32);
        b.fill(c);
        list->add(b);
    }
    // Animation cannot start without an image list.
    tray->setAnimate(true);
    EXPECT_FALSE(tray->animate()) << "no image list yet";
    tray->setIcons(list);
    tray->setAnimate(true);
    std::vector<int> seen;
    // Each second of simulated time moves to the next image and wraps after the third, giving 1,
    // 2, 0, 1.
    for (int i = 0; i < 4; ++i) {
        sim.advance(1000);
        seen.push_back(tray->iconIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(tray->currentIcon().pixel(0, 0), clLime) << "index 1 shows the second picture";
    // Deleting the list clears the icon's pointer to it.
    delete list;
    EXPECT_EQ(tray->icons(), nullptr) << "the icon forgets a list that goes away";
}

TEST_F(TrayIconTest, MenuOpensOnRightReleaseAndRunsTheChosenItem) {
    auto* menu = new PopupMenu(app.get());
    menu->add("Open", "Open Orvo Duzada", [this](Component*) { log += "open "; });
    menu->add("Exit", "Exit Orvo Duzada", [this](Component*) { log += "exit "; });
    tray->setPopupMenu(menu);
    tray->popupMenuOn = imRightClickUp;
    // Index 1 picks the second item, so the menu runs the exit handler, and only on the right
    // release.
    sim.setNextPopupChoice(1);
    shell(msg::RButtonDown);
    EXPECT_EQ(log, "");
    shell(msg::RButtonUp);
    EXPECT_EQ(log, "exit ");
    // The recorded shell call lists the menu items' hints joined with '|'.
    EXPECT_EQ(sim.shellCalls().back().detail, "Open Orvo Duzada|Exit Orvo Duzada");
}

TEST_F(TrayIconTest, SessionEndAnswersYesAndRemovesTheIcon) {
    tray->setVisible(true);
    // The end-of-session query is answered with 1; the message that follows, with wParam 1, takes
    // the icon off the tray.
    EXPECT_EQ(sim.sendMessage(tray->handle(), msg::QueryEndSession, 0, 0), 1);
    sim.sendMessage(tray->handle(), 0x0016, 1, 0);
    EXPECT_TRUE(sim.trayIcons().empty());
}

TEST_F(TrayIconTest, MainWindowMinimiseAndRestoreCommandsReachTheIcon) {
    Form* main = nullptr;
    app->createForm(main);
    tray->setVisible(true);
    // System commands sent to the main form reach onMinimize and onRestore only while the icon is
    // shown.
    sim.sendMessage(main->handle(), msg::SysCommand, msg::ScMinimize, 0);
    sim.sendMessage(main->handle(), msg::SysCommand, msg::ScRestore, 0);
    EXPECT_EQ(log, "minimize restore ");
    tray->setVisible(false);
    sim.sendMessage(main->handle(), msg::SysCommand, msg::ScMinimize, 0);
    EXPECT_EQ(log, "minimize restore ") << "no hook while the icon is hidden";
}

} // namespace
