#pragma once

#include <optional>
#include <vector>

namespace orvo::x11 {

// An X pixmap id, without the X headers and their macros.
using PixmapId = unsigned long;

// What a run leaves on the root while its water stands in for the wallpaper: enough for a later start to
// put the wallpaper back after the run was killed.
struct WaterBackgroundRecord {
    PixmapId water = 0;       // what the wallpaper properties name while the water shows
    PixmapId rootPicture = 0; // _XROOTPMAP_ID before; 0: there was none
    PixmapId esetroot = 0;    // ESETROOT_PMAP_ID before; 0: there was none
    PixmapId owner = 0;       // the run's own pixmap, gone with its connection

    std::vector<unsigned long> values() const;
    // Null unless `values` are a whole record naming some water.
    static std::optional<WaterBackgroundRecord> from(const std::vector<unsigned long>& values);
};

// True when a dead run's water still stands in for `record`'s wallpaper and that wallpaper is there to
// take its place again.
bool waterLeftBehind(const WaterBackgroundRecord& record, PixmapId namedNow, bool ownerAlive,
                     bool wallpaperAlive);

} // namespace orvo::x11
