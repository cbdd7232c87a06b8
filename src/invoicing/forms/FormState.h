#pragma once

namespace tolm {

// Stores a new value of a form's state; false (and nothing stored) when it equals the old one, so
// that a form announces only real changes.
template <class T, class U> bool replaceValue(T &field, const U &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace tolm
