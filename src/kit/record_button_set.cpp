/*
 * Passes an editor's button states on to its pictures; list entries must not be null, while a null
 * single button is skipped.
 */
#include "kit/record_button_set.h"

#include "kit/picture_button.h"

namespace kit {

void RecordButtonSet::show(const store::RecordButtons& buttons) const {
  for (PictureButton* b : navigation) b->setVisible(buttons.navigation);
  for (PictureButton* b : search) b->setVisible(buttons.search);
  if (add != nullptr) add->setVisible(buttons.add);
  if (save != nullptr) save->setVisible(buttons.save);
  if (remove != nullptr) remove->setVisible(buttons.remove);
}

}  // namespace kit
