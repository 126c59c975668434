#ifndef QUENVAR_COMMON_EDITMODEGUARD_H
#define QUENVAR_COMMON_EDITMODEGUARD_H

// No entry is opened for editing, and none is saved, while the batch editor
// is open. The batch editor is found by its fixed window name, which no
// other window carries whatever the language of the titles.
namespace EditModeGuard {

// The window name the batch editor gives itself.
extern const char* const BatchEditorName;

// True while a batch editor window is open; one that was closed and waits
// for deletion counts as gone.
bool IsBatchEditorOpen();

}  // namespace EditModeGuard

#endif
