#include "FramePacer.h"

#include "platform/Port.h"

namespace orvo::effect {

void FramePacer::waitForNext(std::chrono::microseconds cycle) {
    using namespace std::chrono;
    next_ += cycle;
    const steady_clock::time_point now = steady_clock::now();
    // Far behind (the machine was busy): go on from now instead of rushing frames to catch up.
    if (next_ + cycle < now) next_ = now;
    if (next_ > now) port().sleep(static_cast<unsigned>(ceil<milliseconds>(next_ - now).count()));
}

} // namespace orvo::effect
