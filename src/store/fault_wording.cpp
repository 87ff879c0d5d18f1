#include "store/fault_wording.h"

#include <cerrno>

namespace store {

using db::Fault;

const char* reasonText(Fault fault) {
  switch (fault) {
    case Fault::DiskFull:
      return "disk dolu";
    case Fault::ReadOnlyFile:
      return "dosya salt okunur";
    case Fault::ReadOnlyFolder:
      return "klasöre yazılamıyor";
    case Fault::Moved:
      return "veritabanı dosyası başka bir programca taşınmış ya da yenisiyle değiştirilmiş; "
             "programı kapatıp yeniden açınız";
    case Fault::Busy:
      return "veritabanı başka bir program tarafından kullanılıyor";
    case Fault::Io:
      return "disk okunamadı veya yazılamadı";
    case Fault::Corrupt:
      return "veritabanı dosyası bozuk";
    case Fault::None:
    case Fault::Other:
      break;
  }
  return "veritabanı beklenmeyen bir hata bildirdi";
}

const char* fileReasonText(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return reasonText(Fault::DiskFull);
    case EACCES:
    case EPERM:
      return reasonText(Fault::ReadOnlyFolder);
    case EROFS:
      return "dosya sistemi salt okunur";
    case EIO:
      return reasonText(Fault::Io);
    default:
      break;
  }
  return "dosya sistemi beklenmeyen bir hata bildirdi";
}

std::string failureMessage(std::string_view what, Fault fault) {
  return failureMessage(what, std::string_view(reasonText(fault)));
}

std::string failureMessage(std::string_view what, std::string_view reason) {
  std::string text(what);
  text += ": ";
  text += reason;
  text += '.';
  return text;
}

}  // namespace store
