#pragma once

class Entity;

// A light object: an entity with a light and an identifier whose ID begins with "Light".
bool IsLightObject(const Entity& entity);
