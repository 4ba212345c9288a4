#pragma once

#include "OptionControls.h"
#include "framework/IniFile.h"

#include <functional>
#include <memory>
#include <string>

namespace orvo {

// "Option.ini" beside the executable, opened by the first load or save and kept until teardown.
class OptionFile {
public:
    explicit OptionFile(std::string exeDir)
        : path_(exeDir + "Option.ini") {}

    bool isOpen() const { return ini_ != nullptr; }
    IniFile& open();
    void release() { ini_.reset(); }
    const std::string& path() const { return path_; }

    // Reads every key into its control in the fixed order; loading never writes or creates the file.
    // `screenSize` is asked afresh for each screen-dependent default.
    void load(OptionControls& controls, const std::function<void(int& width, int& height)>& screenSize);
    // Writes every key from its control, each at once; a refused write raises IniFileError and stops.
    void save(const OptionControls& controls);

private:
    std::string path_;
    std::unique_ptr<IniFile> ini_;
};

} // namespace orvo
