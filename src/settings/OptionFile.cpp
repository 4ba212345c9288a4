/*
 * Moves settings between the ini file and the settings window's controls. The ini file is opened
 * on first use and kept. load fills each control from its key or a default, then sets the enabled,
 * visible and label states its handlers would otherwise set; save writes every control back in one
 * writeValues call. loading_ is true only while load runs, which turns writeRun into a no-op, so
 * handlers fired by load do not write back.
 */
#include "OptionFile.h"

#include "RippleOptions.h"

namespace orvo {

namespace k = optionkeys;

IniFile& OptionFile::open() {
    // Created once and reused by every later load, save and writeRun.
    if (!ini_) ini_ = std::make_unique<IniFile>(path_);
    return *ini_;
}

void OptionFile::load(OptionControls& c, const std::function<void(int& width, int& height)>& screenSize) {
    IniFile& ini = open();
    // The flag is reset on every exit from load, including an exception thrown by a control or the
    // ini file.
    struct LoadingFlag {
        bool& flag;
        explicit LoadingFlag(bool& f)
            : flag(f) {
            flag = true;
        }
        ~LoadingFlag() { flag = false; }
    } loading(loading_);
    // The screen size is fetched for each default that needs it, even when the key exists, because
    // the default is evaluated before readInteger.
    auto screen = [&] {
        int w = 0, h = 0;
        screenSize(w, h);
        return std::pair<int, int>(w, h);
    };

    c.left->setValue(ini.readInteger(k::Screen, k::Left, 0));
    c.right->setValue(ini.readInteger(k::Screen, k::Right, screen().first));
    c.top->setValue(ini.readInteger(k::Screen, k::Top, 0));
    c.bottom->setValue(ini.readInteger(k::Screen, k::Bottom, screen().second));
    // With a 1080-pixel-high screen the default mirror top is 720.
    c.mirrorTop->setValue(ini.readInteger(k::Screen, k::MirrorTop, (2 * screen().second) / 3));
    c.mirrorBottom->setValue(ini.readInteger(k::Screen, k::MirrorBottom, screen().second));
    c.icon->setChecked(ini.readBool(k::Screen, k::Icon, true));
    c.mirror->setChecked(ini.readBool(k::Screen, k::Mirror, true));
    c.mirrorPerspective->setValue(ini.readInteger(k::Screen, k::Perspective, 50));

    // Check boxes run their handlers only on a change, so the dependent states are set here as well.
    const bool mirror = c.mirror->checked();
    c.mirrorTop->setVisible(mirror);
    c.mirrorBottom->setVisible(mirror);
    c.top->setVisible(!mirror);
    c.bottom->setVisible(!mirror);
    c.mirrorPerspective->setEnabled(mirror);

    c.mouseMove->setChecked(ini.readBool(k::Mouse, k::MouseMove, false));
    c.moveStrength->setValue(ini.readInteger(k::Mouse, k::MoveStrength, 20));
    c.mouseLeft->setChecked(ini.readBool(k::Mouse, k::MouseLeft, false));
    c.leftStrength->setValue(ini.readInteger(k::Mouse, k::LeftStrength, 100));
    c.mouseRight->setChecked(ini.readBool(k::Mouse, k::MouseRight, false));
    c.rightStrength->setValue(ini.readInteger(k::Mouse, k::RightStrength, 0));

    c.moveStrength->setEnabled(c.mouseMove->checked());
    c.leftStrength->setEnabled(c.mouseLeft->checked());
    c.rightStrength->setEnabled(c.mouseRight->checked());
    c.moveLabel->setText(std::to_string(c.moveStrength->value()));
    c.leftLabel->setText(std::to_string(c.leftStrength->value()));
    c.rightLabel->setText(std::to_string(c.rightStrength->value()));

    c.ripple->setChecked(ini.readBool(k::Duzada, k::Enabled, true));
    c.frequency->setValue(ini.readInteger(k::Duzada, k::Frequency, 20));
    c.amplitude->setValue(ini.readInteger(k::Duzada, k::Amplitude, 20));
    c.ripplePerspective->setValue(ini.readInteger(k::Duzada, k::Perspective, 50));
    c.speed->setValue(ini.readInteger(k::Duzada, k::Speed, 4));
    c.direction->setValue(ini.readInteger(k::Duzada, k::Direction, 0));

    const bool ripple = c.ripple->checked();
    // All five ripple value controls follow the ripple check box.
    for (ValueControl* v : {c.frequency, c.amplitude, c.ripplePerspective, c.speed, c.direction})
        v->setEnabled(ripple);
    // Optional: it is called only when set.
    if (c.refreshRippleLabels) c.refreshRippleLabels();

    c.run->setChecked(ini.readBool(k::System, k::Run, false));
    c.screenSaver->setChecked(ini.readBool(k::System, k::ScreenSaver, false));
    *c.optimization = ini.readInteger(k::System, k::Optimization, 0);
    c.refresh->setValue(ini.readInteger(k::System, k::Refresh, 20));

    // Checking a button that was not checked runs its handler, which stores that button's number.
    if (*c.optimization == 0)
        c.optimizationAuto->setChecked(true);
    else if (*c.optimization == 1)
        c.optimizationYes->setChecked(true);
    else
        c.optimizationNo->setChecked(true);

    // Set after the value is loaded, so the label shows the value as the control clamped it.
    c.refreshLabel->setText(std::to_string(c.refresh->value()));
}

void OptionFile::save(const OptionControls& c) {
    auto number = &IniValue::number;
    auto flag = &IniValue::flag;
    // Every key that load reads is written here, with the same sections and names.
    open().writeValues({
        number(k::Screen, k::Left, c.left->value()),
        number(k::Screen, k::Right, c.right->value()),
        number(k::Screen, k::Top, c.top->value()),
        number(k::Screen, k::Bottom, c.bottom->value()),
        number(k::Screen, k::MirrorTop, c.mirrorTop->value()),
        number(k::Screen, k::MirrorBottom, c.mirrorBottom->value()),
        flag(k::Screen, k::Icon, c.icon->checked()),
        flag(k::Screen, k::Mirror, c.mirror->checked()),
        number(k::Screen, k::Perspective, c.mirrorPerspective->value()),

        flag(k::Mouse, k::MouseMove, c.mouseMove->checked()),
        number(k::Mouse, k::MoveStrength, c.moveStrength->value()),
        flag(k::Mouse, k::MouseLeft, c.mouseLeft->checked()),
        number(k::Mouse, k::LeftStrength, c.leftStrength->value()),
        flag(k::Mouse, k::MouseRight, c.mouseRight->checked()),
        number(k::Mouse, k::RightStrength, c.rightStrength->value()),

        flag(k::Duzada, k::Enabled, c.ripple->checked()),
        number(k::Duzada, k::Frequency, c.frequency->value()),
        number(k::Duzada, k::Amplitude, c.amplitude->value()),
        number(k::Duzada, k::Perspective, c.ripplePerspective->value()),
        number(k::Duzada, k::Speed, c.speed->value()),
        number(k::Duzada, k::Direction, c.direction->value()),

        flag(k::System, k::Run, c.run->checked()),
        flag(k::System, k::ScreenSaver, c.screenSaver->checked()),
        number(k::System, k::Optimization, *c.optimization),
        number(k::System, k::Refresh, c.refresh->value()),
    });
}

void OptionFile::writeRun(bool run) {
    // Nothing is written before the file has been opened by load or save, nor during load.
    if (ini_ && !loading_) ini_->writeBool(k::System, k::Run, run);
}

} // namespace orvo
