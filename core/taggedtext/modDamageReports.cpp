#include "core/taggedtext/modDamageReports.h"

namespace modDamageReports {
namespace {

thread_local uint64_t t_count = 0;
thread_local int t_quiet = 0;

} // namespace

void noteDamage() { ++t_count; }

uint64_t count() { return t_count; }

clsQuietScope::clsQuietScope() { ++t_quiet; }

clsQuietScope::~clsQuietScope() { --t_quiet; }

bool isQuiet() { return t_quiet > 0; }

} // namespace modDamageReports
