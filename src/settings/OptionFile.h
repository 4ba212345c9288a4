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
    // Writes every key from its control in one replacement of the whole file: a refused write raises
    // IniFileError and leaves the file as it was.
    void save(const OptionControls& controls);
    // The "Run at Windows Startup" box's own write, at once, and only once the file is open. Loading
    // sets the box, which runs its handler: that write is dropped, as loading never writes.
    void writeRun(bool run);

private:
    std::string path_;
    std::unique_ptr<IniFile> ini_;
    bool loading_ = false;
};

} // namespace orvo
