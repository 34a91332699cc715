#pragma once
// Older class names that stored lists still carry, and the current class
// each one makes.
namespace modClasses {

struct ClassAlias {
    const char* oldName;
    const char* currentName;
};

inline constexpr ClassAlias kClassAliases[] = {
    {"clsDBPicture", "clsDBImage"},
    {"clsPromptedImage", "clsUserImage"},
};

} // namespace modClasses
