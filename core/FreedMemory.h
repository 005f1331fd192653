#pragma once
// Gives memory the program has freed back to the system. After a large list
// is dropped, the C library would otherwise keep the pages of its millions of
// small texts for reuse, and the process stays as large as the list was.
namespace tarnwick {

void returnFreedMemory();

}  // namespace tarnwick
