/*
 * Checks the ripple and mouse pages. The labels beside the track bars follow their positions, the
 * auto-ripple box enables or disables all five ripple controls, and each mouse box enables its own
 * strength bar and no other. Each test starts with the defaults and drives the controls through
 * clicks or direct setters.
 */
#include "StoryFixture.h"

using namespace orvo;

namespace {

using DuzadaPageStory = orvo::stories::Story;

TEST_F(DuzadaPageStory, PerspectiveLabelShowsTheFactor) {
    // Position 0 shows 0.5 and 100 shows 2.0, while 49, 50 and 51 all show 1.0 at one decimal,
    // whatever their order.
    const std::pair<int, const char*> cases[] = {
        {0, "0.5"}, {49, "1.0"}, {51, "1.0"}, {50, "1.0"}, {100, "2.0"}};
    start();
    clickOn(form->skImageButton_Ripple);
    for (auto [position, text] : cases) {
        form->skTrackBar_Perspective->setPosition(position);
        EXPECT_EQ(form->Label_Perspective->caption(), text) << "position " << position;
    }
}

TEST_F(DuzadaPageStory, TheAutoRippleBoxEnablesItsControls) {
    start();
    clickOn(form->skImageButton_Ripple);
    const Control* controls[] = {form->skTrackBar_Frequency, form->skTrackBar_Amplitude,
                                 form->skTrackBar_Perspective, form->skTrackBar_Speed,
                                 form->skRadioGroup_Direction};
    // The box starts checked, so the first click unchecks it (on == false) and the second checks
    // it again.
    for (bool on : {false, true}) {
        clickOn(form->skCheckBox_Ripple);
        ASSERT_EQ(form->skCheckBox_Ripple->checked(), on);
        for (const Control* c : controls) EXPECT_EQ(c->enabled(), on) << c->name();
    }
}

TEST_F(DuzadaPageStory, RippleLabelsFollowTheirTrackBars) {
    start();
    form->skTrackBar_Frequency->setPosition(33);
    form->skTrackBar_Amplitude->setPosition(44);
    form->skTrackBar_Speed->setPosition(55);
    EXPECT_EQ(form->Label_Frequency->caption(), "33");
    EXPECT_EQ(form->Label_Amplitude->caption(), "44");
    EXPECT_EQ(form->Label_Speed->caption(), "55");
}

// Pointers to members let one loop reach each row's box, bar and label on whatever form start()
// created.
struct MouseRow {
    TskCheckBox* TMainForm::*box;
    TskTrackBar* TMainForm::*strength;
    Label* TMainForm::*label;
};

TEST_F(DuzadaPageStory, EachMouseBoxEnablesOnlyItsStrength) {
    const MouseRow rows[] = {
        {&TMainForm::skCheckBox_MouseMove, &TMainForm::skTrackBar_MouseMove, &TMainForm::Label_MouseMove},
        {&TMainForm::skCheckBox_MouseLeft, &TMainForm::skTrackBar_MouseLeft, &TMainForm::Label_MouseLeft},
        {&TMainForm::skCheckBox_MouseRight, &TMainForm::skTrackBar_MouseRight, &TMainForm::Label_MouseRight},
    };
    start();
    clickOn(form->skImageButton_Mouse);
    for (const MouseRow& r : rows) EXPECT_FALSE((form->*r.strength)->enabled());
    // The boxes are clicked in row order, so after box i the bars 0..i are enabled and the later
    // ones are still off; each bar is then set to 35, 45 and 55 in turn, and its label must show
    // the same number.
    for (size_t i = 0; i < std::size(rows); ++i) {
        clickOn(form->*rows[i].box);
        for (size_t k = 0; k < std::size(rows); ++k)
            EXPECT_EQ((form->*rows[k].strength)->enabled(), k <= i) << "after box " << i << ", bar " << k;
        (form->*rows[i].strength)->setPosition(static_cast<int>(i) * 10 + 35);
        EXPECT_EQ((form->*rows[i].label)->caption(), std::to_string(i * 10 + 35));
    }
    // Unchecking the middle box disables only its own bar, and both neighbours stay enabled.
    clickOn(form->skCheckBox_MouseLeft);
    EXPECT_TRUE(form->skTrackBar_MouseMove->enabled());
    EXPECT_FALSE(form->skTrackBar_MouseLeft->enabled());
    EXPECT_TRUE(form->skTrackBar_MouseRight->enabled());
}

} // namespace
