#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "support/ObjectLevel.h"

class PlayerC;
struct Vector2D;

// Level pieces and a fixture for the enemy tests: a level of ObjectLevel whose player entity
// (ID "Player") floats without gravity where a test puts it.
namespace EnemyXml {

// Sound files the enemies' sound lists use, by index.
inline const char* const kEffect0 = "Sounds/Footstep_1.wav";
inline const char* const kEffect1 = "Sounds/Footstep_2.wav";
inline const char* const kEffect2 = "Sounds/Footstep_3.wav";
inline const char* const kLoop0 = "Sounds/Loop_Hum.ogg";
inline const char* const kLoop1 = "Sounds/Footstep_4.wav";

// A float field element: <name>value</name>.
std::string Float(const char* name, float value);
// A "Sound" element with one-shot and looping lists.
std::string Sound(std::initializer_list<const char*> effects, std::initializer_list<const char*> loops);
// The player entity: identifier, a trigger body of 1 x 2 cells without gravity, controller and player.
std::string Player();
// A light object ("Light..." ID) of the given size in cells, turned on or off.
std::string LightObject(const std::string& id, float cellsWide, float cellsHigh, bool on);

// A hiding spot of cover (not environmental) with the ID "cover": a player touching it is hidden.
std::string Cover();

} // namespace EnemyXml

class EnemyLevel : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    EnemyLevel();
    ~EnemyLevel() override;

    PlayerC& ThePlayer() const;
    // Puts the player there, its cover with it while it hides.
    void PutPlayer(const Vector2D& position) const;
    // Moves the level's cover onto the player, or away to the level's corner; the player is
    // hidden from the contact in the next step on.
    void SetHidden(bool hidden);
    // SetHidden, and the player killed when dead.
    void SetPlayerHiddenOrDead(bool hidden, bool dead);
    static bool LoopPlaying(const char* file);
    static bool EffectPlaying(const char* file);
    // Stops every effect so that the next play shows.
    static void SilenceEffects();
    // Stops every effect and loop.
    static void Silence();

    ObjectLevel level;

private:
    bool hidden_ = false;
};
