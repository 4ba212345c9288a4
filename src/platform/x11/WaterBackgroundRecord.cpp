/*
 * Flattens a WaterBackgroundRecord into four values in field order and back, and decides when a
 * killed run's water should give way to the saved wallpaper.
 */
#include "WaterBackgroundRecord.h"

namespace orvo::x11 {

std::vector<unsigned long> WaterBackgroundRecord::values() const {
    return {water, rootPicture, esetroot, owner};
}

std::optional<WaterBackgroundRecord> WaterBackgroundRecord::from(const std::vector<unsigned long>& values) {
    // Any other count, or a zero water pixmap, means there is no record.
    if (values.size() != 4 || !values[0]) return std::nullopt;
    return WaterBackgroundRecord{values[0], values[1], values[2], values[3]};
}

bool waterLeftBehind(const WaterBackgroundRecord& record, PixmapId namedNow, bool ownerAlive,
                     bool wallpaperAlive) {
    return namedNow == record.water && !ownerAlive && wallpaperAlive;
}

} // namespace orvo::x11
