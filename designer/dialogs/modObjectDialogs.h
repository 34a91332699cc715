#pragma once
// Installs each object kind's property dialog in the design surface's
// kind-to-dialog table.
namespace modObjectDialogs {

void install();

} // namespace modObjectDialogs
