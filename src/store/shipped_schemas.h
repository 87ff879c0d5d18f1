#pragma once
// The schema text (see schema_text.h) that the build makes each shipped
// database from, as the repository's schema/ folder held it.
#include <string_view>

namespace store {

extern const std::string_view kMainSchemaText;    // sinav.mdb
extern const std::string_view kCourseSchemaText;  // lum.mdb

}  // namespace store
