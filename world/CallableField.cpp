/*
 * Moves one held callable function between XML and the pointer its owner registered. Reading turns
 * the type name into a type, builds a temporary component of it and clones the matching function
 * before that component goes away; writing works from the cached type and the function's own name.
 * The cached type is one less than the component type, and both directions must keep to that
 * offset.
 */
#include "world/CallableField.h"

#include <string>

#include <tinyxml2.h>

#include "core/Model.h"
#include "world/Component.h"
#include "world/Factories.h"
#include "world/Serializable.h"

namespace {

// Entries 1 to 36 of the component name table; "Add a Component" never names a function's class.
ComponentType FindCallableOwnerType(const char* name) {
    // A missing attribute arrives as null and gives Count, which Read turns away.
    if (name == nullptr) {
        return ComponentTypes::Count;
    }
    const ComponentType type = FindComponentType(name);
    return type == ComponentTypes::None ? ComponentTypes::Count : type;
}

} // namespace

CallableField::CallableField(std::string fieldName, std::unique_ptr<GeneralCallableFunction>* fieldMember,
                             std::string helpText)
    : ObjectField(std::move(fieldName), std::move(helpText)), member(fieldMember) {}

CallableField::~CallableField() = default;

void CallableField::Read(const tinyxml2::XMLElement& fieldElement) {
    const ComponentType type = FindCallableOwnerType(fieldElement.Attribute("componentType"));
    if (!IsComponentType(type)) {
        return;
    }
    const std::unique_ptr<Component> prototype = CreateComponent(type);
    if (prototype == nullptr) {
        return;
    }
    functionNames.clear();
    if (const tinyxml2::XMLElement* functionElement = fieldElement.FirstChildElement()) {
        const std::string wanted = functionElement->Name();
        const auto& functions = prototype->GetFunctions();
        // The loop runs on after a match because the editor needs every name. With functions A, B
        // and C and B wanted, functionNames gets three entries and selectedFunction becomes 1.
        for (std::size_t i = 0; i < functions.size(); ++i) {
            functionNames.push_back(functions[i]->GetName());
            if (functions[i]->GetName() == wanted) {
                selectedFunction = static_cast<int>(i);
                *member = functions[i]->Clone();
            }
        }
        if (*member != nullptr) {
            (*member)->Load(functionElement);
        } else {
            Model::Instance()->GetLogger().Log(true, 1, "Could not find function ", wanted, "!");
        }
    }
    cachedComponentType = type - 1;
}

void CallableField::Write(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& fieldElement) const {
    // A field whose type was never chosen gets no attribute and so reads back unchanged.
    const ComponentType type = cachedComponentType + 1;
    // The start value 999 gives 1000 here, beyond the 37 table entries; 0 gives 1, which is
    // "AlertC".
    if (type > ComponentTypes::None && IsComponentType(type)) {
        fieldElement.SetAttribute("componentType", std::string(ComponentName(type)).c_str());
    }
    if (*member != nullptr) {
        // The function's name becomes an XML element name, so it must be valid as one, without
        // spaces for instance, to be read back.
        tinyxml2::XMLElement* functionElement = document.NewElement((*member)->GetName().c_str());
        fieldElement.InsertEndChild(functionElement);
        (*member)->Save(document, functionElement);
    }
}

void CallableField::Pull() {
    if (*member != nullptr) {
        (*member)->Pull();
    }
}

void CallableField::Push() {
    if (*member != nullptr) {
        (*member)->Push();
    }
}

void Serializable::AddField(std::string name, std::unique_ptr<GeneralCallableFunction>* member,
                            std::string help) {
    // The field keeps the address of member, so the member must stay in place while the field is
    // in use.
    GetFields().callables.push_back(std::make_unique<CallableField>(name, member, help));
}
