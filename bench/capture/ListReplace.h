#pragma once
// A 200,000-contact list opened twice on the capture page, read cell by cell
// through the accessibility interface, then replaced by a 3-contact list:
// how long the replace takes and how much memory the process keeps.
namespace tarnwick {

class CapturePage;

void benchListReplace(CapturePage &page);

}  // namespace tarnwick
