/*
 * Passes text and level on to the Model instance's logger.
 */
#include "render/RenderLog.h"

#include "core/Model.h"

void RenderLog(int level, const std::string& text)
{
    Model::Instance()->GetLogger().Log(true, level, text);
}
