#pragma once

#include <memory>
#include <string>
#include <vector>

class ResourceEntry;

// The folder the resource browser shows and its entries, in display order: folders and files of a
// recognised kind first, then files of an unrecognised kind, each group sorted by name. The previews
// of the image files are decoded one at a time, in display order.
class ResourceListing {
public:
    // Lists the game folder (the working directory).
    ResourceListing();
    ~ResourceListing();
    ResourceListing(const ResourceListing&) = delete;
    ResourceListing& operator=(const ResourceListing&) = delete;

    // Rebuilds the entries from folder, once the preview being decoded is done.
    void ListDirectory(const std::string& folder);
    void Refresh() { ListDirectory(folder_); }
    // True when the folder lies below the game folder.
    bool CanGoUp() const;
    // Lists the folder above, when the folder lies below the game folder.
    void GoUp();
    // Once a frame: uploads the preview when its decoding is done and starts the next one.
    void UpdatePreviews();

    const std::string& Folder() const { return folder_; }
    const std::vector<std::unique_ptr<ResourceEntry>>& Entries() const { return entries_; }
    // The entry whose preview is being decoded, or null.
    const ResourceEntry* LoadingEntry() const { return loading_; }

private:
    void StartNextPreview();

    // Each entry is held on its own, so none moves while a worker holds it.
    std::vector<std::unique_ptr<ResourceEntry>> entries_;
    std::string folder_;
    ResourceEntry* loading_ = nullptr;
};
