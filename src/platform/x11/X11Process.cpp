#include "X11Port.h"
#include "X11State.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace orvo::x11 {

namespace {

// One argument as the framework's command-line split reads it back: quoted when it holds a blank.
std::string quoted(const std::string& argument) {
    const bool blank = argument.empty() || argument.find_first_of(" \t") != std::string::npos;
    return blank ? "\"" + argument + "\"" : argument;
}

} // namespace

std::string X11Port::executablePath() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return {};
    path.resize(static_cast<size_t>(length));
    return path;
}

std::string X11Port::commandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string raw{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string line;
    size_t start = 0;
    while (start < raw.size()) {
        const size_t end = raw.find('\0', start);
        const std::string argument = raw.substr(start, end == std::string::npos ? end : end - start);
        // The program path is the real one, as the system gives it on Windows.
        line += (line.empty() ? quoted(executablePath()) : " " + quoted(argument));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return line;
}

void X11Port::messageBox(const std::string& text, const std::string& caption, BoxIcon icon) {
    std::fprintf(stderr, "%s: %s: %s\n", caption.c_str(), icon == BoxIcon::Warning ? "warning" : "error",
                 text.c_str());
}

bool X11Port::acquireNamedLock(const std::string& name) {
    // A selection has one owner on the display and is freed when that program's connection ends, however
    // it ends: the lock a running instance holds.
    Display* d = s_->display;
    const Atom selection = XInternAtom(d, ("_ORVO_LOCK_" + name).c_str(), False);
    if (XGetSelectionOwner(d, selection) != None) return false;
    if (!s_->lockOwner) s_->lockOwner = XCreateSimpleWindow(d, s_->root, -1, -1, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, selection, s_->lockOwner, CurrentTime);
    return XGetSelectionOwner(d, selection) == s_->lockOwner;
}

void X11Port::setCurrentThreadIdle() {
    sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
}

void X11Port::sleep(unsigned milliseconds) {
    timespec pause{static_cast<time_t>(milliseconds / 1000),
                   static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

uint64_t ticks() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

uint64_t X11Port::tickCount() {
    return ticks();
}

uint32_t X11Port::currentProcessId() {
    return static_cast<uint32_t>(getpid());
}

} // namespace orvo::x11
