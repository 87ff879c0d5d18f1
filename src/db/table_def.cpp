/*
 * Maps a numeric engine type code to a FieldType; a code outside the handled cases returns false
 * and leaves the caller's type as it was.
 */
#include "db/table_def.h"

namespace db {

bool fieldTypeFromCode(int code, FieldType& type) {
  switch (code) {
    case kTypeCodeText:
      type = FieldType::Text;
      return true;
    case kTypeCodeSingle:
      type = FieldType::Single;
      return true;
    case 7:
      type = FieldType::Double;
      return true;
    case 3:
      type = FieldType::Integer;
      return true;
    case 4:
      type = FieldType::Long;
      return true;
    case 2:
      type = FieldType::Byte;
      return true;
    default:
      return false;
  }
}

}  // namespace db
