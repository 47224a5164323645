/*
 * Turns a SoundSetup into a live sound component by the same route a level takes: the setup
 * becomes XML, the XML is parsed, and a component created by name loads it. The scene owns the
 * entities, while list_ gets a plain pointer to the player, so entities stay in entities_ until
 * the scene ends.
 */
#include "SoundScene.h"

#include "audio/SoundC.h"
#include "world/Entity.h"
#include "world/Factories.h"
#include "world/TransformC.h"

#include <tinyxml2.h>

namespace {

std::string Entries(const char* field, const std::vector<SoundSetup::Entry>& entries)
{
    // The size attribute and the item numbers must agree: two entries give size 2 with Item0 and
    // Item1. Volumes print with six decimals, so 0.5 becomes 0.500000.
    std::string xml = std::string("<") + field + " size=\"" + std::to_string(entries.size()) + "\">";
    for (size_t i = 0; i < entries.size(); ++i)
        xml += "<Item" + std::to_string(i) + "><floats><Volume>" + std::to_string(entries[i].volume) +
               "</Volume></floats><strings><Filename>" + entries[i].file + "</Filename></strings></Item" +
               std::to_string(i) + ">";
    return xml + "</" + field + ">";
}

} // namespace

std::string SoundSetup::Xml() const
{
    auto flag = [](bool on) { return on ? "true" : "false"; };
    return std::string("<Sound><bools><Start_BGM>") + flag(startBGM) + "</Start_BGM><Start_LSFX>" + flag(startLSFX) +
           "</Start_LSFX><Distance_Limit>" + flag(distanceLimit) + "</Distance_Limit></bools><floats><Distance>" +
           std::to_string(distance) + "</Distance></floats><ints><Start_BGM_ID>" + std::to_string(startBGMId) +
           "</Start_BGM_ID></ints><soundstructs>" + Entries("BGMs", bgms) + Entries("SFXs", sfxs) +
           Entries("LoopingSFXs", loops) + "</soundstructs></Sound>";
}

SoundScene::SoundScene() = default;

SoundScene::~SoundScene() = default;

SoundC& SoundScene::Add(const SoundSetup& setup, Vector2D position)
{
    entities_.push_back(std::make_unique<Entity>());
    Entity& entity = *entities_.back();
    entity.SetEntityList(&list_);
    entity.GetTransform().position = position;
    std::unique_ptr<Component> component = CreateComponentNamed("Sound");
    tinyxml2::XMLDocument document;
    document.Parse(setup.Xml().c_str());
    component->Load(document.FirstChildElement());
    component->SetEntityList(&list_);
    // Taken before the move below, after which component must not be used.
    SoundC& sound = static_cast<SoundC&>(*component);
    entity.AddComponent(std::move(component));
    // Runs last, when the fields, the position, the entity list and the owning entity are all in
    // place.
    sound.Initialize();
    return sound;
}

void SoundScene::PlacePlayer(Vector2D position)
{
    entities_.push_back(std::make_unique<Entity>());
    entities_.back()->GetTransform().position = position;
    list_.SetPlayer(entities_.back().get());
}
