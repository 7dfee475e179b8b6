#pragma once

#include "base/json/Json.h"

namespace vask {

/// Turns an object tree as it is written into plain objects and components, by working in its "template", "style",
/// "with", "repeat", "slot" and "override" keys (see docs/objects.md). Each object gains the key "file", which says
/// where it was written.
Result<Json> ExpandTree(const Json& tree, std::string_view file);

/// The tree of a template file with its default arguments.
Result<Json> ExpandTemplate(std::string_view path);

/// What an expanded object is called: its "name", else its "bind", else the file name of its template.
std::string_view NameOfNode(const Json& node);

}  // namespace vask
