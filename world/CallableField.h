#pragma once

// The "callableFunctions" field: one owned callable function (or none) with the editor's choice
// of component type and function.
// Completed with the callable functions: CallableField.cpp defines these members and
// Serializable::AddField(name, std::unique_ptr<GeneralCallableFunction>*, help), which appends a
// CallableField to FieldLists::callables. Reading matches the "componentType" attribute against
// the component names, lists that type's functions from a temporary component and copies the
// one the child element names ("Could not find function <name>!" when there is none); writing
// gives the "componentType" attribute and the function's own element. Pull and Push reach the
// held function's argument fields only. Component names come from world/ComponentType.h.
#include "world/ObjectField.h"

#include <memory>
#include <string>
#include <vector>

class GeneralCallableFunction;

// Cached component type of a callable field before a type is chosen.
inline constexpr int kNoComponentTypeChosen = 999;

class CallableField : public ObjectField {
public:
    CallableField(std::string fieldName, std::unique_ptr<GeneralCallableFunction>* fieldMember,
                  std::string helpText);
    ~CallableField() override;

    void Read(const tinyxml2::XMLElement& fieldElement) override;
    void Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& fieldElement) const override;
    void Pull() override;
    void Push() override;

    std::unique_ptr<GeneralCallableFunction>* member;
    int cachedComponentType = kNoComponentTypeChosen; // ComponentType minus one
    int selectedFunction = 0;
    std::vector<std::string> functionNames;
};
