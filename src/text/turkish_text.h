#pragma once
// Letter case and collation by the Turkish rules, over the letters of code
// page 1254 (the only letters our input boxes and files can hold).
#include <string>
#include <string_view>

namespace text {

// i and İ are one pair, ı and I the other; characters without a case pair
// in code page 1254 (digits, signs, ß, µ, anything outside the code page)
// come back unchanged.
char32_t turkishUpper(char32_t c);
char32_t turkishLower(char32_t c);
std::string turkishUpper(std::string_view utf8);
std::string turkishLower(std::string_view utf8);

// Total order for text keys in database indexes: the Turkish alphabet
// (A B C Ç D E F G Ğ H I İ J K L M N O Ö P Q R S Ş T U Ü V W X Y Z), case
// blind at first; non-letters before all letters by code point; other
// accented letters just after their base letter; a prefix before the longer
// text. Ties go to lower case at the first case difference and at last to
// the raw bytes, so 0 means byte-identical texts. Returns <0, 0 or >0.
int turkishCompare(std::string_view a, std::string_view b);

}  // namespace text
