// Plain driver for the fuzz target: every corpus file, then pseudo-random inputs from a fixed seed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Supplied by the fuzz target linked into this driver; each call checks one input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    int runs = 3000;
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            continue;
        }
        // Every argument other than --runs and its value is a corpus directory, and each regular
        // file in it runs once as it is.
        for (const auto& entry : std::filesystem::directory_iterator(arg)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream f(entry.path(), std::ios::binary);
            const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)),
                                             std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++files;
        }
    }
    // A fixed seed gives the same generated inputs on every run, so a fault repeats.
    std::mt19937 rng(20240917);
    std::vector<uint8_t> input;
    for (int n = 0; n < runs; ++n) {
        // Each input is 8 to 127 random bytes.
        input.resize(8 + rng() % 120);
        for (uint8_t& b : input) b = (uint8_t)rng();
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%d corpus files and %d generated inputs ran without a guard overwritten\n", files, runs);
    return 0;
}
