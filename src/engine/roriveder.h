/* Ripple engine: plain C API of RORIVEDER.DLL.
 *
 * The caller allocates, zeroes, owns and frees every buffer; the engine never allocates per call and
 * never writes outside the buffers it is given. Cells are 8x8 pixels: gridW = width / 8 + 1,
 * gridH = height / 8 + 1. Cell y and pixel rows count from the bottom edge. Surfaces are 24-bit
 * (blue, green, red), bottom-up, rows padded to 4 bytes. All functions use the C calling convention.
 * Every render also lights the picture from the water's slope, as from the upper left of the screen.
 */
#ifndef ORVO_RORIVEDER_H
#define ORVO_RORIVEDER_H

#include <stdint.h>

#if defined(_WIN32) && defined(RORIVEDER_BUILD)
#define RORIVEDER_API __declspec(dllexport)
#elif defined(_WIN32) && defined(RORIVEDER_DLL)
#define RORIVEDER_API __declspec(dllimport)
#else
#define RORIVEDER_API
#endif

#if defined(_WIN32)
#define RORIVEDER_CALL __cdecl
#else
#define RORIVEDER_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { RORIVEDER_CODE = 530918, RORIVEDER_CELL = 8 };

/* Adds a drop at a cell; a cell outside the grid is ignored. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun1(int16_t* grid, int32_t cellX, int32_t cellY, int32_t strength,
                                                int32_t gridW, int32_t gridH);
/* output = next wave state from current and previous (callers pass previous as output). */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun2(const int16_t* current, const int16_t* previous,
                                                int16_t* output, int32_t gridW, int32_t gridH,
                                                int32_t damping);
/* Fills both cell maps from the grid just computed. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun3(int16_t* cellMapA, int16_t* cellMapB, const int16_t* grid,
                                                int32_t gridW, int32_t gridH);
/* Expands the cell maps into the two pixel maps (width x frame height entries each). */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun4(int16_t* pixelMapA, int16_t* pixelMapB,
                                                const int16_t* cellMapA, const int16_t* cellMapB,
                                                int32_t gridW, int32_t gridH, int32_t width);
/* Pixel mode 1: target = source refracted by the pixel maps. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun5(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                                const uint8_t* source, uint8_t* target, int32_t width,
                                                int32_t height);
/* As RoriveDerFun5 with the automatic wave's column and row lines added. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun6(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                                const int16_t* columnLine, const int16_t* rowLine,
                                                const uint8_t* source, uint8_t* target, int32_t width,
                                                int32_t height);
/* Prepares for frames of this size; returns the pixel mode (1 or 2), or 0 to refuse. */
RORIVEDER_API int32_t RORIVEDER_CALL RoriveDerFun7(int32_t width, int32_t height, int32_t code);
/* Called at the start of every buffer preparation. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun8(void);
/* Fills both lines with the automatic wave for this phase (0..720). */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun9(int16_t* lineA, int16_t* lineB, int32_t length, int32_t phase,
                                                int32_t frequency, int32_t amplitude, double perspective);
/* target = source displaced by a column line (horizontal directions). */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun10(const int16_t* columnLine, const uint8_t* source,
                                                 uint8_t* target, int32_t width, int32_t height);
/* target = source displaced by a row line (vertical directions). */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun11(const int16_t* rowLine, const uint8_t* source,
                                                 uint8_t* target, int32_t width, int32_t height);
/* As RoriveDerFun11, for the rows r (bottom row 0) with rows[r] set only; the target's other rows are left
   as they are. A moving wave moves few rows from one frame to the next, and each row rendered reads two. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun11Rows(const int16_t* rowLine, const uint8_t* source,
                                                     uint8_t* target, int32_t width, int32_t height,
                                                     const uint8_t* rows);
/* Pixel mode 2: expands the cell maps into wide map A (width x frame height entries). */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun12(int32_t* wideMapA, const int16_t* cellMapA,
                                                 const int16_t* cellMapB, int32_t gridW, int32_t gridH,
                                                 int32_t width);
/* Builds the final wide map B from wide map A. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun13(int32_t* wideMapB, const int32_t* wideMapA, int32_t width,
                                                 int32_t height);
/* Pixel mode 2: target = source refracted by the final wide map. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun14(const int32_t* wideMapB, const uint8_t* source,
                                                 uint8_t* target, int32_t width, int32_t height);
/* As RoriveDerFun5; the title preview's packed 560-pixel-wide source. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun15(const int16_t* pixelMapA, const int16_t* pixelMapB,
                                                 const uint8_t* source, uint8_t* target, int32_t width,
                                                 int32_t height);
/* As RoriveDerFun13 with the column and row lines applied as well. */
RORIVEDER_API void RORIVEDER_CALL RoriveDerFun16(int32_t* wideMapB, const int32_t* wideMapA,
                                                 const int16_t* columnLine, const int16_t* rowLine,
                                                 int32_t width, int32_t height);

#ifdef __cplusplus
}
#endif

#endif
