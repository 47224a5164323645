/*
 * Turns an object's cell attribute into an index that fits the grid, logging each refusal with the
 * file being read.
 */
#include "world/GridboxNumber.h"

#include <tinyxml2.h>

#include "core/Model.h"
#include "world/FieldNumbers.h"
#include "world/ReadingFile.h"

std::optional<int> ReadGridboxNumber(const tinyxml2::XMLElement& gridbox, long long cells) {
    Logger& log = Model::Instance()->GetLogger();
    const std::string place = ReadingFile::Prefix();
    const char* number = gridbox.Attribute("Number");
    if (number == nullptr) {
        // A missing attribute means cell 0, which exists only when the grid has at least one cell.
        if (cells > 0) {
            return 0;
        }
        log.Log(true, 1, place, "Object id too big for grid!");
        return std::nullopt;
    }
    const std::optional<int> parsed = ParseStrictInt(number);
    // With 12 cells, "11" passes and "12" is refused.
    if (!parsed || *parsed < 0 || *parsed >= cells) {
        log.Log(true, 1, place, "Object id too big for grid! (Number \"", number, "\")");
        return std::nullopt;
    }
    return parsed;
}
