#pragma once
// The values the program's commands share for the whole run: the current exam
// of each mode with what was loaded for it, the settings read at start-up and
// the values one step of a long operation leaves for the next. Everything
// starts empty at every start; nothing here is saved.
#include <array>
#include <string>

namespace store {

enum class Mode { Tevo, Lumora };

struct WorkingState {
  // The mode whose menu item carries the check mark.
  Mode activeMode = Mode::Tevo;

  // Current exam of each mode, exactly as accepted by the exam chooser;
  // empty until one is chosen, never emptied afterwards.
  std::string mainExamNumber;
  std::string courseExamNumber;

  std::string mainInstitutionName;
  std::string mainExamDate;
  std::array<std::string, 10> legacyCountSlots;
  std::string topWeightedScoreText;
  // sozel_a, sayisal_a, sozel_b, sayisal_b, ... sozel_e, sayisal_e
  std::array<std::string, 10> mainAnswerKeys;

  std::string courseInstitutionName;
  std::string courseName;
  std::string courseExamDate;
  std::string courseQuestionCount;
  std::array<std::string, 5> courseAnswerKeys;  // sozel_a .. sozel_e

  // Settings read from sinav.ini at start-up.
  int startMode = 0;
  bool logoOnLists = false;
  bool namesFromFile = false;

  // Joins the sentences of one message.
  std::string lineBreak = "\r";

  // The entries the report panels' sort choices show ("TEVO Puanı",
  // "Adı Soyadı" once an exam is chosen).
  std::string mainSortChoice;
  std::string courseSortChoice;
  std::string listSortIndex;
  std::string listSortCaption;
  int groupedList = 0;
  long long gridRowPosition = 0;
  std::string deletePromptPrefix;
  // The report card's record selection, and what the missed-question frame
  // leaves beside it (nothing reads those two).
  std::string cardSelectionFormula;
  std::string missedQuestionTitle;
  int missedQuestionFlag = 0;

  // The multi-exam picker's choice; entries 1..3 are used.
  std::array<std::string, 5> chosenExamNumbers;
  std::array<std::string, 5> chosenExamDates;
  int chosenExamCount = 0;

  // The start mode has not been applied for good yet.
  bool ilkgecis = false;

  // Left by the evaluations for the steps that follow them.
  int evaluationStage = 5;
  int penaltyDivisor = 0;
  double topWeightedScore = 0;
  int transferCount = 0;
  std::string readerFileName;
  bool analysisSucceeded = false;

  std::string& examNumber(Mode mode) {
    return mode == Mode::Tevo ? mainExamNumber : courseExamNumber;
  }
  const std::string& currentExamNumber() const {
    return activeMode == Mode::Tevo ? mainExamNumber : courseExamNumber;
  }
};

}  // namespace store
