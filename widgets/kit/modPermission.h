#pragma once
// The one answer to a command the logged-in user may not run.

namespace modPermission {

// "You do not have permission to do this." in a message box with the
// program's name as its title.
void showNotPermitted();

} // namespace modPermission
