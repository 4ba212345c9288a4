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
#define ORVO_EMBED_SECTION ".rdata,\"dr\""
#define ORVO_EMBED_PREFIX "_"
#else
#define ORVO_EMBED_SECTION ".rodata"
#define ORVO_EMBED_PREFIX ""
#endif
#if defined(_WIN32) && defined(__x86_64__)
#undef ORVO_EMBED_PREFIX
#define ORVO_EMBED_PREFIX ""
#endif
#define ORVO_EMBED(sym, path)                                                                                \
    extern "C" const unsigned char sym[];                                                                    \
    extern "C" const unsigned char sym##_end[];                                                              \
    __asm__(".pushsection " ORVO_EMBED_SECTION "\n.balign 16\n.global " ORVO_EMBED_PREFIX #sym               \
            "\n" ORVO_EMBED_PREFIX #sym ":\n.incbin \"" path "\"\n.global " ORVO_EMBED_PREFIX #sym           \
            "_end\n" ORVO_EMBED_PREFIX #sym "_end:\n.byte 0\n.popsection\n")
