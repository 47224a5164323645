#pragma once

#include <string>

// The ERROR line for a name missing from a name lookup: "ENUM not found!", then the name and the
// field it was given in, e.g. ENUM not found! ("lmouse" in Down_Key).
void LogEnumNotFound(const std::string& name, const std::string& field);
