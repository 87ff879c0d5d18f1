#pragma once
// The four ranked lists of the Lumora mode: with names or with student
// numbers only, each plain or grouped by group number.
#include "reports/layout.h"

namespace reports {

Layout listeD();
Layout listeDNo();
Layout listeD1();
Layout listeD1No();

// The 66 x 66 picture designed into the lists' Picture1.
PictureBytes designedListPicture();

}  // namespace reports
