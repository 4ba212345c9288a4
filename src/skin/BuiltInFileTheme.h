#pragma once

#include "Skthemefile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvo::skin {

// A file theme whose file travels inside the form description as the bytes of "SkinData". Its own
// ThemeFile only names the file those bytes are taken from when the form is stored.
class TskBuiltInFileTheme : public TskFileTheme {
public:
    explicit TskBuiltInFileTheme(Component* owner);
    const char* className() const override { return "TskBuiltInFileTheme"; }

    const std::string& sourceFile() const { return sourceFile_; }
    void setSourceFile(const std::string& v) { sourceFile_ = v; }
    // The loaded theme's temporary copy is removed again, also when loading it fails.
    void ReadSkinData(const std::vector<uint8_t>& data);
    // Empty when the source file does not exist.
    std::vector<uint8_t> WriteSkinData() const;

private:
    std::string sourceFile_;
};

} // namespace orvo::skin
