#pragma once
// The synonym groups of the automatic field mapping: each group one text of
// lower-case names, every name between "(" and ")". "department" stands in
// two groups, so a department field matches through either.
#include <array>

namespace modFieldMapping {

inline constexpr std::array<const char*, 16> kSynonymGroups = {
    "(firstname)(fname)(fn)",
    "(lastname)(lname)(ln)",
    "(company)(organization)(institute)(representing)",
    "(department)(unit)",
    "(department/purpose)(department)(purpose)",
    "(address)(addr)(address1)(street)",
    "(photo)(picture)(image)(photograph)(snap)",
    "(phone)(ph)(telephone)(tel)(homephone)(workphone)(mobile)(mobilephone)",
    "(host)(sponsor)(hostname)",
    "(state)(province)(st)",
    "(zip)(postal)(pin)",
    "(email)(emailaddress)",
    "(isactive)(active)(enabled)(current)(valid)",
    "(expireson)(expiresdate)(expiredate)(expirationdate)(enddate)(departuredate)(terminateson)(terminationdate)"
    "(validtill)(validthrough)",
    "(dob)(dateofbirth)(birthdate)",
    "(ssn)(socialsecurity)(socialsecuritynumber)",
};

} // namespace modFieldMapping
