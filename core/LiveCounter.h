#pragma once
// The count of live objects of each class, kept as they are made and freed, for the object
// statistics of debug runs. Every class declared with CORE_CLASS holds an empty counter
// member: it adds one to its own class and takes one from its parent's, so once an object
// is made only its most derived class counts it, and freeing it undoes each step in
// reverse. A few additions per object and no walk of the heap; the game makes and frees
// its objects on its one thread, so plain integers will do.

#include <type_traits>

namespace core {

// The objects of exactly class T alive now (T's counter member and those of its parents).
template <class T> struct LiveCount {
    static inline int value = 0;
};

template <class T, class Parent> class LiveCounter {
public:
    LiveCounter() noexcept {
        ++LiveCount<T>::value;
        if constexpr (!std::is_void_v<Parent>) --LiveCount<Parent>::value;
    }
    // A copy is one more object; assignment changes no object's class.
    LiveCounter(const LiveCounter&) noexcept : LiveCounter() {}
    LiveCounter& operator=(const LiveCounter&) noexcept { return *this; }
    ~LiveCounter() {
        --LiveCount<T>::value;
        if constexpr (!std::is_void_v<Parent>) ++LiveCount<Parent>::value;
    }
};

}  // namespace core
