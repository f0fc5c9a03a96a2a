#pragma once
#include <dlfcn.h>

namespace folianto {

// Points `function` at the symbol `name` of a library loaded with dlopen;
// false when the library lacks it.
template <class F>
bool bindSymbol(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

}  // namespace folianto
