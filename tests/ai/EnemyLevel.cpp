/*
 * Builds the XML text of the sounds, lights, player and cover that enemy tests put in a level, and
 * the fixture that drives such a level. The XML functions only return strings. The fixture finds
 * its entities by the IDs "Player" and "cover", so a level holding them must be loaded before
 * those methods are called. Audio is reached through the one Model instance and so is shared by
 * all tests.
 */
#include "EnemyLevel.h"

#include "audio/Audio.h"
#include "core/Model.h"
#include "gameplay/PlayerC.h"
#include "physics/RigidBodyC.h"
#include "world/Entity.h"

namespace EnemyXml {
namespace {

std::string SoundList(const char* group, std::initializer_list<const char*> files) {
    // The size attribute is the number of files and the items count from 0: two files give
    // size="2" with Item0 and Item1, an empty list size="0" and no items.
    std::string xml = std::string("<") + group + " size=\"" + std::to_string(files.size()) + "\">";
    int item = 0;
    for (const char* file : files) {
        const std::string tag = "Item" + std::to_string(item++);
        xml += "<" + tag + "><floats><Volume>1</Volume></floats><strings><Filename>" + file +
               "</Filename></strings></" + tag + ">";
    }
    return xml + "</" + group + ">";
}

} // namespace

// std::to_string writes six decimals, so 0.01 becomes 0.010000.
std::string Float(const char* name, float value) {
    return std::string("<") + name + ">" + std::to_string(value) + "</" + name + ">";
}

std::string Sound(std::initializer_list<const char*> effects, std::initializer_list<const char*> loops) {
    return "<Sound><soundstructs>" + SoundList("SFXs", effects) + SoundList("LoopingSFXs", loops) +
           "</soundstructs></Sound>";
}

std::string Player() {
    // The player turns its gravity on: a zero gravity keeps it where a test puts it.
    return ObjectXml::Identifier("Player") +
           "<Rigidbody><floats><Damping>0</Damping></floats><bools><Blocking>false</Blocking></bools><vec2ds>"
           "<Hitbox_Size x=\"1\" y=\"2\"/><Gravity x=\"0\" y=\"0\"/></vec2ds></Rigidbody><Controller/><Player/>";
}

std::string LightObject(const std::string& id, float cellsWide, float cellsHigh, bool on) {
    return ObjectXml::Identifier(id) + ObjectXml::Body({cellsWide, cellsHigh, 0, 0, false, false}) +
           "<Light><bools><Turned_On>" + (on ? "true" : "false") + "</Turned_On></bools></Light>";
}

std::string Cover() {
    return ObjectXml::Identifier("cover") + ObjectXml::Body({1, 2, 1, 0, false, false, 0, 0}) +
           ObjectXml::Sprite(1, 2) + "<Hidable/>";
}

} // namespace EnemyXml

void EnemyLevel::SetUpTestSuite() { Model::Instance()->GetAudio().Init(); }

// The audio outlives the fixture, so a sound left by one test would show as playing in the next.
EnemyLevel::EnemyLevel() { Silence(); }

EnemyLevel::~EnemyLevel() { Silence(); }

void EnemyLevel::Silence() {
    Model::Instance()->GetAudio().StopAllSFX();
    Model::Instance()->GetAudio().StopLSFX("");
}

PlayerC& EnemyLevel::ThePlayer() const { return *level.Get("Player").GetComponent<PlayerC>(); }

void EnemyLevel::PutPlayer(const Vector2D& position) const {
    RigidBodyC& body = level.BodyOf("Player");
    body.SetPosition(position);
    // Without this the body would carry its old speed away from the new place.
    body.ClearVelocity();
    if (hidden_) {
        level.BodyOf("cover").SetPosition(position);
    }
}

void EnemyLevel::SetHidden(bool hidden) {
    // Remembered so that a later PutPlayer takes the cover along.
    hidden_ = hidden;
    RigidBodyC& cover = level.BodyOf("cover");
    cover.SetPosition(hidden ? level.BodyOf("Player").Position : Vector2D(-0.25f, -0.2f));
    cover.ClearVelocity();
}

void EnemyLevel::SetPlayerHiddenOrDead(bool hidden, bool dead) {
    SetHidden(hidden);
    if (dead) {
        ThePlayer().Kill(nullptr);
    }
}

bool EnemyLevel::LoopPlaying(const char* file) { return Model::Instance()->GetAudio().GetLSFXVolume(file) > 0.0f; }

bool EnemyLevel::EffectPlaying(const char* file) { return Model::Instance()->GetAudio().GetSFXVolume(file) > 0.0f; }

void EnemyLevel::SilenceEffects() { Model::Instance()->GetAudio().StopAllSFX(); }
