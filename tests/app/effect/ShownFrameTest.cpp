#include "effect/ShownFrame.h"
#include "framework/Bitmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvo::effect::test {

namespace {

using Rows = std::vector<RowRange>;

// 70 pixels of 24 bits: 210 bytes a row, so a compare runs past its 64-byte steps into the tail.
class ShownFrameTest : public ::testing::Test {
protected:
    ShownFrameTest()
        : frame(70, 20, 24) {
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) frame.setPixel(x, y, rgb(x, y, x ^ y));
    }
    Rows paint() { return shown.rowsToPaint(frame.view()); }
    void touch(int x, int y) { frame.scanLine(y)[x * 3 + 2] ^= 0x80; }
    Rows whole() const { return {{0, frame.height()}}; }

    Bitmap frame;
    ShownFrame shown;
};

} // namespace

TEST_F(ShownFrameTest, TheFirstFrameIsPaintedWholeAndAnUnchangedOneNotAtAll) {
    EXPECT_EQ(paint(), whole());
    EXPECT_EQ(paint(), Rows{});
}

TEST_F(ShownFrameTest, OnlyChangedRowsArePaintedNearOnesTogether) {
    struct Case {
        std::vector<std::pair<int, int>> changes; // x, y counted from the top
        Rows expected;
    } cases[] = {
        {{{0, 0}}, {{0, 1}}},                  // the top row: rows are stored bottom-up
        {{{69, 19}}, {{19, 20}}},              // the last byte of the bottom row
        {{{66, 7}}, {{7, 8}}},                 // inside the tail past the last 64-byte step
        {{{5, 3}, {5, 6}}, {{3, 7}}},          // two unchanged rows between: one range
        {{{5, 3}, {5, 7}}, {{3, 4}, {7, 8}}},  // three between: two ranges
        {{{1, 2}, {60, 2}, {1, 4}}, {{2, 5}}}, // two changes in a row count once
        {{{9, 1}, {9, 10}, {9, 18}}, {{1, 2}, {10, 11}, {18, 19}}},
    };
    for (const Case& k : cases) {
        ShownFrame fresh;
        shown = fresh;
        paint();
        for (auto [x, y] : k.changes) touch(x, y);
        EXPECT_EQ(paint(), k.expected)
            << "first change at " << k.changes[0].first << "," << k.changes[0].second;
        EXPECT_EQ(paint(), Rows{}) << "painted rows count as shown";
    }
}

TEST_F(ShownFrameTest, AWholeFrameIsPaintedRegularlyAndAfterForgetOrAResize) {
    paint();
    for (int i = 1; i < ShownFrame::kWholeEvery; ++i) ASSERT_EQ(paint(), Rows{}) << "frame " << i;
    EXPECT_EQ(paint(), whole()) << "the desktop may have redrawn itself meanwhile";
    EXPECT_EQ(paint(), Rows{});

    shown.forget();
    EXPECT_EQ(paint(), whole());

    frame = Bitmap(70, 21, 24);
    EXPECT_EQ(paint(), (Rows{{0, 21}}));
    frame = Bitmap(70, 21, 32);
    EXPECT_EQ(paint(), (Rows{{0, 21}}));
}

TEST_F(ShownFrameTest, OnlyRowsFlaggedAsChangedAreComparedAndTheFlagsCleared) {
    paint();
    std::vector<uint8_t> flags(20, kRowKept);
    touch(3, 4); // a render that says it left row 4 alone is believed
    touch(3, 9);
    flags[9] = flags[12] = kRowMayDiffer;
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), (Rows{{9, 10}}));
    EXPECT_EQ(flags, std::vector<uint8_t>(20, kRowKept));

    shown.forget();
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), whole()) << "a whole paint needs no flags";
}

// Rows a render names as moved are painted without a look; what was painted then is not known row by row,
// so a later render that does not name its rows must not take those rows for shown.
TEST_F(ShownFrameTest, MovedRowsArePaintedUncheckedAndCheckedAgainLater) {
    paint();
    std::vector<uint8_t> flags(20, kRowKept);
    touch(3, 5);
    flags[5] = flags[12] = kRowMoved; // row 12 came out the same: painted all the same
    flags[15] = kRowMoved | kRowMayDiffer;
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), (Rows{{5, 6}, {12, 13}}));

    touch(3, 5); // back to what row 5 showed before the moved paint
    flags.assign(20, kRowMayDiffer);
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), (Rows{{5, 6}, {12, 13}}))
        << "rows painted unchecked are painted again once a render asks for a compare";
    flags.assign(20, kRowMayDiffer);
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), Rows{}) << "and from then on compared";

    touch(3, 7);
    flags.assign(20, kRowKept);
    flags[7] = kRowMoved;
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), (Rows{{7, 8}}));
    touch(3, 7);
    shown.forget();
    flags.assign(20, kRowKept);
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), whole());
    flags.assign(20, kRowMayDiffer);
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), (Rows{{7, 8}}))
        << "a whole paint leaves the copies of rows painted unchecked as they were: the next compare "
           "paints those rows once more";
    flags.assign(20, kRowMayDiffer);
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), Rows{}) << "and brings their copies up to date";

    // Rows that were compared stay known through a whole paint.
    touch(3, 9);
    shown.forget();
    flags.assign(20, kRowKept);
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), whole());
    flags.assign(20, kRowMayDiffer);
    EXPECT_EQ(shown.rowsToPaint(frame.view(), flags.data()), (Rows{{9, 10}}));
}

TEST_F(ShownFrameTest, AnEmptyFrameHasNothingToPaint) {
    Bitmap empty(0, 0, 24);
    EXPECT_EQ(shown.rowsToPaint(empty.view()), Rows{});
}

} // namespace orvo::effect::test
