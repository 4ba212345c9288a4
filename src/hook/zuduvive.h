/* Global mouse hook: plain C API of ZUDUVIVE.DLL. Posts the ripple mouse messages to one window. */
#ifndef ORVO_ZUDUVIVE_H
#define ORVO_ZUDUVIVE_H

#include <stdint.h>

#if defined(_WIN32) && defined(ZUDUVIVE_BUILD)
#define ZUDUVIVE_API __declspec(dllexport)
#elif defined(_WIN32) && defined(ZUDUVIVE_DLL)
#define ZUDUVIVE_API __declspec(dllimport)
#else
#define ZUDUVIVE_API
#endif

#if defined(_WIN32)
#define ZUDUVIVE_CALL __cdecl
#else
#define ZUDUVIVE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum { ZUDUVIVE_CODE = 614207 };

/* window is the target window's handle as an integer; the hook posts screen coordinates to it. */
ZUDUVIVE_API void ZUDUVIVE_CALL SetMouseEnabled(int32_t code, uintptr_t window);
/* Harmless when no hook is installed. */
ZUDUVIVE_API void ZUDUVIVE_CALL SetMouseDisabled(void);

#ifdef __cplusplus
}
#endif

#endif
