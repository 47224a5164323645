/*
 * Removes a registered light from the current Graphics, if any, on destruction.
 */
#include "render/PointLight.h"

#include "render/Graphics.h"

PointLight::~PointLight()
{
    if (registered && Graphics::Current())
        Graphics::Current()->RemoveLight(this);
}
