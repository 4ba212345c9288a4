/*
 * Tests how the effect captures the desktop region it will animate. The fixture's wallpaper gives
 * every pixel a colour that encodes its position, so each snapshot pixel is checked against
 * wallpaperAt at the screen point it should have come from. The helpers copy the icon and mirror
 * flags onto the host's Screen page before applying the settings, then read the current shared
 * snapshot. Afterwards they check that every window hidden for the capture is visible again. The
 * cases cover plain and mirrored regions, icons in or out of the snapshot, a desktop manager's
 * window, the previews, failures midway, a vanished window and wallpaper changes.
 */
#include "EffectFixture.h"

#include <algorithm>

#include <stdexcept>

namespace orvo::effect::test {

namespace {

// Colour written into the simulated icon layer, so a snapshot pixel equal to it came from an icon
// rather than from the wallpaper.
constexpr uint32_t kIcon = 0x00FF7F;

class CaptureTest : public EffectTest {
protected:
    void placeIconAt(int x, int y) {
        // The icon layer is a row-major buffer one screen wide; y is widened before multiplying,
        // so the index is computed in size_t.
        sim.desktopIcons()[static_cast<size_t>(y) * sim.screenWidth() + x] = kIcon;
    }

    // Prepares and captures a region the way the settings apply does.
    void capture(const EffectSettings& s) {
        // The page carries the same flags as the settings, since each capture calls
        // updateRegionGeometry, which hands this page to the effect.
        host.page.IconChecked = s.ReflectIcons;
        host.page.MirrorChecked = s.Mirror;
        ApplyEffectSettings(effect, s);
        // Every later check in the calling test reads the prepared snapshot.
        ASSERT_TRUE(effect.Plan.Prepared);
    }

    const Bitmap& snapshot() { return effect.Shared.Snapshot.current(); }

    // After any capture, both foreign windows, the desktop and the main window must be visible,
    // and the effect's list of hidden windows must be empty.
    void expectEveryWindowShown() {
        for (WindowHandle w : others) EXPECT_TRUE(sim.isWindowVisible(w)) << w;
        EXPECT_TRUE(sim.isWindowVisible(shell.desktop));
        EXPECT_TRUE(sim.isWindowVisible(host.window));
        EXPECT_TRUE(effect.Desktop.HiddenWindows.empty());
    }
};

} // namespace

// The region 100,120 to 356,312 overlaps the Notepad window and the main window, so wallpaper
// colours inside it show those windows were out of the way.
TEST_F(CaptureTest, SnapshotIsTheRegionWithOtherWindowsOutOfTheWay) {
    capture(settingsFor({100, 120, 356, 312})); // under both other programs' windows
    // The size is 356 - 100 = 256 by 312 - 120 = 192.
    ASSERT_EQ(snapshot().width(), 256);
    ASSERT_EQ(snapshot().height(), 192);
    // Two corners and an interior point are checked: snapshot pixel (px, py) must come from screen
    // point (100 + px, 120 + py).
    for (Point p : {Point{0, 0}, Point{255, 191}, Point{200, 100}})
        EXPECT_EQ(snapshot().pixel(p.x, p.y), asColor(wallpaperAt(100 + p.x, 120 + p.y)));
    // The renderer reads the snapshot's own pixel buffer.
    EXPECT_EQ(effect.Render.SourcePixels, snapshot().bits());
    expectEveryWindowShown();
    // The main window was hidden once and then shown once, in that order.
    EXPECT_EQ((std::vector<bool>{false, true}), host.visibilityCalls);
}

// settingsFor puts the mirror source directly above the region and as tall as it: 400 - 128 = 272
// up to 400.
TEST_F(CaptureTest, MirrorPutsTheBandsTopRowInTheSnapshotsBottomRow) {
    EffectSettings s = settingsFor({100, 400, 356, 528}); // band 272..400
    s.Mirror = true;
    capture(s);
    const Bitmap& shot = snapshot();
    // Mirroring flips the rows: band row 272 lands in the last snapshot row, and x offset 10 maps
    // to screen x 110.
    EXPECT_EQ(shot.pixel(10, shot.height() - 1), asColor(wallpaperAt(110, 272)));
    // Band row 399, the one just above the region, lands in row 0.
    EXPECT_EQ(shot.pixel(10, 0), asColor(wallpaperAt(110, 399)));
    EXPECT_EQ(effect.Desktop.CapturedSourceRect, s.MirrorSourceRect);
    EXPECT_TRUE(effect.Desktop.AppliedMirror);
}

// A top of 50 and a height of 128 put the mirror band at -78..50, so 78 of its rows lie above the
// screen.
TEST_F(CaptureTest, MirrorBandAboveTheScreenShowsTheNearestScreenRow) {
    EffectSettings s = settingsFor({100, 50, 356, 178}); // band -78..50
    s.Mirror = true;
    capture(s);
    const Bitmap& shot = snapshot();
    const int h = shot.height();
    // The 78 off-screen band rows fill the bottom of the flipped snapshot, for i = 0..77, and each
    // repeats screen row 0.
    for (int i = 0; i < 78; ++i) EXPECT_EQ(shot.pixel(10, h - 1 - i), asColor(wallpaperAt(110, 0))) << i;
    // Index 78 from the bottom is band row -78 + 78 = 0, the band's first on-screen row.
    EXPECT_EQ(shot.pixel(10, h - 1 - 78), asColor(wallpaperAt(110, 0)));
    // The top snapshot row holds band row 49.
    EXPECT_EQ(shot.pixel(10, 0), asColor(wallpaperAt(110, 49)));
}

TEST_F(CaptureTest, IconsAreInTheSnapshotOnlyWhenReflected) {
    // For this region, screen 110,130 is snapshot pixel 10,10.
    placeIconAt(110, 130);
    // One fixture captures twice, first without the icons and then with them.
    for (bool reflect : {false, true}) {
        EffectSettings s = settingsFor({100, 120, 356, 312});
        s.ReflectIcons = reflect;
        capture(s);
        EXPECT_EQ(snapshot().pixel(10, 10), asColor(reflect ? kIcon : wallpaperAt(110, 130))) << reflect;
        EXPECT_EQ(effect.Desktop.AppliedIcons, reflect);
        // updatedWindows accumulates across the loop, so the desktop count is 1 after the first
        // pass and 2 after the second.
        EXPECT_EQ(std::count(sim.updatedWindows().begin(), sim.updatedWindows().end(), shell.desktop),
                  reflect ? 2 : 1)
            << "each capture has the desktop repaint its icons before it captures them";
        expectEveryWindowShown();
    }
}

// With a desktop manager, the picture is read without hiding anything: the main window's
// visibility is never changed, yet pixels under the windows still read as wallpaper.
TEST_F(CaptureTest, ADesktopManagersWindowGivesTheIconsWithoutHidingAnyone) {
    sim.addDesktopManager();
    placeIconAt(110, 130); // under both other programs' windows
    struct Case {
        bool reflect, printRefused;
        uint32_t expected;
    };
    // Each case changes the icon choice, so each recaptures.
    for (const Case& c : {Case{true, true, wallpaperAt(110, 130)}, Case{false, false, wallpaperAt(110, 130)},
                          Case{true, false, kIcon}}) {
        // When the print is refused, even a reflecting capture gives wallpaper at the icon pixel,
        // as the first case expects.
        sim.setPrintRefused(c.printRefused);
        EffectSettings s = settingsFor({100, 120, 356, 312});
        s.ReflectIcons = c.reflect;
        capture(s);
        EXPECT_EQ(snapshot().pixel(10, 10), asColor(c.expected)) << c.reflect << c.printRefused;
        // Snapshot 200,100 is screen 300,220, which lies inside the main window's bounds, and it
        // must still read as wallpaper.
        EXPECT_EQ(snapshot().pixel(200, 100), asColor(wallpaperAt(300, 220))) << c.reflect << c.printRefused;
        EXPECT_TRUE(host.visibilityCalls.empty()) << "the main window stays where it is";
        expectEveryWindowShown();
    }
}

TEST_F(CaptureTest, PreviewsShowTheScreenWithAndWithoutIcons) {
    // Icons cover the top-left 64 by 64 pixels of the screen.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) placeIconAt(x, y);
    capture(settingsFor({100, 120, 356, 312}));
    // The 192 by 144 previews match the screen image's bounds set in TestHost, the same 4:3 shape
    // as the 1024 by 768 screen.
    EXPECT_EQ(effect.Desktop.PreviewWithIcons.width(), 192);
    EXPECT_EQ(effect.Desktop.PreviewWithIcons.height(), 144);
    EXPECT_EQ(effect.Desktop.PreviewOffsetY, 0);
    // Preview pixel 5,5 falls inside the icon block; only the preview with icons shows it.
    EXPECT_EQ(effect.Desktop.PreviewWithIcons.pixel(5, 5), asColor(kIcon));
    EXPECT_NE(effect.Desktop.PreviewWithoutIcons.pixel(5, 5), asColor(kIcon));
    EXPECT_EQ(effect.Desktop.PreviewWithIcons.pixel(0, 0), clBlack); // the frame
    // The preview is also handed to the host's screen image.
    EXPECT_EQ(host.screenImage().picture().width(), 192);
}

TEST_F(CaptureTest, WindowsHiddenAreShownAgainWhenTheCaptureFailsMidway) {
    try {
        // The scope hides windows when constructed, so leaving it by an exception must show them
        // all again.
        HiddenWindowsScope hidden(effect);
        for (WindowHandle w : others) EXPECT_FALSE(sim.isWindowVisible(w));
        EXPECT_FALSE(sim.isWindowVisible(host.window));
        throw std::runtime_error("capture failed");
    } catch (const std::runtime_error&) {
    }
    expectEveryWindowShown();
}

TEST_F(CaptureTest, WindowsHiddenAreShownAgainWhenOneVanished) {
    // Destroying one hidden window before ShowHiddenWindows must not stop the others from being
    // shown.
    HideTopLevelWindows(effect);
    ASSERT_EQ(effect.Desktop.HiddenWindows.size(), 4u); // two programs, the desktop and the main window
    sim.destroyWindow(others[0]);
    ShowHiddenWindows(effect);
    EXPECT_TRUE(sim.isWindowVisible(others[1]));
    EXPECT_TRUE(sim.isWindowVisible(shell.desktop));
    EXPECT_TRUE(sim.isWindowVisible(host.window));
    EXPECT_TRUE(effect.Desktop.HiddenWindows.empty());
}

// WallpaperCheck compares the desktop key's wallpaper paths with the stored ones and captures
// again only on a change; the host's geometryUpdates counts the captures.
TEST_F(CaptureTest, AChangedWallpaperRecapturesAndAnUnchangedOneDoesNot) {
    sim.registryWrite(kDesktopKey, "Wallpaper", "C:\\Windows\\one.bmp");
    OpenDesktopKey(effect);
    EXPECT_EQ(effect.Desktop.Wallpaper.WallpaperPath, "C:\\Windows\\one.bmp");
    capture(settingsFor({100, 120, 356, 312}));
    const int captures = host.geometryUpdates;

    // The paths are unchanged, so no new capture happens.
    WallpaperCheck(effect, false, false, {});
    EXPECT_EQ(host.geometryUpdates, captures);

    // New wallpaper pixels plus a new ConvertedWallpaper value cause one recapture, and the
    // snapshot then shows the new colour.
    std::fill(sim.wallpaper().begin(), sim.wallpaper().end(), 0x123456);
    sim.registryWrite(kDesktopKey, "ConvertedWallpaper", "C:\\Windows\\two.bmp");
    WallpaperCheck(effect, false, false, {});
    EXPECT_EQ(host.geometryUpdates, captures + 1);
    EXPECT_EQ(effect.Desktop.Wallpaper.ConvertedWallpaperPath, "C:\\Windows\\two.bmp");
    EXPECT_EQ(snapshot().pixel(3, 3), asColor(0x123456));
    expectEveryWindowShown();
}

} // namespace orvo::effect::test
