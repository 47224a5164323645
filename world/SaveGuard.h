#pragma once

#include <string>
#include <vector>

class Component;

// Placeholder components keep none of their fields, so writing objects that hold one over a file
// would lose data. Answers whether the components may be saved to the file; a refusal is
// logged once per call, naming the first placeholder found.
bool MaySaveOver(const std::string& file, const std::vector<const Component*>& components);
