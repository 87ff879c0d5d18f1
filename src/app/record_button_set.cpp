/*
 * Applies one set of visibility flags to an editor's buttons; add, save and remove may be null,
 * but the pointers in the two lists may not.
 */
#include "app/record_button_set.h"

#include "app/picture_button.h"

namespace app {

void RecordButtonSet::show(const store::RecordButtons& buttons) const {
  for (PictureButton* b : navigation) b->setVisible(buttons.navigation);
  for (PictureButton* b : search) b->setVisible(buttons.search);
  if (add != nullptr) add->setVisible(buttons.add);
  if (save != nullptr) save->setVisible(buttons.save);
  if (remove != nullptr) remove->setVisible(buttons.remove);
}

}  // namespace app
