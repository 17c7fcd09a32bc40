#pragma once

#include <deque>

namespace vanteris {

// For the lists that screens fill with `push_front`, and so show newest first. Adding moves no element.
template <class T>
using SList = std::deque<T>;

}  // namespace vanteris
