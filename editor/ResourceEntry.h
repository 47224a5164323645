#pragma once

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "world/EditorIcons.h"

class EditorObject;
class ImageData;

// One tile of the resource browser: a file or folder of the game folder, classified by its extension.
// An image file's own picture is decoded on a worker thread and uploaded on the main thread.
class ResourceEntry {
public:
    // path: the item's full path.
    explicit ResourceEntry(const std::string& path);
    // Waits for a preview still decoding.
    ~ResourceEntry();
    // The worker holds a pointer to its entry: entries stay where they were made.
    ResourceEntry(const ResourceEntry&) = delete;
    ResourceEntry& operator=(const ResourceEntry&) = delete;

    // The tile at size x size pixels, under GUI id index. Returns the full path of a folder to enter when
    // one was pressed, otherwise empty; a pressed level file asks the editor to load it, any other file
    // goes to every selected object as a dropped file.
    std::string Draw(float size, const std::vector<EditorObject*>& selection, int index);

    // Main thread: starts decoding the preview on a worker thread.
    void StartLoad();
    // Main thread, once a frame: uploads the preview once the worker is done.
    void PollLoad();
    // Main thread: waits for the worker, then uploads the preview.
    void FinishLoad();

    // True once the worker is done decoding; its record may then be read.
    bool IsDecoded() const;
    bool IsLoaded() const { return loaded_; }
    bool IsPreviewPending() const { return previewPending_; }
    bool IsUnrecognised() const { return unrecognised_ != 0; }
    // The built-in icon of the item's kind.
    EditorIcon KindIcon() const { return kindIcon_; }
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    const std::string& Extension() const { return extension_; }
    // The image drawn for the tile: the kind's icon, or the preview once uploaded.
    const ImageData& Icon() const;
    // The preview's record, or null before the worker has made one.
    const ImageData* Preview() const { return preview_.get(); }

private:
    void LoadWorker();
    void ShowPreview();
    // The pressed tile's action; returns the folder to enter or empty.
    std::string Press(const std::vector<EditorObject*>& selection) const;

    std::thread worker_;
    std::future<void> loadDone_;
    std::unique_ptr<ImageData> preview_;
    bool loaded_ = true;
    bool previewPending_ = false;
    int unrecognised_ = 0;
    std::string name_;
    std::string path_;
    std::string extension_;
    EditorIcon kindIcon_ = EditorIcon::UnknownFile;
    const ImageData* shownPreview_ = nullptr;
};

// A tile's caption: a name longer than 10 characters shows as its first 7 and "...".
std::string TileCaption(const std::string& name);
