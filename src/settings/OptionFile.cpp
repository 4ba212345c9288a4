#include "OptionFile.h"

#include "RippleOptions.h"

namespace orvo {

namespace k = optionkeys;

IniFile& OptionFile::open() {
    if (!ini_) ini_ = std::make_unique<IniFile>(path_);
    return *ini_;
}

void OptionFile::load(OptionControls& c, const std::function<void(int& width, int& height)>& screenSize) {
    IniFile& ini = open();
    struct LoadingFlag {
        bool& flag;
        explicit LoadingFlag(bool& f)
            : flag(f) {
            flag = true;
        }
        ~LoadingFlag() { flag = false; }
    } loading(loading_);
    auto screen = [&] {
        int w = 0, h = 0;
        screenSize(w, h);
        return std::pair<int, int>(w, h);
    };

    c.left->setValue(ini.readInteger(k::Screen, k::Left, 0));
    c.right->setValue(ini.readInteger(k::Screen, k::Right, screen().first));
    c.top->setValue(ini.readInteger(k::Screen, k::Top, 0));
    c.bottom->setValue(ini.readInteger(k::Screen, k::Bottom, screen().second));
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
    for (ValueControl* v : {c.frequency, c.amplitude, c.ripplePerspective, c.speed, c.direction})
        v->setEnabled(ripple);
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

    c.refreshLabel->setText(std::to_string(c.refresh->value()));
}

void OptionFile::save(const OptionControls& c) {
    auto number = [](int value) { return std::to_string(value); };
    auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    open().writeValues({
        {k::Screen, k::Left, number(c.left->value())},
        {k::Screen, k::Right, number(c.right->value())},
        {k::Screen, k::Top, number(c.top->value())},
        {k::Screen, k::Bottom, number(c.bottom->value())},
        {k::Screen, k::MirrorTop, number(c.mirrorTop->value())},
        {k::Screen, k::MirrorBottom, number(c.mirrorBottom->value())},
        {k::Screen, k::Icon, flag(c.icon->checked())},
        {k::Screen, k::Mirror, flag(c.mirror->checked())},
        {k::Screen, k::Perspective, number(c.mirrorPerspective->value())},

        {k::Mouse, k::MouseMove, flag(c.mouseMove->checked())},
        {k::Mouse, k::MoveStrength, number(c.moveStrength->value())},
        {k::Mouse, k::MouseLeft, flag(c.mouseLeft->checked())},
        {k::Mouse, k::LeftStrength, number(c.leftStrength->value())},
        {k::Mouse, k::MouseRight, flag(c.mouseRight->checked())},
        {k::Mouse, k::RightStrength, number(c.rightStrength->value())},

        {k::Duzada, k::Enabled, flag(c.ripple->checked())},
        {k::Duzada, k::Frequency, number(c.frequency->value())},
        {k::Duzada, k::Amplitude, number(c.amplitude->value())},
        {k::Duzada, k::Perspective, number(c.ripplePerspective->value())},
        {k::Duzada, k::Speed, number(c.speed->value())},
        {k::Duzada, k::Direction, number(c.direction->value())},

        {k::System, k::Run, flag(c.run->checked())},
        {k::System, k::ScreenSaver, flag(c.screenSaver->checked())},
        {k::System, k::Optimization, number(*c.optimization)},
        {k::System, k::Refresh, number(c.refresh->value())},
    });
}

void OptionFile::writeRun(bool run) {
    if (ini_ && !loading_) ini_->writeBool(k::System, k::Run, run);
}

} // namespace orvo
