/*
 * Holds the start-up flags in one object that is created on first use and lives until Release.
 */
#include "core/EngineConfiguration.h"

#include "core/Exception.h"

#include <new>

EngineConfiguration* EngineConfiguration::instance_ = nullptr;

EngineConfiguration::EngineConfiguration(bool editorMode, std::uint8_t reserved1, bool selfTest,
                                         std::uint8_t reserved3)
    : flags_{static_cast<std::uint8_t>(editorMode), reserved1, static_cast<std::uint8_t>(selfTest), reserved3} {}

EngineConfiguration& EngineConfiguration::Instance(bool editorMode, std::uint8_t reserved1, bool selfTest,
                                                   std::uint8_t reserved3) {
    if (instance_ == nullptr) {
        // The nothrow form yields null when memory runs out, which is turned into the engine's own
        // exception below.
        instance_ = new (std::nothrow) EngineConfiguration(editorMode, reserved1, selfTest, reserved3);
        if (instance_ == nullptr) {
            throw Kestrune::exception(0, "Unable to initialize Engine Configuration");
        }
    }
    return *instance_;
}

void EngineConfiguration::Release() {
    delete instance_;
    // Lets a later Instance call create a new object from its own arguments; references obtained
    // earlier are invalid after Release.
    instance_ = nullptr;
}
