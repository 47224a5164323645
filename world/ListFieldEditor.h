#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "world/AnimSyncEntry.h"
#include "world/FieldDescriptor.h"

struct SoundStruct;

// Most elements a typed Size gives a list editor or an event list: a mistyped 1e9 must not make the
// editor build a billion elements.
inline constexpr int kMaxEditedListSize = 1000;

// The size a list of current elements takes from a typed Size: the typed value within 0 ..
// kMaxEditedListSize, a list that already holds more (read from a file) never growing further.
std::size_t EditedListSize(int typed, std::size_t current);

// The list editor of a list field's cache: the field name (with its tooltip), a "Size" input that
// appends default elements or removes them from the back, then one widget per element labelled by
// its index. True when an element widget reported a change: a chosen file for text buffers, a changed
// colour for Vector4; false for every other element type. Defined for int, float, FieldText, Vector2D,
// Vector4, SoundStruct and AnimSyncEntry.
template <typename T>
bool DrawVectorField(const std::string& name, const std::string& tooltip, std::vector<T>& list);

// The same for a list of component types (ComponentType minus one): a drop-down per element.
bool DrawComponentTypeListField(const std::string& name, const std::string& tooltip, std::vector<int>& list);

template <>
bool DrawVectorField<int>(const std::string& name, const std::string& tooltip, std::vector<int>& list);
template <>
bool DrawVectorField<float>(const std::string& name, const std::string& tooltip, std::vector<float>& list);
template <>
bool DrawVectorField<FieldText>(const std::string& name, const std::string& tooltip, std::vector<FieldText>& list);
template <>
bool DrawVectorField<Vector2D>(const std::string& name, const std::string& tooltip, std::vector<Vector2D>& list);
template <>
bool DrawVectorField<Vector4>(const std::string& name, const std::string& tooltip, std::vector<Vector4>& list);
template <>
bool DrawVectorField<SoundStruct>(const std::string& name, const std::string& tooltip,
                                  std::vector<SoundStruct>& list);
template <>
bool DrawVectorField<AnimSyncEntry>(const std::string& name, const std::string& tooltip,
                                    std::vector<AnimSyncEntry>& list);
