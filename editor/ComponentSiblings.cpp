#include "editor/ComponentSiblings.h"

#include "world/Component.h"
#include "world/TransformC.h"

std::vector<Component*> SiblingsWithTransform(const std::vector<std::unique_ptr<Component>>& components,
                                              TransformC& transform) {
    std::vector<Component*> siblings;
    // One extra place, so inserting the transform does not reallocate.
    siblings.reserve(components.size() + 1);
    bool hasTransform = false;
    for (const std::unique_ptr<Component>& component : components) {
        siblings.push_back(component.get());
        hasTransform = hasTransform || component->GetType() == TransformC::kType;
    }
    if (!hasTransform) {
        siblings.insert(siblings.begin(), &transform);
    }
    return siblings;
}

std::unique_ptr<TransformC> MakeEntityTransform() {
    auto transform = std::make_unique<TransformC>();
    transform->SetType(TransformC::kType);
    return transform;
}
