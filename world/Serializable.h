#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/FieldLists.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class Event;
class GeneralCallableFunction;

// What a load could not use: keys that name no field, values that do not read.
using FieldReadIssues = std::vector<std::string>;

// Base of every object whose fields are saved to XML and edited in the editor. Each field is
// registered once, in the constructor of the class owning the member; the base then reads
// members from XML, writes the cached (authored) values, and moves values between the two.
class Serializable {
public:
    Serializable();
    virtual ~Serializable();

    // The descriptors address this object's members: a copy would read and write its source.
    // A class that needs copies copies its members and registers again (see SoundStruct).
    Serializable(const Serializable&) = delete;
    Serializable& operator=(const Serializable&) = delete;

    // Reads the field groups of element into the members, then pulls. Null changes nothing.
    // Never fails as a whole; what could not be used is appended to issues when given.
    void Load(const tinyxml2::XMLElement* element, FieldReadIssues* issues = nullptr);
    // Appends the field groups, written from the caches, to element.
    void Save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) const;
    // cache := member for every field.
    void Pull();
    // member := cache for every field.
    void Push();
    // Pulls every cached sound entry, so that its own caches hold its current values.
    void PullSoundStructs();

    // The editor widgets of every field, inside the current GUI window: the entity-id fields, then
    // DrawFields; commits (Push) when a widget reported a change. Defined with the field editors.
    void DrawEditor();
    // One widget per field of the 17 lists, in group and registration order, on the caches; sets
    // changed when a reporting widget (a chosen file, a changed colour) reports a change.
    static void DrawFields(bool& changed, FieldLists& fields);

    FieldLists& GetFields() { return fields_; }
    const FieldLists& GetFields() const { return fields_; }
    std::vector<FieldDescriptor<int>>& GetObjectIdFields() { return objectIdFields_; }
    const std::vector<FieldDescriptor<int>>& GetObjectIdFields() const { return objectIdFields_; }

protected:
    void AddField(std::string name, float* member, std::string help);
    void AddField(std::string name, std::string* member, std::string help);
    void AddField(std::string name, bool* member, std::string help);
    void AddField(std::string name, int* member, std::string help);
    void AddField(std::string name, Vector2D* member, std::string help);
    void AddField(std::string name, std::vector<int>* member, std::string help);
    void AddField(std::string name, std::vector<std::string>* member, std::string help);
    void AddField(std::string name, std::vector<Vector2D>* member, std::string help);
    void AddField(std::string name, Vector4* member, std::string help);
    void AddField(std::string name, std::vector<SoundStruct>* member, std::string help);
    void AddField(std::string name, std::vector<AnimSyncEntry>* member, std::string help);
    void AddField(std::string name, std::vector<Vector4>* member, std::string help);
    void AddField(std::string name, std::vector<float>* member, std::string help);
    // Defined with EventListField and CallableField.
    void AddField(std::string name, std::vector<std::unique_ptr<Event>>* member,
                  std::string help);
    void AddField(std::string name, std::unique_ptr<GeneralCallableFunction>* member,
                  std::string help);
    // Members holding ComponentType minus one.
    void AddComponentTypeField(std::string name, int* member, std::string help);
    void AddComponentTypeField(std::string name, std::vector<int>* member, std::string help);
    // An int naming another entity by its id, saved in "objIDs".
    void AddObjectIdField(std::string name, int* member, std::string help);

private:
    void ReadFields(const tinyxml2::XMLElement& host, FieldReadIssues* issues);
    void WriteFields(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& host) const;

    std::vector<FieldDescriptor<int>> objectIdFields_;
    FieldLists fields_;
};
