#pragma once
// The constants of the current exam in sabit, as the constants windows show
// and store them: every box named by its txtFields index, loaded from and
// stored into its column by name.
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "db/table.h"
#include "store/held_table.h"
#include "store/working_state.h"

namespace settings {

enum class ConstantsLayout { Tevo, Lumora };

struct ConstantsBox {
  int index;          // of txtFields
  const char* label;  // the caption beside the box
  const char* column;
  int maxLength;
  bool number;  // shows "0" for an empty stored value, and must be a number to be stored
};

// Top to bottom as the windows show them; the first box is the exam number.
extern const std::array<ConstantsBox, 17> kTevoConstantsBoxes;
extern const std::array<ConstantsBox, 7> kLumoraConstantsBoxes;

// Index of a box of the TEVO window, for the rules that name boxes.
namespace tevo_box {
inline constexpr int kExamNumber = 15, kDate = 14, kInstitution = 13, kWrongPerRight = 12,
                     kTopScore = 16;
}
namespace lumora_box {
inline constexpr int kExamNumber = 14, kDate = 13, kInstitution = 12, kCourseName = 0,
                     kQuestionCount = 5;
}

// sabit of the layout's database in `folder`: sinav.mdb for TEVO, lum.mdb for
// Lumora.
store::HeldTable openConstantsTable(const std::filesystem::path& folder, ConstantsLayout layout);

using BoxTexts = std::map<int, std::string>;

// The TEVO change rule: Kaydet is enabled when the twelve counts, each read
// by its leading number, do not add up to 0 and the date is a calendar day.
bool mainSaveAllowed(const BoxTexts& boxes);

// "&Varsayılan": the default constants; date, institution and exam number
// are not among them.
const BoxTexts& mainDefaultConstants();

enum class Activation {
  Loaded,        // the row was found and every box loaded
  Created,       // a row holding s_no alone was stored; only the exam number box was set
  CreateFailed,  // no row, and none could be stored
};

// The window's Activate: loads the boxes from the exam's row, or creates the
// row. TEVO also sets the working state's topWeightedScoreText from the
// loaded "En Yüksek ASP".
Activation activateConstants(db::Table& sabit, ConstantsLayout layout,
                             const std::string& examNumber, BoxTexts& boxes,
                             store::WorkingState& state);

struct ConstantsSave {
  enum class Kind {
    Stored,
    OtherExam,        // the boxes hold another exam's values: nothing stored
    NotCreated,       // the exam had no row, and none could be stored
    NotANumber,       // `label`'s box holds a text its column cannot hold: nothing stored
    NotAWholeNumber,  // `label`'s box holds a fraction, its column whole numbers
    NotStored,        // the row refused the update: nothing stored
  };
  Kind kind = Kind::Stored;
  std::string label;
};

// Kaydet, into the row of `examNumber`, which is created first when it is
// missing; nothing is stored while the exam number box shows another exam.
// TEVO first puts "0" into every empty box (`boxes` shows it
// afterwards); Lumora stores nothing for an empty number box, an empty text
// for an emptied text box, and limits the question count to 0..100. Every
// number box is checked before anything is written, and the working state
// takes what was stored only once the row is stored.
ConstantsSave saveConstants(db::Table& sabit, ConstantsLayout layout, const std::string& examNumber,
                            BoxTexts& boxes, store::WorkingState& state);

}  // namespace settings
