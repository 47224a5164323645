/*
 * Matches Settings_Type to one of four settings, flips it if the event was built to toggle, and
 * then picks the button's idle texture from the setting's state. The state is read back from the
 * audio, window or graphics after the flip, so the picture follows what they report. An unknown
 * name ends the event before anything changes.
 */
#include "events/SettingsEvent.h"

#include "core/EnumNotFound.h"
#include "core/Model.h"
#include "gameplay/ButtonC.h"
#include "render/Graphics.h"
#include "world/Entity.h"

SettingsEvent::SettingsEvent(bool toggles)
    : settings_({{Music, "Music"}, {Sfx, "SFX"}, {Fullscreen, "Fullscreen"}, {VSync, "VSync"}}), toggles_(toggles) {
    AddField("Settings_Type", &Settings_Type, "");
    AddField("Toggled_Mesh", &Toggled_Mesh, "");
    AddField("Untoggled_Mesh", &Untoggled_Mesh, "");
}

// The table's ids are the enum's own values, so a found id can be cast straight back. A name
// outside the table is logged and gives Unknown, whose value 0 no table entry uses.
SettingsEvent::Setting SettingsEvent::FindSetting() const {
    Logger& log = Model::Instance()->GetLogger();
    const auto found = settings_.IdsByName().find(Settings_Type);
    if (found == settings_.IdsByName().end()) {
        LogEnumNotFound(Settings_Type, "Button_Settings_Event Settings_Type");
        log.Log(true, 1, "Please ensure that you have keyed in the correct type!");
        return Unknown;
    }
    return static_cast<Setting>(found->second);
}

void SettingsEvent::Toggle(Setting setting) {
    Audio& audio = Model::Instance()->GetAudio();
    switch (setting) {
    case Music:
        // The volume works as a switch: 0 becomes 1, and any other level, such as 0.4, becomes 0.
        audio.SetBGMVolume(audio.GetBGMVolume() == 0.0f ? 1.0f : 0.0f);
        break;
    case Sfx: {
        // The SFX volume alone decides the new value for both, so the two cannot end up opposite
        // to each other.
        const float volume = audio.GetSFXVolume() == 0.0f ? 1.0f : 0.0f;
        audio.SetLSFXVolume(volume);
        audio.SetSFXVolume(volume);
        break;
    }
    case Fullscreen: {
        Window& window = Model::Instance()->GetWindow();
        window.SetBorderlessFullscreen(!window.IsFullScreen());
        break;
    }
    case VSync:
        if (Graphics* graphics = Graphics::Current()) {
            graphics->SetVSync(!graphics->GetVSync());
        }
        break;
    case Unknown:
        break;
    }
}

bool SettingsEvent::IsOn(Setting setting) {
    switch (setting) {
    case Music:
        return Model::Instance()->GetAudio().GetBGMVolume() != 0.0f;
    case Sfx:
        return Model::Instance()->GetAudio().GetSFXVolume() != 0.0f;
    case Fullscreen:
        return Model::Instance()->GetWindow().IsFullScreen();
    case VSync:
        // Without a current Graphics the setting counts as off, and the button gets
        // Untoggled_Mesh.
        return Graphics::Current() != nullptr && Graphics::Current()->GetVSync();
    case Unknown:
        break;
    }
    return false;
}

void SettingsEvent::ShowOnButton(const std::string& texture) const {
    if (ButtonC* button = GetOwner() != nullptr ? GetOwner()->GetComponent<ButtonC>() : nullptr) {
        button->SetIdleTexture(texture);
    }
}

void SettingsEvent::Start() {
    SetDone();
    const Setting setting = FindSetting();
    if (setting == Unknown) {
        return;
    }
    if (toggles_) {
        Toggle(setting);
    }
    ShowOnButton(IsOn(setting) ? Toggled_Mesh : Untoggled_Mesh);
}
