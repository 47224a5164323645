#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "render/Mesh.h"

class Component;
class TransformC;

// One prefab of the prefab directory as the editor holds it: its name, its components as read from its
// file, and the preview that follows the cursor while it is placed.
class PrefabEntry {
public:
    // An empty entry.
    PrefabEntry();
    // Reads the prefab file at path; a path not ending in ".xml" gives an empty entry.
    explicit PrefabEntry(const std::string& path);
    PrefabEntry(PrefabEntry&& other) noexcept;
    PrefabEntry& operator=(PrefabEntry&& other) noexcept;
    ~PrefabEntry();

    // Builds the preview and the hitbox size from the components.
    void Initialize();
    bool IsInitialised() const { return initialised_; }
    // The hitbox size in cells, not snapped.
    Vector2D GetSizeInCells() const;
    void SetPreviewPosition(float x, float y);
    void HidePreview() { preview_.Hide(); }
    void ShowPreview() { preview_.Show(); }
    // The entry's components become clones of these.
    void SetComponents(const std::vector<std::unique_ptr<Component>>& components);

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The file the entry was read from (empty for an entry not read from a file).
    const std::string& GetPath() const { return path_; }
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components_; }
    const Mesh& GetPreview() const { return preview_; }

private:
    void Read(const std::string& path);

    Mesh preview_;
    Vector2D hitboxSize_;
    bool initialised_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string path_;
    // The entity's transform the components link to while the preview is built.
    std::unique_ptr<TransformC> transform_;
};
