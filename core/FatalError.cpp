/*
 * Closes the log explicitly before std::exit, which does not destroy the local objects of its
 * callers.
 */
#include "core/FatalError.h"

#include <cstdlib>

#include "core/Model.h"

void FatalError(const std::string& message) {
    Logger& log = Model::Instance()->GetLogger();
    log.Log(true, 1, message);
    log.Close();
    std::exit(1);
}
