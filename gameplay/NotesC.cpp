/*
 * Runs a text box from the request that opens it to the release that turns its last page. SetLines
 * or LoadFile supplies the text first, because Open shows a box only for an unfinished page or in
 * picture-only mode. While open, Update adds time to a letter budget, Reveal spends it on the
 * NoteReveal, ShowLines copies the resulting lines into font entries and Place moves box and text
 * to the camera. The component's disabled flag doubles as the closed state. ShowBox pauses the
 * game, and Close, the destructor and an Update without a player resume it.
 */
#include "gameplay/NotesC.h"

#include <cmath>
#include <fstream>

#include "audio/SoundC.h"
#include "core/GamePath.h"
#include "core/Model.h"
#include "core/ScreenMapping.h"
#include "core/TextPrompts.h"
#include "core/Vector4.h"
#include "gameplay/ControllerC.h"
#include "gameplay/PlayerC.h"
#include "render/AnimatorC.h"
#include "render/Camera.h"
#include "render/CurrentCamera.h"
#include "render/Font.h"
#include "render/Graphics.h"
#include "render/MeshC.h"
#include "render/MeshRetexture.h"
#include "render/TextC.h"
#include "world/Entity.h"
#include "world/SceneLoader.h"

namespace {

constexpr float kCameraScale = 4.5f;
const Vector2D kNewTextPosition(100.0f, 50.0f);
// Compared with whole seconds from NowSeconds, so what counts is that the clock's second has
// changed: closed at 10.9 (10) and asked again at 11.1 (11), the difference is 1 and the box
// opens.
constexpr std::int64_t kReopenDelay = 1;
constexpr std::uint64_t kTicksPerSecond = 10000000;
constexpr int kTalkingSound = 0;

Model& Engine() { return *Model::Instance(); }

std::int64_t NowSeconds() { return static_cast<std::int64_t>(SceneLoader::ClockTicks() / kTicksPerSecond); }

float CameraZoom() {
    // Without a camera the zoom counts as 1, which keeps the divisions by it defined and leaves
    // the full factor of 4.5.
    const Camera* camera = CurrentCamera();
    return camera != nullptr ? camera->zoom : 1.0f;
}

bool PromptsForGamePad() { return Engine().GetInput().LastInputWasGamePad(); }

// Windows text files end their lines in CR LF; the line is read without either.
std::string ReadNoteFile(const std::string& path) {
    std::string page;
    const std::string resolved = ResolveGamePath(path);
    // Checked on the resolved path, before the file is opened. A refused file gives an empty page,
    // which counts as complete, so Open has no text to show.
    if (!IsInsideGameFolder(resolved)) {
        Engine().GetLogger().Log(true, 1, "Note file outside the game folder refused: ", path);
        return page;
    }
    std::ifstream file(resolved);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        page += line;
        // Each line read gets a newline, the last one too, even if the file does not end in one:
        // "a", "b" becomes "a\nb\n".
        page += '\n';
    }
    return page;
}

} // namespace

NotesC::NotesC() : letterTimer_(Engine().GetConfig().letterInterval) {
    AddField("Active", &active_, "");
    AddField("TextFile", &textFile_, "");
    AddField("Offset", &Offset, "");
    AddField("TextOffset", &TextOffset, "");
    AddField("TextMargin", &textMargin_, "");
    AddField("WrapPosition", &WrapPosition, "");
    AddField("FontLength", &fontLength_, "");
    AddField("TextColorRed", &textColorRed_, "");
    AddField("TextColorGreen", &textColorGreen_, "");
    AddField("TextColorBlue", &textColorBlue_, "");
    AddField("Font", &fontName_, "");
    AddField("Text_Size", &textSize_, "");
    AddField("ContTextOffset", &continueTextOffset_, "");
    AddField("ContFlashTimer", &continueFlashTime_, "");
    AddField("Letter_per_Seconds", &lettersPerSecond_, "");
    AddLink(&mesh_, true);
    AddLink(&sound_, false);
    AddLink(&animator_, false);
    // Starts closed, since IsOpen is the negation of this flag.
    SetDisabled(true);
}

NotesC::~NotesC() {
    RemoveTexts();
    // A box destroyed while open would otherwise leave the game paused.
    Engine().SetPaused(false);
}

Color NotesC::TextColor() const {
    return Vector4(textColorRed_, textColorGreen_, textColorBlue_, 1.0f).ToColor();
}

int NotesC::AddLineText() { return font_->AddText("", kNewTextPosition, textSize_); }

void NotesC::RemoveTexts() {
    // The font was obtained from Graphics, so it is touched only while a Graphics exists. The
    // pointer and the ids are forgotten either way, which makes a second call harmless.
    if (font_ != nullptr && Graphics::Current() != nullptr) {
        for (int id : lineIds_) {
            font_->RemoveText(id);
        }
        font_->RemoveText(continueId_);
    }
    font_ = nullptr;
    lineIds_.clear();
    continueId_ = -1;
}

void NotesC::Initialize() {
    RemoveTexts();
    reveal_.Restart();
    if (Graphics* graphics = Graphics::Current()) {
        font_ = graphics->GetFont(fontName_);
        // The first entry matches the one display line a NoteReveal starts with; ShowLines adds
        // more as the text wraps. Index i in lineIds_ belongs to display line i.
        lineIds_.push_back(AddLineText());
        continueId_ = AddLineText();
        for (int id : {lineIds_.front(), continueId_}) {
            TextEntry& entry = font_->GetText(id);
            entry.x = 0.0f;
            entry.y = 0.0f;
            entry.color = TextColor();
        }
    }
    if (mesh_ != nullptr) {
        SetBoxAlpha(0.0f);
        Mesh& mesh = mesh_->GetMesh();
        // Counters the camera's zoom, so the box covers the same share of the view: at zoom 9 the
        // scale is multiplied by 4.5 / 9 = 0.5.
        mesh.SetScale(mesh.GetScale() * (kCameraScale / CameraZoom()));
    }
}

void NotesC::SetBoxAlpha(float alpha) {
    if (mesh_ != nullptr) {
        mesh_->GetMesh().tint.w = alpha;
    }
}

// The first line goes straight to the reveal and the rest wait for TurnPage. An empty list clears
// the queue but leaves the current page. Prompts are filled in here for the device used last, so a
// later change of device does not alter these pages.
void NotesC::SetLines(const std::vector<std::string>& lines) {
    pages_.clear();
    for (const std::string& line : lines) {
        pages_.push_back(SubstitutePrompts(line, PromptsForGamePad()));
    }
    if (!pages_.empty()) {
        reveal_.SetPage(pages_.front());
        pages_.erase(pages_.begin());
    }
}

void NotesC::LoadFile(const std::string& path) {
    // Replacing the page in mid-reveal would leave the shown count and the display lines pointing
    // into a different text.
    if (IsOpen()) {
        return;
    }
    reveal_.SetPage(SubstitutePrompts(ReadNoteFile(path), PromptsForGamePad()));
}

void NotesC::SetTexture(const std::string& name) {
    if (name.empty()) {
        return;
    }
    texture_ = name;
    if (mesh_ != nullptr) {
        RetextureInItsView(mesh_->GetMesh(), name);
    }
}

void NotesC::Open(ComponentMessage request, bool force) {
    // Keeps the release that closed the box from opening it again at once. Before the first close
    // there is no time to compare, so nothing is held back.
    if (!force && closeTime_ && NowSeconds() - *closeTime_ < kReopenDelay) {
        return;
    }
    // Done before the checks on state and code, so the player is remembered and the sender's text
    // hidden even when this request opens nothing.
    if (Entity* sender = request.sender != nullptr ? request.sender->GetOwner() : nullptr) {
        if (sender->GetComponent<PlayerC>() != nullptr) {
            player_ = sender->Handle();
        }
        if (TextC* text = sender->GetComponent<TextC>()) {
            text->Hide();
        }
    }
    if (IsOpen() || request.code != kOpenRequest) {
        return;
    }
    // An unfinished page takes precedence over picture-only mode. A picture-only box skips
    // placement and talking here; Update places it later if there is a font.
    if (!reveal_.IsComplete()) {
        OpenPage();
    } else if (pictureOnly_) {
        ShowBox();
    }
}

void NotesC::ShowBox() {
    SetBoxAlpha(1.0f);
    SetDisabled(false);
    Engine().SetPaused(true);
    reveal_.StartLine();
    fastForward_ = false;
    // ContinueReleased compares this frame with the current one.
    openFrame_ = Engine().GetWindow().GetFrame();
}

void NotesC::OpenPage() {
    ShowBox();
    Place();
    ReadWindowSize();
    Engine().GetLogger().Log(true, 0, windowSize_.x);
    // Copied at opening, so a change to WrapPosition while the box is open leaves the current
    // text's wrap width alone.
    wrapFraction_ = WrapPosition.x;
    if (talkMode_) {
        RestartTalking();
    }
    flashTimer_.Reset(continueFlashTime_);
}

void NotesC::ReadWindowSize() {
    const Vector2D size = Engine().GetWindow().GetSize();
    // Keeps the last usable size when the window reports zero. A width of 0 would make the wrap
    // width 0 and break the text at each space.
    if (size.x > 0.0f && size.y > 0.0f) {
        windowSize_ = size;
    }
}

void NotesC::RestartTalking() {
    if (sound_ != nullptr) {
        // Stopped first, so the talking sound starts over for the new page.
        sound_->StopLSFX(kTalkingSound);
        sound_->PlayLSFX(kTalkingSound, false);
    }
}

void NotesC::StopTalking() {
    if (sound_ != nullptr) {
        sound_->StopLSFX(kTalkingSound);
    }
}

void NotesC::SetMarkerFrame(int frame) {
    if (animator_ != nullptr) {
        animator_->SetFrame(frame);
    }
}

bool NotesC::FindPlayer() {
    // The handle is tried first; the lookup by name runs only when it yields no entity, as when
    // the box was opened by something other than the player.
    if (player_.Get() != nullptr) {
        return true;
    }
    SceneLoader* scene = SceneLoader::Current();
    Entity* player = scene != nullptr ? scene->FindEntity("Player", false) : nullptr;
    if (player == nullptr) {
        return false;
    }
    player_ = player->Handle();
    return true;
}

// The release that opened the box in this frame is not also a continue.
bool NotesC::ContinueReleased() const {
    const Entity* player = player_.Get();
    const PlayerC* playerComponent = player != nullptr ? player->GetComponent<PlayerC>() : nullptr;
    const ControllerC* controller = playerComponent != nullptr ? playerComponent->GetController() : nullptr;
    return controller != nullptr && Engine().GetWindow().GetFrame() != openFrame_ &&
           (controller->IsReleased(ControllerC::Interact) || controller->IsReleased(ControllerC::LeftClick));
}

void NotesC::Update(float dt) {
    letterTime_ += dt;
    ReadWindowSize();
    FlashContinueMarker(dt);
    if (!FindPlayer()) {
        // Without a player no release can turn the page, so the game must not stay paused behind
        // the box.
        Engine().SetPaused(false);
        return;
    }
    // A release in mid-page asks for the rest of the page. Returning here keeps that same release
    // from also turning the page, which the check at the end would do once the reveal is complete;
    // Reveal does the skipping in the next update.
    if (IsOpen() && reveal_.Shown() > 0 && !reveal_.IsComplete() && ContinueReleased()) {
        fastForward_ = true;
        if (talkMode_) {
            StopTalking();
        }
        return;
    }
    if (font_ != nullptr) {
        Reveal(dt);
        // Follows Reveal, so a line that has just appeared gets its position and colour in the
        // same update.
        Place();
    }
    if (IsOpen() && reveal_.IsComplete() && ContinueReleased()) {
        TurnPage();
    }
}

void NotesC::FlashContinueMarker(float dt) {
    const std::string& page = reveal_.Page();
    const bool boxShown = mesh_ != nullptr && mesh_->GetMesh().tint.w != 0.0f;
    // The marker flashes only beneath a finished page. A page that begins with a full stop gets
    // none; the empty test comes first because front() needs a character.
    if (IsOpen() && boxShown && reveal_.IsComplete() && (page.empty() || page.front() != '.')) {
        flashTimer_.Add(dt);
        if (flashTimer_.Check()) {
            SetMarkerFrame(flashOn_ ? 1 : 0);
            flashOn_ = !flashOn_;
            flashTimer_.Reset(continueFlashTime_);
        }
    } else if (font_ != nullptr) {
        font_->GetText(continueId_).text.clear();
    }
}

// The wrap width is in pixels: a window 1280 wide with fraction 0.5 gives 640, and at a FontLength
// of 10 the line wraps at the first space after 64 letters.
void NotesC::RevealLetter() { reveal_.RevealLetter(windowSize_.x * wrapFraction_, fontLength_); }

void NotesC::Reveal(float dt) {
    letterTimer_.Add(dt);
    if (fastForward_) {
        // Ends even when a call only wraps: that call leaves the space unread, and the next one
        // steps over it.
        while (!reveal_.IsComplete()) {
            RevealLetter();
        }
        fastForward_ = false;
    }
    // A rate that is not positive gives no letter budget (it would never use it up).
    const float perLetter = 1.0f / lettersPerSecond_;
    // Spends the time saved up in letterTime_ in steps of one letter. At 30 letters per second a
    // step is about 0.033, so 0.11 seconds give three steps and leave about 0.01 for the next
    // update. A step reveals a letter only if letterTimer_ agrees as well.
    while (lettersPerSecond_ > 0.0f && std::isfinite(perLetter) && letterTime_ > perLetter) {
        const float left = letterTime_ - perLetter;
        // With a very high rate the step can be too small to change the float at all; the loop
        // would then never end, so the budget is dropped.
        if (left == letterTime_) {
            letterTime_ = 0.0f;
            break;
        }
        letterTime_ = left;
        if (reveal_.IsComplete()) {
            if (talkMode_ && reveal_.Shown() == reveal_.Page().size()) {
                StopTalking();
            }
        } else if (letterTimer_.Check()) {
            RevealLetter();
        }
    }
    ShowLines();
}

void NotesC::ShowLines() {
    if (font_ == nullptr) {
        return;
    }
    const std::vector<std::string>& lines = reveal_.Lines();
    // Entries are added but not taken away while the box lives: Restart empties lines without
    // removing them, and the copy below then blanks their entries.
    while (lineIds_.size() < lines.size()) {
        lineIds_.push_back(AddLineText());
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        font_->GetText(lineIds_[i]).text = lines[i];
    }
}

void NotesC::Place() {
    if (mesh_ == nullptr) {
        return;
    }
    CameraView view;
    const bool hasCamera = CurrentCameraView(view);
    Mesh& mesh = mesh_->GetMesh();
    // The offset shrinks with the zoom like the box itself. Without a camera the box sits relative
    // to the world's origin.
    const Vector2D centre = (hasCamera ? view.centre : Vector2D()) + Offset * (kCameraScale / CameraZoom());
    mesh.SetPosition(centre);
    if (font_ == nullptr) {
        return;
    }
    ShowLines();
    const Vector2D windowPixels = Graphics::Current()->Host().WindowSize();
    const Vector2D size(mesh.GetScale().x * Mesh::TileWidth, mesh.GetScale().y * Mesh::TileHeight);
    const Vector2D corner =
        WorldToPixel(centre + Vector2D(-size.x / 2.0f, size.y / 2.0f), hasCamera ? &view : nullptr, windowPixels);
    // Every line shown so far, not only the current one: a skip reveals several in one step.
    for (std::size_t i = 0; i <= reveal_.CurrentLine() && i < lineIds_.size(); ++i) {
        TextEntry& line = font_->GetText(lineIds_[i]);
        line.x = corner.x + TextOffset.x;
        line.y = corner.y + static_cast<float>(i) * textMargin_.y - TextOffset.y;
        line.color = TextColor();
    }
    // ContTextOffset is a fraction of the half size, measured right and down from the centre: (1,
    // 1) is the bottom right corner, (0, 0) the centre.
    const Vector2D marker =
        WorldToPixel(centre + Vector2D(size.x / 2.0f * continueTextOffset_.x, -size.y / 2.0f * continueTextOffset_.y),
                     hasCamera ? &view : nullptr, windowPixels);
    TextEntry& continueText = font_->GetText(continueId_);
    continueText.x = marker.x;
    continueText.y = marker.y;
}

void NotesC::TurnPage() {
    // Must come before the next SetPage, which keeps the shown count: without the restart the new
    // page would begin part-way through.
    reveal_.Restart();
    ShowLines();
    SetMarkerFrame(0);
    if (pages_.empty()) {
        Close();
        return;
    }
    reveal_.SetPage(pages_.front());
    pages_.erase(pages_.begin());
    if (talkMode_) {
        RestartTalking();
    }
}

void NotesC::Close() {
    SetDisabled(true);
    SetBoxAlpha(0.0f);
    Engine().SetPaused(false);
    // After the restart in TurnPage an empty page counts as complete, so a later request shows no
    // text until new text has been set.
    reveal_.SetPage("");
    closeTime_ = NowSeconds();
    letterTimer_.Reset(Engine().GetConfig().letterInterval);
    if (talkMode_) {
        StopTalking();
        // Talk mode lasts for one box and has to be set again for the next.
        talkMode_ = false;
    }
}
