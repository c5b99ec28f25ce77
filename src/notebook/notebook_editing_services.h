// The notebook's answers to the editing layer: the end of text editing, the re-layout of the
// views, and the drag of the selection moving items through the notebook's outline. The shell
// builds its own answers on these at start-up.
#pragma once

namespace calvora {

class EditingServices;

EditingServices& NotebookEditingServices();

}  // namespace calvora
