#include "editor/ResourceEntry.h"

#include <imgui.h>

#include <chrono>

#include "core/EditorGui.h"
#include "core/GameFolder.h"
#include "core/GamePath.h"
#include "core/Model.h"
#include "editor/EditorObject.h"
#include "render/ImageData.h"

namespace {

constexpr std::size_t kCaptionLength = 10;
constexpr std::size_t kCaptionKept = 7;

struct KindRule {
    const char* extension;
    EditorIcon icon;
};

// Exact, case-sensitive four-character extensions; anything else is of an unrecognised kind.
constexpr KindRule kKinds[] = {
    {".png", EditorIcon::ImagePlaceholder}, {".jpg", EditorIcon::ImagePlaceholder},
    {".dds", EditorIcon::ImagePlaceholder}, {".ogg", EditorIcon::SoundFile},
    {".wav", EditorIcon::SoundFile},        {".txt", EditorIcon::TextFile},
    {".xml", EditorIcon::LevelFile},
};

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string TileCaption(const std::string& name) {
    std::size_t characters = 0;
    std::size_t keptBytes = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (IsUtf8Continuation(name[i])) {
            continue;
        }
        if (characters == kCaptionKept) {
            keptBytes = i;
        }
        ++characters;
    }
    return characters > kCaptionLength ? name.substr(0, keptBytes) + "..." : name;
}

ResourceEntry::ResourceEntry(const std::string& path) : path_(ToForwardSlashes(path)) {
    const std::size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    extension_ = GetExtension(name_);
    if (extension_.empty()) {
        kindIcon_ = EditorIcon::Folder;
        return;
    }
    for (const KindRule& rule : kKinds) {
        if (extension_ == rule.extension) {
            kindIcon_ = rule.icon;
            previewPending_ = rule.icon == EditorIcon::ImagePlaceholder;
            return;
        }
    }
    kindIcon_ = EditorIcon::UnknownFile;
    unrecognised_ = 1;
}

ResourceEntry::~ResourceEntry() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

const ImageData& ResourceEntry::Icon() const { return shownPreview_ ? *shownPreview_ : IconImage(kindIcon_); }

void ResourceEntry::StartLoad() {
    std::packaged_task<void()> task([this] { LoadWorker(); });
    loadDone_ = task.get_future();
    loaded_ = false;
    previewPending_ = false;
    worker_ = std::thread(std::move(task));
}

// Worker thread: decodes only. No GL call is made here (the record is uploaded on the main thread), so
// the worker needs no rendering context. The preview slot is empty: an entry loads once.
void ResourceEntry::LoadWorker() {
    auto record = std::make_unique<ImageData>();
    record->path = path_;
    record->Decode();
    preview_ = std::move(record);
}

bool ResourceEntry::IsDecoded() const {
    return loadDone_.valid() && loadDone_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ResourceEntry::PollLoad() {
    if (!loaded_ && IsDecoded()) {
        ShowPreview();
    }
}

void ResourceEntry::FinishLoad() { ShowPreview(); }

// Main thread: the worker is joined before its record is read.
void ResourceEntry::ShowPreview() {
    worker_.join();
    preview_->Upload();
    shownPreview_ = preview_.get();
    loaded_ = true;
}

std::string ResourceEntry::Draw(float size, const std::vector<EditorObject*>& selection, int index) {
    std::string folder;
    ImGui::PushID(index);
    ImGui::BeginChild("Tile", ImVec2(1.5f * size, 1.8f * size), false, ImGuiWindowFlags_NoScrollWithMouse);
    if (ImGui::ImageButton(GuiTexture(Icon()), ImVec2(size, size))) {
        folder = Press(selection);
    }
    if (folder.empty()) {
        ShowTooltip(name_);
        ImGui::PushTextWrapPos(0.0f);
        ImGui::TextUnformatted(TileCaption(name_).c_str());
        ImGui::PopTextWrapPos();
    }
    ImGui::EndChild();
    ImGui::PopID();
    return folder;
}

std::string ResourceEntry::Press(const std::vector<EditorObject*>& selection) const {
    std::string relative = path_;
    // Outside the game folder (a link leading out of it): logged, and nothing happens.
    if (!MakeRelativeToGameFolder(relative)) {
        return {};
    }
    if (kindIcon_ == EditorIcon::Folder) {
        return path_;
    }
    if (extension_ == ".xml") {
        // The editor loads it at its next update, and refuses a file that is not a level.
        GlobalState& global = Model::Instance()->GetGlobalState();
        global.nextSceneFile = relative;
        global.levelChangeRequested = true;
        global.doorId = -1;
        return {};
    }
    for (EditorObject* object : selection) {
        object->DropFile(relative);
    }
    return {};
}
