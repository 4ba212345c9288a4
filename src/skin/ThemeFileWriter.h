#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvo::skin {

// Collects named files, integers, flags and texts and writes them as a theme file. Destroying the writer
// saves once more, so it always leaves a complete file behind.
class TskThemeFileWriter {
public:
    explicit TskThemeFileWriter(std::string fileName);
    ~TskThemeFileWriter();
    TskThemeFileWriter(const TskThemeFileWriter&) = delete;
    TskThemeFileWriter& operator=(const TskThemeFileWriter&) = delete;

    void AddFile(const std::string& name, const std::string& path);
    void AddInteger(const std::string& name, int32_t value);
    void AddBool(const std::string& name, bool value);
    void AddStr(const std::string& name, const std::string& text);

    // Writes the whole file anew; raises orvo::Exception when a file cannot be read or the target written.
    void Save();
    // The bytes Save writes.
    std::vector<uint8_t> Bytes() const;

private:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string fileName_;
    Pairs files_, integers_, flags_, texts_;
};

} // namespace orvo::skin
