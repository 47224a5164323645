#pragma once

#include <string>
#include <vector>

// A "<Name size=n><Item0>..</Item0>..</Name>" list field.
inline std::string Names(const std::string& field, const std::vector<std::string>& names) {
    std::string xml = "<" + field + " size=\"" + std::to_string(names.size()) + "\">";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string item = "Item" + std::to_string(i);
        xml += "<" + item + ">" + names[i] + "</" + item + ">";
    }
    return xml + "</" + field + ">";
}

// A "Controller" component with the given binding lists and float fields.
inline std::string ControllerXml(const std::string& lists, const std::string& floats = "") {
    return "<Controller><floats>" + floats + "</floats><vecstrings>" + lists + "</vecstrings></Controller>";
}
