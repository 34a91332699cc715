#pragma once

#include <cstddef>
#include <typeinfo>

namespace modCastCache {

// dynamic_cast<To*>(&object), taken from the last casts of objects of the
// same class made on this thread: where the To side lies from the object's
// own place is the same for every object of one class seen through the
// same base (a design reads its objects by the hundred, each cast across
// the class tree). From must be a polymorphic class.
template <class To, class From>
To* cast(From& object)
{
    struct Cast {
        const std::type_info* type = nullptr;
        std::ptrdiff_t top = 0; // from the whole object to `object`
        std::ptrdiff_t to = 0;  // from `object` to its To side
        bool isTo = false;
    };
    constexpr unsigned kCasts = 16;
    thread_local Cast casts[kCasts];
    thread_local unsigned next = 0;
    auto* const at = reinterpret_cast<char*>(&object);
    const std::type_info* const type = &typeid(object);
    const std::ptrdiff_t top = at - static_cast<char*>(dynamic_cast<void*>(&object));
    for (const Cast& c : casts)
        if (c.type == type && c.top == top)
            return c.isTo ? reinterpret_cast<To*>(at + c.to) : nullptr;
    auto* const v = dynamic_cast<To*>(&object);
    casts[next++ % kCasts] = {type, top, v ? reinterpret_cast<char*>(v) - at : 0, v != nullptr};
    return v;
}

} // namespace modCastCache
