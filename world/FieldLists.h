/*
 * Groups the registered fields of one object by value type, so that code can walk each list with
 * the widget or codec that suits it. Plain values are descriptors stored by value, while event
 * lists and callables are reached through owning pointers to ObjectField.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "world/AnimSyncEntry.h"
#include "world/FieldDescriptor.h"
#include "world/ObjectField.h"

// Naming the type needs no more than this; code that creates, grows or destroys soundStructs needs
// the full definition.
struct SoundStruct;

// The registered fields of an object, one list per field group, in group order.
// Component-type values hold ComponentType minus one.
struct FieldLists {
    std::vector<FieldDescriptor<float>> floats;
    // The cache is a fixed buffer of 260 characters, so the editable text has at most 259.
    std::vector<FieldDescriptor<std::string, FieldText>> strings;
    // An entry whose ComponentType is 5 is held as 4.
    std::vector<FieldDescriptor<int>> componentTypes;
    std::vector<FieldDescriptor<std::vector<int>>> componentTypeLists;
    std::vector<FieldDescriptor<bool>> bools;
    std::vector<FieldDescriptor<int>> ints;
    std::vector<FieldDescriptor<Vector2D>> vec2ds;
    std::vector<FieldDescriptor<std::vector<int>>> intLists;
    std::vector<FieldDescriptor<std::vector<std::string>, std::vector<FieldText>>> stringLists;
    std::vector<FieldDescriptor<std::vector<Vector2D>>> vec2dLists;
    std::vector<std::unique_ptr<ObjectField>> eventLists;   // EventListField
    std::vector<FieldDescriptor<Vector4>> vec4s;             // group "vec3ds"
    std::vector<FieldDescriptor<std::vector<SoundStruct>>> soundStructs;
    std::vector<std::unique_ptr<ObjectField>> callables;    // CallableField
    std::vector<FieldDescriptor<std::vector<AnimSyncEntry>>> animSyncs;
    std::vector<FieldDescriptor<std::vector<Vector4>>> vec4Lists;
    std::vector<FieldDescriptor<std::vector<float>>> floatLists;
};
