#pragma once
// The multi-exam picker: up to three TEVO exams other than the current one,
// moved from the list of available exams into the list of chosen ones. The
// choice is kept in the working state (chosenExamNumbers, chosenExamDates,
// chosenExamCount, entries 1..count), always equal to the chosen list.
#include <string>
#include <vector>

#include "db/table.h"
#include "store/working_state.h"

namespace store {

class ExamPicker {
 public:
  static constexpr int kMaxChosen = 3;
  static constexpr std::size_t kMaxListed = 50;

  // One list line: the exam number right-aligned in four characters, two
  // blanks, then the date as stored or eight blanks when there is none.
  static std::string entryText(const std::string& examNumber, const std::string& date);
  // The exam number and the date of a list line, blanks around them removed.
  static std::string entryExamNumber(const std::string& entry);
  static std::string entryDate(const std::string& entry);

  // Fills the available list and starts with no chosen exam. In the TEVO
  // mode it lists the first 50 exams of mainConstants (sabit of sinav.mdb)
  // in TARIH order that have a number other than the current TEVO exam; in
  // the Lumora mode both lists stay empty. False, with the chosen exams left
  // as they were, when the table has no TARIH index: the picker is then not
  // to be shown.
  bool open(Mode mode, db::Table& mainConstants, WorkingState& state);

  // "&Ekle >>" and "<< Çıka&r" with the index of the selected entry of the
  // available or the chosen list (-1 for none). Nothing happens without a
  // selection or while the button is disabled.
  void add(int selected);
  void remove(int selected);

  // Choosing another current exam empties both lists.
  void clearLists();

  const std::vector<std::string>& available() const { return available_; }  // List1
  const std::vector<std::string>& chosen() const { return chosen_; }        // List2
  bool addEnabled() const { return addEnabled_; }
  bool removeEnabled() const { return removeEnabled_; }

 private:
  void syncChosen();

  WorkingState* state_ = nullptr;
  std::vector<std::string> available_;
  std::vector<std::string> chosen_;
  bool addEnabled_ = false;
  bool removeEnabled_ = false;
};

}  // namespace store
