/*
 * Moves single field values between memory and XML elements. Scalars and names are element text,
 * vectors and sync entries are attributes, and a sound entry loads and saves itself. Numbers go
 * through the locale-independent parse and format functions. The readers assign only after a
 * successful parse, so a default set beforehand survives absent or unreadable content; floats take
 * their own path because they must also be finite.
 */
#include "world/FieldValueCodecs.h"

#include <tinyxml2.h>

#include <cmath>
#include <optional>

#include "core/Model.h"
#include "world/ComponentType.h"
#include "world/FieldNumbers.h"
#include "world/ReadingFile.h"
#include "world/SoundStruct.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {

// Stores the parsed value; false when the text is absent or does not start with a number.
template <typename T>
bool ReadParsed(const char* text, T& value, std::optional<T> (*parse)(const char*)) {
    // A failed parse leaves value untouched. parse is also called with null text, so it has to
    // accept that.
    if (const std::optional<T> parsed = parse(text)) {
        value = *parsed;
        return true;
    }
    return false;
}

// A float that is not a number, infinite or beyond the float's range is refused where it is read:
// the value keeps what it held (the field's default) and the place is logged. That is no failure
// of the read: the refusal is its report.
bool ReadFloat(const XMLElement& element, const char* attribute, const char* text, float& value) {
    // Null text, as from an empty element, gives nothing here and counts as a failed read.
    const std::optional<float> parsed = ParseFieldFloat(text);
    if (!parsed) {
        return false;
    }
    // "nan", "inf" and "1e39" all parse but stop here; "1e-50" has already become 0 and is stored.
    if (!std::isfinite(*parsed)) {
        Model::Instance()->GetLogger().Log(true, 1, DescribeFieldPlace(element, attribute), ": \"", text,
                                           "\" is not a finite number; the field keeps its default.");
        return true;
    }
    value = *parsed;
    return true;
}

// An absent attribute keeps its component and is no failure.
bool ReadFloatAttribute(const XMLElement& element, const char* name, float& value) {
    const char* text = element.Attribute(name);
    // An absent attribute ends the expression before ReadFloat, which would report null text as a
    // failure.
    return !text || ReadFloat(element, name, text, value);
}

// Absent means success here too, but a number outside the int range, such as 99999999999, returns
// false and keeps the old value.
bool ReadIntAttribute(const XMLElement& element, const char* name, int& value) {
    const char* text = element.Attribute(name);
    return !text || ReadParsed(text, value, ParseFieldInt);
}

// tinyxml2 copies the text, so callers may pass a temporary string.
void SetText(XMLElement& element, const std::string& text) { element.SetText(text.c_str()); }

void SetAttribute(XMLElement& element, const char* name, const std::string& text) {
    element.SetAttribute(name, text.c_str());
}

// Entries 1 to 36 of the component name table; "Add a Component" is no value.
bool IsStorableComponentType(ComponentType type) {
    return type > ComponentTypes::None && type < ComponentTypes::Count;
}

} // namespace

bool FloatCodec::Read(const XMLElement& element, float& value) {
    // The null attribute says that the value is the element's own text, which matters for the
    // place named in the log.
    return ReadFloat(element, nullptr, element.GetText(), value);
}
void FloatCodec::Write(XMLDocument&, XMLElement& element, float value) { SetText(element, FormatFieldFloat(value)); }

bool IntCodec::Read(const XMLElement& element, int& value) {
    return ReadParsed(element.GetText(), value, ParseFieldInt);
}
void IntCodec::Write(XMLDocument&, XMLElement& element, int value) { SetText(element, FormatFieldInt(value)); }

bool BoolCodec::Read(const XMLElement& element, bool& value) {
    // Numbers are accepted as well as the two words, but Write puts out only the words, so a saved
    // 1 becomes "true" at the next save.
    return ReadParsed(element.GetText(), value, ParseFieldBool);
}
void BoolCodec::Write(XMLDocument&, XMLElement& element, bool value) { element.SetText(value ? "true" : "false"); }

bool TextCodec::Read(const XMLElement& element, std::string& value) {
    if (const char* text = element.GetText()) {
        value = text;
    }
    return true;
}
void TextCodec::Write(XMLDocument&, XMLElement& element, const FieldText& value) {
    if (value[0] != '\0') {
        // tinyxml2 reads up to the terminator, so the buffer must contain one.
        element.SetText(value.data());
    }
}

bool ComponentTypeCodec::Read(const XMLElement& element, int& value) {
    const char* text = element.GetText();
    // Missing text keeps the value and succeeds, unlike in the number codecs, where it is a
    // failure.
    if (!text) {
        return true;
    }
    const ComponentType type = FindComponentType(text);
    // An unknown name and the None entry are both refused before value changes, so the field keeps
    // what it held.
    if (!IsStorableComponentType(type)) {
        Model::Instance()->GetLogger().Log(true, 1, "Could not find COMPONENTTYPE ", text);
        return false;
    }
    // The type with number 5 is stored as 4, and Write adds the 1 back before it looks up the
    // name.
    value = type - 1;
    return true;
}
void ComponentTypeCodec::Write(XMLDocument&, XMLElement& element, int value) {
    // Out of the table this writes the table's own not-found text, which reads back as unknown.
    SetText(element, std::string(ComponentName(value + 1)));
}

bool Vector2DCodec::Read(const XMLElement& element, Vector2D& value) {
    // Each result goes into its own variable so that both attributes are read. Joining the calls
    // with && would skip y whenever x is unreadable.
    const bool x = ReadFloatAttribute(element, "x", value.x);
    const bool y = ReadFloatAttribute(element, "y", value.y);
    return x && y;
}
void Vector2DCodec::Write(XMLDocument&, XMLElement& element, const Vector2D& value) {
    SetAttribute(element, "x", FormatFieldFloat(value.x));
    SetAttribute(element, "y", FormatFieldFloat(value.y));
}

bool Vector4Codec::Read(const XMLElement& element, Vector4& value) {
    // As with two components, all four are read before the results are joined, so one bad
    // attribute does not cost the others.
    const bool x = ReadFloatAttribute(element, "x", value.x);
    const bool y = ReadFloatAttribute(element, "y", value.y);
    const bool z = ReadFloatAttribute(element, "z", value.z);
    const bool w = ReadFloatAttribute(element, "w", value.w);
    return x && y && z && w;
}
void Vector4Codec::Write(XMLDocument&, XMLElement& element, const Vector4& value) {
    SetAttribute(element, "x", FormatFieldFloat(value.x));
    SetAttribute(element, "y", FormatFieldFloat(value.y));
    SetAttribute(element, "z", FormatFieldFloat(value.z));
    SetAttribute(element, "w", FormatFieldFloat(value.w));
}

bool AnimSyncCodec::Read(const XMLElement& element, AnimSyncEntry& value) {
    // Both attributes are tried even if the first fails; the readable one is stored although the
    // whole read then returns false.
    const bool frame = ReadIntAttribute(element, "frame", value.frame);
    const bool soundId = ReadIntAttribute(element, "sound_id", value.soundId);
    return frame && soundId;
}
void AnimSyncCodec::Write(XMLDocument&, XMLElement& element, const AnimSyncEntry& value) {
    SetAttribute(element, "frame", FormatFieldInt(value.frame));
    SetAttribute(element, "sound_id", FormatFieldInt(value.soundId));
}

bool SoundStructCodec::Read(const XMLElement& element, SoundStruct& value) {
    // The result is true whatever Load meets, so trouble inside the entry does not show in this
    // return value.
    value.Load(&element);
    return true;
}
void SoundStructCodec::Write(XMLDocument& document, XMLElement& element, const SoundStruct& value) {
    // This is the one Write that needs the document; the others fill the element alone.
    value.Save(document, &element);
}
