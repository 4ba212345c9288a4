// Plain driver for a fuzz target: every corpus file as it is, then a fixed stream of inputs from a seed,
// either random bytes or, with --mutate, mutations of the corpus files (flipped bytes, overwritten numbers at
// entry fields, cut and grown files).
//   TARGET CORPUS_DIR... [--runs N] [--seed S] [--mutate]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<uint8_t> mutate(std::vector<uint8_t> in, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
        switch (rng() % 5) {
        case 0: // a random byte
            if (!in.empty()) in[rng() % in.size()] = static_cast<uint8_t>(rng());
            break;
        case 1: { // a number where the format keeps offsets and sizes
            if (in.size() < 4) break;
            static const int32_t picks[] = {0, 1, -1, 24, 77, 101, 0x7FFFFFFF, INT32_MIN, 16, 4};
            const int32_t v = rng() % 2 ? picks[rng() % 10] : static_cast<int32_t>(rng() % (in.size() + 200));
            const size_t at = rng() % (in.size() - 3);
            for (int i = 0; i < 4; ++i)
                in[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
            break;
        }
        case 2: // cut
            in.resize(rng() % (in.size() + 1));
            break;
        case 3: // grow
            in.resize(in.size() + rng() % 200, static_cast<uint8_t>(rng()));
            break;
        default: // duplicate a slice at its end
            if (in.size() > 2) {
                const size_t from = rng() % in.size(), len = rng() % (in.size() - from);
                in.insert(in.end(), in.begin() + static_cast<long>(from),
                          in.begin() + static_cast<long>(from + len));
            }
            break;
        }
    }
    return in;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 3000;
    uint32_t seed = 1;
    bool mutating = false;
    std::vector<std::vector<uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            continue;
        }
        if (arg == "--seed" && i + 1 < argc) {
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
            continue;
        }
        if (arg == "--mutate") {
            mutating = true;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(arg)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream f(entry.path(), std::ios::binary);
            corpus.emplace_back((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(corpus.back().data(), corpus.back().size());
        }
    }
    const size_t files = corpus.size();
    if (corpus.empty()) corpus.emplace_back();
    std::mt19937 rng(seed);
    std::vector<uint8_t> input;
    for (int n = 0; n < runs; ++n) {
        if (mutating) {
            input = mutate(corpus[rng() % corpus.size()], rng);
        } else {
            input.resize(8 + rng() % 120);
            for (uint8_t& b : input) b = static_cast<uint8_t>(rng());
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%zu corpus files and %d %s inputs ran without a fault\n", files, runs,
                mutating ? "mutated" : "random");
    return 0;
}
