#pragma once

#include <string>

#include "core/EnumTable.h"
#include "events/Event.h"

// A menu event about one setting ("Music", "SFX", "Fullscreen" or "VSync"): it may toggle the
// setting, then shows the setting's state on its button's picture. Finishes in Start.
class SettingsEvent : public Event {
public:
    void Start() override;

    std::string Settings_Type;
    std::string Toggled_Mesh;
    std::string Untoggled_Mesh;

protected:
    explicit SettingsEvent(bool toggles);

private:
    enum Setting { Unknown = 0, Music = 1, Sfx = 2, Fullscreen = 3, VSync = 4 };

    Setting FindSetting() const;
    static void Toggle(Setting setting);
    static bool IsOn(Setting setting);
    void ShowOnButton(const std::string& texture) const;

    EnumTable settings_;
    bool toggles_;
};
