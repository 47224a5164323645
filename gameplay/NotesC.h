#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/ComponentMessage.h"
#include "core/IntervalTimer.h"
#include "core/Vector2D.h"
#include "gameplay/NoteReveal.h"
#include "world/Component.h"
#include "world/EntityHandle.h"

class AnimatorC;
class Font;
class MeshC;
class SoundC;

// The text box: a background sprite kept at the camera, its pages revealed letter by letter and
// turned by the player's Interact or LeftClick action, an optional picture-only display, a
// flashing continue marker and an optional talking sound. The game is paused while it is open;
// it is disabled while closed.
class NotesC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Notes;
    // The message code that opens a box.
    static constexpr int kOpenRequest = 6;

    NotesC();
    ~NotesC() override;

    void Initialize() override;
    void Update(float dt) override;

    // Opens the box for a request of code 6; without force only once a second has passed since
    // the last close. A sender with a player becomes the box's player, a sender's text is hidden.
    void Open(ComponentMessage request, bool force);
    // The pages to show; the first becomes the current page at once.
    void SetLines(const std::vector<std::string>& lines);
    // The current page becomes the whole text file (only while closed); an unreadable file gives
    // an empty page.
    void LoadFile(const std::string& path);
    void SetTexture(const std::string& name);
    void SetTalkMode() { talkMode_ = true; }
    void SetPictureOnly() { pictureOnly_ = true; }
    bool IsOpen() const { return !IsDisabled(); }

    const NoteReveal& GetReveal() const { return reveal_; }
    const std::vector<std::string>& QueuedPages() const { return pages_; }
    bool IsTalking() const { return talkMode_; }
    bool IsPictureOnly() const { return pictureOnly_; }
    const std::string& GetTexture() const { return texture_; }
    // The font entries of the display lines and of the continue text (-1 before Initialize).
    const std::vector<int>& LineTextIds() const { return lineIds_; }
    int ContinueTextId() const { return continueId_; }
    Font* GetFont() const { return font_; }

    // Centre relative to the camera, in world units scaled by 4.5 / zoom.
    Vector2D Offset;
    // Pixels added to x and taken from y of every display line.
    Vector2D TextOffset;
    // x: the line length as a fraction of the window width.
    Vector2D WrapPosition;

private:
    void Close();
    void TurnPage();
    // Visible, enabled and pausing the game.
    void ShowBox();
    void OpenPage();
    void Reveal(float dt);
    void RevealLetter();
    void ShowLines();
    void FlashContinueMarker(float dt);
    void Place();
    void ReadWindowSize();
    bool FindPlayer();
    bool ContinueReleased() const;
    void RestartTalking();
    void StopTalking();
    void SetMarkerFrame(int frame);
    void SetBoxAlpha(float alpha);
    void RemoveTexts();
    int AddLineText();
    Color TextColor() const;

    bool active_ = false;
    std::string textFile_;
    Vector2D textMargin_;
    float fontLength_ = 0.0f;
    float textColorRed_ = 1.0f;
    float textColorGreen_ = 1.0f;
    float textColorBlue_ = 1.0f;
    std::string fontName_ = "Fonts/AdobeGothicStd-Bold.otf";
    float textSize_ = 0.5f;
    Vector2D continueTextOffset_;
    float continueFlashTime_ = 0.2f;
    float lettersPerSecond_ = 30.0f;

    MeshC* mesh_ = nullptr;
    SoundC* sound_ = nullptr;
    AnimatorC* animator_ = nullptr;
    NoteReveal reveal_;
    std::vector<std::string> pages_;
    std::string texture_;
    Font* font_ = nullptr;
    std::vector<int> lineIds_;
    int continueId_ = -1;
    IntervalTimer letterTimer_;
    float letterTime_ = 0.0f;
    IntervalTimer flashTimer_;
    bool flashOn_ = false;
    Vector2D windowSize_;
    float wrapFraction_ = 0.0f;
    bool fastForward_ = false;
    bool talkMode_ = false;
    bool pictureOnly_ = false;
    EntityHandle player_;
    // Whole seconds of the last close; none before the first.
    std::optional<std::int64_t> closeTime_;
    // The window frame the box last opened in.
    int openFrame_ = -1;
};
