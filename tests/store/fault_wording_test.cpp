// The operator's sentence for a write the engine refused: what could not be
// stored, then why, in Turkish.
#include <gtest/gtest.h>

#include "store/fault_wording.h"

namespace {

using db::Fault;

TEST(FailureMessage, NamesWhatFailedAndTheReasonInTurkish) {
  // Each sentence is the caller's text, a colon and a blank, then the reason and a full stop. The
  // text passed in therefore carries no punctuation of its own. The reason for Moved also tells
  // the operator to close the program and open it again.
  const struct {
    Fault fault;
    const char* text;
  } cases[] = {
      {Fault::DiskFull, "Sonuç tablosuna yazılamadı: disk dolu."},
      {Fault::ReadOnlyFile, "Sonuç tablosuna yazılamadı: dosya salt okunur."},
      {Fault::ReadOnlyFolder, "Sonuç tablosuna yazılamadı: klasöre yazılamıyor."},
      {Fault::Moved,
       "Sonuç tablosuna yazılamadı: veritabanı dosyası başka bir programca taşınmış ya da "
       "yenisiyle değiştirilmiş; programı kapatıp yeniden açınız."},
      {Fault::Busy,
       "Sonuç tablosuna yazılamadı: veritabanı başka bir program tarafından kullanılıyor."},
      {Fault::Other, "Sonuç tablosuna yazılamadı: veritabanı beklenmeyen bir hata bildirdi."},
  };
  for (const auto& c : cases) {
    // The same opening text is used for all faults, so only the reason can differ.
    EXPECT_EQ(store::failureMessage("Sonuç tablosuna yazılamadı", c.fault), c.text);
  }
}

}  // namespace
