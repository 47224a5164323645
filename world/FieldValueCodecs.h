#pragma once

#include <string>

#include "core/Vector2D.h"
#include "core/Vector4.h"
#include "world/AnimSyncEntry.h"
#include "world/FieldDescriptor.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

struct SoundStruct;

// How one value (a field or a list item) sits in its element. Read changes the value only with
// what the element holds and answers false when something there could not be read; Write fills
// a new, empty element.
struct FloatCodec {
    static bool Read(const tinyxml2::XMLElement& element, float& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, float value);
};

struct IntCodec {
    static bool Read(const tinyxml2::XMLElement& element, int& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, int value);
};

struct BoolCodec {
    static bool Read(const tinyxml2::XMLElement& element, bool& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, bool value);
};

// No text leaves the value as it is, without complaint: that is how an empty text is saved.
struct TextCodec {
    static bool Read(const tinyxml2::XMLElement& element, std::string& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, const FieldText& value);
};

// ComponentType minus one, as the component's name. Unknown names are logged.
struct ComponentTypeCodec {
    static bool Read(const tinyxml2::XMLElement& element, int& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, int value);
};

// Attributes "x", "y"; each only when present.
struct Vector2DCodec {
    static bool Read(const tinyxml2::XMLElement& element, Vector2D& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, const Vector2D& value);
};

// Attributes "x", "y", "z", "w"; each only when present.
struct Vector4Codec {
    static bool Read(const tinyxml2::XMLElement& element, Vector4& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, const Vector4& value);
};

// Attributes "frame" and "sound_id".
struct AnimSyncCodec {
    static bool Read(const tinyxml2::XMLElement& element, AnimSyncEntry& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, const AnimSyncEntry& value);
};

// The entry's own field groups.
struct SoundStructCodec {
    static bool Read(const tinyxml2::XMLElement& element, SoundStruct& value);
    static void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& element, const SoundStruct& value);
};

// Marks the groups whose fields read and write themselves (ObjectField).
struct ObjectFieldCodec {};
