/*
 * Checks the mirror box and the mirror bar. Toggling the box swaps which vertical edge pair is
 * shown and moves the region between the mirror edges and the full height. The mirror label and
 * the source rectangle follow the mirror top and the bar, and the label reads 1.0 whenever
 * mirroring is off.
 */
#include "StoryFixture.h"

using namespace orvo;

namespace {

using MirrorStory = orvo::stories::Story;

TEST_F(MirrorStory, TheMirrorBoxSwapsTheVerticalEdges) {
    start();
    // Mirroring is on by default, so the first click turns it off.
    for (bool mirror : {false, true}) {
        clickOn(form->skCheckBox_Mirror);
        ASSERT_EQ(form->skCheckBox_Mirror->checked(), mirror);
        EXPECT_EQ(form->skSpinEdit_Top_Mirror->visible(), mirror);
        EXPECT_EQ(form->skSpinEdit_Bottom_Mirror->visible(), mirror);
        EXPECT_EQ(form->skSpinEdit_Top->visible(), !mirror);
        EXPECT_EQ(form->skSpinEdit_Bottom->visible(), !mirror);
        EXPECT_EQ(form->skTrackBar_Mirror->enabled(), mirror);
        EXPECT_EQ(form->Geometry.regionRect, mirror ? (Rect{0, 512, 1024, 768}) : (Rect{0, 0, 1024, 768}));
    }
}

struct Stretch {
    int top;
    int perspective;
    int sourceTop;
    const char* label;
};

// The cases fit source height = mirror height × perspective / 50, floored and clipped at 0. For
// top 512 (height 256) and perspective 25, the source is 128 tall, so its top is 384 and the label
// reads 0.5. For top 300 (height 468) and perspective 100, 936 is clipped to 300 and the label
// reads 300/468, shown as 0.6.
TEST_F(MirrorStory, MirrorLabelShowsTheStretch) {
    const Stretch cases[] = {
        {512, 50, 256, "1.0"}, {512, 100, 0, "2.0"},   {512, 1, 507, "0.0"},
        {512, 25, 384, "0.5"}, {300, 50, -168, "1.0"}, {300, 100, 0, "0.6"},
    };
    start();
    for (const Stretch& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mirror top " << c.top << ", perspective " << c.perspective);
        form->skSpinEdit_Top_Mirror->setValue(c.top);
        form->skTrackBar_Mirror->setPosition(c.perspective);
        EXPECT_EQ(form->Label_Mirror->caption(), c.label);
        EXPECT_EQ(form->Geometry.mirrorSourceRect, (Rect{0, c.sourceTop, 1024, c.top}));
    }
}

// With the box off, the label stays 1.0 before and after the bar moves.
TEST_F(MirrorStory, WithoutMirrorTheLabelShowsOne) {
    start();
    form->skTrackBar_Mirror->setPosition(100);
    clickOn(form->skCheckBox_Mirror);
    EXPECT_EQ(form->Label_Mirror->caption(), "1.0");
    form->skTrackBar_Mirror->setPosition(10);
    EXPECT_EQ(form->Label_Mirror->caption(), "1.0");
}

} // namespace
