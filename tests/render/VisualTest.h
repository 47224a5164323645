#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "render/MeshC.h"
#include "world/Entity.h"
#include "world/TransformC.h"

#include "RendererTest.h"

// Entities built from component XML as a level would build them, stepped at 1/60 s.
class VisualTest : public RendererTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    // An entity at position whose components are the elements of xml, one after another.
    Entity& Spawn(Vector2D position, const std::string& xml)
    {
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.Parse(("<Gridbox>" + xml + "</Gridbox>").c_str()), tinyxml2::XML_SUCCESS);
        entities.push_back(std::make_unique<Entity>());
        Entity& entity = *entities.back();
        entity.LoadComponents(document.FirstChildElement()->FirstChildElement(), nullptr);
        entity.GetTransform().position = position;
        entity.LinkComponents();
        if (MeshC* sprite = entity.GetComponent<MeshC>())
            graphics->AddToView(&sprite->GetMesh());
        entity.InitializeComponents();
        return entity;
    }

    void Step(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            for (auto& entity : entities)
                entity->Update(kStep);
    }

    size_t MeshesInView(unsigned view = 0) { return graphics->GetView(view)->meshes.size(); }

    std::vector<std::unique_ptr<Entity>> entities;
};

// A field group element: Group("ints", "<Columns>4</Columns>") gives <ints><Columns>4</Columns></ints>.
inline std::string Group(const std::string& name, const std::string& fields)
{
    return "<" + name + ">" + fields + "</" + name + ">";
}
