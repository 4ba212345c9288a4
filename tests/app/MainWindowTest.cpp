#include "MainWindowFixture.h"

using namespace orvo;
using orvo::testing::MainWindowTest;

namespace {

// Checks the window's place, start page, outline, and its single tray icon.
TEST_F(MainWindowTest, OpensOnTheScreenPageWithItsShapeAndTrayIcon) {
    create();
    // Centred on 1024 x 768: (1024 - 679) / 2 = 172 and (768 - 398) / 2 = 185.
    EXPECT_EQ(form->boundsRect(), (Rect{172, 185, 172 + 679, 185 + 398}));
    EXPECT_TRUE(form->Panel_Screen->visible());
    // The button of the page being shown is hidden, and the others are not.
    EXPECT_FALSE(form->skImageButton_Screen->visible());
    EXPECT_TRUE(form->skImageButton_Mouse->visible());
    const sim::SimWindow* w = sim.window(form->handle());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->region.empty()) << "the window is cut to its picture";
    ASSERT_EQ(sim.trayIcons().size(), 1u);
    EXPECT_EQ(sim.trayIcons()[0].hint, "Orvo Duzada");
    EXPECT_EQ(sim.trayIcons()[0].iconSize, 16);
}

TEST_F(MainWindowTest, PageButtonsSwitchPages) {
    create();
    struct Step {
        Point at;
        int page;
    };
    // Each click at x 580 is expected to show exactly one page; the last step returns to page 0.
    const Step steps[] = {{{580, 190}, 1}, {{580, 250}, 2}, {{580, 310}, 3}, {{580, 130}, 0}};
    for (const Step& s : steps) {
        click(s.at.x, s.at.y);
        Panel* panels[] = {form->Panel_Screen, form->Panel_Mouse, form->Panel_Ripple, form->Panel_System};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(panels[k]->visible(), k == s.page) << "after clicking for page " << s.page;
    }
}

// On a 150 % display the window, its outline and where its buttons answer are all one and a half times
// the layout.
TEST_F(MainWindowTest, OnAScaledDisplayTheWindowItsShapeAndItsButtonsScale) {
    // 144 dpi is 150 % of 96.
    sim.setDisplayDpi(144);
    create();
    const sim::SimWindow* w = sim.window(form->handle());
    ASSERT_NE(w, nullptr);
    // 679 x 1.5 = 1018.5, rounded to 1019; 398 x 1.5 = 597.
    EXPECT_EQ(w->bounds.width(), 1019);
    EXPECT_EQ(w->bounds.height(), 597);
    const auto kept = [w](int x, int y) {
        for (const Rect& r : w->region)
            if (r.contains({x, y})) return true;
        return false;
    };
    // 1018 and 596 are the last column and row, so all four corners lie outside the outline.
    for (Point corner : {Point{0, 0}, Point{1018, 0}, Point{0, 596}, Point{1018, 596}, Point{3, 1}})
        EXPECT_FALSE(kept(corner.x, corner.y))
            << "corner " << corner.x << "," << corner.y << " is see-through";
    for (Point inside : {Point{6, 3}, Point{509, 298}, Point{1012, 593}})
        EXPECT_TRUE(kept(inside.x, inside.y)) << inside.x << "," << inside.y << " belongs to the window";

    struct Step {
        Point at;
        int page;
    };
    // The layout's points times 1.5: 580 gives 870, and 190, 250, 310 and 130 give 285, 375, 465
    // and 195.
    const Step steps[] = {{{870, 285}, 1}, {{870, 375}, 2}, {{870, 465}, 3}, {{870, 195}, 0}};
    for (const Step& s : steps) {
        click(s.at.x, s.at.y);
        Panel* panels[] = {form->Panel_Screen, form->Panel_Mouse, form->Panel_Ripple, form->Panel_System};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(panels[k]->visible(), k == s.page) << "after clicking for page " << s.page;
    }
    form->update();
    EXPECT_TRUE(form->backBuffer().savePng(artifact("main_window_screen_150.png")));
}

TEST_F(MainWindowTest, MinimiseToTheTrayAndRestore) {
    create();
    form->Timer_Ripple->setEnabled(true);
    // Minimising hides the window and stops the ripple timer; a left release on the tray icon is
    // expected to bring both back and put the window in front.
    click(611, 10); // minimise button
    EXPECT_FALSE(sim.isWindowVisible(form->handle()));
    EXPECT_FALSE(form->Timer_Ripple->enabled());
    sim.sendMessage(form->TrayIcon->handle(), TTrayIcon::kCallbackMessage, 0, msg::LButtonUp);
    EXPECT_TRUE(sim.isWindowVisible(form->handle()));
    EXPECT_TRUE(form->Timer_Ripple->enabled());
    EXPECT_EQ(sim.foregroundWindow(), form->handle());
}

TEST_F(MainWindowTest, TrayMenuOpensAndExits) {
    create(false);
    sim.setNextPopupChoice(0);
    // The first choice (index 0) opens the window; detail lists the menu captions joined by "|".
    // The second choice (index 1) ends the application.
    sim.sendMessage(form->TrayIcon->handle(), TTrayIcon::kCallbackMessage, 0, msg::RButtonUp);
    EXPECT_EQ(sim.shellCalls().back().detail, "Open Orvo Duzada|Exit Orvo Duzada");
    EXPECT_TRUE(sim.isWindowVisible(form->handle()));
    sim.setNextPopupChoice(1);
    sim.sendMessage(form->TrayIcon->handle(), TTrayIcon::kCallbackMessage, 0, msg::RButtonUp);
    EXPECT_TRUE(app->terminated());
}

TEST_F(MainWindowTest, LinksOpenTheHomePageAndAMail) {
    create();
    // Two link clicks, each expected to end in its own shell call, in click order.
    click(37, 379);
    click(71, 379);
    const auto& calls = sim.shellCalls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].detail, kHomePage);
    EXPECT_EQ(calls.back().detail, kSupportMail);
}

TEST_F(MainWindowTest, RendersEachPage) {
    create();
    const char* names[] = {"screen", "mouse", "duzada", "system"};
    // Saves a picture of each of the four pages to the artifact folder.
    for (int page = 0; page < 4; ++page) {
        form->ShowPage(page);
        form->update();
        EXPECT_TRUE(form->backBuffer().savePng(artifact(std::string("main_window_") + names[page] + ".png")));
    }
}

} // namespace
