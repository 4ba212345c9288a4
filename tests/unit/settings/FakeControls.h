/*
 * Provides fakes for the settings window's controls that clamp values and fire change handlers by
 * fixed rules, and append a line to one shared ControlLog for every call. FakePages owns that log
 * and one fake per control. Its constructor fills an OptionControls with pointers to them, so code
 * driven through c acts on the fakes, and tests can check both the fields and the order of log
 * entries. Change handlers run only when a stored value really changes, which lets tests count
 * handler runs. The three optimization checks act as one radio group whose checked index is
 * written to FakePages::optimization.
 */
#pragma once

#include "settings/OptionControls.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace orvo::testing {

// Controls with the clamping and change rules of the real ones, logging what happens to them.
struct ControlLog {
    // Every call is logged, including calls that change nothing, so the exact sequence of sets can
    // be compared.
    std::vector<std::string> entries;
    void add(const std::string& e) { entries.push_back(e); }
};

struct FakeValue : ValueControl {
    FakeValue(ControlLog& log, std::string name, int min, int max, int initial = 0)
        : log(log)
        , name(std::move(name))
        , min(min)
        , max(max)
        , current(initial) {}
    int value() const override { return current; }
    // The value is clamped to min..max and the clamped value is logged; a control built with min
    // equal to max takes any value. onChange runs only when the value differs from current. For
    // example, Frequency (0..100) set to 500 logs "Frequency=100" and stores 100.
    void setValue(int v) override {
        if (min != max) v = std::clamp(v, min, max);
        log.add(name + "=" + std::to_string(v));
        if (v == current) return;
        current = v;
        if (onChange) onChange();
    }
    // The comma operator stores the flag, then logs the call; neither setter has a handler.
    void setEnabled(bool e) override { enabled = e, log.add(name + (e ? " enabled" : " disabled")); }
    void setVisible(bool v) override { visible = v, log.add(name + (v ? " shown" : " hidden")); }

    ControlLog& log;
    std::string name;
    int min, max, current;
    bool enabled = true, visible = true;
    std::function<void()> onChange;
};

// A radio group's selected item: an index outside -1..count-1 leaves the selection as it was.
struct FakeItemIndex : FakeValue {
    // The range is -1..count-1, where -1 means nothing selected, and the control starts at -1.
    // With count 4 the valid indices are -1..3.
    FakeItemIndex(ControlLog& log, std::string name, int count)
        : FakeValue(log, std::move(name), -1, count - 1, -1) {}
    // The requested index is logged before the range check. An index outside the range is dropped
    // rather than clamped, and no onChange runs even when the selection moves.
    void setValue(int v) override {
        log.add(name + "=" + std::to_string(v));
        if (v < -1 || v > max) return;
        current = v;
    }
};

struct FakeCheck : CheckControl {
    FakeCheck(ControlLog& log, std::string name, bool initial = false)
        : log(log)
        , name(std::move(name))
        , state(initial) {}
    bool checked() const override { return state; }
    // The call is logged even when the state is unchanged. onClick runs only on a real change, and
    // only after state is updated, so the handler sees the new value.
    void setChecked(bool c) override {
        log.add(name + (c ? " checked" : " unchecked"));
        if (c == state) return;
        state = c;
        if (onClick) onClick();
    }
    ControlLog& log;
    std::string name;
    bool state;
    std::function<void()> onClick;
};

struct FakeText : TextControl {
    FakeText(ControlLog& log, std::string name)
        : log(log)
        , name(std::move(name)) {}
    // Stores the text and logs it in quotes, for example "MoveLabel '20'".
    void setText(const std::string& t) override { text = t, log.add(name + " '" + t + "'"); }
    ControlLog& log;
    std::string name;
    std::string text;
};

// The settings window's controls with their ranges, wired into OptionControls.
struct FakePages {
    // Edge controls take 0 up to the screen width or height. The perspective and refresh controls
    // run 1..100 and start at 1, and the direction control has four items.
    explicit FakePages(int screenW, int screenH)
        : left(log, "Left", 0, screenW)
        , right(log, "Right", 0, screenW)
        , top(log, "Top", 0, screenH)
        , bottom(log, "Bottom", 0, screenH)
        , mirrorTop(log, "MirrorTop", 0, screenH)
        , mirrorBottom(log, "MirrorBottom", 0, screenH)
        , icon(log, "Icon")
        , mirror(log, "Mirror")
        , mirrorPerspective(log, "MirrorPerspective", 1, 100, 1)
        , mouseMove(log, "MouseMove")
        , moveStrength(log, "MoveStrength", 0, 100)
        , mouseLeft(log, "MouseLeft")
        , leftStrength(log, "LeftStrength", 0, 100)
        , mouseRight(log, "MouseRight")
        , rightStrength(log, "RightStrength", 0, 100)
        , moveLabel(log, "MoveLabel")
        , leftLabel(log, "LeftLabel")
        , rightLabel(log, "RightLabel")
        , ripple(log, "Ripple")
        , frequency(log, "Frequency", 0, 100)
        , amplitude(log, "Amplitude", 0, 100)
        , ripplePerspective(log, "RipplePerspective", 0, 100)
        , speed(log, "Speed", 0, 100)
        , direction(log, "Direction", 4)
        , run(log, "Run")
        , screenSaver(log, "ScreenSaver")
        , optAuto(log, "Auto")
        , optYes(log, "Yes")
        , optNo(log, "No")
        , refresh(log, "Refresh", 1, 100, 1)
        , refreshLabel(log, "RefreshLabel") {
        // Each lambda captures the array by copy, so the pointers outlive the constructor. They
        // point at members, and those live as long as this FakePages.
        FakeCheck* radios[] = {&optAuto, &optYes, &optNo};
        for (int i = 0; i < 3; ++i)
            radios[i]->onClick = [this, i, radios] {
                if (!radios[i]->state) return;
                for (FakeCheck* other : radios)
                    if (other != radios[i]) other->state = false;
                optimization = i;
            };
        // c and the click handlers point into this object, so a copy of a FakePages would still
        // drive the original's controls.
        c.left = &left, c.right = &right, c.top = &top, c.bottom = &bottom;
        c.mirrorTop = &mirrorTop, c.mirrorBottom = &mirrorBottom, c.icon = &icon, c.mirror = &mirror;
        c.mirrorPerspective = &mirrorPerspective;
        c.mouseMove = &mouseMove, c.moveStrength = &moveStrength, c.mouseLeft = &mouseLeft;
        c.leftStrength = &leftStrength, c.mouseRight = &mouseRight, c.rightStrength = &rightStrength;
        c.moveLabel = &moveLabel, c.leftLabel = &leftLabel, c.rightLabel = &rightLabel;
        c.ripple = &ripple, c.frequency = &frequency, c.amplitude = &amplitude;
        c.ripplePerspective = &ripplePerspective, c.speed = &speed, c.direction = &direction;
        c.run = &run, c.screenSaver = &screenSaver, c.optimizationAuto = &optAuto,
        c.optimizationYes = &optYes;
        c.optimizationNo = &optNo, c.refresh = &refresh, c.refreshLabel = &refreshLabel;
        c.optimization = &optimization;
        // Logged as one entry, so tests can see when a label refresh is asked for relative to the
        // ripple controls.
        c.refreshRippleLabels = [this] { log.add("ripple labels"); };
    }

    // Declared before the controls, so it is constructed before they take a reference to it.
    ControlLog log;
    FakeValue left, right, top, bottom, mirrorTop, mirrorBottom;
    FakeCheck icon, mirror;
    FakeValue mirrorPerspective;
    FakeCheck mouseMove;
    FakeValue moveStrength;
    FakeCheck mouseLeft;
    FakeValue leftStrength;
    FakeCheck mouseRight;
    FakeValue rightStrength;
    FakeText moveLabel, leftLabel, rightLabel;
    FakeCheck ripple;
    FakeValue frequency, amplitude, ripplePerspective, speed;
    FakeItemIndex direction;
    FakeCheck run, screenSaver, optAuto, optYes, optNo;
    FakeValue refresh;
    FakeText refreshLabel;
    // Index of the checked optimization option in the radios order: 0 Auto, 1 Yes, 2 No.
    int optimization = 0;
    OptionControls c;
};

} // namespace orvo::testing
