#pragma once
// The five reports of the TEVO mode: the report card, the general ranked
// list, the two subject lists and the name list. All read the results table
// under the alias "Tevo"; the card also reads the current keys as
// "GECICICEVAP".
#include "reports/layout.h"

namespace reports {

Layout karne();
Layout liste1();
Layout gygkListe();
Layout ebListe();
Layout isimListe();

}  // namespace reports
