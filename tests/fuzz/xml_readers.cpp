// libFuzzer target over the XML field-group readers and the entity's component reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "events/Event.h"
#include "world/Component.h"
#include "world/Entity.h"
#include "world/GeneralCallableFunction.h"
#include "world/SoundStruct.h"

namespace {

// One field in every group, each named "F", so that every group reader sees the input.
class EveryGroup final : public Serializable {
public:
    // All the fields share the name "F", and the group that an F element sits in decides which
    // member it fills. An input with F under both the floats and the ints group sets real and
    // number in one Load. The addresses registered here point into this object.
    EveryGroup() {
        AddField("F", &real, "");
        AddField("F", &text, "");
        AddComponentTypeField("F", &type, "");
        AddComponentTypeField("F", &types, "");
        AddField("F", &flag, "");
        AddField("F", &number, "");
        AddField("F", &point, "");
        AddField("F", &numbers, "");
        AddField("F", &texts, "");
        AddField("F", &points, "");
        AddField("F", &events, "");
        AddField("F", &colour, "");
        AddField("F", &sounds, "");
        AddField("F", &function, "");
        AddField("F", &syncs, "");
        AddField("F", &colours, "");
        AddField("F", &reals, "");
        AddObjectIdField("F", &objectId, "");
    }

    float real = 0;
    std::string text;
    int type = 0;
    std::vector<int> types;
    bool flag = false;
    int number = 0;
    Vector2D point{};
    std::vector<int> numbers;
    std::vector<std::string> texts;
    std::vector<Vector2D> points;
    EventList events;
    Vector4 colour{};
    std::vector<SoundStruct> sounds;
    std::unique_ptr<GeneralCallableFunction> function;
    std::vector<AnimSyncEntry> syncs;
    std::vector<Vector4> colours;
    std::vector<float> reals;
    int objectId = 0;
};

// Save writes beneath an element it is given, so a Gridbox host is made first. The document owns
// that element, and it is what output.FirstChildElement() returns for the second read.
void SaveInto(tinyxml2::XMLDocument& document, const Serializable& object) {
    tinyxml2::XMLElement* host = document.NewElement("Gridbox");
    document.InsertEndChild(host);
    object.Save(document, host);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tinyxml2::XMLDocument input;
    if (input.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS) {
        return 0;
    }
    // A text can parse well and still hold no element, for example a lone comment, so the root has
    // to be tested apart from the parse result.
    const tinyxml2::XMLElement* root = input.FirstChildElement();
    if (root == nullptr) {
        return 0;
    }

    // What was read is written out and read again, which also sends the saved form through the
    // readers. The two objects are not compared.
    EveryGroup fields;
    fields.Load(root);
    fields.Push();
    tinyxml2::XMLDocument output;
    SaveInto(output, fields);
    EveryGroup reread;
    reread.Load(output.FirstChildElement());

    // The same root is used twice: above as the host of the fields, here as the parent of the
    // components. With no child element the reader gets a null pointer.
    Entity entity;
    ComponentIndex index;
    entity.LoadComponents(root->FirstChildElement(), &index);
    entity.LinkComponents();
    entity.InitializeComponents();
    entity.RunEvents(fields.events);
    // Three steps advance the entity by 0.05 s in all, with the events run above still in it.
    for (int step = 0; step < 3; ++step) {
        entity.Update(1.0f / 60.0f);
        entity.UpdateEvents(1.0f / 60.0f);
    }
    // The pointer starts out null and stays so unless the input supplies a function.
    if (fields.function != nullptr) {
        fields.function->Invoke(&entity);
    }
    // The copy is taken after the run, so cloning starts from an entity whose components and
    // events have already been stepped.
    std::unique_ptr<Entity> copy = entity.Clone();
    for (const std::unique_ptr<Component>& component : copy->GetComponents()) {
        tinyxml2::XMLDocument saved;
        SaveInto(saved, *component);
    }
    return 0;
}
