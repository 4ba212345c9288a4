#pragma once

#include <string>
#include <string_view>

namespace orvo {

struct ResourceEntry {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

// Embedded resources (form descriptions, pictures, fonts), found by name; empty when missing.
std::string_view findResource(const std::string& name);
void registerResources(const ResourceEntry* entries, int count);

} // namespace orvo

// Places a file's bytes in the binary at build time: `sym` and `sym_end` become its bounds.
#if defined(_WIN32)
// The Windows object format has no section stack; the compiler's default section is .text.
#define ORVO_EMBED_BEGIN ".section .rdata,\"dr\"\n"
#define ORVO_EMBED_END ".text\n"
#define ORVO_EMBED_PREFIX "_"
#else
#define ORVO_EMBED_BEGIN ".pushsection .rodata\n"
#define ORVO_EMBED_END ".popsection\n"
#define ORVO_EMBED_PREFIX ""
#endif
#define ORVO_EMBED(sym, path)                                                                                \
    extern "C" const unsigned char sym[];                                                                    \
    extern "C" const unsigned char sym##_end[];                                                              \
    __asm__(ORVO_EMBED_BEGIN ".balign 16\n.global " ORVO_EMBED_PREFIX #sym "\n" ORVO_EMBED_PREFIX #sym       \
                             ":\n.incbin \"" path "\"\n.global " ORVO_EMBED_PREFIX #sym                      \
                             "_end\n" ORVO_EMBED_PREFIX #sym "_end:\n.byte 0\n" ORVO_EMBED_END)
