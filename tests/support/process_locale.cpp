// Linked into every test program: under SINAV_TEST_LOCALE (tr_TR.UTF-8, the
// operator's locale, which the window system makes the process locale) the
// whole program runs with that locale for C and C++ alike, so that a number
// read or written through the locale shows up as a failure. A locale that
// cannot be set fails the run rather than passing it under the default one.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

class ProcessLocale : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* name = std::getenv("SINAV_TEST_LOCALE");
    if (name == nullptr || *name == '\0') return;
    ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << "cannot set the locale " << name;
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      FAIL() << "cannot set the C++ locale " << name;
    }
  }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new ProcessLocale);

}  // namespace
