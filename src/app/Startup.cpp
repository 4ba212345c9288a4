#include "Startup.h"

#include "ExeDir.h"
#include "MainForm.h"
#include "effect/RippleMessages.h"
#include "framework/Application.h"
#include "framework/CommandLine.h"
#include "framework/Exception.h"
#include "framework/IniFile.h"
#include "platform/Port.h"
#include "settings/RippleOptions.h"

namespace orvo {

namespace {

bool readRunFlagOfOptions() {
    IniFile ini(optionDir() + kOptionFileName);
    return ini.readBool(optionkeys::System, optionkeys::Run, false);
}

// A running instance's window, or 0. An instance that holds the lock but has not created its window
// yet gets a moment to do so, so two quick starts never end up with two programs.
WindowHandle runningInstance(bool lockHeldElsewhere) {
    WindowHandle window = port().findWindow("", kProgramTitle);
    for (int waited = 0; !window && lockHeldElsewhere && waited < 5000; waited += 50) {
        port().sleep(50);
        window = port().findWindow("", kProgramTitle);
    }
    return window && port().isWindow(window) ? window : 0;
}

std::string defaultTitle() {
    std::string path = port().executablePath();
    std::string name = path.substr(folderOfPath(path).size());
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

StartMode decideStart(const std::vector<std::string>& arguments, bool (*readRunFlag)()) {
    if (arguments.empty()) return StartMode::Shown;
    if (arguments.size() >= 2 || arguments[0] != kStartArgument) return StartMode::EndNow;
    return readRunFlag() ? StartMode::Hidden : StartMode::EndNow;
}

int runProgram() {
    initializeMainUnit();
    struct UnitGuard {
        ~UnitGuard() { finalizeMainUnit(); }
    } unitGuard;

    const StartMode mode = decideStart(programArguments(port().commandLine()), readRunFlagOfOptions);
    if (mode == StartMode::EndNow) return 0;

    const bool lockHeldElsewhere = !port().acquireNamedLock(kInstanceLockName);
    if (WindowHandle running = runningInstance(lockHeldElsewhere)) {
        port().postMessage(running, WM_RIPPLE_SHOWWINDOW, 0, 0);
        return 0;
    }

    Application app;
    app.title = defaultTitle();
    // Hidden, the window could only be had back through a tray icon, which nothing would show.
    app.showMainForm = mode == StartMode::Shown || !port().trayHostPresent();
    try {
        app.createForm(MainForm);
        app.title = kProgramTitle;
        MainForm->setText(kProgramTitle);
        app.run();
    } catch (const Exception& e) {
        app.showException(e.message());
    } catch (const std::exception& e) {
        // Runtime errors carry a useful text too; show it rather than an empty box.
        app.showException(e.what());
    } catch (...) {
        app.showException("");
    }
    return 0;
}

} // namespace orvo
