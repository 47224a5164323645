/*
 * Reads one folder into sorted entries and feeds their image previews to a worker one at a time.
 * loading_ points into entries_, so it is cleared before the entries are destroyed. Each finished
 * preview starts the next through UpdatePreviews, which has to be called regularly for the chain
 * to advance.
 */
#include "editor/ResourceListing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/GamePath.h"
#include "core/Model.h"
#include "editor/ResourceEntry.h"

namespace fs = std::filesystem;

namespace {

std::string WorkingDirectory() {
    // With the error code a failure gives an empty string instead of an exception.
    std::error_code error;
    return fs::current_path(error).generic_string();
}

// Valid UTF-8 (the GUI shows it and level files store it): lead bytes and their continuation bytes.
bool IsUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                   : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        // Refuses stray continuation bytes and sequences cut off by the end of the text, so the
        // loop below cannot read past it. The bytes C3 A9 pass as one character of length 2, while
        // C3 alone fails.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

} // namespace

ResourceListing::ResourceListing() { ListDirectory(WorkingDirectory()); }

ResourceListing::~ResourceListing() = default;

void ResourceListing::ListDirectory(const std::string& folder) {
    // Destroying an entry waits for its worker.
    loading_ = nullptr;
    entries_.clear();
    // Refresh passes folder_ itself, so folder may be this very string; it must not be cleared
    // before this point.
    folder_ = folder;
    std::error_code error;
    fs::directory_iterator item(folder, error);
    // An unreadable folder gives an empty listing, and an error midway keeps the entries found so
    // far.
    for (; !error && item != fs::directory_iterator(); item.increment(error)) {
        const std::string name = item->path().filename().string();
        if (!IsUtf8(name)) {
            Model::Instance()->GetLogger().Log(true, 2, "Resources: a file name in ", ToForwardSlashes(folder),
                                               " is not UTF-8 text and is not listed");
            continue;
        }
        entries_.push_back(std::make_unique<ResourceEntry>(item->path().generic_string()));
    }
    // Names compare byte by byte, so "B" comes before "a". Sorting moves the pointers, not the
    // entries, and precedes the first preview so that loading follows the display order.
    std::sort(entries_.begin(), entries_.end(),
              [](const std::unique_ptr<ResourceEntry>& a, const std::unique_ptr<ResourceEntry>& b) {
                  if (a->IsUnrecognised() != b->IsUnrecognised()) {
                      return b->IsUnrecognised();
                  }
                  return a->Name() < b->Name();
              });
    StartNextPreview();
}

bool ResourceListing::CanGoUp() const {
    std::string below;
    return RelativeToFolder(folder_, WorkingDirectory(), below);
}

void ResourceListing::GoUp() {
    if (CanGoUp()) {
        ListDirectory(fs::path(folder_).parent_path().generic_string());
    }
}

void ResourceListing::UpdatePreviews() {
    if (loading_ == nullptr) {
        return;
    }
    loading_->PollLoad();
    if (loading_->IsLoaded()) {
        // Cleared first because StartNextPreview leaves loading_ alone when nothing is pending.
        loading_ = nullptr;
        StartNextPreview();
    }
}

void ResourceListing::StartNextPreview() {
    for (const std::unique_ptr<ResourceEntry>& entry : entries_) {
        // StartLoad clears the pending mark, so scanning from the front again does not pick the
        // same entry twice.
        if (entry->IsPreviewPending()) {
            loading_ = entry.get();
            loading_->StartLoad();
            return;
        }
    }
}
