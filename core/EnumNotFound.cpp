/*
 * Reports a failed name lookup through the Model's logger, at level 1.
 */
#include "core/EnumNotFound.h"

#include "core/Model.h"

void LogEnumNotFound(const std::string& name, const std::string& field) {
    Model::Instance()->GetLogger().Log(true, 1, "ENUM not found! (\"", name, "\" in ", field, ")");
}
