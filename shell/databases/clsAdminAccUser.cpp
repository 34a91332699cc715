/*
 * Fills an account field by field from another one, or from a default-built blank account when no
 * source is given.
 */
#include "shell/databases/clsAdminAccUser.h"

void clsAdminAccUser::assignObject(const clsAdminAccUser* other)
{
    if (other == this)
        return;
    const clsAdminAccUser blank;
    const clsAdminAccUser& from = other ? *other : blank;
    m_userID = from.m_userID;
    m_fullName = from.m_fullName;
    m_userName = from.m_userName;
    m_password = from.m_password;
    m_description = from.m_description;
    m_isBuiltIn = from.m_isBuiltIn;
}
