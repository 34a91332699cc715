#pragma once
// Installs the visitor store in the programs: the company database holder
// makes its account, log and resource interfaces from here, and the start-up login
// asks the account store.
namespace modVisitorStore {

void install();

} // namespace modVisitorStore
