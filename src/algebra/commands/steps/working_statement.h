// Making statements working statements (or stopping them): the definition a variable's
// calculations use may move to another statement, and what was derived from the one it
// leaves is recomputed, as after an edit of that statement.
#pragma once

namespace calvora {

// Sets the definition switch of every selected statement (on: it becomes the working
// statement of its variable), rebuilds the knowledge, and reports each variable's former
// definition as changed when the variable now uses another one.
void SetWorkingStatements(bool on);

}  // namespace calvora
