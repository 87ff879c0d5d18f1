/*
 * Holds the one constant string of operator tips, which TipsWindow decodes as UTF-8 and shows
 * after turning each CR LF into LF.
 */
#include "app/tips_text.h"

namespace app {

// The header's extern declaration must come first: a const pointer at namespace scope is otherwise
// private to its own source. Adjacent literals are joined with nothing between them, so a piece
// without \r\n runs on into the next one: in tip 3 "gibi " and "amaçlarla" stand on one line. The
// blank that parts such words has to be inside the quotes.
const char* const kTipsText =
    "İpuçları : \r\n"
    "\r\n"
    "1. Sınavların düzgün değerlendirilebilmesi için mutlaka TC Kimlik numarası girilmelidir. \r\n"
    "\r\n"
    "2. İkinci değerlendirmede optik forma kodlanan numara birinciden farklı ise değerlendirme \r\n"
    "esnasında bulunamayan numaranın doğrusunun girilmesi istenir. Doğru numara bulunana kadar \r\n"
    "soru sorulmaya devam eder. Eğer hiç bir şey yazılmazsa (boş geçilirse) sadece o kişi \r\n"
    "değerlendirme dışı tutulup diğer kişiler değerlendirilir.\r\n"
    "\r\n"
    "3. Listeler kısmında bulunan İsim Listesi; duyurular, kitap satışı, imza alınması gibi "
    "amaçlarla \r\n"
    "kullanılabileceği gibi ikinci değerlendirme esnasında yanınızda bulunursa sınava giren "
    "kişinin ilk \r\n"
    "sınavda hangi TC Kimlik numarasını kodladığını da görebilirsiniz.\r\n"
    "\r\n"
    "4. İsim Listesi'ni alfabetik olarak almak isterseniz sıralama şeklini \"Adı Soyadı\" olarak "
    "seçin. \r\n"
    "Diğer tüm şekillerde İsim Listesi numara sırasında çıkacaktır.\r\n"
    "\r\n"
    "5. Herhangi bir liste almak istediğinizde bilgisayarın bu listeyi başta Excel olmak üzere "
    "çeşitli \r\n"
    "biçemlerde kaydetmek isteyip istemediğinizi sorması gerekir. Eğer sormuyorsa lütfen "
    "satıcınıza \r\n"
    "danışın. Bu soru çıktığında \"Cancel\" düğmesini tıklarsanız istenilen biçemde kayıt yapmaz "
    "ancak \r\n"
    "ekranda listeyi görüntüler.\r\n"
    "\r\n"
    "6. Excel'e kaydetmek istediğiniz listenin dosya adı olarak içinde Türkçe harfler geçmeyen ve "
    "8 karakterden daha az bir isim vermenizi tavsiye ederiz. Örnek: sonuc.xls ya da sinif.xls "
    "gibi\r\n";

}  // namespace app
