/*
 * Copies the engine singleton's log history; LogLine(2, "x") gives "2:x".
 */
#include "PhysicsTestLog.h"

#include "core/Model.h"

std::vector<std::string> LoggedLines() { return Model::Instance()->GetLogger().history; }

std::string LogLine(int level, const std::string& text) { return std::to_string(level) + ":" + text; }
