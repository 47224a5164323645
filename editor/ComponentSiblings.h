#pragma once

#include <memory>
#include <vector>

class Component;
class TransformC;

// A transform standing in for an entity's own, typed as the factories type theirs.
std::unique_ptr<TransformC> MakeEntityTransform();
// The components as an entity links them: the given transform stands in when none of them is one.
std::vector<Component*> SiblingsWithTransform(const std::vector<std::unique_ptr<Component>>& components,
                                              TransformC& transform);
