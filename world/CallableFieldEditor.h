#pragma once

#include <memory>
#include <vector>

class ObjectField;

// The editor of "callableFunctions" fields: per field a "Component Type" drop-down (a field never
// edited shows the first type, "AlertC"), a "Function Name" drop-down over that type's callable
// functions, and a "Properties" node with the held function's argument fields. Choosing a type
// holds a copy of its first function, or none when it has no functions; choosing a function holds
// a copy of it. changed is never set: the hosting window commits.
void DrawCallableFunctionFields(bool& changed, std::vector<std::unique_ptr<ObjectField>>& fields);
