#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvo::skin {

// Whether the file exists, can be read and starts with the theme file magic. Never raises.
bool IsSkinThemeFile(const std::string& fileName);

// Why a reader holds nothing: the file was rejected as a whole.
enum class TskThemeFileStatus { Ok, TooShort, BadHeaderSize, BrokenChain };

// A theme file read completely into memory: files, integers, flags and texts by name (letter case ignored;
// of two entries with one name the first answers). A damaged header or entry chain rejects the whole file;
// an entry whose data are unusable is skipped.
class TskThemeFileReader {
public:
    // Raises orvo::Exception when the file cannot be read.
    explicit TskThemeFileReader(const std::string& fileName);
    static TskThemeFileReader FromBytes(const uint8_t* data, size_t size);

    TskThemeFileStatus status() const { return status_; }
    bool valid() const { return status_ == TskThemeFileStatus::Ok; }

    // The embedded file's bytes, or null when absent; the reader keeps them.
    const std::vector<uint8_t>* GetFile(const std::string& name) const;
    // -1 when absent.
    int32_t GetInteger(const std::string& name) const;
    // False when absent.
    bool GetBool(const std::string& name) const;
    // Empty when absent.
    std::string GetStr(const std::string& name) const;

    size_t fileCount() const { return files_.size(); }
    size_t integerCount() const { return integers_.size(); }
    size_t flagCount() const { return flags_.size(); }
    size_t textCount() const { return texts_.size(); }

private:
    TskThemeFileReader() = default;
    void Load(const uint8_t* data, size_t size);

    TskThemeFileStatus status_ = TskThemeFileStatus::Ok;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files_;
    std::vector<std::pair<std::string, int32_t>> integers_;
    std::vector<std::pair<std::string, uint8_t>> flags_;
    std::vector<std::pair<std::string, std::string>> texts_;
};

} // namespace orvo::skin
