#pragma once
// How the engine matches the names of tables, fields and indexes: without
// regard to the case of ASCII letters. Callers compare folded names.
#include <string>
#include <string_view>

namespace db {

// Lower-cases ASCII letters only.
std::string foldName(std::string_view name);

}  // namespace db
