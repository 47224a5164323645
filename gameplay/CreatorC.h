#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "world/Component.h"

class Entity;
class TransformC;

// The spawner: loads its prefab files into templates when initialised and clones one of them into
// the scene at its own position on request. Templates belong to no entity list; a clone joins the
// creator's list at the end of the current step, already linked and initialised.
class CreatorC final : public Component {
public:
    static constexpr ComponentType kType = ComponentTypes::Creator;

    CreatorC();
    ~CreatorC() override;

    void Initialize() override;

    // The clone of template index, or null (logged) when there is no such template.
    Entity* CreateObject(int index);
    std::size_t TemplateCount() const { return templates_.size(); }

    std::vector<std::string> Objects;

private:
    void Create_Object(int id, Vector2D offset);
    Entity* Spawn(int index, const Vector2D& position);
    // Appends the template of one prefab name, empty (and logged) when the file cannot be used.
    void LoadTemplate(const std::string& name);
    Vector2D Position() const;

    TransformC* transform_ = nullptr;
    std::vector<std::unique_ptr<Entity>> templates_;
};
