#include "core/taggedtext/modDamageReports.h"

namespace modDamageReports {
namespace {

thread_local uint64_t t_count = 0;

} // namespace

void noteDamage() { ++t_count; }

uint64_t count() { return t_count; }

} // namespace modDamageReports
