#pragma once

#include <cstdint>

// The four start-up flag bytes set by the entry point: 0 editor mode, 1 reserved (1), 2 self-test at exit,
// 3 reserved (0).
class EngineConfiguration {
public:
    // Created from the arguments on the first call only; later arguments are ignored.
    static EngineConfiguration& Instance(bool editorMode = false, std::uint8_t reserved1 = 1, bool selfTest = false,
                                         std::uint8_t reserved3 = 0);
    static void Release();

    bool IsEditorMode() const { return flags_[0] != 0; }
    bool IsSelfTest() const { return flags_[2] != 0; }

private:
    EngineConfiguration(bool editorMode, std::uint8_t reserved1, bool selfTest, std::uint8_t reserved3);

    static EngineConfiguration* instance_;
    std::uint8_t flags_[4];
};
