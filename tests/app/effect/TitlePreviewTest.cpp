/*
 * Checks the title banner preview: SetupTitlePreview cuts a banner out of a skin bitmap, builds a
 * wave for it and starts a timer, the title mouse handlers drop into that wave, and
 * Timer_RippleTimer advances it and hands pictures to the host's title image. An earlier
 * PrepareEffectBuffers with a chosen Optimization sets the pixel mode that the banner's buffers
 * follow. The fixture fills the skin with a pattern that depends on position, so a misplaced pixel
 * shows.
 */
#include "EffectFixture.h"
#include "framework/Timer.h"

namespace orvo::effect::test {

namespace {

class TitlePreviewTest : public EffectTest {
protected:
    TitlePreviewTest()
        : timer(nullptr)
        , skin(600, 120, 24) {
        // Each pixel's colour depends on x and y, so an offset or a distortion of the picture
        // shows up as a mismatch.
        for (int y = 0; y < skin.height(); ++y)
            for (int x = 0; x < skin.width(); ++x) skin.setPixel(x, y, rgb(x & 0xFF, y * 2, (x * y) & 0xFF));
    }

    // Optimization 1 (Yes) gives pixel mode 2, 2 (No) pixel mode 1.
    void prepare(int optimization) {
        effect.Plan.Optimization = optimization;
        ASSERT_TRUE(PrepareEffectBuffers(effect, 0, 0, 64, 64));
    }
    int16_t cell(int x, int y) {
        // Drops are read from wavePrevious, which is row-major with gridWidth cells to a row.
        return effect.Title.Water.buffers().wavePrevious[y * effect.Title.Water.gridWidth() + x];
    }
    bool pictureIsTheSkin() {
        const Bitmap& shown = host.titleImage().picture();
        // Every third pixel each way is compared with the skin at the banner's offset of 11, 32.
        for (int y = 0; y < shown.height(); y += 3)
            for (int x = 0; x < shown.width(); x += 3)
                if (shown.pixel(x, y) != skin.pixel(11 + x, 32 + y)) return false;
        return true;
    }

    Timer timer;
    Bitmap skin;
};

} // namespace

TEST_F(TitlePreviewTest, SetUpTakesTheBannerFromTheSkinAndStartsTheTimer) {
    prepare(2);
    SetupTitlePreview(effect, skin, timer);
    EXPECT_EQ(effect.Title.Picture.width(), 560);
    EXPECT_EQ(effect.Title.Picture.height(), 64);
    // The grid is one cell more than the 8-pixel spans: 560 / 8 + 1 = 71 and 64 / 8 + 1 = 9.
    EXPECT_EQ(effect.Title.Water.gridWidth(), 71);
    EXPECT_EQ(effect.Title.Water.gridHeight(), 9);
    EXPECT_EQ(effect.Title.Picture.pixel(0, 0), skin.pixel(11, 32));
    EXPECT_EQ(effect.Title.Picture.pixel(559, 63), skin.pixel(570, 95));
    // Source holds the banner at three bytes a pixel.
    EXPECT_EQ(effect.Title.Source.size(), size_t(560) * 64 * 3);
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.interval(), 40u);
}

TEST_F(TitlePreviewTest, PressesAndMovesDropIntoTheRowsFromTheBottom) {
    prepare(1);
    SetupTitlePreview(effect, skin, timer);
    Image_TitleMouseDown(effect, MouseButton::Right, 0, 0, 0);
    // y 0 at the banner's top is grid row 8 and y 63 at its bottom is row 0, while x 300 falls in
    // cell 300 / 8 = 37.
    EXPECT_GT(cell(0, 8), 0);
    EXPECT_EQ(cell(0, 0), 0);
    Image_TitleMouseDown(effect, MouseButton::Left, 0, 300, 63);
    EXPECT_GT(cell(37, 0), 0);

    // Both moves are at y 32, which is row (64 - 32) / 8 = 4.
    Image_TitleMouseMove(effect, 0, 20 * 8, 64 - 4 * 8);
    Image_TitleMouseMove(effect, ssLeft, 50 * 8, 64 - 4 * 8);
    const int move = cell(20, 4), drag = cell(50, 4), press = cell(0, 8);
    EXPECT_GT(move, 0);
    // A plain move drops less than a drag with the left button held, and both less than a press.
    EXPECT_GT(drag, move);
    EXPECT_GT(press, drag);
}

TEST_F(TitlePreviewTest, APixelModeChangeMakesTheBannersBuffersAgain) {
    prepare(2); // "No": pixel mode 1
    SetupTitlePreview(effect, skin, timer);
    EXPECT_NE(effect.Title.Water.buffers().pixelMapA, nullptr);
    EXPECT_EQ(effect.Title.Water.buffers().wideMapA, nullptr);
    Image_TitleMouseDown(effect, MouseButton::Left, 0, 280, 32);
    // One tick renders the press, so the picture no longer equals the skin.
    Timer_RippleTimer(effect);
    EXPECT_FALSE(pictureIsTheSkin());

    prepare(1); // another preparation, "Yes": pixel mode 2
    // The next tick finds the new pixel mode and makes the buffers again: mode 2 has both wide
    // maps and no pixel map, over the same 560 by 64 pixels.
    Timer_RippleTimer(effect);
    EXPECT_EQ(effect.Title.Water.pixelMode(), 2);
    EXPECT_EQ(effect.Title.Water.buffers().pixelMapA, nullptr);
    EXPECT_NE(effect.Title.Water.buffers().wideMapA, nullptr);
    EXPECT_NE(effect.Title.Water.buffers().wideMapB, nullptr);
    EXPECT_EQ(effect.Title.Water.width() * effect.Title.Water.height(), 560 * 64);
    for (int i = 0; i < 5; ++i) Timer_RippleTimer(effect);
    EXPECT_FALSE(pictureIsTheSkin());
}

TEST_F(TitlePreviewTest, WithoutAPixelModeTheBannerOnlyAdvancesItsWave) {
    SetupTitlePreview(effect, skin, timer); // nothing prepared: mode 0
    EXPECT_EQ(effect.Title.Water.buffers().pixelMapA, nullptr);
    EXPECT_EQ(effect.Title.Water.buffers().wideMapA, nullptr);
    Image_TitleMouseDown(effect, MouseButton::Left, 0, 280, 32);
    for (int i = 0; i < 3; ++i) Timer_RippleTimer(effect);
    // With no maps the wave moves but the picture stays the skin.
    EXPECT_TRUE(pictureIsTheSkin());
}

TEST_F(TitlePreviewTest, TheTimerPausesOverStillWaterUntilTheNextDrop) {
    prepare(1);
    SetupTitlePreview(effect, skin, timer);
    Timer_RippleTimer(effect); // hands the first picture over
    Timer_RippleTimer(effect);
    EXPECT_TRUE(timer.paused());
    EXPECT_TRUE(timer.enabled()) << "a pause is no switching off";

    Image_TitleMouseDown(effect, MouseButton::Left, 0, 280, 32);
    EXPECT_FALSE(timer.paused());
    int ticks = 0;
    // The loop is bounded at 1000 ticks in case the timer never pauses.
    for (; !timer.paused() && ticks < 1000; ++ticks) Timer_RippleTimer(effect);
    EXPECT_GT(ticks, 5) << "the ripple runs its course";
    EXPECT_TRUE(timer.paused()) << "and the timer rests once it has died down";
    EXPECT_TRUE(pictureIsTheSkin());
}

} // namespace orvo::effect::test
