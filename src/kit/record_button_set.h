#pragma once
// The picture buttons of one record editor, shown or hidden together by the
// states the editors share (store/record_editor.h).
#include <vector>

#include "store/record_editor.h"

namespace kit {

class PictureButton;

// The picture buttons of one editor, shown or hidden together.
struct RecordButtonSet {
  std::vector<PictureButton*> navigation;
  std::vector<PictureButton*> search;
  PictureButton* add = nullptr;
  PictureButton* save = nullptr;
  PictureButton* remove = nullptr;

  void show(const store::RecordButtons& buttons) const;
};

}  // namespace kit
