// A procedurally drawn picture to ripple when no input image is given: sky, sun, hills, a tiled quay.
#ifndef ORVO_DUZADA_SCENE_H
#define ORVO_DUZADA_SCENE_H

#include <cstdint>
#include <vector>

namespace orvo::render {

// Top-down RGB, 3 bytes per pixel.
std::vector<uint8_t> drawScene(int width, int height);

} // namespace orvo::render

#endif
